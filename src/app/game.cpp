#include "app/game.h"

#include "model/brc.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "tick/refresh_tick.h"

TGame::TGame(IPlatform& platform) : TGameModel(platform) {
  refresh_tick::Bind(*this);
  BindMainWindow(*this, *frmMain);
}

void TGame::CreateWindows() {
  TGameModel::CreateWindows();
  BindAbout(*frmAbout);
  BindHardShop(*frmHard);
  BindSoftShop(*frmSoft);
  BindBank(*frmBank);
  BindDefectDialog(*BRC);
  Input.WatchWindows();
}
