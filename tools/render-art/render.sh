#!/bin/sh
# Re-renders the shipped bitmaps (star-sign JPEGs and icon PNGs) from the
# vector sources under src/content. render-art is built in a throw-away folder,
# so nothing is written into the source tree apart from the bitmaps.
#
#   tools/render-art/render.sh              refresh src/content in place
#   tools/render-art/render.sh /tmp/preview write the bitmaps somewhere else
set -eu

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
out=${1:-"$repo/src/content"}

build=$(mktemp -d "${TMPDIR:-/tmp}/render-art.XXXXXX")
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null

# No display needed.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/render-art" "$repo/src/content" "$out"
