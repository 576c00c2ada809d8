#!/usr/bin/env bash
# Builds the game for a browser: the static site BUILD_DIR/web (make web).
#
#   scripts/web.sh [BUILD_DIR]      (build by default)
#
#   BUILD_DIR/wasm   the emscripten build: the driver for node (bin/kvarnus-sim.js)
#                    and the page's program (kvarnus.js, kvarnus.wasm)
#   BUILD_DIR        the native build, for the tools that draw the pictures and
#                    render the tune with the game's own code, and the site's
#                    target, which builds the rest
#   BUILD_DIR/web    the site: index.html (with the screen's style and script), kvarnus.js,
#                    kvarnus.wasm, pictures/, fonts/, music/, the manifest
#                    (manifest.webmanifest, icons/) and the service worker sw.js
#   BUILD_DIR/web-test  the page's test build beside it, for tests/web alone: the same
#                    page without the splash and with the test's calls
#                    (tools/web_test), its own kvarnus.js and kvarnus.wasm, and the
#                    site's pictures, fonts and tune linked in
#
# The site is the native build's target kvarnus-site (cmake/site.cmake): each
# part is a command of its own with what it is made from (tools/web holds
# their scripts), and the emscripten build is a build of its own that it asks
# first, so a run again redoes only what changed. This script checks the
# tools, configures the native build the first time, builds the target and
# prints what each part of the site weighs. The tools it needs come with
# `scripts/install-deps.sh web`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
site=$build/web
jobs=$(nproc 2>/dev/null || echo 2)
fail() {
  echo "web: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null 2>&1 || fail "$1 is missing ($2); scripts/install-deps.sh web installs it"
}
need emcmake "Debian's emscripten"
need oggenc "vorbis-tools"
need pngquant "pngquant"
# Debian's interpreter, whose fontTools the install step brings, whatever
# python3 comes first on PATH (cmake/site.cmake runs the same one).
if ! /usr/bin/python3 -c 'import fontTools.subset, brotli' 2>/dev/null; then
  fail "Debian's python3-fonttools and python3-brotli are missing; scripts/install-deps.sh web installs them"
fi

# --- the builds ------------------------------------------------------------
# Configured each time (a fraction of a second once it has been): a build
# configured before the site was its target learns of it.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
else
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" -j"$jobs" --target kvarnus-site

# What the site no longer has a use for goes.
page_files=(index.html kvarnus.js kvarnus.wasm sw.js manifest.webmanifest)
shopt -s nullglob
for f in "$site"/*.html "$site"/*.js "$site"/*.css "$site"/*.wasm; do
  case " ${page_files[*]} " in
    *" $(basename "$f") "*) ;;
    *) rm -f "$f" ;;
  esac
done
shopt -u nullglob

# --- what the site weighs ------------------------------------------------------
# Each part raw and as a server sends it compressed: file by file with gzip
# -9 where that makes it smaller (not the PNG, WOFF2 and Ogg files, which are
# compressed already).
sizes() {
  local raw=0 packed=0 f size gz
  while IFS= read -r -d '' f; do
    size=$(stat -c %s "$f")
    gz=$(gzip -9 -c "$f" | wc -c)
    raw=$((raw + size))
    packed=$((packed + (gz < size ? gz : size)))
  done < <(find "$@" -type f -print0)
  echo "$raw $packed"
}
kb() { awk -v b="$1" 'BEGIN { printf "%8.1f kB", b / 1024 }'; }
total_raw=0
total_packed=0
echo "web: the site in $site"
printf '  %-20s %11s %11s\n' part raw compressed
for part in "${page_files[@]}" pictures fonts music icons; do
  [ -e "$site/$part" ] || continue
  read -r raw packed < <(sizes "$site/$part")
  printf '  %-20s %s %s\n' "$part" "$(kb "$raw")" "$(kb "$packed")"
  total_raw=$((total_raw + raw))
  total_packed=$((total_packed + packed))
done
printf '  %-20s %s %s\n' total "$(kb "$total_raw")" "$(kb "$total_packed")"
