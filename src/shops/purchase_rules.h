#pragma once
#include <cstdint>

// Routines shared by both shops: the price display and the defect roll.
class TGameModel;
struct TGameState;

class TControl;

// The hover over an item in either shop: the price goes into ShopPrice and the
// price display, which turns red when the cash does not cover it and never
// back to black here.
void ShowPrice(TGameState& state, TControl& display, int32_t price);
// The pointer over the shop's own surface: the display is blank and black.
void ClearPrice(TControl& display);

// Whether the item just sold is defective: one or two draws of 0..9 from the
// shared generator; a 2 on the first or a 3 on the second (19 in 100).
bool IsDefective(TGameModel& game);
