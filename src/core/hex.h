#pragma once
// Bytes written as hex digits, two a byte: how a save travels between the
// page and the player's files, and how scenario files write bytes.
#include <optional>
#include <string>
#include <string_view>

// Hex digits, blanks allowed between bytes; nullopt when malformed.
std::optional<std::string> ParseHex(std::string_view hex);
// Upper-case digits, no blanks.
std::string FormatHex(std::string_view bytes);
