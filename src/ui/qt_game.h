#pragma once
// The game on screen: the running game, its platform and one view per window,
// put together in the start-up order.
#include <QTimer>
#include <memory>
#include <vector>

#include "ui/qt_platform.h"

class TGame;
class TFormView;
class TWindow;
class TWindowTimer;
struct TFormSpec;

class TQtGame {
 public:
  explicit TQtGame(std::unique_ptr<IMediaPlayer> media);
  ~TQtGame();

  // Start-up: the main window (its clocks count from here), the splash until
  // its gauge fills, the music, the main window shown, then the other windows.
  // The main window's controls are built while the splash is up, once its
  // first picture is on the screen: the player sees the splash sooner.
  void Start(bool withSplash = true);

  TGame& Game() { return *game_; }
  TQtPlatform& Platform() { return platform_; }
  // The view of a window, built now if the window has not been shown yet.
  TFormView* View(const QString& windowName);

 private:
  TFormView& AddView(const TFormSpec& spec, TWindow* model);
  // The windows after the main one get their widgets when first shown (or
  // asked for); their models exist from the start-up on.
  void AddViewWhenShown(const TFormSpec& spec, TWindow* model);
  TFormView* BuiltView(TWindow* model);
  void RunSplash();
  void BuildMainView();
  // Runs a window's display timer only while the window is shown, catching up
  // on the time it was hidden when it is shown again.
  void RunWhileShown(TWindow& window, TWindowTimer& timer);

  TQtPlatform platform_;
  std::unique_ptr<TGame> owned_;
  TGame* game_ = nullptr;  // from the first step of the start-up on
  std::vector<std::unique_ptr<TFormView>> views_;
  // Windows whose views are not built yet, with their tables.
  std::vector<std::pair<TWindow*, const TFormSpec*>> unbuilt_;
  // The toolkit timers that wake the windows' own timers while shown.
  std::vector<std::unique_ptr<QTimer>> windowTimers_;
};
