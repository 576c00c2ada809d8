#include "scenario/scenario_file.h"

#include <cstring>
#include <utility>

#include "core/regular_file.h"

TScenarioFile ReadScenarioFile(const std::string& path) {
  TScenarioFile file;
  TRegularFile read = ReadRegularFile(path, kMaxScenarioBytes);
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
  file.text = std::move(read.bytes);
  return file;
}

std::string Shortened(const std::string& text, size_t maxBytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t next = i + 1;
    std::string piece;
    if (c == 0) {
      piece = "\\0";
    } else if (c == '\t') {
      piece = "\\t";
    } else if (c == '\n') {
      piece = "\\n";
    } else if (c == '\r') {
      piece = "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      piece = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
    } else {
      // A whole UTF-8 character: its first byte and its continuation bytes.
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
      piece = text.substr(i, next - i);
    }
    if (out.size() + piece.size() > maxBytes) return out + "…";
    out += piece;
    i = next;
  }
  return out;
}
