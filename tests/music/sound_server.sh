#!/usr/bin/env bash
# The real game under a virtual X server, with a PulseAudio server of the
# test's own (a null sink, its own socket) that starts after the game, stops
# and starts again. ALSA goes to the server the way Debian sets it up: only
# when the server runs at the moment ALSA reads its configuration. Each time
# the null sink's monitor is recorded and the music must be heard again. A
# server that stops answering must not make the game wait.
# Exit status 77: this machine cannot run a sound server (ctest skips).
set -u
bin=$1
src=$2

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in pulseaudio pactl parec Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "missing $tool (make deps installs it)"
done
pulse_conf_lib=$(ls /usr/lib/*/alsa-lib/libasound_module_conf_pulse.so 2>/dev/null | head -1)
[ -n "$pulse_conf_lib" ] || skip "missing ALSA's pulse plugin (libasound2-plugins)"

work=$(mktemp -d)
xvfb=
game=
server=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && kill -CONT "$server" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/run" "$work/home" "$work/game"
chmod 700 "$work/run"
ln -s "$src/Sound" "$work/game/Sound"
# The game, the server and the tools talk through this socket only; nothing
# starts a server by itself.
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
export PULSE_SERVER=unix:$work/run/native PULSE_CLIENTCONFIG=$work/client.conf
echo "autospawn = no" >"$work/client.conf"
# As Debian's pulseaudio package does it: "default" is the server when the
# server answers while ALSA reads this file.
cat >"$work/pulse-default.conf" <<'EOF'
pcm.!default { type pulse }
ctl.!default { type pulse }
EOF
cat >"$work/home/.asoundrc" <<EOF
hook_func.kvarnus_pulse_if_running {
  lib "$pulse_conf_lib"
  func "conf_pulse_hook_load_if_running"
}
@hooks [ { func kvarnus_pulse_if_running files [ "$work/pulse-default.conf" ] errors false } ]
EOF

start_server() {
  pulseaudio -n --daemonize=no --system=false --use-pid-file=no --exit-idle-time=-1 \
    --disable-shm=yes --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=null" \
    --load="module-native-protocol-unix socket=$work/run/native auth-anonymous=1" &
  server=$!
  for _ in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=
  return 1
}

stop_server() {
  kill "$server"
  wait "$server" 2>/dev/null
  server=
}

# Root mean square of one second of the sink's monitor, 0..1.
record_second() {
  timeout 1 parec -d null.monitor --raw --format=s16le --rate=22050 --channels=1 \
    >"$work/second.raw" 2>/dev/null
  od -An -v -td2 -w2 "$work/second.raw" |
    awk '{ sum += $1 * $1; n++ } END { printf "%.4f\n", n ? sqrt(sum / n) / 32768 : 0 }'
}

# Waits up to `limit` seconds for a second of music; says how long it took.
heard=
wait_for_music() {
  local what=$1 limit=$2 started=$SECONDS rms
  while [ $((SECONDS - started)) -lt "$limit" ]; do
    kill -0 "$game" 2>/dev/null || { echo "FAIL: the game is gone"; exit 1; }
    rms=$(record_second)
    if awk -v rms="$rms" 'BEGIN { exit !(rms > 0.003) }'; then
      heard=$((SECONDS - started))
      echo "$what: music after ${heard} s (rms $rms)"
      return 0
    fi
  done
  echo "FAIL: $what: no music within $limit s"
  exit 1
}

# Voluntary context switches of the game's main thread: free, it wakes every
# 100 ms for its clocks; waiting on something, it does not wake at all.
main_thread_wakes() {
  awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/task/$game/status"
}

source "$src/scripts/xvfb.sh"
start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }

# The game first, with no sound server: it says so once and tries again.
(cd "$work/game" && exec "$bin") >"$work/game.log" 2>&1 &
game=$!
sleep 3

start_server || skip "pulseaudio does not run here (see its log)"
wait_for_music "server started after the game" 12

stop_server
sleep 3
start_server || { echo "FAIL: the server did not start again"; exit 1; }
wait_for_music "server started again" 12

# A server that stops answering without going away: opening the device on it
# waits until it answers again, and so does deleting a driver whose thread is
# stuck writing to it. The game must not wait with them.
kill -STOP "$server"
# The server's buffer runs dry, the device stands still for two seconds, and
# the driver is rebuilt.
sleep 6
before=$(main_thread_wakes)
sleep 2
after=$(main_thread_wakes)
echo "server not answering: the game's main thread woke $((after - before)) times in 2 s"
if [ $((after - before)) -lt 5 ]; then
  echo "FAIL: the game waits for the sound server"
  exit 1
fi
kill -CONT "$server"
wait_for_music "server answering again" 12

echo "PASS"
