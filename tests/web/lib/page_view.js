// What the page shows of each control, read from its DOM in the terms of the
// game's view (src/input/control_view.h, as sim/views_json.h writes it), and
// the two held against each other property by property.
'use strict';

// Runs in the page: every [data-control] element's view, by "WINDOW.CONTROL".
function readPage() {
  const ROLES = { button: 'button', link: 'link', img: 'picture', group: 'pane',
                  progressbar: 'progressbar', spinbutton: 'entry', status: 'statusbar' };
  const CURSORS = { pointer: 'hand', help: 'help' };
  // A button's underlined letter is its caption's "&" before it, as the
  // game writes it; an "&" of its own is "&&".
  const written = (node) => [...node.childNodes].map((n) =>
    n.nodeName === 'U' ? '&' + n.textContent : n.textContent.replace(/&/g, '&&')).join('');
  const rgb = (css) => {
    const m = /^rgb\((\d+), (\d+), (\d+)\)$/.exec(css);
    return m ? (+m[1] << 16) | (+m[2] << 8) | +m[3] : css || '(no colour)';
  };
  // What the player's focus showed is the screen's own (a shop's item's
  // price): the game's view describes the control without it.
  const described = (named) => {
    const said = named.getAttribute('aria-description') || '';
    const shown = named.dataset.focusShown;
    if (!shown) return said;
    if (said === shown) return '';
    return said.endsWith('. ' + shown) ? said.slice(0, -shown.length - 2) : said;
  };
  const px = (css) => (/^-?\d+px$/.test(css) ? parseInt(css, 10) : css || '(none)');
  const views = {};
  for (const el of document.querySelectorAll('[data-control]')) {
    const input = el.matches('.kv-spin') ? el.querySelector('input') : null;
    const text = el.querySelector('.kv-text');
    // An entry is its input to the keyboard and to a screen reader.
    const named = input || el;
    const role = named.getAttribute('role') || el.getAttribute('role') ||
                 (el.matches('button') ? 'button' : '');
    views[el.dataset.control] = {
      text: el.matches('button') ? written(text) : (text || el).textContent,
      color: rgb(el.style.color),
      shown: !el.hidden,
      enabled: el.getAttribute('aria-disabled') !== 'true',
      takesFocus: named.matches('button, input') || named.hasAttribute('tabindex'),
      press: el.matches('button') ? 'button'
             : !el.classList.contains('kv-pressable') ? 'none'
             : el.classList.contains('kv-picture') ? 'picture' : 'link',
      role: ROLES[role] || (role ? 'role ' + role : 'text'),
      spoken: el.getAttribute('aria-hidden') !== 'true',
      spokenName: named.getAttribute('aria-label') || '',
      description: described(named),
      accessKey: (named.getAttribute('aria-keyshortcuts') || '').replace(/^Alt\+/, '').toLowerCase(),
      cursor: CURSORS[el.style.cursor] || 'arrow',
      hint: el.dataset.hint || '',
      left: px(el.style.left),
      top: px(el.style.top),
      position: el.hasAttribute('data-position') ? +el.dataset.position : 0,
      value: input ? +input.value : 0,
    };
  }
  return views;
}

// The properties a screen draws for a control of the kind: text and its
// colour where it draws a text, the bar's position for a gauge, the value
// for an entry, the rest for all.
function drawn(kind) {
  const props = ['shown', 'enabled', 'takesFocus', 'press', 'role', 'spoken', 'spokenName',
                 'description', 'accessKey', 'cursor', 'hint', 'left', 'top'];
  if (['label', 'mark', 'panel', 'button', 'picturebutton'].includes(kind)) props.unshift('text', 'color');
  if (kind === 'gauge' || kind === 'progressbar') props.push('position');
  if (kind === 'spinedit') props.push('value');
  return props;
}

// Each difference as "W.C property: the game X, the page Y"; a control one
// side lacks is one line. props: which of a view's properties are held, by
// default those the page draws.
function differences(game, page, { gameSide = 'the game', pageSide = 'the page',
                                   props = (view) => drawn(view.kind) } = {}) {
  const found = [];
  const show = (v) => JSON.stringify(v);
  for (const [path, view] of Object.entries(game)) {
    const seen = page[path];
    if (!seen) {
      found.push(`${path}: ${pageSide} has no such control`);
      continue;
    }
    for (const prop of props(view))
      if (view.spoken || !['spokenName', 'description'].includes(prop))
        if (show(seen[prop]) !== show(view[prop]))
          found.push(`${path} ${prop}: ${gameSide} ${show(view[prop])}, ${pageSide} ${show(seen[prop])}`);
  }
  for (const path of Object.keys(page))
    if (!game[path]) found.push(`${path}: ${gameSide} has no such control`);
  return found;
}

module.exports = { readPage, differences };
