#!/usr/bin/env bash
# The real game under a virtual X server, with a sound server of the test's
# own (a null sink, its own socket) that starts after the game, stops and
# starts again. The server is the one the machine has: PipeWire where
# pipewire-pulse is installed, PulseAudio where it is; where both are, the
# same checks run under each in turn, each with a game of its own. ALSA goes
# to the server the way Debian sets it up (sound_servers.sh). Each time the
# null sink's monitor is recorded and the music must be heard again, with no
# audio thread left spinning on the server that went. A server that stops
# answering must not make the game wait, and the music comes once it answers,
# even when it was stopped before the game started.
# Exit status 77: this machine cannot run a sound server (ctest skips).
set -u
bin=$1
src=$2

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in pactl parec Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "missing $tool (make deps installs it)"
done
kinds=()
if command -v pipewire-pulse >/dev/null; then
  if command -v pipewire >/dev/null && command -v wireplumber >/dev/null; then
    kinds+=(pipewire)
  else
    echo "pipewire: not checked, WirePlumber is not installed"
  fi
fi
command -v pulseaudio >/dev/null && kinds+=(pulseaudio)
[ ${#kinds[@]} -gt 0 ] || skip "no sound server installed (make deps installs PulseAudio)"

source "$src/tests/music/sound_servers.sh"
source "$src/scripts/xvfb.sh"

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }

game=
show_logs() {
  local log
  for log in "$server_dir"/*.log; do
    echo "--- ${log##*/}"
    tail -n 15 "$log"
  done
}
fail() {
  echo "FAIL: $server_kind: $*"
  show_logs
  exit 1
}

# Root mean square of one second of the sink's monitor, 0..1. A latency is
# asked for: pipewire-pulse would otherwise hand the recording over in chunks
# of seconds, none of which comes within the second.
record_second() {
  timeout 1 parec --latency-msec=100 -d null.monitor --raw --format=s16le --rate=22050 --channels=1 \
    >"$server_dir/second.raw" 2>/dev/null
  od -An -v -td2 -w2 "$server_dir/second.raw" |
    awk '{ sum += $1 * $1; n++ } END { printf "%.4f\n", n ? sqrt(sum / n) / 32768 : 0 }'
}

# Waits up to `limit` seconds for a second of music; says how long it took.
wait_for_music() {
  local what=$1 limit=$2 started=$SECONDS rms
  while [ $((SECONDS - started)) -lt "$limit" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game is gone"
    rms=$(record_second)
    if awk -v rms="$rms" 'BEGIN { exit !(rms > 0.003) }'; then
      echo "$server_kind: $what: music after $((SECONDS - started)) s (rms $rms)"
      return 0
    fi
  done
  fail "$what: no music within $limit s"
}

# Voluntary context switches of the game's main thread: free, it wakes every
# 100 ms for its clocks; waiting on something, it does not wake at all.
main_thread_wakes() {
  awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game/task/$game/status"
}

# The game's CPU time over 2 s, in percent of a core.
game_cpu_percent() {
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
  sleep 2
  after=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
  echo $(((after - before) * 100 / (2 * $(getconf CLK_TCK))))
}

# The checks under one server, in a subshell of their own: exit 0 when they
# pass, 1 when one fails, 77 when the server does not run here.
check_server() {
  trap '[ -n "$game" ] && kill "$game" 2>/dev/null; server_stop; wait 2>/dev/null' EXIT
  server_setup "$1" "$work/$1" || skip "$1: missing ALSA's plugin for it (libasound2-plugins)"
  echo "$server_kind: ALSA reaches it through $server_route"
  ln -s "$src/Sound" "$server_dir/game/Sound"

  # The game first, with no sound server: it says so once and tries again.
  (cd "$server_dir/game" && exec "$bin") >"$server_dir/game.log" 2>&1 &
  game=$!
  sleep 3

  server_start || { show_logs; skip "$server_kind does not run here"; }
  wait_for_music "server started after the game" 12
  grep -q "/$server_pcm_plugin\$" "/proc/$game/maps" || fail "ALSA does not go through $server_route"

  server_stop
  sleep 3
  server_start || fail "the server did not start again"
  wait_for_music "server started again" 12
  # Nothing of the driver the server took with it keeps running: an audio
  # thread stuck writing to the gone server spun a whole core.
  local cpu
  cpu=$(game_cpu_percent)
  echo "$server_kind: the game's CPU after the server came back: $cpu% of a core"
  [ "$cpu" -lt 50 ] || fail "the game uses $cpu% of a core after the server came back"

  # A server that stops answering without going away: opening the device on
  # it waits until it answers again, and so does deleting a driver whose
  # thread is stuck writing to it. The game must not wait with them.
  server_signal STOP
  # The server's buffer runs dry, the device stands still for two seconds,
  # and the driver is rebuilt.
  sleep 6
  local before after
  before=$(main_thread_wakes)
  sleep 2
  after=$(main_thread_wakes)
  echo "$server_kind: server not answering: the game's main thread woke $((after - before)) times in 2 s"
  [ $((after - before)) -ge 5 ] || fail "the game waits for the sound server"
  server_signal CONT
  wait_for_music "server answering again" 12

  # A new game while the server is stopped: its device check hangs and is
  # killed, and nothing on disk changes when the server answers again; the
  # check is tried again all the same, and the music comes.
  kill "$game"
  wait "$game" 2>/dev/null
  server_signal STOP
  (cd "$server_dir/game" && exec "$bin") >"$server_dir/game.log" 2>&1 &
  game=$!
  sleep 6
  server_signal CONT
  wait_for_music "server answering after the game's check hung" 12
}

passed=0
status=0
for kind in "${kinds[@]}"; do
  started=$SECONDS
  (check_server "$kind")
  case $? in
    0) passed=$((passed + 1)); echo "$kind: passed in $((SECONDS - started)) s" ;;
    77) ;;
    *) status=1 ;;
  esac
done
[ "$status" -eq 0 ] || exit 1
[ "$passed" -gt 0 ] || skip "no sound server runs here"
echo "PASS"
