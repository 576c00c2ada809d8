#pragma once
// Text from outside the game (the device check's answer, a library's error,
// a path) made fit for one line of a message box: what is not valid UTF-8
// and what would not print, or would turn the line around or hide part of it,
// is written out as an escape, so that nothing of it is lost and nothing of
// it acts.
#include <cstddef>
#include <string>
#include <string_view>

namespace music {

// `text` on one line, at most `limit` characters (an escape counts by its
// length), cut with "…" when longer:
// - valid UTF-8 is kept as it is;
// - a byte that is not is written \xNN (a folder's name in another encoding);
// - control characters are \xNN too (NUL among them), except tabs, line and
//   paragraph breaks, which become spaces;
// - characters that reorder or hide text (the bidirectional overrides and
//   isolates, zero-width ones) are \uNNNN;
// - runs of spaces become one, and none leads or trails.
std::string PrintableLine(std::string_view text, size_t limit);

}  // namespace music
