#!/usr/bin/env bash
# Writes the page folder from a finished web build, ready for any static
# host: the program, its wasm and its packed art under names that carry a
# hash of their content (so hosts and browsers may keep them for good), the
# page with those names and sizes filled in, the service worker with this
# build's version and file list, the manifest and its icons drawn from the
# game's own art, and a .gz and a .br copy beside every file that shrinks.
#   scripts/web-site.sh BUILD-DIR SITE-DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
site=$2

rm -rf "$site" && mkdir -p "$site"
files_json="{"
cached=('./' shell.js manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png)
for kind in js wasm data; do
  from=$build/src/sparkle-rooms.$kind
  hash=$(sha256sum "$from" | cut -c1-16)
  name=sparkle-rooms.$hash.$kind
  cp "$from" "$site/$name"
  files_json+="\"$kind\":{\"name\":\"$name\",\"size\":$(stat -c %s "$from")},"
  cached+=("$name")
done
files_json="${files_json%,}}"

sed "s|@SPARKLE_FILES@|$files_json|" web/index.html >"$site/index.html"
cp web/shell.js web/manifest.webmanifest "$site/"
# The build's version: everything the worker keeps, so any change is a new one.
version=$(cd "$site" && cat index.html shell.js manifest.webmanifest sparkle-rooms.* | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${cached[@]}")
sed -e "s|@SPARKLE_VERSION@|$version|" -e "s|@SPARKLE_CACHED@|[${list%,}]|" web/sw.js >"$site/sw.js"

# The icons: the studio's sparkle as it is, and for masks (a circle, a
# squircle) smaller on a full square of its own purple, inside the safe zone.
logo=assets/art/studio_logo.svg
rsvg-convert -w 192 -h 192 "$logo" -o "$site/icon-192.png"
rsvg-convert -w 512 -h 512 "$logo" -o "$site/icon-512.png"
{
  echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><rect width="128" height="128" fill="#7b4dbf"/>'
  echo '<g transform="translate(25.6 25.6) scale(0.6)">'
  sed -e '/<svg[^>]*>/d' -e '/<\/svg>/d' "$logo"
  echo '</g></svg>'
} | rsvg-convert -w 512 -h 512 -o "$site/icon-maskable-512.png"

# Compressed copies where they pay (pictures are compressed already).
for file in "$site"/*; do
  case $file in *.png) continue ;; esac
  gzip -9 -k -n "$file"
  brotli -q 11 -k "$file"
  for packed in "$file.gz" "$file.br"; do
    (($(stat -c %s "$packed") < $(stat -c %s "$file"))) || rm "$packed"
  done
done
