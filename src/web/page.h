#pragma once
// What the C++ half of the web screen tells the page (screen.js). Each call
// goes straight to the page's `kvScreen` object.
#include <cstdint>
#include <string>

class TWindow;
class TControl;

namespace page {

// A control's property changed; value is the new one (see TControl).
void ControlChanged(const TWindow& window, const TControl& control, int prop, int32_t value,
                    const std::string& text);
// A control's caption changed: the model's, the text it shows (the view's)
// and its spoken name (empty where a screen reader is not offered it).
void CaptionChanged(const TWindow& window, const TControl& control, const std::string& caption,
                    const std::string& shown, const std::string& spoken);
// What a screen reader hears besides the control's name, now that the
// player's focus on it has shown something: the description with `shown`,
// the spoken names of what the focus showed, ". "-joined at its end.
void DescriptionChanged(const TWindow& window, const TControl& control,
                        const std::string& description, const std::string& shown);
void WindowShown(const TWindow& window, bool shown);
// A window shown modally at this depth (1 for the outermost), or no longer.
void WindowModal(const TWindow& window, int depth);
// A box with its title as shown; an owned one blocks the windows behind it.
void OpenBox(int id, int kind, const std::string& text, const std::string& title, bool owned);
void CloseBox(int id);
void Ended();
// The ended program has unwound every loop: the test's waiters go on.
void Settled();
void Minimise();
// Tells a screen reader this text now, through the page's live region.
void Say(const std::string& text);
void StartWindowDrag();
double Now();  // the page's clock, milliseconds
// Suspends the stack until the page posts an event or ms have passed
// (ms < 0: until an event only).
void Sleep(double ms);

}  // namespace page
