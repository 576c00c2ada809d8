#include "model/spoken_names.h"

#include <cstring>

namespace {

std::string_view Text(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// The length in bytes of the whitespace character at s[i], 0 where there is
// none: tab to carriage return, the space, next line, the no-break space and
// the rest of Unicode's space, line and paragraph separators (U+180E, the
// zero-width space and the byte-order mark are not whitespace).
size_t SpaceAt(std::string_view s, size_t i) {
  const auto at = [&](size_t k) -> unsigned {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
  };
  const unsigned lead = at(0);
  if (lead == ' ' || (lead >= '\t' && lead <= '\r')) return 1;
  if (lead == 0xC2) return at(1) == 0x85 || at(1) == 0xA0 ? 2 : 0;  // U+0085, U+00A0
  if (lead == 0xE1) return at(1) == 0x9A && at(2) == 0x80 ? 3 : 0;  // U+1680
  if (lead == 0xE3) return at(1) == 0x80 && at(2) == 0x80 ? 3 : 0;  // U+3000
  if (lead != 0xE2) return 0;
  const unsigned second = at(1), third = at(2);
  if (second == 0x80) {  // U+2000..U+200A, U+2028, U+2029, U+202F
    const bool space =
        (third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF;
    return space ? 3 : 0;
  }
  return second == 0x81 && third == 0x9F ? 3 : 0;  // U+205F
}

// The caption as said: each "&" that marks the next character as a mnemonic
// dropped ("&&" is one "&"), whitespace runs one space, none at the ends.
std::string Said(std::string_view caption) {
  std::string said;
  bool gap = false;
  for (size_t i = 0; i < caption.size();) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    if (const size_t space = SpaceAt(caption, i)) {
      gap = true;
      i += space;
      continue;
    }
    if (gap && !said.empty()) said += ' ';
    gap = false;
    said += caption[i++];
  }
  return said;
}

// The row of that name; the last of them should two share it.
const TWidgetSpec* RowNamed(const TFormSpec& table, const char* name) {
  for (auto it = table.widgets.rbegin(); it != table.widgets.rend(); ++it)
    if (it->name && std::strcmp(it->name, name) == 0) return &*it;
  return nullptr;
}

bool IsFigure(const TWidgetSpec& row) {
  return row.kind == WidgetKind::Label || row.kind == WidgetKind::Gauge ||
         row.kind == WidgetKind::ProgressBar;
}

bool IsButton(const TWidgetSpec& row) {
  return row.kind == WidgetKind::Button || row.kind == WidgetKind::PictureButton;
}

}  // namespace

std::string AccessibleName(const TWidgetSpec& row, std::string_view caption) {
  if (row.accessibleName) return row.accessibleName;
  switch (row.kind) {
    case WidgetKind::Label:
    case WidgetKind::Button:
    case WidgetKind::PictureButton:
    case WidgetKind::Panel: {
      std::string said = Said(caption);
      return said.empty() && row.kind != WidgetKind::Label ? std::string(Text(row.hint)) : said;
    }
    default: return std::string(Text(row.hint));
  }
}

std::string SpokenHeading(const TFormSpec& table, const TWidgetSpec& row) {
  const TWidgetSpec* label = row.labelledBy ? RowNamed(table, row.labelledBy) : nullptr;
  return label ? AccessibleName(*label, Text(label->caption)) : std::string();
}

std::string SpokenName(const TFormSpec& table, const TWidgetSpec& row, std::string_view caption) {
  std::string own = AccessibleName(row, caption);
  if (row.accessibleName) return own;
  std::string heading = SpokenHeading(table, row);
  if (heading.empty()) return own;
  switch (row.kind) {
    case WidgetKind::Label:  // a figure beside its label: "Цена : 1000"; nothing while empty,
      // but for a text read by Tab, never nameless: its heading alone
      if (own.empty()) return row.readByTab ? heading : own;
      return heading + ' ' + own;
    case WidgetKind::Panel:
    case WidgetKind::Gauge:
    case WidgetKind::ProgressBar: return heading;
    default:  // a button keeps its caption; the heading goes with its description
      return own;
  }
}

std::string SpokenDescription(const TFormSpec& table, const TWidgetSpec& row,
                              std::span<const std::string> shown) {
  std::string said;
  bool first = true;
  const auto add = [&](std::string_view part) {
    if (!first) said += ". ";
    first = false;
    said += part;
  };
  if (IsButton(row))
    if (const std::string heading = SpokenHeading(table, row); !heading.empty()) add(heading);
  if (const std::string_view hint = Text(row.hint);
      !hint.empty() && hint != AccessibleName(row, Text(row.caption)))
    add(hint);
  for (const std::string& part : shown) add(part);
  return said;
}

bool FoldedIntoItsFigure(const TFormSpec& table, const TWidgetSpec& row) {
  if (!row.name) return false;
  for (const TWidgetSpec& w : table.widgets)
    if (w.labelledBy && IsFigure(w) && std::strcmp(w.labelledBy, row.name) == 0) return true;
  return false;
}

bool OfferedToScreenReaders(const TFormSpec& table, const TWidgetSpec& row) {
  return !row.decoration && !FoldedIntoItsFigure(table, row);
}

std::string SpokenTitle(const TFormSpec& table) {
  return std::string(Text(table.accessibleName ? table.accessibleName : table.caption));
}
