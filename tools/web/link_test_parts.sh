#!/usr/bin/env bash
# The site's pictures, fonts and tune in the page's test build beside it, as
# hard links (the tests' server follows no link out of the folder it serves),
# or copies where the two cannot share files.
#
#   link_test_parts.sh SITE_DIR TEST_SITE_DIR STAMP
set -euo pipefail
site=${1:?the site folder}
test_site=${2:?the test build folder}
stamp=${3:?the stamp file}
mkdir -p "$test_site"
for part in pictures fonts music; do
  rm -rf "${test_site:?}/$part"
  cp -al "$site/$part" "$test_site/$part" 2>/dev/null || cp -a "$site/$part" "$test_site/$part"
done
touch "$stamp"
