#!/usr/bin/env bash
# Builds everything that needs no Qt as WebAssembly with Debian's emscripten into build/wasm:
# the core libraries, their tests and, once it is there, the web front end.
#
# Usage: scripts/wasm-build.sh [BUILD_DIR] (default: build/wasm)
#
# Installs nothing. Needs the Debian packages emscripten, node-acorn and libstb-dev, besides
# cmake, make and googletest (whose sources are built with em++). Nothing is downloaded.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/wasm}

missing=()
for tool in em++ node cmake; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -d /usr/share/nodejs/acorn ] || missing+=("/usr/share/nodejs/acorn")
[ -d /usr/src/googletest ] || missing+=("/usr/src/googletest")
if [ ${#missing[@]} -ne 0 ]; then
    echo "wasm-build: missing ${missing[*]}; install with:" >&2
    echo "  apt-get install emscripten node-acorn libstb-dev googletest" >&2
    exit 1
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-emscripten.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DMONDEL_GUI=OFF -DMONDEL_BENCH=OFF -DMONDEL_WERROR=ON \
      >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
