#!/usr/bin/env bash
# Starts the real game under a virtual X server, finds its window by its
# caption, clicks "Новая игра" and opens the About window, saving screenshots;
# then loses the game in the hardware shop and answers the game-over question
# by a key: the question, opened by the clock, must have the keyboard focus,
# and the shop must have it back once the question is answered.
set -u
bin=$1
src=$2
shots=$3
mkdir -p "$shots"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

work=$(mktemp -d)
ln -s "$src/Sound" "$work/Sound"
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$src/scripts/xvfb.sh"
start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }

fail() {
  echo "FAIL: $*"
  import -window root "$shots/failure.png" 2>/dev/null
  exit 1
}

# Closes any error box (no sound device here) so the game can be clicked.
# The release goes on its own: the box closes on the press, which leaves
# xdotool no window for a release, and a key left down repeats into the game.
dismiss_boxes() {
  for id in $(xdotool search --name '^Компьютерная игра Кварнус$' 2>/dev/null); do
    xdotool keydown --window "$id" Return 2>/dev/null
    xdotool keyup Return 2>/dev/null
  done
}

# Polls a window search until it gives a window (or, with !, none) for up to 10 s.
wait_window() {
  local want=$1 name=$2 found
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1)
    if [ "$want" = shown ] && [ -n "$found" ]; then echo "$found"; return 0; fi
    if [ "$want" = gone ] && [ -z "$found" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

(cd "$work" && exec "$bin") &
game=$!

for _ in $(seq 1 100); do
  splash=$(xdotool search --name '^frmZast$' 2>/dev/null | head -1)
  [ -n "$splash" ] && { import -window root "$shots/splash.png"; break; }
  sleep 0.05
done

# Without a sound device the music's error box comes up once during start-up.
main=
shot_box=1
for _ in $(seq 1 100); do
  main=$(xdotool search --onlyvisible --name '^Игра Кварнус v 2.34$' 2>/dev/null | head -1)
  [ -n "$main" ] && break
  if [ -n "$shot_box" ] && [ -n "$(xdotool search --onlyvisible --name '^Компьютерная игра Кварнус$' 2>/dev/null)" ]; then
    import -window root "$shots/error_box.png"
    shot_box=
  fi
  dismiss_boxes
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not appear"
sleep 1.5
dismiss_boxes
sleep 0.3

geometry=$(xdotool getwindowgeometry "$main")
grep -q "Geometry: 634x447" <<<"$geometry" || fail "main window geometry: $geometry"
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root "$shots/main.png"

# The box came and went without a stock picture on its button, so no image
# format plugin was loaded to look one up: the About window's photograph,
# below, is the first image the game reads from a file.
plugins=$(grep -oE '/[^ ]*/imageformats/[^ ]*' "/proc/$game/maps" | sort -u)
[ -z "$plugins" ] || fail "image format plugins loaded before any photograph: $plugins"

# "Новая игра" sits at 0,15 (66 x 16) in the window.
xdotool mousemove $((X + 33)) $((Y + 23)) click 1
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the game ended after the click on Новая игра"
import -window root "$shots/after_new_game.png"

# "Справка" opens the About window.
xdotool mousemove $((X + 228)) $((Y + 23)) click 1
about=$(wait_window shown '^О программе$') || fail "the About window did not open"
sleep 0.3
import -window root "$shots/about.png"
eval "$(xdotool getwindowgeometry --shell "$about")"
# Its "&Ok" button: Panel2 at 230,5, the button at 100,350 in it.
xdotool mousemove $((X + 230 + 100 + 37)) $((Y + 5 + 350 + 12)) click 1
wait_window gone '^О программе$' || fail "the About window did not close"
kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly"

# Polls until the window with the keyboard focus is the given one, for up to
# 10 s; the window system tells the game first, then the game asks for it.
wait_focus() {
  local want=$1
  for _ in $(seq 1 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$want" ] && return 0
    sleep 0.1
  done
  return 1
}
focused_name() {
  local id
  id=$(xdotool getwindowfocus 2>/dev/null) && xdotool getwindowname "$id" 2>/dev/null
}

# The hardware shop ("BitBtn1" at 470,30, 146 x 56), and in it the dearest
# processor ("Button8" at 15,285 on Panel1 at 5,5; 126 x 25): 35000 leaves
# the cash far below -1000, and the next tick of the clock ends the game.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 470 + 73)) $((Y + 30 + 28)) click 1
shop=$(wait_window shown '^Магазин Железа$') || fail "the hardware shop did not open"
wait_focus "$shop" || fail "the hardware shop opened without the focus (on $(focused_name))"
eval "$(xdotool getwindowgeometry --shell "$shop")"
xdotool mousemove $((X + 5 + 15 + 63)) $((Y + 5 + 285 + 12)) click 1
# A defective one asks whether to take another: Enter says "Ok".
over=
for _ in $(seq 1 100); do
  over=$(xdotool search --onlyvisible --name '^Game Over$' 2>/dev/null | head -1)
  [ -n "$over" ] && break
  defect=$(xdotool search --onlyvisible --name '^Внимание брак$' 2>/dev/null | head -1)
  if [ -n "$defect" ]; then
    wait_focus "$defect" || fail "the defective-goods dialog opened without the focus"
    xdotool key Return
    wait_window gone '^Внимание брак$' || fail "Enter did not answer the defective-goods dialog"
  fi
  sleep 0.1
done
[ -n "$over" ] || fail "no game-over question after the purchase"
wait_focus "$over" || fail "the game-over question opened without the focus (on $(focused_name))"
import -window root "$shots/game_over.png"
# Enter answers "Да": a new game, in the shop that stays open.
xdotool key Return
wait_window gone '^Game Over$' || fail "Enter did not answer the game-over question"
wait_focus "$shop" || fail "the focus did not come back to the shop (on $(focused_name))"
kill -0 "$game" 2>/dev/null || fail "the game ended after the answer Yes"
echo "end to end: window found, clicks delivered, the game-over question answered by a key," \
  "screenshots in $shots"
