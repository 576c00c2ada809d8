// Touch: a tap goes to the game's front door as a touch, which decides what
// it does (the first tap on a shop's item shows its price, the second buys
// it). A finger is larger than the controls: each thing the player can press
// takes the taps in the free space around it, up to 44x44 px as shown, and a
// tap between two goes to the nearer, never to both.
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
      // picture with a click, an entry (a handle that only drags takes none).
      const press = control && control.row.press;
      if (!(['button', 'link', 'picture'].includes(press) || control?.row.kind === 'spinedit')) continue;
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

const finger = { x: 0, y: 0, down: false };

function onTouchStart(e) {
  finger.down = e.touches.length === 1;
  if (finger.down) {
    finger.x = e.touches[0].clientX;
    finger.y = e.touches[0].clientY;
  }
}

function onTouchMove(e) {
  const t = e.touches[0];
  if (!t || e.touches.length > 1 || Math.hypot(t.clientX - finger.x, t.clientY - finger.y) > SLOP)
    finger.down = false;
}

// The tap is the game's: no mouse events after it, no click, no zoom.
function onTouchEnd(e) {
  const tapped = finger.down && e.touches.length === 0;
  finger.down = false;
  if (!tapped) return;
  const el = tapTarget(finger.x, finger.y);
  if (!el) return;
  e.preventDefault();
  press(el);
}

// On the whole page: a finger beside the desktop may still press what is at
// its edge.
function wireTouch() {
  document.addEventListener('touchstart', onTouchStart, { passive: true });
  document.addEventListener('touchmove', onTouchMove, { passive: true });
  document.addEventListener('touchend', onTouchEnd, { passive: false });
  document.addEventListener('touchcancel', () => { finger.down = false; });
}
