#!/usr/bin/env bash
# The game library's layers, checked on every include: a folder may include
# its own headers and those of the layers below it, never one above, and no
# rules folder includes another. Prints each include that breaks the rule.
#
# Then the windows' controls: a section of a window's class in src/model
# names in brackets the rules folders whose handlers may touch its controls
# and clocks ("// ---- [desktop tick] My Computer"). A rules file that reaches
# a control (".Name" or "->Name") of which no window gives its folder one of
# that name goes through someone else's window; it has to call a helper of
# the window's class or a function of the owning folder's header instead.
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
    # The page players load: nothing of tools/ (the driver, the page's test
    # build) is in it.
    web) echo "core model input $rules app web" ;;
    *) echo "core model $1" ;;  # a rules folder
  esac
}

status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  case " core model input app music ui web $rules " in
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

# Who may touch each control: control name -> " folder folder ... ".
declare -A owners
section='// ---- \[([a-z ]+)\]'
member='^[[:space:]]*(TControl&|std::array<TControl\*, [0-9]+>|TWindowTimer|TClock&) ([A-Za-z0-9_]+)( =|\{|;)'
for header in "$src"/model/*.h; do
  [ -f "$header" ] || continue
  current=""
  while IFS= read -r text; do
    if [[ $text =~ $section ]]; then
      current=${BASH_REMATCH[1]}
    elif [[ $text =~ ^(class|struct)\  ]]; then
      current=""  # each class names its own sections
    elif [ -n "$current" ] && [[ $text =~ $member ]]; then
      owners[${BASH_REMATCH[2]}]+=" $current "
    fi
  done <"$header"
done

reached=0
for folder in $rules; do
  [ -d "$src/$folder" ] || continue
  foreign=()
  for name in "${!owners[@]}"; do
    [[ ${owners[$name]} == *" $folder "* ]] || foreign+=("$name")
  done
  [ ${#foreign[@]} -eq 0 ] && continue
  reach="(\.|->)($(IFS='|'; echo "${foreign[*]}"))\b"
  while IFS=: read -r file line text; do
    code=$(sed 's|[[:space:]]*//.*||' <<<"$text")  # comments may name anything
    name=$(grep -oE "$reach" <<<"$code" | head -n1 | sed 's/^\(\.\|->\)//')
    [ -z "$name" ] && continue
    echo "${file#"$src"/}:$line: $folder touches $name, a control of$(tr -s ' ' <<<"${owners[$name]}" | sed 's/ *$//') (${code#"${code%%[![:space:]]*}"})"
    reached=1
  done < <(grep -rnE "$reach" "$src/$folder" --include='*.h' --include='*.cpp' || true)
done
if [ $reached -eq 0 ]; then
  echo "layers: every rules folder touches only the controls its windows give it"
else
  status=1
fi
exit $status
