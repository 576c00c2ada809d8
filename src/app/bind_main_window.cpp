// The save file's two buttons, each to its handler. They are the last
// controls bound here: the save file's folder has no binding of its own yet.
#include "app/game.h"
#include "model/frm_main.h"

void BindMainWindow(TGameModel&, TfrmMain& f) {
  f.Save.OnClick = [&f] { f.SaveClick(); };
  f.Load.OnClick = [&f] { f.LoadClick(); };
}
