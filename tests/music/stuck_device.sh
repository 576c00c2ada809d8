#!/usr/bin/env bash
# The real game whose ALSA default device is the file plugin writing into a
# pipe nobody reads (a streaming set-up whose reader has stopped): the device
# check passes, since it only opens and closes the device, and setting the
# device up then waits on the pipe for good. The game must show its window and
# keep its main thread free all the same (its music's error box open), the
# set-up waiting on a thread of its own.
set -u
bin=$1
src=$2

work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && tail -n 20 "$work/game.log"
  exit 1
}

mkdir -p "$work/home" "$work/game" "$work/run"
chmod 700 "$work/run"
ln -s "$src/Sound" "$work/game/Sound"
mkfifo "$work/stream"
cat >"$work/home/.asoundrc" <<CONF
pcm.!default { type file slave.pcm "null" file "$work/stream" format "raw" }
CONF
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset PULSE_SERVER ALSA_CONFIG_PATH
(cd "$work/game" && exec "$bin") >"$work/game.log" 2>&1 &
game=$!

# What each thread of the game waits in: opening a pipe that has no reader
# is wait_for_partner.
waits() {
  local task
  for task in /proc/$game/task/*; do echo "$(cat "$task/comm"): $(cat "$task/wchan")"; done
}
# Past the start-up, the device's set-up stuck and the time allowed for it.
sleep 6
kill -0 "$game" 2>/dev/null || fail "the game is gone"
echo "device stuck: the game's threads wait in"
waits | sort | uniq -c
[ "$(cat "/proc/$game/task/$game/wchan")" != wait_for_partner ] || fail "the game's main thread waits for the sound device"
waits | grep -q ": wait_for_partner\$" || fail "the device's set-up was not stuck: the test shows nothing"
echo "PASS"
