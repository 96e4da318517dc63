#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite; exits non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
configure_and_build -DMONDEL_WERROR=ON
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)"
