#!/usr/bin/env bash
# The emscripten build of the site: the driver for node (bin/kvarnus-sim.js),
# the page's program (bin/kvarnus.js, bin/kvarnus.wasm) and the test build's
# (web-test/kvarnus.js, web-test/kvarnus.wasm). Each run builds only what
# changed.
#
#   build_program.sh SOURCE_DIR WASM_DIR JOBS
set -euo pipefail
root=$1
wasm=$2
jobs=$3
# Debian's emscripten finds its JavaScript modules (acorn, terser) there.
export NODE_PATH=/usr/share/nodejs
# A build of its own, not a part of the make that runs this one.
unset MAKEFLAGS MFLAGS MAKELEVEL
# Configured on every run (a second or so once it is there), so that a
# folder configured before a target was added learns of it.
emcmake cmake -S "$root" -B "$wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$wasm" -j"$jobs" --target kvarnus-sim kvarnus-web kvarnus-web-test
