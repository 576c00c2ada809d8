#!/usr/bin/env bash
# The layer check itself: it passes the game's own tree, and it catches an
# include upwards and one between two rules folders in a small made-up tree,
# and in another a rules file that writes a control of another folder's
# section of a window.
set -u
check=$1
src=$2
status=0
bash "$check" "$src" || status=1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp"/{core,model,shops,desktop,app}
echo '#include "model/game_state.h"' >"$tmp/core/control.h"
echo '#include "desktop/chat.h"' >"$tmp/shops/frm_soft.cpp"
echo '#include "shops/frm_soft.h"' >"$tmp/app/game.cpp"
echo '#include "core/control.h"' >"$tmp/model/frm_main.h"
out=$(bash "$check" "$tmp")
rc=$?
if [ $rc -eq 0 ] || [ "$(grep -c 'may not include' <<<"$out")" -ne 2 ] ||
   ! grep -q '^core/control.h:1: core may not include model/' <<<"$out" ||
   ! grep -q '^shops/frm_soft.cpp:1: shops may not include desktop/' <<<"$out"; then
  echo "FAIL: the check let through or misnamed a wrong include (exit $rc):"
  echo "$out"
  status=1
fi

reach=$(mktemp -d)
trap 'rm -rf "$tmp" "$reach"' EXIT
mkdir -p "$reach"/{model,shops,desktop,leisure,shell}
cat >"$reach/model/frm_main.h" <<'EOT'
class TfrmMain : public TWindow {
 public:
  // ---- [desktop] My Computer
  TControl& Aux = Control("Aux");
  std::array<TControl*, 4> CD = Numbered<4>("CD");
  // ---- [shell leisure] the bank's button
  TControl& BitBtn5 = Control("BitBtn5");
  TControl& LanguageLabel(int i) const;
};
EOT
cat >"$reach/model/frm_hard.h" <<'EOT'
class TfrmHard : public TWindow {
  // ---- [shops] every control
  TControl& Label6 = Control("Label6");
};
EOT
cat >"$reach/shops/hardware_shop.cpp" <<'EOT'
  shop.Label6.SetCaption("");  // main.Aux belongs to the desktop
  game.frmMain->LanguageLabel(2).SetVisible(true);
  main.Aux.SetVisible(true);
  if (game.frmMain->CD[3]->Visible()) return;
EOT
echo '  f.BitBtn5.OnKeyDown = nullptr;' >"$reach/leisure/leisure.cpp"
echo '  f.BitBtn5.OnClick = nullptr;' >"$reach/shell/frame.cpp"
echo '  f.Aux.OnMouseMove = nullptr;' >"$reach/desktop/desktop.cpp"
out=$(bash "$check" "$reach")
rc=$?
if [ $rc -eq 0 ] || [ "$(grep -c ' touches ' <<<"$out")" -ne 2 ] ||
   ! grep -q '^shops/hardware_shop.cpp:3: shops touches Aux, a control of desktop' <<<"$out" ||
   ! grep -q '^shops/hardware_shop.cpp:4: shops touches CD, a control of desktop' <<<"$out"; then
  echo "FAIL: the check let through or misnamed a reach into another folder's controls (exit $rc):"
  echo "$out"
  status=1
fi
exit $status
