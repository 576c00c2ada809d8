// Where the focus goes when a window or a box opens and closes.
'use strict';

// The control the window's focus goes to as it opens: the first in Tab's
// order of those the game's view says take the focus (an entry by its
// input), as the desktop's window gives it.
function firstFocusable(win) {
  const list = [...win.controls.values()].filter((c) => c.row.focusable && c.named.tabIndex >= 0 &&
                                                  !c.el.closest('[hidden]') &&
                                                  c.el.getAttribute('aria-disabled') !== 'true');
  list.sort((a, b) => (a.named.tabIndex || 1e9) - (b.named.tabIndex || 1e9));
  return list[0];
}

// The focus a window gives itself as it opens or closes, reported as such
// (onFocusIn): the game's front door says what it shows.
function focusQuietly(el) {
  kvScreen.focusByWindow++;
  try { el.focus({ preventScroll: true }); } finally { kvScreen.focusByWindow--; }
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
  if (next) focusQuietly(next.named || next);
}

// A control hidden with the focus in it (My Computer closed by its close
// mark) hands it on to the next in Tab's order of its window, as a desktop's
// window does: `order` is that order from before it was hidden.
function focusOnFrom(hidden, order) {
  const at = order.indexOf(document.activeElement);
  for (let i = 1; i <= order.length; i++) {
    const next = order[(at + i) % order.length];
    if (!hidden.contains(next) && usable(next)) return focusQuietly(next);
  }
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

// Tab stays inside the topmost modal window or box, going round it as the
// desktop's does; without one the page's own order holds.
function trapLayer() {
  const box = [...document.querySelectorAll('.kv-box')].pop();
  if (box) return box;
  let top = null;
  for (const w of kvScreen.windows.values())
    if (w.el.dataset.modal && !w.el.hidden && (!top || +w.el.style.zIndex > +top.style.zIndex)) top = w.el;
  return top;
}

function tabbable(layer) {
  const list = [...layer.querySelectorAll('button, input, [tabindex]')]
    .filter((el) => el.tabIndex >= 0 && usable(el) && el.getClientRects().length);
  // As the browser orders them: the numbered first, then the rest in place.
  const numbered = list.filter((el) => el.tabIndex > 0).sort((a, b) => a.tabIndex - b.tabIndex);
  return numbered.concat(list.filter((el) => el.tabIndex === 0));
}

function onTab(e) {
  if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) return;
  const layer = trapLayer();
  if (!layer) return;
  const list = tabbable(layer);
  e.preventDefault();
  if (!list.length) return;
  const at = list.indexOf(document.activeElement);
  const step = e.shiftKey ? -1 : 1;
  const next = at < 0 ? (e.shiftKey ? list.length - 1 : 0) : (at + step + list.length) % list.length;
  list[next].focus({ preventScroll: true });
}
