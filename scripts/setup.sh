#!/usr/bin/env bash
# Installs the Debian packages Glintex needs. `setup.sh --run`: only what
# building and running the two programs needs (./run); without it also what
# the tests, the benchmarks, the package test and the browser test need
# (./test).
# Idempotent: when everything is present it only checks and exits.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libpng-dev libjpeg62-turbo-dev zlib1g-dev libdeflate-dev libwebp-dev
  libfreetype-dev libfontconfig-dev libharfbuzz-dev libfribidi-dev
  fonts-dejavu-core libcurl4-openssl-dev
)
if [ "${1:-}" != "--run" ]; then
  packages+=(
    clang libclang-rt-dev
    fonts-dejavu-extra fonts-wqy-microhei fonts-hosny-amiri
    fonts-symbola fonts-noto-color-emoji fonts-tlwg-loma-otf
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth imagemagick xdotool
    dpkg-dev desktop-file-utils appstream
    chromium nodejs npm
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# nodejs may come from another repository that already bundles npm.
if [ ${#missing[@]} -gt 0 ] && command -v npm >/dev/null 2>&1; then
  filtered=()
  for p in "${missing[@]}"; do [ "$p" = npm ] || filtered+=("$p"); done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
