#!/usr/bin/env bash
# The layer check itself: it passes the game's own tree, and it catches an
# include upwards and one between two rules folders in a small made-up tree.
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
exit $status
