# shellcheck shell=bash
# Sourced by the screen reader play-throughs (tests/ui/orca_play.sh, the
# desktop game; tests/web/orca_page.sh, the page): a session of their own
# in which Orca reads through Speech Dispatcher, whose only output module
# writes what it is given to a file instead of a sound card.
#
# Everything is private to the run: a session bus (and on it the
# accessibility bus), a virtual X server, Speech Dispatcher, Orca with a
# home of its own. At the end no process of the run may be left.
#
# orca_session_enter NAME SCRIPT ARG...: in the calling shell, the first
# time, makes the run's home and runs SCRIPT ARG... again inside a session
# bus of its own, then checks that nothing of the run is left and exits
# with its status; inside that run it returns at once. Exits 77 (skipped)
# where the user already runs an Orca (a second one will not start;
# --replace would kill the user's own).
#
# orca_session_start SOURCE_DIR: inside the run, starts Xvfb, Speech
# Dispatcher and Orca, and returns once Orca has said it is on; what they
# said goes to $KVARNUS_SPOKEN, one utterance after another, each ended by
# a record separator. Exits 1 with their output when one does not come up.
# KVARNUS_ORCA_DEBUG=FILE keeps Orca's debug log in FILE.
#
# orca_session_track PID: one more process of the run, stopped at its end
# before those started earlier (Orca before Speech Dispatcher: a client
# that loses its server may try to start another one).
#
# orca_session_wait PID SECONDS TEST...: whether the command TEST holds
# within SECONDS, tried every tenth of a second while PID runs.
#
# orca_session_logs NAME...: the ends of the run's logs (WORK/NAME).

orca_session_enter() {
  local name=$1
  shift
  [ -n "${KVARNUS_ORCA_INNER:-}" ] && return 0
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca runs for this user; this test starts one of its own"
    exit 77
  fi
  local work
  work=$(mktemp -d)
  # A home of its own for everything of the run, the buses included: their
  # settings, their runtime directory (where the buses' and the speech
  # server's sockets are), their logs.
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Every process of the run inherits this mark, so that the ones left over
  # can be found afterwards, by the mark and nothing else.
  local mark
  mark="kvarnus-$name-$$-$(date +%s%N)"
  marked() {
    grep -lzx "KVARNUS_ORCA_MARK=$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
  }
  KVARNUS_ORCA_INNER=1 KVARNUS_ORCA_MARK=$mark KVARNUS_ORCA_WORK=$work \
    dbus-run-session -- bash "$@" &
  local inner=$! status left
  # Stopped from outside: so is every process of the run (the run's own
  # clean-up stops the rest).
  # shellcheck disable=SC2064
  trap "kill -TERM $inner \$(marked) 2>/dev/null" INT TERM
  wait $inner
  status=$?
  trap - INT TERM
  wait $inner 2>/dev/null
  # The buses go down with dbus-run-session; what they started follows them.
  local deadline=$((SECONDS + 10))
  while left=$(marked) && [ -n "$left" ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
  done
  if [ -n "$left" ]; then
    echo "FAIL: processes of the run still there after it:"
    for pid in $left; do ps -o pid=,args= -p "$pid"; done
    # shellcheck disable=SC2086
    kill -9 $left 2>/dev/null
    status=1
  fi
  rm -rf "$work"
  exit $status
}

orca_session_pids=()

orca_session_track() {
  orca_session_pids+=("$1")
}

orca_session_stop() {  # PID: TERM, then KILL after 5 s; waits for it
  local pid=$1
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

orca_session_cleanup() {
  local i
  for ((i = ${#orca_session_pids[@]} - 1; i >= 0; i--)); do
    orca_session_stop "${orca_session_pids[i]}"
  done
  wait 2>/dev/null
}

orca_session_wait() {
  local pid=$1 tenths=$(($2 * 10))
  shift 2
  for _ in $(seq 1 $tenths); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@"
}

orca_session_logs() {
  local log
  for log in "$@"; do
    [ -s "$work/$log" ] && { echo "--- $log"; tail -n 30 "$work/$log"; }
  done
}

orca_session_start() {
  local src=$1
  work=$KVARNUS_ORCA_WORK
  trap orca_session_cleanup EXIT
  trap 'exit 1' INT TERM
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca"
  export LANG=C.UTF-8 LC_ALL=C.UTF-8

  # Speech Dispatcher with the one output module: each utterance goes to
  # spoken.txt, ended by a record separator (an utterance may hold line
  # breaks).
  export KVARNUS_SPOKEN=$work/spoken.txt
  : >"$KVARNUS_SPOKEN"
  mkdir -p "$work/speech-log"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speech-log"
# Only this run's server: a client must not spawn another one.
DisableAutoSpawn
# The module makes no sound; the audio it is handed anyway goes nowhere.
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "to-file" "sd_generic" "$src/tests/ui/orca_speech.conf"
DefaultModule to-file
DefaultLanguage "ru"
EOF

  # Orca starts with speech on, reading through Speech Dispatcher, and
  # without the echo of the keys pressed (the test listens for the game,
  # not its own keys).
  cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{
  "general": {},
  "pronunciations": {},
  "keybindings": {},
  "profiles": {
    "default": {
      "profile": ["Default", "default"],
      "enableSpeech": true,
      "speechServerFactory": "speechdispatcherfactory",
      "enableKeyEcho": false,
      "enableBraille": false,
      "enableSound": false,
      "pronunciations": {},
      "keybindings": {}
    }
  }
}
EOF

  local xvfb=
  # shellcheck source=scripts/xvfb.sh
  source "$src/scripts/xvfb.sh"
  start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
  orca_session_track "$xvfb"

  speech-dispatcher --run-single --timeout 0 >"$work/speechd.out" 2>&1 &
  local speechd=$!
  orca_session_track $speechd
  orca_session_wait $speechd 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    { echo "FAIL: Speech Dispatcher did not start"; cat "$work/speechd.out" "$work/speech-log"/*; exit 1; }

  local debug=()
  [ -n "${KVARNUS_ORCA_DEBUG:-}" ] && debug=(--debug-file "$KVARNUS_ORCA_DEBUG")
  orca "${debug[@]}" >"$work/orca.out" 2>&1 &
  local orca=$!
  orca_session_track $orca

  # Up once it has said so ("Screen reader on").
  orca_session_wait $orca 60 test -s "$KVARNUS_SPOKEN" ||
    { echo "FAIL: Orca said nothing within a minute"; cat "$work/orca.out"; exit 1; }
}
