// The calls of the page's test build: what a scenario file's commands need
// beyond the player's input (the driver's notation of values, keys and files,
// virtual time, what the front door refused). Only the test build has them.
#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/registry.h"
#include "sim/scripted_platform.h"
#include "scenario/script_text.h"
#include "web/exports.h"
#include "web/web_platform.h"
#include "web_test/test_start.h"

namespace fs = std::filesystem;

namespace {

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

extern "C" {

EMSCRIPTEN_KEEPALIVE void kv_test_start(int musicMissing) {
  TestStart().asked = true;
  TestStart().musicMissing = musicMissing != 0;
}

EMSCRIPTEN_KEEPALIVE void kv_test_music_missing() {
  if (TScriptedMedia* media = TestStart().media) media->missing = true;
}

// ms of virtual time pass, queued behind the events before it.
EMSCRIPTEN_KEEPALIVE int kv_test_wait(int ms) {
  TPageSession* session = PageSession();
  if (!session || ms < 0) return -1;
  TPageEvent e;
  e.kind = TPageEvent::Kind::Wait;
  e.number = ms;
  session->platform.Post(std::move(e));
  return 0;
}

// "ok VALUE" as a scenario file writes it, or "error MESSAGE".
EMSCRIPTEN_KEEPALIVE const char* kv_test_read(const char* path) {
  TPageSession* session = PageSession();
  if (!session || !session->game) return Answer("error the game is not running");
  auto ref = ResolvePath(*session->game, path);
  if (!ref) return Answer(std::string("error unknown path: ") + path);
  return Answer("ok " + FormatValue(ref->type, ref->get()));
}

// The expected value of an expect line, written as read() writes values.
EMSCRIPTEN_KEEPALIVE const char* kv_test_expected(const char* path, const char* token, int quoted) {
  TPageSession* session = PageSession();
  if (!session || !session->game) return Answer("error the game is not running");
  auto ref = ResolvePath(*session->game, path);
  if (!ref) return Answer(std::string("error unknown path: ") + path);
  auto value = ParseValue(ref->type, TToken{token, quoted != 0});
  if (!value) return Answer(std::string("error malformed value for ") + path + ": " + token);
  return Answer("ok " + FormatValue(ref->type, *value));
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_set(const char* path, const char* token, int quoted) {
  TPageSession* session = PageSession();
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
  TPageSession* session = PageSession();
  if (!session) return Answer("");
  return Answer(Lines(session->platform.TakeRefusals()));
}

EMSCRIPTEN_KEEPALIVE const char* kv_test_modal() {
  TPageSession* session = PageSession();
  TWindow* top = session && session->game ? session->game->Modals.TopModalWindow() : nullptr;
  return Answer(top ? top->Name() : "none");
}

}  // extern "C"
