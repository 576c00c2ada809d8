// The game on a high-density screen: started offscreen at the scale factor
// QT_SCALE_FACTOR gives (2 when unset), every window keeps the places and
// sizes of its window table, the main window grabs at its size times the
// factor, the pictures are painted for the screen's pixels rather than
// blown up from a small copy, no label cuts off its caption, and every
// window and box, and each window of the desktop inside the main window,
// opens on the screen (1024x768, a small one at scale 2).
// The grabs are kept as screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "input/front_door.h"
#include "model/frm_main.h"
#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"
#include "model/window_tables.h"
#include "support/silent_media.h"
#include "tick/refresh_tick.h"
#include "ui/fonts.h"
#include "ui/form_view.h"
#include "ui/pictures.h"
#include "ui/qt_game.h"

namespace {

qreal Factor() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

QSize DevicePixels(QSize logical) {
  return QSize(qRound(logical.width() * Factor()), qRound(logical.height() * Factor()));
}

void SaveShot(const QPixmap& shot, const QString& window) {
  const QDir dir(QStringLiteral(SCREENSHOT_DIR));
  QDir().mkpath(dir.path());
  shot.save(dir.filePath(QStringLiteral("%1@%2x.png").arg(window).arg(Factor())));
}

// The largest difference of any channel, alpha included, between two
// pictures of the same size.
int Difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (x.size() != y.size()) return 255;
  int worst = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return worst;
}

const std::vector<const TFormSpec*>& Tables() {
  static const std::vector<const TFormSpec*> tables = {&MainFormSpec(), &AboutFormSpec(),
                                                       &HardFormSpec(), &SoftFormSpec(),
                                                       &BankFormSpec(), &DefectFormSpec()};
  return tables;
}

// Labels on one line take the width of their caption; the rest keep the
// size of their table row.
bool SizesToItsCaption(const TWidgetSpec& w) { return w.kind == WidgetKind::Label && !w.wordWrap; }

// Where a label that grew stands: from its left edge, its right edge or its
// middle, as its text is aligned; never narrower than its row.
void ExpectGrownFromItsAnchor(const QWidget& label, const TWidgetSpec& w) {
  const QRect row(w.left, w.top, w.width, w.height);
  const QRect now = label.geometry();
  EXPECT_EQ(now.top(), row.top()) << w.name;
  EXPECT_EQ(now.height(), row.height()) << w.name;
  EXPECT_GE(now.width(), row.width()) << w.name;
  if (w.rightAligned)
    EXPECT_EQ(now.right(), row.right()) << w.name;
  else if (w.centred)
    EXPECT_LE(std::abs(now.center().x() - row.center().x()), 1) << w.name;
  else
    EXPECT_EQ(now.left(), row.left()) << w.name;
}

// The widest line of a label's caption, or 0 when it fits.
int Overflow(const QLabel& label) {
  int widest = 0;
  for (const QString& line : label.text().split('\n'))
    widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
  return widest > label.contentsRect().width() ? widest : 0;
}

// Where a window opened: its frame's top-left corner, and so the start of its
// title, in the screen's available area, and all of the frame in it along
// each side where it fits.
void ExpectOnTheScreen(const QWidget& window) {
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  SCOPED_TRACE(QStringLiteral("%1: frame %2,%3 %4x%5 in %6x%7")
                   .arg(window.objectName())
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(area.width())
                   .arg(area.height())
                   .toStdString());
  EXPECT_TRUE(area.contains(frame.topLeft()));
  EXPECT_TRUE(area.contains(window.geometry().topLeft()));
  if (frame.width() <= area.width()) {
    EXPECT_GE(frame.left(), area.left());
    EXPECT_LE(frame.right(), area.right());
  }
  if (frame.height() <= area.height()) {
    EXPECT_GE(frame.top(), area.top());
    EXPECT_LE(frame.bottom(), area.bottom());
  }
}

// The box the platform has open, or null.
QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

class HighDensity : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start(/*withSplash=*/false);
    QApplication::processEvents();
  }
  TQtGame game{std::make_unique<TSilentMedia>()};
};

TEST_F(HighDensity, WindowsKeepTheirLayout) {
  for (const TFormSpec* table : Tables()) {
    SCOPED_TRACE(table->name);
    TFormView* view = game.View(table->name);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(table->width, table->height));
    for (const TWidgetSpec& w : table->widgets) {
      const QWidget* widget = view->Widget(w.name);
      ASSERT_NE(widget, nullptr) << w.name;
      if (SizesToItsCaption(w))
        ExpectGrownFromItsAnchor(*widget, w);
      else
        EXPECT_EQ(widget->geometry(), QRect(w.left, w.top, w.width, w.height)) << w.name;
    }
    const QPixmap shot = view->grab();
    EXPECT_EQ(shot.devicePixelRatio(), Factor());
    EXPECT_EQ(shot.size(), DevicePixels(view->size()));
    SaveShot(shot, table->name);
  }
}

TEST_F(HighDensity, MainWindowShowsSharpPictures) {
  TFormView* main = game.View("frmMain");
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->isVisible());
  EXPECT_EQ(main->devicePixelRatioF(), Factor());
  const QPixmap shot = main->grab();
  EXPECT_EQ(shot.size(), DevicePixels({MainFormSpec().width, MainFormSpec().height}));

  // The logo in the corner of the title strip, as its widget paints it.
  QWidget* logo = main->Widget("Image25");
  ASSERT_NE(logo, nullptr);
  const QPixmap sharp = pictures::Draw("logo", logo->size(), Factor());
  ASSERT_EQ(sharp.size(), DevicePixels(logo->size()));
  QImage shown(sharp.size(), QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(Factor());
  shown.fill(Qt::transparent);
  logo->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_LE(Difference(shown, sharp.toImage()), 2)
      << "the logo on screen is not the one painted for this density";

  // The same logo painted for an ordinary screen and enlarged looks
  // different enough that the comparison above tells the two apart.
  if (Factor() > 1) {
    const QImage enlarged =
        pictures::Draw("logo", logo->size(), 1)
            .toImage()
            .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(Difference(enlarged, sharp.toImage()), 20);
  }
}

TEST_F(HighDensity, NoLabelCutsOffItsCaption) {
  // What the game writes into its labels, the longest texts of each kind.
  struct Written {
    const char* window;
    const char* control;
    std::vector<std::string> texts;
  };
  std::vector<std::string> parts = {"Дисковод 3,5", "Звук", "Колонки", "Модем"};
  std::vector<std::string> processors, systems;
  for (const THardItem& item : HardCatalogue()) {
    if (item.group == HardGroup::Processor) processors.push_back(item.text);
    if (item.group == HardGroup::HardDisk || item.group == HardGroup::CdRom)
      parts.push_back(item.text);
  }
  for (const TSoftItem& item : SoftCatalogue())
    if (item.kind == SoftKind::System) systems.push_back(item.caption);
  const std::string lowest = std::to_string(INT32_MIN);
  const Written written[] = {
      {"frmMain", "Svoystva", parts},    {"frmMain", "Processor", processors},
      {"frmMain", "Osys", systems},      {"frmMain", "Memory", {lowest}},
      {"frmMain", "lblMoney", {lowest}}, {"frmMain", "lblStaj", {lowest}},
      {"frmBank", "Label4", {lowest}},   {"frmBank", "Label5", {lowest}},
      {"frmHard", "Label6", {lowest}},   {"frmSoft", "Cena", {lowest}},
  };
  for (const Written& w : written) {
    TFormView* view = game.View(w.window);
    ASSERT_NE(view, nullptr) << w.window;
    TControl* control = view->Model()->Find(w.control);
    auto* label = qobject_cast<QLabel*>(view->Widget(w.control));
    ASSERT_TRUE(control && label) << w.window << "." << w.control;
    for (const std::string& text : w.texts) {
      control->SetCaption(text);
      EXPECT_EQ(Overflow(*label), 0)
          << w.control << " \"" << text << "\" in " << label->contentsRect().width() << " px";
    }
  }

  // And every one-line label of every window, as it stands now.
  for (const TFormSpec* table : Tables()) {
    TFormView* view = game.View(table->name);
    for (const TWidgetSpec& w : table->widgets) {
      if (!SizesToItsCaption(w)) continue;
      const auto* label = qobject_cast<const QLabel*>(view->Widget(w.name));
      ASSERT_NE(label, nullptr) << table->name << "." << w.name;
      EXPECT_EQ(Overflow(*label), 0)
          << table->name << "." << w.name << " \"" << label->text().toStdString() << "\" in "
          << label->contentsRect().width() << " px";
    }
  }
}

TEST_F(HighDensity, EveryWindowOpensOnTheScreen) {
  ExpectOnTheScreen(*game.View("frmMain"));
  for (const TGameModel::TWindowEntry& entry : game.Game().WindowEntries()) {
    if (entry.window == game.Game().frmMain.get()) continue;
    entry.window->SetVisible(true);
    TFormView* view = game.Platform().View(entry.window);
    ASSERT_NE(view, nullptr) << entry.table().name;
    ASSERT_TRUE(view->isVisible()) << entry.table().name;
    ExpectOnTheScreen(*view);
    entry.window->SetVisible(false);
  }
}

// The desktop's own windows inside the main window, each opened by its icon
// through the front door: all of it on the screen, as each fits on a
// 1024x768 one at any of the scales (the desktop does, in the main window at
// the screen's corner), and its title strip with it.
TEST_F(HighDensity, EveryWindowOfTheDesktopOpensOnTheScreen) {
  TGame& model = game.Game();
  TGameState& s = model.GameState;
  s.HasMonitor = s.HasProcessor = s.HasHardDisk = s.HasMemory = s.HasMouseKeyboard = 1;
  s.OsName = "Windows 98";
  s.HasModem = s.HasAntivirus = 1;
  // The refresh tick shows the desktop and its icons.
  refresh_tick::UpdataTimer(model);
  QApplication::processEvents();
  struct Opened {
    const char* icon;
    const char* window;
    const char* title;  // its title strip
  };
  const Opened desktop[] = {
      {"Image15", "Panel3", "Label7"},   // My Computer
      {"Image19", "Panel4", "Label18"},  // the browser
      {"Image17", "Panel1", "Label15"},  // the virus scan
  };
  TFormView& main = *game.View("frmMain");
  const QRect area = main.screen()->availableGeometry();
  for (const Opened& o : desktop) {
    SCOPED_TRACE(o.window);
    ASSERT_EQ(model.Input.Click(model.frmMain->Control(o.icon)), Refusal::None);
    QApplication::processEvents();
    const QWidget* window = main.Widget(o.window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const QRect shown(window->mapToGlobal(QPoint(0, 0)), window->size());
    EXPECT_TRUE(area.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    // And none of it cut off by the desktop it stands in.
    EXPECT_EQ(window->visibleRegion().boundingRect(), window->rect());
    const QWidget* title = main.Widget(o.title);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(area.contains(QRect(title->mapToGlobal(QPoint(0, 0)), title->size())));
  }
}

TEST_F(HighDensity, EveryBoxOpensOnTheScreen) {
  const std::string text = "Нафига нужны диски если нету Компьютера";
  TQtPlatform& platform = game.Platform();
  const std::pair<const char*, std::function<void()>> boxes[] = {
      {"message", [&] { platform.ShowMessage(text); }},
      {"warning", [&] { platform.ShowWarning(text, "Внимание"); }},
      {"question", [&] { platform.AskYesNo(text, "Game Over"); }},
      {"error", [&] { platform.ShowError(text); }},
  };
  for (const auto& [kind, open] : boxes) {
    SCOPED_TRACE(kind);
    bool seen = false;
    // Runs inside the box's own loop, once it is up.
    QTimer::singleShot(0, [&] {
      QMessageBox* box = OpenBox();
      seen = box != nullptr;
      if (!box) return;
      ExpectOnTheScreen(*box);
      box->done(QMessageBox::Ok);
    });
    open();
    EXPECT_TRUE(seen);
  }
}

// The splash, up only during the start-up, in a game of its own.
TEST(HighDensitySplash, OpensOnTheScreen) {
  bool seen = false;
  TQtGame splashed{std::make_unique<TSilentMedia>()};
  // The splash's loop runs before the main window is shown.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != QLatin1String(SplashFormSpec().name) || !w->isVisible()) continue;
      seen = true;
      ExpectOnTheScreen(*w);
    }
  });
  splashed.Start(/*withSplash=*/true);
  EXPECT_TRUE(seen);
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen screen set to 1024x768: at scale 2 the main window is
  // larger than it.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_CONFIG);
  if (Factor() <= 0) qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
