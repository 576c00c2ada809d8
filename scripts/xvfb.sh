# shellcheck shell=bash
# Sourced by the scripts that run the game on a virtual X server (bench,
# long play, the end-to-end test).
#
# start_xvfb WORK: starts Xvfb on a display it picks itself (the number is
# written to WORK/display, its output to WORK/xvfb.log), sets $xvfb to its pid
# and exports DISPLAY. The server counts as up once a client has got through
# to it. -noreset: by default the server resets when its last client leaves,
# and a program connecting while it does cannot reach its display. Returns 1
# (and leaves no server behind) when it does not come up.
start_xvfb() {
  local work=$1
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$work/display" ]; then
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    for _ in $(seq 1 20); do
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      sleep 0.1
    done
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
  return 1
}
