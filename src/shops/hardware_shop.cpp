// The hardware shop's prices, sales and the parts they add to the computer.
#include "shops/hardware_shop.h"

#include "core/platform.h"
#include "core/wrap.h"
#include "model/brc.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/game_model.h"
#include "model/hard_catalogue.h"
#include "model/slots.h"
#include "shops/purchase_rules.h"

namespace {

constexpr int kHundredMbDisk = 17;

void RetireProcessor(TfrmHard& shop, int button) {
  if (button == 1 || !shop.Item(button - 1).Enabled()) shop.Item(button).SetEnabled(false);
}

void Record(TGameModel& game, const THardItem& item) {
  TGameState& s = game.GameState;
  TfrmHard& shop = *game.frmHard;
  switch (item.group) {
    case HardGroup::Processor:
      s.ProcessorName = item.text;
      s.HasProcessor = 1;
      RetireProcessor(shop, item.button);
      return;
    case HardGroup::HardDisk:
      if (int slot = FreeHardDiskSlot(s); slot != kNoFreeSlot) {
        s.HasHardDisk = 1;
        s.HardDiskSlots[slot - 1] = item.text;
      }
      return;
    case HardGroup::Memory:
      s.MemoryMb = wrap::Add(s.MemoryMb, item.megabytes);
      s.HasMemory = 1;
      return;
    case HardGroup::CdRom:
      if (int slot = FreeCdRomSlot(s); slot != kNoFreeSlot) {
        s.HasCdRom = 1;
        s.CdRomSlots[slot - 1] = item.text;
      }
      return;
    case HardGroup::Monitor: s.HasMonitor = 1; break;
    case HardGroup::SoundCard:
      s.HasSoundCard = 1;
      game.frmMain->ShowPartIcon(item.group);
      break;
    case HardGroup::Speakers:
      s.HasSpeakers = 1;
      game.frmMain->ShowPartIcon(item.group);
      break;
    case HardGroup::MouseKeyboard: s.HasMouseKeyboard = 1; break;
    case HardGroup::Modem56K:
      s.HasModem = 1;
      game.frmMain->ShowPartIcon(item.group);
      shop.ItemOf(HardGroup::ModemIsdn).SetEnabled(true);
      break;
    case HardGroup::ModemIsdn:
      s.HasModem = 1;
      game.frmMain->ShowPartIcon(item.group);
      break;
    case HardGroup::Floppy: game.frmMain->ShowPartIcon(item.group); break;
  }
  shop.Item(item.button).SetEnabled(false);
}

}  // namespace

namespace hardware_shop {

void Bind(TGameModel& game) {
  TfrmHard& shop = *game.frmHard;
  for (const THardItem& item : HardCatalogue()) {
    TControl& b = shop.Item(item.button);
    b.OnMouseMove = [&game, n = item.button] { ItemMouseMove(game, n); };
    b.OnClick = [&game, n = item.button] { ItemClick(game, n); };
  }
  for (TControl* panel : {&shop.Panel1, &shop.Panel2, &shop.Panel3, &shop.Panel4})
    panel->OnMouseMove = [&game] { PanelMouseMove(game); };
  shop.Button33.OnClick = [&shop] { shop.Close(); };
}

void ItemMouseMove(TGameModel& game, int button) {
  ShowPrice(game.GameState, game.frmHard->Label6, HardItem(button).price);
}

// Over a panel's background, the hardware shop also forgets the price.
void PanelMouseMove(TGameModel& game) {
  game.GameState.ShopPrice = 0;
  ClearPrice(game.frmHard->Label6);
}

void ItemClick(TGameModel& game, int button) {
  TGameState& s = game.GameState;
  const THardItem& item = HardItem(button);
  // A disk or drive with nowhere to go is not sold at all. The shop disables
  // these buttons once the slots are full, so only a click that comes before
  // the next refresh tick can get here.
  if ((item.group == HardGroup::HardDisk && FreeHardDiskSlot(s) == kNoFreeSlot) ||
      (item.group == HardGroup::CdRom && FreeCdRomSlot(s) == kNoFreeSlot))
    return;
  if (!IsDefective(game)) {
    s.Money = wrap::Sub(s.Money, item.price);
    Record(game, item);
    return;
  }
  // A dialog that could not be shown was not answered: no sale, nothing
  // charged, rather than a sale on the answer left from an earlier one.
  if (!game.Platform.ShowModal(*game.BRC)) return;
  if (s.DefectRetry == 1) {
    if (button == kHundredMbDisk) s.DefectRetry = 0;
    s.Money = wrap::Sub(s.Money, wrap::Mul(item.price, 2));  // the faulty one and its replacement
    Record(game, item);
  } else {
    s.Money = wrap::Sub(s.Money, item.price);
  }
}

}  // namespace hardware_shop
