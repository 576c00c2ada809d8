#pragma once
// The software shop: operating systems, games, antivirus and programming
// tools. Hovering an item shows its price; clicking it buys it (the
// handlers: shops/software_shop.h).
#include <array>

#include "core/control.h"

class TGameModel;

class TfrmSoft : public TWindow {
 public:
  explicit TfrmSoft(TGameModel& game);

  // Button[i - 1] is ButtonI, i = 1..20: Button1 is "&Ok", Button2..7 the
  // operating systems, Button8..20 the programs that need one.
  // ---- [shops] every control of the software shop
  std::array<TControl*, 20> Button = Numbered<20>("Button");
  TControl& Cena = Control("Cena");  // the price

  static constexpr int kFirstProgram = 8;
  static constexpr int kLastProgram = 20;
  void EnablePrograms(bool on);
};
