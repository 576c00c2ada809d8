// The chat page: its fifty canned lines and the clock that adds one at
// random every few seconds, wiped when the page is full.
#include "desktop/chat.h"

#include "core/random_state.h"
#include "desktop/desktop.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
// Every entry is one or two pieces of exactly 33 characters, padded with
// blanks; entries 15 and 20 are two pieces joined with nothing between them.
constexpr std::array<const char*, 50> kChatLines = {
    "Привет я Леша, давай встречаться.",  // 0
    "Привет я Маша давай дружить.     ",  // 1
    "Леша ты голубой?                 ",  // 2
    "Алина ты куда делась?            ",  // 3
    "Девченки, у нас новенький в чате.",  // 4
    "Маша я про него знаю все.        ",  // 5
    "Что вам про него изветно?        ",  // 6
    "Миша пойдем пить пиво?           ",  // 7
    "Наливай.                         ",  // 8
    "Я тута.                          ",  // 9
    "Где мне найти хакера?            ",  // 10
    "В караганде.                     ",  // 11
    "Леша, шалун, ты мене изменяешь.  ",  // 12
    "Петя, я тебе не могу изминить.   ",  // 13
    "Ты хочешь встречаться с другими. ",  // 14
    "Алина, у тебя был лесбийский опыт"
    "секса с девушками, я тебя хочу.  ",  // 15
    "Что вам изветно про хакера Tork. ",  // 16
    "Varnholt - его работа.           ",  // 17
    "Наливай колосники горят.         ",  // 18
    "В чате используется нецензура !!!",  // 19
    "Администратор чата заболел можно."
    "делать все что захотим.          ",  // 20
    "Может хватит.                    ",  // 21
    "Отвали урод.                     ",  // 22
    "Если будешь липнуть к бабам убью.",  // 23
    "Девченки, у нас Tork в чате, Ура.",  // 24
    "Хотите вируса словить?           ",  // 25
    "Ты был на порносайте?            ",  // 26
    "Да, там девки класные, дешовые.  ",  // 27
    "Ага там девки еще и больные.     ",  // 28
    "Я на порносайте сифон подцепил.  ",  // 29
    "Привет я Миша, давай встречаться.",  // 30
    "Привет я Лена давай дружить.     ",  // 31
    "Лена привет, я по тебе скучаю.   ",  // 32
    "Миша ты где?                     ",  // 33
    "Девченки, я вас всех натяну.     ",  // 34
    "Отвали урод !!!                  ",  // 35
    "Что вам от меня надо? Отвалите.  ",  // 36
    "Миша пойдем я тебя натяну.       ",  // 37
    "Не натянишь.                     ",  // 38
    "Спорим натяну.                   ",  // 39
    "В очко тебя сделаю.              ",  // 40
    "Ты только в задницу можешь ?     ",  // 41
    "Я могу еще и в передницу.        ",  // 42
    "У меня под окнами ты Орал?       ",  // 43
    "Сама ты Орал. Иди в Анал.        ",  // 44
    "Может хватит ругаться, а ?       ",  // 45
    "Что за дела?                     ",  // 46
    "Объясните этому тупому.          ",  // 47
    "Может забухнем                   ",  // 48
    "Закусить есть.                   ",  // 49
};
}  // namespace

const std::array<const char*, 50>& ChatLines() { return kChatLines; }

std::string NextChatLine(TRandomState& random) { return kChatLines[random.RandomBelow(50)]; }

size_t CharacterCount(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;  // every byte that starts a character
  return n;
}

namespace {
constexpr int32_t kZnakomInterval = 100;  // the first line; then a random wait
constexpr size_t kChatLimit = 495;        // characters
const std::string kGap(33, ' ');
}  // namespace

namespace desktop {

void BindChat(TGameModel& game) {
  TClock& znakom = game.frmMain->Timers.Znakom;
  znakom.SetInterval(kZnakomInterval);
  znakom.SetHandler([&game] { ZnakomTimer(game); });
}

void ZnakomTimer(TGameModel& game) {
  TfrmMain& f = *game.frmMain;
  std::string text = f.Label49.Caption();
  text += NextChatLine(game.RandomState);
  text += kGap;
  f.Timers.Znakom.SetInterval(game.RandomState.RandomBelow(5000));
  if (CharacterCount(text) > kChatLimit) text.clear();
  f.Label49.SetCaption(text);
}

}  // namespace desktop
