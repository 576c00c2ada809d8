// The save in the browser's storage, and what the page asks the game about
// it: how long a save can be, whether a file the player offers is one, and
// the save's bytes for the download button. The page holds the bytes; what a
// save is, the game's loader says.
#include "web/page_save.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/hex.h"
#include "persistence/save_file.h"
#include "web/exports.h"
#include "web/web_platform.h"

// clang-format off
// At most capacity bytes into out: their count, or -1 for no save (none, or
// a longer one, which is not decoded).
EM_JS(int, kv_page_save_read, (char* out, int capacity), {
  var bytes = kvScreen.saveRead(capacity);
  if (!bytes || bytes.length > capacity) return -1;
  HEAPU8.set(bytes, out);
  return bytes.length;
});
EM_JS(int, kv_page_save_write, (const char* data, int size), {
  return kvScreen.saveWrite(HEAPU8.slice(data, data + size)) ? 1 : 0;
});
// clang-format on

std::optional<std::string> TPageSaveStore::Read(size_t maxBytes) {
  // One byte past the bound tells a longer save from one that fits.
  std::string bytes(maxBytes + 1, '\0');
  const int n = kv_page_save_read(bytes.data(), static_cast<int>(bytes.size()));
  if (n < 0 || static_cast<size_t>(n) > maxBytes) return std::nullopt;
  bytes.resize(static_cast<size_t>(n));
  return bytes;
}

bool TPageSaveStore::Write(std::string_view bytes) {
  return kv_page_save_write(bytes.data(), static_cast<int>(bytes.size())) != 0;
}

namespace {

// What the last call returns to the page.
const char* Answer(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

extern "C" {

// The longest file that can be a save: the page reads no longer one.
EMSCRIPTEN_KEEPALIVE int kv_save_largest() { return static_cast<int>(LargestSaveBytes()); }

// A file the player offered, in hex (two digits a byte). Checked as loading
// checks a save, a save takes the save's place: 1, or 2 where the storage
// refused it and the save stays as it was. Anything else leaves the save as
// it was: 0.
EMSCRIPTEN_KEEPALIVE int kv_save_offer(const char* hex) {
  TPageSession* session = PageSession();
  const std::optional<std::string> bytes = ParseHex(hex);
  if (!session || !bytes || !DecodeSave(*bytes)) return 0;
  return session->platform.Saves().Write(*bytes) ? 1 : 2;
}

// The save as loading would find it, in hex; "" for none.
EMSCRIPTEN_KEEPALIVE const char* kv_save_bytes() {
  TPageSession* session = PageSession();
  if (!session) return Answer("");
  const std::optional<std::string> bytes = session->platform.Saves().Read(LargestSaveBytes());
  return Answer(bytes ? FormatHex(*bytes) : "");
}

}  // extern "C"
