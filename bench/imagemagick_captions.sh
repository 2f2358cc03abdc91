#!/usr/bin/env bash
# Draws the captions of a 100-entry bar on a 100 x 25 button template with
# ImageMagick, one `convert` per picture as a user would script it (a normal
# and a mouse-over picture per entry, 200 in all), and times the loop. Given
# the path of glintex_bench, it also runs Glintex's rendering of the same bar
# (BM_RenderBarAndHtml: 200 pictures plus the HTML) and prints the ratio.
#
#   bench/imagemagick_captions.sh [build/bench/glintex_bench]
#
# CONVERT names the ImageMagick program; by default `magick`, else the
# system's /usr/bin/convert, else whatever `convert` is on the PATH.
set -euo pipefail

bench_binary="${1:-}"
if [ -n "$bench_binary" ]; then bench_binary="$(realpath "$bench_binary")"; fi
source "$(dirname "$(realpath "$0")")/imagemagick_common.sh"

"$CONVERT" -size 100x25 gradient:'#F0D0B0-#B08060' normal.png
"$CONVERT" -size 100x25 gradient:'#B0D0F0-#6080B0' over.png

render_all() {
  for i in $(seq 0 99); do
    caption="Page $((i + 1))"
    "$CONVERT" normal.png -font DejaVu-Sans -pointsize 11 -fill '#000000' \
      -gravity center -annotate +0+0 "$caption" "normal_$i.png"
    "$CONVERT" over.png -font DejaVu-Sans -pointsize 11 -fill '#0000FF' \
      -gravity center -annotate +0+0 "$caption" "over_$i.png"
  done
}

# Wall time, and the CPU time of the finished children (fields 16 and 17 of
# /proc/PID/stat) around the loop.
read -r cu0 cs0 < <(awk '{print $16, $17}' /proc/$$/stat)
start_ns=$(date +%s%N)
render_all
end_ns=$(date +%s%N)
read -r cu1 cs1 < <(awk '{print $16, $17}' /proc/$$/stat)
ticks=$(getconf CLK_TCK)
im_real_ms=$(( (end_ns - start_ns) / 1000000 ))
im_cpu_ms=$(( (cu1 + cs1 - cu0 - cs0) * 1000 / ticks ))
count=$(ls normal_*.png over_*.png | wc -l)
echo "ImageMagick ($CONVERT): $count pictures in ${im_real_ms} ms wall, ${im_cpu_ms} ms CPU"

if [ -n "$bench_binary" ]; then
  line=$("$bench_binary" --benchmark_filter='^BM_RenderBarAndHtml$' --benchmark_format=csv 2>/dev/null |
    grep '^"BM_RenderBarAndHtml"')
  g_real=$(echo "$line" | cut -d, -f3)
  g_cpu=$(echo "$line" | cut -d, -f4)
  echo "Glintex: 200 pictures and the HTML in ${g_real} ms wall, ${g_cpu} ms CPU"
  awk -v ir="$im_real_ms" -v ic="$im_cpu_ms" -v gr="$g_real" -v gc="$g_cpu" \
    'BEGIN { printf "Glintex is %.0f times faster (wall), %.0f times (CPU)\n", ir / gr, ic / gc }'
fi
