#!/usr/bin/env bash
# What `make run`, `make web`, `make test` and `make package` install takes
# nothing off the machine: where PipeWire is the sound server none of them
# asks for PulseAudio (which would take pipewire-alsa away and run a second
# server); `make run` asks for no test, packaging or browser tool; and
# apt-get, asked to install all that each needs on this machine, plans no
# removal.
# Exit status 77: no package lists to ask apt-get.
set -u
deps=$1
status=0
on_pipewire="pipewire pipewire-pulse wireplumber"
for purpose in run web test package; do
  if [[ " $(KVARNUS_ASSUME_INSTALLED="$on_pipewire" bash "$deps" --list "$purpose") " == *" pulseaudio "* ]]; then
    echo "FAIL: make $purpose would install PulseAudio beside PipeWire"
    status=1
  fi
done
if [[ " $(KVARNUS_ASSUME_INSTALLED="" bash "$deps" --list test) " != *" pulseaudio "* ]]; then
  echo "FAIL: a machine without any sound server gets none for the music test"
  status=1
fi
run=" $(KVARNUS_ASSUME_INSTALLED="" bash "$deps" --list run) "
for tool in libgtest-dev xvfb xdotool imagemagick pulseaudio pulseaudio-utils lintian python3-pyatspi chromium emscripten; do
  if [[ "$run" == *" $tool "* ]]; then
    echo "FAIL: make run would install the test or packaging tool $tool"
    status=1
  fi
done

apt-cache show g++ >/dev/null 2>&1 || { echo "SKIP: no package lists"; exit 77; }
for purpose in run web test package; do
  read -r -a packages <<<"$(bash "$deps" --list "$purpose")"
  plan=$(apt-get -s -o Debug::NoLocking=1 install --no-remove --no-install-recommends \
    "${packages[@]}" 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || grep -q '^Remv' <<<"$plan"; then
    echo "FAIL: installing for make $purpose would remove something (exit $rc):"
    grep -E '^(Remv|E:)' <<<"$plan" | head
    status=1
  fi
done
[ $status -eq 0 ] && echo "PASS: nothing removed, no second sound server, no test tools for make run"
exit $status
