// The events of the windows the main window opens, each to its handler.
#include "app/game.h"
#include "model/brc.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_soft.h"
#include "model/frm_zast.h"
#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"

void BindHardShop(TfrmHard& shop) {
  for (const THardItem& item : HardCatalogue()) {
    TControl& b = shop.Item(item.button);
    b.OnMouseMove = [&shop, n = item.button] { shop.ItemMouseMove(n); };
    b.OnClick = [&shop, n = item.button] { shop.ItemClick(n); };
  }
  for (TControl* panel : {&shop.Panel1, &shop.Panel2, &shop.Panel3, &shop.Panel4})
    panel->OnMouseMove = [&shop] { shop.PanelMouseMove(); };
  shop.Button33.OnClick = [&shop] { shop.Close(); };
}

void BindSoftShop(TfrmSoft& shop) {
  shop.Button[0]->OnClick = [&shop] { shop.Close(); };
  for (const TSoftItem& item : SoftCatalogue()) {
    TControl& b = *shop.Button[item.button - 1];
    b.OnMouseMove = [&shop, n = item.button] { shop.ItemMouseMove(n); };
    b.OnClick = [&shop, n = item.button] { shop.ItemClick(n); };
  }
  shop.OnMouseMove = [&shop] { shop.FormMouseMove(); };
}

void BindBank(TfrmBank& bank) {
  for (TControl* spin : {&bank.Spin1, &bank.Spin2}) {
    spin->OnTextEntered = [spin](std::string_view text) { spin->SetValue(PercentFromText(text)); };
    spin->OnKeyDown = [spin](KeyCode key) { StepOnArrow(*spin, key); };
  }
  bank.Button1.OnClick = [&bank] { bank.Close(); };
  bank.Button2.OnClick = [&bank] { bank.Button2Click(); };
  bank.Button3.OnClick = [&bank] { bank.Button3Click(); };
  bank.Timer1.SetHandler([&bank] { bank.Timer1Timer(); });
}

void BindDefectDialog(TBRC& dialog) {
  dialog.Button1.OnClick = [&dialog] { dialog.Button1Click(); };
  dialog.Button2.OnClick = [&dialog] { dialog.Button2Click(); };
}

void BindAbout(TfrmAbout& about) {
  about.Button1.OnClick = [&about] { about.Button1Click(); };
  about.Timer1.SetHandler([&about] { about.Timer1Timer(); });
}

void BindSplash(TfrmZast& splash) {
  splash.Timer1.SetHandler([&splash] { splash.Timer1Timer(); });
}
