#include "model/frm_soft.h"

#include <algorithm>

#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"
#include "core/wrap.h"
#include "model/brc.h"
#include "shops/purchase_rules.h"
#include "model/soft_catalogue.h"

namespace {
const char* const kOutOfStockTitle = "Внимание";
const char* const kOutOfStockText = "Извините у нас эти диски закончились";

bool Contains(std::span<const char* const> texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return text == t; });
}
}  // namespace

void TfrmSoft::ItemMouseMove(int button) {
  ShowPrice(game_.GameState, Cena, SoftItem(button).price);
}

// The software shop's surface blanks the display but keeps ShopPrice.
void TfrmSoft::FormMouseMove() { ClearPrice(Cena); }

std::string TfrmSoft::SystemRefusal(const TSoftItem& item) const {
  const TGameState& s = game_.GameState;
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

void TfrmSoft::ItemClick(int button) {
  const TSoftItem& item = SoftItem(button);
  switch (item.kind) {
    case SoftKind::System:
      if (std::string refusal = SystemRefusal(item); !refusal.empty())
        return game_.Platform.ShowMessage(refusal);
      return Sell(item);
    case SoftKind::Doom3:
    case SoftKind::Antivirus: return Sell(item);
    case SoftKind::OutOfStock: return game_.Platform.ShowWarning(kOutOfStockText, kOutOfStockTitle);
    case SoftKind::Tool: return InstallTool(item);
  }
}

void TfrmSoft::Sell(const TSoftItem& item) {
  TGameState& s = game_.GameState;
  // Whatever the dialog answers, the sale costs the price once.
  bool install = true;
  if (IsDefective(game_)) {
    // Not shown, not answered: no sale at all (see TfrmHard::ItemClick).
    if (!game_.Platform.ShowModal(*game_.BRC)) return;
    install = s.DefectRetry != 0;
  }
  s.Money = wrap::Sub(s.Money, item.price);
  if (install) Install(item);
}

void TfrmSoft::Install(const TSoftItem& item) {
  TGameState& s = game_.GameState;
  switch (item.kind) {
    case SoftKind::System: s.OsName = item.caption; break;
    case SoftKind::Doom3: s.HasDoom3 = 1; break;
    case SoftKind::Antivirus: s.HasAntivirus = 1; break;
    default: break;
  }
}

void TfrmSoft::InstallTool(const TSoftItem& item) {
  // The systems a tool accepts are listed from the oldest one up.
  if (!item.systems.empty() && !Contains(item.systems, game_.GameState.OsName))
    return game_.Platform.ShowMessage(std::string("Этому компилятору нужна оперционка не ниже ") +
                                      item.systems.front());
  game_.frmMain->LanguageLabel(item.language).SetVisible(true);
}
