#pragma once
// The platform of the headless driver: virtual time, message boxes and modal
// windows that nest by running the script's next lines, and a silent music
// player. One instance serves one scenario file.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/memory_save_store.h"
#include "core/platform.h"
#include "core/virtual_clock.h"

class TFrontDoor;
class TWindow;

struct TOpenModal {
  enum class Kind { Window, Message, Warning, Question, Error };
  Kind kind;
  TWindow* window = nullptr;
  std::string text;
  std::string title;
  bool closed = false;
  bool yes = false;

  bool IsBox() const { return kind != Kind::Window; }
};

class TScriptedMedia : public IMediaPlayer {
 public:
  static constexpr int64_t kLengthMs = 90000;
  explicit TScriptedMedia(IPlatform& platform) : platform_(platform) {}

  void Open(const std::string& relativePath) override;
  void Play() override;
  int64_t Length() override { return open_ ? kLengthMs : 0; }
  int64_t Position() override;
  bool RemembersFailure() const override { return missing && remembersFailure; }

  bool missing = false;
  bool remembersFailure = false;  // a missing file is answered from memory
  int attempts = 0;               // every Open, failed or not
  int opens = 0;
  int plays = 0;

 private:
  IPlatform& platform_;
  bool open_ = false;
  int64_t startedAt_ = 0;
};

class TScriptedPlatform : public IPlatform {
 public:
  // Runs the script's lines until done() holds; throws when the script ends first.
  using NestedLoop = std::function<void(const std::function<bool()>& done)>;

  TScriptedPlatform() : media_(*this) {}
  void SetNestedLoop(NestedLoop loop) { nested_ = std::move(loop); }
  // Where the passing of time is reported (the clock list's wakes, the
  // windows' own timers); none before the game exists.
  void SetFrontDoor(TFrontDoor* door) { door_ = door; }

  void ShowMessage(const std::string& text) override;
  void ShowWarning(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool ShowModal(TWindow& window) override;
  void Terminate() override { terminated_ = true; }
  bool Ended() const override { return terminated_; }
  void Minimise() override { ++minimises_; }
  void StartWindowDrag() override { ++drags_; }
  int64_t NowMs() override { return clock_.now; }
  void RestartWakeTimer(int64_t periodMs) override;
  IMediaPlayer& Media() override { return media_; }
  // In memory until given another store (the scenario's folder).
  ISaveStore& Saves() override { return *saves_; }
  void SetSaves(std::unique_ptr<ISaveStore> saves) { saves_ = std::move(saves); }
  // The game refused one more nested loop: the file stops there.
  void ModalRefused(const std::string& why) override;
  bool BoxShown(const std::string& text) const override;

  // Lets ms of virtual time pass, waking the clock list on its period. A modal
  // opened by a clock suspends the wait, which goes on with its remaining
  // time once the modal is closed.
  void Wait(int64_t ms);

  // The topmost box still open, or null. (The topmost window shown modally
  // is the game's guard's: TModalGuard::TopModalWindow.)
  TOpenModal* TopBox() const;
  const std::vector<std::unique_ptr<TOpenModal>>& Modals() const { return modals_; }

  bool Terminated() const { return terminated_; }
  int Drags() const { return drags_; }
  int Minimises() const { return minimises_; }
  TScriptedMedia& ScriptedMedia() { return media_; }

 private:
  TOpenModal& Push(TOpenModal::Kind kind, std::string text, std::string title, TWindow* window);
  // Runs the script inside the modal; returns the answer of a question.
  bool RunUntilClosed(TOpenModal& entry);

  NestedLoop nested_;
  TFrontDoor* door_ = nullptr;
  TScriptedMedia media_;
  std::unique_ptr<ISaveStore> saves_ = std::make_unique<TMemorySaveStore>();
  std::vector<std::unique_ptr<TOpenModal>> modals_;
  TVirtualClock clock_;
  bool terminated_ = false;
  int drags_ = 0;
  int minimises_ = 0;
};
