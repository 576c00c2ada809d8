#!/usr/bin/env bash
# The driver's memory stays within a small multiple of the file it plays: a
# scenario of the largest size it takes, made of nothing but blank lines or
# comments, peaks at no more than four times its size above what an empty
# file costs the same driver (so that a sanitized build measures against its
# own base). Peak resident memory, as the system counts it for a finished
# child; no timing.
#
#   driver_memory.sh SIM
set -u
sim=$1
command -v python3 >/dev/null || { echo "FAIL: python3 measures the peak and is missing"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Peak resident kilobytes of the driver playing FILE.
peak_kb() {
  python3 -c '
import resource, subprocess, sys
run = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
if run.returncode != 0:
    sys.exit("exit status %d" % run.returncode)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
' "$sim" "$1"
}

size=$((16 << 20))  # the largest scenario the driver plays
: >"$tmp/empty.scn"
head -c "$size" /dev/zero | tr '\0' '\n' >"$tmp/newlines.scn"
yes '#' | head -c "$size" >"$tmp/comments.scn"

base=$(peak_kb "$tmp/empty.scn") || { echo "FAIL: the empty file did not run"; exit 1; }
limit=$((base + 4 * size / 1024))
status=0
for f in newlines comments; do
  peak=$(peak_kb "$tmp/$f.scn")
  if [ $? -ne 0 ] || [ -z "$peak" ]; then
    echo "FAIL $f: the driver did not play the file"
    status=1
  elif [ "$peak" -gt "$limit" ]; then
    echo "FAIL $f: peak $peak kB for a 16 MB file, above $limit kB (the empty file: $base kB)"
    status=1
  else
    echo "$f: peak $peak kB (the empty file: $base kB, the bound: $limit kB)"
  fi
done
exit $status
