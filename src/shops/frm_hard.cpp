#include "model/frm_hard.h"

#include "model/frm_main.h"
#include "model/game_model.h"
#include "core/platform.h"
#include "core/wrap.h"
#include "model/brc.h"
#include "model/hard_catalogue.h"
#include "model/slots.h"
#include "shops/purchase_rules.h"

namespace {
constexpr int kHundredMbDisk = 17;
}

void TfrmHard::ItemMouseMove(int button) {
  ShowPrice(game_.GameState, Label6, HardItem(button).price);
}

// Over a panel's background, the hardware shop also forgets the price.
void TfrmHard::PanelMouseMove() {
  game_.GameState.ShopPrice = 0;
  ClearPrice(Label6);
}

void TfrmHard::ItemClick(int button) {
  TGameState& s = game_.GameState;
  const THardItem& item = HardItem(button);
  // A disk or drive with nowhere to go is not sold at all. The shop disables
  // these buttons once the slots are full, so only a click that comes before
  // the next refresh tick can get here.
  if ((item.group == HardGroup::HardDisk && FreeHardDiskSlot(s) == kNoFreeSlot) ||
      (item.group == HardGroup::CdRom && FreeCdRomSlot(s) == kNoFreeSlot))
    return;
  if (!IsDefective(game_)) {
    s.Money = wrap::Sub(s.Money, item.price);
    Record(item);
    return;
  }
  // A dialog that could not be shown was not answered: no sale, nothing
  // charged, rather than a sale on the answer left from an earlier one.
  if (!game_.Platform.ShowModal(*game_.BRC)) return;
  if (s.DefectRetry == 1) {
    if (button == kHundredMbDisk) s.DefectRetry = 0;
    s.Money = wrap::Sub(s.Money, wrap::Mul(item.price, 2));  // the faulty one and its replacement
    Record(item);
  } else {
    s.Money = wrap::Sub(s.Money, item.price);
  }
}

void TfrmHard::RetireProcessor(int button) {
  if (button == 1 || !Item(button - 1).Enabled()) Item(button).SetEnabled(false);
}

void TfrmHard::Record(const THardItem& item) {
  TGameState& s = game_.GameState;
  TfrmMain& main = *game_.frmMain;
  switch (item.group) {
    case HardGroup::Processor:
      s.ProcessorName = item.text;
      s.HasProcessor = 1;
      RetireProcessor(item.button);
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
      main.Aux.SetVisible(true);
      break;
    case HardGroup::Speakers:
      s.HasSpeakers = 1;
      main.Muzic.SetVisible(true);
      break;
    case HardGroup::MouseKeyboard: s.HasMouseKeyboard = 1; break;
    case HardGroup::Modem56K:
      s.HasModem = 1;
      main.Modems.SetVisible(true);
      ItemOf(HardGroup::ModemIsdn).SetEnabled(true);
      break;
    case HardGroup::ModemIsdn:
      s.HasModem = 1;
      main.Modems.SetVisible(true);
      break;
    case HardGroup::Floppy: main.Floppy1.SetVisible(true); break;
  }
  Item(item.button).SetEnabled(false);
}
