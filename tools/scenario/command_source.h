#pragma once
// Where a run takes its commands from: the lines of a scenario file, or a
// program that makes them up as the game goes (the soak test). The runner asks
// for one command whenever the game waits for the player: at the top level and
// inside every modal window or box that is open.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "scenario/script_text.h"

class ICommandSource {
 public:
  virtual ~ICommandSource() = default;
  // The next command's tokens; false when the source has no more.
  virtual bool Next(std::vector<TToken>& tokens) = 0;
  // Where the command last given stands, for messages: a line number.
  virtual size_t Line() const = 0;
};

// The lines of a scenario file, found in its text one at a time as they are
// asked for, so that a file of millions of blank lines costs no more than its
// own bytes; blank lines and comments are skipped.
class TFileCommands : public ICommandSource {
 public:
  explicit TFileCommands(std::string text) : text_(std::move(text)) {}
  bool Next(std::vector<TToken>& tokens) override;
  // Once the file is used up, its last line.
  size_t Line() const override { return line_; }

 private:
  std::string text_;
  size_t next_ = 0;  // where the line after the one read last starts
  size_t line_ = 0;  // 1-based number of the line read last
};
