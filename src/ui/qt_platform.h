#pragma once
// The game's platform on Qt: message boxes, modal windows that run real
// nested event loops, the 100 ms timer that wakes the clock list, the frame's
// system commands and the music player.
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/platform.h"
#include "persistence/save_file.h"
#include "persistence/save_io.h"

class QWidget;
class TClockList;
class TFormView;

class TQtPlatform : public IPlatform {
 public:
  // media may be null: then every open fails and the game stays silent.
  explicit TQtPlatform(std::unique_ptr<IMediaPlayer> media);
  ~TQtPlatform() override;

  // Starts the wake timer on the clock list's period; each wake reports the
  // time to `wake` (the game's front door).
  void StartClocks(TClockList* clocks, std::function<void(int64_t)> wake);
  void StopClocks();
  // The view that shows a model window, for modal showing and the frame.
  void AddView(TWindow* model, TFormView* view);
  // Builds the view of a window not yet shown, when it is to be shown modally.
  void SetViewMaker(std::function<TFormView*(TWindow*)> maker) { viewMaker_ = std::move(maker); }
  TFormView* View(TWindow* model) const { return views_.value(model); }
  void SetMainView(TFormView* view) { main_ = view; }
  TFormView* MainView() const { return main_; }

  void ShowMessage(const std::string& text) override;
  void ShowWarning(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool ShowModal(TWindow& window) override;
  void Terminate() override;
  bool Ended() const override { return ended_; }
  void Minimise() override;
  void StartWindowDrag() override;
  int64_t NowMs() override { return clock_.elapsed(); }
  void RestartWakeTimer(int64_t periodMs) override;
  IMediaPlayer& Media() override;
  // The save file in the working folder.
  ISaveStore& Saves() override { return saves_; }

  void ModalRefused(const std::string& why) override;
  // Said through the main window's notice board.
  void Say(const std::string& text) override;
  // The figures key (F2) in a window or a box over it: the main window's
  // figures, then the window's own (the bank's account).
  void SayFigures(const QWidget* window);
  // A box answered hides at once, though its loop may wait under another.
  bool BoxShown(const std::string& text) const override;

  // Runs a handler of the game, sending what it throws to the error box.
  void Guarded(const std::function<void()>& handler);
  // The game's own guard of its boxes, which the error box of Guarded goes
  // through too once the game exists.
  void RouteBoxesThrough(IPlatform& boxes) { boxes_ = &boxes; }

 private:
  QWidget* ActiveView() const;
  std::function<void()> FiguresOver(const class QMessageBox& box);

  std::unique_ptr<IMediaPlayer> media_;
  TSaveFileStore saves_{kSaveFileName};
  QElapsedTimer clock_;
  QTimer wake_;
  TClockList* clocks_ = nullptr;
  bool ended_ = false;
  QHash<TWindow*, TFormView*> views_;
  TFormView* main_ = nullptr;
  IPlatform* boxes_ = this;
  std::function<void(int64_t)> wakeReport_;
  std::function<TFormView*(TWindow*)> viewMaker_;
};
