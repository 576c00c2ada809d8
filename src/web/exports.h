#pragma once
// The running program as the page's calls reach it. There is one, made at
// the start and kept for the page's lifetime, the ended game inside it.
#include <memory>

#include "app/game.h"

class TWebPlatform;

struct TPageSession {
  explicit TPageSession(TWebPlatform& p);
  TWebPlatform& platform;
  std::unique_ptr<TGame> game;
};

// The one session, once the program has made it.
TPageSession* PageSession();
