#!/usr/bin/env bash
# Installs what is missing, builds, and starts Mondel. Without a display it runs the program on
# a virtual display and saves screenshots instead.
set -euo pipefail
source "$(dirname "$0")/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
configure_and_build
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$BUILD_DIR/app/mondel" "$@"
fi
exec "$MONDEL_ROOT/scripts/screenshots.sh" "$BUILD_DIR/app/mondel"
