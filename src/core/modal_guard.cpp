#include "core/modal_guard.h"

#include <algorithm>

#include "core/control.h"

bool TModalGuard::AlreadyOpen(const TOpen& entry) const {
  if (std::find(open_.begin(), open_.end(), entry) == open_.end()) return false;
  // A window stays open until its loop ends; a box, until it is answered.
  return !entry.box || inner_.BoxShown(entry.text);
}

template <typename Show>
bool TModalGuard::Enter(TOpen entry, Show show) {
  if (AlreadyOpen(entry)) return false;
  if (Depth() >= kMaxDepth) {
    inner_.ModalRefused("more than " + std::to_string(kMaxDepth) +
                        " modal windows and boxes would be open at once");
    return false;
  }
  open_.push_back(std::move(entry));
  // Loops close in the reverse order of opening, however they end.
  struct TPop {
    std::vector<TOpen>& open;
    ~TPop() { open.pop_back(); }
  } pop{open_};
  show();
  return true;
}

void TModalGuard::ShowMessage(const std::string& text) {
  Enter({BoxKind::Message, text, {}, nullptr}, [&] { inner_.ShowMessage(text); });
}

void TModalGuard::ShowWarning(const std::string& text, const std::string& title) {
  Enter({BoxKind::Warning, text, title, nullptr}, [&] { inner_.ShowWarning(text, title); });
}

std::optional<bool> TModalGuard::Ask(const std::string& text, const std::string& caption) {
  bool yes = false;
  if (!Enter({BoxKind::Question, text, caption, nullptr},
             [&] { yes = inner_.AskYesNo(text, caption); }))
    return std::nullopt;
  return yes;
}

void TModalGuard::ShowError(const std::string& text) {
  Enter({BoxKind::Error, text, {}, nullptr}, [&] { inner_.ShowError(text); });
}

bool TModalGuard::ShowModal(TWindow& window) {
  bool shown = false;
  const bool entered = Enter({std::nullopt, {}, {}, &window}, [&] {
    window.SetShownModally(true);
    // The showing ends the same way however the loop is left.
    struct TEnd {
      TWindow& window;
      ~TEnd() {
        window.SetShownModally(false);
        window.SetVisible(false);
      }
    } end{window};
    shown = inner_.ShowModal(window);
  });
  return entered && shown;
}

bool TModalGuard::Accepts(const TWindow& window) const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if (it->box) {
      if (HasOwner(*it->box)) return false;
      continue;
    }
    if (it->window->Visible()) return it->window == &window;
  }
  return true;
}

TWindow* TModalGuard::TopModalWindow() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (!it->box && it->window->Visible()) return it->window;
  return nullptr;
}
