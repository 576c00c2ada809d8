#!/usr/bin/env bash
# make bench: the game beside a bare toolkit program (tools/bench/bare_window.cpp,
# the floor: what any program showing this screen must do, the falling mood
# gauge included) under one virtual X server, interleaved over several rounds,
# then the game library alone on virtual time and the repaint count. The
# floor without its gauge (the one used before) runs beside them, so both
# references show. When the site has been built (make web), the browser
# bench follows (scripts/bench_web.sh). docs/performance.md
# explains every figure and holds the latest results.
#
#   bash scripts/bench.sh [BUILD_DIR]
#
# BENCH_ROUNDS (5), BENCH_IDLE_SECONDS (30), BENCH_STARTUP_RUNS (5 per round)
# and BENCH_HEADLESS_HOURS (100) change the amounts. Every ratio is the median
# of the per-round ratios, printed with the smallest and the largest round
# beside it: "NAME: MEDIAN (rounds MIN to MAX)".
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=${1:-build}
bin=$(cd "$build/bin" && pwd)

rounds=${BENCH_ROUNDS:-5}
idle_seconds=${BENCH_IDLE_SECONDS:-30}
startup_runs=${BENCH_STARTUP_RUNS:-5}
headless_hours=${BENCH_HEADLESS_HOURS:-100}
settle_seconds=10  # the resident set is read here, and the idle window starts

game=$bin/kvarnus
bare=$bin/kvarnus-bench-bare
for program in "$game" "$bare" "$bin/kvarnus-bench-startup" "$bin/kvarnus-bench-headless" \
               "$bin/kvarnus-bench-repaints"; do
  [ -x "$program" ] || { echo "bench: $program is not built (make build)" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "bench: missing $tool (make deps installs it)" >&2; exit 1; }
done
if compgen -G "/dev/snd/pcm*" >/dev/null; then
  echo "note: this machine has a sound device; the game's idle figures assume none"
fi

# ---- the virtual X server and a working directory with the music file
work=$(mktemp -d)
ln -s "$src/Sound" "$work/Sound"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
xvfb=
running=
cleanup() {
  if [ -n "$running" ]; then kill "$running" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$src/scripts/xvfb.sh"
start_xvfb "$work" || { echo "bench: Xvfb did not start" >&2; exit 1; }
display=$DISPLAY

# ---- sampling /proc

# One line per thread: id, nanoseconds on the processor, voluntary switches.
sample_threads() {
  local pid=$1 task
  for task in /proc/"$pid"/task/*; do
    local cpu switches
    if [ -r "$task/schedstat" ]; then
      read -r cpu _ <"$task/schedstat" || continue
    else  # no scheduler statistics: clock ticks of 10 ms instead
      cpu=$(awk '{print ($14 + $15) * 10000000}' "$task/stat" 2>/dev/null) || continue
    fi
    switches=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
    [ -n "$switches" ] && echo "${task##*/} $cpu $switches"
  done
}

# What the threads used between two samples: "CPU_MS SWITCHES". A thread
# that ended in between is left out, one that started counts whole.
thread_delta() {
  awk 'NR == FNR { cpu[$1] = $2; sw[$1] = $3; next }
       { c += $2 - ($1 in cpu ? cpu[$1] : 0); s += $3 - ($1 in sw ? sw[$1] : 0) }
       END { printf "%.1f %d\n", c / 1e6, s }' "$1" "$2"
}

rss_kb() { awk '/^VmRSS/ {print $2}' /proc/"$1"/status; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f\n", a / b; else print "inf" }'; }

# Closes the game's error boxes (no sound device) until its main window shows.
settle_game() {
  local box
  for _ in $(seq 1 150); do
    for box in $(xdotool search --onlyvisible --name '^Компьютерная игра Кварнус$' 2>/dev/null); do
      xdotool key --window "$box" Return 2>/dev/null || true
    done
    if xdotool search --onlyvisible --name '^Игра Кварнус v 2\.34$' >/dev/null 2>&1 &&
       [ -z "$(xdotool search --onlyvisible --name '^Компьютерная игра Кварнус$' 2>/dev/null)" ]; then
      # A box that closes on the key press leaves xdotool without a window
      # for the release: the key would stay down and repeat for ever.
      xdotool keyup Return 2>/dev/null || true
      return 0
    fi
    sleep 0.1
  done
  echo "bench: the game's main window did not come up" >&2
  return 1
}

settle_old() { settle_bare; }
settle_bare() {
  for _ in $(seq 1 150); do
    xdotool search --onlyvisible --name '^Bare window$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "bench: the bare window did not come up" >&2
  return 1
}

# idle_try NAME PROGRAM [ARG...]: starts it, brings it to rest, reads its resident set
# at settle_seconds after the start, then its use over idle_seconds. Sets
# idle_result to "RSS_KB CPU_MS SWITCHES"; fails when the program did not
# come up or ended by itself (its error output is in $work/NAME.err).
idle_try() {
  local name=$1 started pid rss before after
  shift
  started=$(date +%s.%N)
  (cd "$work" && exec "$@" >/dev/null 2>"$work/$name.err") &
  pid=$!
  running=$pid
  if "settle_$name"; then
    sleep "$(awk -v s="$started" -v d="$settle_seconds" -v now="$(date +%s.%N)" \
                 'BEGIN { w = s + d - now; print (w > 0 ? w : 0) }')"
    rss=$(rss_kb "$pid" 2>/dev/null || true)
    before=$(mktemp -p "$work") after=$(mktemp -p "$work")
    sample_threads "$pid" >"$before"
    sleep "$idle_seconds"
    sample_threads "$pid" >"$after"
  fi
  if [ -z "${rss:-}" ] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    running=
    return 1
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  running=
  idle_result="$rss $(thread_delta "$before" "$after")"
}

# idle_run NAME PROGRAM [ARG...]: idle_try, once more if the program failed to come up
# (on a shared machine an X server or a neighbour can get in the way).
idle_run() {
  idle_try "$@" && return 0
  echo "bench: $1 failed to run; its error output:" >&2
  tail -5 "$work/$1.err" >&2
  idle_try "$@" && return 0
  echo "bench: $1 failed again" >&2
  tail -5 "$work/$1.err" >&2
  exit 1
}

# Median start-up of one program (with its arguments) over startup_runs
# runs, in ms.
startup_ms() {
  for _ in $(seq 1 "$startup_runs"); do
    (cd "$work" && exec "$bin/kvarnus-bench-startup" "$@") ||
      echo "bench: a start-up run of $* failed" >&2
  done | median
}

# The command line of each program the rounds compare.
command_of() {
  case $1 in
    game) echo "$game" ;;
    bare) echo "$bare" ;;
    old) echo "$bare --no-gauge" ;;
  esac
}

echo "bench: $rounds rounds, ${idle_seconds} s idle each, $startup_runs start-ups per round, display $display"
cpu_ratios=() wake_ratios=() start_ratios=() rss_ratios=()
old_cpu_ratios=() old_wake_ratios=() old_start_ratios=() old_rss_ratios=()
for round in $(seq 1 "$rounds"); do
  # Rotate which program goes first, so that none always follows another.
  case $((round % 3)) in
    1) order="game bare old" ;;
    2) order="bare old game" ;;
    0) order="old game bare" ;;
  esac
  declare -A idle=() start=()
  for who in $order; do
    # shellcheck disable=SC2046  # the command line splits into its words
    idle_run "$who" $(command_of "$who")
    idle[$who]=$idle_result
  done
  for who in $order; do
    # shellcheck disable=SC2046
    start[$who]=$(startup_ms $(command_of "$who"))
  done
  read -r g_rss g_cpu g_sw <<<"${idle[game]}"
  read -r b_rss b_cpu b_sw <<<"${idle[bare]}"
  read -r o_rss o_cpu o_sw <<<"${idle[old]}"
  echo "round $round: game cpu ${g_cpu} ms, wakeups $g_sw, rss $g_rss kB, start-up ${start[game]} ms;" \
       "bare cpu ${b_cpu} ms, wakeups $b_sw, rss $b_rss kB, start-up ${start[bare]} ms;" \
       "old bare cpu ${o_cpu} ms, wakeups $o_sw, rss $o_rss kB, start-up ${start[old]} ms"
  cpu_ratios+=("$(ratio "$g_cpu" "$b_cpu")")
  wake_ratios+=("$(ratio "$g_sw" "$b_sw")")
  rss_ratios+=("$(ratio "$g_rss" "$b_rss")")
  start_ratios+=("$(ratio "${start[game]}" "${start[bare]}")")
  old_cpu_ratios+=("$(ratio "$g_cpu" "$o_cpu")")
  old_wake_ratios+=("$(ratio "$g_sw" "$o_sw")")
  old_rss_ratios+=("$(ratio "$g_rss" "$o_rss")")
  old_start_ratios+=("$(ratio "${start[game]}" "${start[old]}")")
done

# report NAME VALUE...: "NAME: MEDIAN (rounds MIN to MAX)". The leading
# "NAME: MEDIAN" is what the bench printed before the range was added.
report() {
  local name=$1 med
  shift
  med=$(printf '%s\n' "$@" | median)
  printf '%s\n' "$@" | sort -g | awk -v name="$name" -v med="$med" \
    '{ v[NR] = $1 } END { printf "%s: %.2f (rounds %.2f to %.2f)\n", name, med, v[1], v[NR] }'
}
echo "per-round ratios: cpu ${cpu_ratios[*]}; wakeups ${wake_ratios[*]};" \
     "start-up ${start_ratios[*]}; rss ${rss_ratios[*]}"
report "idle cpu ratio game/bare" "${cpu_ratios[@]}"
report "idle wakeups ratio game/bare" "${wake_ratios[@]}"
report "startup ratio game/bare" "${start_ratios[@]}"
report "rss ratio game/bare" "${rss_ratios[@]}"
# Against the floor without the gauge, the reference until now.
report "idle cpu ratio game/old bare" "${old_cpu_ratios[@]}"
report "idle wakeups ratio game/old bare" "${old_wake_ratios[@]}"
report "startup ratio game/old bare" "${old_start_ratios[@]}"
report "rss ratio game/old bare" "${old_rss_ratios[@]}"

# ---- the game library alone, and the repaints
# The headless program prints each run and the median; the runs' range is
# added to its median line, as for the ratios above.
"$bin/kvarnus-bench-headless" "$headless_hours" 3 | awk '
  /^headless run [0-9]+:/ {
    for (i = 1; i <= NF; ++i) {
      if ($(i + 1) ~ /^wakes,?$/) wakes = $i
      if ($(i + 1) == "s" && $(i + 2) ~ /^CPU/) cpu = $i
    }
    if (cpu > 0) { r = wakes / cpu; if (n == 0 || r < lo) lo = r; if (n == 0 || r > hi) hi = r; ++n }
  }
  /^headless wakes per second:/ && n > 0 { printf "%s (runs %.0f to %.0f)\n", $0, lo, hi; next }
  { print }'
QT_QPA_PLATFORM=offscreen "$bin/kvarnus-bench-repaints" 600 2>/dev/null

# ---- the browser: the built site beside a bare page (scripts/bench_web.sh)
if [ -d "$build/web" ]; then
  bash "$src/scripts/bench_web.sh" "$build"
fi
