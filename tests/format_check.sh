#!/usr/bin/env bash
# Every C++ file of the project as clang-format (.clang-format) writes it.
# Usage: format_check.sh SOURCE_DIR
set -u
src=${1:?source folder}
format=$(command -v clang-format-14 || command -v clang-format) ||
  { echo "SKIP: no clang-format"; exit 77; }
cd "$src" || exit 1
mapfile -t files < <(find src tools tests -type f \( -name '*.cpp' -o -name '*.h' \) \
  -not -path '*/node_modules/*' | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files under $src"; exit 1; }
if "$format" --dry-run --Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/kvarnus-format.$$"; then
  rm -f "${TMPDIR:-/tmp}/kvarnus-format.$$"
  echo "format: ${#files[@]} files as clang-format writes them"
else
  head -n 40 "${TMPDIR:-/tmp}/kvarnus-format.$$"
  rm -f "${TMPDIR:-/tmp}/kvarnus-format.$$"
  echo "FAIL: files not formatted (clang-format -i FILE mends them)"
  exit 1
fi
