#include "sim/scenario_file.h"

#include <cstring>

#include "core/regular_file.h"

TScenarioFile ReadScenarioFile(const std::string& path) {
  TScenarioFile file;
  const TRegularFile read = ReadRegularFile(path, kMaxScenarioBytes);
  switch (read.fault) {
    case TRegularFile::Fault::None: break;
    case TRegularFile::Fault::Open:
    case TRegularFile::Fault::Read:
      file.error = std::string("cannot read the file: ") + std::strerror(read.error);
      return file;
    case TRegularFile::Fault::NotRegular: file.error = "not a regular file"; return file;
    case TRegularFile::Fault::TooLarge:
      file.error = "the file is larger than " + std::to_string(kMaxScenarioBytes >> 20) + " MB";
      return file;
  }
  const std::string& bytes = read.bytes;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    file.lines.emplace_back(bytes, start, end - start);
    start = end + 1;
  }
  return file;
}

std::string Shortened(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  // Back off to the first byte of a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "…";
}
