#pragma once
// The defective-goods dialog shared by both shops: take another one (Ok) or
// not (Cancel). Its close box leaves the last answer as it was (the
// handlers: shops/defect_dialog.h).
#include "core/control.h"

class TGameModel;

class TBRC : public TWindow {
 public:
  explicit TBRC(TGameModel& game);

  // ---- [shops] every control of the defective-goods dialog
  TControl& Label1 = Control("Label1");
  TControl& Button1 = Control("Button1");  // "&Ok", the default button
  TControl& Button2 = Control("Button2");  // "&Cancel"
};
