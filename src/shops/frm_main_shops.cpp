// The main window's way into the software shop.
#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"
#include "model/frm_soft.h"

void TfrmMain::BitBtn2Click() {
  const TGameState& s = game_.GameState;
  if (s.HasMonitor == 0 || s.HasProcessor == 0 || s.HasHardDisk == 0 ||
      s.HasMouseKeyboard == 0 || s.HasMemory == 0)
    return game_.Platform.ShowMessage("Нафига нужны диски если нету Компьютера");
  // The first drive always lands in slot 1, so that slot says whether there is one.
  if (s.CdRomSlots[0].empty())
    return game_.Platform.ShowMessage("Нафига нужны диски если нету CD-ROM");
  game_.Platform.ShowModal(*game_.frmSoft);
}
