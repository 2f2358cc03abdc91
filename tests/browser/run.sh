#!/usr/bin/env bash
# The real-browser tests: make templates and projects with glintex-cli,
# export the pages, and check them in headless Chromium (the classic rollover
# from a file, the modern markup from a local server with a strict policy).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
cli="$build/glintex-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cd "$here"
if [ ! -d node_modules/playwright-core ] || [ ! -f node_modules/axe-core/axe.min.js ]; then
  npm ci --no-audit --no-fund --silent
fi

export GLINTEX_HOME="$work/home" GLINTEX_SEED=7
"$cli" button -o "$work/normal.png" --width 120 --height 30 --begin '#FFFFFF' --end '#3060C0'
"$cli" button -o "$work/over.png" --width 120 --height 30 --begin '#FFFFFF' --end '#C06030' --reverse
"$cli" project create "$work/bar.glx" --normal "$work/normal.png" --over "$work/over.png" \
  --entry "Home|http://example.com/|_self|Home page" \
  --entry "Products|http://example.com/products|_self|Products" \
  --entry "Contact|mailto:team@example.com||Write to us"
mkdir -p "$work/site"
"$cli" export "$work/bar.glx" "$work/site/index.html"

GLINTEX_PAGE="$work/site/index.html" GLINTEX_SHOT_DIR="${GLINTEX_SHOT_DIR:-$work}" \
  node --test rollover.test.mjs

# The modern markup served with a strict Content-Security-Policy, beside the
# classic markup of the same bar: rounded templates on a dark page, an entry
# without a URL.
"$cli" button -o "$work/round-normal.png" --width 120 --height 30 --begin '#FFFFFF' \
  --end '#3060C0' --corner-x 8 --corner-y 2
"$cli" button -o "$work/round-over.png" --width 120 --height 30 --begin '#FFFFFF' \
  --end '#C06030' --reverse --corner-x 8 --corner-y 2
"$cli" project create "$work/modern.glx" --normal "$work/round-normal.png" \
  --over "$work/round-over.png" --canvas '#203040' --space 6 \
  --entry "Home|http://example.com/|_self|Home page" \
  --entry "Products|http://example.com/products|_self|" \
  --entry "Soon|||" \
  --entry "Contact|mailto:team@example.com||Write to us"
mkdir -p "$work/served/modern" "$work/served/classic" "$work/served/dense" "$work/served/wide" \
  "$work/served/menu" "$work/served/sheet" "$work/served/pngsheet"
"$cli" export "$work/modern.glx" "$work/served/modern/index.html" --markup modern
"$cli" export "$work/modern.glx" "$work/served/classic/index.html" --markup classic
# Pictures for denser screens, and the page of the second entry marked as the
# current one.
"$cli" export "$work/modern.glx" "$work/served/dense/products.html" --markup modern \
  --density 1,2,3 --current http://example.com/products
# The same page with its pictures packed into one lossless WebP sheet per
# density, and into PNG sheets.
"$cli" export "$work/modern.glx" "$work/served/sheet/products.html" --markup modern \
  --density 1,2,3 --current http://example.com/products --pictures sheet --format webp
"$cli" export "$work/modern.glx" "$work/served/pngsheet/products.html" --markup modern \
  --density 1,2,3 --current http://example.com/products --pictures sheet
# Five wide buttons: a row wider than a phone's screen.
"$cli" button -o "$work/wide.png" --width 200 --height 30 --begin '#FFFFFF' --end '#30A060' \
  --corner-x 8 --corner-y 2 --border
"$cli" project create "$work/wide.glx" --normal "$work/wide.png" --over "$work/wide.png" \
  --entry "One|one.html||" --entry "Two|two.html||" --entry "Three|three.html||" \
  --entry "Four|four.html||" --entry "Five|five.html||"
"$cli" export "$work/wide.glx" "$work/served/wide/index.html" --markup modern --density 1,2

# Two drop-downs whose buttons have templates of their own, wider and lower
# than the bar's, the page of a sub-entry marked as the current one.
"$cli" button -o "$work/sub-normal.png" --width 150 --height 26 --begin '#F0F0F0' --end '#A0B0C0'
"$cli" button -o "$work/sub-over.png" --width 150 --height 26 --begin '#FFFFFF' --end '#F0C080'
"$cli" project create "$work/menu.glx" --normal "$work/round-normal.png" \
  --over "$work/round-over.png" --canvas '#203040' --space 6 \
  --sub-normal "$work/sub-normal.png" --sub-over "$work/sub-over.png" \
  --entry "Home|index.html||Home page" \
  --entry "Products|products.html||" --sub-entry "Tools|tools.html||" \
  --sub-entry "Parts|parts.html||" --sub-entry "Kits|kits.html||" \
  --entry "About|about.html||" --sub-entry "Team|team.html||" --sub-entry "History|history.html||" \
  --entry "Contact|mailto:team@example.com||Write to us"
"$cli" export "$work/menu.glx" "$work/served/menu/parts.html" --markup modern --density 1,2 \
  --current 1.1

# Dark rounded buttons on a black page, with and without the anti-alias
# pass; the templates' background is white, so any mixing of it would show.
for edge in plain smooth; do
  smooth=()
  [ "$edge" = smooth ] && smooth=(--antialias)
  "$cli" button -o "$work/dark-$edge.png" --width 80 --height 24 --begin '#505050' \
    --end '#303030' --border --border-color '#606060' --corner-x 8 --corner-y 2 "${smooth[@]}"
  "$cli" project create "$work/dark-$edge.glx" --normal "$work/dark-$edge.png" \
    --over "$work/dark-$edge.png" --canvas '#000000' --entry "Go|go.html||"
  "$cli" export "$work/dark-$edge.glx" "$work/served/dark-$edge/index.html" --markup modern \
    --density 1,2,3
done

GLINTEX_SITE="$work/served" GLINTEX_SHOT_DIR="${GLINTEX_SHOT_DIR:-$work}" \
  node --test modern.test.mjs
