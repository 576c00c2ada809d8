// Prints the splash window as the page builds it, shown and in its first
// state, as JSON. scripts/web.sh puts it into index.html, so that the page
// draws the splash before the program has loaded; the program then builds
// the same window again from the same table.
//
//   kvarnus-web-splash > splash.json
#include <cstdio>

#include "model/frm_zast.h"
#include "model/window_tables.h"
#include "shell/splash.h"
#include "web/window_json.h"

int main() {
  TfrmZast splash;
  splash::Bind(splash);
  splash.SetVisible(true);
  const std::string json = WindowJson(SplashFormSpec(), splash);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  return std::ferror(stdout) ? 1 : 0;
}
