#!/usr/bin/env bash
# Makes the README's pictures from the program itself: builds the screenshots
# tool (Release, in build/package) and renders the screens with fixed example
# readings into docs/screenshots/*.png, without a display.
# Usage: scripts/screenshots.sh [output folder]   (default: docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-docs/screenshots}
scripts/install-deps.sh

cmake --preset package
cmake --build --preset package --target screenshots -j "$(nproc)"

# Start from an empty set, so a screen that is no longer drawn leaves no
# stale picture behind.
mkdir -p "$out"
rm -f "$out"/*.png
# The README shows the English windows, whatever the desktop's language.
LANGUAGE= LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen build/package/tools/screenshots/screenshots "$out"
ls -l "$out"/*.png
