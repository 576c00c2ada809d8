#pragma once
// A running game: the model with every control's events and every clock
// bound to its handler, each rules folder binding its own. Tests, the driver
// and the screen all build this one.
#include "input/front_door.h"
#include "model/game_model.h"

class TGame : public TGameModel {
 public:
  // Program start: the model at its start values, the main window's events
  // and clocks bound.
  explicit TGame(IPlatform& platform);

  // The windows created hidden after the main window's start-up, in order,
  // each with its events bound.
  void CreateWindows();

  // Where every screen reports the player's input and the passing of time.
  TFrontDoor Input{*this};
};
