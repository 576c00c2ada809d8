#pragma once
// Leisure: the disco, the date, the entertainment site's orders and the
// hidden key combination on the bank and disco buttons.
#include "core/control.h"

class TGameModel;

namespace leisure {

// BitBtn3 and BitBtn4's clicks, the three order links, and the hidden keys
// on BitBtn5 and BitBtn3.
void Bind(TGameModel& game);

void BitBtn3Click(TGameModel& game);
void BitBtn4Click(TGameModel& game);
void OrderClick(TGameModel& game, int link);  // Label43Click, Label45Click, Label44Click
void CheatKeyDown(TGameModel& game, KeyCode key, bool bank);  // BitBtn5KeyDown, BitBtn3KeyDown
void CheatKeyUp(TGameModel& game, KeyCode key);               // BitBtn5KeyUp, BitBtn3KeyUp

}  // namespace leisure
