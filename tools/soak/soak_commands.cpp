#include "soak/soak_commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/game.h"
#include "core/control.h"
#include "model/frm_main.h"
#include "model/hard_catalogue.h"
#include "model/soft_catalogue.h"
#include "persistence/save_file.h"
#include "sim/scenario_runner.h"
#include "sim/scripted_platform.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kMemoryCap = 4048;
constexpr size_t kRecentEvents = 40;
// The Start menu labels of the six programming tools, in flag order.
constexpr const char* kLanguageLabels[6] = {"Label56", "Label58", "Label59",
                                            "Label60", "Label61", "Label62"};
constexpr const char* kOtherKeys[] = {"A", "B", "K",  "Q",    "R",     "S",
                                      "V", "Z", "Up", "Down", "Enter", "Escape"};
constexpr const char* kHiddenKeys[] = {"HOLD1", "HOLD2", "HOLD3", "TRIGGER"};
constexpr const char* kTypedTexts[] = {"0",  "1", "5",  "50",  "99",  "100",         "101", "250",
                                       "-3", "",  " 7", "abc", "12x", "99999999999", "1e3"};

TToken Word(std::string text) { return {std::move(text), false}; }
TToken Text(std::string text) { return {std::move(text), true}; }

std::string PathOf(const TControl& c) { return c.Window().Name() + "." + c.Name(); }

// The open entry in front: the last box not yet answered or window still shown.
const TOpenModal* Front(const TScriptedPlatform& platform) {
  const auto& modals = platform.Modals();
  for (auto it = modals.rbegin(); it != modals.rend(); ++it) {
    const TOpenModal& m = **it;
    if (m.IsBox() ? !m.closed : m.window->Visible()) return &m;
  }
  return nullptr;
}

// The "&Ok" button that closes a window drawn without a frame.
TControl& OkButton(const TWindow& window) {
  for (TControl* c : window.Controls())
    if (c->Kind() == ControlKind::Button && c->Caption() == "&Ok") return *c;
  throw TScriptError{window.Name() + " has neither a close box nor an Ok button"};
}

std::string ReadFileBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

uint64_t TSoakRandom::Next() {  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string CommandLine(const std::vector<TToken>& tokens) {
  std::string line;
  for (const TToken& t : tokens) {
    if (!line.empty()) line += ' ';
    line += t.quoted ? Quote(t.text) : t.text;
  }
  return line;
}

TSoakCommands::TSoakCommands(uint64_t seed, int64_t events) : random_(seed), limit_(events) {
  // The texts the game can ever write into a slot or a name: what the shops
  // sell, and "" for none.
  diskTexts_ = processorTexts_ = systemTexts_ = {""};
  for (const THardItem& item : HardCatalogue()) {
    if (item.group == HardGroup::HardDisk) diskTexts_.insert(item.text);
    if (item.group == HardGroup::Processor) processorTexts_.insert(item.text);
  }
  for (const TSoftItem& item : SoftCatalogue())
    if (item.kind == SoftKind::System) systemTexts_.insert(item.caption);
}

void TSoakCommands::Attach(TScenarioRunner& runner) {
  runner_ = &runner;
  game_ = nullptr;
  platform_ = nullptr;
  firstOfRun_ = true;
  burstControl_ = nullptr;
  burstLeft_ = 0;
  waitAsk_ = -1;
  languageFlags_.clear();
  ++programs_;
  if (!tracePath_.empty()) {
    trace_.reset();  // the last program's lines reach the file before it starts again
    trace_ = std::make_unique<std::ofstream>(tracePath_, std::ios::trunc);
    *trace_ << "# soak: program " << programs_ << ", from event " << events_ + 1 << "\n";
  }
}

void TSoakCommands::Broken(const std::string& rule) const { throw TScriptError{rule}; }

void TSoakCommands::CheckInvariants() {
  const TGameState& s = game_->GameState;
  for (size_t i = 0; i < s.HardDiskSlots.size(); ++i)
    if (!diskTexts_.count(s.HardDiskSlots[i]))
      Broken("HardDiskSlots[" + std::to_string(i + 1) + "] holds " + Quote(s.HardDiskSlots[i]));
  for (size_t i = 0; i < s.CdRomSlots.size(); ++i)
    if (!s.CdRomSlots[i].empty() && s.CdRomSlots[i] != "700 Mb")
      Broken("CdRomSlots[" + std::to_string(i + 1) + "] holds " + Quote(s.CdRomSlots[i]));
  if (!processorTexts_.count(s.ProcessorName))
    Broken("ProcessorName holds " + Quote(s.ProcessorName));
  if (!systemTexts_.count(s.OsName)) Broken("OsName holds " + Quote(s.OsName));

  for (size_t i = 0; i < languageFlags_.size(); ++i)
    if (languageFlags_[i].first.get() != languageFlags_[i].second.get())
      Broken(std::string("LanguageInstalled[") + std::to_string(i + 1) + "] differs from " +
             kLanguageLabels[i]);

  if (!platform_->Terminated() && !game_->frmMain->Visible())
    Broken("the program runs without its main window");
  // However often the same click comes, a box is never open twice, and the
  // nested loops stay far from the bound.
  const auto& modals = platform_->Modals();
  for (size_t i = 0; i < modals.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (modals[i]->IsBox() && !modals[i]->closed && !modals[j]->closed &&
          modals[i]->kind == modals[j]->kind && modals[i]->text == modals[j]->text &&
          modals[i]->title == modals[j]->title)
        Broken("the box " + Quote(modals[i]->text) + " is open twice");
  if (modals.size() > 20) Broken(std::to_string(modals.size()) + " modal loops are nested");
  if (const TOpenModal* box = platform_->TopBox(); box && box->kind == TOpenModal::Kind::Error)
    Broken("an exception escaped a handler: " + Quote(box->text));

  if (waitAsk_ == asks_ && platform_->Modals().size() == waitDepth_ &&
      game_->frmMain->Timers.Updata.FireCount() != waitRefreshes_ && s.MemoryMb > kMemoryCap)
    Broken("MemoryMb is " + std::to_string(s.MemoryMb) + " after a refresh");
}

bool TSoakCommands::Next(std::vector<TToken>& tokens) {
  if (!game_ && runner_ && runner_->Game()) {
    game_ = runner_->Game();
    platform_ = runner_->Platform();
    for (int i = 0; i < 6; ++i)
      languageFlags_.emplace_back(
          *ResolvePath(*game_, "GameState.LanguageInstalled[" + std::to_string(i + 1) + "]"),
          *ResolvePath(*game_, std::string("frmMain.") + kLanguageLabels[i] + ".visible"));
  }
  if (game_) CheckInvariants();
  ++asks_;

  std::vector<TToken> t;
  if (firstOfRun_) {
    // Before the program starts: the music may be missing all along.
    firstOfRun_ = false;
    if (Done()) return false;
    if (random_.Below(10) == 0) {
      t = {Word("music"), Word("missing")};
    } else {
      Wait(t);
    }
  } else if (Done() || platform_->Terminated()) {
    if (!WindDown(t)) return false;
  } else {
    Choose(t);
  }
  Give(tokens, std::move(t));
  return true;
}

void TSoakCommands::Give(std::vector<TToken>& tokens, std::vector<TToken> command) {
  const bool counted = !Done();
  if (counted) ++events_;
  if (trace_) *trace_ << CommandLine(command) << "\n";
  if (counted) {
    recent_.emplace_back(events_, command);
    if (recent_.size() > kRecentEvents) recent_.pop_front();
  }
  if (command[0].text == "wait") {
    waitAsk_ = asks_;
    waitDepth_ = platform_ ? platform_->Modals().size() : 0;
    waitRefreshes_ = game_ ? game_->frmMain->Timers.Updata.FireCount() : 0;
  }
  tokens = std::move(command);
}

std::vector<std::string> TSoakCommands::Recent() const {
  std::vector<std::string> lines;
  for (const auto& [n, command] : recent_)
    lines.push_back("#" + std::to_string(n) + " " + CommandLine(command));
  return lines;
}

bool TSoakCommands::WindDown(std::vector<TToken>& t) {
  const TOpenModal* front = Front(*platform_);
  if (!front) return false;
  if (front->IsBox()) {
    t = {Word(front->kind == TOpenModal::Kind::Question ? "yes" : "ok")};
  } else if (front->window->Framed()) {
    t = {Word("close"), Word(front->window->Name())};
  } else {
    // A window without a frame has no close box: its Ok button closes it.
    t = {Word("click"), Word(PathOf(OkButton(*front->window)))};
  }
  return true;
}

void TSoakCommands::Choose(std::vector<TToken>& t) {
  if (burstLeft_ > 0) {
    --burstLeft_;
    if (burstControl_->Usable() && game_->Input.Accepts(burstControl_->Window()))
      return void(t = {Word("click"), Word(PathOf(*burstControl_))});
    burstLeft_ = 0;
  }
  const TOpenModal* front = Front(*platform_);
  std::vector<TWindow*> reachable;
  for (TWindow* w : game_->Windows())
    if (w->Visible() && game_->Input.Accepts(*w)) reachable.push_back(w);

  if (front && front->IsBox()) {
    // Mostly the answer; the player may also let time pass, or use the
    // windows that a box without an owner leaves usable.
    const uint64_t r = random_.Below(100);
    if (r < 88 || reachable.empty()) return Answer(*front, t);
    if (r < 96) return Wait(t);
    TWindow* modal = game_->Modals.TopModalWindow();
    return EventOn(reachable, modal, t);
  }
  EventOn(reachable, front ? front->window : nullptr, t);
}

void TSoakCommands::Answer(const TOpenModal& box, std::vector<TToken>& t) {
  if (box.kind != TOpenModal::Kind::Question) {
    t = {Word("ok")};
  } else {
    // No ends the program; a fresh one starts after it.
    t = {Word(random_.Below(100) < 85 ? "yes" : "no")};
  }
}

void TSoakCommands::EventOn(const std::vector<TWindow*>& windows, TWindow* modal,
                            std::vector<TToken>& t) {
  if (windows.empty()) return Wait(t);
  const bool mainReachable =
      std::find(windows.begin(), windows.end(), game_->frmMain.get()) != windows.end();
  // The two ways out of the program are rare, or games would be short.
  if (mainReachable && random_.PerMillion(40)) {
    if (random_.Below(2) == 0)
      t = {Word("close"), Word("frmMain")};
    else
      t = {Word("click"), Word("frmMain.SpeedButton1")};
    return;
  }
  if (random_.PerMillion(10000)) return FileEvent(t);

  std::vector<TPick> clicks, rightClicks, moves, anyMoves, keys, edits;
  for (TWindow* w : windows) {
    for (TControl* c : w->Controls()) {
      if (!c->Showing()) continue;
      anyMoves.push_back({c, 1});
      if (c->OnMouseMove) moves.push_back({c, 1});
      if (!c->Usable()) continue;
      if (c->OnClick || c->OnMouseDown) {
        // The desktop, once there, is where most of the game is played.
        int weight = c->Parent() && c->Parent() != &game_->frmMain->Panel2 ? 12 : 4;
        if (c == &game_->frmMain->SpeedButton1) weight = 0;
        if (c == &game_->frmMain->Save || c == &game_->frmMain->Load) weight = 10;
        clicks.push_back({c, weight});
      }
      if (c->OnMouseDown) rightClicks.push_back({c, 1});
      if (c->OnKeyDown || c->OnKeyUp) keys.push_back({c, 1});
      if (c->Kind() == ControlKind::Edit && c->OnTextEntered) edits.push_back({c, 1});
    }
  }

  const uint64_t r = random_.Below(1000);
  if (r < 200) return Wait(t);
  if (r < 240 && modal && modal->Framed()) return void(t = {Word("close"), Word(modal->Name())});
  if (r < 300 && !keys.empty()) {
    TControl* c = PickWeighted(keys);
    const bool hidden = random_.Below(10) < 7;
    const char* key = hidden ? kHiddenKeys[random_.Below(std::size(kHiddenKeys))]
                             : kOtherKeys[random_.Below(std::size(kOtherKeys))];
    t = {Word(random_.Below(2) == 0 ? "keydown" : "keyup"), Word(PathOf(*c)), Word(key)};
    return;
  }
  if (r < 330 && !edits.empty()) {
    TControl* c = PickWeighted(edits);
    t = {Word("type"), Word(PathOf(*c)), Text(kTypedTexts[random_.Below(std::size(kTypedTexts))])};
    return;
  }
  if (r < 360 && !rightClicks.empty()) {
    t = {Word("click"), Word(PathOf(*PickWeighted(rightClicks))), Word("right")};
    return;
  }
  if (r < 500) {
    // Onto a control with its own handler, now and then onto any control
    // (a disabled one hands the move to the surface under it), or onto the
    // window's own surface.
    const uint64_t where = random_.Below(10);
    if (where < 6 && !moves.empty()) {
      // A finger's tap there now and then: the move, or the click once the
      // pointer rests on it.
      t = {Word(random_.Below(4) == 0 ? "tap" : "move"), Word(PathOf(*PickWeighted(moves)))};
    } else if (where < 9 && !anyMoves.empty()) {
      t = {Word("move"), Word(PathOf(*PickWeighted(anyMoves)))};
    } else {
      t = {Word("move"), Word(windows[random_.Below(windows.size())]->Name())};
    }
    return;
  }
  if (TControl* c = PickWeighted(clicks)) {
    if (random_.PerMillion(20000)) {  // and then it is clicked again and again
      burstControl_ = c;
      burstLeft_ = static_cast<int>(2 + random_.Below(100));
    }
    return void(t = {Word(random_.Below(8) == 0 ? "tap" : "click"), Word(PathOf(*c))});
  }
  Wait(t);
}

TControl* TSoakCommands::PickWeighted(const std::vector<TPick>& picks) {
  int64_t total = 0;
  for (const TPick& p : picks) total += p.weight;
  if (total == 0) return nullptr;
  int64_t r = static_cast<int64_t>(random_.Below(static_cast<uint64_t>(total)));
  for (const TPick& p : picks) {
    if (r < p.weight) return p.control;
    r -= p.weight;
  }
  return nullptr;
}

void TSoakCommands::Wait(std::vector<TToken>& t) {
  // Mostly moments; now and then minutes; several hours very rarely, as
  // every 100 ms of them wakes the clocks.
  const uint64_t r = random_.Below(1000000);
  uint64_t ms;
  if (r < 10)
    ms = 3600000 + random_.Below(3 * 3600000);
  else if (r < 1000)
    ms = random_.Below(30 * 60000);
  else if (r < 50000)
    ms = random_.Below(60000);
  else if (r < 250000)
    ms = random_.Below(5000);
  else
    ms = random_.Below(501);
  t = {Word("wait"), Word(std::to_string(ms))};
}

std::string TSoakCommands::EquippedSave() {
  // Random play rarely gets a whole computer together before the mood runs
  // out; a save from a longer game brings the desktop within reach.
  TScriptedPlatform platform;
  TGame game(platform);
  TGameState& s = game.GameState;
  auto pick = [this](const std::set<std::string>& texts) {
    return *std::next(texts.begin(), static_cast<long>(random_.Below(texts.size())));
  };
  s.HasMonitor = s.HasProcessor = s.HasHardDisk = s.HasMouseKeyboard = s.HasMemory = 1;
  s.ProcessorName = pick(processorTexts_);
  for (std::string& slot : s.HardDiskSlots) slot = pick(diskTexts_);
  s.HardDiskSlots[0] = "80 Gb";
  s.HasCdRom = random_.Below(2);
  for (std::string& slot : s.CdRomSlots) slot = s.HasCdRom && random_.Below(2) ? "700 Mb" : "";
  s.MemoryMb = static_cast<int32_t>(random_.Below(5000));
  s.OsName = pick(systemTexts_);
  for (Flag* f :
       {&s.HasModem, &s.HasSoundCard, &s.HasSpeakers, &s.HasAntivirus, &s.HasDoom3, &s.Infected,
        &s.SiteCatch, &s.HasMailbox, &s.PortalMember, &s.HasGirlfriend, &s.TopJobInvited})
    *f = random_.Below(2);
  if (random_.Below(4) != 0) s.HasModem = 1;
  for (int i = 1; i <= 6; ++i) game.frmMain->LanguageLabel(i).SetVisible(random_.Below(2) != 0);
  s.Money = static_cast<int32_t>(random_.Below(200000)) - 5000;
  s.Mood = static_cast<int32_t>(random_.Below(300)) - 10;
  s.Experience = static_cast<int32_t>(random_.Below(600));
  s.BankBalance = static_cast<int32_t>(random_.Below(100000));
  s.Wage = static_cast<int32_t>(random_.Below(300));
  s.DiscoVisits = static_cast<int32_t>(random_.Below(300));
  return EncodeSave(game);
}

void TSoakCommands::FileEvent(std::vector<TToken>& t) {
  // A save file the game did not write: one of a well-equipped computer, a
  // changed copy of the last save, or a few random bytes; very rarely a
  // folder in the file's place.
  std::error_code ec;
  const fs::path save = kSaveFileName;
  if (fs::is_directory(save, ec)) return Wait(t);
  if (!fs::exists(save, ec) && random_.Below(40) == 0) {
    t = {Word("file"), Word("mkdir"), Word(kSaveFileName)};
    return;
  }
  if (random_.Below(2) == 0) {
    t = {Word("file"), Word("write"), Word(kSaveFileName), Text(FormatHex(EquippedSave()))};
    return;
  }
  std::string bytes = fs::exists(save, ec) ? ReadFileBytes(save) : std::string();
  switch (random_.Below(bytes.empty() ? 1 : 4)) {
    case 0: {  // random bytes around the record's length
      bytes.resize(40 + random_.Below(60));
      for (char& b : bytes) b = static_cast<char>(random_.Below(256));
      break;
    }
    case 1:  // one byte changed
      bytes[random_.Below(bytes.size())] = static_cast<char>(random_.Below(256));
      break;
    case 2:  // cut short, possibly below a whole record
      bytes.resize(random_.Below(bytes.size()));
      break;
    default:  // something after it
      for (uint64_t n = random_.Below(40); n > 0; --n)
        bytes += static_cast<char>(random_.Below(256));
      break;
  }
  t = {Word("file"), Word("write"), Word(kSaveFileName), Text(FormatHex(bytes))};
}
