#include "ui/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QWindow>

#include "core/boxes.h"
#include "core/clock_list.h"
#include "core/control.h"
#include "core/guarded.h"
#include "input/announcements.h"
#include "ui/focus_return.h"
#include "ui/form_view.h"

namespace {

// Stands in for the player when no device could be set up at all.
class TNoMedia : public IMediaPlayer {
 public:
  void Open(const std::string&) override {
    throw TMediaError("Музыка недоступна: проигрыватель не создан");
  }
  void Play() override {}
  int64_t Length() override { return 0; }
  int64_t Position() override { return 0; }
};

}  // namespace

TQtPlatform::TQtPlatform(std::unique_ptr<IMediaPlayer> media) : media_(std::move(media)) {
  if (!media_) media_ = std::make_unique<TNoMedia>();
  clock_.start();
  wake_.setInterval(TClockList::kMinPeriodMs);
  QObject::connect(&wake_, &QTimer::timeout, [this] {
    // The toolkit sends a timer no event while one of its events is still
    // being handled, and a wake may open a box (the virus's message, the
    // music's error) whose loop must go on waking: the timer is started
    // afresh, a new one to the toolkit, before the wake runs.
    wake_.start();
    if (wakeReport_) Guarded([this] { wakeReport_(NowMs()); });
  });
}

TQtPlatform::~TQtPlatform() = default;

void TQtPlatform::StartClocks(TClockList* clocks, std::function<void(int64_t)> wake) {
  clocks_ = clocks;
  wakeReport_ = std::move(wake);
  wake_.start(static_cast<int>(clocks->WakePeriod()));
}

void TQtPlatform::StopClocks() {
  wake_.stop();
  clocks_ = nullptr;
  wakeReport_ = nullptr;
}

void TQtPlatform::AddView(TWindow* model, TFormView* view) { views_.insert(model, view); }

IMediaPlayer& TQtPlatform::Media() { return *media_; }

void TQtPlatform::RestartWakeTimer(int64_t periodMs) {
  if (clocks_) wake_.start(static_cast<int>(periodMs));
}

void TQtPlatform::Guarded(const std::function<void()>& handler) { RunGuarded(*boxes_, handler); }

void TQtPlatform::ModalRefused(const std::string&) { QApplication::beep(); }

bool TQtPlatform::BoxShown(const std::string& text) const {
  const QString wanted = QString::fromStdString(text);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == wanted)
      return true;
  return false;
}

QWidget* TQtPlatform::ActiveView() const {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return main_;
}

// The game's boxes carry captions only, as on every screen of the game: the
// style's own pictures on "OK", "Да" and "Нет" go, should a style other than
// the game's (TGameStyle) have put them there. Their text is shown as it
// stands: a box never guesses markup in it (a folder's name in the music's
// error may hold a '<').
namespace {
void PlainBox(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

// Shows the box with the focus on its default button, waits for the answer
// and gives the focus back. Enter answers with that button: the box is read
// from its title to it. The figures key works in it as in every window.
int Run(QMessageBox& box, QMessageBox::StandardButton byDefault,
        const std::function<void()>& figures) {
  box.setDefaultButton(byDefault);
  QShortcut figuresKey(Qt::Key_F2, &box);
  QObject::connect(&figuresKey, &QShortcut::activated, &box, figures);
  TFocusReturn back(box);
  QEventLoop loop;
  int answer = QMessageBox::NoButton;
  QObject::connect(&box, &QMessageBox::finished, &loop, [&](int result) {
    answer = result;
    loop.quit();
  });
  box.show();
  TakeFocus(box);
  loop.exec(QEventLoop::DialogExec);
  return answer;
}

// A box with an owner stands over the active window, which takes no input
// while it is open. A box without one leaves the game's windows usable; over
// a window that is open modally, though, the toolkit takes no input for a
// window outside it: the box goes with that window, still without modality.
int Run(QMessageBox& box, BoxKind kind, QMessageBox::StandardButton byDefault,
        const std::function<void()>& figures) {
  if (HasOwner(kind)) {
    box.setWindowModality(Qt::ApplicationModal);
  } else {
    if (QWidget* modal = QApplication::activeModalWidget()) box.setParent(modal, box.windowFlags());
    box.setWindowModality(Qt::NonModal);
  }
  return Run(box, byDefault, figures);
}

QString Title(BoxKind kind, const std::string& title) {
  return QString::fromStdString(BoxTitle(kind, title));
}
}  // namespace

// F2 in a box: the figures of the window it stands over, if any.
std::function<void()> TQtPlatform::FiguresOver(const QMessageBox& box) {
  return [this, &box] { SayFigures(box.parentWidget()); };
}

void TQtPlatform::Say(const std::string& text) {
  if (main_) main_->Announce(QString::fromStdString(text));
}

void TQtPlatform::SayFigures(const QWidget* window) {
  if (!main_ || !main_->Model()) return;
  const auto* view = dynamic_cast<const TFormView*>(window);
  const bool own = view && view->Model();
  main_->Announce(QString::fromStdString(FiguresKeySays(main_->Table(), *main_->Model(),
                                                        own ? &view->Table() : nullptr,
                                                        own ? view->Model() : nullptr)));
}

void TQtPlatform::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Title(BoxKind::Message, {}), QString::fromStdString(text),
                  QMessageBox::Ok, ActiveView());
  PlainBox(box);
  Run(box, BoxKind::Message, QMessageBox::Ok, FiguresOver(box));
}

void TQtPlatform::ShowWarning(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Warning, Title(BoxKind::Warning, title),
                  QString::fromStdString(text), QMessageBox::Ok);
  PlainBox(box);
  Run(box, BoxKind::Warning, QMessageBox::Ok, FiguresOver(box));
}

bool TQtPlatform::AskYesNo(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Critical, Title(BoxKind::Question, caption),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No);
  box.setObjectName("GameOverBox");
  PlainBox(box);
  return Run(box, BoxKind::Question, QMessageBox::Yes, FiguresOver(box)) == QMessageBox::Yes;
}

void TQtPlatform::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, Title(BoxKind::Error, {}), QString::fromStdString(text),
                  QMessageBox::Ok, ActiveView());
  box.setObjectName("ErrorBox");
  PlainBox(box);
  Run(box, BoxKind::Error, QMessageBox::Ok, FiguresOver(box));
}

bool TQtPlatform::ShowModal(TWindow& window) {
  TFormView* view = views_.value(&window);
  if (!view && viewMaker_) view = viewMaker_(&window);
  if (!view) return false;
  view->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // Quit ends this loop once it has the turn again: a loop opened inside it
  // (a box over the window) runs on until it returns, and the window stays
  // shown and modal meanwhile.
  const int listener = window.AddListener([&](TWindow::Change change) {
    if (change != TWindow::Change::Shown) loop.quit();
  });
  // The window is hidden once its showing is over (TModalGuard hides it
  // after this returns); then it gives the focus back and the watch goes.
  auto* back = new TFocusReturn(*view, view);
  window.SetVisible(true);
  TakeFocus(*view);
  if (window.Visible() && !window.CloseAsked()) loop.exec();
  window.RemoveListener(listener);
  if (!view->isVisible()) delete back;  // hidden already, or never shown
  return true;
}

void TQtPlatform::Terminate() {
  ended_ = true;
  QCoreApplication::quit();
}

void TQtPlatform::Minimise() {
  if (main_) main_->showMinimized();
}

void TQtPlatform::StartWindowDrag() {
  if (!main_ || main_->isMaximized()) return;
  if (QWindow* handle = main_->windowHandle()) handle->startSystemMove();
}
