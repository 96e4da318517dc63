#!/usr/bin/env bash
# Builds everything that needs no Qt as WebAssembly with Debian's emscripten into build-web/.
#
# Usage: scripts/wasm-build.sh [BUILD_DIR] (default: build-web)
#
# Installs nothing. Needs the Debian packages emscripten, node-acorn and libstb-dev, besides
# cmake, make and googletest (whose sources are built with em++). Nothing is downloaded.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-web}

source "$ROOT/scripts/lib.sh"
require_tools wasm-build "emscripten node-acorn libstb-dev googletest" \
    em++ node cmake /usr/share/nodejs/acorn /usr/src/googletest

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-emscripten.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DMONDEL_GUI=OFF -DMONDEL_BENCH=OFF -DMONDEL_WERROR=ON \
      >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
