// The About window's handlers.
#include "shell/about.h"

#include "core/wrap.h"
#include "model/frm_about.h"
#include "model/game_model.h"

namespace {
constexpr int32_t kGlideInterval = 10;
// The title glides between these lefts and turns at each.
constexpr int32_t kLeftmost = 25, kRightmost = 95;
constexpr int64_t kSpan = kRightmost - kLeftmost;  // ticks from one end to the other
}  // namespace

namespace about {

void Bind(TGameModel& game) {
  TfrmAbout& a = *game.frmAbout;
  a.Button1.OnClick = [&game] { Button1Click(game); };
  a.Timer1.SetInterval(kGlideInterval);
  a.Timer1.SetHandler([&game] { Timer1Timer(game); });
  a.Timer1.SetCatchUp([&game](int64_t ticks) { Timer1Ticks(game, ticks); });
}

void Timer1Timer(TGameModel& game) {
  TfrmAbout& a = *game.frmAbout;
  const int32_t x = a.Label3.Left();
  if (x == 95) a.TitleMovesRight = false;
  if (x == 25) a.TitleMovesRight = true;
  a.Label3.SetLeft(a.TitleMovesRight ? wrap::Add(x, 1) : wrap::Sub(x, 1));
}

void Timer1Ticks(TGameModel& game, int64_t ticks) {
  TfrmAbout& a = *game.frmAbout;
  // Set outside its glide (by a scenario), the title steps as it would, until
  // it is back in it.
  const auto outside = [&a] { return a.Label3.Left() < kLeftmost || a.Label3.Left() > kRightmost; };
  for (; ticks > 0 && outside(); --ticks) Timer1Timer(game);
  if (ticks <= 0) return;
  // In its glide the title goes round a cycle of 2 * kSpan ticks: phase 0 to
  // kSpan - 1 moving right from kLeftmost, the rest moving left from
  // kRightmost, the direction being the one its next step takes.
  const int32_t x = a.Label3.Left();
  const bool right = x == kRightmost ? false : x == kLeftmost ? true : a.TitleMovesRight;
  const int64_t phase = right ? x - kLeftmost : kSpan + (kRightmost - x);
  // The last of the ticks steps from phase q, and the title stands where
  // that step leaves it, facing the way it stepped.
  const int64_t q = (phase + ticks - 1) % (2 * kSpan);
  a.TitleMovesRight = q < kSpan;
  a.Label3.SetLeft(
      static_cast<int32_t>(q < kSpan ? kLeftmost + 1 + q : kRightmost - 1 - (q - kSpan)));
}

void Button1Click(TGameModel& game) { game.frmAbout->Close(); }

}  // namespace about
