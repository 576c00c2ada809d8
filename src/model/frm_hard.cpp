#include "model/frm_hard.h"

#include "model/window_tables.h"

#include "model/hard_catalogue.h"

TfrmHard::TfrmHard(TGameModel&) : TWindow(HardFormSpec()) {}

void TfrmHard::EnableAllItems() {
  for (TControl* b : Button) b->SetEnabled(true);
}

TControl& TfrmHard::ItemOf(HardGroup group) const {
  return Item(HardItemsOf(group).front().button);
}

void TfrmHard::DisableGroup(HardGroup group) {
  for (const THardItem& item : HardItemsOf(group)) Item(item.button).SetEnabled(false);
}
