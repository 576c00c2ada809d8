#include "sim/scripted_platform.h"

#include <algorithm>

#include "core/control.h"
#include "input/front_door.h"
#include "scenario/script_text.h"

void TScriptedMedia::Open(const std::string& relativePath) {
  ++attempts;
  if (missing)
    throw TMediaError("Не удаётся открыть файл музыки \"" + relativePath + "\": файл не найден");
  open_ = true;
  ++opens;
}

void TScriptedMedia::Play() {
  if (!open_) return;
  if (Position() >= kLengthMs || plays == 0) startedAt_ = platform_.NowMs();
  ++plays;
}

int64_t TScriptedMedia::Position() {
  if (!open_ || plays == 0) return 0;
  return std::min(platform_.NowMs() - startedAt_, kLengthMs);
}

TOpenModal& TScriptedPlatform::Push(TOpenModal::Kind kind, std::string text, std::string title,
                                    TWindow* window) {
  auto entry = std::make_unique<TOpenModal>();
  entry->kind = kind;
  entry->text = std::move(text);
  entry->title = std::move(title);
  entry->window = window;
  modals_.push_back(std::move(entry));
  return *modals_.back();
}

bool TScriptedPlatform::RunUntilClosed(TOpenModal& entry) {
  // Once the program has been asked to end no loop runs any more: a box or
  // window opened by a handler that is still finishing closes at once.
  if (terminated_) {
    if (entry.window) entry.window->SetVisible(false);
    modals_.pop_back();
    return false;
  }
  struct Pop {  // the entry leaves the stack however the loop ends
    std::vector<std::unique_ptr<TOpenModal>>& modals;
    TOpenModal* entry;
    ~Pop() {
      auto it = std::find_if(modals.begin(), modals.end(),
                             [this](const auto& m) { return m.get() == entry; });
      if (it != modals.end()) modals.erase(it);
    }
  } pop{modals_, &entry};
  nested_([this, &entry] {
    // A close asked of a window shown modally ends its loop here, between
    // two lines: the handler that asked has returned by then.
    return terminated_ || entry.closed ||
           (entry.window && (!entry.window->Visible() || entry.window->CloseAsked()));
  });
  if (terminated_) {
    // The program was asked to end inside this loop: the toolkit leaves every
    // loop, and the window shown modally closes with it.
    entry.closed = true;
    if (entry.window) entry.window->SetVisible(false);
  }
  return entry.yes;  // read before the entry is popped
}

void TScriptedPlatform::ShowMessage(const std::string& text) {
  RunUntilClosed(Push(TOpenModal::Kind::Message, text, {}, nullptr));
}

void TScriptedPlatform::ShowWarning(const std::string& text, const std::string& title) {
  RunUntilClosed(Push(TOpenModal::Kind::Warning, text, title, nullptr));
}

bool TScriptedPlatform::AskYesNo(const std::string& text, const std::string& caption) {
  return RunUntilClosed(Push(TOpenModal::Kind::Question, text, caption, nullptr));
}

void TScriptedPlatform::ShowError(const std::string& text) {
  RunUntilClosed(Push(TOpenModal::Kind::Error, text, {}, nullptr));
}

bool TScriptedPlatform::ShowModal(TWindow& window) {
  window.SetVisible(true);
  RunUntilClosed(Push(TOpenModal::Kind::Window, {}, {}, &window));
  return true;
}

void TScriptedPlatform::ModalRefused(const std::string& why) { throw TScriptError{why}; }

void TScriptedPlatform::RestartWakeTimer(int64_t periodMs) { clock_.Restart(periodMs); }

void TScriptedPlatform::Wait(int64_t ms) {
  clock_.Pass(
      ms, [&] { return !terminated_ && door_; }, [&](int64_t t) { door_->Wake(t); },
      [&](int64_t t) {
        if (door_) door_->AdvanceWindowTimers(t);
      });
}

bool TScriptedPlatform::BoxShown(const std::string& text) const {
  return std::any_of(modals_.begin(), modals_.end(),
                     [&](const auto& m) { return m->IsBox() && !m->closed && m->text == text; });
}

TOpenModal* TScriptedPlatform::TopBox() const {
  for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
    if ((*it)->IsBox() && !(*it)->closed) return it->get();
  return nullptr;
}
