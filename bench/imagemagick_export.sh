#!/usr/bin/env bash
# Draws the 200 captions of a 100-entry bar (a normal and a mouse-over
# picture per entry) in ONE ImageMagick process (`-clone`, `-annotate` and
# `-write` per picture, `null:` at the end), and times it. Given the path of
# glintex_bench, it also runs Glintex's whole export of the same bar in both
# markups (BM_ExportBar: 200 pictures, the page, the picture folder) and
# prints the ratios, wall and CPU.
#
#   bench/imagemagick_export.sh [build/bench/glintex_bench]
set -euo pipefail

bench_binary="${1:-}"
if [ -n "$bench_binary" ]; then bench_binary="$(realpath "$bench_binary")"; fi
source "$(dirname "$(realpath "$0")")/imagemagick_common.sh"

"$CONVERT" -size 100x25 gradient:'#F0D0B0-#B08060' normal.png
"$CONVERT" -size 100x25 gradient:'#B0D0F0-#6080B0' over.png
bar_caption_args ""

read -r cu0 cs0 < <(awk '{print $16, $17}' /proc/$$/stat)
start_ns=$(date +%s%N)
"$CONVERT" "${im_args[@]}"
end_ns=$(date +%s%N)
read -r cu1 cs1 < <(awk '{print $16, $17}' /proc/$$/stat)
ticks=$(getconf CLK_TCK)
im_real_ms=$(( (end_ns - start_ns) / 1000000 ))
im_cpu_ms=$(( (cu1 + cs1 - cu0 - cs0) * 1000 / ticks ))
count=$(ls normal_*.png over_*.png | wc -l)
echo "ImageMagick ($CONVERT, one process): $count pictures in ${im_real_ms} ms wall, ${im_cpu_ms} ms CPU"

if [ -n "$bench_binary" ]; then
  "$bench_binary" --benchmark_filter='^BM_ExportBar/' --benchmark_format=csv 2>/dev/null |
    grep '^"BM_ExportBar' | while IFS=, read -r name _ real cpu _; do
      markup=classic
      case "$name" in *BM_ExportBar/1/*) markup=modern ;; esac
      awk -v m="$markup" -v ir="$im_real_ms" -v ic="$im_cpu_ms" -v gr="$real" -v gc="$cpu" \
        'BEGIN { printf "Glintex export (%s): %.1f ms wall, %.1f ms CPU: %.0f times faster (wall), %.0f times (CPU)\n", m, gr, gc, ir / gr, ic / gc }'
    done
fi
