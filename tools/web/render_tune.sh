#!/usr/bin/env bash
# The tune for the site: the whole piece rendered with the game's synthesiser,
# as Ogg Vorbis, and its length, after which the page starts it again.
#
#   render_tune.sh TUNE_TOOL MIDI SOUNDFONT OGG_QUALITY OUT_DIR
#
# OUT_DIR gets bumer_2.ogg and bumer_2.json ({"lengthMs": ...}), the latter last.
set -euo pipefail
tool=$1
midi=$2
soundfont=$3
quality=$4
out=$5
fail() {
  echo "web: $*" >&2
  exit 1
}
[ -f "$soundfont" ] || fail "$soundfont is missing (timgm6mb-soundfont)"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
length_ms=$("$tool" "$midi" "$soundfont" "$tmp/bumer_2.wav")
case $length_ms in
  '' | *[!0-9]*) fail "kvarnus-render-tune gave no length: $length_ms" ;;
esac
# A fixed stream serial number: the same tune gives the same file.
oggenc --quiet --quality "$quality" --serial 1 --output "$tmp/bumer_2.ogg" "$tmp/bumer_2.wav"
mv "$tmp/bumer_2.ogg" "$out/bumer_2.ogg"
printf '{"lengthMs": %s}\n' "$length_ms" >"$out/bumer_2.json"
