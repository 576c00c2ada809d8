#!/usr/bin/env bash
# The site's fonts are cut the same, byte for byte, whenever they are cut:
# two cuts of the same faces on different dates (SOURCE_DATE_EPOCH, which
# fontTools takes for "now") give the same files, so a rebuilt site whose
# faces did not change keeps its version and players keep their copy.
#
#   fonts_reproducible.sh CUT_FONTS FACE...   (FACE as cut_fonts.py takes it)
#
# Exit status 77 (skipped) where fontTools or a face is missing, except
# under CI=true.
set -u
cut_fonts=$1
shift
skip() {
  if [ "${CI:-}" = true ]; then echo "FAIL: $1 (scripts/install-deps.sh web installs it)"; exit 1; fi
  echo "SKIP: $1"
  exit 77
}
/usr/bin/python3 -c 'import fontTools, brotli' 2>/dev/null || skip "no fontTools with brotli"
for face in "$@"; do
  source=$(cut -d'|' -f3 <<<"$face")
  [ -f "$source" ] || skip "no face $source"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SOURCE_DATE_EPOCH=1000000000 /usr/bin/python3 "$cut_fonts" "$work/a" "$@" || exit 1
SOURCE_DATE_EPOCH=1700000000 /usr/bin/python3 "$cut_fonts" "$work/b" "$@" || exit 1
if diff -r "$work/a" "$work/b"; then
  echo "ok: the faces cut on two dates are the same bytes"
else
  echo "FAIL: the fonts cut on two dates differ"
  exit 1
fi
