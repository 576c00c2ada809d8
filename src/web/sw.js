// The site's service worker: every file of the site kept in a cache of the
// site's version, so that the game starts without a network, from the home
// screen too. The build (tools/web/write_worker.py) writes the version and
// each file's SHA-256 into the line below; a site with any file changed is a
// new version, and a new worker.
//
// A new version is fetched whole and checked file by file against its
// hashes before it is kept: a file that is not the one the build hashed (a
// host half-way through an upload, a proxy's page) fails the install, and
// the version in use stays. The new worker then waits until no tab of the
// site is open, so that a game never changes under the player; the next
// start takes it and the old cache goes. Only GET requests for the site's own
// files are answered; anything else goes to the network untouched. The save
// is in the page's storage, which no version touches.
'use strict';

const SITE = { version: '', files: {} };
const CACHE = `kvarnus-${SITE.version}`;
const SCOPE = new URL(self.registration.scope);

const address = (name) => new URL(name, SCOPE).href;

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(name) {
  const response = await fetch(address(name), { cache: 'no-cache', redirect: 'error' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const body = await response.arrayBuffer();
  if (await sha256(body) !== SITE.files[name]) throw new Error(`${name} is not the file of version ${SITE.version}`);
  const type = response.headers.get('Content-Type') || 'application/octet-stream';
  return new Response(body, { headers: { 'Content-Type': type } });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(SITE.files);
    const checked = await Promise.all(names.map(fetchChecked));
    const cache = await caches.open(CACHE);
    await Promise.all(names.map((name, i) => cache.put(address(name), checked[i])));
  })().catch(async (e) => {
    await caches.delete(CACHE);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((key) => key.startsWith('kvarnus-') && key !== CACHE).map((key) => caches.delete(key)))));
});

// The site's file a request names, or null.
function siteFile(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname)) return null;
  let name;
  try {
    name = decodeURIComponent(url.pathname.slice(SCOPE.pathname.length));
  } catch {
    return null;
  }
  if (name === '') name = 'index.html';
  return Object.hasOwn(SITE.files, name) ? name : null;
}

// A range of a kept file, as the media element asks for the tune.
async function part(kept, header) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(header);
  if (!m || (m[1] === '' && m[2] === '')) return kept;
  const body = await kept.arrayBuffer();
  const size = body.byteLength;
  const start = m[1] === '' ? Math.max(0, size - Number(m[2])) : Number(m[1]);
  const end = m[1] === '' || m[2] === '' ? size - 1 : Math.min(Number(m[2]), size - 1);
  if (start > end || start >= size)
    return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${size}` } });
  return new Response(body.slice(start, end + 1), {
    status: 206,
    headers: {
      'Content-Type': kept.headers.get('Content-Type'),
      'Content-Range': `bytes ${start}-${end}/${size}`,
      'Content-Length': String(end - start + 1),
    },
  });
}

async function answer(name, request) {
  const kept = await caches.open(CACHE).then((cache) => cache.match(address(name)));
  if (!kept) return fetch(request);
  const range = request.headers.get('Range');
  return range ? part(kept, range) : kept;
}

self.addEventListener('fetch', (event) => {
  const name = siteFile(event.request);
  if (name) event.respondWith(answer(name, event.request));
});
