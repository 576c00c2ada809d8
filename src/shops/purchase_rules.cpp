#include "shops/purchase_rules.h"

#include <span>
#include <string>

#include "core/control.h"
#include "model/game_model.h"

namespace {
int Slot(std::span<std::string> slots, bool clear) {
  if (clear) {
    for (std::string& s : slots) s.clear();
    return 0;
  }
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].empty()) return static_cast<int>(i) + 1;
  return kNoFreeSlot;
}
}  // namespace

void ShowPrice(TGameState& state, TControl& display, int32_t price) {
  state.ShopPrice = price;
  if (price > state.Money) display.SetColor(FontColor::Red);
  display.SetCaptionNumber(price);
}

void ClearPrice(TControl& display) {
  display.SetColor(FontColor::Black);
  display.SetCaption("");
}

bool IsDefective(TGameModel& game) {
  if (game.RandomState.RandomBelow(10) == 2) return true;
  return game.RandomState.RandomBelow(10) == 3;
}

int HardDiskSlot(TGameState& state, bool clear) { return Slot(state.HardDiskSlots, clear); }

int CdRomSlot(TGameState& state, bool clear) { return Slot(state.CdRomSlots, clear); }
