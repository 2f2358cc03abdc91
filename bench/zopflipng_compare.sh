#!/usr/bin/env bash
# Exports the shipped example project (classic markup, and modern at 1x, 2x
# and 3x) and compares the total size of its PNG files with what
# `zopflipng -m` makes of the same pixels. The export picks its compression
# effort by how many pixels it writes (src/nav/ButtonRenderer.cpp), so the
# two exports show two efforts. zopflipng only measures here
# (apt-get install zopfli).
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

printf '%-20s %9s %9s %9s %9s\n' "export" "pictures" "bytes" "zopflipng" "against"
for markup in classic modern; do
  mkdir -p "$work/$markup/zopfli"
  options=(--folder-name nav)
  label="classic"
  if [ "$markup" = modern ]; then
    options+=(--markup modern --density 1,2,3)
    label="modern, 1x 2x 3x"
  fi
  "$cli" export "$example" "$work/$markup/index.html" "${options[@]}" >/dev/null
  pictures=("$work/$markup/nav/"*.png)
  for picture in "${pictures[@]}"; do
    zopflipng -m -y "$picture" "$work/$markup/zopfli/$(basename "$picture")" >/dev/null
  done
  ours=$(bytes "${pictures[@]}")
  zopfli=$(bytes "$work/$markup/zopfli/"*.png)
  printf '%-20s %9d %9d %9d %9s\n' "$label" "${#pictures[@]}" "$ours" "$zopfli" "$(ratio "$ours" "$zopfli")"
done
