#pragma once
// The main window: its frame, the cash, experience and mood displays, the
// simulated desktop in the screen area, and the clock list that drives the
// whole game. Its handlers live in the rules folders, one header each.
#include <array>
#include <string>

#include "core/clock_list.h"
#include "core/control.h"
#include "model/hard_catalogue.h"

class TGameModel;

// The nine clocks in list order; a wake visits them from the last to the first.
// Each section names in brackets the rules folders that may touch its clocks
// or controls (scripts/check_layers.sh holds them to it).
class TGameClocks : public TClockList {
 public:
  // The clocks in their order with their start state. A clock with no
  // interval here has it set, with its handler, by the rules folder that
  // handles it (refresh_tick::Bind, ...).
  explicit TGameClocks(IPlatform& platform);

  // ---- [tick]
  TClock& Randomeze;
  TClock& Updata;
  // ---- [desktop] the chat
  TClock& Znakom;
  // ---- [tick]
  TClock& Nastr;
  TClock& Chas;
  // ---- [desktop] the virus scan
  TClock& Virus;
  // ---- [shell] the music
  TClock& Sound;
  // ---- [tick desktop] experience; the portal shortens it
  TClock& Staj;
  // ---- [desktop tick] the virus's five minutes, running while infected
  TClock& VirusWar;
};

class TfrmMain : public TWindow {
 public:
  explicit TfrmMain(TGameModel& game);
  // Closing the main window ends the program.
  void Close() override;

  // ---- [shell] the frame: title bar, top buttons
  TControl& Label1 = Control("Label1");
  TControl& SpeedButton1 = Control("SpeedButton1");
  TControl& SpeedButton2 = Control("SpeedButton2");
  TControl& Help = Control("Help");
  // ---- [tick] a new game
  TControl& New = Control("New");
  // ---- [persistence] the save file
  TControl& Load = Control("Load");
  TControl& Save = Control("Save");
  // ---- [tick] the displays
  TControl& lblMoney = Control("lblMoney");
  TControl& lblStaj = Control("lblStaj");
  TControl& Image21 = Control("Image21");
  TControl& Image22 = Control("Image22");
  TControl& Image23 = Control("Image23");
  TControl& Image24 = Control("Image24");
  TControl& Nastroenie = Control("Nastroenie");
  // ---- [shell] the big button that opens the hardware shop
  TControl& BitBtn1 = Control("BitBtn1");
  // ---- [shops] the big button that opens the software shop
  TControl& BitBtn2 = Control("BitBtn2");
  // ---- [leisure] disco and date, with the hidden keys
  TControl& BitBtn3 = Control("BitBtn3");
  TControl& BitBtn4 = Control("BitBtn4");
  // ---- [shell leisure] the bank's button, with the hidden keys
  TControl& BitBtn5 = Control("BitBtn5");

  // ---- [desktop] the screen area and the desktop, back to front within each parent
  TControl& Panel2 = Control("Panel2");
  TControl& Label5 = Control("Label5");    // taskbar
  TControl& Label6 = Control("Label6");    // Start
  TControl& Image15 = Control("Image15");  // My Computer
  TControl& Image18 = Control("Image18");  // recycle bin
  TControl& Image19 = Control("Image19");  // Internet
  // ---- [desktop tick] shown by the refresh tick once the computer has them
  TControl& Desktop = Control("Desktop");
  TControl& Image16 = Control("Image16");  // DOOM3
  TControl& Image17 = Control("Image17");  // antivirus
  // ---- [desktop] the desktop's windows
  TControl& Panel3 = Control("Panel3");  // My Computer
  TControl& Panel1 = Control("Panel1");  // virus scan
  TControl& Panel4 = Control("Panel4");  // browser
  TControl& Panel6 = Control("Panel6");  // Start menu

  // ---- [desktop] My Computer
  TControl& Label7 = Control("Label7");
  TControl& Label14 = Control("Label14");  // close box
  TControl& Label8 = Control("Label8");
  TControl& Label9 = Control("Label9");
  TControl& Label13 = Control("Label13");
  TControl& Svoystva = Control("Svoystva");  // properties text
  TControl& Label29 = Control("Label29");
  TControl& Label55 = Control("Label55");
  TControl& Label57 = Control("Label57");
  TControl& Label10 = Control("Label10");
  TControl& Label11 = Control("Label11");
  TControl& Floppy1 = Control("Floppy1");
  TControl& Label12 = Control("Label12");
  TControl& Aux = Control("Aux");
  TControl& Muzic = Control("Muzic");
  TControl& Modems = Control("Modems");
  // ---- [desktop tick] My Computer's parts, as the refresh tick shows them
  TControl& Processor = Control("Processor");
  TControl& Memory = Control("Memory");
  TControl& Osys = Control("Osys");
  std::array<TControl*, 8> Hard = Numbered<8>("Hard");
  std::array<TControl*, 4> CD = Numbered<4>("CD");

  // ---- [desktop] the virus scan window
  TControl& Label15 = Control("Label15");
  TControl& Label16 = Control("Label16");  // close box
  TControl& Animate1 = Control("Animate1");
  TControl& Label17 = Control("Label17");  // virus removed
  TControl& Label54 = Control("Label54");  // no virus
  TControl& ProgressBar1 = Control("ProgressBar1");

  // ---- [desktop] the browser: frame, favourites and error texts
  TControl& Label18 = Control("Label18");
  TControl& Label20 = Control("Label20");  // close box
  TControl& Label25 = Control("Label25");
  TControl& Label26 = Control("Label26");
  TControl& Label19 = Control("Label19");  // mail
  TControl& Label21 = Control("Label21");  // jobs
  TControl& Label22 = Control("Label22");  // entertainment
  TControl& Label23 = Control("Label23");  // chat
  TControl& Label24 = Control("Label24");  // portal
  TControl& Image26 = Control("Image26");
  TControl& Label30 = Control("Label30");
  TControl& Label47 = Control("Label47");

  // ---- [desktop] the five pages
  TControl& Mail = Control("Mail");
  TControl& Job = Control("Job");
  TControl& JobTitle = Control("JobTitle");
  TControl& Label31 = Control("Label31");
  TControl& Label32 = Control("Label32");
  TControl& Label34 = Control("Label34");
  TControl& Label35 = Control("Label35");
  TControl& Label36 = Control("Label36");
  TControl& Label37 = Control("Label37");
  TControl& Label33 = Control("Label33");
  TControl& Label38 = Control("Label38");
  TControl& Dosug = Control("Dosug");
  TControl& DosugTitle = Control("DosugTitle");
  TControl& Image27 = Control("Image27");
  TControl& Image28 = Control("Image28");
  TControl& Label42 = Control("Label42");
  TControl& Panel5 = Control("Panel5");  // chat
  TControl& ChatTitle = Control("ChatTitle");
  TControl& Label49 = Control("Label49");  // the chat text
  TControl& Progr = Control("Progr");
  TControl& ProgrTitle = Control("ProgrTitle");
  // ---- [desktop tick] what a purchase on a page offers, until the tick hides it
  TControl& Label27 = Control("Label27");  // buy a mailbox
  TControl& Label51 = Control("Label51");  // register on the portal
  // ---- [tick] what the refresh tick shows on the pages
  TControl& Label28 = Control("Label28");
  TControl& TextMail = Control("TextMail");  // the letter
  TControl& Image29 = Control("Image29");
  TControl& Label52 = Control("Label52");
  // ---- [leisure] the entertainment page's orders
  TControl& Label43 = Control("Label43");
  TControl& Label45 = Control("Label45");
  TControl& Label44 = Control("Label44");

  // ---- [desktop] the Start menu: one label per programming tool (the other
  // folders go through LanguageLabel)
  TControl& Label56 = Control("Label56");
  TControl& Label58 = Control("Label58");
  TControl& Label59 = Control("Label59");
  TControl& Label60 = Control("Label60");
  TControl& Label61 = Control("Label61");
  TControl& Label62 = Control("Label62");

  TGameClocks Timers;

  // The label that holds LanguageInstalled[i], i = 1..6 in the order
  // Assembler, Basic, Pascal, C, Borland C++, Web Maker.
  TControl& LanguageLabel(int i) const;
  // My Computer shows the part a purchase of this group brings: the floppy
  // drive, the sound card, the speakers or the modem (either kind).
  void ShowPartIcon(HardGroup group);

  // The refresh tick now, as the Updata clock runs it.
  void UpdataTimer();

 private:
  TGameModel& game_;
};
