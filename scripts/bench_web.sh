#!/usr/bin/env bash
# The browser bench: the built site (BUILD_DIR/web, make web) beside a bare
# page of our own (tools/bench/web/bare.html, the floor: what any page showing
# the main window must do, the falling mood gauge included), both served by
# the same local static server with gzip, each loaded cold in a fresh
# headless chromium, taking turns over several rounds. It prints the bytes of
# a cold load, the time to the first frame and the CPU at rest, with the
# ratios of the game to the floor. docs/performance.md ("In a browser")
# explains every figure and holds the latest results. scripts/bench.sh runs it
# after the desktop's figures when the site has been built.
#
#   bash scripts/bench_web.sh [BUILD_DIR]
#
# BENCH_WEB_ROUNDS (5), BENCH_WEB_IDLE_SECONDS (10: the span at rest) and
# BENCH_WEB_SETTLE_SECONDS (2: from the main window's showing to that span)
# change the amounts; BENCH_WEB_DETAIL=1 adds where the time, the processor
# and the bytes go (the timers are then counted, which costs the pages a
# little). KVARNUS_CHROMIUM names the browser, chromium on PATH otherwise.
# puppeteer-core comes from tools/bench/web/package-lock.json into
# BUILD_DIR/web-bench, without install scripts or a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=${1:-build}
site=$build/web
modules=$build/web-bench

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
number BENCH_WEB_ROUNDS "$rounds" '^[1-9][0-9]*$'
number BENCH_WEB_IDLE_SECONDS "$idle" '^[0-9]+(\.[0-9]+)?$'
number BENCH_WEB_SETTLE_SECONDS "$settle" '^[0-9]+(\.[0-9]+)?$'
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

# puppeteer-core from our own lock file, again whenever the lock changes.
lock=$src/tools/bench/web/package-lock.json
want=$(sha256sum "$lock" | cut -d' ' -f1)
if [ "$(cat "$modules/.installed" 2>/dev/null || true)" != "$want" ] ||
   [ ! -f "$modules/node_modules/puppeteer-core/package.json" ]; then
  echo "bench web: installing puppeteer-core into $modules"
  mkdir -p "$modules"
  rm -f "$modules/.installed"
  cp "$src/tools/bench/web/package.json" "$lock" "$modules/"
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm_config_ignore_scripts=true \
     npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) ||
    fail "npm ci failed in $modules"
  echo "$want" >"$modules/.installed"
fi

exec node "$src/tools/bench/web/bench.js" "$(cd "$modules" && pwd)" "$(cd "$site" && pwd)" \
  "$src/tools/bench/web" "$rounds" "$idle" "$settle" "$detail"
