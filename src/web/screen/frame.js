// The page's frame: dragging a window by its title bar, the main window
// folded into the page's task bar, the page once the game has ended, and
// what a screen reader is told.
'use strict';

function dragWindow(el, down) {
  const startX = down.clientX, startY = down.clientY;
  const left = el.offsetLeft, top = el.offsetTop;
  // The pointer moves in the screen's pixels, the window in the desktop's.
  const move = (e) => {
    const scale = kvScreen.scale || 1;
    el.style.left = Math.round(left + (e.clientX - startX) / scale) + 'px';
    el.style.top = Math.max(0, Math.round(top + (e.clientY - startY) / scale)) + 'px';
  };
  const up = () => {
    document.removeEventListener('mousemove', move, true);
    document.removeEventListener('mouseup', up, true);
  };
  document.addEventListener('mousemove', move, true);
  document.addEventListener('mouseup', up, true);
}

kvScreen.startDrag = function () {
  const win = kvScreen.windows.get('frmMain');
  if (win && kvScreen.lastDown) dragWindow(win.el, kvScreen.lastDown);
};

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
