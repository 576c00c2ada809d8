#pragma once
// One running game: the state, the chance source, every window and the clock
// list. Nothing here is global, so every test builds a fresh one.
#include <memory>
#include <vector>

#include "core/modal_guard.h"
#include "core/music_retry.h"
#include "core/random_state.h"
#include "model/game_state.h"

class IPlatform;
class TWindow;
class TWindowTimer;
struct TFormSpec;
class TfrmMain;
class TfrmAbout;
class TfrmHard;
class TfrmSoft;
class TfrmBank;
class TBRC;

class TGameModel {
 public:
  // Program start: the state at its start values, the generator after its
  // start-up step, and the main window with its clocks counting from now.
  explicit TGameModel(IPlatform& platform);
  ~TGameModel();
  TGameModel(const TGameModel&) = delete;
  TGameModel& operator=(const TGameModel&) = delete;

  // The windows created hidden after the main window's start-up, in order.
  void CreateWindows();

  // A window of the game with the table it is built from and its own timer
  // (null where it has none). The one list of the windows: the screens, the
  // driver, the registry and the front door all go by it.
  struct TWindowEntry {
    TWindow* window;
    const TFormSpec& (*table)();
    TWindowTimer* timer;
  };
  // Every window that exists, the main window first, in the order created.
  std::vector<TWindowEntry> WindowEntries() const;
  std::vector<TWindow*> Windows() const;
  TWindow* FindWindow(std::string_view name) const;
  // The windows that have timers of their own, each with its timer.
  std::vector<std::pair<TWindow*, TWindowTimer*>> WindowTimers() const;

  // The game-over question: a new game on Yes, the end of the program on No.
  void GameOver();
  // Starts the music once and replays it when it has ended.
  void PlayMusic();

  // The platform as the game sees it: every box and modal window passes the
  // guard first. Declared before Platform, which refers to it.
  TModalGuard Modals;
  IPlatform& Platform;
  TGameState GameState;
  TRandomState RandomState;
  // Null until CreateWindows: the refresh tick runs during start-up already.
  std::unique_ptr<TfrmMain> frmMain;
  std::unique_ptr<TfrmAbout> frmAbout;
  std::unique_ptr<TfrmHard> frmHard;
  std::unique_ptr<TfrmSoft> frmSoft;
  std::unique_ptr<TfrmBank> frmBank;
  std::unique_ptr<TBRC> BRC;

 private:
  TMusicTries musicTries_;
};
