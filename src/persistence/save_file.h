#pragma once
// The saved game: one fixed record of 48 bytes in "SaveGave.sav", every
// record byte 0x0A written as 0x0D 0x0A. Where each field's bytes go and how
// they are coded is the save record's (persistence/save_record.h).
//
// Six numbers have narrow fields (DiscoVisits, MemoryMb, Mood, Experience and
// Wage one byte, BankBalance two). A value that does not fit is stored pulled
// into its field's range, and only then the file carries, after the record, a
// checked extension with all six at full width: the tag "KVX1", six signed
// 32-bit little-endian values in record order (the order just named), and a
// CRC-32 of tag and values. Readers of the plain record ignore it; ours takes
// it when its checksum holds and its values agree with the record.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "persistence/save_io.h"
#include "persistence/save_record.h"

class TGameModel;
struct TGameState;

inline constexpr const char* kSaveFileName = "SaveGave.sav";
// The largest save: every record byte 0x0A doubled, then the extension. A
// longer file is no save of any kind (random bytes, another program's file)
// and loading refuses it; a shorter one may carry bytes after its record,
// which are ignored.
size_t LargestSaveBytes();
using TRecord = std::array<uint8_t, kRecordSize>;

// The values a save holds, apart from the six tool flags' labels.
struct TSavedGame {
  TRecord record{};
  // The narrow numbers in record order, from a valid extension.
  std::optional<std::vector<int32_t>> fullNumbers;
};

// The bytes of the file for this game.
std::string EncodeSave(const TGameModel& game);
// The saved game in these file bytes, or nullopt when they end before the
// 48th record byte or are longer than the largest save.
std::optional<TSavedGame> DecodeSave(std::string_view bytes);
// Puts a decoded save into the running game, all at once.
void ApplySave(TGameModel& game, const TSavedGame& save);
// The save in the store as loading reads it, or nullopt where loading
// refuses it.
std::optional<TSavedGame> ReadSave(ISaveStore& store);
// What the player is told when the save could not be written.
const char* SaveFailedMessage();

// The Save and Load buttons.
void SaveGame(TGameModel& game);
void LoadGame(TGameModel& game);

// The main window's Save and Load buttons.
namespace save_file {

// The Save and Load buttons.
void Bind(TGameModel& game);

void SaveClick(TGameModel& game);
void LoadClick(TGameModel& game);

}  // namespace save_file
