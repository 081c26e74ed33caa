#!/usr/bin/env bash
# Builds the web page with Debian's emscripten:
#   platform/web/build.sh BUILD_DIR ASSET_DIR
# BUILD_DIR gets index.html, bloom.js, bloom.wasm and bloom.data: the whole
# page, for any static web server. ASSET_DIR is the asset folder a desktop
# build generated (build/assets).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$1"
assets="$(cd "$2" && pwd)"
# Debian's emscripten finds its JavaScript helpers (acorn and friends) among
# Debian's node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S "$here" -B "$dir" -G Ninja -DBLOOM_WEB_ASSETS="$assets" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
