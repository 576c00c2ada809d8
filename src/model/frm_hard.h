#pragma once
// The hardware shop: 32 item buttons on four panels and the price display.
// Hovering an item shows its price; clicking it buys it (the handlers:
// shops/hardware_shop.h).
#include <array>
#include <string>

#include "core/control.h"
#include "model/hard_catalogue.h"

class TGameModel;

class TfrmHard : public TWindow {
 public:
  explicit TfrmHard(TGameModel& game);

  // ---- [shops] every control of the hardware shop
  TControl& Panel1 = Control("Panel1");  // processors
  TControl& Panel2 = Control("Panel2");  // hard disks
  TControl& Panel3 = Control("Panel3");  // memory
  TControl& Panel4 = Control("Panel4");  // the rest
  // Button[i - 1] is ButtonI, i = 1..32; each stands on its group's panel.
  std::array<TControl*, 32> Button = Numbered<32>("Button");
  TControl& Label6 = Control("Label6");      // the price
  TControl& Button33 = Control("Button33");  // "&Ok"

  TControl& Item(int number) const { return *Button[number - 1]; }
  // The button of the first item of a group (the one modem of its kind, the
  // CD-ROM drive).
  TControl& ItemOf(HardGroup group) const;
  // Every item of a group can no longer be bought.
  void DisableGroup(HardGroup group);
  // New game: every item can be bought again, the ISDN modem included.
  void EnableAllItems();
};
