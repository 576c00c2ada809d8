#include "sim/scenario_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/unique_fd.h"

TScenarioFile ReadScenarioFile(const std::string& path) {
  TScenarioFile file;
  TUniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (fd.get() < 0) {
    file.error = std::string("cannot read the file: ") + std::strerror(errno);
    return file;
  }
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    file.error = "not a regular file";
    return file;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxScenarioBytes) {
    file.error = "the file is larger than " + std::to_string(kMaxScenarioBytes >> 20) + " MB";
    return file;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.error = std::string("cannot read the file: ") + std::strerror(errno);
      return file;
    }
    if (n == 0) break;
    // The file may grow while it is read: the bound holds all the same.
    if (bytes.size() + static_cast<size_t>(n) > kMaxScenarioBytes) {
      file.error = "the file is larger than " + std::to_string(kMaxScenarioBytes >> 20) + " MB";
      return file;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    file.lines.emplace_back(bytes, start, end - start);
    start = end + 1;
  }
  return file;
}

std::string Shortened(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  // Back off to the first byte of a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "…";
}
