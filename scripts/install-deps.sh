#!/usr/bin/env bash
# Installs the Debian packages a command needs, and only those that are
# missing. Safe to run again and again. It never removes a package: apt-get
# refuses (--no-remove) rather than take anything off the player's machine.
#
#   install-deps.sh [run]     building the game and playing it (make run, make build)
#   install-deps.sh test      that, and what every test needs (make test)
#   install-deps.sh package   that of run, and the packaging tools (make package,
#                             make package-check)
#   install-deps.sh web       that of run, and what builds the game for a browser
#                             (make web, make run-web)
#   install-deps.sh --print PURPOSE
#                             only prints the missing packages, one line
#   install-deps.sh --list PURPOSE
#                             prints every package PURPOSE needs on a machine
#                             that has only KVARNUS_ASSUME_INSTALLED
#
# KVARNUS_ASSUME_INSTALLED (blank-separated package names) counts packages as
# installed that are not, to see what would be asked for on another machine.
# A node on PATH counts in every mode: it often comes from outside Debian's
# archive (NodeSource's package bundles its own npm, which Debian's npm
# conflicts with), and then nodejs is not asked for, nor npm unless that node
# is Debian's and has none.
set -euo pipefail

print=false
list=false
case ${1:-} in
  --print) print=true; shift ;;
  --list) list=true; shift ;;
esac
purpose=${1:-run}

run_packages=(
  # build
  g++ cmake make pkg-config
  qt6-base-dev qt6-translations-l10n libfluidsynth-dev libfontconfig-dev
  # run: the soundfont of the music and the free fonts the screens map to
  timgm6mb-soundfont fonts-liberation2 fonts-urw-base35
)
package_packages=(
  # the dependency scan, the checks of the menu entry, the metainfo, the
  # scalable icon and of the package itself
  dpkg-dev file desktop-file-utils appstream librsvg2-bin lintian
)
package_check_packages=(
  # install, remove and purge the package in a fresh chroot (make
  # package-check; make test does not run it)
  piuparts debootstrap debian-archive-keyring
)
test_packages=(
  # unit tests, and the real game under a virtual X server
  libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick
  # which copies of a face are installed, in what format (fc-list)
  fontconfig
  # the music through a sound server of the test's own (the client tools and
  # ALSA's plugin for it; the server itself below)
  pulseaudio-utils libasound2-plugins
  # and through AT-SPI, as a screen reader sees it
  dbus-daemon at-spi2-core python3-pyatspi
  # and by keys under a real screen reader, whose speech goes to a file
  orca speech-dispatcher
  # the project's shell scripts and C++ files checked
  shellcheck clang-format
)

web_packages=(
  # the game library compiled to WebAssembly (its node comes as a dependency)
  emscripten
  # the fonts cut down to web fonts: fontTools with WOFF2's compression, and
  # the lighter of the alternatives it depends on (scipy would be the first)
  python3-fonttools python3-brotli python3-munkres python3-ufolib2 python3-unicodedata2
  # the tune as Ogg Vorbis, the pictures' palettes
  vorbis-tools pngquant
  # the page's script cut down
  terser
  # the face of the message boxes, as the desktop's system font draws them
  fonts-dejavu-core
)
browser_test_packages=(
  # the page in real browsers: each browser test runs in both
  chromium firefox-esr
)

# The node on PATH is Debian's package nodejs, and one without an npm of its
# own (NodeSource's nodejs provides npm).
node_is_debians() {
  local node
  node=$(readlink -f "$(command -v node)")
  [ "$(dpkg-query -S "$node" 2>/dev/null | cut -d: -f1)" = nodejs ] &&
    ! dpkg-query -W -f='${Provides}' nodejs 2>/dev/null | grep -qw npm
}

installed() {
  case " ${KVARNUS_ASSUME_INSTALLED:-} " in *" $1 "*) return 0 ;; esac
  $list && return 1
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

case $purpose in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${run_packages[@]}" "${web_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}" "${package_check_packages[@]}") ;;
  test)
    # ctest checks the package too.
    packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}"
              "${web_packages[@]}" "${browser_test_packages[@]}")
    # The browser's tests run under node with packages of npm's. A node on
    # PATH is kept as it is; Debian's npm is added only beside Debian's own
    # node, where it is missing.
    if ! command -v node >/dev/null 2>&1; then
      packages+=(nodejs npm)
    elif ! command -v npm >/dev/null 2>&1 && node_is_debians; then
      packages+=(npm)
    fi
    # The sound-server test runs a private instance of the server the machine
    # has. PulseAudio is installed only where there is no server at all: on a
    # PipeWire desktop it would take pipewire-alsa away and put a second
    # server beside PipeWire's.
    if ! installed pipewire-pulse && ! installed pulseaudio; then packages+=(pulseaudio); fi
    ;;
  *)
    echo "usage: $0 [--print|--list] [run|test|package|web]" >&2
    exit 2
    ;;
esac

if $list; then
  echo "${packages[*]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if $print; then
  echo "${missing[*]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "These packages are missing and installing them needs root. Run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-remove ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
# Package lists on a fresh machine may be empty or stale.
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}"
