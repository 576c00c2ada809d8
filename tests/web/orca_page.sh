#!/usr/bin/env bash
# The page played by keys alone under a real screen reader: Debian's
# chromium, with a window on a virtual screen (not headless: Orca reads the
# browser through AT-SPI as it reads any program), shows the built site
# from a server on 127.0.0.1; Orca reads it through Speech Dispatcher,
# whose output module writes what it is given to a file (as the desktop
# game's test, tests/ui/orca_play.sh), and orca_page.py presses the keys
# (xdotool) and checks what was said.
#
# Everything is private to the run: a session bus (and on it the
# accessibility bus), a virtual X server, Speech Dispatcher, Orca with a
# home of its own, the server and the browser with a profile of their own.
# At the end no process of the run may be left.
#
#   orca_page.sh SITE SOURCE_DIR
#
# KVARNUS_ORCA_DEBUG=FILE keeps Orca's debug log in FILE. Exits 77 (skipped)
# where the site or a tool it needs is missing, or where the user already
# runs an Orca (a second one will not start; --replace would kill the
# user's own); under CI=true a missing site or tool is a failure.
set -u
python=/usr/bin/python3  # Debian's, which has pyatspi

skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $1 (under CI the page's screen reader test must run)"
    exit 1
  fi
  echo "SKIP: $1"
  exit 77
}

if [ -z "${KVARNUS_ORCA_INNER:-}" ]; then
  [ -f "$1/index.html" ] || skip "$1 holds no built page: bash scripts/web.sh build (make web) makes it"
  for tool in Xvfb xdotool dbus-run-session orca speech-dispatcher; do
    command -v "$tool" >/dev/null || skip "missing $tool (make test-deps installs it)"
  done
  command -v chromium >/dev/null || skip "missing chromium (make test-deps installs it)"
  for file in /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic; do
    [ -x "$file" ] || skip "missing $file (make test-deps installs it)"
  done
  "$python" -c 'import pyatspi' 2>/dev/null || skip "no pyatspi for $python"
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca runs for this user; this test starts one of its own"
    exit 77
  fi
  site=$(realpath "$1")
  src=$(realpath "$2")

  work=$(mktemp -d)
  # A home of its own for everything of the run, the buses included: their
  # settings, their runtime directory (where the buses' and the speech
  # server's sockets are), their logs, the browser's profile.
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Every process of the run inherits this mark, so that the ones left over
  # can be found afterwards, by the mark and nothing else.
  mark="kvarnus-orca-page-$$-$(date +%s%N)"
  marked() {
    grep -lzx "KVARNUS_ORCA_MARK=$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
  }
  KVARNUS_ORCA_INNER=1 KVARNUS_ORCA_MARK=$mark KVARNUS_ORCA_WORK=$work \
    dbus-run-session -- bash "$0" "$site" "$src" &
  inner=$!
  # Stopped from outside: so is every process of the run (the run's own
  # clean-up stops the rest).
  trap 'kill -TERM $inner $(marked) 2>/dev/null' INT TERM
  wait $inner
  status=$?
  trap - INT TERM
  wait $inner 2>/dev/null
  # The buses go down with dbus-run-session; what they started follows them.
  deadline=$((SECONDS + 10))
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
fi

site=$1
src=$2
work=$KVARNUS_ORCA_WORK
xvfb=
speechd=
orca=
server=
browser=
play=
stop() {  # stop PID: TERM, then KILL after 5 s; waits for it
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
cleanup() {
  # Orca before Speech Dispatcher: a client that loses its server may try
  # to start another one.
  stop "$play"
  stop "$browser"
  stop "$server"
  stop "$orca"
  stop "$speechd"
  stop "$xvfb"
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# Speech Dispatcher with the one output module: each utterance goes to
# spoken.txt, ended by a record separator (an utterance may hold line breaks).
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

# Orca starts with speech on, reading through Speech Dispatcher, and without
# the echo of the keys pressed (the test listens for the page, not its own
# keys).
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

source "$src/scripts/xvfb.sh"
start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }

speech-dispatcher --run-single --timeout 0 >"$work/speechd.out" 2>&1 &
speechd=$!
for _ in $(seq 1 100); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  kill -0 "$speechd" 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] ||
  { echo "FAIL: Speech Dispatcher did not start"; cat "$work/speechd.out" "$work/speech-log"/*; exit 1; }

debug=()
[ -n "${KVARNUS_ORCA_DEBUG:-}" ] && debug=(--debug-file "$KVARNUS_ORCA_DEBUG")
orca "${debug[@]}" >"$work/orca.out" 2>&1 &
orca=$!

# The site from a port of 127.0.0.1 the server picks itself, as a static
# host sends it (the page's service worker needs an origin such as this).
"$python" -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$work/server.out" 2>&1 &
server=$!
port=
for _ in $(seq 1 100); do
  port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\).*/\1/p' "$work/server.out")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { echo "FAIL: the site's server did not start"; cat "$work/server.out"; exit 1; }

# The browser comes once Orca is up: when it has said so ("Screen reader on").
for _ in $(seq 1 600); do
  [ -s "$KVARNUS_SPOKEN" ] && break
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
[ -s "$KVARNUS_SPOKEN" ] || { echo "FAIL: Orca said nothing within a minute"; cat "$work/orca.out"; exit 1; }

# The page in a window of its own (--app: no tabs, no address bar) filling
# the screen, with the browser's accessibility on from the start; a profile
# of the run's own, the browser's own traffic and first-run pages off, the
# tune muted. The sandbox needs a user other than root; without it the
# browser would say so in a bar of its own, a stop of Tab's (--test-type:
# no such bar).
sandbox=()
# The page is in Russian, the browser's own words in English: no offer to
# translate it.
mkdir -p "$work/profile/Default"
echo '{"translate": {"enabled": false}}' >"$work/profile/Default/Preferences"
[ "$(id -u)" = 0 ] && sandbox=(--no-sandbox --test-type)
ACCESSIBILITY_ENABLED=1 chromium "${sandbox[@]}" --user-data-dir="$work/profile" \
  --force-renderer-accessibility --no-first-run --no-default-browser-check \
  --disable-background-networking --disable-component-update --disable-sync \
  --password-store=basic --disable-gpu --mute-audio --lang=ru \
  --window-position=0,0 --window-size=1024,768 \
  --app="http://127.0.0.1:$port/" >"$work/browser.log" 2>&1 &
browser=$!

export KVARNUS_BROWSER_PID=$browser
"$python" "$src/tests/web/orca_page.py" &
play=$!
wait $play
status=$?
if [ $status -ne 0 ]; then
  for log in browser.log orca.out speechd.out server.out; do
    [ -s "$work/$log" ] && { echo "--- $log"; tail -n 30 "$work/$log"; }
  done
fi
exit $status
