#include "model/frm_soft.h"

#include "model/soft_catalogue.h"

std::array<TControl*, 20> TfrmSoft::MakeButtons() {
  std::array<TControl*, 20> buttons{};
  for (int i = 1; i <= 20; ++i)
    buttons[i - 1] = &Make("Button" + std::to_string(i), ControlKind::Button);
  return buttons;
}

TfrmSoft::TfrmSoft(TGameModel& game) : TWindow("frmSoft"), game_(game) {
  for (const TSoftItem& item : SoftCatalogue()) Button[item.button - 1]->SetCaption(item.caption);
}

void TfrmSoft::EnablePrograms(bool on) {
  for (int i = kFirstProgram; i <= kLastProgram; ++i) Button[i - 1]->SetEnabled(on);
}
