// The software shop's door on the main window, its prices and its sales.
#include "shops/software_shop.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/platform.h"
#include "core/wrap.h"
#include "model/brc.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "model/game_model.h"
#include "model/soft_catalogue.h"
#include "shops/purchase_rules.h"

namespace {
const char* const kOutOfStockTitle = "Внимание";
const char* const kOutOfStockText = "Извините у нас эти диски закончились";

bool Contains(std::span<const char* const> texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return text == t; });
}

// The first requirement of a system that fails, as its message; "" if none.
std::string SystemRefusal(const TGameModel& game, const TSoftItem& item) {
  const TGameState& s = game.GameState;
  const std::string name = item.caption;
  if (s.MemoryMb < item.memoryMb)
    return name + " требует памяти не менее " + std::to_string(item.memoryMb) + " Mb";
  if (*item.processor && s.ProcessorName != item.processor)
    return name + " требует процессор " + item.processor;
  if (!item.disks.empty() &&
      std::none_of(s.HardDiskSlots.begin(), s.HardDiskSlots.end(),
                   [&](const std::string& slot) { return Contains(item.disks, slot); }))
    return name + " требует жесткий диск не менее " + item.disks.front();
  return "";
}

void Install(TGameModel& game, const TSoftItem& item) {
  TGameState& s = game.GameState;
  switch (item.kind) {
    case SoftKind::System: s.OsName = item.caption; break;
    case SoftKind::Doom3: s.HasDoom3 = 1; break;
    case SoftKind::Antivirus: s.HasAntivirus = 1; break;
    default: break;
  }
}

void Sell(TGameModel& game, const TSoftItem& item) {
  TGameState& s = game.GameState;
  // Whatever the dialog answers, the sale costs the price once.
  bool install = true;
  if (IsDefective(game)) {
    // Not shown, not answered: no sale at all (see hardware_shop::ItemClick).
    if (!game.Platform.ShowModal(*game.BRC)) return;
    install = s.DefectRetry != 0;
  }
  s.Money = wrap::Sub(s.Money, item.price);
  if (install) Install(game, item);
}

void InstallTool(TGameModel& game, const TSoftItem& item) {
  // The systems a tool accepts are listed from the oldest one up.
  if (!item.systems.empty() && !Contains(item.systems, game.GameState.OsName))
    return game.Platform.ShowMessage(std::string("Этому компилятору нужна оперционка не ниже ") +
                                     item.systems.front());
  game.frmMain->LanguageLabel(item.language).SetVisible(true);
}

}  // namespace

namespace software_shop {

void Bind(TGameModel& game) {
  game.frmMain->BitBtn2.OnClick = [&game] { BitBtn2Click(game); };
  TfrmSoft& shop = *game.frmSoft;
  shop.Button[0]->OnClick = [&shop] { shop.Close(); };
  for (const TSoftItem& item : SoftCatalogue()) {
    TControl& b = *shop.Button[item.button - 1];
    b.OnMouseMove = [&game, n = item.button] { ItemMouseMove(game, n); };
    b.OnClick = [&game, n = item.button] { ItemClick(game, n); };
  }
  shop.OnMouseMove = [&game] { FormMouseMove(game); };
}

void BitBtn2Click(TGameModel& game) {
  const TGameState& s = game.GameState;
  if (s.HasMonitor == 0 || s.HasProcessor == 0 || s.HasHardDisk == 0 || s.HasMouseKeyboard == 0 ||
      s.HasMemory == 0)
    return game.Platform.ShowMessage("Нафига нужны диски если нету Компьютера");
  // The first drive always lands in slot 1, so that slot says whether there is one.
  if (s.CdRomSlots[0].empty())
    return game.Platform.ShowMessage("Нафига нужны диски если нету CD-ROM");
  game.Platform.ShowModal(*game.frmSoft);
}

void ItemMouseMove(TGameModel& game, int button) {
  ShowPrice(game.GameState, game.frmSoft->Cena, SoftItem(button).price);
}

// The software shop's surface blanks the display but keeps ShopPrice.
void FormMouseMove(TGameModel& game) { ClearPrice(game.frmSoft->Cena); }

void ItemClick(TGameModel& game, int button) {
  const TSoftItem& item = SoftItem(button);
  switch (item.kind) {
    case SoftKind::System:
      if (std::string refusal = SystemRefusal(game, item); !refusal.empty())
        return game.Platform.ShowMessage(refusal);
      return Sell(game, item);
    case SoftKind::Doom3:
    case SoftKind::Antivirus: return Sell(game, item);
    case SoftKind::OutOfStock: return game.Platform.ShowWarning(kOutOfStockText, kOutOfStockTitle);
    case SoftKind::Tool: return InstallTool(game, item);
  }
}

}  // namespace software_shop
