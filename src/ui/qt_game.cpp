#include "ui/qt_game.h"

#include <QEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/game.h"
#include "app/start_up.h"
#include "model/brc.h"
#include "model/frm_about.h"
#include "model/frm_bank.h"
#include "model/frm_hard.h"
#include "model/frm_main.h"
#include "model/frm_soft.h"
#include "model/frm_zast.h"
#include "model/window_tables.h"
#include "shell/splash.h"
#include "ui/after_first_paint.h"
#include "ui/form_view.h"
#include "ui/window_placement.h"

TQtGame::TQtGame(std::unique_ptr<IMediaPlayer> media) : platform_(std::move(media)) {}

TQtGame::~TQtGame() {
  platform_.RouteBoxesThrough(platform_);
  platform_.StopClocks();
  views_.clear();  // views unhook from their models before the models go
  owned_.reset();
  game_ = nullptr;
}

TFormView& TQtGame::AddView(const TFormSpec& spec, TWindow* model) {
  auto guard = [this](const std::function<void()>& f) { platform_.Guarded(f); };
  views_.push_back(std::make_unique<TFormView>(spec, model, guard, &game_->Input));
  TFormView& view = *views_.back();
  if (model) platform_.AddView(model, &view);
  // F2 reads the main window's figures from any window, then the window's
  // own (the bank's account).
  view.SetFiguresKey([this, &view] { platform_.SayFigures(&view); });
  PlaceWhenFirstShown(view);
  return view;
}

TFormView* TQtGame::View(const QString& windowName) {
  for (const auto& v : views_)
    if (v->objectName() == windowName) return v.get();
  for (const auto& [model, spec] : unbuilt_)
    if (windowName == QLatin1String(spec->name)) return BuiltView(model);
  return nullptr;
}

void TQtGame::AddViewWhenShown(const TFormSpec& spec, TWindow* model) {
  unbuilt_.emplace_back(model, &spec);
  // The first showing builds the view, which missed it: shown here. From then
  // on the view's own listener follows the model (showing it twice is nothing).
  model->AddVisibilityListener([this, model](bool on) {
    if (on) BuiltView(model)->setVisible(true);
  });
}

TFormView* TQtGame::BuiltView(TWindow* model) {
  const auto entry = std::find_if(unbuilt_.begin(), unbuilt_.end(),
                                  [model](const auto& e) { return e.first == model; });
  if (entry == unbuilt_.end()) return platform_.View(model);
  const TFormSpec& spec = *entry->second;
  unbuilt_.erase(entry);
  return &AddView(spec, model);
}

void TQtGame::BuildMainView() {
  if (platform_.MainView()) return;
  TFormView& main = AddView(MainFormSpec(), game_->frmMain.get());
  platform_.SetMainView(&main);
}

void TQtGame::RunSplash() {
  TfrmZast splash;
  splash::Bind(splash);
  TFormView& view = AddView(SplashFormSpec(), &splash);
  TAfterFirstPaint buildMain(view, [this] { BuildMainView(); });
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout,
                   [&] { platform_.Guarded([&] { splash.Timer1.Tick(); }); });
  timer.start(splash.Timer1.Interval());
  platform_.Guarded([&] { platform_.ShowModal(splash); });
  timer.stop();
  std::erase_if(views_, [&](const auto& v) { return v.get() == &view; });
}

void TQtGame::RunWhileShown(TWindow& window, TWindowTimer& timer) {
  // Every window's timer runs, shown or hidden: the front door runs the
  // ticks a hidden window owes at each wake, before each event and when it
  // is shown. So the toolkit wakes it on its own interval only while it is
  // shown; a hidden bank would cost a hundred wake-ups a second for nothing.
  QTimer& qtTimer = *windowTimers_.emplace_back(std::make_unique<QTimer>());
  qtTimer.setInterval(timer.Interval());
  QObject::connect(&qtTimer, &QTimer::timeout, [this] {
    platform_.Guarded([this] { game_->Input.AdvanceWindowTimers(platform_.NowMs()); });
  });
  window.AddVisibilityListener([&qtTimer](bool on) {
    if (on)
      qtTimer.start();
    else
      qtTimer.stop();
  });
}

void TQtGame::Start(bool withSplash) {
  TStartUpHooks hooks;
  hooks.clocksStart = [this](TGame& game) {
    game_ = &game;
    platform_.RouteBoxesThrough(game.Platform);
    platform_.StartClocks(&game.frmMain->Timers, [&game](int64_t now) { game.Input.Wake(now); });
  };
  hooks.splash = [this, withSplash](TGame&) {
    if (withSplash) RunSplash();
    BuildMainView();  // unless the splash has built it already
  };
  owned_ = StartGame(platform_, hooks);

  for (const TGameModel::TWindowEntry& entry : game_->WindowEntries()) {
    if (entry.window == game_->frmMain.get()) continue;  // built with the splash
    AddViewWhenShown(entry.table(), entry.window);
    if (entry.timer) RunWhileShown(*entry.window, *entry.timer);
  }
  platform_.SetViewMaker([this](TWindow* model) { return BuiltView(model); });
}
