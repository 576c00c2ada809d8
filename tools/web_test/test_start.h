#pragma once
// How the test asked the page's test build to start, as a scenario file's
// first line says it: the program waits for it before it starts.
class TScriptedMedia;

struct TTestStart {
  bool asked = false;
  bool musicMissing = false;
  TScriptedMedia* media = nullptr;  // once the program has started
};

TTestStart& TestStart();
