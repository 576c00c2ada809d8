/*
 * Plays the game's tune through the page's kvScreen. Open has to succeed first: until then Play
 * does nothing, and Length and Position answer 0.
 */
#include "web/web_media.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// clang-format off
EM_JS(char*, kv_music_open, (), {
  var error = kvScreen.musicOpen();
  return error ? allocateUTF8(error) : 0;
});
EM_JS(void, kv_music_play, (), { kvScreen.musicPlay(); });
EM_JS(double, kv_music_length, (), { return kvScreen.musicLength(); });
EM_JS(double, kv_music_position, (), { return kvScreen.musicPosition(); });
// clang-format on

void TWebMedia::Open(const std::string& relativePath) {
  // The page's error text is allocated on the C heap and freed here, also when the throw leaves
  // the function; null means it opened.
  std::unique_ptr<char, decltype(&std::free)> error(kv_music_open(), &std::free);
  if (error)
    throw TMediaError("Не удаётся открыть файл музыки \"" + relativePath + "\": " + error.get());
  open_ = true;
}

void TWebMedia::Play() {
  if (open_) kv_music_play();
}

int64_t TWebMedia::Length() { return open_ ? static_cast<int64_t>(kv_music_length()) : 0; }

int64_t TWebMedia::Position() { return open_ ? static_cast<int64_t>(kv_music_position()) : 0; }
