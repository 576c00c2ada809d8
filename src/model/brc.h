#pragma once
// The defective-goods dialog shared by both shops: take another one (Ok) or
// not (Cancel). Its close box leaves the last answer as it was.
#include "core/control.h"

class TGameModel;

class TBRC : public TWindow {
 public:
  explicit TBRC(TGameModel& game);

  TControl& Label1 = Make("Label1", ControlKind::Label);
  TControl& Button1 = Make("Button1", ControlKind::Button);  // "&Ok", the default button
  TControl& Button2 = Make("Button2", ControlKind::Button);  // "&Cancel"

  void Button1Click();
  void Button2Click();

 private:
  TGameModel& game_;
};
