// The game's message boxes.
'use strict';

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
  // The title bar is read as a part of the box's name, not as a thing of
  // its own ("clickable": it takes the mouse, to move the box).
  const bar = $('div', 'kv-titlebar', box);
  bar.setAttribute('aria-hidden', 'true');
  const titled = $('span', 'kv-title', bar);
  titled.textContent = title;
  titled.id = `kv-box-title-${id}`;
  bar.addEventListener('mousedown', (e) => { if (e.button === 0) dragWindow(box, e); });
  const body = $('div', 'kv-box-body', box);
  if (kindName !== 'plain') $('div', `kv-icon kv-icon-${kindName}`, body).setAttribute('aria-hidden', 'true');
  const t = $('div', 'kv-box-text', body);
  t.dataset.text = text;
  t.textContent = text;
  t.id = `kv-box-text-${id}`;
  box.setAttribute('aria-labelledby', `${titled.id} ${t.id}`);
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
