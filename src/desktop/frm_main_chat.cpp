// The chat clock: a line at random every few seconds, wiped when the page is full.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "desktop/chat.h"

namespace {
constexpr size_t kChatLimit = 495;  // characters
const std::string kGap(33, ' ');
}  // namespace

void TfrmMain::ZnakomTimer() {
  std::string text = Label49.Caption();
  text += NextChatLine(game_.RandomState);
  text += kGap;
  Timers.Znakom.SetInterval(game_.RandomState.RandomBelow(5000));
  if (CharacterCount(text) > kChatLimit) text.clear();
  Label49.SetCaption(text);
}
