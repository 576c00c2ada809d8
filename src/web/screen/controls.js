// A window's controls: each made from its table's row, and each of its
// properties as the model has it.
'use strict';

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
  // What a screen reader calls it, as the game's view says; an entry is its
  // input to a screen reader as to the keyboard.
  const named = row.kind === 'spinedit' ? el.querySelector('input') : el;
  if (!named.hasAttribute('role') && ARIA_ROLES[row.role]) named.setAttribute('role', ARIA_ROLES[row.role]);
  // The status bar is heard where the player reaches it, not as its hint
  // changes: the game says what is announced.
  if (row.role === 'statusbar') named.setAttribute('aria-live', 'off');
  const control = { el, named, row, focusable, fontcolor: row.fontcolor || 'windowtext',
                    spokenName: row.spoken || '', description: row.description || '' };
  win.controls.set(row.name, control);
  applyCaption(control, row.caption || '', row.text || '');
  applyVisible(control, !row.hidden);
  applyEnabled(control, !row.disabled);
  applyColour(control, control.fontcolor, row.rgb);
  if (row.kind === 'gauge' || row.kind === 'progressbar') applyPosition(control, row.position | 0);
  if (row.kind === 'spinedit') applyValue(control, row.value | 0);
  applyName(control);
  return control;
}

// The ARIA roles of the game's roles that no element has of itself (a push
// button is a <button>, plain text needs none).
const ARIA_ROLES = { picture: 'img', pane: 'group', progressbar: 'progressbar',
                     entry: 'spinbutton', statusbar: 'status' };

// The names a screen reader hears come from the game, as on the desktop.
function applyName(control) {
  const row = control.row;
  if (row.unspoken || row.decoration) {
    control.el.setAttribute('aria-hidden', 'true');
    return;
  }
  if (control.spokenName) control.named.setAttribute('aria-label', control.spokenName);
  if (control.description) control.named.setAttribute('aria-description', control.description);
  else control.named.removeAttribute('aria-description');
  // Alt with the underlined letter presses the button (screen/input.js).
  if (row.accessKey) control.named.setAttribute('aria-keyshortcuts', 'Alt+' + row.accessKey.toUpperCase());
}

// A caption as the model holds it (data-caption), the text the game's view
// shows for it and the name a screen reader hears with it.
kvScreen.caption = function (winName, ctlName, caption, text, spoken) {
  const win = kvScreen.windows.get(winName);
  const control = win && win.controls.get(ctlName);
  if (!control) return;
  control.spokenName = spoken;
  applyCaption(control, caption, text);
};

// What the player's focus on the control showed (a shop's item's price)
// goes with its description, as the game words it; `shown` is that part,
// at the description's end (data-focus-shown).
kvScreen.description = function (winName, ctlName, description, shown) {
  const win = kvScreen.windows.get(winName);
  const control = win && win.controls.get(ctlName);
  if (!control) return;
  control.description = description;
  control.named.dataset.focusShown = shown;
  applyName(control);
};

function applyCaption(control, caption, text) {
  const el = control.el;
  el.dataset.caption = caption;
  const k = control.row.kind;
  if (k === 'label' || k === 'mark') el.textContent = text;
  else if (k === 'panel') el.querySelector('.kv-text').textContent = text;
  else if (k === 'button' || k === 'picturebutton') showMnemonic(el.querySelector('.kv-text'), text);
  applyName(control);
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

// An entry's value is its text and, for a screen reader, its number: one
// that reads a change of value by the number hears each step.
function applyValue(control, value) {
  const input = control.el.querySelector('input');
  input.value = String(value);
  input.setAttribute('aria-valuenow', String(value));
}
