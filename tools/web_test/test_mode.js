// The page's test build's half in the page (docs/web.md, "The page's
// contract with its tests"), written into the test build's page after the
// screen's script (scripts/web.sh): window.kvarnus.test.play, over the test
// build's kv_test_play, and kvTestPage, the adapter through which the
// scenario interpreter in the program sends real DOM events to the page's
// elements and reads what the page shows. The players' page has neither.
'use strict';

{
  let waiting = null;  // the resolve of the play call waiting for its report
  const thrown = [];
  window.addEventListener('error', (e) => thrown.push(String(e.message || e.error)));

  const byData = (attr, value) => {
    for (const el of document.querySelectorAll(`[data-${attr}]`))
      if (el.getAttribute(`data-${attr}`) === value) return el;
    return null;
  };
  const windowEl = (name) => byData('window', name);
  const topBox = () => [...document.querySelectorAll('.kv-box')].pop() || null;

  // The element of W.C, which the game has, or why the page has none.
  function control(path) {
    const w = path.slice(0, path.indexOf('.'));
    if (!windowEl(w)) return { error: 'unknown window: ' + w };
    const el = byData('control', path);
    if (el) return { el };
    return { error: `unknown control: ${path} (the game has it, the page has no ` +
                    `element [data-control="${path}"])` };
  }

  function pointAt(el) {
    const r = el.getBoundingClientRect();
    return { clientX: Math.round(r.left + r.width / 2), clientY: Math.round(r.top + r.height / 2) };
  }

  function mouse(el, type, button) {
    const buttons = type === 'mousedown' ? (button === 2 ? 2 : 1) : 0;
    el.dispatchEvent(new MouseEvent(type, {
      bubbles: true, cancelable: true, composed: true, view: window, button, buttons,
      detail: type === 'mousemove' ? 0 : 1, ...pointAt(el),
    }));
  }

  // A finger's tap at the element's middle, as a phone's screen sends it.
  function touch(el) {
    // A finger touches only what is there to see: the game says why not.
    if (el.closest('[hidden], .kv-folded') || !el.getClientRects().length)
      return el.getAttribute('data-control') + ' is not shown on the page: nothing there to tap';
    const at = pointAt(el);
    const finger = new Touch({ identifier: 1, target: el, ...at });
    const send = (type, touches) => el.dispatchEvent(new TouchEvent(type, {
      bubbles: true, cancelable: true, composed: true, view: window,
      touches, targetTouches: touches, changedTouches: [finger],
    }));
    send('touchstart', [finger]);
    send('touchend', []);
  }

  function press(el, button) {
    mouse(el, 'mousedown', button);
    mouse(el, 'mouseup', button);
    if (button === 0) mouse(el, 'click', 0);
  }

  // The key and code a browser gives a keyboard event for the game's key
  // code: letters by their place (KeyA..KeyZ, no Shift), and the four keys
  // the game knows.
  function browserKey(code) {
    if (code >= 0x41 && code <= 0x5a) {
      const letter = String.fromCharCode(code);
      return { key: letter.toLowerCase(), code: 'Key' + letter };
    }
    const named = { 0x26: 'ArrowUp', 0x28: 'ArrowDown', 0x0d: 'Enter', 0x1b: 'Escape' }[code];
    return named ? { key: named, code: named } : null;
  }

  // The element's focus() as Tab or a screen reader would move it. Where the
  // browser moves none (a hidden element, or one that has it already), the
  // focusin goes to the element all the same, for the game to take or refuse
  // as the driver's focus does.
  function focus(el) {
    const target = el.matches('input, button, [tabindex]') ? el : el.querySelector('input') || el;
    let arrived = false;
    const seen = (e) => { if (target.contains(e.target)) arrived = true; };
    document.addEventListener('focusin', seen, true);
    try {
      target.focus();
    } finally {
      document.removeEventListener('focusin', seen, true);
    }
    if (!arrived)
      target.dispatchEvent(new FocusEvent('focusin', { bubbles: true, composed: true }));
  }

  // Each event answers '' once sent, or why it could not be.
  const onControl = (send) => (path, ...args) => {
    const found = control(path);
    return found.error || send(found.el, ...args) || '';
  };

  // What the page shows of a path: '-' nothing (a state field, a clock, the
  // position of a control that is no gauge), '=VALUE', '"TEXT' (a text, for
  // the program to quote), '!WHY' where the element or attribute is missing.
  function shown(path) {
    const first = path.indexOf('.');
    const head = path.slice(0, first);
    const rest = path.slice(first + 1);
    if (first < 0 || head === 'GameState' || head === 'RandomState') return '-';
    if (rest === 'visible') {
      const w = windowEl(head);
      return w ? '=' + (w.hidden ? '0' : '1') : `!no element [data-window="${head}"]`;
    }
    const dot = rest.lastIndexOf('.');
    if (dot < 0 || rest.startsWith('Timers.')) return '-';
    const name = head + '.' + rest.slice(0, dot);
    const prop = rest.slice(dot + 1);
    const el = byData('control', name);
    if (!el) return `!no element [data-control="${name}"]`;
    const attr = (a, mark = '=') => (el.hasAttribute(a) ? mark + el.getAttribute(a) : '!no ' + a);
    switch (prop) {
      case 'visible': return '=' + (el.hasAttribute('hidden') ? '0' : '1');
      case 'enabled': return '=' + (el.getAttribute('aria-disabled') === 'true' ? '0' : '1');
      case 'caption': return attr('data-caption', '"');
      case 'left':
      case 'top': {
        const px = el.style[prop];
        const m = /^(-?\d+)px$/.exec(px);
        return '=' + (m ? m[1] : px || '(no style.' + prop + ')');
      }
      case 'fontcolor': return attr('data-fontcolor');
      case 'position': return el.hasAttribute('data-position') ? attr('data-position') : '-';
      case 'value': {
        const input = el.matches('input') ? el : el.querySelector('input');
        return input ? '=' + input.value : '-';
      }
      default: return '-';
    }
  }

  window.kvTestPage = {
    click: onControl((el, _, button) => press(el, button)),
    tap: onControl((el) => touch(el)),
    move(path) {
      if (path.includes('.')) return onControl((el) => mouse(el, 'mousemove', 0))(path);
      const w = windowEl(path);
      if (!w) return 'unknown window: ' + path;
      // the window's own surface, not its title bar
      mouse(w.querySelector('.kv-client') || w, 'mousemove', 0);
      return '';
    },
    key: onControl((el, type, code) => {
      const k = browserKey(code);
      if (!k) return `the page has no key for key code ${code}`;
      el.dispatchEvent(new KeyboardEvent(type, {
        bubbles: true, cancelable: true, composed: true, view: window, key: k.key, code: k.code,
      }));
      return '';
    }),
    focus: onControl((el) => focus(el)),
    type: onControl((el, text) => {
      const input = el.matches('input') ? el : el.querySelector('input');
      if (!input) return el.getAttribute('data-control') + ' is not an edit';
      input.value = text;
      input.dispatchEvent(new Event('change', { bubbles: true }));
      return '';
    }),
    answer(answer) {
      const box = topBox();
      if (!box) return 'no message box is open';
      const button = [...box.querySelectorAll('[data-answer]')]
        .find((b) => b.getAttribute('data-answer') === answer);
      if (!button) return `the open box has no '${answer}' button`;
      press(button, 0);
      return '';
    },
    close(name) {
      // closing the main window through the window system, which a page
      // cannot receive
      if (name === 'frmMain') return post(EV.close, 'frmMain', '', 0, false, '') < 0 ? 'frmMain cannot be closed' : '';
      if (!windowEl(name)) return 'unknown window: ' + name;
      const close = byData('close', name);
      if (!close) return name + ' is drawn without a frame: it has no close box';
      press(close, 0);
      return '';
    },
    shown,
    box() {
      const b = topBox();
      if (!b) return '';
      const t = b.querySelector('.kv-box-text');
      const holder = t && t.hasAttribute('data-text') ? t : b;
      return b.getAttribute('data-kind') + '\n' +
             (holder.hasAttribute('data-text') ? '1' + holder.getAttribute('data-text') : '0');
    },
    modalShown() {
      let top = null;
      let depth = 0;
      for (const w of document.querySelectorAll('[data-window][data-modal]')) {
        const d = Number(w.getAttribute('data-modal'));
        if (d > depth) {
          depth = d;
          top = w.getAttribute('data-window');
        }
      }
      return top || 'none';
    },
    ended: () => (document.body.hasAttribute('data-ended') ? '1' : '0'),
    errors: () => thrown.splice(0).join('; '),
    report(out, err, passed, failed, error, finished) {
      const resolve = waiting;
      waiting = null;
      if (resolve) resolve({ out, err, passed, failed, error, finished });
    },
  };

  window.kvarnus = {
    test: {
      // async play(name, hex, {more}): the scenario file's bytes as hex,
      // played as the headless driver plays it; resolves with what it
      // printed ({out, err, passed, failed, error, finished}). With more,
      // it resolves once these lines have run, the program waiting for the
      // next call's (name is the first call's).
      play(name, hex, { more = false } = {}) {
        return new Promise((resolve, reject) => {
          const go = () => {
            waiting = resolve;
            if (callGame('kv_test_play', false, name || '', hex, more ? 1 : 0) < 0) {
              waiting = null;
              reject(new Error('the lines are no hex bytes'));
              return;
            }
            if (kvScreen.wakeUp) kvScreen.wakeUp();
          };
          if (Module.calledRun) return go();
          const old = Module.onRuntimeInitialized;
          Module.onRuntimeInitialized = () => { old(); setTimeout(go, 0); };
        });
      },
      // Between the pieces of a play with more: a registry path's value as
      // a scenario file writes it (12000, "Новая игра", red), the topmost
      // window shown modally ("none"), and the game's view of the controls.
      read(path) { return callGame('kv_test_read', true, path); },
      modalWindow() { return callGame('kv_test_modal', true); },
      // Every control's view of every window as the game holds it, by
      // "WINDOW.CONTROL" ({text, color, shown, ...}: sim/views_json.h).
      views() { return JSON.parse(callGame('kv_test_views', true)); },
    },
  };
}
