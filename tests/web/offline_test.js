#!/usr/bin/env node
// offline_test.js BUILD_WEB_DIR: the test web.offline. The players' page,
// served from a copy of the site, in a headless browser (lib/browser.js):
//
// - on a slow link the splash is there at the page's first parse, with the
//   program's download beside it, which counts up and goes once the program
//   has come;
// - the first visit keeps every file of the site and nothing else in one
//   cache of the site's version;
// - with the server stopped, a reload starts the game from that cache: it
//   plays (the tune too, asked for by ranges), saves, and the save is there
//   after another reload;
// - a new version of the site put on the server while the tab is open: the
//   tab goes on with the version it started with (its files still the old
//   ones), and the page says a new version is ready; the next start, once
//   the tab has closed, takes the new version, drops the old cache and finds
//   the save as it was.
//
// Skipped (77) without a built page or the browser, except under CI=true.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serve, launch, missingBrowser, unavailable } = require('./lib/browser');
const deps = require('./lib/deps');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const MAIN = '[data-window="frmMain"]:not([hidden])';
const SOURCE = path.join(__dirname, '..', '..');
const TITLE = 'Компьютерная игра Кварнус';
const NEW_TITLE = `${TITLE} (новая версия)`;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Every file of the site as the worker names them, but the worker itself.
function siteFiles(dir, under = '') {
  const names = [];
  for (const entry of fs.readdirSync(path.join(dir, under), { withFileTypes: true })) {
    const name = under ? `${under}/${entry.name}` : entry.name;
    if (entry.isDirectory()) names.push(...siteFiles(dir, name));
    else if (name !== 'sw.js') names.push(name);
  }
  return names.sort();
}

// The site's next version: the same site with another title, and its worker
// written anew as the build writes it.
function nextVersion(dir) {
  const page = path.join(dir, 'index.html');
  const text = fs.readFileSync(page, 'utf8');
  fs.writeFileSync(page, text.replace(`<title>${TITLE}</title>`, `<title>${NEW_TITLE}</title>`));
  const served = fs.readdirSync(dir).filter((n) => n !== 'sw.js');
  execFileSync('/usr/bin/python3', [path.join(SOURCE, 'tools/web/write_worker.py'), dir,
                                    path.join(SOURCE, 'src/web/sw.js'), path.join(dir, 'sw.js'), ...served]);
}

// The caches the page's origin holds: {name: [path, ...]}.
async function kept(page) {
  return page.evaluate(async () => {
    const all = {};
    for (const key of await caches.keys()) {
      const cache = await caches.open(key);
      all[key] = (await cache.keys()).map((r) => decodeURIComponent(new URL(r.url).pathname.slice(1))).sort();
    }
    return all;
  });
}

async function pageSave(page) {
  return page.evaluate(() => {
    const bytes = kvScreen.saveRead(1 << 16);
    return bytes && Array.from(bytes).join(' ');
  });
}

async function started(page) {
  return page.waitForSelector(MAIN, { timeout: 60000 }).then(() => true, () => false);
}

async function tunePlays(page) {
  await page.mouse.click(3, 3);
  for (let i = 0; i < 50; i++) {
    const t = await page.evaluate(() => ({ paused: music.audio.paused, at: music.audio.currentTime }));
    if (!t.paused && t.at > 0) return true;
    await sleep(100);
  }
  return false;
}

// The first visit, on a slow link (64 KB/s, answers 40 ms late: the server's
// own, the same in every browser): what the page holds when it is first
// parsed, and the download's figures as they come.
async function firstVisit(browser, server, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.kvSeen = { parsed: null, figures: [] };
    document.addEventListener('DOMContentLoaded', () => {
      window.kvSeen.parsed = {
        splash: !!document.querySelector('[data-window="frmZast"]:not([hidden])'),
        download: document.getElementById('kv-download')?.textContent || null,
      };
      const note = document.getElementById('kv-download');
      if (note) new MutationObserver(() => window.kvSeen.figures.push(note.getAttribute('aria-valuenow')))
        .observe(note, { attributes: true, attributeFilter: ['aria-valuenow'] });
    });
  });
  server.slow({ bytesPerSecond: 64 * 1024, latencyMs: 40 });
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  const ok = await started(page);
  server.slow(null);
  const seen = await page.evaluate(() => ({ ...window.kvSeen, gone: !document.getElementById('kv-download') }));
  check(ok, 'the game starts over a slow link');
  check(seen.parsed?.splash && /^Загрузка игры/.test(seen.parsed.download || ''),
        `at the first parse the splash is there with the download's line (${JSON.stringify(seen.parsed)})`);
  const figures = seen.figures.map(Number);
  check(figures.some((f) => f > 0 && f < 100) && figures.every((f, i) => i === 0 || f >= figures[i - 1]),
        `the download counts up as the program comes (${figures.length} figures, ${figures[0]} to ${figures.at(-1)})`);
  check(seen.gone, 'the download\'s line is gone once the program has come');
  return page;
}

async function main() {
  const [webDir] = process.argv.slice(2);
  if (!webDir) {
    console.error('usage: offline_test.js BUILD_WEB_DIR');
    return 2;
  }
  const missing = missingBrowser(webDir);
  if (missing) return unavailable(missing);
  if (!fs.existsSync(path.join(webDir, 'sw.js'))) return unavailable(`${webDir} has no sw.js: scripts/web.sh builds it`);

  const puppeteer = deps.puppeteer(webDir);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-offline-'));
  const site = path.join(dir, 'site');
  fs.cpSync(webDir, site, { recursive: true, dereference: true });
  let server = await serve(site);
  const { port } = server;
  const url = server.url + 'index.html';
  const browser = await launch(puppeteer);
  try {
    let page = await firstVisit(browser, server, url);
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));

    // --- the first visit keeps the whole site
    const active = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active));
    const first = await kept(page);
    const firstKeys = Object.keys(first);
    check(active && firstKeys.length === 1 && /^kvarnus-[0-9a-f]{16}$/.test(firstKeys[0]),
          `the worker is active with one cache of the site's version (${firstKeys})`);
    const files = siteFiles(site);
    const cached = first[firstKeys[0]] || [];
    check(JSON.stringify(cached) === JSON.stringify(files),
          `it keeps every file of the site and only those (${cached.length} of ${files.length}: ` +
          `${files.filter((f) => !cached.includes(f)).slice(0, 5)} missing)`);

    // --- offline: the server stopped, the game starts, plays and saves
    await server.close();
    await page.reload({ waitUntil: 'load', timeout: 60000 });
    check(await started(page), 'with the server stopped, a reload starts the game');
    check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the offline page is the worker\'s');
    check(await tunePlays(page), 'offline, the tune plays after the first click');
    await page.click('[data-control="frmMain.Save"]');
    await sleep(300);
    const saved = await pageSave(page);
    check(saved && saved.split(' ').length >= 48, 'offline, «Сохранить» saves');
    await page.reload({ waitUntil: 'load', timeout: 60000 });
    check(await started(page) && (await pageSave(page)) === saved, 'offline, the save is there after a reload');

    // --- a new version while the tab is open
    nextVersion(site);
    server = await serve(site, { port });
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    const told = await page.waitForFunction(() => document.getElementById('kv-update')?.textContent,
                                            { timeout: 30000 }).then((h) => h.jsonValue(), () => null);
    check(/новая версия/i.test(told || ''), `the page says a new version is ready (${told})`);
    const during = await page.evaluate(async (t) => ({
      title: document.title,
      main: !!document.querySelector('[data-window="frmMain"]:not([hidden])'),
      served: (await (await fetch('index.html')).text()).includes(`<title>${t}</title>`),
    }), NEW_TITLE);
    check(during.title === TITLE && during.main && !during.served,
          `the open tab goes on with its own version and its files (${JSON.stringify(during)})`);
    await page.click('[data-control="frmMain.Save"]');
    await sleep(300);
    const lastSave = await pageSave(page);
    check(lastSave && lastSave.split(' ').length >= 48, 'the open tab still saves');

    // --- the next start takes it
    await page.close();
    await sleep(1000);
    page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url, { waitUntil: 'load', timeout: 60000 });
    check(await started(page), 'the next start starts the game');
    check(await page.title() === NEW_TITLE, `the next start is the new version (${await page.title()})`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const after = Object.keys(await kept(page));
    check(after.length === 1 && after[0] !== firstKeys[0], `the old version's cache is gone (${after})`);
    check((await pageSave(page)) === lastSave, 'the save is as the old version left it');
    check(errors.length === 0, `no page errors (${errors.slice(0, 3)})`);
  } finally {
    await browser.close();
    await server.close().catch(() => {});
    fs.rmSync(dir, { recursive: true, force: true });
  }
  console.log(failures.length ? `${failures.length} failed` : 'all passed');
  return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
  console.error(e.stack || e);
  process.exit(1);
});
