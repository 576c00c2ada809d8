#!/usr/bin/env bash
# make fuzz: the save-file loader under libFuzzer with the address and
# undefined-behaviour sanitizers, for FUZZ_SECONDS (60) seconds, starting from
# the seed files in tests/fuzz/corpus (valid saves, the 0D 0A cases, cut and
# extended files). Built with clang in build/fuzz; what the fuzzer learns
# stays in build/fuzz/corpus, and inputs that crash in build/fuzz/crashes.
# Ends with "fuzz: N runs, M crashes"; exit status 1 when M > 0.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=$PWD/build/fuzz  # absolute: the target works in a folder of its own
seeds=$PWD/tests/fuzz/corpus
cxx=clang++-14

# libFuzzer comes with clang's runtime libraries.
missing=()
for p in clang-14 libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "The fuzzer needs ${missing[*]}; installing them needs root. Run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-remove ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DKVARNUS_FUZZ=ON -DKVARNUS_SANITIZE=ON >/dev/null
cmake --build "$build" --target kvarnus-fuzz-save -j"$(nproc 2>/dev/null || echo 2)"

# Every load and save touches a file: keep the temporary folders in memory
# where the machine has such a place.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

mkdir -p "$build/corpus"
rm -rf "$build/crashes"
mkdir -p "$build/crashes"
log="$build/fuzz.log"
# The first folder receives new inputs, so the seeds in the repository stay
# as they are. halt_on_error and no recovery from UBSan: every finding stops.
set +e
ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
  "$build/bin/kvarnus-fuzz-save" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$build/crashes/" "$build/corpus" "$seeds" >"$log" 2>&1
status=$?
set -e

runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)
if [ -z "$runs" ]; then  # no final statistics: the last progress line
  runs=$(sed -n 's/^#\([0-9]*\)[[:space:]].*/\1/p' "$log" | tail -1)
fi
crashes=$(find "$build/crashes" -type f | wc -l)
if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then
  crashes=1  # stopped without leaving its input behind
fi
if [ "$crashes" -gt 0 ]; then
  grep -E "ERROR|runtime error|save file fault|Test unit written|SUMMARY" "$log" | head -20 || true
  echo "The full output is in $log; replay an input with $build/bin/kvarnus-fuzz-save FILE"
fi
echo "fuzz: ${runs:-0} runs, $crashes crashes"
[ "$crashes" -eq 0 ]
