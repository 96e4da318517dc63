# Shared by run.sh and test.sh: install what is missing, then configure and build into build/.
# shellcheck shell=bash

MONDEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$MONDEL_ROOT/build"

# Debian packages the build, the program and the test suites need.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
                fonts-liberation fonts-dejavu-core)
DISPLAY_PACKAGES=(xvfb openbox xdotool imagemagick x11-utils xclip python3 qt6ct)
# The Windows cross build and its tests under Wine.
WINE_PACKAGES=(g++-mingw-w64-x86-64 wine wine64 xvfb xauth googletest)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            printf '%s\n' "$pkg"
    done
}

# ensure_packages PKG... : installs the missing ones as root; otherwise names the command and stops.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    if [ -z "${MONDEL_APT_UPDATED:-}" ]; then
        apt-get update -qq
        MONDEL_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build [extra cmake args...] : incremental build into build/.
configure_and_build() {
    cmake -S "$MONDEL_ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}
