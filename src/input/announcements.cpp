#include "input/announcements.h"

#include <cstdlib>

#include "input/control_view.h"
#include "model/spoken_names.h"

namespace {

bool Watched(const TWidgetSpec& row) {
  return row.announcedWhenShown || row.announcedAdded || row.announcedJump > 0;
}

// Shown along its parents, whether or not its window is: a window that
// opens is read as a whole, and it is the control's own coming into sight
// inside a shown window that is told.
bool ShownInItsWindow(const TControl& c) {
  for (const TControl* at = &c; at; at = at->Parent())
    if (!at->Visible()) return false;
  return true;
}

std::optional<std::string> Said(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

TAnnouncements::TAnnouncements(const TFormSpec& table, const TWindow& window) : table_(&table) {
  for (const TWidgetSpec& row : table.widgets) {
    if (!Watched(row)) continue;
    if (const TControl* c = window.Find(row.name))
      watched_.push_back({&row, c, c->Caption(), c->Position(), ShownInItsWindow(*c)});
  }
}

TAnnouncements::TWatched* TAnnouncements::Find(const TControl& control) {
  for (TWatched& w : watched_)
    if (w.control == &control) return &w;
  return nullptr;
}

std::optional<std::string> TAnnouncements::Changed(const TControl& control, Prop prop) {
  TWatched* watched = Find(control);
  switch (prop) {
    case Prop::Caption:
      if (watched && watched->row->announcedAdded) return Added(*watched);
      for (const TWidgetSpec& row : table_->widgets)
        if (row.name == control.Name()) return Announcement(*table_, row, control);
      return std::nullopt;
    case Prop::Position: return watched ? Jumped(*watched) : std::nullopt;
    // Showing a control, its parent or the window's panel may bring any
    // watched control into sight.
    case Prop::Visible: unsettled_ = true; return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<std::string> TAnnouncements::Added(TWatched& w) {
  const std::string& now = w.control->Caption();
  // A caption that starts afresh is new all through.
  const bool grown =
      now.size() > w.caption.size() && now.compare(0, w.caption.size(), w.caption) == 0;
  const std::string added = grown ? now.substr(w.caption.size()) : now;
  w.caption = now;
  if (!w.control->Showing()) return std::nullopt;
  return Said(AccessibleName(*w.row, added));
}

std::optional<std::string> TAnnouncements::Jumped(TWatched& w) {
  const int32_t step = std::abs(w.control->Position() - w.position);
  w.position = w.control->Position();
  if (step < w.row->announcedJump || !w.control->Showing()) return std::nullopt;
  return SpokenFigure(*table_, *w.row, *w.control);
}

std::optional<std::string> TAnnouncements::Settled() {
  if (!unsettled_) return std::nullopt;
  unsettled_ = false;
  return CameIntoSight();
}

std::optional<std::string> TAnnouncements::CameIntoSight() {
  std::string said;
  for (TWatched& w : watched_) {
    const bool was = w.showing;
    w.showing = ShownInItsWindow(*w.control);
    if (was || !w.showing || !w.row->announcedWhenShown || !w.control->Showing()) continue;
    const std::string name = SpokenName(*table_, *w.row, w.control->Caption());
    if (name.empty()) continue;
    if (!said.empty()) said += ". ";
    said += name;
  }
  return Said(std::move(said));
}

std::string SpokenFigure(const TFormSpec& table, const TWidgetSpec& row, const TControl& c) {
  std::string said = SpokenName(table, row, c.Caption());
  if (row.kind == WidgetKind::Gauge || row.kind == WidgetKind::ProgressBar)
    said += ' ' + std::to_string(c.Position()) + " %";
  return said;
}

std::string SpokenFigures(const TFormSpec& table, const TWindow& window) {
  std::string said;
  for (const TWidgetSpec& row : table.widgets) {
    if (!row.figure) continue;
    const TControl* c = window.Find(row.name);
    if (!c) continue;
    if (!said.empty()) said += ". ";
    said += SpokenFigure(table, row, *c);
  }
  return said;
}

std::string FiguresKeySays(const TFormSpec& mainTable, const TWindow& main, const TFormSpec* table,
                           const TWindow* window) {
  std::string said = SpokenFigures(mainTable, main);
  if (!table || !window || window == &main) return said;
  const std::string own = SpokenFigures(*table, *window);
  if (!own.empty()) said += (said.empty() ? "" : ". ") + own;
  return said;
}
