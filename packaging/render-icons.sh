#!/usr/bin/env bash
# Renders the hicolor PNG icons from the SVG (needs rsvg-convert from librsvg2-bin). The PNGs
# are kept in the repository, so building and installing need no renderer; run this after a
# change to the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "icons/${size}"
    rsvg-convert -w "$size" -h "$size" org.example.Mondel.svg -o "icons/${size}/org.example.Mondel.png"
done
