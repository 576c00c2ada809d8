#pragma once
// The main window: its frame, the cash, experience and mood displays, the
// simulated desktop in the screen area, and the clock list that drives the
// whole game. Handlers are split by subsystem over several source files.
#include <array>
#include <string>

#include "core/clock_list.h"
#include "core/control.h"

class TGameModel;

// The nine clocks in list order; a wake visits them from the last to the first.
class TGameClocks : public TClockList {
 public:
  // The clocks with their intervals; their handlers are bound with the
  // window's events (the application's binding).
  explicit TGameClocks(IPlatform& platform);

  TClock& Randomeze;
  TClock& Updata;
  TClock& Znakom;
  TClock& Nastr;
  TClock& Chas;
  TClock& Virus;
  TClock& Sound;
  TClock& Staj;
  TClock& VirusWar;
};

class TfrmMain : public TWindow {
 public:
  static constexpr int32_t kStajInterval = 60000;

  explicit TfrmMain(TGameModel& game);
  // Closing the main window ends the program.
  void Close() override;

  // ---- frame (title bar, top buttons, displays, big buttons)
  TControl& Label1 = Make("Label1", ControlKind::Label);
  TControl& SpeedButton1 = Make("SpeedButton1", ControlKind::Button);
  TControl& SpeedButton2 = Make("SpeedButton2", ControlKind::Button);
  TControl& New = Make("New", ControlKind::Button);
  TControl& Load = Make("Load", ControlKind::Button);
  TControl& Save = Make("Save", ControlKind::Button);
  TControl& Help = Make("Help", ControlKind::Button);
  TControl& lblMoney = Make("lblMoney", ControlKind::Label);
  TControl& lblStaj = Make("lblStaj", ControlKind::Label);
  TControl& Image21 = Make("Image21", ControlKind::Picture);
  TControl& Image22 = Make("Image22", ControlKind::Picture);
  TControl& Image23 = Make("Image23", ControlKind::Picture);
  TControl& Image24 = Make("Image24", ControlKind::Picture);
  TControl& Nastroenie = Make("Nastroenie", ControlKind::Gauge);
  TControl& BitBtn1 = Make("BitBtn1", ControlKind::Button);
  TControl& BitBtn2 = Make("BitBtn2", ControlKind::Button);
  TControl& BitBtn3 = Make("BitBtn3", ControlKind::Button);
  TControl& BitBtn4 = Make("BitBtn4", ControlKind::Button);
  TControl& BitBtn5 = Make("BitBtn5", ControlKind::Button);

  // ---- the screen area and the desktop, back to front within each parent
  TControl& Panel2 = Make("Panel2", ControlKind::Panel);
  TControl& Desktop = Make("Desktop", ControlKind::Panel, &Panel2);
  TControl& Label5 = Make("Label5", ControlKind::Label, &Desktop);  // taskbar
  TControl& Label6 = Make("Label6", ControlKind::Label, &Desktop);  // Start
  TControl& Image15 = Make("Image15", ControlKind::Picture, &Desktop);  // My Computer
  TControl& Image16 = Make("Image16", ControlKind::Picture, &Desktop);  // DOOM3
  TControl& Image17 = Make("Image17", ControlKind::Picture, &Desktop);  // antivirus
  TControl& Image18 = Make("Image18", ControlKind::Picture, &Desktop);  // recycle bin
  TControl& Image19 = Make("Image19", ControlKind::Picture, &Desktop);  // Internet
  TControl& Panel3 = Make("Panel3", ControlKind::Panel, &Desktop);  // My Computer
  TControl& Panel1 = Make("Panel1", ControlKind::Panel, &Desktop);  // virus scan
  TControl& Panel4 = Make("Panel4", ControlKind::Panel, &Desktop);  // browser
  TControl& Panel6 = Make("Panel6", ControlKind::Panel, &Desktop);  // Start menu

  // ---- My Computer
  TControl& Label7 = Make("Label7", ControlKind::Label, &Panel3);
  TControl& Label14 = Make("Label14", ControlKind::Label, &Panel3);  // close box
  TControl& Label8 = Make("Label8", ControlKind::Label, &Panel3);
  TControl& Label9 = Make("Label9", ControlKind::Label, &Panel3);
  TControl& Label13 = Make("Label13", ControlKind::Label, &Panel3);
  TControl& Svoystva = Make("Svoystva", ControlKind::Label, &Panel3);  // properties text
  TControl& Label29 = Make("Label29", ControlKind::Label, &Panel3);
  TControl& Processor = Make("Processor", ControlKind::Label, &Panel3);
  TControl& Label55 = Make("Label55", ControlKind::Label, &Panel3);
  TControl& Memory = Make("Memory", ControlKind::Label, &Panel3);
  TControl& Label57 = Make("Label57", ControlKind::Label, &Panel3);
  TControl& Osys = Make("Osys", ControlKind::Label, &Panel3);
  std::array<TControl*, 8> Hard = MakeIcons<8>("Hard", &Panel3);
  TControl& Label10 = Make("Label10", ControlKind::Label, &Panel3);
  std::array<TControl*, 4> CD = MakeIcons<4>("CD", &Panel3);
  TControl& Label11 = Make("Label11", ControlKind::Label, &Panel3);
  TControl& Floppy1 = Make("Floppy1", ControlKind::Picture, &Panel3);
  TControl& Label12 = Make("Label12", ControlKind::Label, &Panel3);
  TControl& Aux = Make("Aux", ControlKind::Picture, &Panel3);
  TControl& Muzic = Make("Muzic", ControlKind::Picture, &Panel3);
  TControl& Modems = Make("Modems", ControlKind::Picture, &Panel3);

  // ---- the virus scan window
  TControl& Label15 = Make("Label15", ControlKind::Label, &Panel1);
  TControl& Label16 = Make("Label16", ControlKind::Label, &Panel1);  // close box
  TControl& Animate1 = Make("Animate1", ControlKind::Picture, &Panel1);
  TControl& Label17 = Make("Label17", ControlKind::Label, &Panel1);  // virus removed
  TControl& Label54 = Make("Label54", ControlKind::Label, &Panel1);  // no virus
  TControl& ProgressBar1 = Make("ProgressBar1", ControlKind::Gauge, &Panel1);

  // ---- the browser: frame, favourites and error texts
  TControl& Label18 = Make("Label18", ControlKind::Label, &Panel4);
  TControl& Label20 = Make("Label20", ControlKind::Label, &Panel4);  // close box
  TControl& Label25 = Make("Label25", ControlKind::Label, &Panel4);
  TControl& Label26 = Make("Label26", ControlKind::Label, &Panel4);
  TControl& Label19 = Make("Label19", ControlKind::Label, &Panel4);  // mail
  TControl& Label21 = Make("Label21", ControlKind::Label, &Panel4);  // jobs
  TControl& Label22 = Make("Label22", ControlKind::Label, &Panel4);  // entertainment
  TControl& Label23 = Make("Label23", ControlKind::Label, &Panel4);  // chat
  TControl& Label24 = Make("Label24", ControlKind::Label, &Panel4);  // portal
  TControl& Image26 = Make("Image26", ControlKind::Picture, &Panel4);
  TControl& Label30 = Make("Label30", ControlKind::Label, &Panel4);
  TControl& Label47 = Make("Label47", ControlKind::Label, &Panel4);

  // ---- the five pages
  TControl& Mail = Make("Mail", ControlKind::Panel, &Panel4);
  TControl& Label27 = Make("Label27", ControlKind::Label, &Mail);  // buy a mailbox
  TControl& Label28 = Make("Label28", ControlKind::Label, &Mail);
  TControl& TextMail = Make("TextMail", ControlKind::Label, &Mail);  // the letter
  TControl& Job = Make("Job", ControlKind::Panel, &Panel4);
  TControl& JobTitle = Make("JobTitle", ControlKind::Label, &Job);
  TControl& Label31 = Make("Label31", ControlKind::Label, &Job);
  TControl& Label32 = Make("Label32", ControlKind::Label, &Job);
  TControl& Label34 = Make("Label34", ControlKind::Label, &Job);
  TControl& Label35 = Make("Label35", ControlKind::Label, &Job);
  TControl& Label36 = Make("Label36", ControlKind::Label, &Job);
  TControl& Label37 = Make("Label37", ControlKind::Label, &Job);
  TControl& Label33 = Make("Label33", ControlKind::Label, &Job);
  TControl& Label38 = Make("Label38", ControlKind::Label, &Job);
  TControl& Dosug = Make("Dosug", ControlKind::Panel, &Panel4);
  TControl& DosugTitle = Make("DosugTitle", ControlKind::Label, &Dosug);
  TControl& Image27 = Make("Image27", ControlKind::Picture, &Dosug);
  TControl& Image28 = Make("Image28", ControlKind::Picture, &Dosug);
  TControl& Label42 = Make("Label42", ControlKind::Label, &Dosug);
  TControl& Label43 = Make("Label43", ControlKind::Label, &Dosug);
  TControl& Label45 = Make("Label45", ControlKind::Label, &Dosug);
  TControl& Label44 = Make("Label44", ControlKind::Label, &Dosug);
  TControl& Panel5 = Make("Panel5", ControlKind::Panel, &Panel4);  // chat
  TControl& ChatTitle = Make("ChatTitle", ControlKind::Label, &Panel5);
  TControl& Label49 = Make("Label49", ControlKind::Label, &Panel5);  // the chat text
  TControl& Progr = Make("Progr", ControlKind::Panel, &Panel4);
  TControl& ProgrTitle = Make("ProgrTitle", ControlKind::Label, &Progr);
  TControl& Label51 = Make("Label51", ControlKind::Label, &Progr);  // register
  TControl& Image29 = Make("Image29", ControlKind::Picture, &Progr);
  TControl& Label52 = Make("Label52", ControlKind::Label, &Progr);

  // ---- the Start menu: one label per programming tool
  TControl& Label56 = Make("Label56", ControlKind::Label, &Panel6);
  TControl& Label58 = Make("Label58", ControlKind::Label, &Panel6);
  TControl& Label59 = Make("Label59", ControlKind::Label, &Panel6);
  TControl& Label60 = Make("Label60", ControlKind::Label, &Panel6);
  TControl& Label61 = Make("Label61", ControlKind::Label, &Panel6);
  TControl& Label62 = Make("Label62", ControlKind::Label, &Panel6);

  TGameClocks Timers;

  // The label that holds LanguageInstalled[i], i = 1..6 in the order
  // Assembler, Basic, Pascal, C, Borland C++, Web Maker.
  TControl& LanguageLabel(int i) const;

  // ---- handlers: the game core
  void NewClick();
  void UpdataTimer();
  void RandomezeTimer();
  void NastrTimer();
  void StajTimer();
  void ChasTimer();
  // ---- handlers: the frame and the music
  void Label1MouseDown(MouseButton button);
  void SpeedButton1Click();
  void SpeedButton2Click();
  void HelpClick();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn5Click();
  void SoundTimer();
  // ---- handlers: the desktop and My Computer
  void Image15Click();
  void Label14Click();
  void Image16Click();
  void Image18Click();
  void Label6Click();
  void DesktopMouseMove();
  void Panel3MouseMove();
  void PartMouseMove(const std::string& text);  // HardN, CDN, Floppy1, Aux, Muzic, Modems
  // ---- handlers: the virus scan
  void Image17Click();
  void Label16Click();
  void VirusTimer();
  void VirusWarTimer();
  // ---- handlers: the browser, mail, jobs and portal
  void Image19Click();
  void Label20Click();
  void OpenPage(TControl& page);  // Label19Click, Label21Click .. Label24Click
  void Label27Click();
  void JobClick(int kind, int32_t wage);  // Label31Click .. Label38Click
  void Label51Click();
  // ---- handlers: the chat
  void ZnakomTimer();
  // ---- handlers: leisure
  void BitBtn3Click();
  void BitBtn4Click();
  void OrderClick(int link);  // Label43Click, Label45Click, Label44Click
  void CheatKeyDown(KeyCode key, bool bank);  // BitBtn5KeyDown, BitBtn3KeyDown
  void CheatKeyUp(KeyCode key);  // BitBtn5KeyUp, BitBtn3KeyUp
  // ---- handlers: the save file
  void SaveClick();
  void LoadClick();

 private:
  template <size_t N>
  std::array<TControl*, N> MakeIcons(const char* stem, TControl* parent) {
    std::array<TControl*, N> icons{};
    for (size_t i = 0; i < N; ++i)
      icons[i] = &Make(stem + std::to_string(i + 1), ControlKind::Picture, parent);
    return icons;
  }
  void ShowFace(TControl& face);
  void HideDesktopWindows();

  TGameModel& game_;
};
