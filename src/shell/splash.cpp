// The splash window's gauge.
#include "shell/splash.h"

#include "core/wrap.h"
#include "model/frm_zast.h"

namespace {
constexpr int32_t kGaugeInterval = 5;
}  // namespace

namespace splash {

void Bind(TfrmZast& splash) {
  splash.Timer1.SetInterval(kGaugeInterval);
  splash.Timer1.SetHandler([&splash] { Timer1Timer(splash); });
}

void Timer1Timer(TfrmZast& splash) {
  splash.Load.SetPosition(wrap::Add(splash.Load.Position(), 1));
  if (splash.Load.Position() >= 100) splash.Close();
}

}  // namespace splash
