#include "sim/scenario_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "model/frm_main.h"
#include "app/game.h"
#include "core/regular_file.h"
#include "model/registry.h"
#include "persistence/save_file.h"
#include "sim/scenario_file.h"
#include "sim/scripted_platform.h"
#include "sim/virtual_start.h"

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

}  // namespace

TScenarioRunner::TScenarioRunner(const std::string& name, std::string text, std::ostream& out,
                                 std::ostream& err)
    : name_(Shortened(name)),
      file_(std::make_unique<TFileCommands>(std::move(text))),
      source_(*file_),
      out_(out),
      err_(err) {}

TScenarioRunner::TScenarioRunner(const std::string& name, ICommandSource& source,
                                 std::ostream& out, std::ostream& err)
    : name_(Shortened(name)), source_(source), out_(out), err_(err) {}

TScenarioRunner::~TScenarioRunner() = default;

void TScenarioRunner::Fail(const std::string& message) { throw TScriptError{message}; }

TScenarioResult TScenarioRunner::Run() {
  try {
    TTempWorkDir workDir;
    std::vector<TToken> first;
    const bool any = NextCommand(first);
    const bool musicMissing = any && first.size() == 2 && first[0].text == "music" &&
                              first[1].text == "missing";
    if (any && !musicMissing) pending_ = std::move(first);  // it runs in the program
    StartProgram(musicMissing);
    RunUntil([] { return false; });
  } catch (const TScriptError& e) {
    err_ << name_ << ":" << source_.Line() << ": error: " << Shortened(e.message) << "\n";
    result_.error = true;
  } catch (const std::exception& e) {
    err_ << name_ << ":" << source_.Line() << ": error: " << Shortened(e.what()) << "\n";
    result_.error = true;
  }
  game_.reset();
  platform_.reset();
  return result_;
}

void TScenarioRunner::StartProgram(bool musicMissing) {
  platform_ = std::make_unique<TScriptedPlatform>();
  // The save is the file in the run's own folder, where `file write` and
  // `expect file` find it.
  platform_->SetSaves(std::make_unique<TSaveFileStore>(fs::absolute(kSaveFileName).string()));
  platform_->ScriptedMedia().missing = musicMissing;
  // A box of the start-up (the music's error) is shown and closed before the
  // file's first line.
  platform_->SetNestedLoop([this](const std::function<bool()>&) {
    if (TOpenModal* box = platform_->TopBox()) box->closed = true;
  });
  game_ = StartOnVirtualTime(*platform_);
  platform_->SetNestedLoop([this](const std::function<bool()>& done) { RunUntil(done); });
}

bool TScenarioRunner::NextCommand(std::vector<TToken>& tokens) {
  if (pending_) {
    tokens = std::move(*pending_);
    pending_.reset();
    return true;
  }
  return source_.Next(tokens);
}

void TScenarioRunner::RunUntil(const std::function<bool()>& done) {
  std::vector<TToken> tokens;
  while (!done()) {
    if (!NextCommand(tokens)) {
      if (platform_->Modals().empty()) return;
      Fail("the file ends while a modal window or box is open");
    }
    Execute(tokens);
  }
}

void TScenarioRunner::Execute(const std::vector<TToken>& t) {
  const std::string& cmd = t[0].text;
  if (t[0].quoted) Fail("a command cannot be quoted");
  // Once the program has been asked to end, the toolkit delivers nothing more.
  static const char* const kEvents[] = {"click", "move", "keydown", "keyup", "type",
                                        "focus", "ok",   "yes",     "no",    "close"};
  if (platform_->Terminated() && std::find(std::begin(kEvents), std::end(kEvents), cmd) != std::end(kEvents))
    Fail("the program has ended: '" + cmd + "' is not delivered");
  if (cmd == "click") return Click(t);
  if (cmd == "move") return Move(t);
  if (cmd == "keydown") return Key(t, true);
  if (cmd == "keyup") return Key(t, false);
  if (cmd == "type") return Type(t);
  if (cmd == "focus") return Focus(t);
  if (cmd == "wait") {
    Arity(t, 2, 2);
    auto ms = ParseNumber(t[1].text, 0, INT32_MAX);
    if (!ms || t[1].quoted) Fail("malformed time: " + t[1].text);
    return platform_->Wait(*ms);
  }
  if (cmd == "ok" || cmd == "yes" || cmd == "no") {
    Arity(t, 1, 1);
    return Answer(cmd);
  }
  if (cmd == "close") {
    Arity(t, 2, 2);
    TWindow& w = WindowArg(t[1].text);
    return Deliver(game_->Input.Close(w), w, nullptr);
  }
  if (cmd == "set") return Set(t);
  if (cmd == "music") {
    Arity(t, 2, 2);
    if (t[1].text != "missing") Fail("unknown music command: " + t[1].text);
    platform_->ScriptedMedia().missing = true;
    return;
  }
  if (cmd == "file") return File(t);
  if (cmd == "expect") return Expect(t);
  if (cmd == "dump") {
    Arity(t, 1, 1);
    return Dump();
  }
  Fail("unknown command: " + cmd);
}

TWindow& TScenarioRunner::WindowArg(const std::string& name) {
  TWindow* w = game_->FindWindow(name);
  if (!w) Fail("unknown window: " + name);
  return *w;
}

TControl& TScenarioRunner::ControlArg(const std::string& path, TWindow** window) {
  size_t dot = path.find('.');
  if (dot == std::string::npos) Fail("expected WINDOW.CONTROL: " + path);
  TWindow& w = WindowArg(path.substr(0, dot));
  TControl* c = w.Find(path.substr(dot + 1));
  if (!c) Fail("unknown control: " + path);
  *window = &w;
  return *c;
}

void TScenarioRunner::Deliver(Refusal refusal, const TWindow& window, const TControl* control) {
  if (refusal != Refusal::None) Fail(TFrontDoor::Describe(refusal, window, control));
}

void TScenarioRunner::Click(const std::vector<TToken>& t) {
  Arity(t, 2, 3);
  const bool right = t.size() == 3;
  if (right && t[2].text != "right") Fail("unknown mouse button: " + t[2].text);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  TFrontDoor& door = game_->Input;
  Deliver(door.MouseDown(c, right ? MouseButton::Right : MouseButton::Left), *w, &c);
  if (!right) Deliver(door.Click(c), *w, &c);
}

void TScenarioRunner::Move(const std::vector<TToken>& t) {
  Arity(t, 2, 2);
  const std::string& path = t[1].text;
  if (path.find('.') == std::string::npos) {
    TWindow& w = WindowArg(path);
    return Deliver(game_->Input.Move(w), w, nullptr);
  }
  TWindow* w = nullptr;
  TControl& c = ControlArg(path, &w);
  Deliver(game_->Input.Move(c), *w, &c);
}

void TScenarioRunner::Key(const std::vector<TToken>& t, bool down) {
  Arity(t, 3, 3);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  auto key = ParseKey(t[2].text);
  if (!key || t[2].quoted) Fail("unknown key: " + t[2].text);
  Deliver(game_->Input.Key(*w, &c, *key, down), *w, &c);
}

void TScenarioRunner::Focus(const std::vector<TToken>& t) {
  Arity(t, 2, 2);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  Deliver(game_->Input.Focus(c), *w, &c);
}

void TScenarioRunner::Type(const std::vector<TToken>& t) {
  Arity(t, 3, 3);
  TWindow* w = nullptr;
  TControl& c = ControlArg(t[1].text, &w);
  if (!t[2].quoted) Fail("the typed text must be quoted");
  Deliver(game_->Input.Type(c, t[2].text), *w, &c);
}

void TScenarioRunner::Answer(const std::string& button) {
  TOpenModal* box = platform_->TopBox();
  if (!box) Fail("no message box is open");
  const bool question = box->kind == TOpenModal::Kind::Question;
  if (question == (button == "ok")) Fail("the open box has no '" + button + "' button");
  box->yes = button == "yes";
  box->closed = true;
}

void TScenarioRunner::Set(const std::vector<TToken>& t) {
  Arity(t, 3, 3);
  auto ref = ResolvePath(*game_, t[1].text);
  if (!ref) Fail("unknown path: " + t[1].text);
  auto value = ParseValue(ref->type, t[2]);
  if (!value) Fail("malformed value for " + t[1].text + ": " + t[2].text);
  ref->set(*value);
}

void TScenarioRunner::File(const std::vector<TToken>& t) {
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

void TScenarioRunner::Check(const std::string& path, const std::string& expected,
                            const std::string& got) {
  if (expected == got) {
    ++result_.passed;
    return;
  }
  ++result_.failed;
  out_ << name_ << ":" << source_.Line() << ": " << Shortened(path) << ": expected "
       << Shortened(expected) << ", got " << Shortened(got) << "\n";
}

void TScenarioRunner::Expect(const std::vector<TToken>& t) {
  if (t.size() < 2) Fail("expect needs a path");
  const std::string& what = t[1].text;
  if (what == "terminated" || what == "running") {
    Arity(t, 2, 2);
    return Check("program", what, platform_->Terminated() ? "terminated" : "running");
  }
  if (what == "message") {
    Arity(t, 3, 3);
    if (!t[2].quoted) Fail("the message must be quoted");
    TOpenModal* box = platform_->TopBox();
    return Check("message", Quote(t[2].text), box ? Quote(box->text) : "no box");
  }
  if (what == "box") {
    Arity(t, 3, 3);
    static const char* kinds[] = {"window", "plain", "warning", "question", "error"};
    const std::string& kind = t[2].text;
    if (kind != "none" && kind != "plain" && kind != "warning" && kind != "question" &&
        kind != "error")
      Fail("unknown box kind: " + kind);
    TOpenModal* box = platform_->TopBox();
    return Check("box", kind, box ? kinds[static_cast<int>(box->kind)] : "none");
  }
  if (what == "modal") {
    Arity(t, 3, 3);
    if (t[2].text != "none") WindowArg(t[2].text);
    TWindow* top = game_->Modals.TopModalWindow();
    return Check("modal", t[2].text, top ? top->Name() : "none");
  }
  if (what == "file") {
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
    return Check("file " + t[2].text, "\"" + FormatHex(*bytes) + "\"", got);
  }
  if (what == "nofile") {
    Arity(t, 3, 3);
    std::error_code ec;
    return Check("nofile " + t[2].text, "no file",
                 fs::exists(SafeRelative(t[2].text), ec) ? "a file" : "no file");
  }
  Arity(t, 3, 3);
  auto ref = ResolvePath(*game_, what);
  if (!ref) Fail("unknown path: " + what);
  auto expected = ParseValue(ref->type, t[2]);
  if (!expected) Fail("malformed value for " + what + ": " + t[2].text);
  Check(what, FormatValue(ref->type, *expected), FormatValue(ref->type, ref->get()));
}

void TScenarioRunner::Dump() {
  out_ << "# " << name_ << ":" << source_.Line() << ": virtual time " << platform_->NowMs()
       << " ms\n";
  ForEachPath(*game_, [this](const std::string& path) {
    auto ref = ResolvePath(*game_, path);
    out_ << path << " " << FormatValue(ref->type, ref->get()) << "\n";
  });
  for (const auto& m : platform_->Modals()) {
    if (m->closed) continue;
    out_ << "# open: " << (m->IsBox() ? "box " + Quote(m->text) : "window " + m->window->Name())
         << "\n";
  }
}
