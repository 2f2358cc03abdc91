#!/usr/bin/env bash
# Times Glintex's effects against ImageMagick's nearest operations on the same
# 450 x 450 picture (the size of the editor's working copy): each pair runs as
# a whole command, `glintex-cli effect ...` against `convert ...`, RUNS times,
# and the mean per run is printed with the ratio. Whole-command timing
# includes starting the program and reading and writing the PNG files, which
# outweigh the pixel work at this size; bench_effects.cpp (glintex_bench
# --benchmark_filter=Effect) measures the effects alone.
#
#   bench/imagemagick_effects.sh [build/glintex-cli]
#
# CONVERT names the ImageMagick program; by default `magick`, else the
# system's /usr/bin/convert, else whatever `convert` is on the PATH.
# ImageMagick runs on one thread (MAGICK_THREAD_LIMIT=1) as Glintex does;
# set MAGICK_THREAD_LIMIT yourself to change that. RUNS defaults to 20.
set -euo pipefail

cli="$(realpath "${1:-build/glintex-cli}")"
runs="${RUNS:-20}"
export MAGICK_THREAD_LIMIT="${MAGICK_THREAD_LIMIT:-1}"
source "$(dirname "$(realpath "$0")")/imagemagick_common.sh"

# Smooth colour ramps with curved edges, like an enlarged button template.
"$CONVERT" -size 450x450 gradient:'#F0D0B0-#2060C0' -swirl 120 -depth 8 -type TrueColor in.png

# Mean wall time of `runs` runs of a command, in milliseconds (one decimal).
time_ms() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null; done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.1f", ns / n / 1e6 }'
}

# compare LABEL EFFECT STRENGTH "IMAGEMAGICK OPTIONS"
compare() {
  local label="$1" effect="$2" strength="$3" magick_options="$4" g m
  g=$(time_ms "$cli" effect "$effect" --strength "$strength" in.png g.png)
  # shellcheck disable=SC2086  # the options are split into words on purpose
  m=$(time_ms "$CONVERT" in.png $magick_options m.png)
  awk -v l="$label" -v g="$g" -v m="$m" \
    'BEGIN { printf "%-40s %8.1f ms %8.1f ms %7.1fx\n", l, g, m, m / g }'
}

printf "%-40s %11s %11s %8s\n" "Glintex effect | ImageMagick option" "Glintex" "ImageMagick" "IM/Gx"
# Reading and writing alone: Mosaic at strength 0 changes nothing.
compare "(read, write) | (read, write)" "Mosaic" 0 ""
compare "Invert | -negate" "Invert" 1 "-negate"
compare "Gray | -colorspace Gray" "Gray" 1 "-colorspace Gray"
compare "Gaussian Blur v=1 | -blur 0x1" "Gaussian Blur" 1 "-blur 0x1"
compare "Emboss | -emboss 1" "Emboss" 1 "-emboss 1"
compare "Spray v=5 | -spread 5" "Spray" 5 "-spread 5"
compare "Lightness v=5 | -modulate 125" "Lightness" 5 "-modulate 125"
compare "Saturation v=5 | -modulate 100,2" "Saturation" 5 "-modulate 100,2"
