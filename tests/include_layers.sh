#!/usr/bin/env bash
# The layers' includes go one way only:
#   engine            nothing of ours
#   catalogue         nothing of ours
#   Classes           engine, catalogue
#   platform          engine (the shared runtime knows no game)
#   platform/desktop  platform, engine, Classes; SDL only here
#   platform/web      platform, engine, Classes; emscripten only here
#   tools/*           catalogue, tools/common
# (tests and bench may include anything). From outside its folder a layer's
# header is named "<layer>/<file>.h"; a bare name is a header of the same
# folder, and no include climbs out with "..".
#   tests/include_layers.sh [ROOT]           checks the sources under ROOT
#   tests/include_layers.sh --plants [ROOT]  checks that each wrong include
#                                            of a table is caught
set -euo pipefail

# The layers a folder may include, itself aside.
allowed() {
  case "$1" in
    engine | catalogue | tools/common) echo "" ;;
    Classes) echo "engine catalogue" ;;
    platform) echo "engine" ;;
    platform/desktop | platform/web) echo "platform engine Classes" ;;
    tools/*) echo "catalogue tools/common" ;;
    *) echo "?" ;;
  esac
}

# The layer an include names: "platform/web/WebStore.h" is platform/web's.
layer_of() {
  case "$1" in
    platform/desktop/* | platform/web/* | tools/common/*) echo "${1%/*}" ;;
    engine/* | catalogue/* | Classes/* | platform/*) echo "${1%%/*}" ;;
    */*) echo "${1%/*}" ;;
    *) echo "" ;;
  esac
}

# check ROOT [FILE...]: every source under ROOT, or only the files named.
check() {
  local root="$1" bad=0 file dir folder line name layer
  shift
  while IFS= read -r file; do
    dir="$(dirname "$file")"
    folder="$dir"
    case "$folder" in tools/*) folder="${folder#tools/}" folder="tools/${folder%%/*}" ;; esac
    while IFS=: read -r line name; do
      local quoted=1
      case "$name" in \<*) quoted=0 ;; esac
      name="${name:1:${#name}-2}"
      local why=""
      if [[ "$name" == *..* ]]; then
        why="climbs out of its folder"
      elif ((quoted == 0)); then
        # Libraries: SDL on the desktop only, emscripten in the browser only.
        case "$name" in
          SDL*) [ "$folder" = platform/desktop ] || why="SDL belongs to platform/desktop" ;;
          emscripten*) [ "$folder" = platform/web ] || why="emscripten belongs to platform/web" ;;
        esac
        layer="$(layer_of "$name")"
        case "$layer" in engine | catalogue | Classes | platform*) why="names our header in <>" ;; esac
      elif [[ "$name" != */* ]]; then
        [ -e "$root/$dir/$name" ] || why="no \"$name\" beside it (name other layers' headers as \"<layer>/$name\")"
      else
        layer="$(layer_of "$name")"
        if [ "$layer" != "$folder" ] && [[ " $(allowed "$folder") " != *" $layer "* ]]; then
          why="$folder may include only: $(echo $folder $(allowed "$folder"))"
        elif [ ! -e "$root/$name" ]; then
          why="no such header"
        fi
      fi
      if [ -n "$why" ]; then
        echo "$file:$line: #include $name: $why"
        bad=1
      fi
    done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]+[>"]).*/\1/; T; =; p' "$root/$file" |
      paste -d: - -)
  done < <(if [ $# -gt 0 ]; then printf '%s\n' "$@"; else
    cd "$root" && find engine catalogue Classes platform tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.in' \) | sort
  fi)
  return $bad
}

# Each wrong include is planted in a copy of the sources; the check must
# catch every one (and pass on the copy as it is).
plants() {
  local root="$1" failed=0 tmp
  tmp="$(mktemp -d)"
  trap "rm -rf '$tmp'" EXIT
  local cases=(
    'engine/Director.cpp|#include "Classes/GameState.h"'
    'engine/Log.h|#include "platform/Runtime.h"'
    'catalogue/Family.h|#include "engine/Log.h"'
    'Classes/GameApp.cpp|#include "platform/Runtime.h"'
    'Classes/GameApp.cpp|#include "../platform/Runtime.h"'
    'platform/Runtime.cpp|#include "Classes/DesignSpace.h"'
    'platform/Harness.cpp|#include "DesignSpace.h"'
    'platform/Script.cpp|#include "platform/desktop/DesktopHost.h"'
    'platform/Runtime.cpp|#include <SDL.h>'
    'platform/web/WebMain.cpp|#include "platform/desktop/Window.h"'
    'tools/art/main.cpp|#include "engine/Log.h"'
    'tools/sound/main.cpp|#include "Classes/GameState.h"'
  )
  mkdir -p "$tmp/clean"
  (cd "$root" && cp -r engine catalogue Classes platform tools "$tmp/clean/")
  if ! check "$tmp/clean" >/dev/null; then
    echo "the sources as they are do not pass"
    failed=1
  fi
  local entry file text
  for entry in "${cases[@]}"; do
    file="${entry%%|*}" text="${entry#*|}"
    cp "$tmp/clean/$file" "$tmp/saved"
    echo "$text" >>"$tmp/clean/$file"
    if check "$tmp/clean" "$file" >/dev/null; then
      echo "not caught: $text in $file"
      failed=1
    fi
    cp "$tmp/saved" "$tmp/clean/$file"
  done
  [ $failed -eq 0 ] && echo "every planted wrong include (${#cases[@]}) was caught"
  return $failed
}

if [ "${1:-}" = "--plants" ]; then
  plants "$(cd "${2:-$(dirname "$0")/..}" && pwd)"
else
  check "$(cd "${1:-$(dirname "$0")/..}" && pwd)"
fi
