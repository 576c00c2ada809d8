// The windows: built from their tables, mirrored, shown and hidden, and
// modal; the page is dimmed behind the topmost modal one.
'use strict';

kvScreen.build = function (table) {
  const old = kvScreen.windows.get(table.name);
  if (old) old.el.remove();
  const el = $('section', 'kv-window', document.getElementById('kv-desktop'));
  growStage(table);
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
  for (const c of win.controls.values()) {
    c.built = true;
    if (c.row.dialogText) c.named.id = `kv-text-${table.name}-${c.row.name}`;
  }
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
    case 'visible': {
      const held = !value && !control.el.hidden && control.el.contains(document.activeElement);
      const order = held ? tabbable(win.el) : [];
      applyVisible(control, !!value);
      if (held) focusOnFrom(control.el, order);
      break;
    }
    case 'enabled': applyEnabled(control, !!value); break;
    case 'left': control.el.style.left = value + 'px'; break;
    case 'top': control.el.style.top = value + 'px'; break;
    case 'fontcolor': applyColour(control, text, value); break;
    case 'position': applyPosition(control, value); break;
    case 'value': applyValue(control, value); break;
  }
};

// A dialog is read with the texts it shows, as the game says which
// (dialogText): a screen reader reads them after its title as it opens.
function describeDialog(win) {
  const ids = [...win.controls.values()]
    .filter((c) => c.row.dialogText && !c.el.closest('[hidden]:not(.kv-window)'))
    .map((c) => c.named.id);
  if (ids.length) win.el.setAttribute('aria-describedby', ids.join(' '));
  else win.el.removeAttribute('aria-describedby');
}

// In the middle of the desktop: a window by its table's size (read without
// laying the page out), a box as it is drawn.
function centre(el, size = { w: el.offsetWidth, h: el.offsetHeight }) {
  el.style.left = Math.max(0, Math.round((fit.stageWidth - size.w) / 2)) + 'px';
  el.style.top = Math.max(0, Math.round((fit.stageHeight - size.h) / 2)) + 'px';
}

kvScreen.windowShown = function (name, on) {
  const win = kvScreen.windows.get(name);
  if (!win) return;
  const was = !win.el.hidden;
  const held = was && !on && holdsFocus(win.el);
  win.el.hidden = !on;
  if (on && !was) {
    describeDialog(win);
    if (!win.placed) {
      centre(win.el, windowSize(win.table));
      win.placed = true;
    }
    win.el.style.zIndex = String(++kvScreen.topZ);
    win.returnTo = document.activeElement;
    const first = defaultButton(win) || firstFocusable(win);
    if (first && !document.querySelector('.kv-box')) focusQuietly(first.named);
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
