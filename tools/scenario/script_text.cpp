/*
 * Turns one line of a scenario into typed pieces and back. Tokenize cuts the line at blanks and
 * marks which pieces were quoted; ParseValue checks that mark against the path's type and picks a
 * parser. FormatValue and Quote go the other way, and Quote writes just the escapes Tokenize
 * reads, so a printed text can go back into a file. A malformed line throws TScriptError, while a
 * malformed value, number or key returns nullopt.
 */
#include "scenario/script_text.h"

#include <charconv>

#include "leisure/hidden_keys.h"

std::vector<TToken> Tokenize(std::string_view line) {
  std::vector<TToken> tokens;
  size_t i = 0;
  // A carriage return counts as blank, so a line that ended in CR LF leaves no stray character on
  // its last token.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    TToken tok;
    // A quote opens a quoted text only at the start of a token; inside a bare word, as in ab"c",
    // it is an ordinary character.
    if (line[i] == '"') {
      tok.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          tok.text += c;
          continue;
        }
        // A backslash as the last character leaves closed false, so the line is reported as
        // unterminated.
        if (i >= line.size()) break;
        switch (line[i++]) {
          case '"': tok.text += '"'; break;
          case '\\': tok.text += '\\'; break;
          case 'n': tok.text += '\n'; break;
          case 'r': tok.text += '\r'; break;
          default: throw TScriptError{"unknown escape in a quoted text"};
        }
      }
      if (!closed) throw TScriptError{"unterminated quoted text"};
      if (i < line.size() && !blank(line[i]))
        throw TScriptError{"a quoted text must be followed by a blank"};
    } else {
      while (i < line.size() && !blank(line[i])) tok.text += line[i++];
    }
    // An empty pair of quotes still gives a token, with empty text and quoted set.
    tokens.push_back(std::move(tok));
  }
  return tokens;
}

std::optional<int64_t> ParseNumber(std::string_view text, int64_t min, int64_t max) {
  int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  std::from_chars_result res{};
  // -0x...: the negative of a hexadecimal magnitude.
  if (text.size() > 3 && text[0] == '-' && text[1] == '0' && (text[2] == 'x' || text[2] == 'X')) {
    // Eight digits keep the magnitude within 32 bits, so negating it cannot overflow: -0x80000000
    // gives -2147483648, and -0xFFFFFFFF is left to the range check at the end.
    if (text.size() > 3 + 8) return std::nullopt;
    uint64_t bits = 0;
    res = std::from_chars(first + 3, last, bits, 16);
    if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
    value = -static_cast<int64_t>(bits);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (text.size() > 2 + 8) return std::nullopt;  // one 32-bit word at most
    // 0xFFFFFFFF becomes -1 when max is INT32_MAX but stays 4294967295 when max is UINT32_MAX.
    uint64_t bits = 0;
    res = std::from_chars(first + 2, last, bits, 16);
    if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
    // A word that does not fit a signed field is read as its bit pattern.
    value = (max <= INT32_MAX && bits > static_cast<uint64_t>(INT32_MAX))
                ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(bits)))
                : static_cast<int64_t>(bits);
  } else {
    // The whole text must be used up: 12a is refused, and so is a bare 0x, which lands here and
    // stops at the x.
    res = std::from_chars(first, last, value, 10);
    if (res.ec != std::errc() || res.ptr != last || text.empty()) return std::nullopt;
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<TValue> ParseValue(ValueType type, const TToken& token) {
  if (type == ValueType::Text) {
    if (!token.quoted) return std::nullopt;
    return TValue{0, token.text};
  }
  if (token.quoted) return std::nullopt;
  std::optional<int64_t> n;
  switch (type) {
    case ValueType::Int32: n = ParseNumber(token.text, INT32_MIN, INT32_MAX); break;
    case ValueType::UInt32: n = ParseNumber(token.text, 0, UINT32_MAX); break;
    case ValueType::Flag: n = ParseNumber(token.text, 0, 1); break;
    case ValueType::Color: n = ColorFromName(token.text); break;
    case ValueType::Text: break;
  }
  // Tests whether a number was read, not its value, so a flag of 0 passes.
  if (!n) return std::nullopt;
  return TValue{*n, {}};
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string FormatValue(ValueType type, const TValue& value) {
  switch (type) {
    case ValueType::Text: return Quote(value.text);
    case ValueType::Color: return ColorName(value.number);
    default: return std::to_string(value.number);
  }
}

// Names are case-sensitive, and a capital letter is its own key code.
std::optional<KeyCode> ParseKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
  if (name == "Up") return keys::Up;
  if (name == "Down") return keys::Down;
  if (name == "Enter") return keys::Enter;
  if (name == "Escape") return keys::Escape;
  if (name == "HOLD1") return kHiddenKeys.Hold1;
  if (name == "HOLD2") return kHiddenKeys.Hold2;
  if (name == "HOLD3") return kHiddenKeys.Hold3;
  if (name == "TRIGGER") return kHiddenKeys.Trigger;
  return std::nullopt;
}
