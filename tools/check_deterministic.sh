#!/usr/bin/env bash
# Runs every asset generator again into a fresh folder and checks that it
# makes the very same bytes as the build did, file by file of the manifests.
#   check_deterministic.sh ASSET_DIR ARTGEN GENERATOR...
# The picture generator ARTGEN comes first and draws the pictures alone (its
# review sheets are no file of the game); the others follow in their order.
set -euo pipefail
assets="$1" artgen="$2"
shift 2
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
export ASAN_OPTIONS=detect_leaks=0
"$artgen" "$fresh" "$fresh/.manifest" --pictures >/dev/null
for gen in "$@"; do
  "$gen" "$fresh" "$fresh/.manifest" >/dev/null
done
status=0 count=0
while IFS=$'\t' read -r name _; do
  [ -z "$name" ] && continue
  count=$((count + 1))
  if ! cmp -s "$assets/$name" "$fresh/$name"; then
    echo "assets: \"$name\" came out different on a second run"
    status=1
  fi
done < <(cat "$fresh"/.manifest/*.txt)
[ "$status" -eq 0 ] && echo "assets: all $count files came out the same on a second run"
exit "$status"
