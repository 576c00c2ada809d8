// The defective-goods dialog's answers.
#include "shops/defect_dialog.h"

#include "model/brc.h"
#include "model/game_model.h"

namespace defect_dialog {

void Bind(TGameModel& game) {
  TBRC& d = *game.BRC;
  d.Button1.OnClick = [&game] { Button1Click(game); };
  d.Button2.OnClick = [&game] { Button2Click(game); };
}

void Button1Click(TGameModel& game) {
  game.GameState.DefectRetry = 1;
  game.BRC->Close();
}

void Button2Click(TGameModel& game) {
  game.GameState.DefectRetry = 0;
  game.BRC->Close();
}

}  // namespace defect_dialog
