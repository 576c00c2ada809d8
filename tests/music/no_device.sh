#!/usr/bin/env bash
# The real game on a machine without a sound device: its check of the device
# (kvarnus-sound-probe, run beside the game) fails, and the game goes on with
# neither ALSA nor the sound server's client libraries in its memory, and no
# helper left behind, not even as a zombie. The game runs from a folder of
# its own, with a stand-in beside it that notes each check and then runs the
# real one.
set -u
bin=$1
probe=$2
src=$3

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

mkdir -p "$work/home" "$work/game" "$work/run" "$work/bin"
chmod 700 "$work/run"
ln -s "$src/Sound" "$work/game/Sound"
ln "$bin" "$work/bin/kvarnus" 2>/dev/null || cp "$bin" "$work/bin/kvarnus"
ln -s "$(dirname "$bin")/kvarnus-music.so" "$work/bin/kvarnus-music.so"
cat >"$work/bin/kvarnus-sound-probe" <<STANDIN
#!/bin/sh
echo checked >>"$work/checks"
exec "$probe"
STANDIN
chmod +x "$work/bin/kvarnus-sound-probe"
# The default device is a sound server that is not there: checked in the
# game, it would bring ALSA's server plugin and the server's libraries.
cat >"$work/home/.asoundrc" <<'CONF'
pcm.!default { type pulse server "unix:/nonexistent/kvarnus-no-server" }
CONF
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset PULSE_SERVER ALSA_CONFIG_PATH
(cd "$work/game" && exec "$work/bin/kvarnus") >"$work/game.log" 2>&1 &
game=$!

for _ in $(seq 1 100); do
  [ -s "$work/checks" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game is gone"
  sleep 0.1
done
[ -s "$work/checks" ] || fail "the game did not check the device within 10 s"
sleep 2  # the check done, and a Sound tick or two after it
kill -0 "$game" 2>/dev/null || fail "the game is gone"
sound=$(grep -oE '/[^ ]*/lib(asound|pulse)[^/ ]*$' "/proc/$game/maps" | sort -u)
[ -z "$sound" ] || fail "the game holds $(echo $sound) after the failed check"
children=$(ps --ppid "$game" -o pid=,stat=,comm= 2>/dev/null)
[ -z "$children" ] || fail "the game's check is still there: $children"
echo "device checked $(wc -l <"$work/checks") time(s); the game holds no sound library"
echo "PASS"
