#pragma once
// The file-system side of the saved game: reading a save without ever waiting
// on something that is not a file, and replacing one without leaving a half
// written file or stray temporaries behind.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The first maxRead bytes of the regular file at path (a symbolic link is
// followed), or nullopt when path names anything else (a pipe, a device, a
// folder), a file larger than maxSize, or one that cannot be opened or read.
// Never waits for a writer.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t maxSize,
                                           size_t maxRead);

// Writes bytes as the file at path without ever leaving it half written:
// a temporary file "<path>.XXXXXX" in the same folder, flushed, then renamed
// over the old one. The new file keeps the permission bits of the file it
// replaces; a first one gets 0666 less the umask. Temporaries of path that a
// game killed while saving left behind are removed first; one that another
// running game is still writing is left alone. write is how bytes reach the
// open file (a test may make it fail).
using TWriteFn = std::function<bool(int fd, std::string_view bytes)>;
bool ReplaceFile(const std::string& path, std::string_view bytes, const TWriteFn& write = {});
