// Where the focus goes when a window or a box opens and closes.
'use strict';

function firstFocusable(win) {
  const list = [...win.controls.values()].filter((c) => c.focusable && c.el.tabIndex >= 0 &&
                                                  !c.el.closest('[hidden]'));
  list.sort((a, b) => (a.el.tabIndex || 1e9) - (b.el.tabIndex || 1e9));
  return list[0];
}

function focusQuietly(el) {
  // The focus a window gives itself shows nothing: only the player's does.
  kvScreen.programmaticFocus++;
  try { el.focus({ preventScroll: true }); } finally { kvScreen.programmaticFocus--; }
}

// A box or a window shown modally takes the focus when it opens, whoever
// opens it (a click, a key or a clock), and gives it back when it closes to
// the control that had it when it opened.
function usable(el) {
  return el instanceof HTMLElement && el.isConnected && el !== document.body &&
         !el.closest('[hidden], .kv-folded') && el.getAttribute('aria-disabled') !== 'true';
}

// held: the closing box or window had the focus (or nothing had it); a
// player who has gone to another window meanwhile keeps it there. Where the
// control is gone, the topmost box or window takes the focus instead.
function giveFocusBack(held, returnTo) {
  if (!held) return;
  if (usable(returnTo)) return focusQuietly(returnTo);
  const box = [...document.querySelectorAll('.kv-box')].pop();
  const name = topWindow();
  const win = name && kvScreen.windows.get(name);
  const next = box ? box.querySelector('button') : win && (defaultButton(win) || firstFocusable(win));
  if (next) focusQuietly(next.el || next);
}

function holdsFocus(el) {
  const now = document.activeElement;
  return !now || now === document.body || el.contains(now);
}

function defaultButton(win) {
  const c = win.table.defaultButton && win.controls.get(win.table.defaultButton);
  return c && usable(c.el) ? c : null;
}

function topWindow() {
  let best = null, z = -1;
  for (const [name, w] of kvScreen.windows)
    if (!w.el.hidden && +w.el.style.zIndex > z) { best = name; z = +w.el.style.zIndex; }
  return best;
}
