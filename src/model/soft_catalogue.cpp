/*
 * Keeps the shop's items in one constant table and hands it out whole as a span, or one row at a
 * time by button number. Three small builders fill the rows, each setting the fields its kind
 * needs and leaving the rest zero or empty. Rows, captions and rule lists all have static storage,
 * so what callers receive stays valid for the whole run.
 */
#include "model/soft_catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {
using K = SoftKind;

// Disk rules: A for Windows 98, B for ME, C for NT and XP, D for the server.
constexpr const char* kDisksA[] = {"800 Mb", "1 Gb", "4 Gb", "20 Gb", "40 Gb", "80 Gb", "160 Gb"};
// Sizes are matched as texts, not as amounts, so a new size must be added to every list that
// should accept it.
constexpr const char* kDisksB[] = {"1 Gb", "4 Gb", "20 Gb", "40 Gb", "80 Gb", "160 Gb"};
constexpr const char* kDisksC[] = {"4 Gb", "20 Gb", "40 Gb", "80 Gb", "160 Gb"};
constexpr const char* kDisksD[] = {"80 Gb", "160 Gb"};
// System rules: E for Pascal and C, F for Borland C++.
constexpr const char* kSystemsE[] = {"Windows 98", "Windows ME", "Windows NT", "Windows XP",
                                     "Win Server"};
constexpr const char* kSystemsF[] = {"Windows NT", "Windows XP", "Win Server"};

// The braces fill TSoftItem by position, so a field moved in the struct must move in all three
// builders too.
constexpr TSoftItem System(int button, const char* caption, int32_t price, int32_t memory,
                           std::span<const char* const> disks, const char* processor = "") {
  return {button, caption, price, K::System, memory, processor, disks, 0, {}};
}
constexpr TSoftItem Tool(int button, const char* caption, int32_t price, int language,
                         std::span<const char* const> systems = {}) {
  return {button, caption, price, K::Tool, 0, "", {}, language, systems};
}
constexpr TSoftItem Other(int button, const char* caption, int32_t price, SoftKind kind) {
  return {button, caption, price, kind, 0, "", {}, 0, {}};
}

// The length must follow the rows: one row too many does not compile, one too few leaves a zeroed
// item with button 0 and a null caption. Button numbers run from 2 to 20 without a repeat, which
// SoftItem relies on, since it stops at the first match.
constexpr std::array<TSoftItem, 19> kItems = {{
    System(2, "Windows 95", 100, 0, {}),
    System(7, "Windows 98", 200, 16, kDisksA),
    System(6, "Windows ME", 300, 32, kDisksB),
    System(5, "Windows NT", 400, 64, kDisksC),
    System(4, "Windows XP", 500, 128, kDisksC),
    System(3, "Win Server", 600, 512, kDisksD, "P IV 3500"),
    Other(13, "DOOM3", 300, K::Doom3),
    Other(12, "Call Of Duty", 300, K::OutOfStock),
    Other(11, "Air Wolf", 300, K::OutOfStock),
    Other(10, "Submarine", 300, K::OutOfStock),
    Tool(8, "Assembler", 100, 1),
    Tool(20, "Basic", 200, 2),
    Tool(19, "Pascal", 500, 3, kSystemsE),
    Tool(18, "C", 1000, 4, kSystemsE),
    Tool(17, "Borland C++", 2000, 5, kSystemsF),
    Tool(16, "Web Maker", 100, 6),
    Other(15, "Антивирус касперского", 1000, K::Antivirus),
    Other(14, "Dr Web", 1000, K::OutOfStock),
    Other(9, "Aids", 1000, K::OutOfStock),
}};
}  // namespace

std::span<const TSoftItem> SoftCatalogue() { return kItems; }

// SoftItem(19) yields Pascal at 500 with language 3 and the kSystemsE list; SoftItem(1) throws, as
// no row has that button.
const TSoftItem& SoftItem(int button) {
  for (const TSoftItem& item : kItems)
    if (item.button == button) return item;
  throw std::out_of_range("no software item on Button" + std::to_string(button));
}
