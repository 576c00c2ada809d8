// libFuzzer target: any bytes as the save file (make fuzz, scripts/fuzz.sh).
//
// Each input is decoded and applied to a fresh game, which then runs one
// refresh tick on virtual time; the same bytes are also loaded from a real
// file through the Load button's path. Beyond what the sanitizers catch, the
// target stops on a loaded game that a save and a second load would not give
// back unchanged, on a file load that differs from the decoded one, and on a
// refresh that leaves MemoryMb above its cap.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "core/control.h"
#include "model/frm_main.h"
#include "persistence/save_file.h"
#include "sim/scripted_platform.h"
#include "sim/virtual_start.h"

namespace {

// A fresh program as the headless driver starts it. Every box or window the
// game opens is answered at once: OK, Yes to the game-over question.
struct TProgram {
  TScriptedPlatform platform;
  std::unique_ptr<TGame> program = Start(platform);
  TGame& game = *program;

  static std::unique_ptr<TGame> Start(TScriptedPlatform& platform) {
    platform.SetNestedLoop([&platform](const std::function<bool()>&) {
      const auto& modals = platform.Modals();
      if (modals.empty()) return;
      TOpenModal& top = *modals.back();
      top.yes = true;
      top.closed = true;
      if (top.window) top.window->SetVisible(false);
    });
    return StartOnVirtualTime(platform);
  }

  bool Languages(int i) const { return game.frmMain->LanguageLabel(i).Visible(); }
};

bool SameLoad(const TProgram& a, const TProgram& b) {
  if (!(a.game.GameState == b.game.GameState)) return false;
  for (int i = 1; i <= 6; ++i)
    if (a.Languages(i) != b.Languages(i)) return false;
  return true;
}

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "save file fault: %s\n", what);
  std::abort();
}

std::string gWorkDir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // LoadGame reads from the working directory: give it one of its own.
  std::string tmpl = (std::filesystem::temp_directory_path() / "kvarnus-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) Fault("no temporary folder");
  gWorkDir = tmpl;
  std::filesystem::current_path(gWorkDir);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(gWorkDir, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Decoded and applied directly.
  TProgram loaded;
  const std::optional<TSavedGame> save = DecodeSave(bytes);
  if (save) {
    ApplySave(loaded.game, *save);
    // What was loaded survives a save and another load.
    TProgram again;
    const std::optional<TSavedGame> resaved = DecodeSave(EncodeSave(loaded.game));
    if (!resaved) Fault("a save of a loaded game does not decode");
    ApplySave(again.game, *resaved);
    if (!SameLoad(loaded, again)) Fault("a loaded game does not come back from its own save");
  }

  // The same bytes as the file behind the Load button.
  {
    std::ofstream f(kSaveFileName, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  TProgram fromFile;
  fromFile.platform.SetSaves(std::make_unique<TSaveFileStore>(kSaveFileName));
  LoadGame(fromFile.game);
  // A file too short for a record, or too large to be a save, changes nothing.
  static const TProgram fresh;
  const bool loads = save.has_value();
  if (!SameLoad(loads ? loaded : fresh, fromFile))
    Fault("loading the file differs from decoding its bytes");

  // The loaded game goes on: one refresh tick brings the windows into line.
  loaded.platform.Wait(100);
  if (loaded.game.GameState.MemoryMb > 4048) Fault("MemoryMb above its cap after a refresh");
  return 0;
}
