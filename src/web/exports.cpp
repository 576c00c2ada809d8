// The calls the page makes into the game: the player's input, in the order
// it came, and in the test mode what the headless driver's commands need.
// Every call returns at once: input is queued for the game's own loop.
#include "web/exports.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/registry.h"
#include "sim/scripted_platform.h"
#include "sim/script_text.h"
#include "web/page.h"
#include "web/web_platform.h"

namespace fs = std::filesystem;

namespace {

TPageSession* session = nullptr;
std::string answer;  // what the last call returns to the page

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

// The page's strings are JSON-free: a list goes back as lines.
std::string Lines(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += s + "\n";
  return out;
}

// File names stay inside the working folder.
bool SafeName(const std::string& name, fs::path& path) {
  path = fs::path(name);
  if (name.empty() || path.is_absolute()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

TPageSession::TPageSession(TWebPlatform& p) : platform(p) { session = this; }

TPageSession* PageSession() { return session; }

extern "C" {

// The player did something. kind: TPageEvent::Kind. Returns 0, or -1 when
// the window or control is unknown (or the game not running yet).
EMSCRIPTEN_KEEPALIVE int kv_post(int kind, const char* window, const char* control, int number,
                                 int flag, const char* text) {
  if (!session) return -1;
  TPageEvent e;
  e.kind = static_cast<TPageEvent::Kind>(kind);
  e.number = number;
  e.flag = flag != 0;
  e.text = text ? text : "";
  if (e.kind != TPageEvent::Kind::Answer && e.kind != TPageEvent::Kind::Wait) {
    if (!session->game) return -1;
    e.window = session->game->FindWindow(window ? window : "");
    if (!e.window) return -1;
    if (control && *control) {
      e.control = e.window->Find(control);
      if (!e.control) return -1;
    }
    const bool needsControl = e.kind != TPageEvent::Kind::MoveWindow &&
                              e.kind != TPageEvent::Kind::Key && e.kind != TPageEvent::Kind::Close;
    if (needsControl && !e.control) return -1;
  }
  session->platform.Post(std::move(e));
  return 0;
}

EMSCRIPTEN_KEEPALIVE int kv_settled() {
  if (!session || !session->game) return 0;
  return session->unwound || session->platform.Settled() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kv_ended() { return session && session->platform.Ended() ? 1 : 0; }

// ---- the test mode

EMSCRIPTEN_KEEPALIVE void kv_test_start(int musicMissing) {
  if (!session) return;
  session->startAsked = true;
  session->musicMissing = musicMissing != 0;
}

EMSCRIPTEN_KEEPALIVE void kv_test_music_missing() {
  if (session && session->media) session->media->missing = true;
}

// "ok VALUE" as a scenario file writes it, or "error MESSAGE".
EMSCRIPTEN_KEEPALIVE const char* kv_test_read(const char* path) {
  if (!session || !session->game) return Answer("error the game is not running");
  auto ref = ResolvePath(*session->game, path);
  if (!ref) return Answer(std::string("error unknown path: ") + path);
  return Answer("ok " + FormatValue(ref->type, ref->get()));
}

// The expected value of an expect line, written as read() writes values.
EMSCRIPTEN_KEEPALIVE const char* kv_test_expected(const char* path, const char* token, int quoted) {
  if (!session || !session->game) return Answer("error the game is not running");
  auto ref = ResolvePath(*session->game, path);
  if (!ref) return Answer(std::string("error unknown path: ") + path);
  auto value = ParseValue(ref->type, TToken{token, quoted != 0});
  if (!value) return Answer(std::string("error malformed value for ") + path + ": " + token);
  return Answer("ok " + FormatValue(ref->type, *value));
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_set(const char* path, const char* token, int quoted) {
  if (!session || !session->game) return Answer("error the game is not running");
  auto ref = ResolvePath(*session->game, path);
  if (!ref) return Answer(std::string("error unknown path: ") + path);
  auto value = ParseValue(ref->type, TToken{token, quoted != 0});
  if (!value) return Answer(std::string("error malformed value for ") + path + ": " + token);
  ref->set(*value);
  return Answer("ok");
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_quote(const char* text) { return Answer(Quote(text)); }

EMSCRIPTEN_KEEPALIVE int kv_test_key(const char* name) {
  auto key = ParseKey(name);
  return key ? *key : -1;
}

// Each token on a line of its own: "q TEXT" when quoted, "- TEXT" when not,
// with the text's own line breaks as \n; or "error MESSAGE".
EMSCRIPTEN_KEEPALIVE const char* kv_test_tokenize(const char* line) {
  try {
    std::string out;
    for (const TToken& t : Tokenize(line)) {
      std::string text;
      for (const char c : t.text) text += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
      out += (t.quoted ? "q " : "- ") + text + "\n";
    }
    return Answer(out);
  } catch (const TScriptError& e) {
    return Answer("error " + e.message);
  }
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_file_write(const char* name, const char* hex) {
  fs::path p;
  if (!SafeName(name, p)) return Answer(std::string("error file name must stay in the working folder: ") + name);
  auto bytes = ParseHex(hex);
  if (!bytes) return Answer("error malformed hex bytes");
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  return Answer(f ? "ok" : std::string("error cannot write file ") + name);
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_file_mkdir(const char* name) {
  fs::path p;
  if (!SafeName(name, p)) return Answer(std::string("error file name must stay in the working folder: ") + name);
  std::error_code ec;
  fs::create_directories(p, ec);
  return Answer(ec ? "error cannot create folder " + std::string(name) + ": " + ec.message() : "ok");
}

// "file HEX", "folder", "none", or "error MESSAGE".
EMSCRIPTEN_KEEPALIVE const char* kv_test_file_read(const char* name) {
  fs::path p;
  if (!SafeName(name, p)) return Answer(std::string("error file name must stay in the working folder: ") + name);
  std::error_code ec;
  if (fs::is_regular_file(p, ec)) {
    std::ifstream f(p, std::ios::binary);
    return Answer("file " + FormatHex(std::string(std::istreambuf_iterator<char>(f), {})));
  }
  return Answer(fs::exists(p, ec) ? "folder" : "none");
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_refusals() {
  if (!session) return Answer("");
  return Answer(Lines(session->platform.TakeRefusals()));
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_modal() {
  TWindow* top = session && session->game ? session->game->Modals.TopModalWindow() : nullptr;
  return Answer(top ? top->Name() : "none");
}

}  // extern "C"
