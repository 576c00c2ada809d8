#include "model/brc.h"

#include "model/game_model.h"

void TBRC::Button1Click() {
  game_.GameState.DefectRetry = 1;
  Close();
}

void TBRC::Button2Click() {
  game_.GameState.DefectRetry = 0;
  Close();
}
