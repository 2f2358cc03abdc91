#!/usr/bin/env bash
# Exports the shipped example project (classic markup, and modern at 1x, 2x
# and 3x) and compares the total size of its PNG files with what
# `zopflipng -m` makes of the same files. It also writes each picture once
# more with `glintex-cli convert`, which encodes at the Smallest effort, so
# the export's Quick effort and the strongest the encoder has stand side by
# side. zopflipng only measures here (apt-get install zopfli).
#
#   bench/zopflipng_compare.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail

build="$(realpath "${1:-build}")"
cli="$build/glintex-cli"
example="$build/data/examples/navigation.glx"
command -v zopflipng >/dev/null || { echo "zopflipng is missing: apt-get install zopfli" >&2; exit 1; }
[ -x "$cli" ] && [ -f "$example" ] || { echo "build glintex-cli and glintex_shipped_data first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

bytes() { cat "$@" | wc -c; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f %%", (a / b - 1) * 100 }'; }

printf '%-28s %9s %9s %9s %9s %9s\n' "export" "pictures" "export" "smallest" "zopflipng" ""
total_export=0 total_smallest=0 total_zopfli=0
for markup in classic modern; do
  mkdir -p "$work/$markup/zopfli" "$work/$markup/smallest"
  options=(--folder-name nav)
  label="classic"
  if [ "$markup" = modern ]; then
    options+=(--markup modern --density 1,2,3)
    label="modern, 1x 2x 3x"
  fi
  "$cli" export "$example" "$work/$markup/index.html" "${options[@]}" >/dev/null
  pictures=("$work/$markup/nav/"*.png)
  for picture in "${pictures[@]}"; do
    name="$(basename "$picture")"
    zopflipng -m -y "$picture" "$work/$markup/zopfli/$name" >/dev/null
    "$cli" convert "$picture" "$work/$markup/smallest/$name" >/dev/null
  done
  ours=$(bytes "${pictures[@]}")
  smallest=$(bytes "$work/$markup/smallest/"*.png)
  zopfli=$(bytes "$work/$markup/zopfli/"*.png)
  printf '%-28s %9d %9d %9d %9d\n' "$label" "${#pictures[@]}" "$ours" "$smallest" "$zopfli"
  total_export=$((total_export + ours))
  total_smallest=$((total_smallest + smallest))
  total_zopfli=$((total_zopfli + zopfli))
done
printf '%-28s %9s %9d %9d %9d\n' "together" "" "$total_export" "$total_smallest" "$total_zopfli"
echo "export (Quick) against zopflipng:  $(ratio "$total_export" "$total_zopfli")"
echo "Smallest against zopflipng:        $(ratio "$total_smallest" "$total_zopfli")"
