#pragma once
// Hands each window to the page: its table and the model's present values
// as JSON, from which screen.js builds the window, and from then on every
// change of the model, as the game's view of the control has it. The page
// mirrors; it decides nothing. What a screen reader is told as it happens is
// the game's announcements' (input/announcements.h), said through the page's
// live region as the desktop says it.
//
// A window that is not shown holds its changes back (the About window's
// title glides on behind it a hundred times a second) and sends each
// changed property once, as it stands, when it shows.
#include <functional>
#include <string>

#include "core/window_table.h"

class TControl;
class TWindow;

// Builds the window in the page and keeps it in step with the model.
void ShowInPage(const TFormSpec& table, TWindow& window);
// The page forgets the window (the splash, once it is gone).
void RemoveFromPage(TWindow& window);

// Says what has come into sight in any window since the last call; the
// page's loop calls it once the event or wake that showed it is over, before
// it waits again.
void TellWhatCameIntoSight();
// Sends what the hidden windows hold back, as it stands now, so that the
// page's elements are the game's view of every window at once (the page's
// test build reads them so).
void BringPageUpToDate();

// The player's focus on the control (`focus` gives it to the game): what
// it shows meanwhile (a shop's item's price) goes with the control's
// description, as the desktop's screen reader hears it.
void FocusShowing(TWindow& window, TControl& control, const std::function<void()>& focus);

// What the figures key (F2) says over `window` (null: over none but the
// main one), as the game words it (FiguresKeySays of input/announcements.h).
std::string FiguresKeySays(const TWindow& main, const TWindow* window);
