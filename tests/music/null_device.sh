#!/usr/bin/env bash
# The real game with ALSA's null device as its default, as on a headless or
# muted machine: the device takes sound as fast as it is given, and the
# music's thread must still render no faster than the music plays. Over 20 s
# it may use 5% of a core at most (a sound card costs about as much), and its
# audio thread must stay the same one: a device that takes sound is not
# counted as stalled and rebuilt.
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

mkdir -p "$work/home" "$work/game" "$work/run"
chmod 700 "$work/run"
ln -s "$src/Sound" "$work/game/Sound"
cat >"$work/home/.asoundrc" <<'CONF'
pcm.!default { type null }
CONF
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset PULSE_SERVER ALSA_CONFIG_PATH
(cd "$work/game" && exec "$bin") >"$work/game.log" 2>&1 &
game=$!

# The audio thread's id and its CPU time in clock ticks, once it is there.
audio_thread() {
  local t
  for t in /proc/"$game"/task/*; do
    [ "$(cat "$t/comm" 2>/dev/null)" = alsa-audio ] && { basename "$t"; return 0; }
  done
  return 1
}
ticks() { awk '{ print $14 + $15 }' "/proc/$game/task/$1/stat"; }

tid=
for _ in $(seq 1 100); do
  tid=$(audio_thread) && break
  kill -0 "$game" 2>/dev/null || { echo "FAIL: the game is gone: $(cat "$work/game.log")"; exit 1; }
  sleep 0.1
done
[ -n "$tid" ] || { echo "FAIL: no music thread within 10 s: $(cat "$work/game.log")"; exit 1; }
sleep 2  # past the start, when the device fills its buffer
before=$(ticks "$tid")
sleep 20
kill -0 "$game" 2>/dev/null || { echo "FAIL: the game is gone: $(cat "$work/game.log")"; exit 1; }
[ -r "/proc/$game/task/$tid/stat" ] || { echo "FAIL: the audio driver was rebuilt"; exit 1; }
after=$(ticks "$tid")
hz=$(getconf CLK_TCK)
percent=$(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / hz / 20 }')
echo "music thread on the null device: $percent% of a core over 20 s"
if ! awk -v p="$percent" 'BEGIN { exit !(p < 5) }'; then
  echo "FAIL: the music renders faster than it plays"
  exit 1
fi
echo "PASS"
