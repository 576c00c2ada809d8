// The page's frame: dragging a window by its title bar, the main window
// folded into the page's task bar, the page once the game has ended, and
// what a screen reader is told.
'use strict';

// down: the mouse's button going down, or where a finger came down and its
// touch's id (screen/touch.js moves the window after that finger).
function dragWindow(el, down) {
  const startX = down.clientX, startY = down.clientY;
  const left = el.offsetLeft, top = el.offsetTop;
  // The pointer moves in the screen's pixels, the window in the desktop's,
  // and the window stays on the desktop, the whole of it where it fits.
  const place = (x, y) => {
    const scale = kvScreen.scale || 1;
    const desk = document.getElementById('kv-desktop');
    const within = (v, room) => Math.max(0, Math.min(v, room));
    el.style.left = within(Math.round(left + (x - startX) / scale), desk.clientWidth - el.offsetWidth) + 'px';
    el.style.top = within(Math.round(top + (y - startY) / scale), desk.clientHeight - el.offsetHeight) + 'px';
  };
  if (down.touch !== undefined) return followFinger(down.touch, place);
  const move = (e) => place(e.clientX, e.clientY);
  const up = () => {
    document.removeEventListener('mousemove', move, true);
    document.removeEventListener('mouseup', up, true);
  };
  document.addEventListener('mousemove', move, true);
  document.addEventListener('mouseup', up, true);
}

// The game asks for the drag while the button is down on the main window's
// title strip; a press that is up again by then (a tap) drags nothing.
kvScreen.startDrag = function () {
  const win = kvScreen.windows.get('frmMain');
  if (win && kvScreen.lastDown) dragWindow(win.el, kvScreen.lastDown);
};
document.addEventListener('mouseup', () => { kvScreen.lastDown = null; }, true);

// A page cannot minimise itself: the window folds into a button on the
// page's task bar, which unfolds it.
kvScreen.minimise = function () {
  const win = kvScreen.windows.get('frmMain');
  if (!win) return;
  win.el.classList.add('kv-folded');
  updateAnimations();
  const task = document.getElementById('kv-task');
  task.hidden = false;
  task.focus();
};

function unfold() {
  const win = kvScreen.windows.get('frmMain');
  if (win) win.el.classList.remove('kv-folded');
  updateAnimations();
  document.getElementById('kv-task').hidden = true;
}

kvScreen.ended = function () {
  document.body.dataset.ended = '';
  const screen = document.getElementById('kv-ended');
  screen.hidden = false;
  screen.querySelector('button').focus();
};

// What the game tells a screen reader as it happens (the platform's Say),
// each text a line of its own in the page's live region: two said in one
// turn are both heard, and the same text said again is heard again. The
// last few stay; older lines go, which a screen reader does not read.
const SAID_KEPT = 4;

kvScreen.say = function (text) {
  const region = document.getElementById('kv-announce');
  $('p', '', region).textContent = text;
  while (region.childElementCount > SAID_KEPT) region.firstElementChild.remove();
};
