#include "music/printable_text.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace music {
namespace {

// The code point of the valid UTF-8 sequence at the start of `text` and its
// length in bytes, or a length of 0 when the first byte starts none.
struct TDecoded {
  char32_t Point = 0;
  size_t Bytes = 0;
};

TDecoded DecodeUtf8(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t first = byte(0);
  if (first < 0x80) return {first, 1};
  size_t length;
  char32_t point;
  char32_t least;
  if ((first & 0xE0) == 0xC0) {
    length = 2, point = first & 0x1F, least = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, point = first & 0x0F, least = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, point = first & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    point = point << 6 | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond Unicode are not UTF-8.
  if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return {};
  return {point, length};
}

bool IsSpace(char32_t c) {
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || c == 0x2028 ||
         c == 0x2029 || c == 0x85;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Characters that print nothing and change how the rest reads: marks and
// embeddings of direction, overrides, isolates, zero-width characters.
bool IsHiddenFormat(char32_t c) {
  return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string Escape(const char* form, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, form, value);
  return buffer;
}

size_t CharactersIn(std::string_view utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string PrintableLine(std::string_view text, size_t limit) {
  // The whole line first, with where each piece ends in characters and bytes,
  // so that a cut falls between pieces and never inside an escape.
  std::string line;
  struct TEnd {
    size_t Characters;
    size_t Bytes;
  };
  std::vector<TEnd> ends;
  size_t characters = 0;
  bool space = false;  // a space is owed before the next piece
  for (size_t at = 0; at < text.size();) {
    const TDecoded decoded = DecodeUtf8(text.substr(at));
    std::string piece;
    if (decoded.Bytes == 0) {
      piece = Escape("\\x%02X", static_cast<uint8_t>(text[at]));
      at += 1;
    } else {
      const char32_t c = decoded.Point;
      const std::string_view bytes = text.substr(at, decoded.Bytes);
      at += decoded.Bytes;
      if (IsSpace(c)) {
        space = !line.empty();
        continue;
      }
      if (IsControl(c)) {
        piece = Escape("\\x%02X", static_cast<unsigned>(c));
      } else if (IsHiddenFormat(c)) {
        piece = Escape("\\u%04X", static_cast<unsigned>(c));
      } else {
        piece = bytes;
      }
    }
    if (space) {
      line += ' ';
      ++characters;
    }
    space = false;
    line += piece;
    characters += CharactersIn(piece);
    ends.push_back({characters, line.size()});
  }
  if (characters <= limit) return line;
  // The longest beginning that leaves room for the ellipsis.
  size_t bytes = 0;
  for (const TEnd& end : ends) {
    if (end.Characters + 1 > limit) break;
    bytes = end.Bytes;
  }
  line.resize(bytes);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "…";
}

}  // namespace music
