#pragma once
// The hardware shop: 32 item buttons on four panels and the price display.
// Hovering an item shows its price; clicking it buys it.
#include <array>
#include <string>

#include "core/control.h"
#include "model/hard_catalogue.h"

class TGameModel;

class TfrmHard : public TWindow {
 public:
  explicit TfrmHard(TGameModel& game);

  TControl& Panel1 = Make("Panel1", ControlKind::Panel);  // processors
  TControl& Panel2 = Make("Panel2", ControlKind::Panel);  // hard disks
  TControl& Panel3 = Make("Panel3", ControlKind::Panel);  // memory
  TControl& Panel4 = Make("Panel4", ControlKind::Panel);  // the rest
  // Button[i - 1] is ButtonI, i = 1..32; each stands on its group's panel.
  std::array<TControl*, 32> Button = MakeItems();
  TControl& Label6 = Make("Label6", ControlKind::Label);  // the price
  TControl& Button33 = Make("Button33", ControlKind::Button);  // "&Ok"

  TControl& Item(int number) const { return *Button[number - 1]; }
  // The button of the first item of a group (the one modem of its kind, the
  // CD-ROM drive).
  TControl& ItemOf(HardGroup group) const;
  // Every item of a group can no longer be bought.
  void DisableGroup(HardGroup group);
  // New game: every item can be bought again, the ISDN modem included.
  void EnableAllItems();

  // ButtonNMouseMove, PanelNMouseMove and ButtonNClick for every item.
  void ItemMouseMove(int button);
  void PanelMouseMove();
  void ItemClick(int button);

 private:
  std::array<TControl*, 32> MakeItems();
  void Record(const THardItem& item);
  void RetireProcessor(int button);

  TGameModel& game_;
};
