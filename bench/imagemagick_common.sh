# Sourced by the ImageMagick comparison scripts: picks the ImageMagick
# program (CONVERT: `magick`, else /usr/bin/convert, else `convert` on the
# PATH) and moves into a fresh work folder that is removed on exit.
if [ -z "${CONVERT:-}" ]; then
  if command -v magick >/dev/null 2>&1; then CONVERT=magick
  elif [ -x /usr/bin/convert ]; then CONVERT=/usr/bin/convert
  else CONVERT=convert
  fi
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
