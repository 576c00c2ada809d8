#include "model/frm_hard.h"

#include "model/hard_catalogue.h"

std::array<TControl*, 32> TfrmHard::MakeItems() {
  std::array<TControl*, 32> items{};
  for (int i = 1; i <= 32; ++i) {
    // Processors 1-8, memory 9-16, hard disks 17-24, the rest 25-32.
    TControl* panel = i <= 8 ? &Panel1 : i <= 16 ? &Panel3 : i <= 24 ? &Panel2 : &Panel4;
    items[i - 1] = &Make("Button" + std::to_string(i), ControlKind::Button, panel);
  }
  return items;
}

TfrmHard::TfrmHard(TGameModel& game) : TWindow("frmHard"), game_(game) {
  for (const THardItem& item : HardCatalogue()) Item(item.button).SetCaption(item.caption);
  ItemOf(HardGroup::ModemIsdn).SetEnabled(false);  // it comes after the 56K one
  Label6.SetColor(FontColor::Black);
}

void TfrmHard::EnableAllItems() {
  for (TControl* b : Button) b->SetEnabled(true);
}

TControl& TfrmHard::ItemOf(HardGroup group) const { return Item(HardItemsOf(group).front().button); }

void TfrmHard::DisableGroup(HardGroup group) {
  for (const THardItem& item : HardItemsOf(group)) Item(item.button).SetEnabled(false);
}
