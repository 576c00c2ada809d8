#include "model/game_fields.h"

#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/control.h"
#include "model/frm_main.h"
#include "model/game_model.h"
#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"

namespace {

using S = TGameState;
constexpr std::optional<TFieldValue> kKept = std::nullopt;

// What a member of the state is: its type and how many numbered elements.
template <FieldType Type, int Count = 1, bool Numbered = false> struct TShapeOf {
  static constexpr FieldType type = Type;
  static constexpr int count = Count;
  static constexpr bool numbered = Numbered;
};
template <class T> struct TShape;
template <> struct TShape<int32_t> : TShapeOf<FieldType::Int32> {};
template <> struct TShape<Flag> : TShapeOf<FieldType::Flag> {};
template <> struct TShape<std::string> : TShapeOf<FieldType::Text> {};
template <size_t N>
struct TShape<std::array<std::string, N>> : TShapeOf<FieldType::Text, static_cast<int>(N), true> {};

template <auto Member>
using TShapeOfMember = TShape<std::remove_cvref_t<decltype(std::declval<S&>().*Member)>>;

template <auto Member> TFieldCell MemberCell(S& s, int index) {
  if constexpr (TShapeOfMember<Member>::numbered)
    return TFieldCell(&(s.*Member)[static_cast<size_t>(index)]);
  else
    return TFieldCell(&(s.*Member));
}

// A row for a member of the state; its type and count come from the member.
template <auto Member>
constexpr TGameField Row(const char* name, TFieldValue start, std::optional<TFieldValue> newGame,
                         TSaveSlot save = {}) {
  using Shape = TShapeOfMember<Member>;
  return {name, Shape::type, Shape::count, Shape::numbered, &MemberCell<Member>, start, newGame,
          save};
}

constexpr TSaveSlot Saved(SaveCode code, uint8_t offset, uint8_t width = 1) {
  return {code, offset, width};
}
constexpr TSaveSlot SavedFlag(uint8_t offset) { return Saved(SaveCode::Flag, offset); }

// clang-format off
constexpr TGameField kFields[] = {
    // Money and time
    Row<&S::Money>("Money",                 12000, 12000, Saved(SaveCode::Signed32, 29, 4)),
    Row<&S::BankBalance>("BankBalance",     0, 0,         Saved(SaveCode::Narrow, 35, 2)),
    Row<&S::Wage>("Wage",                   0, kKept,     Saved(SaveCode::Narrow, 37)),
    Row<&S::Mood>("Mood",                   101, 100,     Saved(SaveCode::Narrow, 33)),
    Row<&S::Experience>("Experience",       0, 0,         Saved(SaveCode::Narrow, 34)),
    Row<&S::ShopPrice>("ShopPrice",         0, kKept),
    // Internet and leisure
    Row<&S::HasMailbox>("HasMailbox",       0, 0,         SavedFlag(41)),
    Row<&S::PortalMember>("PortalMember",   0, 0,         SavedFlag(40)),
    Row<&S::TopJobInvited>("TopJobInvited", 0, kKept,     SavedFlag(0)),
    Row<&S::DiscoVisits>("DiscoVisits",     0, kKept,     Saved(SaveCode::Narrow, 2)),
    Row<&S::HasGirlfriend>("HasGirlfriend", 0, kKept,     SavedFlag(1)),
    Row<&S::Infected>("Infected",           0, kKept,     SavedFlag(38)),
    Row<&S::SiteCatch>("SiteCatch",         0, kKept,     SavedFlag(39)),
    // The computer. A new game clears the system before the disk slots.
    Row<&S::HasMonitor>("HasMonitor",       0, kKept,     SavedFlag(9)),
    Row<&S::HasProcessor>("HasProcessor",   0, kKept,     SavedFlag(7)),
    Row<&S::ProcessorName>("ProcessorName", "", kKept,    Saved(SaveCode::ProcessorCode, 28)),
    Row<&S::OsName>("OsName",               "", "",       Saved(SaveCode::SystemCode, 27)),
    Row<&S::HasHardDisk>("HasHardDisk",     0, kKept,     SavedFlag(6)),
    Row<&S::HardDiskSlots>("HardDiskSlots", "", "",       Saved(SaveCode::DiskCode, 19)),
    Row<&S::HasMemory>("HasMemory",         0, kKept,     SavedFlag(3)),
    Row<&S::MemoryMb>("MemoryMb",           0, kKept,     Saved(SaveCode::Narrow, 14)),
    Row<&S::HasMouseKeyboard>("HasMouseKeyboard", 0, kKept, SavedFlag(5)),
    Row<&S::HasCdRom>("HasCdRom",           0, kKept,     SavedFlag(8)),
    Row<&S::CdRomSlots>("CdRomSlots",       "", kKept,    Saved(SaveCode::CdPresence, 15)),
    Row<&S::HasSoundCard>("HasSoundCard",   0, kKept,     SavedFlag(4)),
    Row<&S::HasSpeakers>("HasSpeakers",     0, kKept,     SavedFlag(10)),
    Row<&S::HasModem>("HasModem",           0, kKept,     SavedFlag(11)),
    Row<&S::HasAntivirus>("HasAntivirus",   0, kKept,     SavedFlag(12)),
    Row<&S::HasDoom3>("HasDoom3",           0, kKept,     SavedFlag(13)),
    // Assembler, Basic, Pascal, C, Borland C++, Web Maker: held by the Start
    // menu labels, which the main window creates hidden.
    {"LanguageInstalled", FieldType::Flag, 6, true, nullptr, 0, 0, SavedFlag(42)},
    // Values of the running program, not part of a saved game
    Row<&S::ChurnCounter>("ChurnCounter",   0, kKept),
    Row<&S::DefectRetry>("DefectRetry",     0, kKept),
    Row<&S::CheatKey1>("CheatKey1",         0, kKept),
    Row<&S::CheatKey2>("CheatKey2",         0, kKept),
    Row<&S::CheatKey3>("CheatKey3",         0, kKept),
    Row<&S::MusicStarted>("MusicStarted",   0, kKept),
};
// clang-format on

std::vector<std::string> WithNone(std::vector<std::string> texts) {
  texts.insert(texts.begin(), "");
  return texts;
}

std::vector<std::string> HardTexts(HardGroup group) {
  std::vector<std::string> texts;
  for (const THardItem& item : HardItemsOf(group)) texts.push_back(item.text);
  return WithNone(std::move(texts));
}

std::vector<std::string> SystemTexts() {
  std::vector<std::string> texts;
  for (const TSoftItem& item : SoftCatalogue())
    if (item.kind == SoftKind::System) texts.push_back(item.caption);
  return WithNone(std::move(texts));
}

}  // namespace

TGameState::TGameState() {
  for (const TGameField& f : kFields)
    if (f.cell)
      for (int i = 0; i < f.count; ++i) f.cell(*this, i).Set(f.start);
}

int64_t TFieldCell::Number() const {
  if (auto* const* n = std::get_if<int32_t*>(&place_)) return **n;
  if (auto* const* f = std::get_if<Flag*>(&place_)) return **f;
  if (auto* const* label = std::get_if<TControl*>(&place_)) return (*label)->Visible() ? 1 : 0;
  return 0;
}

void TFieldCell::SetNumber(int64_t v) const {
  if (auto* const* n = std::get_if<int32_t*>(&place_)) **n = static_cast<int32_t>(v);
  if (auto* const* f = std::get_if<Flag*>(&place_)) **f = static_cast<Flag>(v);
  if (auto* const* label = std::get_if<TControl*>(&place_)) (*label)->SetVisible(v != 0);
}

const std::string& TFieldCell::Text() const {
  static const std::string kNone;
  auto* const* t = std::get_if<std::string*>(&place_);
  return t ? **t : kNone;
}

void TFieldCell::SetText(std::string_view v) const {
  if (auto* const* t = std::get_if<std::string*>(&place_)) (*t)->assign(v);
}

void TFieldCell::Set(const TFieldValue& v) const {
  if (std::holds_alternative<std::string*>(place_))
    SetText(v.text);
  else
    SetNumber(v.number);
}

std::span<const TGameField> GameFields() { return kFields; }

TFieldCell CellOf(TGameModel& game, const TGameField& field, int index) {
  if (field.cell) return field.cell(game.GameState, index);
  return TFieldCell(&game.frmMain->LanguageLabel(index + 1));
}

void ResetForNewGame(TGameModel& game, FieldHolder holder) {
  for (const TGameField& f : kFields) {
    const bool inState = f.cell != nullptr;
    if (!f.newGame || inState != (holder == FieldHolder::State)) continue;
    for (int i = 0; i < f.count; ++i) CellOf(game, f, i).Set(*f.newGame);
  }
}

std::span<const std::string> CodeTexts(SaveCode code) {
  static const std::vector<std::string> kDisks = HardTexts(HardGroup::HardDisk);
  static const std::vector<std::string> kProcessors = HardTexts(HardGroup::Processor);
  static const std::vector<std::string> kSystems = SystemTexts();
  switch (code) {
    case SaveCode::DiskCode: return kDisks;
    case SaveCode::ProcessorCode: return kProcessors;
    case SaveCode::SystemCode: return kSystems;
    default: return {};
  }
}

const char* CdRomText() { return HardItemsOf(HardGroup::CdRom).front().text; }
