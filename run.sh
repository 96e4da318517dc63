#!/usr/bin/env bash
# Installs what is missing, builds the program (and nothing else), and starts it with the
# arguments given. Without a display it runs the program (with those arguments) on a virtual
# display and saves screenshots instead.
set -euo pipefail
source "$(dirname "$0")/scripts/lib.sh"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    ensure_packages "${BUILD_PACKAGES[@]}"
    configure_and_build mondel
    exec "$BUILD_DIR/app/mondel" "$@"
fi
ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
configure_and_build mondel
exec "$MONDEL_ROOT/scripts/screenshots.sh" "$BUILD_DIR/app/mondel" "$MONDEL_ROOT/screenshots" "$@"
