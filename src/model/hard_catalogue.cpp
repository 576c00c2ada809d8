#include "model/hard_catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {
using G = HardGroup;
constexpr std::array<THardItem, 32> kItems = {{
    {1, "Intel Pentium I \"166\"", 1000, G::Processor, "P I 166", 0},
    {2, "Intel Pentium II \"400\"", 2000, G::Processor, "P II 400", 0},
    {3, "Intel Pentium II \"533\"", 3000, G::Processor, "P II 533", 0},
    {4, "Intel Pentium III \"735\"", 5000, G::Processor, "P III 735", 0},
    {5, "Intel Pentium III \"1066\"", 12000, G::Processor, "P III 1066", 0},
    {6, "Intel Pentium IV \"1866\"", 18000, G::Processor, "P IV 1866", 0},
    {7, "Intel Pentium IV \"2200\"", 25000, G::Processor, "P IV 2200", 0},
    {8, "Intel Pentium IV \"3500\"", 35000, G::Processor, "P IV 3500", 0},
    {17, "100 Mb", 1000, G::HardDisk, "100 Mb", 0},
    {19, "800 Mb", 2000, G::HardDisk, "800 Mb", 0},
    {20, "1 Gb", 3000, G::HardDisk, "1 Gb", 0},
    {21, "4 Gb", 5000, G::HardDisk, "4 Gb", 0},
    {22, "20 Gb", 10000, G::HardDisk, "20 Gb", 0},
    {23, "40 Gb", 15000, G::HardDisk, "40 Gb", 0},
    {24, "80 Gb", 20000, G::HardDisk, "80 Gb", 0},
    {18, "160 Gb", 25000, G::HardDisk, "160 Gb", 0},
    {9, "8 Mb", 300, G::Memory, "", 8},
    {14, "16 Mb", 500, G::Memory, "", 16},
    {13, "32 Mb", 1000, G::Memory, "", 32},
    {12, "64 Mb", 2000, G::Memory, "", 64},
    {11, "128 Mb", 4000, G::Memory, "", 128},
    {10, "256 Mb", 8000, G::Memory, "", 256},
    {15, "512 Mb", 16000, G::Memory, "", 512},
    {16, "1.024 Gb", 32000, G::Memory, "", 1024},
    {25, "Монитор Samsung 17'", 5000, G::Monitor, "", 0},
    {26, "Звуковая карта", 1000, G::SoundCard, "", 0},
    {32, "Колонки", 1000, G::Speakers, "", 0},
    {31, "Мышь и Клавиатура", 500, G::MouseKeyboard, "", 0},
    {30, "Модем 56К", 1000, G::Modem56K, "", 0},
    {29, "Модем ISDN", 10000, G::ModemIsdn, "", 0},
    {28, "CD - ROM", 500, G::CdRom, "700 Mb", 0},
    {27, "Floppy Disk", 300, G::Floppy, "", 0},
}};
}  // namespace

std::span<const THardItem> HardCatalogue() { return kItems; }

const THardItem& HardItem(int button) {
  for (const THardItem& item : kItems)
    if (item.button == button) return item;
  throw std::out_of_range("no hardware item on Button" + std::to_string(button));
}

std::span<const THardItem> HardItemsOf(HardGroup group) {
  // The catalogue keeps each group together.
  auto first = std::find_if(kItems.begin(), kItems.end(),
                            [group](const THardItem& item) { return item.group == group; });
  auto last = std::find_if(first, kItems.end(),
                           [group](const THardItem& item) { return item.group != group; });
  return {first, last};
}
