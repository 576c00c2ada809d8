#pragma once
// What a screen reader is told of a window as it happens, worked out once
// for every screen from the window's table: a figure's new caption (the cash
// after a purchase), a text that comes into sight (the virus scan's result,
// the chat as its page opens), the text added to a caption alone (the chat's
// new lines), a gauge's jump (the mood after the disco) but not its steady
// fall. A screen hands it each change of the model and says what it gives.
// Text is UTF-8.
#include <optional>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/window_table.h"

class TAnnouncements {
 public:
  // Starts from what the window's controls hold now: only later changes
  // are told.
  TAnnouncements(const TFormSpec& table, const TWindow& window);

  // What a screen reader is told now that `prop` of `control` has changed,
  // as the rows announce it. Nothing for a change nobody can see, nor for
  // one of visibility: what comes into sight is told once the handler that
  // shows it is done (Settled), since a handler may show a window and only
  // then hide the old result in it.
  std::optional<std::string> Changed(const TControl& control, Prop prop);
  // Whether a change of visibility waits for Settled.
  bool Unsettled() const { return unsettled_; }
  // What has come into sight since the last call, the parts ". "-joined;
  // the screen asks once the event that changed it is over.
  std::optional<std::string> Settled();

 private:
  // A control whose row announces more than its caption, with what it
  // showed when last looked at.
  struct TWatched {
    const TWidgetSpec* row;
    const TControl* control;
    std::string caption;
    int32_t position;
    bool showing;  // along its parents, whether its window is shown or not
  };
  TWatched* Find(const TControl& control);
  std::optional<std::string> Added(TWatched& watched);
  std::optional<std::string> Jumped(TWatched& watched);
  std::optional<std::string> CameIntoSight();

  const TFormSpec* table_;
  std::vector<TWatched> watched_;
  bool unsettled_ = false;
};

// What a screen reader calls a figure with its value: a gauge's name and
// percentage ("Настроение 56 %"), any other figure by its spoken name.
std::string SpokenFigure(const TFormSpec& table, const TWidgetSpec& row, const TControl& control);

// What a screen reader calls the window's figures with their values, in the
// table's order, ". "-joined ("Ваши деньги 12000. Опыт 0. Настроение 56 %");
// empty where the window has none.
std::string SpokenFigures(const TFormSpec& table, const TWindow& window);

// What the figures key (F2) says in a window or in a box over it: the main
// window's figures, then the window's own where it is another window with
// figures (the bank's account). `table` and `window` are null where the key
// is pressed over no window but the main one.
std::string FiguresKeySays(const TFormSpec& mainTable, const TWindow& main,
                           const TFormSpec* table = nullptr, const TWindow* window = nullptr);
