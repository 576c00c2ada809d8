#pragma once
// The main window's frame: title-bar drag, close and minimise marks, the
// buttons that open About, the hardware shop and the bank, and the music
// clock.
#include "core/control.h"

class TGameModel;

namespace frame {

// Label1, SpeedButton1, SpeedButton2, Help, BitBtn1 and BitBtn5's clicks, and
// the Sound clock with its interval.
void Bind(TGameModel& game);

void Label1MouseDown(TGameModel& game, MouseButton button);
void SpeedButton1Click(TGameModel& game);
void SpeedButton2Click(TGameModel& game);
void HelpClick(TGameModel& game);
void BitBtn1Click(TGameModel& game);
void BitBtn5Click(TGameModel& game);
void SoundTimer(TGameModel& game);

}  // namespace frame
