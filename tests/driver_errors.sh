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

# File names are cut and written out as every other name, on both streams:
# the file's own name (an error of the file, a failed expect, a file that
# cannot be read) and the names of expect file and expect nofile. A name
# holding a newline forges no line of its own, least of all a summary.
forged=$'\n1000 passed, 0 failed\n'
long=$(head -c 240 /dev/zero | tr '\0' 'n')
mkdir "$tmp/names"
{
  echo 'expect GameState.Mood 0'
  echo 'file write "made\n1000 passed, 0 failed" "00"'
  echo 'expect nofile "made\n1000 passed, 0 failed"'
  echo 'expect file "none\n1000 passed, 0 failed" "00"'
  echo "expect file \"$long\" \"00\""
} >"$tmp/names/fails$forged.scn"
echo 'frobnicate' >"$tmp/names/stops$forged.scn"
printf 'expect GameState.Mood 0\n' >"$tmp/names/$long.scn"
names=("$tmp/names/fails$forged.scn" "$tmp/names/stops$forged.scn" "$tmp/names/$long.scn"
       "$tmp/names/missing$forged.scn")
out=$("$sim" "${names[@]}" 2>"$tmp/names.err")
rc=$?
err=$(cat "$tmp/names.err")
summaries=$(grep -cE '^[0-9]+ passed, [0-9]+ failed$' <<<"$out"$'\n'"$err")
if [ $rc -ne 2 ] || [ "$summaries" -ne 1 ] || [ "$(tail -n 1 <<<"$out")" != "0 passed, 5 failed" ]; then
  echo "FAIL a newline in a file name: exit $rc, stdout: ${out@Q}; stderr: ${err@Q}"
  status=1
fi
# Every line names its file or the file it checks within the same cut:
# nothing of the 240 bytes gets through in one piece.
if grep -q "$long" <<<"$out$err" || [ "$(wc -l <<<"$out")" -ne 6 ] || \
   [ "$(wc -l <<<"$err")" -ne 2 ]; then
  echo "FAIL long file names: stdout: ${out@Q}; stderr: ${err@Q}"
  status=1
fi
if ! grep -qF 'fails\n1000 passed, 0 failed\n.scn:3: nofile made\n1000 passed, 0 failed: expected' \
     <<<"$out" || ! grep -qF 'missing\n1000 passed, 0 failed\n.scn:0: error' <<<"$err"; then
  echo "FAIL a newline in a file name is not written out: stdout: ${out@Q}; stderr: ${err@Q}"
  status=1
fi

[ $status -eq 0 ] && echo "driver errors: all refused as expected"
exit $status
