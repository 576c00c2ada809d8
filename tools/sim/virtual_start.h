#pragma once
// The program started on virtual time: the scripted platform wakes the clock
// list and the windows' own timers; there is no splash.
#include <memory>

#include "app/game.h"

class TScriptedPlatform;

std::unique_ptr<TGame> StartOnVirtualTime(TScriptedPlatform& platform);
