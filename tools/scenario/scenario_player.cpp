#include "scenario/scenario_player.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/game.h"
#include "core/regular_file.h"
#include "input/front_door.h"
#include "model/registry.h"
#include "scenario/scenario_file.h"

namespace fs = std::filesystem;

namespace {

// A working directory of its own for one file, left as it was found.
class TTempWorkDir {
 public:
  TTempWorkDir() : previous_(fs::current_path()) {
    std::string tmpl = (fs::temp_directory_path() / "kvarnus-sim-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw TScriptError{"cannot create a temporary folder"};
    dir_ = tmpl;
    fs::current_path(dir_);
  }
  ~TTempWorkDir() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
  }

 private:
  fs::path previous_;
  fs::path dir_;
};

// File names stay inside the working directory.
fs::path SafeRelative(const std::string& name) {
  fs::path p(name);
  if (name.empty() || p.is_absolute()) throw TScriptError{"file name must be relative: " + name};
  for (const auto& part : p)
    if (part == "..") throw TScriptError{"file name must stay in the working folder: " + name};
  return p;
}

void Arity(const std::vector<TToken>& t, size_t min, size_t max) {
  if (t.size() < min || t.size() > max)
    throw TScriptError{"wrong number of arguments for '" + t[0].text + "'"};
}

[[noreturn]] void Fail(const std::string& message) { throw TScriptError{message}; }

}  // namespace

TScenarioPlayer::TScenarioPlayer(const std::string& name, ICommandSource& source,
                                 IScenarioSide& side, std::ostream& out, std::ostream& err)
    : name_(Shortened(name)), source_(source), side_(side), out_(out), err_(err) {}

TScenarioResult TScenarioPlayer::Run() {
  try {
    TTempWorkDir workDir;
    std::vector<TToken> first;
    const bool any = NextCommand(first);
    const bool musicMissing =
        any && first.size() == 2 && first[0].text == "music" && first[1].text == "missing";
    if (any && !musicMissing) pending_ = std::move(first);  // it runs in the program
    side_.Play(musicMissing, [this] { return Step(); });
  } catch (const TScriptError& e) {
    err_ << name_ << ":" << source_.Line() << ": error: " << Shortened(e.message) << "\n";
    result_.error = true;
  } catch (const std::exception& e) {
    err_ << name_ << ":" << source_.Line() << ": error: " << Shortened(e.what()) << "\n";
    result_.error = true;
  }
  return result_;
}

bool TScenarioPlayer::NextCommand(std::vector<TToken>& tokens) {
  if (pending_) {
    tokens = std::move(*pending_);
    pending_.reset();
    return true;
  }
  return source_.Next(tokens);
}

bool TScenarioPlayer::Step() {
  std::vector<TToken> tokens;
  if (!NextCommand(tokens)) {
    if (side_.ModalOpen()) Fail("the file ends while a modal window or box is open");
    return false;
  }
  Execute(tokens);
  return true;
}

void TScenarioPlayer::Execute(const std::vector<TToken>& t) {
  const std::string& cmd = t[0].text;
  if (t[0].quoted) Fail("a command cannot be quoted");
  // Once the program has been asked to end, the toolkit delivers nothing more.
  static const char* const kEvents[] = {"click", "move", "tap", "keydown", "keyup", "type",
                                        "focus", "ok",   "yes", "no",      "close"};
  if (std::find(std::begin(kEvents), std::end(kEvents), cmd) != std::end(kEvents) &&
      side_.Terminated())
    Fail("the program has ended: '" + cmd + "' is not delivered");
  if (cmd == "click") return Click(t);
  if (cmd == "move") return Move(t);
  if (cmd == "tap") return Tap(t);
  if (cmd == "keydown") return Key(t, true);
  if (cmd == "keyup") return Key(t, false);
  if (cmd == "type") return Type(t);
  if (cmd == "focus") return Focus(t);
  if (cmd == "wait") {
    Arity(t, 2, 2);
    auto ms = ParseNumber(t[1].text, 0, INT32_MAX);
    if (!ms || t[1].quoted) Fail("malformed time: " + t[1].text);
    return side_.Wait(*ms);
  }
  if (cmd == "ok" || cmd == "yes" || cmd == "no") {
    Arity(t, 1, 1);
    return side_.Answer(cmd);
  }
  if (cmd == "close") {
    Arity(t, 2, 2);
    return side_.Close(WindowArg(t[1].text));
  }
  if (cmd == "set") return Set(t);
  if (cmd == "music") {
    Arity(t, 2, 2);
    if (t[1].text != "missing") Fail("unknown music command: " + t[1].text);
    return side_.MusicMissing();
  }
  if (cmd == "file") return File(t);
  if (cmd == "expect") return Expect(t);
  if (cmd == "dump") {
    Arity(t, 1, 1);
    return Dump();
  }
  Fail("unknown command: " + cmd);
}

TWindow& TScenarioPlayer::WindowArg(const std::string& name) {
  TWindow* w = side_.Game().FindWindow(name);
  if (!w) Fail("unknown window: " + name);
  return *w;
}

TControl& TScenarioPlayer::ControlArg(const std::string& path, TWindow** window) {
  size_t dot = path.find('.');
  if (dot == std::string::npos) Fail("expected WINDOW.CONTROL: " + path);
  TWindow& w = WindowArg(path.substr(0, dot));
  TControl* c = w.Find(path.substr(dot + 1));
  if (!c) Fail("unknown control: " + path);
  *window = &w;
  return *c;
}

void TScenarioPlayer::Click(const std::vector<TToken>& t) {
  Arity(t, 2, 3);
  const bool right = t.size() == 3;
  if (right && t[2].text != "right") Fail("unknown mouse button: " + t[2].text);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  side_.Click(*w, c, right);
}

void TScenarioPlayer::Move(const std::vector<TToken>& t) {
  Arity(t, 2, 2);
  const std::string& path = t[1].text;
  if (path.find('.') == std::string::npos) return side_.Move(WindowArg(path), nullptr);
  TWindow* w = nullptr;
  TControl& c = ControlArg(path, &w);
  side_.Move(*w, &c);
}

void TScenarioPlayer::Tap(const std::vector<TToken>& t) {
  Arity(t, 2, 2);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  side_.Tap(*w, c);
}

void TScenarioPlayer::Key(const std::vector<TToken>& t, bool down) {
  Arity(t, 3, 3);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  auto key = ParseKey(t[2].text);
  if (!key || t[2].quoted) Fail("unknown key: " + t[2].text);
  side_.Key(*w, c, *key, down);
}

void TScenarioPlayer::Focus(const std::vector<TToken>& t) {
  Arity(t, 2, 2);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  // A file moves the focus to what a player could click or type into; a
  // text that only a screen's Tab reads (the chat's) is no place for it.
  const bool clickable =
      c.Kind() == ControlKind::Button || c.Kind() == ControlKind::Edit || c.OnClick != nullptr;
  if (!clickable) Fail(TFrontDoor::Describe(Refusal::NotFocusable, *w, &c));
  side_.Focus(*w, c);
}

void TScenarioPlayer::Type(const std::vector<TToken>& t) {
  Arity(t, 3, 3);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  if (!t[2].quoted) Fail("the typed text must be quoted");
  side_.Type(*w, c, t[2].text);
}

void TScenarioPlayer::Set(const std::vector<TToken>& t) {
  Arity(t, 3, 3);
  auto ref = ResolvePath(side_.Game(), t[1].text);
  if (!ref) Fail("unknown path: " + t[1].text);
  auto value = ParseValue(ref->type, t[2]);
  if (!value) Fail("malformed value for " + t[1].text + ": " + t[2].text);
  ref->set(*value);
}

void TScenarioPlayer::File(const std::vector<TToken>& t) {
  if (t.size() < 2) Fail("file needs 'write' or 'mkdir'");
  if (t[1].text == "mkdir") {
    Arity(t, 3, 3);
    std::error_code ec;
    fs::create_directories(SafeRelative(t[2].text), ec);
    if (ec) Fail("cannot create folder " + t[2].text + ": " + ec.message());
    return;
  }
  if (t[1].text != "write") Fail("unknown file command: " + t[1].text);
  Arity(t, 4, 4);
  auto bytes = ParseHex(t[3].text);
  if (!bytes || !t[3].quoted) Fail("malformed hex bytes");
  std::ofstream f(SafeRelative(t[2].text), std::ios::binary | std::ios::trunc);
  f.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  if (!f) Fail("cannot write file " + t[2].text);
}

void TScenarioPlayer::Check(const std::string& path, const std::string& expected,
                            const std::string& got) {
  if (expected == got) {
    ++result_.passed;
    return;
  }
  ++result_.failed;
  out_ << name_ << ":" << source_.Line() << ": " << Shortened(path) << ": expected "
       << Shortened(expected) << ", got " << Shortened(got) << "\n";
}

void TScenarioPlayer::Check(const std::string& path, const std::string& expected,
                            const TReading& got) {
  if (!got.shown || *got.shown == got.game) return Check(path, expected, got.game);
  if (got.game == expected) return Check(path, expected, *got.shown + " on the page");
  Check(path, expected, got.game + " (the page shows " + *got.shown + ")");
}

void TScenarioPlayer::Expect(const std::vector<TToken>& t) {
  if (t.size() < 2) Fail("expect needs a path");
  const std::string& what = t[1].text;
  if (what == "terminated" || what == "running") {
    Arity(t, 2, 2);
    return Check("program", what, side_.Program());
  }
  if (what == "message") {
    Arity(t, 3, 3);
    if (!t[2].quoted) Fail("the message must be quoted");
    const auto box = side_.TopBox();
    return Check("message", Quote(t[2].text), box ? box->text : "no box");
  }
  if (what == "box") {
    Arity(t, 3, 3);
    const std::string& kind = t[2].text;
    if (kind != "none" && kind != "plain" && kind != "warning" && kind != "question" &&
        kind != "error")
      Fail("unknown box kind: " + kind);
    const auto box = side_.TopBox();
    return Check("box", kind, box ? box->kind : "none");
  }
  if (what == "modal") {
    Arity(t, 3, 3);
    if (t[2].text != "none") WindowArg(t[2].text);
    return Check("modal", t[2].text, side_.TopModal());
  }
  if (what == "file") return ExpectFile(t);
  if (what == "nofile") {
    Arity(t, 3, 3);
    std::error_code ec;
    return Check("nofile " + t[2].text, "no file",
                 fs::exists(SafeRelative(t[2].text), ec) ? "a file" : "no file");
  }
  Arity(t, 3, 3);
  auto ref = ResolvePath(side_.Game(), what);
  if (!ref) Fail("unknown path: " + what);
  auto expected = ParseValue(ref->type, t[2]);
  if (!expected) Fail("malformed value for " + what + ": " + t[2].text);
  Check(what, FormatValue(ref->type, *expected),
        TReading{FormatValue(ref->type, ref->get()), side_.Shown(what)});
}

void TScenarioPlayer::ExpectFile(const std::vector<TToken>& t) {
  Arity(t, 4, 4);
  auto bytes = ParseHex(t[3].text);
  if (!bytes || !t[3].quoted) Fail("malformed hex bytes");
  fs::path p = SafeRelative(t[2].text);
  // Read with the scenario's own bound, without waiting on what is no file.
  const TRegularFile read = ReadRegularFile(p.string(), kMaxScenarioBytes);
  std::string got = "no file";
  switch (read.fault) {
    case TRegularFile::Fault::None: got = "\"" + FormatHex(read.bytes) + "\""; break;
    case TRegularFile::Fault::NotRegular: got = "a folder"; break;
    case TRegularFile::Fault::TooLarge: got = "a file too large to compare"; break;
    case TRegularFile::Fault::Open:
    case TRegularFile::Fault::Read:
      if (read.error != ENOENT && read.error != ENOTDIR) got = "an unreadable file";
      break;
  }
  Check("file " + t[2].text, "\"" + FormatHex(*bytes) + "\"", got);
}

void TScenarioPlayer::Dump() {
  out_ << "# " << name_ << ":" << source_.Line() << ": virtual time " << side_.NowMs() << " ms\n";
  TGame& game = side_.Game();
  ForEachPath(game, [this, &game](const std::string& path) {
    auto ref = ResolvePath(game, path);
    out_ << path << " " << FormatValue(ref->type, ref->get()) << "\n";
  });
  for (const std::string& open : side_.OpenModals()) out_ << "# open: " << open << "\n";
}
