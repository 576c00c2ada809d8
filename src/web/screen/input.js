// The player's input, reported to the game's front door as it comes.
'use strict';

function controlOf(target) {
  if (!(target instanceof Element)) return null;
  if (target.closest('.kv-box, .kv-titlebar')) return null;
  const el = target.closest('[data-control]');
  if (!el) return null;
  const dot = el.dataset.control.indexOf('.');
  return { win: el.dataset.control.slice(0, dot), ctl: el.dataset.control.slice(dot + 1), el };
}

function windowOf(target) {
  if (!(target instanceof Element)) return null;
  if (target.closest('.kv-box, .kv-titlebar')) return null;
  const el = target.closest('[data-window]');
  return el && el.dataset.window;
}

const KEYS = { ArrowUp: 0x26, ArrowDown: 0x28, Enter: 0x0D, NumpadEnter: 0x0D, Escape: 0x1B };

// The game's key code of a key: letters by their place on the keyboard (the
// Latin letter printed there, whatever the layout), and the four keys the
// game knows; 0 for the rest.
function gameKey(e) {
  if (/^Key[A-Z]$/.test(e.code)) return e.code.charCodeAt(3);
  return KEYS[e.code] || KEYS[e.key] || 0;
}

function onMouseDown(e) {
  kvScreen.lastDown = e;
  const box = e.target instanceof Element && e.target.closest('.kv-box');
  if (box) return;
  const c = controlOf(e.target);
  if (!c || (e.button !== 0 && e.button !== 2)) return;
  post(EV.mouseDown, c.win, c.ctl, e.button === 2 ? 1 : 0, false, '');
}

function onClick(e) {
  if (!(e.target instanceof Element)) return;
  const answer = e.target.closest('[data-answer]');
  if (answer) return answerBox(answer.closest('.kv-box'), answer.dataset.answer);
  const close = e.target.closest('[data-close]');
  if (close) return post(EV.close, close.dataset.close, '', 0, false, '');
  const step = e.target.closest('[data-step]');
  const c = controlOf(e.target);
  if (!c) return;
  if (step) {
    const key = step.dataset.step === 'up' ? KEYS.ArrowUp : KEYS.ArrowDown;
    return post(EV.key, c.win, c.ctl, key, true, '');
  }
  if (e.button === 0) post(EV.click, c.win, c.ctl, 0, false, '');
}

function onMouseMove(e) {
  const c = controlOf(e.target);
  if (c) {
    post(EV.move, c.win, c.ctl, 0, false, '');
  } else {
    const w = windowOf(e.target);
    if (w && e.target.closest('.kv-client')) post(EV.moveWindow, w, '', 0, false, '');
  }
  showHint(e.target);
}

// The status bar shows the hint of the control under the pointer.
function showHint(target) {
  if (!(target instanceof Element)) return;
  const w = windowOf(target);
  const win = w && kvScreen.windows.get(w);
  if (!win || !win.statusBar) return;
  const el = target.closest('[data-hint]');
  const hint = el ? el.dataset.hint : '';
  if (win.statusBar.textContent !== hint) win.statusBar.textContent = hint;
}

function onKey(e) {
  const down = e.type === 'keydown';
  if (!(e.target instanceof Element)) return;
  if (e.code === 'F2') return;  // figuresKey's, from anywhere in the page
  const box = e.target.closest('.kv-box') || (document.querySelector('.kv-box[data-owned]'));
  if (box) {
    if (!down) return;
    const yesNo = box.dataset.kind === 'question';
    if (e.key === 'Enter' && !e.target.closest('button')) answerBox(box, yesNo ? 'yes' : 'ok');
    if (e.key === 'Escape') answerBox(box, yesNo ? 'no' : 'ok');
    return;
  }
  if (e.target.closest('#kv-ended, #kv-savebar, #kv-task')) return;
  const c = controlOf(e.target);
  const w = c ? c.win : windowOf(e.target) || topWindow();
  if (!w) return;
  if (down && e.altKey && !e.ctrlKey && !e.metaKey && pressAccessKey(w, e)) return;
  // Space presses a label or picture the player can click; buttons do it themselves.
  if (e.code === 'Space' && c && c.el.classList.contains('kv-pressable')) {
    e.preventDefault();
    if (down && !e.repeat) post(EV.click, c.win, c.ctl, 0, false, '');
    return;
  }
  const key = gameKey(e);
  if (!key) return;
  // Enter and the arrows are the game's: the front door presses the button.
  if (key === KEYS.Enter || key === KEYS.ArrowUp || key === KEYS.ArrowDown) e.preventDefault();
  if (key === KEYS.Enter && c && c.el.matches('.kv-spin') && down) commitSpin(c);
  post(EV.key, w, c ? c.ctl : '', key, down, '');
}

// F2 says the figures from any window or box, as the game words them: the
// window's where the focus is in one, else the topmost one's (a box stands
// over it).
function figuresKey(e) {
  if (e.code !== 'F2' || e.altKey || e.ctrlKey || e.metaKey) return;
  e.preventDefault();
  if (e.type !== 'keydown' || e.repeat) return;
  const c = controlOf(e.target);
  const w = (c && c.win) || windowOf(e.target) || topWindow();
  if (w) post(EV.figures, w, '', 0, false, '');
}

// The player's focus (Tab, a screen reader's, a click) or the one a window
// gives itself (focusQuietly), as the desktop's focus reason tells them.
// Alt with a button's underlined letter presses it, as on the desktop: the
// letter as typed, or the Latin one of the key where the keyboard writes
// another alphabet. The game's view names each button's letter.
function pressAccessKey(w, e) {
  const win = kvScreen.windows.get(w);
  const latin = /^Key([A-Z])$/.exec(e.code);
  const letters = [e.key.length === 1 ? e.key.toLowerCase() : '', latin ? latin[1].toLowerCase() : ''];
  for (const [name, control] of win ? win.controls : []) {
    const key = control.row.accessKey;
    if (!key || !letters.includes(key) || control.el.closest('[hidden]') ||
        control.el.getAttribute('aria-disabled') === 'true') continue;
    e.preventDefault();
    if (!e.repeat) post(EV.click, w, name, 0, false, '');
    return true;
  }
  return false;
}

function onFocusIn(e) {
  const c = controlOf(e.target);
  if (!c) return;
  const control = kvScreen.windows.get(c.win).controls.get(c.ctl);
  if (!control.focusable && control.row.kind !== 'spinedit') return;
  post(EV.focus, c.win, c.ctl, 0, kvScreen.focusByWindow > 0, '');
}

function commitSpin(c) {
  const input = c.el.querySelector('input');
  post(EV.type, c.win, c.ctl, 0, false, input.value);
}

function onChange(e) {
  if (!(e.target instanceof HTMLInputElement)) return;
  const c = controlOf(e.target);
  if (c && c.el.matches('.kv-spin')) commitSpin(c);
}
