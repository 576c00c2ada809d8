#!/usr/bin/env bash
# Installs, removes and purges the game's Debian package with piuparts in a
# clean bookworm chroot made from this machine's own Debian mirror; fails when
# a maintainer script or dpkg errs, a dependency is missing, or a file is left
# behind after the purge.
#
#   package_check.sh [BUILD_DIR]     (make package-check; needs root)
#
# The mirror is the first one apt is configured with for bookworm's main
# component (/etc/apt/sources.list, /etc/apt/sources.list.d/*.list and
# *.sources); KVARNUS_MIRROR names another. Debootstrap verifies it against
# Debian's archive keyring. The bare chroot is kept as
# BUILD_DIR/piuparts/bookworm-MIRROR.tgz, so only the first run (or one after
# 30 days, or after the file is deleted) makes it; the next runs bring it up
# to date with the mirror. piuparts' whole log is BUILD_DIR/piuparts/kvarnus.log.
set -euo pipefail

build=${1:-build}
dist=bookworm
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

fail() {
  echo "package check: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "piuparts needs root; run it as root (sudo make package-check)"
command -v piuparts >/dev/null 2>&1 || fail "piuparts is missing; make package-deps installs it"
[ -r "$keyring" ] || fail "$keyring is missing (package debian-archive-keyring)"

arch=$(dpkg --print-architecture)
deb=$(ls -t "$build"/kvarnus_*_"$arch".deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || fail "no $build/kvarnus_*_$arch.deb; make package builds it"

# The first http(s) or file URI apt uses for DIST with the main component,
# from both the one-line and the deb822 source formats.
find_mirror() {
  local f m
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    m=$(awk -v dist="$dist" '
      { sub(/#.*/, "") }
      $1 != "deb" { next }
      {
        i = 2
        if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        uri = $i; suite = $(i + 1); main = 0
        for (j = i + 2; j <= NF; j++) if ($j == "main") main = 1
        if (suite == dist && main && uri ~ /^(https?|file):/) { print uri; exit }
      }' "$f")
    [ -n "$m" ] && { echo "$m"; return; }
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    m=$(awk -v dist="$dist" '
      function has(list, word,   n, a, k) {
        n = split(list, a, /[ \t]+/)
        for (k = 1; k <= n; k++) if (a[k] == word) return 1
        return 0
      }
      BEGIN { RS = ""; FS = "\n" }
      {
        types = uris = suites = comps = ""; enabled = "yes"
        for (k = 1; k <= NF; k++) {
          line = $k
          if (line ~ /^#/) continue
          if (match(line, /^[A-Za-z-]+:/)) {
            key = tolower(substr(line, 1, RLENGTH - 1))
            val = substr(line, RLENGTH + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", val)
            if (key == "types") types = val
            else if (key == "uris") uris = val
            else if (key == "suites") suites = val
            else if (key == "components") comps = val
            else if (key == "enabled") enabled = tolower(val)
          }
        }
        if (enabled == "no" || !has(types, "deb") || !has(suites, dist) || !has(comps, "main")) next
        n = split(uris, u, /[ \t]+/)
        for (k = 1; k <= n; k++) if (u[k] ~ /^(https?|file):/) { print u[k]; exit }
      }' "$f")
    [ -n "$m" ] && { echo "$m"; return; }
  done
  return 0
}

mirror=${KVARNUS_MIRROR:-$(find_mirror)}
[ -n "$mirror" ] || fail "apt has no mirror for $dist main in /etc/apt/sources.list or /etc/apt/sources.list.d/; set KVARNUS_MIRROR"
mirror=${mirror%/}

cache="$build/piuparts"
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
key=$(printf '%s' "$mirror" | sed -e 's|^[a-z]*://||' -e 's|[^A-Za-z0-9.-]|_|g')
base="$cache/$dist-$key.tgz"
log="$cache/kvarnus.log"
find "$base" -maxdepth 0 -mtime +30 -delete 2>/dev/null || true

# piuparts makes its chroot here and mounts /proc, /dev/pts and /dev/shm in
# it; whatever it leaves mounted, even after an interrupt, is unmounted.
tmp=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/kvarnus-piuparts.XXXXXX")")
cleanup() {
  local m p
  # A process still running in the chroot (piuparts killed mid-install).
  for p in /proc/[0-9]*; do
    case $(readlink "$p/root" 2>/dev/null) in "$tmp"/*) kill -9 "${p#/proc/}" 2>/dev/null || true ;; esac
  done
  while read -r m; do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done < <(awk -v t="$tmp/" 'index($5, t) == 1 { print $5 }' /proc/self/mountinfo | sort -r)
  if awk -v t="$tmp/" 'index($5, t) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    echo "package check: could not unmount everything under $tmp; left it in place" >&2
  else
    rm -rf --one-file-system "$tmp"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

opts=(-d "$dist" -m "$mirror main" --keyring "$keyring" --merged-usr -t "$tmp")
if [ -s "$base" ]; then
  opts+=(-b "$base")
  echo "package check: $(basename "$deb") in a $dist chroot from $mirror (kept chroot $base)"
else
  opts+=(-s "$base")
  echo "package check: $(basename "$deb") in a $dist chroot from $mirror; making the chroot first takes a few minutes"
fi

start=$(date +%s)
status=0
piuparts "${opts[@]}" "$deb" >"$log" 2>&1 || status=$?
took=$(( $(date +%s) - start ))

if [ $status -ne 0 ]; then
  echo "package check: FAILED after ${took}s (piuparts exit $status):" >&2
  # piuparts' errors and warnings, each with the lines it continues on.
  said=$(awk '
    /^[0-9]+m[0-9.]+s [A-Z]+: / { keep = ($2 == "ERROR:" || $2 == "WARNING:") }
    keep && n++ < 60' "$log")
  if [ -n "$said" ]; then
    echo "$said" >&2
  else
    tail -n 20 "$log" >&2
  fi
  echo "package check: the whole log is $log" >&2
  exit 1
fi
grep -q 'INFO: PASS: All tests' "$log" || fail "piuparts ended well but did not say PASS; see $log"
echo "package check: installed, removed and purged cleanly in ${took}s (log $log)"
