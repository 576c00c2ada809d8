#pragma once
// The save as the page keeps it: in the browser's storage, read and written
// at the moment the game asks, so that every tab of the site loads the
// newest save any of them made. Where the browser keeps no data of the site
// the page holds it in memory while it is open (screen.js, kvScreen.saveRead
// and kvScreen.saveWrite).
#include "core/platform.h"

class TPageSaveStore : public ISaveStore {
 public:
  std::optional<std::string> Read(size_t maxBytes) override;
  // False when the storage refused the bytes (full): the save stays as it was.
  bool Write(std::string_view bytes) override;
};
