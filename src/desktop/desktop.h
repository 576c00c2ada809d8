#pragma once
// The virtual computer in the main window's screen area: the desktop's
// icons, the Start menu and My Computer (desktop.cpp), the virus scan
// (virus_scan.cpp), the browser with its mail, jobs and portal (browser.cpp)
// and the chat (chat.cpp).
#include <cstdint>
#include <string>

class TControl;
class TGameModel;
class TfrmMain;

namespace desktop {

// Every control and clock of the virtual computer: the four binds below.
void Bind(TGameModel& game);
void BindDesktop(TGameModel& game);
void BindVirusScan(TGameModel& game);
void BindBrowser(TGameModel& game);
void BindChat(TGameModel& game);

// Opens one of the desktop's windows (My Computer, the virus scan, the
// browser) at its place; the desktop shows one window at a time, so the
// others close.
void OpenWindow(TfrmMain& f, TControl& window, int32_t left, int32_t top);

// ---- the desktop and My Computer
void Image15Click(TGameModel& game);
void Label14Click(TGameModel& game);
void Image16Click(TGameModel& game);
void Image18Click(TGameModel& game);
void Label6Click(TGameModel& game);
void DesktopMouseMove(TGameModel& game);
void Panel3MouseMove(TGameModel& game);
// HardNMouseMove, CDNMouseMove, Floppy1, Aux, Muzic and ModemsMouseMove.
void PartMouseMove(TGameModel& game, const std::string& text);

// ---- the virus scan
void Image17Click(TGameModel& game);
void Label16Click(TGameModel& game);
void VirusTimer(TGameModel& game);
void VirusWarTimer(TGameModel& game);

// ---- the browser, mail, jobs and portal
void Image19Click(TGameModel& game);
void Label20Click(TGameModel& game);
void OpenPage(TGameModel& game, TControl& page);  // Label19Click, Label21Click .. Label24Click
void Label27Click(TGameModel& game);
void JobClick(TGameModel& game, int kind, int32_t wage);  // Label31Click .. Label38Click
void Label51Click(TGameModel& game);

// ---- the chat
void ZnakomTimer(TGameModel& game);

}  // namespace desktop
