#pragma once
// Reading a file that must be a plain file of a bounded size, for everything
// the game and its tools read (the save, the tune, a scenario). The path is
// looked at before it is opened, since opening a device may do something by
// itself; it is opened without waiting, since a pipe without a writer would
// wait for one; and what was opened is checked again. A file that grows
// while it is read is cut off at the bound rather than followed.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

struct TRegularFile {
  enum class Fault { None, Open, NotRegular, TooLarge, Read };
  Fault fault = Fault::None;
  int error = 0;      // errno, for Open and Read
  mode_t mode = 0;    // what the path names, for NotRegular
  int64_t size = 0;   // its size as the system gives it, for TooLarge
  std::string bytes;  // the first maxRead bytes, when there is no fault
};

TRegularFile ReadRegularFile(const std::string& path, size_t maxSize, size_t maxRead = SIZE_MAX);
