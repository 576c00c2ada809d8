#include "persistence/save_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "core/regular_file.h"
#include "core/unique_fd.h"

namespace {

// The six characters after "<path>." in a temporary's name, as mkstemp makes them.
constexpr char kNameChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr uint64_t kNameCharCount = sizeof kNameChars - 1;
constexpr size_t kSuffixLength = 6;
// An unlocked temporary younger than this may belong to a game that has just
// created it and not yet taken its lock; a save takes milliseconds.
constexpr time_t kLeftOverAfterSeconds = 10;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool IsTemporaryName(std::string_view name, std::string_view base) {
  return name.size() == base.size() + 1 + kSuffixLength && name.starts_with(base) &&
         name[base.size()] == '.' &&
         name.substr(base.size() + 1).find_first_not_of(kNameChars) == std::string_view::npos;
}

// Removes the entry name of the folder dir when it is a temporary nobody is
// writing: a regular file (a link is not followed), old enough, and not
// locked by the game that made it.
void RemoveIfLeftOver(int dir, const char* name, time_t now) {
  struct stat seen {};
  if (::fstatat(dir, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)) return;
  const TUniqueFd fd(
      ::openat(dir, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  struct stat held {};
  if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !SameFile(held, seen) ||
      held.st_mtime > now - kLeftOverAfterSeconds || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
    return;
  // The lock is ours, so no game writes this file. Another cleaner may have
  // removed it meanwhile and a new save taken its name: remove the name only
  // while it still leads to the file held.
  struct stat again {};
  if (::fstat(fd.get(), &held) == 0 && held.st_nlink > 0 &&
      ::fstatat(dir, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(again, held))
    ::unlinkat(dir, name, 0);
}

void RemoveLeftOverTemporaries(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string_view base = std::string_view(path).substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir))
    if (IsTemporaryName(entry->d_name, base)) RemoveIfLeftOver(::dirfd(dir), entry->d_name, now);
  ::closedir(dir);
}

// Creates "<path>.XXXXXX" anew for writing and names it in temp. Mode 0666
// lets the umask and the folder's default permissions apply as to any new file.
int CreateTemporary(const std::string& path, std::string& temp) {
  uint64_t seed = 0;
  if (::getentropy(&seed, sizeof seed) != 0) {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    seed = static_cast<uint64_t>(t.tv_nsec) ^ (static_cast<uint64_t>(t.tv_sec) << 30) ^
           (static_cast<uint64_t>(::getpid()) << 40);
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path + '.';
    for (uint64_t v = seed, i = 0; i < kSuffixLength; ++i, v /= kNameCharCount)
      temp += kNameChars[v % kNameCharCount];
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    seed = seed * 6364136223846793005u + 1442695040888963407u;
  }
  return -1;
}

// Gives the open file these permission bits, touching it only when they differ.
bool SetPermissions(int fd, mode_t bits) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  return (st.st_mode & 0777) == bits || ::fchmod(fd, bits) == 0;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, const TWriteFn& write) {
  RemoveLeftOverTemporaries(path);
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  std::string temp;
  const TUniqueFd fd(CreateTemporary(path, temp));
  if (fd.get() < 0) return false;
  // Held until the rename, so that no other game takes the file for a
  // left-over while it is written. Nobody else can hold it yet; should the
  // file system refuse, the file's young age still keeps cleaners away.
  (void)::flock(fd.get(), LOCK_EX | LOCK_NB);
  bool ok = write ? write(fd.get(), bytes) : WriteAll(fd.get(), bytes);
  // Set after writing: a game killed before this point leaves a temporary
  // that its owner can still open, lock and remove.
  ok = ok && (!replacing || SetPermissions(fd.get(), old.st_mode & 0777));
  ok = ok && ::fsync(fd.get()) == 0;
  // Only a complete file takes the old one's place.
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;  // the bytes are on disk since fsync; closing drops the lock
}

std::optional<std::string> TSaveFileStore::Read(size_t maxBytes) {
  // No file, a folder, a pipe, a device, a file longer than any save (or one
  // that grows past that while it is read), a read error: none.
  TRegularFile file = ReadRegularFile(path_, maxBytes);
  if (file.fault != TRegularFile::Fault::None) return std::nullopt;
  return std::move(file.bytes);
}
