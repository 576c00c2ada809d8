#!/usr/bin/env bash
# The browser bench: the built site (BUILD_DIR/web, make web) beside a bare
# page of our own (tools/bench/web/bare.html, the floor: what any page showing
# the main window must do, the falling mood gauge included), both served by
# the same local static server with gzip, each loaded cold in a fresh
# headless chromium, taking turns over several rounds. It prints the bytes of
# a cold load, the time to the first frame and the CPU at rest, with the
# ratios of the game to the floor; then the same pages under a phone's
# profile (the processor 4x slower, a 1.6 Mbps network of 150 ms latency):
# the first frame, the main window taking input, the bytes before it and a
# start offline from the service worker. docs/performance.md ("In a browser")
# explains every figure and holds the latest results. scripts/bench.sh runs it
# after the desktop's figures when the site has been built.
#
#   bash scripts/bench_web.sh [BUILD_DIR]
#
# BENCH_WEB_ROUNDS (5), BENCH_WEB_IDLE_SECONDS (10: the span at rest) and
# BENCH_WEB_SETTLE_SECONDS (2: from the main window's showing to that span)
# and BENCH_WEB_PHONE_ROUNDS (as many as BENCH_WEB_ROUNDS; 0: no phone profile)
# change the amounts; BENCH_WEB_DETAIL=1 adds where the time, the processor
# and the bytes go (the timers are then counted, which costs the pages a
# little). KVARNUS_CHROMIUM names the browser, chromium on PATH otherwise.
# puppeteer-core is the browser tests' (tests/web/package-lock.json, into
# BUILD_DIR/web-tests), without install scripts or a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=${1:-build}
site=$build/web

fail() {
  echo "bench web: $*" >&2
  exit 1
}
number() {  # NAME VALUE PATTERN
  [[ $2 =~ $3 ]] || fail "$1 must be a number, not '$2'"
}
rounds=${BENCH_WEB_ROUNDS:-5}
idle=${BENCH_WEB_IDLE_SECONDS:-10}
settle=${BENCH_WEB_SETTLE_SECONDS:-2}
detail=${BENCH_WEB_DETAIL:-0}
phone_rounds=${BENCH_WEB_PHONE_ROUNDS:-$rounds}
number BENCH_WEB_ROUNDS "$rounds" '^[1-9][0-9]*$'
number BENCH_WEB_IDLE_SECONDS "$idle" '^[0-9]+(\.[0-9]+)?$'
number BENCH_WEB_SETTLE_SECONDS "$settle" '^[0-9]+(\.[0-9]+)?$'
number BENCH_WEB_PHONE_ROUNDS "$phone_rounds" '^[0-9]+$'
[ "$detail" = 1 ] || detail=0

[ -f "$site/index.html" ] || fail "there is no site in $site (make web builds it)"
for tool in node npm; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
done
if [ -n "${KVARNUS_CHROMIUM:-}" ]; then
  [ -x "$KVARNUS_CHROMIUM" ] || fail "KVARNUS_CHROMIUM is not a program: $KVARNUS_CHROMIUM"
else
  command -v chromium >/dev/null || command -v chromium-browser >/dev/null ||
    fail "chromium is missing (apt-get install chromium)"
fi

# puppeteer-core comes as the browser tests take it (tests/web/lib/deps.js:
# the committed lock, installed beside the site into BUILD_DIR/web-tests).
exec node "$src/tools/bench/web/bench.js" "$(cd "$site" && pwd)" \
  "$src/tools/bench/web" "$rounds" "$idle" "$settle" "$detail" "$phone_rounds"
