// The web screen: builds each window of the game from its table (handed over
// by the game as JSON), mirrors every change of the model onto the page and
// reports what the player does to the game's front door, through a queue
// that the game's own loop takes from. It decides nothing about the game.
'use strict';

// TPageEvent::Kind
const EV = { mouseDown: 0, click: 1, move: 2, moveWindow: 3, key: 4, type: 5, focus: 6,
             close: 7, answer: 8 };
// Prop
const PROP = ['visible', 'enabled', 'caption', 'left', 'top', 'fontcolor', 'position', 'value'];
const BOX_KINDS = ['plain', 'warning', 'question', 'error'];
const SAVE_NAME = 'SaveGave.sav';
const SAVE_KEY = 'kvarnus.' + SAVE_NAME;

const kvScreen = {
  wakeUp: null,
  windows: new Map(),   // name -> {el, client, table, controls: Map(name -> {el, row})}
  pictures: {},
  programmaticFocus: 0,
  ready: false,  // the program has loaded and takes calls
  topZ: 10,
};

function hex(colour) {
  return '#' + colour.toString(16).padStart(6, '0');
}

function $(tag, cls, parent) {
  const el = document.createElement(tag);
  if (cls) el.className = cls;
  if (parent) parent.appendChild(el);
  return el;
}

// ---- reporting to the game

// A call into the game. Not Module.ccall: while the game's loop is suspended
// it takes every call for one that suspended too. Strings go in as UTF-8
// and come back as JavaScript strings where `returnsText`.
function callGame(name, returnsText, ...args) {
  const held = [];
  const values = args.map((a) => {
    if (typeof a !== 'string') return a;
    const size = Module.lengthBytesUTF8(a) + 1;
    const ptr = Module._malloc(size);
    Module.stringToUTF8(a, ptr, size);
    held.push(ptr);
    return ptr;
  });
  try {
    const r = Module['_' + name](...values);
    return returnsText ? Module.UTF8ToString(r) : r;
  } finally {
    for (const ptr of held) Module._free(ptr);
  }
}

// What the player does before the program has loaded (the splash is drawn
// before) goes nowhere.
function post(kind, win, ctl, number, flag, text) {
  if (!kvScreen.ready) return -1;
  const r = callGame('kv_post', false, kind, win || '', ctl || '', number | 0, flag ? 1 : 0,
                     text || '');
  if (kvScreen.wakeUp) kvScreen.wakeUp();
  return r;
}

// The game's loop waits for the player, or the ended program has unwound.
kvScreen.asleep = function () {};

// ---- building the windows

function pictureFile(name, width, height) {
  const stem = `${name}-${width}x${height}`;
  const entry = kvScreen.pictures[stem];
  if (entry) return { stem, entry };
  // Drawn at another size: the nearest one that exists, stretched.
  for (const key of Object.keys(kvScreen.pictures))
    if (key.startsWith(name + '-')) return { stem: key, entry: kvScreen.pictures[key] };
  return null;
}

function setPicture(img, name, width, height, frame) {
  const found = pictureFile(name, width, height);
  if (!found) return;
  const f = found.entry.frames > 1 ? `-f${frame % found.entry.frames}` : '';
  img.src = `pictures/${found.stem}${f}.png`;
  img.srcset = `pictures/${found.stem}${f}@2x.png 2x`;
}

function shownCaption(caption) {
  return caption.replace(/\r\n/g, '\n');
}

function makeControl(win, row, parentEl) {
  let el;
  switch (row.kind) {
    case 'button':
    case 'picturebutton':
      el = $('button', 'kv-button', parentEl);
      el.type = 'button';
      if (row.kind === 'picturebutton' && row.picture) {
        const img = $('img', 'kv-glyph', el);
        img.alt = '';
        setPicture(img, row.picture, 40, 40, 0);
      }
      $('span', 'kv-text', el);
      break;
    case 'picture': {
      el = $('div', 'kv-picture', parentEl);
      const img = $('img', '', el);
      img.alt = '';
      img.draggable = false;
      setPicture(img, row.picture, row.width, row.height, 0);
      const found = pictureFile(row.picture, row.width, row.height);
      if (found && found.entry.frames > 1) animate(win, img, row, found.entry);
      break;
    }
    case 'gauge':
    case 'progressbar': {
      el = $('div', 'kv-gauge', parentEl);
      const bar = $('div', 'kv-bar', el);
      if (row.color !== undefined) bar.style.background = hex(row.color);
      if (row.kind === 'gauge') {
        // Black over the white, white over the bar: the same text twice, the
        // white one cut at the bar's end.
        $('span', 'kv-text', el);
        $('span', 'kv-text kv-over', el);
      }
      el.setAttribute('role', 'progressbar');
      el.setAttribute('aria-valuemin', '0');
      el.setAttribute('aria-valuemax', '100');
      break;
    }
    case 'statusbar':
      el = $('div', 'kv-statusbar', parentEl);
      win.statusBar = el;
      break;
    case 'spinedit': {
      el = $('div', 'kv-spin', parentEl);
      const input = $('input', '', el);
      input.type = 'text';
      input.inputMode = 'numeric';
      const up = $('span', 'kv-spin-up', el);
      const down = $('span', 'kv-spin-down', el);
      up.textContent = '▲';
      down.textContent = '▼';
      up.dataset.step = 'up';
      down.dataset.step = 'down';
      break;
    }
    case 'panel':
      el = $('div', 'kv-panel', parentEl);
      $('span', 'kv-text', el);
      break;
    default:  // label, mark
      el = $('div', row.kind === 'mark' ? 'kv-mark' : 'kv-label', parentEl);
      break;
  }
  el.dataset.control = `${win.table.name}.${row.name}`;
  const s = el.style;
  s.left = row.left + 'px';
  s.top = row.top + 'px';
  s.width = row.width + 'px';
  s.height = row.height + 'px';
  s.fontFamily = `"${row.family}", sans-serif`;
  s.fontSize = row.size + 'px';
  if (row.bold) s.fontWeight = 'bold';
  if (row.underline) s.textDecoration = 'underline';
  if (row.background !== undefined) s.background = hex(row.background);
  if (row.kind === 'label' || row.kind === 'mark') {
    // A label that does not wrap is as wide as its caption, never narrower
    // than its row; a frame mark stays its size and shows its glyph's middle.
    if (row.wrap) el.classList.add('kv-wrap');
    else if (row.kind === 'label') el.classList.add('kv-fit');
    if (row.centred || row.kind === 'mark') el.classList.add('kv-centred');
    else if (row.right) el.classList.add('kv-right');
  }
  if (row.border) el.classList.add('kv-border');
  if (row.hand) s.cursor = 'pointer';
  if (row.help) s.cursor = 'help';
  if (row.hint) el.dataset.hint = row.hint;
  // Whether it takes the focus and how it is pressed, as the game's view
  // says; an entry's focus is its input's.
  const focusable = row.focusable && row.kind !== 'spinedit';
  if (row.press === 'link' || row.press === 'picture') {
    el.tabIndex = 0;
    el.setAttribute('role', row.role === 'link' ? 'link' : 'button');
    el.classList.add('kv-pressable');
  }
  const control = { el, row, focusable, fontcolor: row.fontcolor || 'windowtext',
                    spokenName: row.spoken || '' };
  win.controls.set(row.name, control);
  applyCaption(win, control, row.caption || '');
  applyVisible(control, !row.hidden);
  applyEnabled(control, !row.disabled);
  applyColour(control, control.fontcolor, row.rgb);
  if (row.kind === 'gauge' || row.kind === 'progressbar') applyPosition(control, row.position | 0);
  if (row.kind === 'spinedit') applyValue(control, row.value | 0);
  applyName(control);
  return control;
}

// The animated pictures: each steps its frames on a timer of its own that
// runs only while the picture is shown, so a page at rest wakes for none.
const animations = [];

function animate(win, img, row, entry) {
  animations.push({ img, row, entry, frame: 0, timer: 0 });
}

function updateAnimations() {
  for (const a of animations) {
    const shown = a.img.isConnected && !a.img.closest('[hidden], .kv-folded');
    if (shown && !a.timer) {
      a.timer = setInterval(() => {
        a.frame = (a.frame + 1) % a.entry.frames;
        setPicture(a.img, a.row.picture, a.row.width, a.row.height, a.frame);
      }, a.entry.frameMs || 100);
    } else if (!shown && a.timer) {
      clearInterval(a.timer);
      a.timer = 0;
    }
  }
  for (let i = animations.length - 1; i >= 0; i--)
    if (!animations[i].img.isConnected && !animations[i].timer) animations.splice(i, 1);
}

// The names a screen reader hears come from the game, as on the desktop.
function applyName(control) {
  const row = control.row;
  if (row.unspoken || row.decoration) {
    control.el.setAttribute('aria-hidden', 'true');
    return;
  }
  if (control.spokenName) control.el.setAttribute('aria-label', control.spokenName);
  if (row.description) control.el.setAttribute('aria-description', row.description);
}

kvScreen.named = function (winName, ctlName, name) {
  const win = kvScreen.windows.get(winName);
  const control = win && win.controls.get(ctlName);
  if (!control) return;
  control.spokenName = name;
  applyName(control);
};

function applyCaption(win, control, caption) {
  const el = control.el;
  el.dataset.caption = caption;
  const text = shownCaption(caption);
  const k = control.row.kind;
  if (k === 'label' || k === 'mark') el.textContent = text;
  else if (k === 'panel') el.querySelector('.kv-text').textContent = text;
  else if (k === 'button' || k === 'picturebutton') showMnemonic(el.querySelector('.kv-text'), text);
  applyName(control);
  if (control.row.announced && control.built && text && !el.hidden)
    announce(control.spokenName || text.trim());
}

// A button's "&O" shows as an underlined O, and "&&" as one "&".
function showMnemonic(span, text) {
  span.textContent = '';
  const parts = text.split(/(&&|&.)/s);
  for (const part of parts) {
    if (part === '&&') span.append('&');
    else if (part.length === 2 && part[0] === '&') $('u', '', span).textContent = part[1];
    else if (part) span.append(part);
  }
}

function applyVisible(control, on) {
  control.el.hidden = !on;
  if (control.built && animations.length) updateAnimations();
}

function applyEnabled(control, on) {
  const el = control.el;
  // Not the `disabled` attribute: a disabled control still lets the
  // pointer's moves through to the surface under it, as the game decides.
  if (on) el.removeAttribute('aria-disabled');
  else el.setAttribute('aria-disabled', 'true');
  el.classList.toggle('kv-disabled', !on);
  if (control.focusable) el.tabIndex = on ? 0 : -1;
  const input = el.querySelector('input');
  if (input) input.readOnly = !on;
}

// The model's font colour by name, and as the game's view resolves it.
function applyColour(control, name, rgb) {
  control.fontcolor = name;
  control.el.dataset.fontcolor = name;
  const k = control.row.kind;
  if (k !== 'gauge' && k !== 'progressbar') control.el.style.color = hex(rgb);
}

function applyPosition(control, position) {
  const el = control.el;
  el.dataset.position = String(position);
  const percent = Math.max(0, Math.min(100, position));
  el.querySelector('.kv-bar').style.width = percent + '%';
  for (const text of el.querySelectorAll('.kv-text')) text.textContent = percent + '%';
  const over = el.querySelector('.kv-over');
  if (over) over.style.clipPath = `inset(0 ${100 - percent}% 0 0)`;
  el.setAttribute('aria-valuenow', String(percent));
}

function applyValue(control, value) {
  control.el.querySelector('input').value = String(value);
}

kvScreen.build = function (table) {
  const old = kvScreen.windows.get(table.name);
  if (old) old.el.remove();
  const el = $('section', 'kv-window', document.getElementById('kv-desktop'));
  el.dataset.window = table.name;
  el.setAttribute('aria-label', table.caption || table.name);
  if (table.dialog) el.setAttribute('role', 'dialog');
  const win = { el, table, controls: new Map(), statusBar: null };
  if (!table.borderless) {
    el.classList.add('kv-framed');
    const bar = $('div', 'kv-titlebar', el);
    $('span', 'kv-title', bar).textContent = table.caption;
    if (table.framed) {
      const close = $('button', 'kv-close', bar);
      close.type = 'button';
      close.dataset.close = table.name;
      close.setAttribute('aria-label', 'Закрыть');
      close.textContent = '×';
      close.tabIndex = -1;
    }
    bar.addEventListener('mousedown', (e) => {
      if (e.button === 0 && !e.target.closest('.kv-close')) dragWindow(el, e);
    });
  }
  const client = $('div', 'kv-client', el);
  client.style.width = table.width + 'px';
  client.style.height = table.height + 'px';
  if (table.background !== undefined) client.style.background = hex(table.background);
  win.client = client;
  for (const row of table.rows) {
    const parent = row.parent ? win.controls.get(row.parent).el : client;
    makeControl(win, row, parent);
  }
  table.tabOrder.forEach((name, i) => {
    const c = win.controls.get(name);
    if (c && c.el.tabIndex >= 0) c.el.tabIndex = i + 1;
  });
  if (table.defaultButton) {
    const c = win.controls.get(table.defaultButton);
    if (c) c.el.classList.add('kv-default');
  }
  for (const c of win.controls.values()) c.built = true;
  kvScreen.windows.set(table.name, win);
  el.hidden = true;
  if (table.shown) kvScreen.windowShown(table.name, true);
  updateAnimations();
};

kvScreen.remove = function (name) {
  const win = kvScreen.windows.get(name);
  if (win) win.el.remove();
  kvScreen.windows.delete(name);
  updateAnimations();
};

kvScreen.changed = function (winName, ctlName, prop, value, text) {
  const win = kvScreen.windows.get(winName);
  const control = win && win.controls.get(ctlName);
  if (!control) return;
  switch (PROP[prop]) {
    case 'visible': applyVisible(control, !!value); break;
    case 'enabled': applyEnabled(control, !!value); break;
    case 'caption': applyCaption(win, control, text); break;
    case 'left': control.el.style.left = value + 'px'; break;
    case 'top': control.el.style.top = value + 'px'; break;
    case 'fontcolor': applyColour(control, text, value); break;
    case 'position': applyPosition(control, value); break;
    case 'value': applyValue(control, value); break;
  }
};

function centre(el) {
  const desk = document.getElementById('kv-desktop');
  const w = el.offsetWidth, h = el.offsetHeight;
  el.style.left = Math.max(0, Math.round((desk.clientWidth - w) / 2)) + 'px';
  el.style.top = Math.max(0, Math.round((desk.clientHeight - h) / 2)) + 'px';
}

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

kvScreen.windowShown = function (name, on) {
  const win = kvScreen.windows.get(name);
  if (!win) return;
  const was = !win.el.hidden;
  const held = was && !on && holdsFocus(win.el);
  win.el.hidden = !on;
  if (on && !was) {
    if (!win.placed) {
      centre(win.el);
      win.placed = true;
    }
    win.el.style.zIndex = String(++kvScreen.topZ);
    win.returnTo = document.activeElement;
    const first = defaultButton(win) || firstFocusable(win);
    if (first && !document.querySelector('.kv-box')) focusQuietly(first.el);
  }
  if (was && !on) giveFocusBack(held, win.returnTo);
  updateOverlay();
  updateAnimations();
};

kvScreen.windowModal = function (name, depth) {
  const win = kvScreen.windows.get(name);
  if (!win) return;
  if (depth > 0) {
    win.el.dataset.modal = String(depth);
    win.el.style.zIndex = String(++kvScreen.topZ);
    if (!win.el.hasAttribute('role')) win.el.setAttribute('role', 'dialog');
    win.el.setAttribute('aria-modal', 'true');
  } else {
    delete win.el.dataset.modal;
    win.el.removeAttribute('aria-modal');
    if (!win.table.dialog) win.el.removeAttribute('role');
  }
  updateOverlay();
};

// The page behind the topmost modal window or owned box is dimmed and takes
// no pointer.
function updateOverlay() {
  const overlay = document.getElementById('kv-overlay');
  let top = 0;
  for (const w of kvScreen.windows.values())
    if (w.el.dataset.modal && !w.el.hidden) top = Math.max(top, +w.el.style.zIndex);
  for (const b of document.querySelectorAll('.kv-box[data-owned]')) top = Math.max(top, +b.style.zIndex);
  overlay.hidden = top === 0;
  overlay.style.zIndex = String(top - 1);
}

// ---- boxes

// title: as the game shows it; owned: the box blocks the windows behind it.
kvScreen.openBox = function (id, kind, text, title, owned) {
  const kindName = BOX_KINDS[kind];
  const box = $('div', 'kv-box', document.getElementById('kv-desktop'));
  box.dataset.kind = kindName;
  box.dataset.box = String(id);
  if (owned) {
    box.dataset.owned = '';
    box.setAttribute('aria-modal', 'true');
  }
  box.setAttribute('role', kindName === 'plain' ? 'dialog' : 'alertdialog');
  const bar = $('div', 'kv-titlebar', box);
  $('span', 'kv-title', bar).textContent = title;
  bar.addEventListener('mousedown', (e) => { if (e.button === 0) dragWindow(box, e); });
  const body = $('div', 'kv-box-body', box);
  if (kindName !== 'plain') $('div', `kv-icon kv-icon-${kindName}`, body).setAttribute('aria-hidden', 'true');
  const t = $('div', 'kv-box-text', body);
  t.dataset.text = text;
  t.textContent = text;
  t.id = `kv-box-text-${id}`;
  box.setAttribute('aria-labelledby', t.id);
  const buttons = $('div', 'kv-box-buttons', box);
  const answers = kindName === 'question' ? [['yes', 'Да'], ['no', 'Нет']] : [['ok', 'OK']];
  for (const [answer, caption] of answers) {
    const b = $('button', 'kv-button', buttons);
    b.type = 'button';
    b.dataset.answer = answer;
    b.textContent = caption;
  }
  box.style.zIndex = String(kvScreen.topZ += 2);
  centre(box);
  updateOverlay();
  box.returnTo = document.activeElement;
  // OK, or Yes: the button Enter presses.
  focusQuietly(buttons.querySelector('button'));
};

kvScreen.closeBox = function (id) {
  const box = document.querySelector(`.kv-box[data-box="${id}"]`);
  if (!box) return;
  const held = holdsFocus(box);
  box.remove();
  updateOverlay();
  giveFocusBack(held, box.returnTo);
};

function answerBox(box, answer) {
  if (box.dataset.answered) return;
  box.dataset.answered = '';
  post(EV.answer, '', '', +box.dataset.box, answer === 'yes', '');
}

// ---- the frame's system commands

function dragWindow(el, down) {
  const startX = down.clientX, startY = down.clientY;
  const left = el.offsetLeft, top = el.offsetTop;
  const move = (e) => {
    el.style.left = left + e.clientX - startX + 'px';
    el.style.top = Math.max(0, top + e.clientY - startY) + 'px';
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

function announce(text) {
  const region = document.getElementById('kv-announce');
  region.textContent = '';
  setTimeout(() => { region.textContent = text; }, 50);
}

// ---- the player's input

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
  if (e.code === 'F2') return;  // the browser's own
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

function topWindow() {
  let best = null, z = -1;
  for (const [name, w] of kvScreen.windows)
    if (!w.el.hidden && +w.el.style.zIndex > z) { best = name; z = +w.el.style.zIndex; }
  return best;
}

function onFocusIn(e) {
  if (kvScreen.programmaticFocus) return;
  const c = controlOf(e.target);
  if (!c) return;
  const control = kvScreen.windows.get(c.win).controls.get(c.ctl);
  if (!control.focusable && control.row.kind !== 'spinedit') return;
  post(EV.focus, c.win, c.ctl, 0, false, '');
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

// ---- the tune

const music = { audio: null, failed: '', lengthMs: 0, wanted: false };

// The tune is fetched only once it is first played (after the player's first
// click or key), not with the page; its length comes with the site, and a
// site without it says so before the game opens the music.
function prepareMusic() {
  const audio = new Audio();
  audio.preload = 'none';
  audio.src = 'music/bumer_2.ogg';
  audio.addEventListener('error', () => { music.failed = 'файл не найден'; });
  audio.addEventListener('loadedmetadata', () => {
    if (!music.lengthMs) music.lengthMs = Math.round(audio.duration * 1000);
  });
  music.audio = audio;
  fetch('music/bumer_2.json').then((r) => r.ok ? r.json() : null).catch(() => null)
    .then((j) => {
      if (j && j.lengthMs) music.lengthMs = j.lengthMs;
      else music.failed = 'файл не найден';
    });
}

// Browsers let a page play sound only after a click or a key.
function firstGesture() {
  music.allowed = true;
  if (music.wanted && music.audio) music.audio.play().catch(() => {});
}

kvScreen.musicOpen = function () {
  if (!music.audio) return 'проигрыватель не создан';
  return music.failed;
};
kvScreen.musicPlay = function () {
  music.wanted = true;
  const a = music.audio;
  if (!a) return;
  if (a.ended || a.currentTime * 1000 >= music.lengthMs) a.currentTime = 0;
  if (music.allowed) a.play().catch(() => {});
};
kvScreen.musicLength = function () { return music.lengthMs || 0; };
kvScreen.musicPosition = function () {
  const a = music.audio;
  if (!a) return 0;
  return a.ended ? music.lengthMs : Math.min(Math.round(a.currentTime * 1000), music.lengthMs);
};

// ---- the save, kept in the browser's storage under its own name

// The game reads and writes it here at the moment of its Load and Save
// (src/web/page_save.cpp), so every tab of the site loads the newest save any
// of them made. storage: the browser's storage, or null where the browser
// keeps no data of the site (it throws as soon as the page touches its
// storage then); memory: the save's bytes (base64) there, for as long as the
// page is open.
const save = { storage: undefined, memory: null };

function saveStorage() {
  if (save.storage === undefined) {
    try {
      const storage = window.localStorage;
      storage.getItem(SAVE_KEY);
      save.storage = storage;
    } catch (e) {
      save.storage = null;
    }
  }
  return save.storage;
}

function saveStatus(text) {
  document.getElementById('kv-save-status').textContent = text;
}

function toBase64(bytes) {
  let s = '';
  for (const b of bytes) s += String.fromCharCode(b);
  return btoa(s);
}

function fromBase64(text) {
  const s = atob(text);
  const bytes = new Uint8Array(s.length);
  for (let i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i);
  return bytes;
}

function fromHex(text) {
  const bytes = new Uint8Array(text.length / 2);
  for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(text.substr(2 * i, 2), 16);
  return bytes;
}

function toHex(bytes) {
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The save's bytes as they are now, or null for none. Text that could only
// decode to more than `limit` bytes, or that is no base64, is none; it is
// not decoded.
kvScreen.saveRead = function (limit) {
  let text = save.memory;
  if (saveStorage()) {
    try { text = save.storage.getItem(SAVE_KEY); } catch (e) { text = null; }
  }
  if (text === null || text.length > 4 * Math.ceil(limit / 3)) return null;
  try { return fromBase64(text); } catch (e) { return null; }
};

// Whether the save now holds these bytes. A storage that refuses them
// (full) leaves the save as it was, and the game says so as for any save it
// could not write.
kvScreen.saveWrite = function (bytes) {
  const text = toBase64(bytes);
  if (!saveStorage()) {
    save.memory = text;
    return true;
  }
  try {
    save.storage.setItem(SAVE_KEY, text);
    return true;
  } catch (e) {
    return false;
  }
};

function restoreSave() {
  kvScreen.ready = true;
  if (saveStorage()) return;
  saveStatus('Браузер не хранит данные этого сайта: сохранённая игра пропадёт при ' +
             'перезагрузке страницы. Скачайте её кнопкой «Скачать сохранение».');
}

function downloadSave() {
  const hexText = kvScreen.ready ? callGame('kv_save_bytes', true) : '';
  if (!hexText) {
    saveStatus('Сохранённой игры пока нет.');
    return;
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([fromHex(hexText)], { type: 'application/octet-stream' }));
  a.download = SAVE_NAME;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

// A save file from the desktop game or another browser: the same record. The
// game checks it as its loader checks a save, and only a save takes the
// place of the one there is.
function uploadSave(file) {
  if (!file) return;
  if (!kvScreen.ready) {
    saveStatus('Игра ещё загружается: откройте файл чуть позже.');
    return;
  }
  const notASave = 'Это не файл сохранения Кварнуса: сохранённая игра осталась прежней.';
  if (file.size > callGame('kv_save_largest', false)) {
    saveStatus(notASave);
    return;
  }
  file.arrayBuffer().then((buffer) => {
    switch (callGame('kv_save_offer', false, toHex(new Uint8Array(buffer)))) {
      case 1:
        saveStatus(saveStorage() ? 'Файл принят: нажмите «Загрузить» в игре.'
                                 : 'Файл принят: нажмите «Загрузить» в игре. Браузер не ' +
                                   'сохранит его после перезагрузки страницы.');
        break;
      case 2:
        saveStatus('Браузеру некуда записать файл: сохранённая игра осталась прежней.');
        break;
      default:
        saveStatus(notASave);
    }
  }, () => { saveStatus('Файл не удалось прочитать.'); });
}

// ---- start

function wire() {
  const desk = document.getElementById('kv-desktop');
  desk.addEventListener('mousedown', onMouseDown);
  desk.addEventListener('click', onClick);
  desk.addEventListener('mousemove', onMouseMove);
  desk.addEventListener('contextmenu', (e) => e.preventDefault());
  desk.addEventListener('keydown', onKey);
  desk.addEventListener('keyup', onKey);
  desk.addEventListener('focusin', onFocusIn);
  desk.addEventListener('change', onChange);
  for (const type of ['mousedown', 'keydown', 'touchstart'])
    document.addEventListener(type, firstGesture, { once: true, capture: true });
  document.getElementById('kv-task').addEventListener('click', unfold);
  document.getElementById('kv-again').addEventListener('click', () => location.reload());
  document.getElementById('kv-save-download').addEventListener('click', downloadSave);
  const picker = document.getElementById('kv-save-file');
  document.getElementById('kv-save-upload').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => { uploadSave(picker.files[0]); picker.value = ''; });
}

var Module = {
  onRuntimeInitialized: restoreSave,
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
};

// The splash as the site was built with it, drawn while the program loads;
// the program builds it anew from the same table when it starts.
function drawSplashEarly() {
  const table = document.getElementById('kv-splash-table');
  if (!table) return;
  try { kvScreen.build(JSON.parse(table.textContent)); } catch (e) { console.warn(e); }
}

// The pictures' list and the splash come with the page (scripts/web.sh
// writes them into it): the splash is drawn at once, then the game loads.
try {
  kvScreen.pictures = JSON.parse(document.getElementById('kv-pictures').textContent);
} catch (e) { console.warn(e); }
drawSplashEarly();
document.body.appendChild(Object.assign(document.createElement('script'), { src: 'kvarnus.js' }));

wire();
prepareMusic();
