// The About window's handlers.
#include "shell/about.h"

#include "core/wrap.h"
#include "model/frm_about.h"
#include "model/game_model.h"

namespace {
constexpr int32_t kGlideInterval = 10;
}  // namespace

namespace about {

void Bind(TGameModel& game) {
  TfrmAbout& a = *game.frmAbout;
  a.Button1.OnClick = [&game] { Button1Click(game); };
  a.Timer1.SetInterval(kGlideInterval);
  a.Timer1.SetHandler([&game] { Timer1Timer(game); });
}

void Timer1Timer(TGameModel& game) {
  TfrmAbout& a = *game.frmAbout;
  const int32_t x = a.Label3.Left();
  if (x == 95) a.TitleMovesRight = false;
  if (x == 25) a.TitleMovesRight = true;
  a.Label3.SetLeft(a.TitleMovesRight ? wrap::Add(x, 1) : wrap::Sub(x, 1));
}

void Button1Click(TGameModel& game) { game.frmAbout->Close(); }

}  // namespace about
