#!/usr/bin/env bash
# Installs the build into a throwaway root with a space in its path, checks
# that every file of the package is there, then puts a stand-in in place of
# the game and starts the installed launcher to see where it runs the game.
#   installed_tree_test.sh CMAKE BUILD_DIR APP_ID ICON_NAME ICON_SIZE...
set -u
cmake=$1
build=$2
id=$3
icon=$4
shift 4
sizes=("$@")

for tool in appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tmp=$(cd -P "$tmp" && pwd)
prefix="$tmp/root dir/usr"

fails=0
fail() {
  echo "FAIL: $*"
  fails=$((fails + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1; }

# --- The files.
launcher=$prefix/games/kvarnus
game=$prefix/lib/kvarnus/kvarnus
sounds=$prefix/share/games/kvarnus/Sound
[ -x "$launcher" ] || fail "no launcher $launcher"
[ -x "$game" ] && file -L "$game" | grep -q ELF || fail "no game binary $game"
# The game loads its music from beside itself.
file -L "$prefix/lib/kvarnus/kvarnus-music.so" | grep -q "ELF.*shared object" ||
  fail "no music module beside the game"
# And runs its device check from there.
probe=$prefix/lib/kvarnus/kvarnus-sound-probe
[ -x "$probe" ] && file -L "$probe" | grep -q "ELF.*executable" ||
  fail "no device check program beside the game"
[ -s "$sounds/bumer_2.mid" ] || fail "no tune in $sounds"
[ -f "$prefix/share/applications/$id.desktop" ] || fail "no menu entry"
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo"
for size in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "no $size-pixel icon $png"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
doc=$prefix/share/doc/kvarnus
grep -q '^License: GPL-3+$' "$doc/copyright" 2>/dev/null || fail "no GPL-3+ copyright file in $doc"
for gz in "$doc/changelog.gz" "$prefix/share/man/man6/kvarnus.6.gz"; do
  gzip -t "$gz" 2>/dev/null || fail "no gzip-compressed $gz"
done
appstreamcli validate-tree --no-net --strict "$tmp/root dir" >"$tmp/tree.log" 2>&1 ||
  { cat "$tmp/tree.log"; fail "appstreamcli validate-tree"; }

# --- The launcher, with a stand-in that writes down where it runs, whether
# it finds the tune, and its arguments, and leaves a save file behind.
cat >"$game" <<'EOF'
#!/bin/sh
{
  pwd -P
  if [ -r Sound/bumer_2.mid ]; then echo tune; else echo no tune; fi
  for arg in "$@"; do printf '<%s>\n' "$arg"; done
} >"$STAND_IN_LOG"
: >SaveGave.sav
EOF
chmod +x "$game"
log=$tmp/stand-in.log

# Runs the launcher (or what $run names) with a clean environment plus the
# given variables; its status and error output land in $status and $errors.
start() {
  rm -f "$log"
  errors=$(cd "$tmp/cwd" && env -i PATH="$tmp/bin:/usr/bin:/bin" STAND_IN_LOG="$log" "$@" \
    "$run" "one arg" "*" 2>&1 >/dev/null)
  status=$?
}
# The stand-in ran in FOLDER with the tune and both arguments intact.
ran_in() {
  local want
  want=$(printf '%s\ntune\n<one arg>\n<*>' "$1")
  [ -f "$log" ] && [ "$(cat "$log")" = "$want" ] ||
    { fail "$2: expected to run in $1 with the tune; got status $status, $errors, $(cat "$log" 2>/dev/null)"; return; }
  [ -f "$1/SaveGave.sav" ] || fail "$2: no save file in $1"
}

mkdir -p "$tmp/cwd" "$tmp/bin"
home="$tmp/home of player"
mkdir -p "$home"
folder="$home/.local/share/kvarnus"
run=$launcher

start HOME="$home"
ran_in "$folder" "first start"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the new folder is not private: $(stat -c %a "$folder")"
[ "$(readlink -f "$folder/Sound")" = "$(readlink -f "$sounds")" ] ||
  fail "Sound in the player's folder is not a link to the installed tune"

start HOME="$home"
ran_in "$folder" "second start"
[ -e "$sounds/Sound" ] && fail "the second start linked Sound inside the installed folder"

start HOME="$home" XDG_DATA_HOME="rel data"
ran_in "$folder" "relative XDG_DATA_HOME"
[ -e "$tmp/cwd/rel data" ] && fail "a relative XDG_DATA_HOME was used"

start HOME="$home" XDG_DATA_HOME="$tmp/xdg data"
ran_in "$tmp/xdg data/kvarnus" "absolute XDG_DATA_HOME"

rm "$folder/Sound"
ln -s "$tmp/gone" "$folder/Sound"
start HOME="$home"
ran_in "$folder" "dangling Sound link"

# Started by name through a link on the PATH, as a menu or a ~/bin link would.
ln -s "$launcher" "$tmp/bin/kvarnus"
run=kvarnus
start HOME="$home"
ran_in "$folder" "link on the PATH"
run=$launcher

: >"$tmp/a file"
start HOME="$home" XDG_DATA_HOME="$tmp/a file"
{ [ "$status" -ne 0 ] && [ ! -f "$log" ] && [[ "$errors" == *"cannot create the folder \"$tmp/a file/kvarnus\""* ]]; } ||
  fail "an impossible folder: status $status, message: $errors"

start XDG_DATA_HOME=
{ [ "$status" -ne 0 ] && [ ! -f "$log" ] && [[ "$errors" == *HOME* ]]; } ||
  fail "no HOME: status $status, message: $errors"

[ "$fails" -eq 0 ] && echo "installed tree and launcher are right"
exit $((fails > 0))
