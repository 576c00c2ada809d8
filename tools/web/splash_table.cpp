// Prints the splash window as the page builds it, shown and in its first
// state, as JSON, and on a second line every window's size. The site's build
// puts both into index.html, so that the page draws the splash before the
// program has loaded, on a desktop already as large as the largest window
// (so the scale the splash is drawn at is the game's); the program then
// builds the same window again from the same table.
//
//   kvarnus-web-splash > splash.json
#include <cstdio>
#include <string>

#include "model/frm_zast.h"
#include "model/window_tables.h"
#include "shell/splash.h"
#include "web/window_json.h"

int main() {
  TfrmZast splash;
  splash::Bind(splash);
  splash.SetVisible(true);
  std::string json = WindowJson(SplashFormSpec(), splash);
  json += "\n[";
  const TFormSpec* tables[] = {&MainFormSpec(), &SplashFormSpec(), &AboutFormSpec(),
                               &HardFormSpec(), &SoftFormSpec(),   &DefectFormSpec(),
                               &BankFormSpec()};
  for (const TFormSpec* t : tables) {
    if (t != tables[0]) json += ',';
    json += "{\"width\":" + std::to_string(t->width) + ",\"height\":" + std::to_string(t->height) +
            ",\"borderless\":" + (t->borderless ? "true" : "false") + '}';
  }
  json += "]\n";
  std::fwrite(json.data(), 1, json.size(), stdout);
  return std::ferror(stdout) ? 1 : 0;
}
