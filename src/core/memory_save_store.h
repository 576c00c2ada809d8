#pragma once
// A save kept in memory only: the store of a platform that has no files (the
// driver's default, the unit tests).
#include <optional>
#include <string>
#include <string_view>

#include "core/platform.h"

class TMemorySaveStore : public ISaveStore {
 public:
  std::optional<std::string> Read(size_t maxBytes) override {
    if (!bytes || bytes->size() > maxBytes) return std::nullopt;
    return bytes;
  }
  bool Write(std::string_view written) override {
    if (refuses) return false;
    bytes = std::string(written);
    return true;
  }

  std::optional<std::string> bytes;  // nullopt: nothing saved
  bool refuses = false;              // every write fails, as a full disk
};
