#include "scenario/command_source.h"

#include <string>
#include <string_view>

#include "scenario/scenario_file.h"

bool TFileCommands::Next(std::vector<TToken>& tokens) {
  const std::string_view text = text_;
  while (next_ < text.size()) {
    size_t end = text.find('\n', next_);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(next_, end - next_);
    next_ = end + 1;
    ++line_;
    if (line.size() > kMaxLineBytes)
      throw TScriptError{"the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    tokens = Tokenize(line);
    return true;
  }
  return false;
}
