// Touch: a tap goes to the game's front door as a touch, which decides what
// it does (the first tap on a shop's item shows its price, the second buys
// it; a tap on a part of My Computer shows what it is). A finger is larger
// than the controls: each thing the player can press takes the taps in the
// free space around it, up to 44x44 px as shown, and a tap between two goes
// to the nearer, never to both. A finger that moves from a window's title
// drags the window, as the mouse does; two fingers pinch, and are the
// browser's.
'use strict';

const FINGER = 44;  // px on the screen, whatever the desktop's scale
const SLOP = 10;    // a finger that moves further scrolls or pinches, and taps nothing

// What the player can press in a layer (a window with its title bar, or a box).
function pressablesIn(layer) {
  const found = [];
  for (const el of layer.querySelectorAll('[data-control], [data-close], [data-step], [data-answer]')) {
    if (el.closest('[hidden], .kv-folded')) continue;
    if (el.matches('[data-control]')) {
      const c = controlOf(el);
      const control = c && kvScreen.windows.get(c.win)?.controls.get(c.ctl);
      // What a tap presses, as the game's view says: a button, a text or a
      // picture with a click, an entry, or a control that shows something
      // while the pointer rests on it (a part of My Computer, which takes no
      // click). A handle that only drags takes none, nor does a panel: it
      // holds the others, and a tap on its bare surface is its own.
      const row = control && control.row;
      const press = row && row.press;
      const shows = row && row.showsOnMove && row.kind !== 'panel';
      if (!(['button', 'link', 'picture'].includes(press) || row?.kind === 'spinedit' || shows)) continue;
    }
    // An entry is pressed in its text, its arrows beside it each on its own.
    const shown = el.matches('.kv-spin') ? el.querySelector('input') : el;
    const r = shown.getBoundingClientRect();
    if (r.width && r.height) found.push({ el, r });
  }
  return found;
}

// The window or box the finger touched, or the one it nearly touched (the
// topmost modal one or owned box where it touched the dimmed page behind
// it); none on the page's own bar and screens.
function layerAt(x, y) {
  const hit = document.elementFromPoint(x, y);
  if (!hit || hit.closest('#kv-savebar, #kv-ended')) return null;
  const own = hit.closest('#kv-desktop .kv-box, #kv-desktop .kv-window');
  if (own) return own;
  const layers = [...document.querySelectorAll('#kv-desktop > .kv-box, #kv-desktop > .kv-window')]
    .filter((el) => !el.hidden && !el.classList.contains('kv-folded'))
    .sort((a, b) => (+b.style.zIndex || 0) - (+a.style.zIndex || 0));
  const overlay = document.getElementById('kv-overlay');
  if (!overlay.hidden) return layers.find((el) => +el.style.zIndex > +overlay.style.zIndex) || null;
  const near = (r) => x >= r.left - FINGER / 2 && x < r.right + FINGER / 2 &&
                      y >= r.top - FINGER / 2 && y < r.bottom + FINGER / 2;
  return layers.find((el) => near(el.getBoundingClientRect())) || null;
}

// A rectangle grown to the finger's size around its middle.
function grown(r) {
  const w = Math.max(r.width, FINGER), h = Math.max(r.height, FINGER);
  const left = r.left + r.width / 2 - w / 2, top = r.top + r.height / 2 - h / 2;
  return { left, top, right: left + w, bottom: top + h,
           contains: (x, y) => x >= left && x < left + w && y >= top && y < top + h };
}

function distance(r, x, y) {
  const dx = Math.max(r.left - x, 0, x - r.right), dy = Math.max(r.top - y, 0, y - r.bottom);
  return Math.hypot(dx, dy);
}

// The one thing a tap at (x, y) presses, or null: the one under the finger,
// or else the nearest whose finger-sized area holds the point.
function tapTarget(x, y) {
  const layer = layerAt(x, y);
  if (!layer) return null;
  let best = null, bestDistance = Infinity;
  for (const p of pressablesIn(layer)) {
    if (!grown(p.r).contains(x, y)) continue;
    const d = distance(p.r, x, y);
    if (d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best && best.el;
}

// Where a tap presses nothing, the control under the finger takes it all
// the same (a panel's bare surface, a text, a title strip): the front door
// decides what a tap does there, as a pointer resting on it would show.
function controlUnder(x, y) {
  const hit = layerAt(x, y) && document.elementFromPoint(x, y);
  const c = hit && controlOf(hit);
  return c && !c.el.closest('[hidden], .kv-folded') ? c.el : null;
}

function press(el) {
  if (el.matches('[data-answer]')) return answerBox(el.closest('.kv-box'), el.dataset.answer);
  if (el.matches('[data-close]')) return post(EV.close, el.dataset.close, '', 0, false, '');
  const c = controlOf(el);
  if (!c) return;
  if (el.matches('[data-step]')) {
    const key = el.dataset.step === 'up' ? KEYS.ArrowUp : KEYS.ArrowDown;
    return post(EV.key, c.win, c.ctl, key, true, '');
  }
  showHint(el);
  post(EV.tap, c.win, c.ctl, 0, false, '');
  // An entry takes the focus, and the phone shows its numeric keyboard.
  const input = c.el.matches('.kv-spin') && c.el.querySelector('input');
  if (input && !input.readOnly) input.focus({ preventScroll: true });
}

// The one finger on the screen: where it came down and where it is now, a
// tap while it stays within SLOP, and the window it drags where it came down
// on a title.
const finger = { id: null, x: 0, y: 0, nowX: 0, nowY: 0, tap: false, handle: null, dragging: false,
                 follow: null };

// What a finger drags the window by: a framed window's or a box's title bar
// (the page drags these), or a control that takes the mouse's button going
// down and no click, the main window's title strip (the game asks for the
// drag when the button goes down there).
function dragHandleAt(target) {
  if (!(target instanceof Element) || target.closest('.kv-close')) return null;
  const bar = target.closest('#kv-desktop .kv-titlebar');
  if (bar) return { el: bar.closest('.kv-window, .kv-box') };
  const c = controlOf(target);
  const row = c && kvScreen.windows.get(c.win)?.controls.get(c.ctl)?.row;
  if (row && row.pressable && row.press === 'none' && row.kind !== 'spinedit') return { control: c };
  return null;
}

function startFingerDrag() {
  const down = { clientX: finger.x, clientY: finger.y, touch: finger.id };
  const handle = finger.handle;
  finger.handle = null;
  finger.dragging = true;
  if (handle.el) return dragWindow(handle.el, down);
  // The mouse's button down on the title strip, as the mouse would press it;
  // the game's drag then follows this finger (kvScreen.startDrag).
  kvScreen.lastDown = down;
  post(EV.mouseDown, handle.control.win, handle.control.ctl, 0, false, '');
}

// The window follows the finger that came down with `id` while it is on the
// screen: from where it is now, at once, and with each move.
function followFinger(id, place) {
  if (finger.id !== id) return;  // lifted already, or a second one came
  finger.follow = place;
  place(finger.nowX, finger.nowY);
}

function letGo() {
  if (kvScreen.lastDown && kvScreen.lastDown.touch === finger.id) kvScreen.lastDown = null;
  finger.id = null;
  finger.tap = false;
  finger.handle = null;
  finger.dragging = false;
  finger.follow = null;
}

function onTouchStart(e) {
  if (e.touches.length !== 1) return letGo();
  const t = e.touches[0];
  Object.assign(finger, { id: t.identifier, x: t.clientX, y: t.clientY, nowX: t.clientX, nowY: t.clientY,
                          tap: true, handle: dragHandleAt(e.target), dragging: false, follow: null });
}

function onTouchMove(e) {
  const t = e.touches[0];
  if (e.touches.length !== 1 || t.identifier !== finger.id) return letGo();
  finger.nowX = t.clientX;
  finger.nowY = t.clientY;
  if (finger.tap && Math.hypot(t.clientX - finger.x, t.clientY - finger.y) > SLOP) {
    finger.tap = false;
    if (finger.handle) startFingerDrag();
  }
  // The window moves, not the page.
  if (finger.dragging && e.cancelable) e.preventDefault();
  if (finger.follow) finger.follow(t.clientX, t.clientY);
}

// The tap is the game's: no mouse events after it, no click, no zoom.
function onTouchEnd(e) {
  const tapped = finger.tap && e.touches.length === 0;
  if (![...e.touches].some((t) => t.identifier === finger.id)) letGo();
  if (!tapped) return;
  const el = tapTarget(finger.x, finger.y) || controlUnder(finger.x, finger.y);
  if (!el) return;
  e.preventDefault();
  press(el);
}

// On the whole page: a finger beside the desktop may still press what is at
// its edge.
function wireTouch() {
  document.addEventListener('touchstart', onTouchStart, { passive: true });
  document.addEventListener('touchmove', onTouchMove, { passive: false });
  document.addEventListener('touchend', onTouchEnd, { passive: false });
  document.addEventListener('touchcancel', letGo);
}
