// What the scenario player does inside the page: finds the elements of the
// contract (docs/web.md), sends them real DOM events, waits for the game to
// settle and reads back what the page shows. Installed into the page with
// page.evaluate(install); everything it needs is inside the function.
'use strict';

/* eslint-env browser */
function install(settleMs) {
  const test = window.kvarnus.test;

  const byData = (attr, value) => {
    for (const el of document.querySelectorAll(`[data-${attr}]`))
      if (el.getAttribute(`data-${attr}`) === value) return el;
    return null;
  };
  const windowEl = (name) => byData('window', name);
  const controlEl = (path) => byData('control', path);
  const boxes = () => [...document.querySelectorAll('.kv-box')];
  const topBox = () => boxes().pop() || null;

  // The element of W.C, or the reason why there is none.
  function findControl(path) {
    const dot = path.indexOf('.');
    if (dot < 0) return { error: 'expected WINDOW.CONTROL: ' + path };
    const w = path.slice(0, dot);
    if (!windowEl(w)) return { error: 'unknown window: ' + w };
    const el = controlEl(path);
    if (el) return { el };
    let known = false;
    try { test.read(path + '.visible'); known = true; } catch { /* unknown to the game too */ }
    return { error: known ? `unknown control: ${path} (the game has it, the page has no ` +
                            `element [data-control="${path}"])`
                          : 'unknown control: ' + path };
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

  function press(el, button) {
    mouse(el, 'mousedown', button);
    mouse(el, 'mouseup', button);
    if (button === 0) mouse(el, 'click', 0);
  }

  function key(el, type, k) {
    el.dispatchEvent(new KeyboardEvent(type, {
      bubbles: true, cancelable: true, composed: true, view: window, key: k.key, code: k.code,
    }));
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

  async function settled(limitMs) {
    let timer;
    const late = new Promise((resolve) => { timer = setTimeout(() => resolve(false), limitMs); });
    const ok = await Promise.race([test.settled().then(() => true), late]);
    clearTimeout(timer);
    return ok;
  }

  // One event of a scenario line; resolves once the game is settled, with
  // what its front door refused.
  async function event(e) {
    switch (e.kind) {
      case 'click':
      case 'move':
      case 'key':
      case 'focus':
      case 'type': {
        let el;
        if (e.kind === 'move' && !e.path.includes('.')) {
          el = windowEl(e.path);
          if (!el) return { error: 'unknown window: ' + e.path };
          // the window's own surface, not its title bar
          el = el.querySelector('.kv-client') || el;
        } else {
          const found = findControl(e.path);
          if (found.error) return found;
          el = found.el;
        }
        if (e.kind === 'click') press(el, e.button);
        else if (e.kind === 'move') mouse(el, 'mousemove', 0);
        else if (e.kind === 'key') {
          if (!e.known) return { error: 'unknown key: ' + e.name };
          const code = test.keyCode(e.name);
          const k = browserKey(code);
          if (!k) return { error: `unknown key: ${e.name} (key code ${code})` };
          key(el, e.down ? 'keydown' : 'keyup', k);
        } else if (e.kind === 'focus') {
          focus(el);
        } else {
          const input = el.matches('input') ? el : el.querySelector('input');
          if (!input) return { error: e.path + ' is not an edit' };
          input.value = e.text;
          input.dispatchEvent(new Event('change', { bubbles: true }));
        }
        break;
      }
      case 'answer': {
        const box = topBox();
        if (!box) return { error: 'no message box is open' };
        const button = [...box.querySelectorAll('[data-answer]')]
          .find((b) => b.getAttribute('data-answer') === e.answer);
        if (!button) return { error: `the open box has no '${e.answer}' button` };
        press(button, 0);
        break;
      }
      case 'close': {
        if (e.window === 'frmMain') {
          test.closeMain();
          break;
        }
        if (!windowEl(e.window)) return { error: 'unknown window: ' + e.window };
        const close = byData('close', e.window);
        if (!close) return { error: e.window + ' is drawn without a frame: it has no close box' };
        press(close, 0);
        break;
      }
      default:
        return { error: 'unknown event ' + e.kind };
    }
    return after();
  }

  async function after(limitMs = settleMs) {
    if (!(await settled(limitMs))) {
      let ended = '';
      try { if (test.terminated()) ended = ' (the program has ended: terminated() is true)'; } catch { /* */ }
      return { error: `the game did not settle within ${limitMs / 1000} s${ended}` };
    }
    return { refusals: test.refusals() };
  }

  // What the page shows of a path, as a scenario file writes it (texts
  // unquoted: the player quotes them), or null where the page shows nothing
  // of it (a state field, a clock; the position of a control that is no
  // gauge).
  function shown(path) {
    const first = path.indexOf('.');
    const head = path.slice(0, first);
    const rest = path.slice(first + 1);
    if (first < 0 || head === 'GameState' || head === 'RandomState') return null;
    if (rest === 'visible') {
      const w = windowEl(head);
      return w ? { value: w.hidden ? '0' : '1' } : { missing: `no element [data-window="${head}"]` };
    }
    const dot = rest.lastIndexOf('.');
    if (dot < 0 || rest.startsWith('Timers.')) return null;
    const control = head + '.' + rest.slice(0, dot);
    const prop = rest.slice(dot + 1);
    const el = controlEl(control);
    if (!el) return { missing: `no element [data-control="${control}"]` };
    const attr = (name) => (el.hasAttribute(name) ? { value: el.getAttribute(name) }
                                                  : { missing: 'no ' + name });
    switch (prop) {
      case 'visible': return { value: el.hasAttribute('hidden') ? '0' : '1' };
      case 'enabled': return { value: el.getAttribute('aria-disabled') === 'true' ? '0' : '1' };
      case 'caption': {
        const a = attr('data-caption');
        return a.missing ? a : { text: a.value };
      }
      case 'left':
      case 'top': {
        const px = el.style[prop];
        const m = /^(-?\d+)px$/.exec(px);
        return m ? { value: m[1] } : { value: px || '(no style.' + prop + ')' };
      }
      case 'fontcolor': return attr('data-fontcolor');
      case 'position': return el.hasAttribute('data-position') ? attr('data-position') : null;
      case 'value': {
        const input = el.matches('input') ? el : el.querySelector('input');
        return input ? { value: input.value } : null;
      }
      default: return null;
    }
  }

  function modalShown() {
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
  }

  function box() {
    const b = topBox();
    if (!b) return null;
    const t = b.querySelector('.kv-box-text');
    const text = t && t.hasAttribute('data-text') ? t.getAttribute('data-text')
                                                  : b.getAttribute('data-text');
    return { kind: b.getAttribute('data-kind'), text };
  }

  function call(name, args) {
    try {
      return { value: test[name](...args) };
    } catch (e) {
      return { error: String(e && e.message ? e.message : e) };
    }
  }

  function everything() {
    const paths = [];
    for (const w of document.querySelectorAll('[data-window]')) {
      paths.push(w.getAttribute('data-window') + '.visible');
    }
    for (const c of document.querySelectorAll('[data-control]'))
      for (const p of ['visible', 'enabled', 'caption', 'left', 'top', 'fontcolor', 'position', 'value'])
        paths.push(c.getAttribute('data-control') + '.' + p);
    return paths.map((p) => [p, call('read', [p])]);
  }

  window.__kvPlayer = {
    event,
    after,
    missing: (path) => findControl(path).error || null,
    shown,
    modalShown,
    box,
    call,
    everything,
    ended: () => document.body.hasAttribute('data-ended'),
    openModals: () => boxes().length + (test.modalWindow() !== 'none' ? 1 : 0),
    async start(musicMissing) {
      await test.start({ musicMissing });
      return after();
    },
  };
}

module.exports = { install };
