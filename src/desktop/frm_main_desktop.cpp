// The simulated desktop: its icons, the Start menu and the My Computer window.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"

void TfrmMain::HideDesktopWindows() {
  for (TControl* window : {&Panel1, &Panel3, &Panel4}) window->SetVisible(false);
}

void TfrmMain::Image15Click() {
  HideDesktopWindows();
  Panel3.SetLeft(90);
  Panel3.SetTop(5);
  Panel3.SetVisible(true);
}

void TfrmMain::Label14Click() { Panel3.SetVisible(false); }

void TfrmMain::Image16Click() {
  game_.Platform.ShowMessage(
      "Вашей системе нехватает ресурсов.\nПопробуйте запустить игру в другой раз");
}

void TfrmMain::Image18Click() { game_.Platform.ShowMessage("Ваша корзина пуста"); }

void TfrmMain::Label6Click() { Panel6.SetVisible(true); }

// Only the bare desktop closes the Start menu; icons and windows do not.
void TfrmMain::DesktopMouseMove() { Panel6.SetVisible(false); }

void TfrmMain::Panel3MouseMove() { Svoystva.SetCaption(""); }

void TfrmMain::PartMouseMove(const std::string& text) { Svoystva.SetCaption(text); }
