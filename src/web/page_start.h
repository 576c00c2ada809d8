#pragma once
// The program's start in the page: the game started through the one
// start-up sequence, each window built in the page from its table.
#include <memory>

#include "app/game.h"

class TWebPlatform;

// withSplash: the splash window runs first, on the page's own time.
std::unique_ptr<TGame> StartInPage(TWebPlatform& platform, bool withSplash);
// Runs the page's outermost loop until the program has ended and every loop
// it ran has returned; the session's game stays readable.
void RunPageUntilEnded();
