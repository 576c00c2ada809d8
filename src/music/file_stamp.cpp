#include "music/file_stamp.h"

bool operator==(const TFileStamp& a, const TFileStamp& b) {
  const auto same = [](const timespec& x, const timespec& y) {
    return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
  };
  return a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
         same(a.Modified, b.Modified) && same(a.Changed, b.Changed);
}

std::optional<TFileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return TFileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}
