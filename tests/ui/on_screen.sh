#!/usr/bin/env bash
# Starts the real game under a virtual X server of 1024x768 at the scale
# factor given, opens each of its windows in turn and checks where each one
# opens: its top-left corner on the screen, and all of it on the screen where
# it fits. At scale 2 the main window, the hardware and software shops, the
# bank and About are larger than the screen along one side or both: their
# title strips, the part they are dragged by, must still be on it. The
# windows: the splash and the main window as the game starts; then those of
# the table below, each opened and closed in turn (the boxes with an owner
# among them); the hardware shop, the defective-goods dialog where a purchase
# brings it and the game-over question (a box without an owner); then, with
# a computer loaded from a save, those only a computer opens. The desktop's
# own windows inside the main window (My Computer, the browser, the virus
# scan) are checked on the same screen by packaging.hidpi.
#   on_screen.sh GAME SOURCE_DIR SCREENSHOT_DIR FACTOR
set -u
bin=$1
src=$2
shots=$3/scale_$4
export QT_SCALE_FACTOR=$4
mkdir -p "$shots"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

work=$(mktemp -d)
mkdir -p "$work/home" "$work/game"
ln -s "$src/Sound" "$work/game/Sound"
# ALSA's null device takes the music, as on a muted machine: no error box about
# a missing sound card comes up at a moment of its own between the windows.
cat >"$work/home/.asoundrc" <<'CONF'
pcm.!default { type null }
CONF
export HOME=$work/home
unset PULSE_SERVER ALSA_CONFIG_PATH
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
# No window manager runs, so no panel takes a part of the screen: the
# available area is the whole screen, and a window's frame is the window.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

failures=0
fail() {
  echo "FAIL: $*"
  import -window root "$shots/failure.png" 2>/dev/null
  exit 1
}

# Polls a window search until it gives a window, left in $found (or, with
# gone, none) for up to 10 s.
found=
wait_window() {
  local want=$1 name=$2
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1)
    if [ "$want" = shown ] && [ -n "$found" ]; then return 0; fi
    if [ "$want" = gone ] && [ -z "$found" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Polls until the window with the keyboard focus is the given one (the game
# gives the focus to each window it opens), for up to 10 s.
wait_focus() {
  for _ in $(seq 1 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Where the window opened: its top-left corner on the screen, and the whole
# window on it along each side where it fits. Keeps a screenshot.
check_placed() {
  local id=$1 what=$2 X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root "$shots/$what.png" 2>/dev/null
  local where="$what at $X,$Y, ${WIDTH}x$HEIGHT on a ${screen_w}x$screen_h screen"
  local bad=
  if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ "$X" -ge "$screen_w" ] || [ "$Y" -ge "$screen_h" ]; then
    bad="its top-left corner is off the screen"
  elif [ "$WIDTH" -le "$screen_w" ] && [ $((X + WIDTH)) -gt "$screen_w" ]; then
    bad="it fits across the screen but sticks out to the right"
  elif [ "$HEIGHT" -le "$screen_h" ] && [ $((Y + HEIGHT)) -gt "$screen_h" ]; then
    bad="it fits down the screen but sticks out at the bottom"
  fi
  if [ -n "$bad" ]; then
    echo "FAIL: $where: $bad"
    failures=$((failures + 1))
  else
    echo "ok: $where"
  fi
}

# A point of a window given in the window's own (logical) pixels.
click_in() {
  local id=$1 left=$2 top=$3 X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove "$(awk -v o="$X" -v p="$left" -v f="$QT_SCALE_FACTOR" 'BEGIN { printf "%d", o + p * f }')" \
    "$(awk -v o="$Y" -v p="$top" -v f="$QT_SCALE_FACTOR" 'BEGIN { printf "%d", o + p * f }')" click 1
}

# Closes a window by its "&Ok" (Alt+O), once it has the keyboard focus.
close_by_ok() {
  local id=$1 name=$2
  wait_focus "$id" || fail "$name opened without the keyboard focus"
  xdotool key alt+o
  wait_window gone "$name" || fail "Alt+O did not close $name"
}

# Presses a button of the main window that may lie beyond the screen's edge:
# a click on "Новая игра" (0,15, 66 x 16, on the screen wherever the window
# is) gives it the focus, and Tab goes on along the window's tab order.
press_by_tabs() {
  local tabs=$1
  click_in "$main" 33 23
  wait_focus "$main" || fail "the main window did not take the focus"
  for _ in $(seq 1 "$tabs"); do xdotool key Tab; done
  xdotool key space
}

(cd "$work/game" && exec "$bin") >"$work/game.log" 2>&1 &
game=$!

for _ in $(seq 1 200); do
  splash=$(xdotool search --onlyvisible --name '^frmZast$' 2>/dev/null | head -1)
  [ -n "$splash" ] && { check_placed "$splash" splash; break; }
  sleep 0.02
done
[ -n "${splash:-}" ] || fail "the splash did not appear"

wait_window shown '^Игра Кварнус v 2.34$' || fail "the main window did not appear"
main=$found
check_placed "$main" main

# A window of the table: opened by a click at a point of the main window
# (its logical pixels) or by Tabs along its tab order (press_by_tabs), found
# by its title, checked, and closed by its "&Ok" (ok) or, a box, by Return.
open_table_window() {
  local what=$1 title=$2 opens=$3 closes=$4 id
  case $opens in
    click\ *) read -r _ left top <<<"$opens"; click_in "$main" "$left" "$top" ;;
    tabs\ *) press_by_tabs "${opens#tabs }" ;;
  esac
  wait_window shown "^$title\$" || fail "$what ($title) did not open"
  id=$found
  check_placed "$id" "$what"
  wait_focus "$id" || fail "$what opened without the keyboard focus"
  case $closes in
    ok) close_by_ok "$id" "^$title\$" ;;
    return)
      # The release goes on its own: the box closes on the press, leaving no
      # window for the release, and a key left down repeats into the game.
      xdotool keydown Return
      xdotool keyup Return
      wait_window gone "^$title\$" || fail "Return did not close $what"
      ;;
  esac
}

# name|title|how it opens|how it closes. "Справка" is at 195,15 (66 x 16);
# the shops' and the bank's buttons follow it in the tab order. Without a
# computer the software shop's button only says so, in a box with an owner.
while IFS='|' read -r what title opens closes; do
  open_table_window "$what" "$title" "$opens" "$closes"
done <<'TABLE'
about|О программе|click 228 23|ok
message_box|Компьютерная игра Кварнус|tabs 5|return
bank|Банк|tabs 8|ok
TABLE

# The hardware shop (the fifth in the tab order), and in it the dearest
# processor ("Button8" at 15,285 on Panel1 at 5,5; 126 x 25): the cash falls
# far below -1000 and the next tick of the clock asks whether to play again.
press_by_tabs 4
wait_window shown '^Магазин Железа$' || fail "the hardware shop did not open"
shop=$found
check_placed "$shop" hardware_shop
wait_focus "$shop" || fail "the hardware shop opened without the focus"
click_in "$shop" 83 302
over=
for _ in $(seq 1 100); do
  over=$(xdotool search --onlyvisible --name '^Game Over$' 2>/dev/null | head -1)
  [ -n "$over" ] && break
  defect=$(xdotool search --onlyvisible --name '^Внимание брак$' 2>/dev/null | head -1)
  if [ -n "$defect" ]; then
    check_placed "$defect" defective_goods
    wait_focus "$defect" || fail "the defective-goods dialog opened without the focus"
    xdotool key Return
    wait_window gone '^Внимание брак$' || fail "Return did not answer the defective-goods dialog"
  fi
  sleep 0.1
done
[ -n "$over" ] || fail "no game-over question after the purchase"
check_placed "$over" game_over
wait_focus "$over" || fail "the game-over question opened without the focus"
# Return answers "Да": a new game, in the shop that stays open.
xdotool key Return
wait_window gone '^Game Over$' || fail "Return did not answer the game-over question"
close_by_ok "$shop" '^Магазин Железа$'

# A saved game with a whole computer, a CD-ROM, Windows 98, a modem and the
# antivirus (as the driver saves it; 48 bytes, no 0A among them), loaded by
# "Загрузить" (65,15, 66 x 16). Nothing on the screen tells that it has
# loaded: the software shop opening, not its refusal, does.
printf '%b' "$(printf '\\x%s' 00 00 00 01 00 01 01 01 01 01 00 01 01 00 00 01 00 00 00 01 00 00 00 \
  00 00 00 00 02 00 E0 2E 00 00 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00)" \
  >"$work/game/SaveGave.sav"
click_in "$main" 98 23
# About, opened a second time, gives the refresh tick its turn: the desktop
# is shown by then, and its recycle bin (at 20,100 in the main window, 32 x
# 32) says it is empty in a box with an owner. Last the software shop, as
# press_by_tabs starts a new game, which takes the system and the desktop.
while IFS='|' read -r what title opens closes; do
  open_table_window "$what" "$title" "$opens" "$closes"
done <<'TABLE'
about_again|О программе|click 228 23|ok
recycle_bin_box|Компьютерная игра Кварнус|click 36 116|return
software_shop|Магазин Софта|tabs 5|ok
TABLE


kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly"
[ "$failures" -eq 0 ] || fail "$failures windows opened off the screen"
echo "on screen at scale $QT_SCALE_FACTOR: every window placed on the ${screen_w}x$screen_h screen," \
  "screenshots in $shots"
