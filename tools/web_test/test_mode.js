// The calls of the page's test build (docs/web.md, "The page's contract with
// its tests"), written into the test build's page after the screen's script
// (scripts/web.sh): window.kvarnus.test, over the test build's kv_test_*
// calls. The players' page has neither.
'use strict';

{
  // Whoever waits for the game to settle: resolved once it waits for the
  // player (or the ended program has unwound every loop).
  const settledWaiters = [];
  kvScreen.asleep = function () {
    if (!settledWaiters.length) return;
    if (!callGame('kv_settled', false)) return;
    for (const resolve of settledWaiters.splice(0)) resolve();
  };
  const str = (fn, ...args) => callGame(fn, true, ...args);
  const result = (text) => {
    if (text.startsWith('error ')) throw new Error(text.slice(6));
    return text === 'ok' ? undefined : text.slice(3);
  };
  window.kvarnus = {
    test: {
      start({ musicMissing } = {}) {
        const begin = () => {
          callGame('kv_test_start', false, musicMissing ? 1 : 0);
          if (kvScreen.wakeUp) kvScreen.wakeUp();
          return window.kvarnus.test.settled();
        };
        if (Module.calledRun) return begin();
        return new Promise((resolve) => {
          const old = Module.onRuntimeInitialized;
          Module.onRuntimeInitialized = () => { old(); setTimeout(() => begin().then(resolve), 0); };
        });
      },
      wait(ms) {
        callGame('kv_test_wait', false, ms);
        if (kvScreen.wakeUp) kvScreen.wakeUp();
      },
      settled() {
        return new Promise((resolve) => {
          if (Module.calledRun && callGame('kv_settled', false)) return resolve();
          settledWaiters.push(resolve);
          if (kvScreen.wakeUp) kvScreen.wakeUp();
        });
      },
      read(path) { return result(str('kv_test_read', path)); },
      expected(path, token, quoted) { return result(str('kv_test_expected', path, token, quoted ? 1 : 0)); },
      set(path, token, quoted) { result(str('kv_test_set', path, token, quoted ? 1 : 0)); },
      quote(text) { return str('kv_test_quote', text); },
      keyCode(name) { return callGame('kv_test_key', false, name); },
      tokenize(line) {
        const text = str('kv_test_tokenize', line);
        if (text.startsWith('error ')) throw new Error(text.slice(6));
        return text.split('\n').filter((l) => l).map((l) => ({
          quoted: l[0] === 'q',
          text: l.slice(2).replace(/\\(n|\\)/g, (m, c) => c === 'n' ? '\n' : '\\'),
        }));
      },
      fileWrite(name, hexText) { result(str('kv_test_file_write', name, hexText)); },
      fileMkdir(name) { result(str('kv_test_file_mkdir', name)); },
      fileRead(name) {
        const text = str('kv_test_file_read', name);
        if (text.startsWith('error ')) throw new Error(text.slice(6));
        if (text === 'none') return null;
        if (text === 'folder') return { folder: true };
        return text.slice(5);
      },
      musicMissing() { callGame('kv_test_music_missing', false); },
      refusals() { return str('kv_test_refusals').split('\n').filter((l) => l); },
      modalWindow() { return str('kv_test_modal'); },
      terminated() { return !!callGame('kv_ended', false); },
      closeMain() { post(EV.close, 'frmMain', '', 0, false, ''); },
    },
  };
}
