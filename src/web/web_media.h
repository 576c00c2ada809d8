#pragma once
// The tune in the page: the MIDI piece rendered at build time, played by an
// audio element. Browsers let a page make sound only after the player's
// first click or key, so until then it stands at its start, silent.
#include "core/platform.h"

class TWebMedia : public IMediaPlayer {
 public:
  void Open(const std::string& relativePath) override;
  void Play() override;
  int64_t Length() override;
  int64_t Position() override;

 private:
  bool open_ = false;
};
