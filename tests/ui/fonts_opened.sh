#!/usr/bin/env bash
# The real game opens the font files it draws with and no other: the
# splash's "Загрузка" is drawn with the OpenType copy of Z003, and the Type 1
# copies of the same face (installed beside it by fonts-urw-base35) stay
# closed, though the game has to find out which copy the toolkit can draw
# bold. Skipped (77) where the face has no Type 1 copy to leave alone.
set -u
bin=$1
src=$2

command -v fc-list >/dev/null || { echo "missing fc-list (make test-deps installs it)"; exit 1; }
fc-list 'Z003' fontformat | grep -q 'Type 1' || { echo "no Type 1 copy of Z003 here"; exit 77; }

work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run"
ln -s "$src/Sound" "$work/Sound"
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
(cd "$work" && exec "$bin") >"$work/game.log" 2>&1 &
game=$!

fonts() { grep -oE '/[^ ]*\.(otf|ttf|ttc|pfb|pfa|t1|afm)$' "/proc/$game/maps" 2>/dev/null | sort -u; }
for _ in $(seq 1 100); do
  fonts | grep -q 'Z003.*\.otf$' && break
  kill -0 "$game" 2>/dev/null || { echo "FAIL: the game is gone"; tail -n 20 "$work/game.log"; exit 1; }
  sleep 0.1
done
opened=$(fonts)
echo "$opened" | grep -q 'Z003.*\.otf$' || { echo "FAIL: the splash's face is not open within 10 s"; exit 1; }
sleep 1  # the splash drawn, and the main window built behind it
opened=$(fonts)
if echo "$opened" | grep -qE 'Z003.*\.(pfb|pfa|t1|afm)$'; then
  echo "FAIL: a Type 1 copy of Z003 is open:"
  echo "$opened"
  exit 1
fi
echo "fonts open:"
echo "$opened"
