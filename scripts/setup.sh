# Shared by ./play and ./test: installs what the build needs (Debian or
# Ubuntu, with apt; sudo when not root), then configures and builds.
#   bloom_setup BUILD_DIR [extra cmake arguments...]
# BLOOM_TARGET, when set, builds only that target.
set -euo pipefail

BLOOM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libstb-dev librapidxml-dev zlib1g-dev
  libcairo2-dev libpango1.0-dev fonts-comfortaa libimagequant-dev libpng-dev
  festival festvox-us-slt-hts libmp3lame-dev gettext
  libgtest-dev libgmock-dev
)

bloom_install_packages() {
  local missing=()
  for p in "${BLOOM_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "bloom: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many jobs a build and the tests run at once: JOBS=N when given (a
# shared machine), else every core.
bloom_jobs() {
  if [[ "${JOBS:-}" =~ ^[1-9][0-9]*$ ]]; then
    echo "$JOBS"
  else
    nproc 2>/dev/null || echo 2
  fi
}

bloom_setup() {
  local dir="$1"
  shift
  bloom_install_packages
  cmake -S "$BLOOM_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  if [ -n "${BLOOM_TARGET:-}" ]; then
    cmake --build "$dir" -j "$(bloom_jobs)" --target "$BLOOM_TARGET"
  else
    cmake --build "$dir" -j "$(bloom_jobs)"
  fi
}

# The browser build (./play --web, ./test): Debian's emscripten, and for
# the browser test Debian's Chromium and playwright-core from npm.
#   bloom_web_setup WEB_BUILD_DIR ASSET_DIR [test]
bloom_web_setup() {
  local dir="$1" assets="$2"
  local saved=("${BLOOM_PACKAGES[@]}")
  # (the page's font is cut from fonts-comfortaa by fonttools and woff2)
  BLOOM_PACKAGES=(emscripten fonttools woff2)
  command -v node >/dev/null 2>&1 || BLOOM_PACKAGES+=(nodejs)
  if [ "${3:-}" = "test" ]; then
    BLOOM_PACKAGES+=(chromium)
    command -v npm >/dev/null 2>&1 || BLOOM_PACKAGES+=(npm)
  fi
  bloom_install_packages
  BLOOM_PACKAGES=("${saved[@]}")
  "$BLOOM_ROOT/platform/web/build.sh" "$dir" "$assets"
  local have=""
  [ -f "$dir/npm/node_modules/playwright-core/package.json" ] &&
    have="$(node -p "require('$dir/npm/node_modules/playwright-core/package.json').version")"
  if [ "${3:-}" = "test" ] && [ "$have" != "$BLOOM_PLAYWRIGHT" ]; then
    mkdir -p "$dir/npm"
    (cd "$dir/npm" && npm install --no-audit --no-fund --loglevel=error --save-exact "playwright-core@$BLOOM_PLAYWRIGHT")
  fi
}

# The page's benchmark also runs Lighthouse (only ./test --bench installs it).
#   bloom_lighthouse_setup WEB_BUILD_DIR
bloom_lighthouse_setup() {
  local dir="$1" have=""
  [ -f "$dir/npm/node_modules/lighthouse/package.json" ] &&
    have="$(node -p "require('$dir/npm/node_modules/lighthouse/package.json').version")"
  [ "$have" = "$BLOOM_LIGHTHOUSE" ] && return 0
  mkdir -p "$dir/npm"
  (cd "$dir/npm" && npm install --no-audit --no-fund --loglevel=error --save-exact "lighthouse@$BLOOM_LIGHTHOUSE")
}
# The browser automation the browser test uses (it downloads no browser);
# this one still runs on Debian's own Node 18.
BLOOM_PLAYWRIGHT=1.60.0
# The page audit of the web benchmark (npm; runs on Debian's Chromium and Node).
BLOOM_LIGHTHOUSE=12.2.3
