#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and running
# Glintex needs. Idempotent: when everything is present it only checks and exits.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ninja-build
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libpng-dev libjpeg62-turbo-dev zlib1g-dev libdeflate-dev libwebp-dev
  libfreetype-dev libfontconfig-dev libharfbuzz-dev libfribidi-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei fonts-hosny-amiri
  fonts-symbola fonts-noto-color-emoji fonts-tlwg-loma-otf
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick xdotool
  chromium nodejs npm
)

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
