#!/usr/bin/env bash
# The real-browser test: makes two templates and a three-entry project with
# glintex-cli, exports the page, and checks the rollover in headless Chromium.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
cli="$build/glintex-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cd "$here"
if [ ! -d node_modules/playwright-core ]; then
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
