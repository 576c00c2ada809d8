#!/usr/bin/env bash
# The real game played by keys alone under a real screen reader: Orca reads
# it through Speech Dispatcher into a file (tests/ui/orca_session.sh, a
# session of the run's own), and orca_play.py presses the keys (xdotool) and
# checks what was said. The game runs in a scratch directory.
#
#   orca_play.sh GAME SOURCE_DIR
#
# KVARNUS_ORCA_DEBUG=FILE keeps Orca's debug log in FILE. Exits 77 (skipped)
# where a tool it needs is missing, or where the user already runs an Orca.
set -u
bin=$(realpath "$1")
src=$(realpath "$2")
python=/usr/bin/python3  # Debian's, which has pyatspi
# shellcheck source=tests/ui/orca_session.sh
source "$src/tests/ui/orca_session.sh"

if [ -z "${KVARNUS_ORCA_INNER:-}" ]; then
  for tool in Xvfb xdotool dbus-run-session orca speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: missing $tool (make deps installs it)"; exit 77; }
  done
  for file in /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic; do
    [ -x "$file" ] || { echo "SKIP: missing $file (make deps installs it)"; exit 77; }
  done
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: no pyatspi for $python"; exit 77; }
fi
orca_session_enter orca-play "$0" "$@"

orca_session_start "$src"
ln -s "$src/Sound" "$work/Sound"
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$bin" >"$work/game.log" 2>&1) &
game=$!
orca_session_track $game

export KVARNUS_GAME_PID=$game
"$python" "$src/tests/ui/orca_play.py" &
play=$!
orca_session_track $play
wait $play
status=$?
[ $status -eq 0 ] || orca_session_logs game.log orca.out speechd.out
exit $status
