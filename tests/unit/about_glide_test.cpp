// The About title's glide made at once for the ticks a window's timer owes is
// what that many ticks one after another make, from wherever the title stands
// and whichever way it faces, inside its glide or set outside it.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "model/frm_about.h"
#include "shell/about.h"
#include "sim/scripted_platform.h"

namespace {

struct TTitle {
  int32_t left;
  bool right;
};

TTitle After(int32_t left, bool right, int64_t ticks, bool atOnce) {
  TScriptedPlatform platform;
  TGame game(platform);
  game.CreateWindows();
  TfrmAbout& a = *game.frmAbout;
  a.Label3.SetLeft(left);
  a.TitleMovesRight = right;
  if (atOnce) {
    about::Timer1Ticks(game, ticks);
  } else {
    for (int64_t i = 0; i < ticks; ++i) about::Timer1Timer(game);
  }
  return {a.Label3.Left(), a.TitleMovesRight};
}

TEST(AboutGlide, TicksMadeAtOnceAreTheTicksOneByOne) {
  const int32_t lefts[] = {-3, 0, 24, 25, 26, 60, 94, 95, 96, 130};
  const int64_t counts[] = {0, 1, 2, 69, 70, 71, 139, 140, 141, 1000, 12345};
  for (const int32_t left : lefts)
    for (const bool right : {false, true})
      for (const int64_t ticks : counts) {
        const TTitle stepped = After(left, right, ticks, false);
        const TTitle atOnce = After(left, right, ticks, true);
        EXPECT_EQ(atOnce.left, stepped.left) << left << (right ? " right " : " left ") << ticks;
        EXPECT_EQ(atOnce.right, stepped.right) << left << (right ? " right " : " left ") << ticks;
      }
}

}  // namespace
