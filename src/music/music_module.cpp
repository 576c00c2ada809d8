// kvarnus-music.so: the FluidSynth player, loaded by the game when the music
// is first opened (music_module_player.h).
#include "music/fluid_media_player.h"
#include "music/music_module_player.h"

extern "C" __attribute__((visibility("default"))) IMediaPlayer* KvarnusNewMediaPlayer() {
  return new TFluidMediaPlayer(TAudioOutput::Device);
}
