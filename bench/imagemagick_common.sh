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

# Sets im_args to one ImageMagick command line that draws the 200 captions of
# a 100-entry bar ("Page 1" ... "Page 100", black on normal.png, blue on
# over.png) and writes them as ${1}normal_N.png / ${1}over_N.png.
bar_caption_args() {
  local prefix="$1"
  im_args=(normal.png over.png -font DejaVu-Sans -pointsize 11 -gravity center)
  for i in $(seq 0 99); do
    local caption="Page $((i + 1))"
    im_args+=( \( -clone 0 -fill '#000000' -annotate +0+0 "$caption" -write "${prefix}normal_$i.png" +delete \)
               \( -clone 1 -fill '#0000FF' -annotate +0+0 "$caption" -write "${prefix}over_$i.png" +delete \) )
  done
  im_args+=(null:)
}
