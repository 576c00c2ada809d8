#!/usr/bin/env bash
# The site's icons for its manifest: the logo as the game draws it
# (kvarnus-render-icons, tools/art) at 192 and 512 pixels, and at 512 as a
# maskable icon, opaque on the page's background colour; made smaller by
# pngquant where that keeps the picture, as the site's other pictures.
#
#   render_icons.sh ICONS_TOOL BACKGROUND OUT_DIR      (OUT_DIR is made anew)
set -euo pipefail
tool=$1
background=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$tool" "$work/any" kvarnus 192 512
"$tool" --maskable "$background" "$work/maskable" kvarnus 512
rm -rf "$out.new"
mkdir -p "$out.new"
cp "$work/any/192x192/apps/kvarnus.png" "$out.new/kvarnus-192.png"
cp "$work/any/512x512/apps/kvarnus.png" "$out.new/kvarnus-512.png"
cp "$work/maskable/512x512/apps/kvarnus.png" "$out.new/kvarnus-maskable-512.png"
for f in "$out".new/*.png; do
  pngquant --quality 65-100 --speed 1 --strip --skip-if-larger --force --ext .png -- "$f" ||
    case $? in
      98 | 99) ;;
      *)
        echo "web: pngquant failed on $f" >&2
        exit 1
        ;;
    esac
done
rm -rf "$out"
mv "$out.new" "$out"
