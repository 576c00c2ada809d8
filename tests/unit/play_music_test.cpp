// The music routine of the Sound tick: a failure is shown once; while the
// player would only repeat it, it is not asked again; music that becomes
// possible starts on its own.
#include <gtest/gtest.h>

#include "app/game.h"
#include "model/game_state.h"
#include "sim/scripted_platform.h"

TEST(PlayMusic, AFailureIsShownOnceAndAPlayerThatRemembersItIsNotAskedAgain) {
  TScriptedPlatform platform;
  TScriptedMedia& media = platform.ScriptedMedia();
  TGame game(platform);
  media.missing = true;

  EXPECT_THROW(game.PlayMusic(), TMediaError);  // to the error box
  EXPECT_NO_THROW(game.PlayMusic());            // silent from now on
  EXPECT_EQ(media.attempts, 2);

  media.remembersFailure = true;
  for (int second = 0; second < 4; ++second) game.PlayMusic();
  EXPECT_EQ(media.attempts, 2);

  media.remembersFailure = false;  // the player tries the device again
  media.missing = false;
  game.PlayMusic();
  EXPECT_EQ(media.attempts, 3);
  EXPECT_EQ(game.GameState.MusicStarted, 1);
  EXPECT_EQ(media.plays, 1);
}

TEST(PlayMusic, AFirstFailureIsShownEvenWhenThePlayerAlreadyRemembersIt) {
  TScriptedPlatform platform;
  platform.ScriptedMedia().missing = true;
  platform.ScriptedMedia().remembersFailure = true;
  TGame game(platform);
  EXPECT_THROW(game.PlayMusic(), TMediaError);
  EXPECT_EQ(game.GameState.MusicStarted, 0);
}
