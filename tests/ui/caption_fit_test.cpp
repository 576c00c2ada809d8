// Every caption of every window fits its control at the font its row gives,
// as the screens draw it with the free fonts that stand in for theirs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>
#include <set>
#include <string>

#include "app/game.h"
#include "model/window_tables.h"
#include "support/silent_media.h"
#include "ui/form_view.h"
#include "ui/qt_game.h"

namespace {

// What the player reads: line breaks as the toolkit writes them, and no "&"
// that marks a key.
QString Shown(const char* caption) {
  QString text = QString::fromUtf8(caption).replace("\r\n", "\n");
  text.remove(QRegularExpression("&(?!&)"));
  return text;
}

int Widest(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Where a push button draws its caption (and its glyph, if it has one).
QRect ButtonContents(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

TEST(Captions, FitTheirControlsAtTheTablesFont) {
  // One-line labels the screen widens to their caption, as the free font
  // runs a little wider than the one the row was measured in.
  const std::set<std::string> kWidened = {"frmAbout.Label1"};
  // Wrapped texts with a line no break can shorten, cut at the box's edge:
  // the browser's rule of dashes across its error page.
  const std::set<std::string> kCut = {"frmMain.Label47"};
  TQtGame game{std::make_unique<TSilentMedia>()};
  game.Start(false);
  const TFormView splash(SplashFormSpec(), nullptr, [](const std::function<void()>& f) { f(); });
  const std::pair<const TFormSpec*, const TFormView*> windows[] = {
      {&SplashFormSpec(), &splash},
      {&MainFormSpec(), game.View("frmMain")},
      {&AboutFormSpec(), game.View("frmAbout")},
      {&HardFormSpec(), game.View("frmHard")},
      {&SoftFormSpec(), game.View("frmSoft")},
      {&BankFormSpec(), game.View("frmBank")},
      {&DefectFormSpec(), game.View("BRC")}};
  std::set<std::string> widenedSeen, cutSeen;
  for (const auto& [table, view] : windows) {
    ASSERT_NE(view, nullptr) << table->name;
    for (const TWidgetSpec& w : table->widgets) {
      // A mark shows a corner of its letter as a coloured dot.
      if (!*w.caption || w.kind == WidgetKind::Mark) continue;
      const std::string where = std::string(table->name) + "." + w.name;
      const QWidget* widget = view->Widget(w.name);
      ASSERT_NE(widget, nullptr) << where;
      const QFontMetrics metrics(widget->font());  // the row's font, as the screen resolved it
      const QString text = Shown(w.caption);
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QRect room = ButtonContents(*button);
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        EXPECT_LE(glyph + Widest(metrics, text), room.width()) << where;
        EXPECT_LE(metrics.height(), room.height()) << where;
      } else if (w.wordWrap) {
        const QRect needs =
            metrics.boundingRect(QRect(0, 0, w.width, 10000), Qt::TextWordWrap, text);
        EXPECT_LE(needs.height(), w.height) << where << ": " << needs.height() << " px of text";
        if (needs.width() > w.width && kCut.contains(where)) {
          cutSeen.insert(where);
        } else {
          EXPECT_LE(needs.width(), w.width) << where << ": a word wider than the box";
        }
      } else {
        if (Widest(metrics, text) > w.width && kWidened.contains(where)) {
          widenedSeen.insert(where);
        } else {
          EXPECT_LE(Widest(metrics, text), w.width) << where;
        }
        // The letters themselves, without the line's spacing.
        const int lines = text.count('\n') + 1;
        EXPECT_LE(metrics.tightBoundingRect(text.split('\n').first()).height() +
                      (lines - 1) * metrics.lineSpacing(),
                  w.height)
            << where;
      }
    }
  }
  EXPECT_EQ(widenedSeen, kWidened);
  EXPECT_EQ(cutSeen, kCut);
}

}  // namespace
