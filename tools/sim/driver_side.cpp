/*
 * Runs the game in this process for a scenario. Play builds the platform, then the game on it, and
 * calls step at the top level and inside each nested modal loop. A step comes back into this
 * class: events go through the game's Input, and Deliver turns a refusal into a TScriptError,
 * while box answers and waits go to the platform. Both objects live only while Play runs, so
 * events and readings belong inside a step.
 */
#include "sim/driver_side.h"

#include <filesystem>
#include <functional>

#include "app/game.h"
#include "persistence/save_file.h"
#include "scenario/script_text.h"
#include "sim/scripted_platform.h"
#include "sim/virtual_start.h"

namespace fs = std::filesystem;

TDriverSide::TDriverSide() = default;

// Defined here because deleting platform_ needs the full TScriptedPlatform, which the header only
// declares.
TDriverSide::~TDriverSide() = default;

void TDriverSide::Play(bool musicMissing, const Step& step) {
  struct Ended {  // the program goes with the run however it ends
    TDriverSide& side;
    ~Ended() {
      // The game was built on *platform_, so it must go first.
      side.game_.reset();
      side.platform_.reset();
    }
  } ended{*this};
  platform_ = std::make_unique<TScriptedPlatform>();
  // The save is the file in the run's own folder, where `file write` and
  // `expect file` find it.
  platform_->SetSaves(std::make_unique<TSaveFileStore>(fs::absolute(kSaveFileName).string()));
  platform_->ScriptedMedia().missing = musicMissing;
  // A box of the start-up (the music's error) is shown and closed before the
  // file's first line.
  platform_->SetNestedLoop([this](const std::function<bool()>&) {
    // No step may run yet: game_ is still null until StartOnVirtualTime returns.
    if (TOpenModal* box = platform_->TopBox()) box->closed = true;
  });
  game_ = StartOnVirtualTime(*platform_);
  platform_->SetNestedLoop([&step](const std::function<bool()>& done) {
    // done is asked before each step, so once a box is answered the next command is left to the
    // loop outside. Capturing step by reference holds because ended destroys the platform before
    // Play returns.
    while (!done() && step()) {
    }
  });
  while (step()) {
  }
}

int64_t TDriverSide::NowMs() { return platform_->NowMs(); }

bool TDriverSide::Terminated() { return platform_->Terminated(); }

// An entry already marked closed still counts until its loop ends and removes it.
bool TDriverSide::ModalOpen() { return !platform_->Modals().empty(); }

void TDriverSide::Deliver(Refusal refusal, const TWindow& window, const TControl* control) {
  if (refusal != Refusal::None) throw TScriptError{TFrontDoor::Describe(refusal, window, control)};
}

void TDriverSide::Click(TWindow& window, TControl& control, bool right) {
  TFrontDoor& door = game_->Input;
  Deliver(door.MouseDown(control, right ? MouseButton::Right : MouseButton::Left), window,
          &control);
  // A right click ends with the press. If the press is refused, Deliver has thrown and no click
  // follows.
  if (!right) Deliver(door.Click(control), window, &control);
}

void TDriverSide::Move(TWindow& window, TControl* control) {
  Deliver(control ? game_->Input.Move(*control) : game_->Input.Move(window), window, control);
}

void TDriverSide::Tap(TWindow& window, TControl& control) {
  Deliver(game_->Input.Tap(control), window, &control);
}

void TDriverSide::Key(TWindow& window, TControl& control, KeyCode key, bool down) {
  Deliver(game_->Input.Key(window, &control, key, down), window, &control);
}

void TDriverSide::Focus(TWindow& window, TControl& control) {
  Deliver(game_->Input.Focus(control), window, &control);
}

void TDriverSide::Type(TWindow& window, TControl& control, const std::string& text) {
  Deliver(game_->Input.Type(control, text), window, &control);
}

void TDriverSide::Close(TWindow& window) { Deliver(game_->Input.Close(window), window, nullptr); }

void TDriverSide::Answer(const std::string& button) {
  TOpenModal* box = platform_->TopBox();
  if (!box) throw TScriptError{"no message box is open"};
  const bool question = box->kind == TOpenModal::Kind::Question;
  // A question takes yes or no, other boxes ok: a question given "ok" compares true with true and
  // throws, a warning given "yes" false with false.
  if (question == (button == "ok"))
    throw TScriptError{"the open box has no '" + button + "' button"};
  box->yes = button == "yes";
  // Only marks the box; its loop sees this after the current step returns, and then hands yes to
  // the code that asked.
  box->closed = true;
}

void TDriverSide::Wait(int64_t ms) { platform_->Wait(ms); }

void TDriverSide::MusicMissing() { platform_->ScriptedMedia().missing = true; }

TReading TDriverSide::Program() { return {Terminated() ? "terminated" : "running", {}}; }

std::optional<TBoxReading> TDriverSide::TopBox() {
  // Indexed by the number of TOpenModal::Kind, so the words must keep that enum's order.
  static const char* const kKinds[] = {"window", "plain", "warning", "question", "error"};
  TOpenModal* box = platform_->TopBox();
  if (!box) return std::nullopt;
  return TBoxReading{kKinds[static_cast<int>(box->kind)], Quote(box->text)};
}

TReading TDriverSide::TopModal() {
  TWindow* top = game_->Modals.TopModalWindow();
  return {top ? top->Name() : "none", {}};
}

std::vector<std::string> TDriverSide::OpenModals() {
  std::vector<std::string> open;
  for (const auto& m : platform_->Modals())
    if (!m->closed)
      open.push_back(m->IsBox() ? "box " + Quote(m->text) : "window " + m->window->Name());
  return open;
}
