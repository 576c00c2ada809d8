/*
 * Joins the fed texts into one stream of commands, holding back at most one that Starved read
 * ahead.
 */
#include "web_test/fed_commands.h"

#include <utility>

bool TFedCommands::Next(std::vector<TToken>& tokens) {
  if (ahead_) {
    tokens = std::move(*ahead_);
    ahead_.reset();
    return true;
  }
  for (;;) {
    if (piece_ && piece_->Next(tokens)) return true;
    if (pieces_.empty()) return false;
    // Added before piece_ is replaced, so line numbers run on across pieces.
    if (piece_) base_ += piece_->Line();
    piece_ = std::make_unique<TFileCommands>(std::move(pieces_.front()));
    pieces_.pop_front();
  }
}

bool TFedCommands::Starved() {
  if (!more_ || ahead_) return false;
  std::vector<TToken> tokens;
  if (!Next(tokens)) return true;
  ahead_ = std::move(tokens);
  return false;
}
