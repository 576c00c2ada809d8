#include "model/brc.h"

TBRC::TBRC(TGameModel& game) : TWindow("BRC"), game_(game) {}
