#pragma once
// Every control's view (input/control_view.h) of every window as the game
// holds it, as one JSON object keyed by "WINDOW.CONTROL", for a test that
// holds it against what a screen shows: the driver's and the page's test
// build's readings of their games are the same text for the same game.
#include <string>

class TGameModel;

std::string ViewsJson(const TGameModel& game);
