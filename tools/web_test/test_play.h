#pragma once
// What the test asked the page's test build to play: the program waits for
// the first piece before it starts.
#include <string>

#include "web_test/fed_commands.h"

struct TTestPlay {
  bool asked = false;
  std::string name;      // how the lines printed name the file
  bool pending = false;  // the test waits for what its last piece found
  TFedCommands commands;
};

TTestPlay& TestPlay();
