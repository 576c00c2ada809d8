#pragma once
// Every variable of a game in one record. The defaults are the values at
// program start; a new game resets only part of it (see TfrmMain::NewClick).
// Texts are UTF-8; "" means none. Flags hold 0 or 1.
#include <array>
#include <cstdint>
#include <string>

using Flag = uint8_t;

struct TGameState {
  // Money and time
  int32_t Money = 12000;
  int32_t BankBalance = 0;
  int32_t Wage = 0;
  int32_t Mood = 101;  // 100 after a new game
  int32_t Experience = 0;
  int32_t ShopPrice = 0;

  // Internet and leisure
  Flag HasMailbox = 0;
  Flag PortalMember = 0;
  Flag TopJobInvited = 0;
  int32_t DiscoVisits = 0;
  Flag HasGirlfriend = 0;
  Flag Infected = 0;
  Flag SiteCatch = 0;

  // The computer. The slot arrays are numbered from 1 in the game; index 0
  // here is slot 1.
  Flag HasMonitor = 0;
  Flag HasProcessor = 0;
  std::string ProcessorName;
  Flag HasHardDisk = 0;
  std::array<std::string, 8> HardDiskSlots;
  Flag HasMemory = 0;
  int32_t MemoryMb = 0;
  Flag HasMouseKeyboard = 0;
  Flag HasCdRom = 0;
  std::array<std::string, 4> CdRomSlots;
  Flag HasSoundCard = 0;
  Flag HasSpeakers = 0;
  Flag HasModem = 0;
  std::string OsName;
  Flag HasAntivirus = 0;
  Flag HasDoom3 = 0;
  // The six installed programming tools are held by the Start menu labels
  // (TfrmMain::LanguageLabel), so they cannot disagree with what is shown.

  // Values of the running program, not part of a saved game
  int32_t ChurnCounter = 0;
  Flag DefectRetry = 0;
  Flag CheatKey1 = 0;
  Flag CheatKey2 = 0;
  Flag CheatKey3 = 0;
  Flag MusicStarted = 0;

  bool operator==(const TGameState&) const = default;
};
