#!/usr/bin/env bash
# The game library's layers, checked on every include: a folder may include
# its own headers and those of the layers below it, never one above, and no
# rules folder includes another. Prints each include that breaks the rule.
set -u
src=${1:-$(dirname "$0")/../src}
rules="tick shops desktop leisure persistence shell"

allowed() {  # folder -> the folders it may include
  case $1 in
    core) echo "core" ;;
    model) echo "core model" ;;
    input) echo "core model input" ;;
    app) echo "core model input $rules app" ;;
    music) echo "core music" ;;
    ui) echo "core model input $rules app music ui" ;;
    *) echo "core model $1" ;;  # a rules folder
  esac
}

status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  case " core model input app music ui $rules " in
    *" $folder "*) ;;
    *) echo "$folder: a folder of src/ that belongs to no layer"; status=1; continue ;;
  esac
  ok=" $(allowed "$folder") "
  while IFS=: read -r file line include; do
    target=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"$include")
    [ -z "$target" ] && continue
    if [[ "$ok" != *" $target "* ]]; then
      echo "${file#"$src"/}:$line: $folder may not include $target/ ($include)"
      status=1
    fi
  done < <(grep -rn '#include "[a-z_]*/' "$dir" --include='*.h' --include='*.cpp' || true)
done
[ $status -eq 0 ] && echo "layers: every include runs downwards"
exit $status
