// The save, kept in the browser's storage under its own name, and the page's
// bar that downloads it and opens a save file.
'use strict';

const SAVE_NAME = 'SaveGave.sav';
const SAVE_KEY = 'kvarnus.' + SAVE_NAME;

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
