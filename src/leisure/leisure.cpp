// Leisure: the disco, the date, the entertainment site's orders and the
// hidden key combination on the bank and disco buttons. Chance comes from
// the counter the Randomeze clock turns, read at the moment it is needed:
// after a message box, that is the moment the box was closed.
#include "leisure/leisure.h"

#include "core/platform.h"
#include "core/wrap.h"
#include "leisure/hidden_keys.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
constexpr int32_t kDiscoPrice = 200;
constexpr int32_t kRegularPrice = 100;
constexpr int32_t kRegularVisit = 50;
const char* const kRegularCaption = "Дискотека 100$   ";
}  // namespace

namespace leisure {

void Bind(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  f.BitBtn3.OnClick = [&game] { BitBtn3Click(game); };
  f.BitBtn4.OnClick = [&game] { BitBtn4Click(game); };
  f.Label43.OnClick = [&game] { OrderClick(game, 43); };
  f.Label45.OnClick = [&game] { OrderClick(game, 45); };
  f.Label44.OnClick = [&game] { OrderClick(game, 44); };
  f.BitBtn5.OnKeyDown = [&game](KeyCode k) { CheatKeyDown(game, k, /*bank=*/true); };
  f.BitBtn3.OnKeyDown = [&game](KeyCode k) { CheatKeyDown(game, k, /*bank=*/false); };
  f.BitBtn5.OnKeyUp = [&game](KeyCode k) { CheatKeyUp(game, k); };
  f.BitBtn3.OnKeyUp = [&game](KeyCode k) { CheatKeyUp(game, k); };
}

void BitBtn3Click(TGameModel& game) {
  TGameState& s = game.GameState;
  s.DiscoVisits = wrap::Add(s.DiscoVisits, 1);
  s.HasGirlfriend = 0;
  if (s.Money < kDiscoPrice) return game.Platform.ShowMessage("Мало денег");
  if (s.DiscoVisits == kRegularVisit) {
    game.Platform.ShowMessage(
        "Вы стали постоянным клиентом.\nСтоимость входа теперь состовляет 100 рублей.\n\n"
        "Но это вам не мешает цеплять баб и т.д.");
    game.frmMain->BitBtn3.SetCaption(kRegularCaption);
    s.Money = wrap::Sub(s.Money, kRegularPrice);
    s.Mood = wrap::Add(s.Mood, 10);
    s.HasGirlfriend = 1;
  } else {
    game.Platform.ShowMessage(
        "Вы сходили на Денс и подцепили потрясную телку\nВаше настроение улучшилось");
    s.Mood = wrap::Add(s.Mood, 10);
    s.HasGirlfriend = 1;
    s.Money = wrap::Sub(s.Money, s.DiscoVisits >= kRegularVisit ? kRegularPrice : kDiscoPrice);
  }
  if (s.ChurnCounter == 1) {
    game.Platform.ShowMessage(
        "Уходя домой вы нарвальсь на отморозков\nно ваша девушка вас не бросила.");
    s.Mood = wrap::Sub(s.Mood, 10);
  }
}

void BitBtn4Click(TGameModel& game) {
  TGameState& s = game.GameState;
  if (s.HasGirlfriend == 0) return game.Platform.ShowMessage("Сходи на Денс и подцепи кого-нибудь");
  s.HasGirlfriend = 0;  // one date per disco visit
  if (s.ChurnCounter == 6 || s.ChurnCounter == 7) {
    game.Platform.ShowMessage(
        "Ваша девушка залетела\nНастроение упало\nЭта зараза еще и бабла на аборт прихватила");
    s.Mood = wrap::Sub(s.Mood, 50);
    s.Money = wrap::Sub(s.Money, 2000);
  } else {
    game.Platform.ShowMessage("У вас поднялось настроение...\n...и не только!");
    s.Mood = wrap::Add(s.Mood, 20);
  }
  if (s.ChurnCounter == 1 || s.ChurnCounter == 2) {
    game.Platform.ShowMessage(
        "ОНА ВАС КИНУЛА НА 1000$\n\nНо вам нежалко отдать такие деньги\nза такую ночь, и вы "
        "ниочем не жалеете");
    // 40 for every full hundred; with negative cash this raises it toward zero.
    s.Money = wrap::Sub(s.Money, wrap::Mul(s.Money / 100, 40));
  }
}

void OrderClick(TGameModel& game, int link) {
  TGameState& s = game.GameState;
  if (s.ChurnCounter == 3) s.Infected = 1;  // silently
  if (s.ChurnCounter == 5) s.SiteCatch = 1;
  const int32_t r = game.RandomState.rand();
  int32_t price = 0, gain = 0;
  switch (link) {
    case 43: price = r % 20 + 10, gain = 10; break;
    case 45: price = r % 25 + 50, gain = 25; break;
    default: price = (r % 900) * 10 + 100, gain = 50; break;
  }
  s.Money = wrap::Sub(s.Money, price);
  s.Mood = wrap::Add(s.Mood, gain);
}

void CheatKeyDown(TGameModel& game, KeyCode key, bool bank) {
  TGameState& s = game.GameState;
  if (key == kHiddenKeys.Hold1) s.CheatKey1 = 1;
  if (key == kHiddenKeys.Hold2) s.CheatKey2 = 1;
  if (key == kHiddenKeys.Hold3) s.CheatKey3 = 1;
  if (key == kHiddenKeys.Trigger && s.CheatKey1 == 1 && s.CheatKey2 == 1 && s.CheatKey3 == 1) {
    if (bank)
      s.Money = wrap::Add(s.Money, 10000);
    else
      s.Mood = wrap::Add(s.Mood, 10);
  }
}

void CheatKeyUp(TGameModel& game, KeyCode key) {
  TGameState& s = game.GameState;
  if (key == kHiddenKeys.Hold1) s.CheatKey1 = 0;
  if (key == kHiddenKeys.Hold2) s.CheatKey2 = 0;
  if (key == kHiddenKeys.Hold3) s.CheatKey3 = 0;
}

}  // namespace leisure
