#pragma once
// The file-system side of the saved game: replacing a save without leaving a
// half written file or stray temporaries behind.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Writes bytes as the file at path without ever leaving it half written:
// a temporary file "<path>.XXXXXX" in the same folder, flushed, then renamed
// over the old one. The new file keeps the permission bits of the file it
// replaces; a first one gets 0666 less the umask. Temporaries of path that a
// game killed while saving left behind are removed first; one that another
// running game is still writing is left alone. write is how bytes reach the
// open file (a test may make it fail).
using TWriteFn = std::function<bool(int fd, std::string_view bytes)>;
bool ReplaceFile(const std::string& path, std::string_view bytes, const TWriteFn& write = {});
