# Shared by ./play and ./test: installs what the build needs (Debian or
# Ubuntu, with apt; sudo when not root), then configures and builds.
#   bloom_setup BUILD_DIR [extra cmake arguments...]
# BLOOM_TARGET, when set, builds only that target.
set -euo pipefail

BLOOM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libstb-dev librapidxml-dev zlib1g-dev
  libcairo2-dev libpango1.0-dev fonts-comfortaa
  festival festvox-us-slt-hts libmp3lame-dev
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

bloom_jobs() { nproc 2>/dev/null || echo 2; }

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
