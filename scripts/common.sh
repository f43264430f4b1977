# Shared by scripts/run and scripts/test: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${LINGFU_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei xvfb xauth
  desktop-file-utils
)

# Installs the packages given (default: the build's) that are not installed yet.
install_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "lingfu: installing ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q || true
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The build folder's options come from the environment on every run, so a folder configured
# earlier with other values follows the ones asked for now:
#   LINGFU_BUILD_TYPE (Release)  LINGFU_WERROR (OFF)  LINGFU_SANITIZE (none, e.g.
#   address,undefined)  LINGFU_BENCH (ON)
# CMake is run again only when one of them differs from the folder's cache.
configure_and_build() {
  local options=(
    "CMAKE_BUILD_TYPE=${LINGFU_BUILD_TYPE:-Release}"
    "LINGFU_WERROR=${LINGFU_WERROR:-OFF}"
    "LINGFU_SANITIZE=${LINGFU_SANITIZE:-}"
    "LINGFU_BENCH=${LINGFU_BENCH:-ON}"
  )
  local cache="$BUILD_DIR/CMakeCache.txt" stale=0
  if [ ! -f "$BUILD_DIR/build.ninja" ] || [ ! -f "$cache" ]; then
    stale=1
  else
    local o
    for o in "${options[@]}"; do
      grep -qxE "${o%%=*}:[A-Z]+=${o#*=}" "$cache" || stale=1
    done
  fi
  if [ "$stale" -eq 1 ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "${options[@]/#/-D}"
  fi
  cmake --build "$BUILD_DIR" "$@"
}
