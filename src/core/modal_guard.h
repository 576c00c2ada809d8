#pragma once
// Every box and modal window the game opens goes through here on its way to
// the platform. Two rules keep the nested loops in hand, the same on screen
// and in the headless driver:
//  * a box that is open already with the same text is not opened again (an
//    ownerless warning leaves its shop usable, so the same click could stack
//    one box, and one nested loop, per click); a box the player has answered
//    is no longer open, though its loop may still be on the stack under one
//    opened above it (IPlatform::BoxShown);
//  * no more than kMaxDepth loops nest; past that the new one is refused and
//    the platform is told (the driver stops there, the screen beeps).
// A window shown modally stays shown until its own loop ends (see
// TWindow::Close), and it is hidden here once the loop has returned, so that
// the screen and the driver close it at the same moment.
// What a refusal means is the asking handler's to say: a refused question has
// no answer (the one open decides), a refused window returns false (the
// defective-goods dialog then sells nothing), and a refused message or
// warning only tells, so its handler goes on (the same text is on the screen).
#include <optional>
#include <string>
#include <vector>

#include "core/boxes.h"
#include "core/platform.h"

class TModalGuard : public IPlatform {
 public:
  static constexpr int kMaxDepth = 200;

  explicit TModalGuard(IPlatform& inner) : inner_(inner) {}

  void ShowMessage(const std::string& text) override;
  void ShowWarning(const std::string& text, const std::string& title) override;
  // No answer when the question is open already or may not be opened: the
  // question that is open decides.
  std::optional<bool> Ask(const std::string& text, const std::string& caption);
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    return Ask(text, caption).value_or(false);
  }
  void ShowError(const std::string& text) override;
  // A window already open modally is not opened a second time: false.
  bool ShowModal(TWindow& window) override;

  void Terminate() override { inner_.Terminate(); }
  bool Ended() const override { return inner_.Ended(); }
  void Minimise() override { inner_.Minimise(); }
  void StartWindowDrag() override { inner_.StartWindowDrag(); }
  int64_t NowMs() override { return inner_.NowMs(); }
  void RestartWakeTimer(int64_t periodMs) override { inner_.RestartWakeTimer(periodMs); }
  IMediaPlayer& Media() override { return inner_.Media(); }
  ISaveStore& Saves() override { return inner_.Saves(); }
  void ModalRefused(const std::string& why) override { inner_.ModalRefused(why); }
  bool BoxShown(const std::string& text) const override { return inner_.BoxShown(text); }
  void Say(const std::string& text) override { inner_.Say(text); }

  // Loops open through this guard right now.
  int Depth() const { return static_cast<int>(open_.size()); }
  // Whether the toolkit would deliver an event to this window now, as far as
  // the open loops go: not under a box with an owner (the plain message, the
  // error box), and not behind the topmost window shown modally. The warning
  // and the game-over question have no owner and leave the windows usable.
  bool Accepts(const TWindow& window) const;
  // The topmost window shown modally that is still shown, or null.
  TWindow* TopModalWindow() const;

 private:
  struct TOpen {
    std::optional<BoxKind> box;  // none: a window shown modally
    std::string text;
    std::string title;
    TWindow* window;
    bool operator==(const TOpen&) const = default;
  };
  // Whether the same box or window is open already.
  bool AlreadyOpen(const TOpen& entry) const;
  // Runs show() as one more nested loop unless the rules say no; false then.
  template <typename Show>
  bool Enter(TOpen entry, Show show);

  IPlatform& inner_;
  std::vector<TOpen> open_;
};
