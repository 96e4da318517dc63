# Shared by run.sh and test.sh: install what is missing, then configure and build into build/.
# Both configure alike, so test.sh goes on from what run.sh built.
# shellcheck shell=bash

MONDEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$MONDEL_ROOT/build"

# Debian packages that building and running the program need (xdg-open opens its web links).
BUILD_PACKAGES=(cmake g++ make qt6-base-dev fonts-liberation fonts-dejavu-core xdg-utils)
# A virtual desktop: the screenshot run without a display, and the end-to-end tests.
DISPLAY_PACKAGES=(xvfb openbox xdotool imagemagick x11-utils python3)
# The test suites, the benchmarks and the validators the install test runs.
# xclip reads the clipboard and qt6ct gives a dark palette in the end-to-end tests.
TEST_PACKAGES=(libgtest-dev libgmock-dev googletest libbenchmark-dev desktop-file-utils appstream
               xclip qt6ct)
# The Windows cross build and its tests under Wine.
WINE_PACKAGES=(g++-mingw-w64-x86-64 wine wine64 xvfb xauth googletest)
# The WebAssembly build (emscripten, with acorn for its JavaScript optimiser, and stb_truetype for
# the web's text) and the browser that the web tests drive.
WEB_PACKAGES=(emscripten node-acorn libstb-dev chromium)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            printf '%s\n' "$pkg"
    done
}

# require_tools SCRIPT "PACKAGE..." TOOL... : stops SCRIPT with the apt-get line for PACKAGEs when
# a TOOL (a command, or an absolute path that must exist) is missing. Installs nothing.
require_tools() {
    local script=$1 packages=$2 tool missing=()
    shift 2
    for tool in "$@"; do
        if [[ $tool == /* ]]; then
            [ -e "$tool" ] || missing+=("$tool")
        else
            command -v "$tool" >/dev/null || missing+=("$tool")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "$script: missing ${missing[*]}; install with:" >&2
    echo "  apt-get install $packages" >&2
    exit 1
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

# configure_and_build [target...] : incremental build into build/ of those targets (default:
# all). The tests and benchmarks join the build once their packages are installed.
configure_and_build() {
    cmake -S "$MONDEL_ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONDEL_WERROR=ON \
        >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)" ${1:+--target "$@"}
}
