#!/usr/bin/env bash
# Builds the parts that need no Qt as WebAssembly (scripts/wasm-build.sh) and runs every test
# that ctest lists there under node: the suites of common, numerics, the number model, the
# translations and the host-link protocol, and whatever else builds without Qt. Their numbers
# are compared bit for bit as in the native build.
#
# Usage: scripts/wasm-tests.sh [BUILD_DIR] (default: build-web)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-web}

"$ROOT/scripts/wasm-build.sh" "$BUILD"
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
