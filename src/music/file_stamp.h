#pragma once
#include <sys/stat.h>

#include <optional>
#include <string>

// What stat says of a file that tells one version of it from the next: the
// file itself, its size, and when its contents and its attributes (such as
// the permission to read it) last changed.
struct TFileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};
  friend bool operator==(const TFileStamp& a, const TFileStamp& b);
};
// The stamp of the file the path leads to, or nothing when stat fails.
std::optional<TFileStamp> StampOf(const std::string& path);
