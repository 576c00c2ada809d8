#include "model/game_fields.h"

#include <array>
#include <type_traits>
#include <utility>

#include "core/control.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {

using S = TGameState;
constexpr std::optional<TFieldValue> kKept = std::nullopt;

// What a member of the state is: its type and how many numbered elements.
template <FieldType Type, int Count = 1, bool Numbered = false>
struct TShapeOf {
  static constexpr FieldType type = Type;
  static constexpr int count = Count;
  static constexpr bool numbered = Numbered;
};
template <class T>
struct TShape;
template <>
struct TShape<int32_t> : TShapeOf<FieldType::Int32> {};
template <>
struct TShape<Flag> : TShapeOf<FieldType::Flag> {};
template <>
struct TShape<std::string> : TShapeOf<FieldType::Text> {};
template <size_t N>
struct TShape<std::array<std::string, N>> : TShapeOf<FieldType::Text, static_cast<int>(N), true> {};

template <auto Member>
using TShapeOfMember = TShape<std::remove_cvref_t<decltype(std::declval<S&>().*Member)>>;

// Element index of a member in a state, const when the state is.
template <auto Member>
auto& ElementOf(auto& s, int index) {
  if constexpr (TShapeOfMember<Member>::numbered)
    return (s.*Member)[static_cast<size_t>(index)];
  else
    return s.*Member;
}

template <auto Member>
TFieldCell MemberCell(S& s, int index) {
  return TFieldCell(&ElementOf<Member>(s, index));
}

template <auto Member>
TFieldReader MemberReader(const S& s, int index) {
  return TFieldReader(&ElementOf<Member>(s, index));
}

// A row for a member of the state; its type and count come from the member.
template <auto Member>
constexpr TGameField Row(const char* name, TFieldValue start, std::optional<TFieldValue> newGame) {
  using Shape = TShapeOfMember<Member>;
  return {
      name,  Shape::type, Shape::count, Shape::numbered, &MemberCell<Member>, &MemberReader<Member>,
      start, newGame};
}

// clang-format off
constexpr TGameField kFields[] = {
    // Money and time
    Row<&S::Money>("Money",                 12000, 12000),
    Row<&S::BankBalance>("BankBalance",     0, 0),
    Row<&S::Wage>("Wage",                   0, kKept),
    Row<&S::Mood>("Mood",                   101, 100),
    Row<&S::Experience>("Experience",       0, 0),
    Row<&S::ShopPrice>("ShopPrice",         0, kKept),
    // Internet and leisure
    Row<&S::HasMailbox>("HasMailbox",       0, 0),
    Row<&S::PortalMember>("PortalMember",   0, 0),
    Row<&S::TopJobInvited>("TopJobInvited", 0, kKept),
    Row<&S::DiscoVisits>("DiscoVisits",     0, kKept),
    Row<&S::HasGirlfriend>("HasGirlfriend", 0, kKept),
    Row<&S::Infected>("Infected",           0, kKept),
    Row<&S::SiteCatch>("SiteCatch",         0, kKept),
    // The computer. A new game clears the system before the disk slots.
    Row<&S::HasMonitor>("HasMonitor",       0, kKept),
    Row<&S::HasProcessor>("HasProcessor",   0, kKept),
    Row<&S::ProcessorName>("ProcessorName", "", kKept),
    Row<&S::OsName>("OsName",               "", ""),
    Row<&S::HasHardDisk>("HasHardDisk",     0, kKept),
    Row<&S::HardDiskSlots>("HardDiskSlots", "", ""),
    Row<&S::HasMemory>("HasMemory",         0, kKept),
    Row<&S::MemoryMb>("MemoryMb",           0, kKept),
    Row<&S::HasMouseKeyboard>("HasMouseKeyboard", 0, kKept),
    Row<&S::HasCdRom>("HasCdRom",           0, kKept),
    Row<&S::CdRomSlots>("CdRomSlots",       "", kKept),
    Row<&S::HasSoundCard>("HasSoundCard",   0, kKept),
    Row<&S::HasSpeakers>("HasSpeakers",     0, kKept),
    Row<&S::HasModem>("HasModem",           0, kKept),
    Row<&S::HasAntivirus>("HasAntivirus",   0, kKept),
    Row<&S::HasDoom3>("HasDoom3",           0, kKept),
    // Assembler, Basic, Pascal, C, Borland C++, Web Maker: held by the Start
    // menu labels, which the main window creates hidden.
    {"LanguageInstalled", FieldType::Flag, 6, true, nullptr, nullptr, 0, 0},
    // Values of the running program, not part of a saved game
    Row<&S::ChurnCounter>("ChurnCounter",   0, kKept),
    Row<&S::DefectRetry>("DefectRetry",     0, kKept),
    Row<&S::CheatKey1>("CheatKey1",         0, kKept),
    Row<&S::CheatKey2>("CheatKey2",         0, kKept),
    Row<&S::CheatKey3>("CheatKey3",         0, kKept),
    Row<&S::MusicStarted>("MusicStarted",   0, kKept),
};
// clang-format on

}  // namespace

TGameState::TGameState() {
  for (const TGameField& f : kFields)
    if (f.cell)
      for (int i = 0; i < f.count; ++i) f.cell(*this, i).Set(f.start);
}

int64_t TFieldReader::Number() const {
  if (auto* const* n = std::get_if<const int32_t*>(&place_)) return **n;
  if (auto* const* f = std::get_if<const Flag*>(&place_)) return **f;
  if (auto* const* label = std::get_if<const TControl*>(&place_))
    return (*label)->Visible() ? 1 : 0;
  return 0;
}

const std::string& TFieldReader::Text() const {
  static const std::string kNone;
  auto* const* t = std::get_if<const std::string*>(&place_);
  return t ? **t : kNone;
}

TFieldReader TFieldCell::Reader() const {
  return std::visit([](auto* place) { return TFieldReader(place); }, place_);
}

int64_t TFieldCell::Number() const { return Reader().Number(); }

void TFieldCell::SetNumber(int64_t v) const {
  if (auto* const* n = std::get_if<int32_t*>(&place_)) **n = static_cast<int32_t>(v);
  if (auto* const* f = std::get_if<Flag*>(&place_)) **f = static_cast<Flag>(v);
  if (auto* const* label = std::get_if<TControl*>(&place_)) (*label)->SetVisible(v != 0);
}

const std::string& TFieldCell::Text() const { return Reader().Text(); }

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

const TGameField* FindField(std::string_view name) {
  for (const TGameField& f : kFields)
    if (name == f.name) return &f;
  return nullptr;
}

TFieldCell CellOf(TGameModel& game, const TGameField& field, int index) {
  if (field.cell) return field.cell(game.GameState, index);
  return TFieldCell(&game.frmMain->LanguageLabel(index + 1));
}

TFieldReader CellOf(const TGameModel& game, const TGameField& field, int index) {
  if (field.read) return field.read(game.GameState, index);
  const TfrmMain& main = *game.frmMain;
  const TControl& label = main.LanguageLabel(index + 1);
  return TFieldReader(&label);
}

void ResetForNewGame(TGameModel& game, FieldHolder holder) {
  for (const TGameField& f : kFields) {
    const bool inState = f.cell != nullptr;
    if (!f.newGame || inState != (holder == FieldHolder::State)) continue;
    for (int i = 0; i < f.count; ++i) CellOf(game, f, i).Set(*f.newGame);
  }
}
