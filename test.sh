#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite: the Qt-free suites as WebAssembly
# under node, the Windows backend under Wine, the fuzz targets, the sanitizer build, and last the
# main suites (unit, widget, end-to-end), whose ctest summary ends the output. Exits non-zero
# when any stage fails.
set -uo pipefail
source "$(dirname "$0")/scripts/lib.sh"
source "$MONDEL_ROOT/scripts/sanitizers.sh"

echo "The whole run takes about 16 minutes on a 2-core machine (about 5 on 13 cores), package"
echo "installs aside; most of it is the four builds (native, WebAssembly, Windows, sanitizer)."
ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${WINE_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}" || exit 1
configure_and_build || exit 1

failed=()
stage() {
    local name=$1 started=$SECONDS
    shift
    echo "=== $name"
    "$@" || failed+=("$name")
    echo "=== $name: $((SECONDS - started)) s"
}
# First, so the main suites' web cases find the module built.
stage "Qt-free suites under WebAssembly" "$MONDEL_ROOT/scripts/wasm-tests.sh"
stage "Windows backend under Wine" "$MONDEL_ROOT/scripts/wine-tests.sh" "$BUILD_DIR/win"
stage "fuzz targets" "$MONDEL_ROOT/scripts/fuzz.sh"
stage "sanitizer build" "$MONDEL_ROOT/scripts/sanitize.sh"
[ ${#failed[@]} -eq 0 ] || echo "FAILED stages: ${failed[*]}"

echo "=== main suites"
cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" || failed+=("main suites")
[ ${#failed[@]} -eq 0 ] || { echo "FAILED stages: ${failed[*]}"; exit 1; }
