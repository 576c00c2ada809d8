#pragma once
// The defective-goods dialog shared by both shops: take another one (Ok) or
// not (Cancel). Its close box leaves the last answer as it was.
class TGameModel;

namespace defect_dialog {

// Button1 and Button2's clicks.
void Bind(TGameModel& game);

void Button1Click(TGameModel& game);
void Button2Click(TGameModel& game);

}  // namespace defect_dialog
