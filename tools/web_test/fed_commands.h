#pragma once
// The lines the test gives the page's test build: one scenario file at once,
// or (for a test that looks at the page between its lines) piece by piece,
// each piece's lines numbered on from the last.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario/command_source.h"

class TFedCommands : public ICommandSource {
 public:
  // more: where the lines given so far end, more may come (Starved).
  void SetMore(bool more) { more_ = more; }
  void Feed(std::string text) { pieces_.push_back(std::move(text)); }

  // The next command given; false when none is left for now.
  bool Next(std::vector<TToken>& tokens) override;
  size_t Line() const override { return base_ + (piece_ ? piece_->Line() : 0); }
  // Every line given has run and more may come: the page waits for the
  // test's next piece (or for the page's own input in between).
  bool Starved();

 private:
  std::deque<std::string> pieces_;
  std::unique_ptr<TFileCommands> piece_;
  size_t base_ = 0;  // the lines of the pieces before this one
  std::optional<std::vector<TToken>> ahead_;
  bool more_ = false;
};
