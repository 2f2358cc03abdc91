#!/usr/bin/env bash
# Renders the PNG icons data/icons/glintex-<size>.png from data/icons/glintex.svg
# for the icon theme's fixed sizes. Run it after changing the SVG and commit
# the pictures: the build then needs no SVG renderer. Needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "$0")/../data/icons" && pwd)"
command -v rsvg-convert >/dev/null 2>&1 || {
  echo "make-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
}
trap 'rm -f "$icons"/.glintex-*.png.tmp' EXIT
for size in 16 22 24 32 48 64 128 256; do
  tmp="$icons/.glintex-$size.png.tmp"
  rsvg-convert --width "$size" --height "$size" "$icons/glintex.svg" --output "$tmp"
  mv -f "$tmp" "$icons/glintex-$size.png"
done
