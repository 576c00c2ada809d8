#!/usr/bin/env bash
# Packs the build into a Debian package in a throwaway folder, as `make
# package` does, and holds it to Debian's rules with lintian: a single error
# or warning fails. Also checks what lintian cannot know: that the menu
# entry starts a program the package installs.
#   lintian_test.sh CPACK BUILD_DIR APP_ID
set -u
cpack=$1
build=$2
id=$3

for tool in lintian dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$tmp"/kvarnus_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] ||
  { cat "$tmp/cpack.log"; echo "FAIL: cpack made no single kvarnus_*.deb"; exit 1; }
deb=${debs[0]}

fails=0
fail() {
  echo "FAIL: $*"
  fails=$((fails + 1))
}

report=$(lintian --fail-on none "$deb" 2>&1)
status=$?
[ -n "$report" ] && echo "$report"
[ "$status" -eq 0 ] || fail "lintian did not run (status $status)"
grep -qE '^[EW]: ' <<<"$report" && fail "lintian reports errors or warnings"

# The menu entry's program is a path the package installs, so that the game
# starts from the menu even where /usr/games is not on the PATH.
mkdir "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
exec_line=$(sed -n 's/^Exec=//p' "$tmp/root/usr/share/applications/$id.desktop")
program=${exec_line%% *}
case $program in
  /*) [ -x "$tmp/root$program" ] && [ -f "$tmp/root$program" ] ||
        fail "the menu entry starts $program, which the package does not install" ;;
  *) fail "the menu entry starts \"$program\" by a name looked up on the PATH" ;;
esac

[ "$fails" -eq 0 ] && echo "lintian has no error or warning for $(basename "$deb")"
exit $((fails > 0))
