// The window tables as a whole: what holds for every row of every window,
// rather than where each control stands (the rows say that themselves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "core/control.h"
#include "model/hard_catalogue.h"
#include "model/window_tables.h"
#include "sim/scripted_platform.h"

namespace {

const std::vector<const TFormSpec*>& Tables() {
  static const std::vector<const TFormSpec*> tables = {
      &MainFormSpec(), &SplashFormSpec(), &AboutFormSpec(), &HardFormSpec(),
      &SoftFormSpec(), &DefectFormSpec(), &BankFormSpec()};
  return tables;
}

std::string ParentOf(const TWidgetSpec& w) { return w.parent ? w.parent : ""; }

// A row of a window's table.
struct Row {
  std::string_view window, row;
};

// Controls that may overlap any other control of their parent: a strip,
// column or picture the others stand on, or a window the game opens over the
// rest.
constexpr Row kSpanning[] = {
    {"frmZast", "Image1"},   // the splash picture under the logo, the inset and the gauge
    {"frmMain", "Label1"},   // the title strip under the logo and the marks
    {"frmMain", "Label5"},   // the taskbar under the Start button
    {"frmMain", "Label7"},   // My Computer's title strip under its close box
    {"frmMain", "Label8"},   // its properties column under the properties
    {"frmMain", "Label15"},  // the scan's title strip under its close box
    {"frmMain", "Label18"},  // the browser's title strip under its close box
    {"frmMain", "Label25"},  // the favourites column under the favourites
    // The desktop's windows and the Start menu open over the icons, the
    // taskbar and one another.
    {"frmMain", "Panel3"},
    {"frmMain", "Panel1"},
    {"frmMain", "Panel4"},
    {"frmMain", "Panel6"},
};

// Controls in one place of which the game shows one at a time.
struct Stack {
  std::string_view window;
  std::vector<std::string_view> rows;
};
const Stack kStacks[] = {
    {"frmMain", {"Image21", "Image22", "Image23", "Image24"}},  // the mood's faces
    {"frmMain", {"Label17", "Label54"}},                        // the scan's two results
    // The browser's five pages, each over the text shown while none is open.
    {"frmMain", {"Label30", "Label47", "Mail", "Job", "Dosug", "Panel5", "Progr"}},
    {"frmMain", {"Label27", "Label28"}},  // the mailbox on offer, then the inbox
    {"frmMain", {"Label51", "Image29"}},  // the portal on offer, then the members' picture
};

// The controls that stand partly outside their parent at start: the browser
// is moved onto the desktop when it opens, and the desktop cuts off the
// Start menu's left edge.
constexpr Row kBeyondTheirParent[] = {{"frmMain", "Panel4"}, {"frmMain", "Panel6"}};

bool Listed(std::span<const Row> list, std::string_view window, std::string_view row) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Row& s) { return s.window == window && s.row == row; });
}

bool Stacked(std::string_view window, std::string_view a, std::string_view b) {
  for (const Stack& s : kStacks) {
    if (s.window != window) continue;
    const auto has = [&](std::string_view n) {
      return std::find(s.rows.begin(), s.rows.end(), n) != s.rows.end();
    };
    if (has(a) && has(b)) return true;
  }
  return false;
}

// Two controls overlap when they share more than the line of pixels along an
// edge; neighbours may share that line (the game's buttons along the top, the
// lines of the Start menu).
bool Overlap(const TWidgetSpec& a, const TWidgetSpec& b) {
  const int across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const int down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return across > 1 && down > 1;
}

TEST(WindowTables, NamesAreUniqueAndParentsComeFirst) {
  for (const TFormSpec* table : Tables()) {
    SCOPED_TRACE(table->name);
    std::map<std::string, WidgetKind> before;
    for (const TWidgetSpec& w : table->widgets) {
      if (w.parent) {
        ASSERT_TRUE(before.contains(w.parent)) << w.name << " under " << w.parent;
        EXPECT_EQ(before.at(w.parent), WidgetKind::Panel) << w.name << " under " << w.parent;
      }
      EXPECT_TRUE(before.emplace(w.name, w.kind).second) << w.name << " twice";
    }
    const auto isButton = [&](const char* name) {
      return name && before.contains(name) && before.at(name) == WidgetKind::Button;
    };
    if (table->defaultButton) {
      EXPECT_TRUE(isButton(table->defaultButton));
    }
    if (table->cancelButton) {
      EXPECT_TRUE(isButton(table->cancelButton));
    }
    // A tab order names every button of its window once, and may name the
    // other buttons the frame draws (a picture button, a mark).
    if (!table->tabOrder.empty()) {
      std::set<std::string> named, ordered, buttons;
      for (const char* name : table->tabOrder) {
        const bool framed =
            before.contains(name) &&
            (before.at(name) == WidgetKind::PictureButton || before.at(name) == WidgetKind::Mark);
        EXPECT_TRUE(isButton(name) || framed) << name;
        EXPECT_TRUE(named.insert(name).second) << name << " twice in the tab order";
        if (isButton(name)) ordered.insert(name);
      }
      for (const TWidgetSpec& w : table->widgets)
        if (w.kind == WidgetKind::Button) buttons.insert(w.name);
      EXPECT_EQ(ordered, buttons);
    }
  }
}

TEST(WindowTables, ControlsOfOneParentStandApartUnlessListed) {
  std::set<std::string> overlapsSeen;
  for (const TFormSpec* table : Tables()) {
    const std::string_view window = table->name;
    const std::vector<TWidgetSpec>& rows = table->widgets;
    for (size_t i = 0; i < rows.size(); ++i) {
      for (size_t j = i + 1; j < rows.size(); ++j) {
        const TWidgetSpec& a = rows[i];
        const TWidgetSpec& b = rows[j];
        if (ParentOf(a) != ParentOf(b) || !Overlap(a, b)) continue;
        for (const TWidgetSpec* w : {&a, &b})
          if (Listed(kSpanning, window, w->name))
            overlapsSeen.insert(std::string(window) + "." + w->name);
        if (Stacked(window, a.name, b.name)) {
          overlapsSeen.insert(std::string(window) + "." + a.name);
          overlapsSeen.insert(std::string(window) + "." + b.name);
        }
        const bool intended = Listed(kSpanning, window, a.name) ||
                              Listed(kSpanning, window, b.name) || Stacked(window, a.name, b.name);
        EXPECT_TRUE(intended) << window << ": " << a.name << " overlaps " << b.name;
      }
    }
  }
  // Every listed control does overlap: the lists say no more than the screens.
  for (const Row& s : kSpanning)
    EXPECT_TRUE(overlapsSeen.contains(std::string(s.window) + "." + std::string(s.row)))
        << s.window << "." << s.row << " overlaps nothing";
  for (const Stack& s : kStacks)
    for (std::string_view row : s.rows)
      EXPECT_TRUE(overlapsSeen.contains(std::string(s.window) + "." + std::string(row)))
          << s.window << "." << row << " is in a stack it does not overlap";
}

TEST(WindowTables, ControlsStandInsideTheirParentUnlessListed) {
  for (const TFormSpec* table : Tables()) {
    std::map<std::string, const TWidgetSpec*> byName;
    for (const TWidgetSpec& w : table->widgets) byName[w.name] = &w;
    for (const TWidgetSpec& w : table->widgets) {
      const int width = w.parent ? byName.at(w.parent)->width : table->width;
      const int height = w.parent ? byName.at(w.parent)->height : table->height;
      const bool inside =
          w.left >= 0 && w.top >= 0 && w.left + w.width <= width && w.top + w.height <= height;
      EXPECT_NE(inside, Listed(kBeyondTheirParent, table->name, w.name))
          << table->name << "." << w.name;
      EXPECT_GT(w.width, 0) << table->name << "." << w.name;
      EXPECT_GT(w.height, 0) << table->name << "." << w.name;
    }
  }
}

// What the player can click (a button, a mark, a control under the pointing
// hand) does something, or is listed here as doing nothing.
TEST(WindowTables, EveryClickableControlHasAHandler) {
  // The photo on the entertainment page shows the hand as the page was
  // drawn; the orders beside it are what the player clicks.
  const std::set<std::string> kStatic = {"frmMain.Image28"};
  TScriptedPlatform platform;
  TGame game{platform};
  game.CreateWindows();  // every window bound, as once the program has started
  std::map<std::string, TWindow*> models;
  for (TWindow* w : game.Windows()) models[w->Name()] = w;
  std::set<std::string> staticSeen;
  for (const TFormSpec* table : Tables()) {
    if (!models.contains(table->name)) continue;  // the splash takes no clicks
    for (const TWidgetSpec& w : table->widgets) {
      const bool clickable = w.kind == WidgetKind::Button || w.kind == WidgetKind::PictureButton ||
                             w.kind == WidgetKind::Mark || w.handCursor;
      if (!clickable) continue;
      const std::string where = std::string(table->name) + "." + w.name;
      const TControl* c = models.at(table->name)->Find(w.name);
      ASSERT_NE(c, nullptr) << where;
      const bool handled = c->OnClick || c->OnMouseDown;
      if (kStatic.contains(where)) {
        staticSeen.insert(where);
        EXPECT_FALSE(handled) << where << " is listed as static but has a handler";
      } else {
        EXPECT_TRUE(handled) << where << " looks clickable and does nothing";
      }
    }
  }
  EXPECT_EQ(staticSeen, kStatic);
}

// What a screen reader is told comes from the rows: a label named for a
// control is a row of the same window with a caption, in the control's
// parent or over it; a picture says what it shows unless it only draws; what
// only draws takes no clicks.
TEST(WindowTables, ScreenReaderRowsHoldTogether) {
  TScriptedPlatform platform;
  TGame game{platform};
  game.CreateWindows();
  std::map<std::string, TWindow*> models;
  for (TWindow* w : game.Windows()) models[w->Name()] = w;
  for (const TFormSpec* table : Tables()) {
    std::map<std::string, const TWidgetSpec*> byName;
    for (const TWidgetSpec& w : table->widgets) byName[w.name] = &w;
    for (const TWidgetSpec& w : table->widgets) {
      const std::string where = std::string(table->name) + "." + w.name;
      if (w.labelledBy) {
        const auto label = byName.find(w.labelledBy);
        ASSERT_NE(label, byName.end()) << where << " is labelled by a row the window lacks";
        EXPECT_NE(label->second, &w) << where;
        EXPECT_EQ(label->second->kind, WidgetKind::Label) << where;
        EXPECT_STRNE(label->second->caption, "") << where << " is labelled by an empty label";
        // Beside it, inside it (a group's heading in its panel), or beside its parent.
        const std::string labelParent = ParentOf(*label->second);
        EXPECT_TRUE(
            labelParent == ParentOf(w) || labelParent == w.name ||
            (w.parent && byName.count(w.parent) && ParentOf(*byName.at(w.parent)) == labelParent))
            << where << ": its label stands elsewhere";
      }
      if (w.kind == WidgetKind::Picture) {
        EXPECT_TRUE(w.decoration || *w.hint || w.accessibleName)
            << where << " shows something a screen reader cannot name";
      }
      if (w.decoration) {
        EXPECT_FALSE(w.handCursor || w.figure || *w.caption) << where << " is more than drawing";
        const TControl* c =
            models.contains(table->name) ? models.at(table->name)->Find(w.name) : nullptr;
        if (c) {
          EXPECT_FALSE(c->OnClick || c->OnMouseDown) << where << " only draws but takes clicks";
        }
      }
      if (w.announced) {
        EXPECT_TRUE(w.figure) << where;
      }
    }
  }
}

// The hardware shop's panels hold the catalogue in its order, a group to a
// panel, top to bottom, evenly spaced, one size per panel and in its middle:
// the order a processor's or a disk's code in the save file counts in.
TEST(WindowTables, HardwareShopPanelsFollowTheCatalogue) {
  const TFormSpec& shop = HardFormSpec();
  std::map<std::string, const TWidgetSpec*> byName;
  std::vector<std::string> panels;
  for (const TWidgetSpec& w : shop.widgets) {
    byName[w.name] = &w;
    if (w.kind == WidgetKind::Panel) panels.push_back(w.name);
  }
  ASSERT_EQ(panels.size(), 4u);
  std::span<const THardItem> items = HardCatalogue();
  ASSERT_EQ(items.size(), 32u);
  for (size_t p = 0; p < panels.size(); ++p) {
    SCOPED_TRACE(panels[p]);
    const TWidgetSpec& panel = *byName.at(panels[p]);
    std::vector<const TWidgetSpec*> buttons;
    for (const TWidgetSpec& w : shop.widgets)
      if (w.kind == WidgetKind::Button && ParentOf(w) == panels[p]) buttons.push_back(&w);
    ASSERT_EQ(buttons.size(), 8u);
    const int step = (buttons[7]->top - buttons[0]->top) / 7;
    for (size_t row = 0; row < buttons.size(); ++row) {
      const TWidgetSpec& b = *buttons[row];
      const THardItem& item = items[p * 8 + row];
      EXPECT_EQ(b.name, "Button" + std::to_string(item.button));
      EXPECT_STREQ(b.caption, item.caption) << b.name;
      EXPECT_EQ(b.width, buttons[0]->width) << b.name;
      EXPECT_EQ(b.height, buttons[0]->height) << b.name;
      EXPECT_LE(std::abs(2 * b.left + b.width - panel.width), 1) << b.name << " off the middle";
      EXPECT_EQ(b.top, buttons[0]->top + static_cast<int>(row) * step) << b.name;
      // The ISDN modem is sold only after the 56K one.
      EXPECT_EQ(b.enabled, item.group != HardGroup::ModemIsdn) << b.name;
    }
  }
}

}  // namespace
