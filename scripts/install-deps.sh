#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, and only
# those that are missing. Safe to run again and again.
set -euo pipefail

packages=(
  # build
  g++ cmake make pkg-config
  qt6-base-dev qt6-translations-l10n libfluidsynth-dev
  # run: the soundfont of the music and the free fonts the screens map to
  timgm6mb-soundfont fonts-liberation2 fonts-urw-base35
  # test: unit tests, and the real game under a virtual X server; the music
  # through a PulseAudio server of the test's own
  libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick
  pulseaudio pulseaudio-utils libasound2-plugins
  # and through AT-SPI, as a screen reader sees it
  dbus-daemon at-spi2-core python3-pyatspi
  # package: the dependency scan, the checks of the menu entry,
  # the metainfo, the scalable icon and of the package itself
  dpkg-dev file desktop-file-utils appstream librsvg2-bin lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "These packages are missing and installing them needs root. Run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
# Package lists on a fresh machine may be empty or stale.
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
