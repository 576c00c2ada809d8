#pragma once
// The file-system side of the saved game: reading a save without waiting on
// what is no file, and replacing it without leaving a half written file or
// stray temporaries behind.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/platform.h"

// Writes bytes as the file at path without ever leaving it half written:
// a temporary file "<path>.XXXXXX" in the same folder, flushed, then renamed
// over the old one. The new file keeps the permission bits of the file it
// replaces; a first one gets 0666 less the umask. Temporaries of path that a
// game killed while saving left behind are removed first; one that another
// running game is still writing is left alone. write is how bytes reach the
// open file (a test may make it fail).
using TWriteFn = std::function<bool(int fd, std::string_view bytes)>;
bool ReplaceFile(const std::string& path, std::string_view bytes, const TWriteFn& write = {});

// The save as a file: the desktop's in its working folder, the driver's in
// the scenario's folder. Read takes a plain file of at most maxBytes only
// (a folder, a pipe, a device or a longer file is none, and none is waited
// on); Write is ReplaceFile.
class TSaveFileStore : public ISaveStore {
 public:
  explicit TSaveFileStore(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Read(size_t maxBytes) override;
  bool Write(std::string_view bytes) override { return ReplaceFile(path_, bytes); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
