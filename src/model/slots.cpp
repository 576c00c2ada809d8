/*
 * Both searches run one scan over their slots, lowest first, and return the index plus one, or
 * kNoFreeSlot.
 */
#include "model/slots.h"

#include <span>

namespace {
int FreeSlot(std::span<const std::string> slots) {
  // With "4 Gb" in slot 1 and slot 2 empty, i is 1 and the result 2.
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].empty()) return static_cast<int>(i) + 1;
  return kNoFreeSlot;
}
}  // namespace

int FreeHardDiskSlot(const TGameState& state) { return FreeSlot(state.HardDiskSlots); }

int FreeCdRomSlot(const TGameState& state) { return FreeSlot(state.CdRomSlots); }
