#pragma once
// Reading a scenario file with bounds: only a regular file, opened without
// waiting (a FIFO or a device is refused, not waited on), no larger than
// kMaxScenarioBytes. Lines longer than kMaxLineBytes are refused when the
// driver reaches them (TFileCommands).
#include <cstddef>
#include <string>

inline constexpr size_t kMaxScenarioBytes = 16u << 20;
inline constexpr size_t kMaxLineBytes = 64u << 10;

struct TScenarioFile {
  std::string text;   // the whole file; TFileCommands cuts it into lines as it goes
  std::string error;  // why the file cannot be run; empty when it can
};

TScenarioFile ReadScenarioFile(const std::string& path);

// A piece of text fit for an error line: control bytes written out visibly
// (\0, \t, \x1B, ...), so that a name with a NUL inside does not read like a
// valid one, and at most maxBytes of the result, cut at a character (or
// escape) boundary, with "…" where it was cut.
std::string Shortened(const std::string& text, size_t maxBytes = 200);
