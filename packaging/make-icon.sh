#!/usr/bin/env bash
# Writes the game's icon as one SVG, drawn from its own art: the feather
# duster tool on a teal tile, with a sparkle over it.
#   packaging/make-icon.sh ART_FOLDER > sparkle-rooms.svg
# ART_FOLDER is the repository's assets/art. Each picture is nested as an
# <svg> of its own so its 32 x 32 view box is kept as drawn.
set -euo pipefail
art=${1:?usage: make-icon.sh ART_FOLDER}

# The picture's body: everything inside its outer <svg ...> element.
body() {
  sed -e '1{/^<svg[^>]*>$/d}' -e '${/^<\/svg>$/d}' "$art/$1"
}

cat <<SVG
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">
  <rect width="120" height="120" x="4" y="4" rx="26" fill="#1f8a9e"/>
  <rect width="108" height="108" x="10" y="10" rx="21" fill="#35a9bd"/>
  <svg x="14" y="18" width="96" height="96" viewBox="0 0 32 32">
    <g transform="rotate(-20 16 16)">
$(body feather_duster.svg)
    </g>
  </svg>
  <svg x="70" y="8" width="50" height="50" viewBox="0 0 32 32">
$(body particle.svg)
  </svg>
</svg>
SVG
