#include "desktop/try_hire.h"

#include "core/platform.h"
#include "model/frm_main.h"
#include "model/game_model.h"

namespace {
const char* const kHired = "Вас взяли на работу.";

struct TJobRule {
  int language;          // LanguageInstalled number needed, 0 for none
  bool needsInvitation;  // the top job
  const char* refusal;
};

// Kinds 1..8 in order.
constexpr TJobRule kRules[] = {
    {0, false, nullptr},
    {1, false, "Установите Ассемблер!!!"},
    {2, false, "Установите Basic!!!"},
    {6, false, "Установите Web Maker"},
    {3, false, "Установите Pascal"},
    {4, false, "Установите C"},
    {5, false, "Установите Borland C++"},
    {0, true, "Сюда берут по приглашению !"},
};
}  // namespace

bool TryHire(TGameModel& game, int32_t kind) {
  if (kind < 1 || kind > 8) return false;
  const TJobRule& rule = kRules[kind - 1];
  const bool passes = rule.needsInvitation ? game.GameState.TopJobInvited != 0
                      : rule.language != 0 ? game.frmMain->LanguageLabel(rule.language).Visible()
                                           : true;
  game.Platform.ShowMessage(passes ? kHired : rule.refusal);
  return passes;
}
