#!/usr/bin/env bash
# The driver refuses what it cannot run: each file under the errors folder
# names, in its first line "# error at line N", where it must stop, and the
# driver must exit with 2 naming that file and line. Random bytes must never
# crash it.
set -u
sim=$1
dir=$2
status=0
for f in "$dir"/*.scn; do
  want=$(sed -n '1s/^# error at line \([0-9]*\).*/\1/p' "$f")
  if [ -z "$want" ]; then
    echo "FAIL $f: first line must be '# error at line N'"
    status=1
    continue
  fi
  err=$("$sim" "$f" 2>&1 >/dev/null)
  rc=$?
  if [ $rc -ne 2 ] || ! grep -q "^$f:$want: error" <<<"$err"; then
    echo "FAIL $f: exit $rc, stderr: $err"
    status=1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for i in $(seq 1 40); do
  head -c $((RANDOM % 400 + 1)) /dev/urandom >"$tmp/random$i.scn"
  # Some noise built from real words, to get past the tokenizer.
  shuf -n 6 -r -e 'wait 100' 'click frmMain.New' 'expect GameState.Mood' 'yes' 'ok' \
    'set GameState.Money -5000' '"unterminated' 'move frmMain' 'close frmHard' \
    'click frmMain.BitBtn1' 'keydown frmMain.BitBtn5 HOLD1' 'file write x "0d0a"' \
    >"$tmp/words$i.scn"
done
for f in "$tmp"/*.scn; do
  "$sim" "$f" >/dev/null 2>&1
  rc=$?
  if [ $rc -gt 2 ]; then
    echo "FAIL: the driver crashed (exit $rc) on $(basename "$f"):"
    od -c "$f" | head -20
    status=1
  fi
done
# What is not a scenario file is refused at once, naming it: a folder, a
# device, a FIFO nobody writes into, a file too large to be one. A line past
# the limit is refused at its number, and an error line quotes only a short
# piece of the token it names.
mkfifo "$tmp/fifo.scn"
truncate -s 17M "$tmp/huge.scn"
for f in "$tmp" /dev/zero /dev/null "$tmp/fifo.scn" "$tmp/huge.scn" "$tmp/missing.scn"; do
  err=$(timeout 10 "$sim" "$f" 2>&1 >/dev/null)
  rc=$?
  if [ $rc -ne 2 ] || ! grep -q "^$f:0: error" <<<"$err"; then
    echo "FAIL $f as a scenario: exit $rc, stderr: $err"
    status=1
  fi
done
{ echo "wait 100"; head -c 70000 /dev/zero | tr '\0' 'x'; echo; } >"$tmp/long-line.scn"
{ echo "wait 100"; printf 'click frmMain.'; head -c 60000 /dev/zero | tr '\0' 'x'; echo; } \
  >"$tmp/long-token.scn"
{ echo "expect GameState.Mood 101"; printf 'expect message "'; head -c 60000 /dev/zero | tr '\0' 'x'; echo '"'; } \
  >"$tmp/long-message.scn"
for want in long-line.scn:2 long-token.scn:2 long-message.scn:2; do
  f=$tmp/${want%%:*}
  err=$("$sim" "$f" 2>&1)
  rc=$?
  if [ $rc -eq 0 ] || ! grep -q "^$f:${want##*:}: " <<<"$err" || [ "$(wc -c <<<"$err")" -gt 1000 ]; then
    echo "FAIL $want: exit $rc, $(wc -c <<<"$err") bytes of output: ${err:0:300}"
    status=1
  fi
done

# Control bytes in a name are written out visibly, so that the name in the
# error line does not read like a valid one.
printf 'click frmMain.\0New\n' >"$tmp/nul.scn"
err=$("$sim" "$tmp/nul.scn" 2>&1 >/dev/null)
if ! grep -qF 'unknown control: frmMain.\0New' <<<"$err"; then
  echo "FAIL control bytes in a name: $(od -c <<<"$err" | head -5)"
  status=1
fi
printf 'click frmMain.\033[2JNew\n' >"$tmp/esc.scn"
err=$("$sim" "$tmp/esc.scn" 2>&1 >/dev/null)
if ! grep -qF 'unknown control: frmMain.\x1B[2JNew' <<<"$err"; then
  echo "FAIL an escape in a name: $(od -c <<<"$err" | head -5)"
  status=1
fi

[ $status -eq 0 ] && echo "driver errors: all refused as expected"
exit $status
