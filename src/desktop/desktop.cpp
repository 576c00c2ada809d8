// The simulated desktop: its icons, the Start menu and the My Computer window.
#include "desktop/desktop.h"

#include "core/platform.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
// What My Computer says of the parts it shows by a picture.
const char* const kFloppyText = "Дисковод 3,5";
const char* const kSoundCardText = "Звук";
const char* const kSpeakersText = "Колонки";
const char* const kModemText = "Модем";
}  // namespace

namespace desktop {

void Bind(TGameModel& game) {
  BindDesktop(game);
  BindVirusScan(game);
  BindBrowser(game);
  BindChat(game);
}

void BindDesktop(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.Image15.OnClick = [&game] { Image15Click(game); };
  f.Label14.OnClick = [&game] { Label14Click(game); };
  f.Image16.OnClick = [&game] { Image16Click(game); };
  f.Image18.OnClick = [&game] { Image18Click(game); };
  f.Label6.OnClick = [&game] { Label6Click(game); };
  f.Desktop.OnMouseMove = [&game] { DesktopMouseMove(game); };
  f.Panel3.OnMouseMove = [&game] { Panel3MouseMove(game); };
  for (size_t i = 0; i < f.Hard.size(); ++i)
    f.Hard[i]->OnMouseMove = [&game, i] { PartMouseMove(game, game.GameState.HardDiskSlots[i]); };
  for (size_t i = 0; i < f.CD.size(); ++i)
    f.CD[i]->OnMouseMove = [&game, i] { PartMouseMove(game, game.GameState.CdRomSlots[i]); };
  f.Floppy1.OnMouseMove = [&game] { PartMouseMove(game, kFloppyText); };
  f.Aux.OnMouseMove = [&game] { PartMouseMove(game, kSoundCardText); };
  f.Muzic.OnMouseMove = [&game] { PartMouseMove(game, kSpeakersText); };
  f.Modems.OnMouseMove = [&game] { PartMouseMove(game, kModemText); };
}

void OpenWindow(TfrmMain& f, TControl& window, int32_t left, int32_t top) {
  for (TControl* w : {&f.Panel1, &f.Panel3, &f.Panel4}) w->SetVisible(false);
  window.SetLeft(left);
  window.SetTop(top);
  window.SetVisible(true);
}

void Image15Click(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  OpenWindow(f, f.Panel3, 90, 5);
}

void Label14Click(TGameModel& game) { game.frmMain->Panel3.SetVisible(false); }

void Image16Click(TGameModel& game) {
  game.Platform.ShowMessage(
      "Вашей системе нехватает ресурсов.\nПопробуйте запустить игру в другой раз");
}

void Image18Click(TGameModel& game) { game.Platform.ShowMessage("Ваша корзина пуста"); }

void Label6Click(TGameModel& game) { game.frmMain->Panel6.SetVisible(true); }

// Only the bare desktop closes the Start menu; icons and windows do not.
void DesktopMouseMove(TGameModel& game) { game.frmMain->Panel6.SetVisible(false); }

void Panel3MouseMove(TGameModel& game) { game.frmMain->Svoystva.SetCaption(""); }

void PartMouseMove(TGameModel& game, const std::string& text) {
  game.frmMain->Svoystva.SetCaption(text);
}

}  // namespace desktop
