// The bank's transfers, its display and its percentage entries.
#include "shops/bank.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "core/wrap.h"
#include "model/frm_bank.h"
#include "model/game_model.h"

namespace {

constexpr int32_t kDisplayInterval = 10;

// Moves p% of whole hundreds from one side to the other; the side the money
// leaves pays 1% of the amount. When the source is at -100 or below the
// amount comes out negative and money flows back to the source: the fee is
// then still a cost to the player, never a gain.
void Transfer(int32_t percent, int32_t& source, int32_t& destination) {
  const int32_t amount = wrap::Mul(percent, source / 100);
  const int32_t fee = (amount < 0 ? wrap::Neg(amount) : amount) / 100;
  destination = wrap::Add(destination, amount);
  source = wrap::Sub(source, wrap::Add(amount, fee));
}

}  // namespace

namespace bank {

void Bind(TGameModel& game) {
  TfrmBank& b = *game.frmBank;
  for (TControl* spin : {&b.Spin1, &b.Spin2}) {
    spin->OnTextEntered = [spin](std::string_view text) { spin->SetValue(PercentFromText(text)); };
    spin->OnKeyDown = [spin](KeyCode key) { StepOnArrow(*spin, key); };
  }
  b.Button1.OnClick = [&b] { b.Close(); };
  b.Button2.OnClick = [&game] { Button2Click(game); };
  b.Button3.OnClick = [&game] { Button3Click(game); };
  b.Timer1.SetInterval(kDisplayInterval);
  b.Timer1.SetHandler([&game] { Timer1Timer(game); });
  b.Timer1.SetRepeatsSame(true);
}

void StepOnArrow(TControl& spin, KeyCode key) {
  if (key == keys::Up) spin.SetValue(wrap::Add(spin.Value(), 1));
  if (key == keys::Down) spin.SetValue(wrap::Sub(spin.Value(), 1));
}

int32_t PercentFromText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || end != text.data() + text.size()) return 0;
  if (ec == std::errc::result_out_of_range) return text.front() == '-' ? 0 : 100;
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, 100));
}

void Timer1Timer(TGameModel& game) {
  TfrmBank& b = *game.frmBank;
  b.Label4.SetCaptionNumber(game.GameState.BankBalance);
  b.Label5.SetCaptionNumber(game.GameState.Money);
}

void Button2Click(TGameModel& game) {
  TfrmBank& b = *game.frmBank;
  TGameState& s = game.GameState;
  Transfer(b.Spin1.Value(), s.Money, s.BankBalance);
  b.Spin1.SetValue(0);
}

void Button3Click(TGameModel& game) {
  TfrmBank& b = *game.frmBank;
  TGameState& s = game.GameState;
  Transfer(b.Spin2.Value(), s.BankBalance, s.Money);
  b.Spin2.SetValue(0);
}

}  // namespace bank
