#!/usr/bin/env bash
# Installs what is missing, builds the program (and nothing else), and starts it with the
# arguments given. Without a display it runs the program (with those arguments) on a virtual
# display and saves screenshots instead.
# ./run.sh --web [PORT] builds the web page with emscripten instead and serves it on 127.0.0.1
# (port 8000 unless given) until Ctrl+C.
set -euo pipefail
source "$(dirname "$0")/scripts/lib.sh"

if [ "${1:-}" = "--web" ]; then
    port=${2:-8000}
    ensure_packages cmake make python3 fonts-liberation googletest "${WEB_PACKAGES[@]}"
    "$MONDEL_ROOT/scripts/wasm-build.sh"
    echo "Mondel in the browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$MONDEL_ROOT/build-web/page" "$port"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    ensure_packages "${BUILD_PACKAGES[@]}"
    configure_and_build mondel
    exec "$BUILD_DIR/app/mondel" "$@"
fi
ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
configure_and_build mondel
exec "$MONDEL_ROOT/scripts/screenshots.sh" "$BUILD_DIR/app/mondel" "$MONDEL_ROOT/screenshots" "$@"
