#!/usr/bin/env bash
# The site's pictures, drawn by the game's own code at every size the tables
# show them, then made smaller by pngquant where it keeps the picture (the
# photographs, the gradients): a palette of at most 256 colours, skipped where
# it would look worse than quality 65 of 100 or save nothing.
#
#   draw_pictures.sh PICTURES_TOOL OUT_DIR      (OUT_DIR is made anew)
set -euo pipefail
tool=$1
out=$2
rm -rf "$out.new"
"$tool" "$out.new"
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
