#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer (with leak checking) and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test suite there. Any sanitizer
# report stops the process that made it, so its suite and this script fail.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$MONDEL_ROOT/scripts/sanitizers.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${SANITIZER_PACKAGES[@]}"

ASAN_DIR="$MONDEL_ROOT/build-asan"
cmake -S "$MONDEL_ROOT" -B "$ASAN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DMONDEL_SANITIZE=address,undefined -DMONDEL_BENCH=OFF \
    "$@" >/dev/null
cmake --build "$ASAN_DIR" -j "$(nproc)"

export_sanitizer_options
cd "$ASAN_DIR"
# Unit and widget suites. The end-to-end cases start the program on X11, where ASan's strndup
# check trips over libxkbcommon-x11's own reads (outside our code); they run in the main build.
ctest --output-on-failure -j "$(nproc)" --label-exclude e2e
