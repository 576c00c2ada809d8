#!/usr/bin/env bash
# The page played by keys alone under a real screen reader: Debian's
# chromium, with a window on a virtual screen (not headless: Orca reads the
# browser through AT-SPI as it reads any program), shows the built site
# from a server on 127.0.0.1; Orca reads it through Speech Dispatcher into a
# file (tests/ui/orca_session.sh, a session of the run's own, as the desktop
# game's test), and orca_page.py presses the keys (xdotool) and checks what
# was said. The server and the browser have a profile of their own.
#
#   orca_page.sh SITE SOURCE_DIR
#
# KVARNUS_ORCA_DEBUG=FILE keeps Orca's debug log in FILE. Exits 77 (skipped)
# where the site or a tool it needs is missing, or where the user already
# runs an Orca; under CI=true a missing site or tool is a failure.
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
fi
site=$(realpath "$1")
src=$(realpath "$2")
# shellcheck source=tests/ui/orca_session.sh
source "$src/tests/ui/orca_session.sh"
orca_session_enter orca-page "$0" "$site" "$src"

orca_session_start "$src"

# The site from a port of 127.0.0.1 the server picks itself, as a static
# host sends it (the page's service worker needs an origin such as this).
"$python" -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$work/server.out" 2>&1 &
server=$!
orca_session_track $server
orca_session_wait $server 10 grep -q '^Serving HTTP on .* port [0-9]' "$work/server.out" ||
  { echo "FAIL: the site's server did not start"; cat "$work/server.out"; exit 1; }
port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\).*/\1/p' "$work/server.out")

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
orca_session_track $browser

export KVARNUS_BROWSER_PID=$browser
"$python" "$src/tests/web/orca_page.py" &
play=$!
orca_session_track $play
wait $play
status=$?
[ $status -eq 0 ] || orca_session_logs browser.log orca.out speechd.out server.out
exit $status
