// What the page asks the game about the save file it keeps in the browser's
// storage: how long a save can be, whether a file the player offers is one,
// and the game's own words when the storage refused a save. The page holds
// the bytes; what a save is, the game's loader says.
#include <emscripten.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "persistence/save_file.h"
#include "web/exports.h"
#include "web/web_platform.h"

namespace fs = std::filesystem;

extern "C" {

// The longest file that can be a save: the page reads no longer one.
EMSCRIPTEN_KEEPALIVE int kv_save_largest() { return static_cast<int>(LargestSaveBytes()); }

// The page has put a file the player offered at `offered` in the working
// folder. Checked as loading checks the save file, a save takes the save
// file's place (1); anything else goes, and the save file stays as it was (0).
EMSCRIPTEN_KEEPALIVE int kv_save_offer(const char* offered) {
  std::error_code ec;
  if (ReadSaveFile(offered)) {
    fs::rename(offered, kSaveFileName, ec);
    if (!ec) return 1;
  }
  fs::remove(offered, ec);
  return 0;
}

// The browser's storage refused the save the game has just written, and the
// page has put back the file as it was before: the game says so as for any
// save it could not write.
EMSCRIPTEN_KEEPALIVE void kv_save_refused() {
  TPageSession* session = PageSession();
  if (!session) return;
  TPageEvent e{TPageEvent::Kind::Message};
  e.text = SaveFailedMessage();
  session->platform.Post(std::move(e));
}

}  // extern "C"
