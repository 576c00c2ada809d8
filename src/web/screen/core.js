// The web screen: builds each window of the game from its table (handed over
// by the game as JSON), mirrors every change of the model onto the page and
// reports what the player does to the game's front door, through a queue
// that the game's own loop takes from. It decides nothing about the game.
//
// Its parts stand in src/web/screen/, one concern each, and the site's build
// joins them, in the order index.html lists them, into the page's one script.
// This one first: the screen's state and its calls into the game.
'use strict';

// TPageEvent::Kind
const EV = { mouseDown: 0, click: 1, move: 2, moveWindow: 3, key: 4, type: 5, focus: 6,
             close: 7, answer: 8, tap: 10, figures: 11 };
// Prop (a caption comes with its text and name: kvScreen.caption)
const PROP = ['visible', 'enabled', 'caption', 'left', 'top', 'fontcolor', 'position', 'value'];
const BOX_KINDS = ['plain', 'warning', 'question', 'error'];

const kvScreen = {
  wakeUp: null,
  windows: new Map(),   // name -> {el, client, table, controls: Map(name -> {el, row})}
  pictures: {},
  focusByWindow: 0,  // within the focus a window gives itself (FocusBy::Window)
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
