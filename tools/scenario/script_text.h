#pragma once
// Reading and writing the pieces of a scenario line: tokens, numbers, keys,
// hex byte strings, and values printed back in the file's own notation.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "core/hex.h"
#include "model/registry.h"

struct TToken {
  std::string text;
  bool quoted = false;
};

// Splits a line into tokens. Throws TScriptError on an unterminated quote or
// an unknown escape.
std::vector<TToken> Tokenize(std::string_view line);

// A value for a path of this type, or nullopt when the token is malformed.
std::optional<TValue> ParseValue(ValueType type, const TToken& token);
// The value as a scenario file would write it.
std::string FormatValue(ValueType type, const TValue& value);
std::string Quote(std::string_view text);

// Decimal or 0x hexadecimal; nullopt when malformed or outside [min, max].
std::optional<int64_t> ParseNumber(std::string_view text, int64_t min, int64_t max);
// A key name of the format: A..Z, Up, Down, Enter, Escape, HOLD1..3, TRIGGER.
std::optional<KeyCode> ParseKey(std::string_view name);

// An error that stops the file: not an exception the game would catch.
struct TScriptError {
  std::string message;
};
