#!/usr/bin/env bash
# Times whole processes: one `glintex-cli export` of a 100-entry bar at 1x
# (200 pictures, the page, the picture folder) against one ImageMagick
# process drawing the same 200 captions onto two 100x25 gradients, and prints
# the median of each and their ratio. Start-up, fonts and teardown count on
# both sides, as they do for a site's build script.
#
#   bench/imagemagick_export_process.sh build/glintex-cli [RUNS]
set -euo pipefail

cli="$(realpath "${1:?usage: $0 path/to/glintex-cli [RUNS]}")"
runs="${2:-21}"
source "$(dirname "$(realpath "$0")")/imagemagick_common.sh"

"$cli" button -o normal.png --width 100 --height 25 --begin '#F0D0B0' --end '#B08060' >/dev/null
"$cli" button -o over.png --width 100 --height 25 --begin '#B0D0F0' --end '#6080B0' >/dev/null
entries=()
for i in $(seq 1 100); do entries+=(--entry "Page $i|page$i.html||Page $i"); done
"$cli" project create bar.glx --normal normal.png --over over.png "${entries[@]}" \
  --normal-font "DejaVu Sans,-11,-,#000000" --over-font "DejaVu Sans,-11,-,#0000FF" >/dev/null

bar_caption_args "im/"

# Median wall time in microseconds of RUNS runs of "$@", each in a fresh folder.
median_us() {
  local times=()
  for _ in $(seq 1 "$runs"); do
    rm -rf site im && mkdir site im
    local start=${EPOCHREALTIME/./}
    "$@" >/dev/null
    local end=${EPOCHREALTIME/./}
    times+=( $(( end - start )) )
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

# One warm-up run each: the first run of a program reads it from disk.
median_us "$cli" export bar.glx site/index.html >/dev/null
glintex_us=$(median_us "$cli" export bar.glx site/index.html)
count=$(ls site/*/*.png | wc -l)
im_us=$(median_us "$CONVERT" "${im_args[@]}")
awk -v g="$glintex_us" -v i="$im_us" -v n="$count" -v r="$runs" 'BEGIN {
  printf "glintex-cli export (whole process, %d pictures): %.1f ms (median of %d)\n", n, g / 1000, r
  printf "ImageMagick (whole process, 200 pictures):      %.1f ms (median of %d)\n", i / 1000, r
  printf "Glintex is %.1f times faster\n", i / g }'
