#!/usr/bin/env bash
# Cross-builds the parts that need no Qt (common, numerics, the ITL reader, the host link, the
# Windows OS backend, the reference host and their tests) with MinGW-w64 and runs every test
# that ctest lists under Wine on a virtual display. One of them draws the table of drawing
# cases with GDI; the native build's gdi_compare then draws it with the canvas and compares
# the two pixel by pixel (pictures of the differences in BUILD_DIR/gdi-pictures).
#
# Usage: scripts/wine-tests.sh [BUILD_DIR [NATIVE_BUILD_DIR]]
#        (default: build/win, and the directory above BUILD_DIR, already built)
#
# Installs nothing. Needs the Debian packages g++-mingw-w64-x86-64 wine wine64 xvfb xauth,
# besides cmake, make and googletest (whose sources are built with the cross compiler).
# The Wine prefix lives inside BUILD_DIR, never in $HOME.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(mkdir -p "${1:-$ROOT/build/win}" && cd "${1:-$ROOT/build/win}" && pwd)
NATIVE=$(cd "${2:-$BUILD/..}" && pwd)
COMPARE="$NATIVE/tests/gdi/gdi_compare"
if [ ! -x "$COMPARE" ]; then
    echo "wine-tests: $COMPARE is missing; build the native tree in $NATIVE first" >&2
    exit 1
fi

source "$ROOT/scripts/lib.sh"
require_tools wine-tests "g++-mingw-w64-x86-64 wine wine64 xvfb xauth googletest" \
    x86_64-w64-mingw32-g++-posix wine xvfb-run xauth cmake /usr/src/googletest

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONDEL_GUI=OFF -DMONDEL_BENCH=OFF \
      -DMONDEL_WERROR=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

export WINEPREFIX="$BUILD/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The registry value the host link reads; "00000000" leaves the command line in charge, so
# the host-link tests can still pick their host with /serverhandle=.
export MONDEL_TEST_VIEWER_HANDLE=00000000
mkdir -p "$WINEPREFIX"

# One virtual display for the whole run: the Wine server started by wineboot keeps the display
# it found, and windows cannot be created without one.
status=0
xvfb-run -a --server-args="-screen 0 1024x768x24" bash -c '
    set -u
    wineserver -p5
    wineboot -i >/dev/null 2>&1
    wine reg add "HKLM\\Software\\Tervin\\korvan\\demon" /v ViewerHandle /t REG_SZ \
         /d "$MONDEL_TEST_VIEWER_HANDLE" /f >/dev/null
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
    status=$?
    wineserver -k
    exit $status
' wine-tests "$BUILD" || status=$?

echo "=== the canvas against GDI"
QT_QPA_PLATFORM=offscreen "$COMPARE" "$BUILD/tests/gdi/gdi-reference.bin" "$BUILD/gdi-pictures" ||
    status=1
exit $status
