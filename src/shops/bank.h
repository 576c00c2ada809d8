#pragma once
// The bank: moves a percentage of the cash into the account or of the
// account into cash, for a fee of 1% of the amount moved.
#include <cstdint>
#include <string_view>

#include "core/control.h"

class TGameModel;

namespace bank {

// The two percentage entries, the three buttons, and Timer1 with its interval.
void Bind(TGameModel& game);

void Timer1Timer(TGameModel& game);
void Button2Click(TGameModel& game);
void Button3Click(TGameModel& game);

// The percentage a typed text stands for: a whole number pulled into
// 0..100, and 0 for anything that is not a whole number.
int32_t PercentFromText(std::string_view text);
// Up and Down step a percentage entry by one.
void StepOnArrow(TControl& spin, KeyCode key);

}  // namespace bank
