#pragma once
// Every variable of a game in one record. Which values the fields start
// with, which a new game resets and how scenario paths name them is said
// once, in the field table (model/game_fields.h); the constructor gives every
// field its program-start value from there. Where the save file keeps them is
// the save record's (persistence/save_record.h).
// Texts are UTF-8; "" means none. Flags hold 0 or 1.
#include <array>
#include <cstdint>
#include <string>

using Flag = uint8_t;

struct TGameState {
  TGameState();

  // Money and time
  int32_t Money{};
  int32_t BankBalance{};
  int32_t Wage{};
  int32_t Mood{};
  int32_t Experience{};
  int32_t ShopPrice{};

  // Internet and leisure
  Flag HasMailbox{};
  Flag PortalMember{};
  Flag TopJobInvited{};
  int32_t DiscoVisits{};
  Flag HasGirlfriend{};
  Flag Infected{};
  Flag SiteCatch{};

  // The computer. The slot arrays are numbered from 1 in the game; index 0
  // here is slot 1.
  Flag HasMonitor{};
  Flag HasProcessor{};
  std::string ProcessorName;
  std::string OsName;
  Flag HasHardDisk{};
  std::array<std::string, 8> HardDiskSlots;
  Flag HasMemory{};
  int32_t MemoryMb{};
  Flag HasMouseKeyboard{};
  Flag HasCdRom{};
  std::array<std::string, 4> CdRomSlots;
  Flag HasSoundCard{};
  Flag HasSpeakers{};
  Flag HasModem{};
  Flag HasAntivirus{};
  Flag HasDoom3{};
  // The six installed programming tools are held by the Start menu labels
  // (TfrmMain::LanguageLabel), so they cannot disagree with what is shown.

  // Values of the running program, not part of a saved game
  int32_t ChurnCounter{};
  Flag DefectRetry{};
  Flag CheatKey1{};
  Flag CheatKey2{};
  Flag CheatKey3{};
  Flag MusicStarted{};

  bool operator==(const TGameState&) const = default;
};
