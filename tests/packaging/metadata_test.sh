#!/usr/bin/env bash
# The menu entry and the software-centre description: both pass their
# validators without a single remark, belong to each other, and the
# description, the changelog and the manual page are of the version being
# built.
#   metadata_test.sh PACKAGING_DIR APP_ID VERSION
set -u
dir=$1
id=$2
version=$3
desktop=$dir/$id.desktop
metainfo=$dir/$id.metainfo.xml

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

fails=0
fail() {
  echo "FAIL: $*"
  fails=$((fails + 1))
}

# desktop-file-validate passes files with warnings; any output is a remark.
if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
  fail "desktop-file-validate: $remarks"
fi

appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"

grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "$metainfo has no <release> for version $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"
[ "$(sed -n '1s/^kvarnus (\([^)]*\)).*/\1/p' "$dir/changelog")" = "$version" ] ||
  fail "the newest entry of $dir/changelog is not for version $version"
grep -q "^\.TH KVARNUS 6 .* \"kvarnus $version\"" "$dir/kvarnus.6" ||
  fail "$dir/kvarnus.6 is not the manual page of version $version"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$dir/icons/$icon.svg" ] || fail "the menu entry's icon \"$icon\" has no $dir/icons/$icon.svg"

[ "$fails" -eq 0 ] && echo "menu entry and description are valid"
exit $((fails > 0))
