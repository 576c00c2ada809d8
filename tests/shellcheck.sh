#!/usr/bin/env bash
# Every shell script of the project through shellcheck, warnings and errors
# (its style notes aside). Usage: shellcheck.sh SOURCE_DIR
set -u
src=${1:?source folder}
command -v shellcheck >/dev/null 2>&1 || { echo "SKIP: no shellcheck"; exit 77; }
mapfile -t scripts < <(cd "$src" && find scripts tests packaging tools .ci -type f \
  \( -name '*.sh' -o -path .ci/run \) -not -path '*/node_modules/*' | sort)
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: no scripts found under $src"; exit 1; }
cd "$src" || exit 1
if shellcheck -S warning -f gcc "${scripts[@]}"; then
  echo "shellcheck: ${#scripts[@]} scripts, no findings"
else
  echo "FAIL: shellcheck has findings (above)"
  exit 1
fi
