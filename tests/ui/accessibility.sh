#!/usr/bin/env bash
# The real game under a virtual X server, on a session bus of its own with
# the accessibility bus, played through AT-SPI alone by accessibility_test.py.
# Exits 77 (skipped) where Xvfb, the session bus or the AT-SPI packages are
# missing.
set -u
bin=$1
src=$2
python=/usr/bin/python3  # Debian's, which has pyatspi
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: missing $tool (make deps installs it)"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: no pyatspi for $python"; exit 77; }

if [ -z "${KVARNUS_A11Y_INNER:-}" ]; then
  KVARNUS_A11Y_INNER=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
ln -s "$src/Sound" "$work/Sound"
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$src/scripts/xvfb.sh"
start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }

# The toolkit shows its accessibility tree only with a screen reader about,
# or when asked to.
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$bin" >"$work/game.log" 2>&1) &
game=$!
"$python" "$src/tests/ui/accessibility_test.py"
status=$?
if [ $status -ne 0 ]; then
  echo "--- the game's output"
  cat "$work/game.log"
fi
exit $status
