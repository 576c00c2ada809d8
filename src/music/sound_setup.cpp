#include "music/sound_setup.h"

#include <unistd.h>

#include <cstdlib>

namespace music {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void AddPath(TSoundSetup& setup, const std::string& path) {
  if (!path.empty()) setup.Files.emplace_back(path, StampOf(path));
}

// PULSE_SERVER may list several servers; the local ones are sockets.
void AddPulseServers(TSoundSetup& setup, const std::string& servers) {
  size_t start = 0;
  while (start <= servers.size()) {
    size_t end = servers.find_first_of(" \t", start);
    if (end == std::string::npos) end = servers.size();
    std::string server = servers.substr(start, end - start);
    if (server.rfind("{", 0) == 0) {  // "{machine-id}server": the server is after the brace
      const size_t brace = server.find('}');
      server = brace == std::string::npos ? std::string() : server.substr(brace + 1);
    }
    if (server.rfind("unix:", 0) == 0) server.erase(0, 5);
    if (!server.empty() && server[0] == '/') AddPath(setup, server);
    start = end + 1;
  }
}

}  // namespace

TSoundSetup CurrentSoundSetup() {
  TSoundSetup setup;
  for (const char* name :
       {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_CLIENTCONFIG", "XDG_RUNTIME_DIR",
        "XDG_CONFIG_HOME", "HOME", "ALSA_CONFIG_PATH", "PIPEWIRE_REMOTE"}) {
    setup.Environment.push_back(std::string(name) + '=' + Env(name));
  }
  // A card comes and goes as device files; the folder's times change with them.
  AddPath(setup, "/dev/snd");
  AddPulseServers(setup, Env("PULSE_SERVER"));
  std::string runtime = Env("XDG_RUNTIME_DIR");
  if (runtime.empty()) runtime = "/run/user/" + std::to_string(::getuid());
  const std::string pulseRuntime = Env("PULSE_RUNTIME_PATH");
  AddPath(setup, (pulseRuntime.empty() ? runtime + "/pulse" : pulseRuntime) + "/native");
  AddPath(setup, runtime + "/pipewire-0");
  // The configuration ALSA reads, with the folders its hooks load files from,
  // and the client configuration the server's hook reads.
  const std::string home = Env("HOME");
  std::string configHome = Env("XDG_CONFIG_HOME");
  if (configHome.empty() && !home.empty()) configHome = home + "/.config";
  for (const std::string& path :
       {std::string("/etc/asound.conf"), std::string("/etc/alsa/conf.d"),
        std::string("/usr/share/alsa/alsa.conf.d"), std::string("/etc/pulse/client.conf"),
        Env("PULSE_CLIENTCONFIG")}) {
    AddPath(setup, path);
  }
  if (!home.empty()) {
    AddPath(setup, home + "/.asoundrc");
    AddPath(setup, home + "/.asoundrc.asoundconf");
  }
  if (!configHome.empty()) {
    AddPath(setup, configHome + "/alsa/asoundrc");
    AddPath(setup, configHome + "/pulse/client.conf");
  }
  return setup;
}

}  // namespace music
