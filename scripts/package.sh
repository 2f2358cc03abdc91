#!/usr/bin/env bash
# Makes the Debian package glintex_<version>_<arch>.deb: both programs
# (stripped), the shipped data under /usr/share/glintex, the menu entry, the
# .glx file type, the icons, the AppStream description, and the copyright and
# changelog under /usr/share/doc/glintex.
#
#   scripts/package.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR is a build tree of this checkout with the desktop program; its
# programs and data are brought up to date (nothing to do in a built tree) and
# it is installed into a staging folder as it is: the programs find their data
# beside themselves (<exe>/../share/glintex), so nothing is built again for
# /usr. Without BUILD_DIR the script configures build-package/
# (Release, /usr, Debian's hardening flags, no tests or benchmarks) and builds
# the programs and their data there. The package goes into OUT_DIR (default:
# the current folder); its path is printed.
#
# The package is reproducible: every time stamp is SOURCE_DATE_EPOCH (the last
# commit's time unless set), files are 0644, programs and folders 0755, all
# owned by root. Needs dpkg-dev (dpkg-shlibdeps, dpkg-parsechangelog).
set -euo pipefail

die() {
  echo "package: $*" >&2
  exit 1
}

[ $# -le 2 ] || die "usage: scripts/package.sh [BUILD_DIR] [OUT_DIR]"
root="$(cd "$(dirname "$0")/.." && pwd)"
for tool in cmake dpkg dpkg-deb dpkg-shlibdeps dpkg-parsechangelog gzip md5sum strip; do
  command -v "$tool" >/dev/null 2>&1 || die "$tool is missing (apt-get install dpkg-dev cmake)"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
app_id=org.glintex.Glintex
# What an install needs built: the programs, the painted templates and the
# example project, the guide's copy in the build tree, and the manual pages
# and bash completion.
targets=(glintex glintex-cli glintex_shipped_data glintex_guide glintex_cli_docs)

version="$(sed -n 's/^project(Glintex VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || die "CMakeLists.txt has no project(Glintex VERSION ...)"
arch="$(dpkg --print-architecture)"
changelog="$root/packaging/changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  die "the newest entry of packaging/changelog is not version $version"
maintainer="$(dpkg-parsechangelog -l "$changelog" -S Maintainer)"
newest_release="$(grep -m1 -o '<release version="[^"]*"' "$root/data/$app_id.metainfo.xml.in" || true)"
[ "$newest_release" = "<release version=\"$version\"" ] ||
  die "the newest release in data/$app_id.metainfo.xml.in is not version $version"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null)" ||
    die "not a git checkout: set SOURCE_DATE_EPOCH"
fi
export SOURCE_DATE_EPOCH
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
  echo "package: note: the checkout has uncommitted changes" >&2
fi

out="${2:-$PWD}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

if [ -n "${1:-}" ]; then
  build="$(cd "$1" 2>/dev/null && pwd)" || die "no build folder $1"
  cache="$build/CMakeCache.txt"
  [ -f "$cache" ] || die "$build is not a CMake build tree"
  source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
  [ -n "$source_dir" ] && [ "$(cd "$source_dir" 2>/dev/null && pwd -P)" = "$(cd "$root" && pwd -P)" ] ||
    die "$build was configured from ${source_dir:-another folder}, not from $root"
  grep -q '^GLINTEX_GUI:BOOL=ON$' "$cache" || die "$build was configured without the desktop program"
  # Brings the programs and data up to date: nothing to do in a built tree.
  cmake --build "$build" -j"${GLINTEX_JOBS:-2}" --target "${targets[@]}" >"$work/build.log" 2>&1 || {
    cat "$work/build.log" >&2
    die "cannot build ${targets[*]} in $build"
  }
else
  build="$root/build-package"
  generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  # Debian's flags with every hardening feature; they also map the
  # checkout's path away (-ffile-prefix-map=$PWD=.).
  export DEB_BUILD_MAINT_OPTIONS="${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}"
  cxxflags="$(cd "$root" && dpkg-buildflags --get CXXFLAGS) $(cd "$root" && dpkg-buildflags --get CPPFLAGS)"
  ldflags="$(cd "$root" && dpkg-buildflags --get LDFLAGS)"
  (cd "$root" && CXXFLAGS="$cxxflags" LDFLAGS="$ldflags" cmake -S "$root" -B "$build" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DGLINTEX_GUI=ON -DGLINTEX_TESTS=OFF \
    -DGLINTEX_BENCH=OFF -DGLINTEX_FUZZ=OFF -DGLINTEX_SANITIZE=OFF \
    -DGLINTEX_SCREENSHOT_BASE_URL="${GLINTEX_SCREENSHOT_BASE_URL:-}") >/dev/null
  cmake --build "$build" -j"${GLINTEX_JOBS:-2}" --target "${targets[@]}"
fi

deb="glintex_${version}_${arch}.deb"
partial="$out/.$deb.partial"
trap 'rm -rf "$work" "$partial"' EXIT
# Laid out as dpkg-shlibdeps expects a package: debian/<name>/ beside debian/control.
stage="$work/debian/glintex"

if ! cmake --install "$build" --prefix "$stage/usr" --strip >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  die "cmake --install $build failed"
fi
for file in usr/bin/glintex usr/bin/glintex-cli usr/share/glintex/ena.inf \
  usr/share/glintex/examples/navigation.glx usr/share/glintex/guide/getting-started.html \
  "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"; do
  [ -f "$stage/$file" ] || die "the install from $build has no $file"
done
# The installed data must not lean on the build tree or the checkout (the
# programs themselves keep the build tree's data folder as a last fallback).
status=0
leaks="$(grep -rlF -e "$build" -e "$root" "$stage/usr/share")" || status=$?
[ "$status" -le 1 ] || die "cannot search the installed files"
[ "$status" -eq 1 ] || die "installed files name $build or $root: ${leaks//$stage\//}"

# What cmake --install --strip leaves and Debian's packages do without.
strip --remove-section=.comment --remove-section=.note "$stage"/usr/bin/*

doc="$stage/usr/share/doc/glintex"
mkdir -p "$doc"
cp "$root/packaging/copyright" "$doc/copyright"
gzip -9n <"$changelog" >"$doc/changelog.gz"

# Depends: the shared libraries the programs link (libcurl is opened only at
# the first download, so dpkg-shlibdeps cannot see it: see Recommends).
: >"$work/debian/control"
mkdir "$stage/DEBIAN"
depends="$(cd "$work" && dpkg-shlibdeps -O -edebian/glintex/usr/bin/glintex -edebian/glintex/usr/bin/glintex-cli)" ||
  die "dpkg-shlibdeps failed"
depends="$(sed -n 's/^shlibs:Depends=//p' <<<"$depends")"
[ -n "$depends" ] || die "dpkg-shlibdeps found no libraries"

find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage"/usr/bin/*
installed_kib="$(find "$stage/usr" \( -type f -printf '%s\n' \) -o \( ! -type f -printf '1\n' \) |
  awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')"

cat >"$stage/DEBIAN/control" <<EOF
Package: glintex
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_kib
Depends: $depends
Recommends: libcurl4 (>= 7.85.0)
Section: graphics
Priority: optional
Description: navigation bars for web pages made of rollover image buttons
 Glintex makes the navigation bars of web pages out of rollover image
 buttons. You list the entries of the bar (caption, link, target frame,
 alternate text), pick a button size, a template picture for the normal
 state and one for the mouse-over state, two caption fonts and an alignment,
 and export: a PNG per button and state, and the HTML that swaps them when
 the mouse passes over. Entries may open drop-down menus; the modern markup
 needs no script and can carry pictures for high-density screens.
 .
 A workshop makes the button templates themselves: a gradient button
 generator and a pixel editor with drawing tools, undo, adjustments and
 effects.
 .
 glintex-cli runs the same core without a window, for batch builds of
 navigation bars in a site's build script.
EOF
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

dpkg-deb --root-owner-group -Zxz --build "$stage" "$work/$deb" >/dev/null
cp "$work/$deb" "$partial"
mv -f "$partial" "$out/$deb"
echo "$out/$deb"
