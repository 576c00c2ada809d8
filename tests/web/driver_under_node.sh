#!/usr/bin/env bash
# The game library compiled to WebAssembly plays as the native one: every
# scenario file through the driver under node (the emscripten build's
# kvarnus-sim.js) ends with the same last line and the same exit status as
# through the native driver, and the driver's error suite passes against it.
#
#   driver_under_node.sh NATIVE_SIM SIM_JS SCENARIO_DIR DRIVER_ERRORS_SH ERRORS_DIR
#
# Exit status 77 (skipped) where the emscripten build or node is missing,
# except under CI=true, where that is a failure.
set -u
native=$1
js=$2
scenarios=$3
driver_errors=$4
errors=$5

missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $1"
    exit 1
  fi
  echo "SKIP: $1"
  exit 77
}
[ -f "$js" ] || missing "no emscripten build of the driver at $js (scripts/web.sh or make web builds it)"
node=$(command -v node) || missing "node is not on PATH"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The driver under node as one program, for the error suite. Node's fetch,
# which the loader would otherwise reach for, is switched off.
{
  echo '#!/bin/sh'
  printf 'exec %q --no-experimental-fetch %q "$@"\n' "$node" "$js"
} >"$tmp/kvarnus-sim-node"
chmod +x "$tmp/kvarnus-sim-node"

status=0
count=0
# Each driver in a working folder of its own, as the files a scenario writes
# land there.
run() {
  local dir=$1
  shift
  mkdir -p "$dir"
  (cd "$dir" && "$@" >out 2>err)
  echo $?
}
for scn in "$scenarios"/*.scn; do
  name=$(basename "$scn" .scn)
  want_rc=$(run "$tmp/native/$name" "$native" "$scn")
  got_rc=$(run "$tmp/node/$name" "$tmp/kvarnus-sim-node" "$scn")
  want=$(tail -n 1 "$tmp/native/$name/out")
  got=$(tail -n 1 "$tmp/node/$name/out")
  count=$((count + 1))
  if [ "$want_rc" != "$got_rc" ] || [ "$want" != "$got" ]; then
    echo "FAIL $name: native exit $want_rc, '$want'; under node exit $got_rc, '$got'"
    echo "  under node, stderr: $(head -c 600 "$tmp/node/$name/err")"
    status=1
  fi
done
[ $count -gt 0 ] || { echo "FAIL: no scenario files in $scenarios"; status=1; }

if ! bash "$driver_errors" "$tmp/kvarnus-sim-node" "$errors"; then
  echo "FAIL: the driver's error suite under node"
  status=1
fi
[ $status -eq 0 ] && echo "PASS: $count scenario files end alike under node and natively; the error suite passes under node"
exit $status
