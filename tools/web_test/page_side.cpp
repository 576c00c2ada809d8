#include "web_test/page_side.h"

#include <filesystem>
#include <utility>

#include "app/game.h"
#include "persistence/save_file.h"
#include "scenario/script_text.h"
#include "sim/scripted_platform.h"
#include "web/exports.h"
#include "web/page.h"
#include "web/page_start.h"
#include "web/screen_bridge.h"
#include "web/web_platform.h"
#include "web_test/fed_commands.h"
#include "web_test/page_dom.h"

namespace fs = std::filesystem;

namespace {

std::string PathOf(const TWindow& window, const TControl& control) {
  return window.Name() + "." + control.Name();
}

}  // namespace

TWebPlatform& TPageSide::Platform() { return session_.platform; }

TGame& TPageSide::Game() { return *session_.game; }

int64_t TPageSide::NowMs() { return Platform().NowMs(); }

bool TPageSide::Terminated() { return Platform().Ended(); }

bool TPageSide::ModalOpen() { return Platform().LoopsOpen(); }

void TPageSide::Play(bool musicMissing, const Step& step) {
  TWebPlatform& platform = Platform();
  auto media = std::make_unique<TScriptedMedia>(platform);
  media->missing = musicMissing;
  media_ = media.get();
  platform.SetMedia(std::move(media));
  platform.SetSaves(std::make_unique<TSaveFileStore>(fs::absolute(kSaveFileName).string()));
  // A box of the start-up (the music's error) is closed before the file's
  // first line.
  platform.CloseBoxesAtOnce(true);
  session_.game = StartInPage(platform, false);
  platform.CloseBoxesAtOnce(false);
  bool over = false;
  platform.SetIdle([&] {
    CheckDelivered();
    if (!commands_.Starved()) {
      over = !step();
      return;
    }
    if (starved_) starved_();
    page::Sleep(-1);  // until the test gives more lines, or the page input
  });
  struct Unhook {  // the loop waits for the page again however the run ends
    TWebPlatform& platform;
    ~Unhook() { platform.SetIdle(nullptr); }
  } unhook{platform};
  platform.RunUntil([&] { return over; });
  CheckDelivered();
  // The program has ended: no loop runs any more, and the rest of the file
  // reads the ended game.
  while (!over && step()) CheckDelivered();
}

void TPageSide::CheckDelivered() {
  const std::string thrown = page_dom::Call("errors");
  if (!thrown.empty()) throw TScriptError{"the page threw: " + thrown};
  // the first, as the driver stops at it (a refused press leaves no click)
  const std::vector<std::string> refused = Platform().TakeRefusals();
  if (!refused.empty()) throw TScriptError{refused.front()};
}

void TPageSide::Send(const char* what, const std::string& a, const std::string& b, int n) {
  const std::string why = page_dom::Call(what, a, b, n);
  if (!why.empty()) throw TScriptError{why};
}

void TPageSide::Click(TWindow& window, TControl& control, bool right) {
  Send("click", PathOf(window, control), {}, right ? 2 : 0);
}

void TPageSide::Move(TWindow& window, TControl* control) {
  Send("move", control ? PathOf(window, *control) : window.Name());
}

void TPageSide::Tap(TWindow& window, TControl& control) { Send("tap", PathOf(window, control)); }

void TPageSide::Key(TWindow& window, TControl& control, KeyCode key, bool down) {
  Send("key", PathOf(window, control), down ? "keydown" : "keyup", key);
}

void TPageSide::Focus(TWindow& window, TControl& control) {
  Send("focus", PathOf(window, control));
}

void TPageSide::Type(TWindow& window, TControl& control, const std::string& text) {
  Send("type", PathOf(window, control), text);
}

void TPageSide::Close(TWindow& window) { Send("close", window.Name()); }

void TPageSide::Answer(const std::string& button) { Send("answer", button); }

void TPageSide::Wait(int64_t ms) {
  TPageEvent e;
  e.kind = TPageEvent::Kind::Wait;
  e.number = static_cast<int>(ms);
  Platform().Post(std::move(e));
}

void TPageSide::MusicMissing() {
  if (media_) media_->missing = true;
}

TReading TPageSide::Program() {
  const auto said = [](bool ended) { return ended ? "terminated" : "running"; };
  return {said(Terminated()), said(page_dom::Call("ended") == "1")};
}

std::optional<TBoxReading> TPageSide::TopBox() {
  // "KIND\n" and then "1TEXT", or "0" for a box without its text
  const std::string box = page_dom::Call("box");
  if (box.empty()) return std::nullopt;
  const size_t end = box.find('\n');
  TBoxReading reading{box.substr(0, end), "a box without data-text"};
  if (end != std::string::npos && box.compare(end + 1, 1, "1") == 0)
    reading.text = Quote(box.substr(end + 2));
  return reading;
}

TReading TPageSide::TopModal() {
  TWindow* top = Game().Modals.TopModalWindow();
  return {top ? top->Name() : "none", page_dom::Call("modalShown")};
}

std::optional<std::string> TPageSide::Shown(const std::string& path) {
  // A hidden window's elements are what its showing would send: every
  // control is read where the page has it, shown or not.
  BringPageUpToDate();
  // "-": nothing of it; "=VALUE"; "\"TEXT" unquoted; "!WHY" where it is missing
  const std::string shown = page_dom::Call("shown", path);
  if (shown.empty() || shown[0] == '-') return std::nullopt;
  if (shown[0] == '!')
    throw TScriptError{"the page shows nothing of " + path + ": " + shown.substr(1)};
  if (shown[0] == '"') return Quote(shown.substr(1));
  return shown.substr(1);
}

std::vector<std::string> TPageSide::OpenModals() {
  std::vector<std::string> open;
  if (const auto box = TopBox()) open.push_back("box " + box->text);
  if (TWindow* top = Game().Modals.TopModalWindow()) open.push_back("window " + top->Name());
  return open;
}
