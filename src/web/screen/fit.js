// The page fits any screen: the game's desktop, as large as its largest
// window, scaled as a whole to the size the player chose (on a phone, the
// largest that fits), letterboxed above the page's bar, and fitted again
// whenever the browser's window changes size or the phone turns. Only its
// look changes: the game goes on as it was.
'use strict';

const SCALE_KEY = 'kvarnus.scale';
// whole: the largest whole multiple that fits; fit: the largest size that
// fits; a number: that multiple, or less where it does not fit.
const SCALES = [['fit', 'По размеру экрана'], ['whole', 'Целый масштаб'],
                ['1', '1×'], ['2', '2×'], ['3', '3×']];
// px kept free around the desktop: on a touch screen, room for a finger
// pressing what stands at the desktop's edge.
const letterbox = () => (matchMedia('(pointer: coarse)').matches ? 18 : 4);

// held: while the desktop takes every window's size at the start, fitting
// waits for the last, so that the page is laid out once for them.
const fit = { stageWidth: 0, stageHeight: 0, choice: '', held: false };
kvScreen.scale = 1;

// Touch screens fit the game to the screen; a desktop shows it crisp at a
// whole multiple. The player's own choice is kept in the browser's storage,
// which may refuse (no site data): the choice then lasts until the reload.
function storedScale() {
  try {
    const s = localStorage.getItem(SCALE_KEY);
    if (SCALES.some(([v]) => v === s)) return s;
  } catch (e) { /* no site data */ }
  return matchMedia('(pointer: coarse)').matches ? 'fit' : 'whole';
}

function chooseScale(choice) {
  fit.choice = choice;
  try { localStorage.setItem(SCALE_KEY, choice); } catch (e) { /* no site data */ }
  refit();
}

// The scale for the room there is: never so large that a part of the
// desktop is off-screen.
function scaleFor(choice, room) {
  if (choice === 'fit' || room < 1) return room;
  const whole = Math.floor(room);
  return choice === 'whole' ? whole : Math.min(whole, Number(choice));
}

// A window's size on the desktop: its table's and its frame's.
function windowSize(table) {
  return { w: table.width + (table.borderless ? 0 : 4), h: table.height + (table.borderless ? 0 : 22) };
}

// The desktop is as large as the largest window, and each window already
// placed keeps its place in the middle.
function growStage(table) {
  const { w, h } = windowSize(table);
  if (w <= fit.stageWidth && h <= fit.stageHeight) return;
  const dx = Math.max(0, w - fit.stageWidth), dy = Math.max(0, h - fit.stageHeight);
  fit.stageWidth += dx;
  fit.stageHeight += dy;
  const desk = document.getElementById('kv-desktop');
  for (const el of desk.querySelectorAll(':scope > .kv-window')) {
    el.style.left = (parseFloat(el.style.left) || 0) + Math.floor(dx / 2) + 'px';
    el.style.top = (parseFloat(el.style.top) || 0) + Math.floor(dy / 2) + 'px';
  }
  refit();
}

function refit() {
  const desk = document.getElementById('kv-desktop');
  if (!fit.stageWidth || fit.held) return;
  const bar = document.getElementById('kv-savebar');
  const width = document.documentElement.clientWidth;
  const height = document.documentElement.clientHeight - bar.offsetHeight;
  const room = Math.min((width - 2 * letterbox()) / fit.stageWidth,
                        (height - 2 * letterbox()) / fit.stageHeight);
  const scale = Math.max(0.1, scaleFor(fit.choice, room));
  const shownW = fit.stageWidth * scale, shownH = fit.stageHeight * scale;
  const left = Math.round((width - shownW) / 2), top = Math.round((height - shownH) / 2);
  desk.style.width = fit.stageWidth + 'px';
  desk.style.height = fit.stageHeight + 'px';
  desk.style.left = left + 'px';
  desk.style.top = top + 'px';
  desk.style.transform = scale === 1 ? '' : `scale(${scale})`;
  document.body.dataset.scale = String(Math.round(scale * 1000) / 1000);
  const sharper = scale * devicePixelRatio > 1 !== kvScreen.scale * devicePixelRatio > 1;
  kvScreen.scale = scale;
  if (sharper) refreshPictures();
  // Upright, the room below the desktop says the phone shows it larger turned.
  const turn = document.getElementById('kv-turn');
  turn.hidden = !(height > width && room < 1);
  turn.style.top = top + shownH + 'px';
  turn.style.height = Math.max(0, height - top - shownH) + 'px';
}

function wireFit() {
  fit.choice = storedScale();
  const select = document.getElementById('kv-scale');
  for (const [value, caption] of SCALES)
    select.appendChild(Object.assign(document.createElement('option'), { value, textContent: caption }));
  select.value = fit.choice;
  select.addEventListener('change', () => chooseScale(select.value));
  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  if (window.ResizeObserver) new ResizeObserver(refit).observe(document.getElementById('kv-savebar'));
  refit();
}
