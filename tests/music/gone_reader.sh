#!/usr/bin/env bash
# The real game whose ALSA default device is the file plugin writing into a
# pipe whose reader goes away while the music plays (a streaming set-up whose
# reader was closed): readers come, each reads a little and exits. A write
# into the pipe just after one has gone raises SIGPIPE, which by default ends
# the writing program: the game must live on, its main thread free, the
# music failing or silent.
set -u
bin=$1
src=$2

work=$(mktemp -d)
game=
readers=
cleanup() {
  [ -n "$readers" ] && kill "$readers" 2>/dev/null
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
# Readers one after another for 8 s, each taking 64 KiB (a third of a second
# of sound) and going; a count of those that got any.
: >"$work/reads"
(
  end=$((SECONDS + 8))
  while [ $SECONDS -lt $end ]; do
    bytes=$(timeout 2 head -c 65536 "$work/stream" | wc -c)
    [ "$bytes" -gt 0 ] && echo "$bytes" >>"$work/reads"
  done
) &
readers=$!
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset PULSE_SERVER ALSA_CONFIG_PATH
(cd "$work/game" && exec "$bin") >"$work/game.log" 2>&1 &
game=$!

wait "$readers"
readers=
sleep 2
kill -0 "$game" 2>/dev/null || fail "the game is gone (status: $(wait "$game"; echo $?))"
[ "$(wc -l <"$work/reads")" -ge 2 ] || fail "the music wrote into the pipe less than twice: the test shows nothing"
echo "the music wrote to $(wc -l <"$work/reads") readers, each gone after 64 KiB"
# Free, the main thread wakes every 100 ms for its clocks.
wakes() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/task/$game/status"; }
before=$(wakes)
sleep 2
after=$(wakes)
[ $((after - before)) -ge 5 ] || fail "the game's main thread woke $((after - before)) times in 2 s"
kill -0 "$game" 2>/dev/null || fail "the game is gone"
echo "PASS"
