# shellcheck shell=bash
# Sourced by sound_server.sh: private instances of the sound servers a
# desktop runs, PulseAudio and PipeWire (with pipewire-pulse and
# WirePlumber). Each has its own runtime folder, home and configuration, a
# null sink named "null" and no device of the machine's; nothing of the
# player's session (its servers, its buses, its configuration) is touched.
#
# server_setup KIND DIR: prepares DIR (run/, home/, the client's and ALSA's
# configuration) and exports what the game and the client tools use to
# reach that server only. Then:
#   server_start     starts it and returns once a client can play to the
#                    null sink; 1 (and nothing left running) when it does not
#   server_stop      ends it
#   server_signal S  sends signal S to every process of it
# $server_pids holds its processes while it runs; $server_route says how ALSA
# reaches it, and $server_pcm_plugin is ALSA's module the game then plays
# through.
# shellcheck disable=SC2034  # the two are read by the script that sources this

server_kind=
server_dir=
server_pids=()
server_route=
server_pcm_plugin=

# Variables of the player's session that would send a server or a client
# elsewhere than to this private instance.
server_unset_session() {
  unset PULSE_SERVER PULSE_RUNTIME_PATH PULSE_STATE_PATH PULSE_CLIENTCONFIG PULSE_COOKIE \
    PIPEWIRE_REMOTE PIPEWIRE_CORE PIPEWIRE_RUNTIME_DIR PIPEWIRE_CONFIG_DIR PIPEWIRE_CONFIG_NAME \
    PIPEWIRE_CONFIG_PREFIX WIREPLUMBER_CONFIG_DIR WIREPLUMBER_DATA_DIR ALSA_CONFIG_PATH \
    XDG_CONFIG_HOME XDG_STATE_HOME XDG_DATA_HOME XDG_CACHE_HOME
}

# ALSA's default is the PulseAudio protocol's server, as Debian's pulse
# plugin sets it up: only when the server answers while ALSA reads this.
server_alsa_pulse_hook() {
  local dir=$1 lib
  lib=$(ls /usr/lib/*/alsa-lib/libasound_module_conf_pulse.so 2>/dev/null | head -1)
  [ -n "$lib" ] || return 1
  cat >"$dir/pulse-default.conf" <<'EOF'
pcm.!default { type pulse }
ctl.!default { type pulse }
EOF
  cat >"$dir/home/.asoundrc" <<EOF
hook_func.kvarnus_pulse_if_running {
  lib "$lib"
  func "conf_pulse_hook_load_if_running"
}
@hooks [ { func kvarnus_pulse_if_running files [ "$dir/pulse-default.conf" ] errors false } ]
EOF
}

# ALSA's default is PipeWire itself, as Debian's pipewire-alsa sets it up:
# always, whether the server runs or not. The plugins are pipewire-alsa's, or
# those in the folder KVARNUS_PIPEWIRE_ALSA_DIR names: on a machine where
# pipewire-alsa cannot be installed beside PulseAudio, its package unpacked
# (dpkg-deb -x) checks that route too.
server_alsa_pipewire() {
  local dir=$1 plugins=${KVARNUS_PIPEWIRE_ALSA_DIR:-/usr/lib/*/alsa-lib} pcm ctl
  # shellcheck disable=SC2086 # the default is a pattern
  pcm=$(ls $plugins/libasound_module_pcm_pipewire.so 2>/dev/null | head -1)
  # shellcheck disable=SC2086
  ctl=$(ls $plugins/libasound_module_ctl_pipewire.so 2>/dev/null | head -1)
  [ -n "$pcm" ] && [ -n "$ctl" ] || return 1
  cat >"$dir/pipewire-default.conf" <<EOF
pcm_type.pipewire { lib "$pcm" }
ctl_type.pipewire { lib "$ctl" }
pcm.!default { type pipewire playback_node "-1" capture_node "-1" }
ctl.!default { type pipewire }
EOF
  # Loaded by a hook, as the pulse plugin's file is: files that hooks load
  # come after the plain ones, and a pulse plugin's hook set up beside
  # pipewire-alsa would otherwise have the last word.
  cat >"$dir/home/.asoundrc" <<EOF
@hooks [ { func load files [ "$dir/pipewire-default.conf" ] errors false } ]
EOF
}

server_setup() {
  server_kind=$1
  server_dir=$2
  server_pids=()
  local dir=$2
  mkdir -p "$dir/run" "$dir/home/.config" "$dir/game"
  chmod 700 "$dir/run"
  server_unset_session
  # Clients reach the server through this socket only, and nothing starts a
  # server by itself.
  export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home PULSE_CLIENTCONFIG=$dir/client.conf
  export XDG_CONFIG_HOME=$dir/home/.config XDG_STATE_HOME=$dir/home/.local/state
  echo "autospawn = no" >"$dir/client.conf"
  case $server_kind in
    pulseaudio)
      export PULSE_SERVER=unix:$dir/run/native
      server_alsa_pulse_hook "$dir" || return 1
      server_route="ALSA's pulse plugin"
      server_pcm_plugin=libasound_module_pcm_pulse.so
      ;;
    pipewire)
      export PULSE_SERVER=unix:$dir/run/pulse/native PIPEWIRE_RUNTIME_DIR=$dir/run
      # The machine's configuration, less what reaches beyond this instance:
      # no device monitors (sound cards, cameras, Bluetooth) and no portal;
      # plus the null sink.
      mkdir -p "$dir/home/.config/pipewire/pipewire.conf.d" \
        "$dir/home/.config/wireplumber/main.lua.d" "$dir/home/.config/wireplumber/bluetooth.lua.d"
      cat >"$dir/home/.config/pipewire/pipewire.conf.d/kvarnus-null-sink.conf" <<'EOF'
context.objects = [
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = "null"
      node.description = "Null sink"
      media.class = Audio/Sink
      audio.position = [ FL FR ]
      monitor.channel-volumes = true
    }
  }
]
EOF
      cat >"$dir/home/.config/wireplumber/main.lua.d/60-kvarnus-private.lua" <<'EOF'
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
default_access.properties["enable-flatpak-portal"] = false
EOF
      echo "bluez_monitor.enabled = false" \
        >"$dir/home/.config/wireplumber/bluetooth.lua.d/60-kvarnus-private.lua"
      # A PipeWire desktop with pipewire-alsa plays ALSA straight to
      # PipeWire; one without it, through pipewire-pulse and the pulse plugin.
      if server_alsa_pipewire "$dir"; then
        server_route="pipewire-alsa"
        server_pcm_plugin=libasound_module_pcm_pipewire.so
      else
        server_alsa_pulse_hook "$dir" || return 1
        server_route="ALSA's pulse plugin and pipewire-pulse"
        server_pcm_plugin=libasound_module_pcm_pulse.so
      fi
      ;;
  esac
}

# Runs "$@" every 0.1 s until it succeeds, for `limit` seconds at most, while
# every process of the server lives.
server_until() {
  local limit=$1 started=$SECONDS pid
  shift
  while [ $((SECONDS - started)) -lt "$limit" ]; do
    "$@" >/dev/null 2>&1 && return 0
    for pid in "${server_pids[@]}"; do kill -0 "$pid" 2>/dev/null || return 1; done
    sleep 0.1
  done
  return 1
}

# The null sink is there and is where a new stream goes: under PipeWire, once
# WirePlumber has made it the default.
server_plays_to_null() {
  [ "$(pactl get-default-sink 2>/dev/null)" = null ]
}

# A server process, away from the game's X display and from any session bus
# (none is needed: the monitors that use one are off).
server_spawn() {
  env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$@" >>"$server_dir/$1.log" 2>&1 &
  server_pids+=($!)
}

server_start() {
  server_pids=()
  case $server_kind in
    pulseaudio)
      server_spawn pulseaudio -n --daemonize=no --system=false --use-pid-file=no --exit-idle-time=-1 \
        --disable-shm=yes \
        --load="module-null-sink sink_name=null" \
        --load="module-native-protocol-unix socket=$server_dir/run/native auth-anonymous=1"
      ;;
    pipewire)
      # pipewire-pulse and WirePlumber connect to PipeWire once, at start,
      # so they wait for its socket (not one a killed PipeWire left behind).
      rm -f "$server_dir/run/pipewire-0"
      server_spawn pipewire
      if server_until 10 test -S "$server_dir/run/pipewire-0"; then
        server_spawn pipewire-pulse
        server_spawn wireplumber
      fi
      ;;
  esac
  server_until 10 server_plays_to_null && return 0
  server_stop
  return 1
}

server_stop() {
  local pid
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null; done
  for pid in "${server_pids[@]}"; do wait "$pid" 2>/dev/null; done
  server_pids=()
}

server_signal() {
  local pid
  for pid in "${server_pids[@]}"; do kill -"$1" "$pid"; done
}
