#include "sim/command_source.h"

#include <string>
#include <string_view>

#include "sim/scenario_file.h"

bool TFileCommands::Next(std::vector<TToken>& tokens) {
  while (line_ < lines_.size()) {
    std::string_view line = lines_[line_++];
    if (line.size() > kMaxLineBytes)
      throw TScriptError{"the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    tokens = Tokenize(line);
    return true;
  }
  return false;
}
