#pragma once
// The page's side of a scenario: the program in the page on virtual time,
// each event a real DOM event on its control's element, each check read
// where the page shows it as well as in the game. The platform's loop asks
// for the next command wherever the game waits for the player.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenario/scenario_side.h"

class TFedCommands;
class TScriptedMedia;
class TWebPlatform;
struct TPageSession;

class TPageSide : public IScenarioSide {
 public:
  TPageSide(TPageSession& session, TFedCommands& commands)
      : session_(session), commands_(commands) {}

  // Called where every line given so far has run and the page waits for more.
  void SetStarved(std::function<void()> starved) { starved_ = std::move(starved); }

  void Play(bool musicMissing, const Step& step) override;
  TGame& Game() override;
  int64_t NowMs() override;
  bool Terminated() override;
  bool ModalOpen() override;

  void Click(TWindow& window, TControl& control, bool right) override;
  void Move(TWindow& window, TControl* control) override;
  void Tap(TWindow& window, TControl& control) override;
  void Key(TWindow& window, TControl& control, KeyCode key, bool down) override;
  void Focus(TWindow& window, TControl& control) override;
  void Type(TWindow& window, TControl& control, const std::string& text) override;
  void Close(TWindow& window) override;
  void Answer(const std::string& button) override;
  void Wait(int64_t ms) override;
  void MusicMissing() override;

  TReading Program() override;
  std::optional<TBoxReading> TopBox() override;
  TReading TopModal() override;
  std::optional<std::string> Shown(const std::string& path) override;
  std::vector<std::string> OpenModals() override;

 private:
  TWebPlatform& Platform();
  // Stops the file where the page threw or the front door refused what the
  // events before brought it.
  void CheckDelivered();
  // An adapter call that sends an event; its refusal stops the file.
  void Send(const char* what, const std::string& a, const std::string& b = {}, int n = 0);

  TPageSession& session_;
  TFedCommands& commands_;
  TScriptedMedia* media_ = nullptr;
  std::function<void()> starved_;
};
