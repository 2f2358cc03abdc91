#!/usr/bin/env bash
# Makes the pictures of the Getting Started guide (docs/guide/pictures) again
# from the real windows: builds glintex-guide-pictures, runs the tour offscreen
# and, when Chromium is installed, photographs the page the tour exported.
# Run it whenever the windows change, then look at every picture.
#
#   scripts/make-guide-pictures.sh [BUILD_FOLDER]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pictures=docs/guide/pictures

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "make-guide-pictures: $build is not a configured build folder (see README.md)" >&2
  exit 1
fi
cmake --build "$build" --target glintex-guide-pictures

# The pictures use the machine's fonts; on a machine without any, the fonts
# the tests ship.
if ! fc-list 2>/dev/null | grep -q .; then
  export FONTCONFIG_FILE="$PWD/$build/tests/fonts.conf"
fi

# A fixed work folder, so the paths the windows show stay the same from run
# to run. The pictures are made there and replace the old ones only when all
# of them were made.
work=/tmp/glintex-guide
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
made="$work/pictures"
QT_QPA_PLATFORM=offscreen "$build/glintex-guide-pictures" "$made" "$work"

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -n "$browser" ]; then
  "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --window-size=640,46 --screenshot="$made/exported-bar.png" \
    "file://$work/site/index.html" 2>/dev/null
  [ -s "$made/exported-bar.png" ] || { echo "make-guide-pictures: Chromium made no picture" >&2; exit 1; }
  # The drop-down bar as a phone shows it: every sub-entry under its entry.
  "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --window-size=360,260 --screenshot="$made/exported-drop-down.png" \
    "file://$work/menu/index.html" 2>/dev/null
  [ -s "$made/exported-drop-down.png" ] || { echo "make-guide-pictures: Chromium made no picture" >&2; exit 1; }
else
  echo "make-guide-pictures: no Chromium; the old pictures of exported pages are kept" >&2
  for kept in exported-bar.png exported-drop-down.png; do
    [ -f "$pictures/$kept" ] && cp "$pictures/$kept" "$made/"
  done
fi

mkdir -p "$pictures"
rm -f "$pictures"/*.png
cp "$made"/*.png "$pictures/"
ls -1 "$pictures"
