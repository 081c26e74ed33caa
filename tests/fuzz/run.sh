#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), seeded with the
# game's real files, and prints how many inputs each one tried and how many
# code edges it reached.
#   tests/fuzz/run.sh [SECONDS]      (./test --fuzz [SECONDS] calls this)
# An input that makes a target fail is written straight into
# tests/fuzz/regressions/<target>/, where the normal ./test replays it:
# mend the fault, then commit the input with the fix.
set -euo pipefail
seconds="${1:-60}"
case "$seconds" in '' | *[!0-9]*) echo "fuzz: SECONDS must be a whole number, not \"$seconds\"" >&2; exit 2 ;; esac
root="$(cd "$(dirname "$0")/../.." && pwd)"
BLOOM_ROOT="$root"
source "$root/scripts/setup.sh"
BLOOM_PACKAGES+=(clang libclang-rt-14-dev)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# The seeds: the pictures, effects and sounds of a normal build, the scripts.
build="${BLOOM_BUILD:-$root/build}" fuzzbuild="${BLOOM_FUZZ_BUILD:-$root/build-fuzz}"
BLOOM_TARGET=assets bloom_setup "$build"
BLOOM_TARGET=fuzz_targets bloom_setup "$fuzzbuild" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBLOOM_SANITIZE=ON -DBLOOM_FUZZ=ON

work="$fuzzbuild/corpus"
mkdir -p "$work"
seed() {  # seed TARGET PATTERN COUNT: up to COUNT of the smallest such files
  mkdir -p "$work/$1"
  find "$assets" -maxdepth 1 -type f -name "$2" -size -65k -printf '%s\t%p\0' | sort -z -n |
    head -z -n "$3" | cut -z -f 2- | xargs -0 -r cp -t "$work/$1/" || true  # head stops the rest early
}
assets="$build/assets"
seed particles '*.plist' 100
seed picture '*.png' 60
seed picture_crc '*.png' 60
seed sound '*.mp3' 20
mkdir -p "$work/script"
cp "$root"/tests/scripts/*.script "$work/script/"
mkdir -p "$work/store"
printf '# Bloom saved game: one KEY = VALUE line per key\nCHAR_1_UNLOCK_LVL_1_KEY = 1\nCHAR_1_UNLOCK_LVL_2_KEY = 0\nONE_TIME_LOAD_KEY = 1\n' \
  >"$work/store/saved-game"

status=0
summary=""
# picture_crc is the picture target with every chunk checksum made right
# after each mutation; what it finds is kept with the picture target's inputs.
targets=$(sed -n 's/^FUZZ_TARGET(\([a-z_0-9]*\))$/\1/p' "$root/tests/fuzz/Targets.def" | sed 's/^picture$/picture picture_crc/')
for target in $targets; do
  regressions="$root/tests/fuzz/regressions/${target%_crc}"
  mkdir -p "$regressions"
  log="$fuzzbuild/fuzz-$target.log"
  echo "fuzz: $target for ${seconds}s"
  if "$fuzzbuild/tests/fuzz/fuzz_$target" "$work/$target" "$regressions" \
      -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$regressions/" >"$log" 2>&1; then
    result=clean
  else
    result="FAILED (the input is in $regressions; see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  edges=$(sed -n 's/^#[0-9]*.* cov: \([0-9]*\) .*/\1/p' "$log" | tail -n 1)
  summary+=$(printf '%-12s %12s executions %6s code edges  %s' "$target" "${runs:-?}" "${edges:-?}" "$result")$'\n'
done
printf '\n%s' "$summary"
exit $status
