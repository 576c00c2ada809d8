// The site kept for offline play and installed from the home screen: the
// service worker (sw.js) keeps every file of the site's version. It is
// registered once the main window is up, so that it costs the splash and the
// game's start nothing. A new version of the site is fetched beside the one in use;
// the page says on its bar that it is ready, and the game goes on as it is
// until its next start, when no tab of it is open any more. Only the
// players' page (the one with the splash) registers it.
'use strict';

const UPDATE_READY = 'Готова новая версия игры: она откроется при следующем запуске.';

function announceUpdate() {
  if (document.getElementById('kv-update')) return;
  const note = Object.assign(document.createElement('span'), { id: 'kv-update', textContent: UPDATE_READY });
  note.setAttribute('role', 'status');
  note.style.marginLeft = '1em';
  document.getElementById('kv-savebar').appendChild(note);
}

function watchUpdates(registration) {
  const settled = () => {
    if (registration.waiting && navigator.serviceWorker.controller) announceUpdate();
  };
  settled();
  registration.addEventListener('updatefound', () => {
    registration.installing?.addEventListener('statechange', settled);
  });
  // A tab left open for days looks for a new version when it is shown again.
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) registration.update().catch(() => {});
  });
}

// The main window shown: the game has taken its pictures and takes input.
const mainShown = () => document.querySelector('.kv-window[data-window="frmMain"]:not([hidden])');

function wireInstall() {
  if (!('serviceWorker' in navigator) || !document.getElementById('kv-splash-table')) return;
  const register = () => navigator.serviceWorker.register('sw.js')
    .then(watchUpdates, (e) => console.warn('the site is not kept for offline play:', e));
  // Fetching the whole site for later would hold back the main window's own
  // pictures on a slow link: the worker comes once that window is up.
  const watch = new MutationObserver(() => {
    if (!mainShown()) return;
    watch.disconnect();
    setTimeout(register, 0);
  });
  watch.observe(document.getElementById('kv-desktop'),
                { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}
