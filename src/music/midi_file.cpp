#include "music/midi_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/platform.h"
#include "core/regular_file.h"
#include "music/midi_sequence.h"

namespace {

using TBytes = std::vector<unsigned char>;

[[noreturn]] void Broken(const std::string& reason) { throw std::invalid_argument(reason); }

class TReader {
 public:
  TReader(const TBytes& bytes, size_t begin, size_t end) : bytes_(bytes), pos_(begin), end_(end) {}

  bool AtEnd() const { return pos_ >= end_; }
  size_t Pos() const { return pos_; }

  unsigned Byte() {
    if (pos_ >= end_) Broken("файл обрезан");
    return bytes_[pos_++];
  }
  uint32_t Be(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // A variable-length number: seven bits a byte, at most four bytes.
  uint32_t VarLen() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      unsigned b = Byte();
      value = value << 7 | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    Broken("число переменной длины длиннее четырёх байт");
  }
  void Skip(uint32_t count) {
    if (count > end_ - pos_) Broken("файл обрезан");
    pos_ += count;
  }
  bool Tag(const char* tag) const {
    return end_ - pos_ >= 4 && std::memcmp(&bytes_[pos_], tag, 4) == 0;
  }

 private:
  const TBytes& bytes_;
  size_t pos_;
  size_t end_;
};

// Data bytes after a channel status: one for program change and channel
// pressure, two for the others.
int DataBytes(unsigned status) { return status >= 0xC0 && status < 0xE0 ? 1 : 2; }

// The ticks from the start of the piece to the track's end mark, handing the
// played events on to the sink.
int64_t WalkTrack(TReader track, int number, IMidiEventSink* sink, uint64_t& events) {
  const std::string where = "дорожка " + std::to_string(number) + ": ";
  int64_t ticks = 0;
  unsigned running = 0;
  try {
    while (!track.AtEnd()) {
      ticks += track.VarLen();
      if (ticks > kMaxMidiTicks)
        Broken("пьеса длиннее " + std::to_string(kMaxMidiTicks) + " тиков");
      const auto tick = static_cast<uint32_t>(ticks);
      unsigned status = track.Byte();
      unsigned data[2] = {0, 0};
      if (status < 0x80) {
        // Running status: the byte read is already the first data byte.
        if (running == 0) Broken("событие без байта статуса");
        data[0] = status;
        status = running;
        if (DataBytes(status) == 2) data[1] = track.Byte();
      } else if (status < 0xF0) {
        running = status;
        for (int i = 0; i < DataBytes(status); ++i) data[i] = track.Byte();
      } else if (status == 0xF0 || status == 0xF7) {
        running = 0;  // system exclusive and meta events cancel running status
        track.Skip(track.VarLen());
        continue;
      } else if (status == 0xFF) {
        running = 0;
        const unsigned type = track.Byte();
        const uint32_t length = track.VarLen();
        if (type == 0x2F) return ticks;
        if (type == 0x51 && length == 3) {
          const uint32_t micros = track.Be(3);
          ++events;
          if (sink) sink->Tempo(tick, micros);
        } else {
          track.Skip(length);
        }
        continue;
      } else {
        Broken("недопустимое событие");
      }
      ++events;
      if (sink) sink->Channel(tick, status, data[0], data[1]);
    }
  } catch (const std::invalid_argument& e) {
    Broken(where + e.what());
  }
  Broken(where + "нет метки конца дорожки");
}

}  // namespace

std::string NormaliseSeparators(const std::string& path) {
  std::string result = path;
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

TMidiSummary WalkMidi(const TBytes& bytes, IMidiEventSink* sink) {
  TReader file(bytes, 0, bytes.size());
  if (!file.Tag("MThd")) Broken("нет заголовка MThd");
  file.Skip(4);
  const uint32_t headerLength = file.Be(4);
  if (headerLength < 6) Broken("заголовок повреждён");
  const size_t headerEnd = file.Pos() + headerLength;
  const uint32_t format = file.Be(2);
  const uint32_t tracks = file.Be(2);
  const uint32_t division = file.Be(2);
  if (format > 1) Broken("формат " + std::to_string(format) + " не поддерживается");
  if (division & 0x8000) Broken("отсчёт времени в кадрах SMPTE не поддерживается");
  if (division == 0) Broken("в заголовке нулевое число тиков на четверть");
  if (tracks == 0) Broken("нет ни одной дорожки");
  file.Skip(headerEnd - file.Pos());

  TMidiSummary summary;
  summary.Division = division;
  uint32_t found = 0;
  while (found < tracks) {
    if (file.AtEnd()) {
      Broken("заявлено дорожек: " + std::to_string(tracks) + ", найдено: " + std::to_string(found));
    }
    const bool isTrack = file.Tag("MTrk");
    file.Skip(4);
    const uint32_t chunkLength = file.Be(4);
    const size_t begin = file.Pos();
    file.Skip(chunkLength);  // other chunk types are skipped
    if (isTrack) {
      ++found;
      const int64_t end =
          WalkTrack(TReader(bytes, begin, begin + chunkLength), found, sink, summary.Events);
      summary.LengthTicks = std::max(summary.LengthTicks, end);
    }
  }
  return summary;
}

int64_t MidiLengthTicks(const TBytes& bytes) { return WalkMidi(bytes, nullptr).LengthTicks; }

namespace {

[[noreturn]] void Unreadable(const std::string& quoted, int error) {
  if (error == ENOENT || error == ENOTDIR)
    throw TMediaError("Не найден файл музыки " + quoted + ".");
  throw TMediaError("Не удалось прочитать файл музыки " + quoted + ": " + std::strerror(error) +
                    ".");
}

[[noreturn]] void TooLarge(const std::string& quoted, const std::string& size) {
  throw TMediaError("Файл музыки " + quoted + " слишком велик: " + size +
                    " байт, а допустимо не больше " + std::to_string(kMaxMidiFileBytes) + ".");
}

// Why the path is not a tune, in the player's words.
[[noreturn]] void NotAFile(const std::string& quoted, mode_t mode) {
  const char* what = S_ISDIR(mode)                    ? "это папка"
                     : S_ISFIFO(mode)                 ? "это именованный канал"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "это устройство"
                     : S_ISSOCK(mode)                 ? "это сокет"
                                                      : "это не обычный файл";
  throw TMediaError(quoted + " не является MIDI-файлом: " + what + ".");
}

}  // namespace

TMidiFile ReadMidiFile(const std::string& path) {
  TMidiFile midi;
  midi.Path = NormaliseSeparators(path);
  const std::string quoted = "«" + midi.Path + "»";

  const TRegularFile file = ReadRegularFile(midi.Path, static_cast<size_t>(kMaxMidiFileBytes));
  switch (file.fault) {
    case TRegularFile::Fault::None: break;
    case TRegularFile::Fault::Open:
    case TRegularFile::Fault::Read: Unreadable(quoted, file.error);
    case TRegularFile::Fault::NotRegular: NotAFile(quoted, file.mode);
    case TRegularFile::Fault::TooLarge: TooLarge(quoted, std::to_string(file.size));
  }
  const TBytes bytes(file.bytes.begin(), file.bytes.end());

  try {
    midi.Sequence = ParseMidiSequence(bytes);
    midi.LengthTicks = midi.Sequence.LengthTicks;
  } catch (const std::invalid_argument& e) {
    throw TMediaError("Файл " + quoted + " не является MIDI-файлом: " + e.what() + ".");
  }
  return midi;
}

TMidiFile TMidiFileSource::Read(const std::string& path) {
  const std::string normal = NormaliseSeparators(path);
  const std::optional<TFileStamp> stamp = StampOf(normal);
  if (failure_ && stamp && failure_->Path == normal && failure_->Stamp == *stamp) {
    throw TMediaError(failure_->Message);
  }
  failure_.reset();
  try {
    return read_(path);
  } catch (const TMediaError& e) {
    // A missing file costs a stat as it is; nothing to remember.
    if (stamp) failure_ = TFailure{normal, *stamp, e.what()};
    throw;
  }
}
