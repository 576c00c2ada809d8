#include "model/frm_bank.h"

#include <charconv>
#include <cstdlib>

#include "model/game_model.h"
#include "core/wrap.h"

namespace {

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

void TfrmBank::Timer1Timer() {
  Label4.SetCaptionNumber(game_.GameState.BankBalance);
  Label5.SetCaptionNumber(game_.GameState.Money);
}

void TfrmBank::Button2Click() {
  TGameState& s = game_.GameState;
  Transfer(Spin1.Value(), s.Money, s.BankBalance);
  Spin1.SetValue(0);
}

void TfrmBank::Button3Click() {
  TGameState& s = game_.GameState;
  Transfer(Spin2.Value(), s.BankBalance, s.Money);
  Spin2.SetValue(0);
}
