#pragma once
// Hands each window to the page: its table and the model's present values
// as JSON, from which screen.js builds the window, and from then on every
// change of the model, as it happens. The page mirrors; it decides nothing.
#include "core/window_table.h"

class TWindow;

// Builds the window in the page and keeps it in step with the model.
void ShowInPage(const TFormSpec& table, TWindow& window);
// The page forgets the window (the splash, once it is gone).
void RemoveFromPage(TWindow& window);
