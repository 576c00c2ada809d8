#include "shops/purchase_rules.h"

#include "core/control.h"
#include "model/game_model.h"

void ShowPrice(TGameState& state, TControl& display, int32_t price) {
  state.ShopPrice = price;
  if (price > state.Money) display.SetColor(FontColor::Red);
  display.SetCaptionNumber(price);
}

void ClearPrice(TControl& display) {
  display.SetColor(FontColor::Black);
  display.SetCaption("");
}

bool IsDefective(TGameModel& game) {
  if (game.RandomState.RandomBelow(10) == 2) return true;
  return game.RandomState.RandomBelow(10) == 3;
}
