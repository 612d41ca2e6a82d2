#!/usr/bin/env bash
# Builds the Debian package build-package/sparkle-rooms_<version>_<arch>.deb
# from this tree: a stripped release build with Debian's hardening flags,
# installed into a staging folder, plus the desktop entry, the icons, the
# AppStream metainfo with two screenshots taken by the game itself, the man
# page made from --help and the copyright file. Then lintian,
# desktop-file-validate and appstreamcli check it; a lintian error fails.
#   scripts/package.sh
# SR_SCREENSHOT_URL: where the screenshots are published for software
# centres (AppStream takes web addresses only); the package carries the same
# pictures in /usr/share/games/sparkle-rooms/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$repo/build-package

tools=(dpkg-dev lintian desktop-file-utils appstream librsvg2-bin help2man)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "package: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# Debian's hardening flags are read at the first configure of the folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
SR_BUILD_DIR=$out/build \
  SR_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DSR_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr" \
  scripts/setup.sh

version=$("$out/build/src/sparkle-rooms" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)
deb=$out/sparkle-rooms_${version}_${arch}.deb
metainfo_src=packaging/com.quillmoss.SparkleRooms.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo_src" ||
  { echo "package: $metainfo_src has no <release> for version $version; add one" >&2; exit 1; }

# Staged the way dpkg-shlibdeps expects: debian/<package> beside the
# throwaway source package's debian/control.
work=$out/pkg
root=$work/debian/sparkle-rooms
rm -rf "$work" "$out"/*.deb
install -d "$work/debian"
printf 'Source: sparkle-rooms\n\nPackage: sparkle-rooms\nArchitecture: any\n' > "$work/debian/control"
umask 022
DESTDIR=$root cmake --install "$out/build" --strip >/dev/null
# As dh_strip does: the compiler banners and notes are of no use installed.
strip --remove-section=.comment --remove-section=.note "$root/usr/games/sparkle-rooms"

share=$root/usr/share
data=$share/games/sparkle-rooms
doc=$share/doc/sparkle-rooms
install -d "$share/applications" "$share/metainfo" "$share/man/man6" "$doc" "$data/screenshots" \
  "$share/icons/hicolor/scalable/apps"

install -m 644 packaging/com.quillmoss.SparkleRooms.desktop "$share/applications/"

packaging/make-icon.sh assets/art > "$share/icons/hicolor/scalable/apps/sparkle-rooms.svg"
for size in 48 64 128 256 512; do
  install -d "$share/icons/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$share/icons/hicolor/scalable/apps/sparkle-rooms.svg" \
    -o "$share/icons/hicolor/${size}x${size}/apps/sparkle-rooms.png"
done

# The screenshots come from the staged program itself, so they also show
# that it finds its data where the package puts it.
shots_home=$(mktemp -d)
trap 'rm -rf "$shots_home"' EXIT
shoot() {
  HOME=$shots_home XDG_DATA_HOME=$shots_home/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$root/usr/games/sparkle-rooms" --size 1280x720 --screenshot "$data/screenshots/$1.png" --seconds "$2" --ads nofill "${@:3}" \
    >/dev/null
}
shoot home 2 --scene Home
shoot room 3 --room 1

screenshot_url=${SR_SCREENSHOT_URL:-https://quillmoss.example/sparkle-rooms/$version/screenshots}
sed "s|@SCREENSHOT_BASE@|$screenshot_url|" "$metainfo_src" > "$share/metainfo/com.quillmoss.SparkleRooms.metainfo.xml"

help2man --no-info --section 6 --name "a casual room-cleaning puzzle game" \
  --source "Sparkle Rooms $version" "$root/usr/games/sparkle-rooms" | gzip -9n > "$share/man/man6/sparkle-rooms.6.gz"

pictures=$(node packaging/icon-set-pictures.mjs assets/items.json | sed 's|^|usr/share/games/sparkle-rooms/|')
awk -v list="$(echo "$pictures" | paste -sd'\n' | sed ':a;N;$!ba;s/\n/\n /g')" \
  '{ sub(/@ICON_SET_PICTURES@/, list); print }' packaging/copyright.in > "$doc/copyright"
chmod 644 "$doc/copyright"

date_rfc=$(date -R -d "$(sed -n "s|.*<release version=\"$version\" date=\"\([0-9-]*\)\".*|\1|p" "$metainfo_src")")
maintainer="Quillmoss <maintainers@users.noreply.c-seed-87be1984.example>"
printf 'sparkle-rooms (%s) unstable; urgency=medium\n\n  * Release %s; see the metainfo file for what it brings.\n\n -- %s  %s\n' \
  "$version" "$version" "$maintainer" "$date_rfc" | gzip -9n > "$doc/changelog.gz"

shlibs=$(cd "$work" && dpkg-shlibdeps -O debian/sparkle-rooms/usr/games/sparkle-rooms | sed -n 's/^shlibs:Depends=//p')

install -d "$root/DEBIAN"
installed_kb=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
cat > "$root/DEBIAN/control" <<CONTROL
Package: sparkle-rooms
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_kb
Depends: $shlibs, fonts-comfortaa
Section: games
Priority: optional
Description: casual room-cleaning puzzle game
 Open one of eight rooms from the map and, before the countdown runs out,
 wipe the dirt off with the right tool, drag misplaced things back to where
 they belong, tap crooked pictures straight, bin the rubbish and tap untidy
 things tidy. Played with the mouse or by touch, with synthesised music and
 sound.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "package: built $deb"

# Every check runs and prints; any of them failing fails the script
# (lintian only on errors: its warnings and notes are printed).
failed=()
echo "== lintian --info --display-info --pedantic"
lintian --info --display-info --pedantic --fail-on error "$deb" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || failed+=(lintian)
echo "== desktop-file-validate"
desktop-file-validate "$share/applications/com.quillmoss.SparkleRooms.desktop" && echo "passed" ||
  failed+=(desktop-file-validate)
echo "== appstreamcli validate --explain"
appstreamcli validate --no-net --pedantic --explain "$share/metainfo/com.quillmoss.SparkleRooms.metainfo.xml" ||
  failed+=(appstreamcli)
if ((${#failed[@]})); then
  echo "package: ${failed[*]} refused $deb" >&2
  exit 1
fi
