// The bare page's service worker, for its offline start beside the game's:
// the least a page that starts without a network must do. Its two files kept
// on install, answered from the cache, anything else from the network.
'use strict';

const CACHE = 'bare';
const FILES = ['bare.html', 'bare.js'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
