#pragma once
// The headless driver's side of a scenario: the program on the scripted
// platform, its events through the front door, its readings from the game.
#include <memory>
#include <string>
#include <vector>

#include "input/front_door.h"
#include "scenario/scenario_side.h"

class TScriptedPlatform;

class TDriverSide : public IScenarioSide {
 public:
  TDriverSide();
  ~TDriverSide() override;

  void Play(bool musicMissing, const Step& step) override;
  TGame& Game() override { return *game_; }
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
  std::optional<std::string> Shown(const std::string&) override { return std::nullopt; }
  std::vector<std::string> OpenModals() override;

  // The running program, for a source that looks at it before it answers;
  // null before the program has started and after the run.
  TGame* RunningGame() const { return game_.get(); }
  TScriptedPlatform* Platform() const { return platform_.get(); }

 private:
  // Stops the file when the front door did not deliver the event, with the
  // refusal in words naming the control (null: the window).
  void Deliver(Refusal refusal, const TWindow& window, const TControl* control);

  std::unique_ptr<TScriptedPlatform> platform_;
  std::unique_ptr<TGame> game_;
};
