#!/usr/bin/env bash
# The Debian package made from a build tree by scripts/package.sh: what it
# holds, with which owners and modes; that a second run gives the same bytes;
# and that the programs unpacked from it find their data beside themselves and
# export the shipped example. Exits 77 (skipped) where dpkg-deb or
# dpkg-shlibdeps is missing.
#
#   tests/package/check-package.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: check-package.sh BUILD_DIR}" && pwd)"
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- two runs: the second with a closed umask must give the same bytes ------
if ! bash "$root/scripts/package.sh" "$build" "$work/first" >"$work/first.log" 2>&1; then
  cat "$work/first.log" >&2
  echo "FAIL: scripts/package.sh $build" >&2
  exit 1
fi
if ! (umask 077 && bash "$root/scripts/package.sh" "$build" "$work/second") >"$work/second.log" 2>&1; then
  cat "$work/second.log" >&2
  echo "FAIL: scripts/package.sh $build, second run" >&2
  exit 1
fi
version="$(sed -n 's/^project(Glintex VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
name="glintex_${version}_$(dpkg --print-architecture).deb"
deb="$work/first/$name"
if [ ! -f "$deb" ]; then
  ls -l "$work/first" >&2
  echo "FAIL: no $name" >&2
  exit 1
fi
cmp -s "$deb" "$work/second/$name" || fail "a second run made a different package"

# --- control fields -----------------------------------------------------------
[ "$(dpkg-deb --field "$deb" Package)" = glintex ] || fail "Package is not glintex"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version is not $version"
depends="$(dpkg-deb --field "$deb" Depends)"
for library in libc6 libqt6widgets6 libpng16-16 libfreetype6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done
[[ "$(dpkg-deb --field "$deb" Recommends)" == *libcurl4* ]] || fail "Recommends lacks libcurl4"

# --- contents: where, who, which modes ---------------------------------------
dpkg-deb --contents "$deb" >"$work/contents"
awk '$2 != "root/root" { print "FAIL: not owned by root: " $6; bad = 1 } END { exit bad }' \
  "$work/contents" >&2 || fail "files not owned by root"
awk '{ mode = $1; path = $6
       if (path !~ /^\.\/(usr\/(bin|share)\/.*)?$/ && path != "./usr/") { print "FAIL: outside /usr/bin and /usr/share: " path; bad = 1 }
       want = mode ~ /^d/ ? "drwxr-xr-x" : path ~ /^\.\/usr\/bin\// ? "-rwxr-xr-x" : "-rw-r--r--"
       if (mode !~ /^l/ && mode != want) { print "FAIL: " path " is " mode ", not " want; bad = 1 } }
     END { exit bad }' "$work/contents" >&2 || fail "files in the wrong place or with the wrong mode"
awk '{ print $6 }' "$work/contents" >"$work/paths"
sizes=(16 22 24 32 48 64 128 256)
expected=(./usr/bin/glintex ./usr/bin/glintex-cli
  ./usr/share/applications/org.glintex.Glintex.desktop
  ./usr/share/metainfo/org.glintex.Glintex.metainfo.xml
  ./usr/share/mime/packages/glintex.xml ./usr/share/icons/hicolor/scalable/apps/glintex.svg
  ./usr/share/doc/glintex/copyright ./usr/share/doc/glintex/changelog.gz
  ./usr/share/glintex/ena.inf ./usr/share/glintex/examples/navigation.glx
  ./usr/share/glintex/guide/getting-started.html
  ./usr/share/man/man1/glintex.1.gz ./usr/share/man/man1/glintex-cli.1.gz
  ./usr/share/bash-completion/completions/glintex-cli)
for size in "${sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/glintex.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/paths" || fail "the package lacks $path"
done
for pattern in '^\./usr/share/glintex/Buttons/[^/]*\.png$' '^\./usr/share/glintex/language/[^/]*\.jez$' \
  '^\./usr/share/glintex/guide/pictures/[^/]*\.png$'; do
  grep -q "$pattern" "$work/paths" || fail "the package has nothing matching $pattern"
done

# --- the unpacked files -------------------------------------------------------
stage="$work/stage"
dpkg-deb --extract "$deb" "$stage"
for program in glintex glintex-cli; do
  if readelf --section-headers --wide "$stage/usr/bin/$program" | grep -q '\.symtab'; then
    fail "$program is not stripped"
  fi
done
for size in "${sizes[@]}"; do
  icon="$stage/usr/share/icons/hicolor/${size}x${size}/apps/glintex.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon") || true
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$icon is ${width}x$height, not ${size}x$size"
done
for file in doc/glintex/changelog.gz man/man1/glintex.1.gz man/man1/glintex-cli.1.gz; do
  gzip -t "$stage/usr/share/$file" || fail "$file is not gzip"
done
bash -n "$stage/usr/share/bash-completion/completions/glintex-cli" ||
  fail "the bash completion is no bash script"
zcat "$stage/usr/share/man/man1/glintex-cli.1.gz" | grep -qF '.TH GLINTEX\-CLI 1 ' ||
  fail "glintex-cli.1.gz is no manual page of section 1"

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop="$stage/usr/share/applications/org.glintex.Glintex.desktop"
  if ! report="$(desktop-file-validate "$desktop" 2>&1)" || grep -qE 'error:|warning:' <<<"$report"; then
    fail "desktop-file-validate: $report"
  fi
fi
if command -v appstreamcli >/dev/null 2>&1; then
  # The tree check also looks up the launchable's desktop file.
  report="$(appstreamcli validate-tree --no-net "$stage" 2>&1)" || fail "appstreamcli validate-tree: $report"
fi

# The programs find their data beside themselves, not in the build tree.
export HOME="$work/home" GLINTEX_HOME="$work/home/glintex" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
guide="$("$stage/usr/bin/glintex-cli" guide 2>&1)" || fail "glintex-cli guide: $guide"
[ "$guide" = "$stage/usr/share/glintex/guide/getting-started.html" ] ||
  fail "glintex-cli guide named $guide, not the unpacked guide"

mkdir -p "$work/site"
if ! output="$("$stage/usr/bin/glintex-cli" export "$stage/usr/share/glintex/examples/navigation.glx" \
  "$work/site/index.html" 2>&1)"; then
  fail "glintex-cli export of the shipped example: $output"
elif [ ! -s "$work/site/index.html" ]; then
  fail "the export wrote no index.html"
else
  # Every picture the page shows or swaps in, normal and mouse-over.
  pictures="$(grep -o '"[^"]*\.png"' "$work/site/index.html" | tr -d '"' | sort -u || true)"
  [ "$(grep -c . <<<"$pictures")" -ge 2 ] || fail "index.html names fewer than two pictures"
  while read -r picture; do
    [ -z "$picture" ] || [ -s "$work/site/$picture" ] || fail "index.html names $picture, which the export did not write"
  done <<<"$pictures"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the package failed" >&2
  exit 1
fi
echo "package $name: all checks passed"
