#!/usr/bin/env bash
# make longplay: the real game under its own virtual X server, clicked at
# random for LONGPLAY_SECONDS (120) of wall time. It passes when the game is
# still running at the end and its resident set grew by less than 5% from the
# reading after the warm-up to the end. The warm-up round shows every window,
# boots the computer and opens its pages, so that what the game sets up the
# first time it shows something is in the first reading, taken when that
# round is over, at the earliest 10 s after the main window came up.
#
#   bash scripts/long_play.sh [BUILD_DIR]
#
# LONGPLAY_SEED (1) picks the clicks. The game's clocks run on wall time, so
# the same seed gives the same kind of run, not the same run. The resident
# set is printed every LONGPLAY_REPORT_SECONDS (30); LONGPLAY_TRACE=1 lists
# every action.
#
# Never clicked or pressed: the close mark (it ends the program) and the
# minimise mark (with no window manager nothing would bring the window back).
# Message boxes are answered with Return: OK, or Yes to "Game Over", which
# starts a new game (No would end the program). Random keys are letters other
# than Y and N, digits, space and Return: none of them can say No to a box.
set -u
export LC_ALL=C.UTF-8  # window titles are Cyrillic
cd "$(dirname "$0")/.." || exit 1
src=$(pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${LONGPLAY_SECONDS:-120}
seed=${LONGPLAY_SEED:-1}
warmup_seconds=10
report_ms=$((${LONGPLAY_REPORT_SECONDS:-30} * 1000))
max_growth_percent=5
game_bin=$build/bin/kvarnus
shots=$build/screenshots

[ -x "$game_bin" ] || { echo "long play: $game_bin is not built (make build)"; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "long play: missing $tool (make deps installs it)"; exit 1; }
done

readonly kMain="Игра Кварнус v 2.34"
readonly kDefect="Внимание брак"
# Titles of the message boxes: the plain and error boxes carry the
# application's title, the software shop's warning its own.
readonly kBoxTitles=("Компьютерная игра Кварнус" "Game Over" "Внимание")

work=$(mktemp -d)
ln -s "$src/Sound" "$work/Sound"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
xvfb=
game=
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; fi
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

source "$src/scripts/xvfb.sh"
for attempt in 1 2 3; do
  start_xvfb "$work" && break
  echo "long play: Xvfb did not come up (attempt $attempt): $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
  [ "$attempt" -eq 3 ] && exit 1
done

fail() {
  echo "long play FAILED: $*"
  mkdir -p "$shots"
  import -window root "$shots/long_play_failure.png" 2>/dev/null &&
    echo "screenshot: $shots/long_play_failure.png"
  if [ -n "$xvfb" ] && ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb has ended: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
  fi
  if [ -s "$work/game.log" ]; then
    echo "the game's last output:"
    tail -n 20 "$work/game.log"
  fi
  exit 1
}

trace() { if [ -n "${LONGPLAY_TRACE:-}" ]; then echo "$((${EPOCHREALTIME/./} / 1000 - start)) ms: $*"; fi; }

# now_ms: milliseconds into $t, with no subshell (the loop runs it often).
now_ms() { t=${EPOCHREALTIME/./}; t=$((t / 1000)); }

# The game process, a zombie once it has ended, until it is waited for.
alive() {
  local state
  { read -r _ _ state _ <"/proc/$game/stat"; } 2>/dev/null || return 1
  [ "$state" != Z ]
}

game_ended() {
  wait "$game"
  local code=$?
  game=
  if [ "$code" -gt 128 ]; then fail "the game was killed by signal $((code - 128)) after $1"
  else fail "the game exited with code $code after $1"; fi
}

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$game/status" 2>/dev/null; }
# The resident set by kind: the heap, mapped files, shared memory (the
# windows' pictures that the X server shares).
rss_parts() {
  awk '/^Rss(Anon|File|Shmem)/ { sub(/^Rss/, "", $1); printf "%s%s %s kB", sep, tolower($1), $2; sep = ", " }' \
    "/proc/$game/status" 2>/dev/null
}

# ---- the game's windows

# scan: the game's visible windows, top first, into win_id, win_name, win_x,
# win_y, win_w, win_h. Without a window manager the windows are children of
# the root; xdotool lists them in the root's stacking order, bottom first.
win_id=() win_name=() win_x=() win_y=() win_w=() win_h=()
scan() {
  win_id=() win_name=() win_x=() win_y=() win_w=() win_h=()
  local line i ids=() xs=() ys=() ws=() hs=() names=()
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      WINDOW=*) ids+=("${line#*=}") ;;
      X=*) xs+=("${line#*=}") ;;
      Y=*) ys+=("${line#*=}") ;;
      WIDTH=*) ws+=("${line#*=}") ;;
      HEIGHT=*) hs+=("${line#*=}") ;;
      SCREEN=*) ;;
      *) names+=("$line") ;;
    esac
  done < <(xdotool search --maxdepth 1 --onlyvisible --pid "$game" . \
             getwindowgeometry --shell %@ getwindowname %@ 2>/dev/null)
  # A window that went in the middle of the listing spoils it: nothing this time.
  [ ${#names[@]} -eq ${#ids[@]} ] && [ ${#hs[@]} -eq ${#ids[@]} ] || ids=()
  for ((i = ${#ids[@]} - 1; i >= 0; i--)); do
    win_id+=("${ids[i]}") win_name+=("${names[i]}")
    win_x+=("${xs[i]}") win_y+=("${ys[i]}") win_w+=("${ws[i]}") win_h+=("${hs[i]}")
  done
  top=-1 boxes=0
  local i
  for i in "${!win_id[@]}"; do
    if is_box "${win_name[i]}"; then
      boxes=$((boxes + 1))
    elif [ "$top" -lt 0 ]; then
      top=$i
    fi
  done
}

is_box() {
  local title
  for title in "${kBoxTitles[@]}"; do [ "$1" = "$title" ] && return 0; done
  return 1
}

# Where the No of a "Game Over" box has been: the right half of its lower
# half, kept out of the clicks from then on (x0 y0 x1 y1 on the screen).
no_zone=()
declare -A box_title=()   # every box met, by window
declare -A box_pressed=() # when Return last went to it
declare -A box_deaf=()    # boxes that outlived a Return
declare -A windows_seen=()

# Presses Return in every message box of the last scan, at most once a second
# in each. The toolkit hands keys to its focused window whatever window they
# are sent to, so the box gets the focus first. The release is sent on its
# own: a box that closes on the press leaves xdotool no window for it, and a
# key left down repeats into the game for ever.
#
# The boxes that belong to no window ("Game Over", and the software shop's
# "Внимание") take no input at all while a shop, the bank or About is open:
# they stay up until a click closes that window.
answer_boxes() {
  local i id t
  now_ms
  for i in "${!win_id[@]}"; do
    is_box "${win_name[i]}" || continue
    id=${win_id[i]}
    if [ -n "${box_pressed[$id]:-}" ]; then
      [ $((t - box_pressed[$id])) -ge 1000 ] || continue
      box_deaf[$id]=1
    fi
    box_pressed[$id]=$t
    box_title[$id]=${win_name[i]}
    if [ "${win_name[i]}" = "Game Over" ]; then
      no_zone=($((win_x[i] + win_w[i] / 2)) $((win_y[i] + win_h[i] / 2))
               $((win_x[i] + win_w[i])) $((win_y[i] + win_h[i])))
    fi
    xdotool windowfocus "$id" 2>/dev/null
    xdotool keydown --window "$id" Return 2>/dev/null
    xdotool keyup Return 2>/dev/null
    trace "Return in the box \"${win_name[i]}\""
  done
}

# ---- actions on the top window that is not a box (index top of the last scan)

clicks=0

# The point X Y (relative to the top window) may not be clicked.
forbidden() {
  local x=$1 y=$2 sx=$((win_x[top] + $1)) sy=$((win_y[top] + $2))
  # The close and minimise marks sit at 620,5 and 610,5 (6 x 6).
  if [ "${win_name[top]}" = "$kMain" ] && [ "$x" -ge 604 ] && [ "$y" -lt 16 ]; then return 0; fi
  if [ ${#no_zone[@]} -eq 4 ] && [ "$sx" -ge "${no_zone[0]}" ] && [ "$sx" -lt "${no_zone[2]}" ] &&
     [ "$sy" -ge "${no_zone[1]}" ] && [ "$sy" -lt "${no_zone[3]}" ]; then return 0; fi
  return 1
}

# Clicks at X Y in the top window, provided that window is still the one
# under the pointer once it is there (windows come and go on their own).
click_at() {
  local x=$1 y=$2 button=${3:-1} where
  forbidden "$x" "$y" && return 1
  where=$(xdotool mousemove $((win_x[top] + x)) $((win_y[top] + y)) getmouselocation --shell 2>/dev/null)
  [[ $where =~ WINDOW=([0-9]+) ]] && [ "${BASH_REMATCH[1]}" = "${win_id[top]}" ] || return 1
  xdotool mousedown "$button" mouseup "$button" 2>/dev/null || return 1
  clicks=$((clicks + 1))
  trace "click $button at $x,$y in ${win_name[top]}"
}

random_click() {
  local button=1
  [ $((RANDOM % 10)) -eq 0 ] && button=3
  for _ in 1 2 3 4 5; do
    local x=$((RANDOM % win_w[top])) y=$((RANDOM % win_h[top]))
    forbidden "$x" "$y" && continue
    click_at "$x" "$y" "$button"
    return
  done
}

# A short sweep of the pointer over the top window.
random_moves() {
  local args=()
  for _ in $(seq 1 $((2 + RANDOM % 5))); do
    args+=(mousemove $((win_x[top] + RANDOM % win_w[top])) $((win_y[top] + RANDOM % win_h[top])) sleep 0.05)
  done
  xdotool "${args[@]}" 2>/dev/null
  trace "pointer moves in ${win_name[top]}"
}

readonly kKeys=(a b c d e f g h i j k l m o p q r s t u v w x z 0 1 2 3 4 5 6 7 8 9 space Return)
readonly kHeld=(k v r s a e)
# One key, or now and then a few letters held down while another is
# pressed; every key is released again.
random_keys() {
  local id=${win_id[top]} held=() key k
  if [ $((RANDOM % 4)) -eq 0 ]; then
    for _ in $(seq 1 $((1 + RANDOM % 3))); do held+=("${kHeld[RANDOM % ${#kHeld[@]}]}"); done
  fi
  key=${kKeys[RANDOM % ${#kKeys[@]}]}
  for k in "${held[@]}"; do xdotool keydown --window "$id" "$k" 2>/dev/null; done
  xdotool keydown --window "$id" "$key" 2>/dev/null
  xdotool keyup "$key" 2>/dev/null
  for k in "${held[@]}"; do xdotool keyup "$k" 2>/dev/null; done
  trace "key $key${held[*]:+ with ${held[*]} held} in ${win_name[top]}"
}

# ---- the warm-up round

# step TITLE X Y: waits up to 3 s for the window TITLE to be on top, answering
# boxes and taking the replacement in the defective-goods dialog on the way,
# then clicks at X Y in it. A window that does not come is skipped. Over the
# main window it first waits for the boxes to go: a "Game Over" that came up
# in a shop is answered there, before the next shop opens over it.
# step TITLE hover "X Y"...: rests the pointer on each point in turn instead.
step() {
  local title=$1
  shift
  for _ in $(seq 1 30); do
    alive || return 1
    scan
    answer_boxes
    if [ "$top" -ge 0 ]; then
      if [ "${win_name[top]}" = "$title" ] && { [ "$title" != "$kMain" ] || [ "$boxes" -eq 0 ]; }; then
        if [ "$1" = hover ]; then
          shift
          hover "$@"
          return 0
        fi
        click_at "$1" "$2" && { sleep 0.3; return 0; }
      elif [ "${win_name[top]}" = "$kDefect" ]; then
        click_at 80 83  # its Ok
      fi
    fi
    sleep 0.1
  done
  return 1
}

# The pointer rests on each point ("X Y" in the top window) long enough for
# the control under it to be drawn in its hover look.
hover() {
  local args=() point
  for point in "$@"; do
    set -- $point
    args+=(mousemove $((win_x[top] + $1)) $((win_y[top] + $2)) sleep 0.04)
  done
  xdotool "${args[@]}" 2>/dev/null
}

# The buttons of each window, by their centres (the windows' tables in
# src/model/table_*.cpp).
readonly kMainButtons=("33 23" "98 23" "163 23" "228 23"
                       "543 58" "543 118" "543 218" "543 278" "543 383")
hard_buttons=()
for x in 83 248 413 578; do
  for y in 57 92 127 162 197 232 267 302; do hard_buttons+=("$x $y"); done
done
hard_buttons+=("323 402")
readonly kSoftButtons=("82 57" "82 92" "82 127" "82 162" "82 197" "82 232"
                       "217 57" "217 112" "217 172" "217 232"
                       "357 57" "357 92" "357 127" "357 162" "357 197" "357 232"
                       "535 62" "535 142" "535 227" "305 320")
readonly kBankButtons=("93 251" "353 251" "93 287" "353 287" "267 392")

# Shows every window once and, money and defects permitting, boots the
# computer, so that what the game allocates for a window or a page the first
# time it shows it is in the warm-up reading.
warm_up_round() {
  step "$kMain" hover "${kMainButtons[@]}"
  step "$kMain" 228 23          # Справка
  step "О программе" hover "367 367"
  step "О программе" 367 367    # its Ok
  step "$kMain" 543 58          # Магазин Железа
  step "Магазин Железа" hover "${hard_buttons[@]}"
  local item
  # P I 166, 100 Mb, 8 Mb, monitor, mouse and keyboard, 56K modem, CD-ROM.
  for item in "83 57" "248 57" "413 57" "578 57" "578 162" "578 197" "578 267"; do
    step "Магазин Железа" $item
  done
  step "Магазин Железа" hover "${hard_buttons[@]}"
  step "Магазин Железа" 323 402 # Ok
  step "$kMain" 543 118         # Магазин Софта
  step "Магазин Софта" hover "${kSoftButtons[@]}"
  step "Магазин Софта" 82 57    # Windows 95
  step "Магазин Софта" hover "${kSoftButtons[@]}"
  step "Магазин Софта" 305 320  # Ok
  step "$kMain" 543 383         # Банк
  step "Банк" hover "${kBankButtons[@]}"
  step "Банк" 267 392           # Ok
  # The desktop, if the computer is complete: My Computer, the Start menu,
  # the browser and its five pages.
  for item in "36 76" "30 333" "30 333" "36 156" "102 111" "83 131" "98 151" "74 171" "108 191"; do
    step "$kMain" $item
  done
  step "$kMain" hover "${kMainButtons[@]}"
}

# ---- the run

now_ms
start=$t  # from here until the main window shows, then from there
echo "long play: seed $seed, $seconds s, display $DISPLAY"
# A game that cannot reach the display at all (seen once on a busy machine,
# right after another test's server had gone from the same display number)
# is started again on a new server.
for attempt in 1 2 3; do
  (cd "$work" && exec env QT_QPA_PLATFORM=xcb "$game_bin" >"$work/game.log" 2>&1) &
  game=$!
  sleep 1
  kill -0 "$game" 2>/dev/null && break
  grep -q "could not connect to display" "$work/game.log" || break
  wait "$game" 2>/dev/null
  game=
  echo "long play: the game could not reach display $DISPLAY (attempt $attempt)"
  [ "$attempt" -eq 3 ] && fail "the game could not reach its display three times"
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  start_xvfb "$work" || fail "Xvfb did not come up again"
  echo "long play: display $DISPLAY"
done

# Without a sound device the music's error box comes up during start-up.
main_shown=
for _ in $(seq 1 200); do
  alive || game_ended "start-up"
  scan
  answer_boxes
  [ "$top" -ge 0 ] && [ "${win_name[top]}" = "$kMain" ] && main_shown=1 && break
  sleep 0.1
done
[ -n "$main_shown" ] || fail "the main window did not appear within 20 s"
now_ms
start=$t
end=$((start + seconds * 1000))

warm_up_round
rss_start=
next_report=$((start + report_ms))
while :; do
  now_ms
  [ "$t" -ge "$end" ] && break
  alive || game_ended "$(((t - start) / 1000)) s of play"
  if [ -z "$rss_start" ] && [ "$t" -ge $((start + warmup_seconds * 1000)) ]; then
    rss_start=$(rss_kb)
    echo "rss after the warm-up: $rss_start kB ($(rss_parts))"
  fi
  if [ "$t" -ge "$next_report" ]; then
    echo "$(((t - start) / 1000)) s: $clicks clicks, rss $(rss_kb) kB ($(rss_parts))"
    next_report=$((next_report + report_ms))
  fi
  scan
  for name in "${win_name[@]}"; do windows_seen[$name]=1; done
  answer_boxes
  if [ "$top" -ge 0 ]; then
    r=$((RANDOM % 100))
    if [ "$r" -lt 80 ]; then random_click
    elif [ "$r" -lt 92 ]; then random_moves
    else random_keys; fi
  fi
  sleep "0.$((5 + RANDOM % 20))"
done

alive || game_ended "$seconds s of play"
[ -n "$rss_start" ] || fail "the play ended before the warm-up reading (LONGPLAY_SECONDS $seconds)"
rss_end=$(rss_kb)
growth=$(awk -v a="$rss_start" -v b="$rss_end" 'BEGIN { printf "%+.1f", (b - a) * 100 / a }')
now_ms
played=$(((t - start) / 1000))

echo "windows seen: $(printf '"%s" ' "${!windows_seen[@]}")"
summary=none
if [ ${#box_title[@]} -gt 0 ]; then
  summary=$(printf '"%s"\n' "${box_title[@]}" | sort | uniq -c |
            awk '{ n = $1; $1 = ""; printf "%s%s %d", sep, substr($0, 2), n; sep = ", " }')
fi
echo "message boxes met: $summary; ${#box_deaf[@]} of them did not take the first Return"
# A run whose clicks found no window has tested nothing.
[ "$clicks" -ge $((seconds / 4)) ] || fail "only $clicks clicks got through in $played s"
if awk -v a="$rss_start" -v b="$rss_end" -v m="$max_growth_percent" \
     'BEGIN { exit !((b - a) * 100 >= m * a) }'; then
  fail "the resident set grew by $growth% ($rss_start kB -> $rss_end kB), the limit is $max_growth_percent%"
fi
echo "long play: $clicks clicks in $played s, rss $rss_start kB -> $rss_end kB ($growth%), game still running"
