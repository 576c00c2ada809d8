#pragma once
// The software shop's items: operating systems, games, antivirus programs
// and programming tools, with their prices and requirements.
#include <cstdint>
#include <span>

enum class SoftKind { System, Doom3, Antivirus, OutOfStock, Tool };

struct TSoftItem {
  int button;           // ButtonN of frmSoft
  const char* caption;  // also the installed system's OsName
  int32_t price;        // tools show it but cost nothing
  SoftKind kind;
  // Systems: the least memory, the one processor accepted ("" for any), and
  // the disk texts of which at least one slot must hold one.
  int32_t memoryMb;
  const char* processor;
  std::span<const char* const> disks;
  // Tools: the LanguageInstalled number (1..6) and the systems that may run
  // it (empty for any).
  int language;
  std::span<const char* const> systems;
};

std::span<const TSoftItem> SoftCatalogue();
const TSoftItem& SoftItem(int button);
