#include "app/game.h"

#include "desktop/desktop.h"
#include "leisure/leisure.h"
#include "model/frm_main.h"
#include "persistence/save_file.h"
#include "shell/about.h"
#include "shell/frame.h"
#include "shops/bank.h"
#include "shops/defect_dialog.h"
#include "shops/hardware_shop.h"
#include "shops/software_shop.h"
#include "tick/refresh_tick.h"

TGame::TGame(IPlatform& platform) : TGameModel(platform) {
  refresh_tick::Bind(*this);
  frame::Bind(*this);
  desktop::Bind(*this);
  leisure::Bind(*this);
  save_file::Bind(*this);
}

void TGame::CreateWindows() {
  TGameModel::CreateWindows();
  about::Bind(*this);
  hardware_shop::Bind(*this);
  software_shop::Bind(*this);
  bank::Bind(*this);
  defect_dialog::Bind(*this);
  Input.WatchWindows();
}
