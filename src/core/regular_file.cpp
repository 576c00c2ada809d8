#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/unique_fd.h"

namespace {

// Nothing else to read when the kind or the size is wrong.
bool Refused(const struct stat& info, size_t maxSize, TRegularFile& file) {
  if (!S_ISREG(info.st_mode)) {
    file.fault = TRegularFile::Fault::NotRegular;
    file.mode = info.st_mode;
    return true;
  }
  if (static_cast<uintmax_t>(info.st_size) > maxSize) {
    file.fault = TRegularFile::Fault::TooLarge;
    file.size = info.st_size;
    return true;
  }
  return false;
}

}  // namespace

TRegularFile ReadRegularFile(const std::string& path, size_t maxSize, size_t maxRead) {
  TRegularFile file;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    file.fault = TRegularFile::Fault::Open;
    file.error = errno;
    return file;
  }
  if (Refused(info, maxSize, file)) return file;
  int raw = -1;
  do {
    raw = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (raw < 0 && errno == EINTR);
  const TUniqueFd fd(raw);
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
    file.fault = TRegularFile::Fault::Open;
    file.error = errno;
    return file;
  }
  if (Refused(info, maxSize, file)) return file;

  const size_t want = std::min(maxRead, maxSize + 1);  // one byte past the bound shows growth
  std::string& bytes = file.bytes;
  bytes.resize(std::min(want, static_cast<size_t>(info.st_size) + 1));
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got == want) break;
      bytes.resize(std::min(want, 2 * got));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.fault = TRegularFile::Fault::Read;
      file.error = errno;
      bytes.clear();
      return file;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  if (got > maxSize) {
    file.fault = TRegularFile::Fault::TooLarge;
    file.size = static_cast<int64_t>(got);
    bytes.clear();
  }
  return file;
}
