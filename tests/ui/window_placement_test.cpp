// Where a window opens: centred in the screen's available area along each
// side where its frame fits, at the area's own edge where it does not.
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  QRect available;
  QSize frame;
  QPoint topLeft;
};

const Case kCases[] = {
    {"the main window on an ordinary screen", {0, 0, 1024, 768}, {634, 447}, {195, 160}},
    {"a frame as large as the area", {0, 0, 1024, 768}, {1024, 768}, {0, 0}},
    {"a frame one pixel short of the area: the odd pixel goes right",
     {0, 0, 101, 101},
     {100, 100},
     {0, 0}},
    {"the main window at scale 2 on 1024x768, larger both ways",
     {0, 0, 512, 384},
     {634, 447},
     {0, 0}},
    {"too wide, not too tall: at the left edge, centred down",
     {0, 0, 512, 384},
     {600, 200},
     {0, 92}},
    {"too tall, not too wide: at the top, centred across", {0, 0, 512, 384}, {300, 500}, {106, 0}},
    {"under a panel along the top", {0, 32, 1024, 736}, {634, 447}, {195, 176}},
    {"too large under a panel along the top: just below it",
     {0, 32, 512, 352},
     {634, 447},
     {0, 32}},
    {"too wide beside a panel along the left: just right of it",
     {48, 0, 976, 768},
     {1100, 300},
     {48, 234}},
    {"on a screen left of the primary one", {-1280, 0, 1280, 1024}, {634, 447}, {-957, 288}},
    {"too large on a screen left of and above the primary one",
     {-800, -600, 800, 600},
     {1268, 894},
     {-800, -600}},
};

TEST(WindowPlacement, FrameTopLeftByTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const QPoint got = FrameTopLeft(c.available, c.frame);
    EXPECT_EQ(got, c.topLeft) << got.x() << "," << got.y();
    // Whatever the size, the corner the title starts at is in the area.
    EXPECT_TRUE(c.available.contains(got));
  }
}

}  // namespace
