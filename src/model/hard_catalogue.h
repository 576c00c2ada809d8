#pragma once
// The hardware shop's 32 items: caption, price and what a purchase records.
#include <cstdint>
#include <span>

enum class HardGroup {
  Processor,
  HardDisk,
  Memory,
  Monitor,
  SoundCard,
  Speakers,
  MouseKeyboard,
  Modem56K,
  ModemIsdn,
  CdRom,
  Floppy
};

struct THardItem {
  int button;           // ButtonN of frmHard
  const char* caption;  // the button's caption
  int32_t price;
  HardGroup group;
  const char* text;   // processor name, disk or CD capacity; "" for the rest
  int32_t megabytes;  // memory items only
};

// In catalogue order, panel by panel and top to bottom.
std::span<const THardItem> HardCatalogue();
const THardItem& HardItem(int button);
// The items of one group, in catalogue order (a processor's or a disk's code
// in the save file is its place here, from 1).
std::span<const THardItem> HardItemsOf(HardGroup group);
