#!/usr/bin/env node
// real_time_test.js BUILD_WEB_DIR KVARNUS_SIM TEST_SITE_DIR: the test
// web.real_time. The page as a player opens it, on real time, in a headless
// browser (lib/browser.js):
//
// - frozen as a browser freezes a tab that is not shown, the game goes on
//   when the page wakes: every wake its timer missed runs then, so the mood
//   has fallen by the seconds that passed, as behind a minimised window;
// - the tune is not fetched before the player's first click, and plays after
//   it;
// - a game saved in the page (by a click and by the keyboard) is in the
//   browser's storage, and loads from there after a reload; the headless
//   driver loads those bytes and saves the same bytes back; a save of
//   another game, which the driver reads as its own, loads in the page
//   through its file picker;
// - a file that is no save (empty, cut short, 4 KB of noise) leaves the save
//   as it was in the storage; a storage that refuses the save leaves it as
//   it was and the game says so in its own box, which takes the focus and
//   gives it back to «Сохранить»;
// - two tabs of the site: each loads the save in the storage at the moment
//   of its click, the newest either of them made, and a tab's input without
//   a save leaves the other's save alone;
// - with the browser keeping no site data the page starts all the same,
//   says so once, and saves for the download button; input on the splash
//   before the program has loaded goes nowhere, without an error;
// - a window shown modally and the game-over question a clock opens take
//   the focus and give it back to the control that had it (in the page's
//   test build, TEST_SITE_DIR, on virtual time);
// - the players' page offers no test call (no kvarnus.test, no kv_test_*)
//   and lets no virtual time pass.
//
// Skipped (77) without a built page or the browser, except under CI=true.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { browserName, serve, launch, missingBrowser, notHere, unavailable } = require('./lib/browser');
const deps = require('./lib/deps');
const { Session } = require('./lib/player');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const MAIN = '[data-window="frmMain"]:not([hidden])';
const SAVE_NAME = 'SaveGave.sav';

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

const hex = (bytes) => bytes.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');

// Plays a scenario with the headless driver, in a folder of its own; returns
// whether every line held, and the driver's output.
function drive(sim, lines) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-real-time-'));
  try {
    const file = path.join(dir, 'save.scn');
    fs.writeFileSync(file, lines.join('\n') + '\n');
    let out, ok = true;
    try {
      out = execFileSync(sim, [file], { cwd: dir, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    } catch (e) {
      ok = false;
      out = `${e.stdout || ''}${e.stderr || ''}`;
    }
    return { ok, out };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

async function mood(page) {
  return page.$eval('[data-control="frmMain.Nastroenie"]', (e) => Number(e.dataset.position));
}

// The page's save as the game would load it now: the browser's storage, or
// the page's memory where the browser keeps no site data.
async function pageSave(page) {
  return page.evaluate(() => {
    const bytes = kvScreen.saveRead(1 << 16);
    return bytes && Array.from(bytes);
  });
}

// What has the focus: a control's path, a box's answer, or the element.
async function focused(page) {
  return page.evaluate(() => {
    const a = document.activeElement;
    if (!a || a === document.body) return 'body';
    if (a.dataset.control) return a.dataset.control;
    if (a.dataset.answer) return `box ${a.closest('.kv-box').dataset.kind} ${a.dataset.answer}`;
    return a.id ? '#' + a.id : a.tagName;
  });
}

// The topmost box as a screen reader meets it.
async function boxRoles(page) {
  return page.evaluate(() => {
    const box = [...document.querySelectorAll('.kv-box')].pop();
    if (!box) return null;
    const label = (box.getAttribute('aria-labelledby') || '').split(' ')
      .map((id) => document.getElementById(id)?.textContent).join(' ');
    return { role: box.getAttribute('role'), modal: box.getAttribute('aria-modal'), label,
             title: box.querySelector('.kv-title').textContent,
             text: box.querySelector('.kv-box-text').dataset.text };
  });
}

const stored = (page) => page.evaluate((name) => localStorage.getItem('kvarnus.' + name), SAVE_NAME);

async function upload(page, folder, bytes) {
  const file = path.join(folder, SAVE_NAME);
  fs.writeFileSync(file, Buffer.from(bytes));
  await page.evaluate(() => { document.getElementById('kv-save-status').textContent = ''; });
  await (await page.$('#kv-save-file')).uploadFile(file);
  await page.waitForFunction(() => document.getElementById('kv-save-status').textContent !== '',
                             { timeout: 5000, polling: 50 }).catch(() => {});
  return page.$eval('#kv-save-status', (e) => e.textContent);
}

// Files that are no save: the save stays as it was in the browser's storage.
async function checkNoSaves(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-upload-'));
  try {
    const before = { bytes: hex((await pageSave(page)) || []), stored: await stored(page) };
    const noise = Array.from({ length: 4096 }, (_, i) => (i * 7919 + 13) & 0xff);
    for (const [what, bytes] of [['an empty file', []], ['47 bytes, one short of a record', noise.slice(0, 47)],
                                 ['4 KB of noise', noise]]) {
      const status = await upload(page, folder, bytes);
      check(/не файл сохранения/.test(status) && hex((await pageSave(page)) || []) === before.bytes &&
            (await stored(page)) === before.stored,
            `${what} offered: the save stays as it was («${status}»)`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The storage full: the save is not made, and the game's own box says so.
async function checkStorageFull(page) {
  const before = hex((await pageSave(page)) || []);
  await page.evaluate(() => {
    window.__setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await sleep(1100);  // the mood falls, so the record differs from the one kept
  await page.click('[data-control="frmMain.Save"]');
  await page.waitForSelector('.kv-box', { timeout: 5000 }).catch(() => {});
  const box = await boxRoles(page);
  check(box && box.text === 'Ошибка записи карты игры в файл `SaveGave.sav` ERROR',
        `a save the storage refuses: the game's write-error box (${JSON.stringify(box)})`);
  check(hex((await pageSave(page)) || []) === before, 'a save the storage refuses leaves the save as it was');
  check(box && box.role === 'dialog' && box.modal === 'true' && box.label === `${box.title} ${box.text}`,
        'the box is a modal dialog labelled by its title and text');
  check((await focused(page)) === 'box plain ok', `the box takes the focus (${await focused(page)})`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('.kv-box'), { timeout: 5000 }).catch(() => {});
  check((await focused(page)) === 'frmMain.Save', `closed, it gives the focus back (${await focused(page)})`);
  await page.evaluate(() => { Storage.prototype.setItem = window.__setItem; });
  await page.click('[data-control="frmMain.Save"]');
  await sleep(300);
  const saved = (await pageSave(page)) || [];
  check(hex(saved) !== before && (await stored(page)) === Buffer.from(saved).toString('base64'),
        'with room again, «Сохранить» saves into the storage');
}

// Whether the main window shows this text on one of its controls (the cash).
async function shows(page, text) {
  return page.waitForFunction((t) => [...document.querySelectorAll('[data-window="frmMain"] [data-control]')]
    .some((e) => e.textContent.trim() === t), { timeout: 5000, polling: 50 }, text).then(() => true, () => false);
}

// Answers every box the page shows with its first button; their texts.
async function closeBoxes(page) {
  const texts = [];
  for (let i = 0; i < 5; i++) {
    const box = await page.waitForSelector('.kv-box:not([data-answered])', { timeout: 1500 }).catch(() => null);
    if (!box) break;
    texts.push(await box.$eval('.kv-box-text', (e) => e.dataset.text));
    await box.$eval('[data-answer]', (b) => b.click());
    await page.waitForFunction((n) => document.querySelectorAll('.kv-box').length < n, { timeout: 5000 },
                               await page.$$eval('.kv-box', (b) => b.length)).catch(() => {});
  }
  return texts;
}

// Two tabs of the site in one browser: each loads what is in the storage at
// the moment of its click, so the newest save either of them made; what a
// tab does without saving never touches the save.
async function checkTwoTabs(browser, server, someSave) {
  const open = async () => {
    const tab = await browser.newPage();
    await tab.goto(server.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    await tab.waitForSelector(MAIN, { timeout: 60000 });
    return tab;
  };
  const a = await open();
  await a.evaluate((key) => localStorage.removeItem(key), 'kvarnus.' + SAVE_NAME);
  const b = await open();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-tabs-'));
  try {
    await b.bringToFront();
    await b.click('[data-control="frmMain.Load"]');
    const none = await closeBoxes(b);
    check(none.length === 1 && none[0] === 'Ошибка загрузки игры', `with nothing saved yet, tab B cannot load (${none})`);

    // Tab A loads a save with the cash 1111 and saves it.
    await a.bringToFront();
    const cash1111 = someSave.slice();
    cash1111.splice(29, 4, 0x57, 0x04, 0x00, 0x00);
    const status = await upload(a, folder, cash1111);
    await a.click('[data-control="frmMain.Load"]');
    check(/принят/.test(status) && (await shows(a, '1111')), `tab A loads the cash 1111 («${status}»)`);
    await a.click('[data-control="frmMain.Save"]');
    await sleep(300);
    const savedByA = await pageSave(a);
    check(savedByA && savedByA[29] === 0x57 && savedByA[30] === 0x04, 'tab A saves the cash 1111');

    // Tab B, open all along, plays on without saving: the save stays A's.
    await b.bringToFront();
    for (let i = 0; i < 10; i++) await b.mouse.move(100 + 20 * i, 150 + 10 * i);
    await b.mouse.click(3, 3);
    await b.focus('[data-control="frmMain.Help"]');
    await sleep(300);
    check(hex((await pageSave(b)) || []) === hex(savedByA || []), "tab B's input without a save leaves A's save as it was");
    await b.click('[data-control="frmMain.Load"]');
    check((await shows(b, '1111')) && !(await b.$('.kv-box')), "tab B's «Загрузить» loads A's save: 1111");

    // Tab B goes to the disco (200) and saves; tab A, whose storage changed
    // under it, loads B's save.
    await b.click('[data-control="frmMain.BitBtn3"]');
    await closeBoxes(b);
    check(await shows(b, '911'), 'tab B spends 200 at the disco: 911');
    await b.click('[data-control="frmMain.Save"]');
    await sleep(300);
    const savedByB = await pageSave(b);
    check(savedByB && hex(savedByB) !== hex(savedByA || []) && savedByB[29] === 0x8f && savedByB[30] === 0x03,
          "tab B's save takes the place of A's: 911");
    await a.bringToFront();
    await a.click('[data-control="frmMain.Load"]');
    check((await shows(a, '911')) && !(await a.$('.kv-box')), "tab A's «Загрузить» loads B's newer save: 911");
  } finally {
    await a.close();
    await b.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The browser keeping no site data (localStorage throws), and a program that
// loads slowly while the player clicks on the splash.
async function checkWithoutStorage(browser, server) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-download-'));
  // A context of its own, whose downloads go to that folder.
  const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: dir } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      configurable: true,
      get() { throw new DOMException('The site may keep no data', 'SecurityError'); },
    });
  });
  let release;
  const loaded = new Promise((r) => { release = r; });
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    if (/kvarnus\.(js|wasm)$/.test(r.url())) loaded.then(() => r.continue());
    else r.continue();
  });
  try {
    await page.goto(server.url + 'index.html', { waitUntil: 'domcontentloaded', timeout: 60000 });
    await page.waitForSelector('[data-window="frmZast"]:not([hidden])', { timeout: 10000 });
    for (let i = 0; i < 20; i++) {
      await page.mouse.click(200 + i * 10, 200 + i * 5);
      await page.keyboard.press('Enter');
    }
    release();
    const started = await page.waitForSelector(MAIN, { timeout: 30000 }).then(() => true, () => false);
    check(errors.length === 0, `input before the program has loaded goes nowhere${errors.length ? ': ' +
          errors.length + ' errors, ' + errors[0] : ''}`);
    const status = await page.$eval('#kv-save-status', (e) => e.textContent);
    check(started && /не хранит/.test(status), `without site data the page starts and says so («${status}»)`);
    if (!started) return;
    errors.length = 0;
    await page.click('[data-control="frmMain.Save"]');
    await sleep(300);
    const saved = await pageSave(page);
    check(saved && saved.length >= 48 && !(await page.$('.kv-box')), 'it saves into the page\'s memory, with no box');
    await page.click('#kv-save-download');
    const file = path.join(dir, SAVE_NAME);
    for (let i = 0; i < 50 && !fs.existsSync(file); i++) await sleep(100);
    check(fs.existsSync(file) && hex([...fs.readFileSync(file)]) === hex(saved || []),
          '«Скачать сохранение» downloads that save');
    check(errors.length === 0, `no script error without site data${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await context.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// On virtual time (the page's test build): a window shown modally, and the game-over
// question a clock opens, which has no owner.
async function checkFocus(browser, testServer) {
  const page = await browser.newPage();
  try {
    await page.goto(testServer.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    // The program started as the driver starts it, its lines given a few at
    // a time; between them it waits for the page's own input too.
    const lines = new Session('web.real_time', page, 60000);
    await lines.begin();
    await page.focus('[data-control="frmMain.Help"]');
    await page.keyboard.press('Enter');
    await lines.play('');
    const about = await page.$eval('[data-window="frmAbout"]', (e) => ({
      role: e.getAttribute('role'), modal: e.getAttribute('aria-modal'), label: e.getAttribute('aria-label') }));
    check((await focused(page)) === 'frmAbout.Button1' && about.role === 'dialog' && about.modal === 'true',
          `a window shown modally takes the focus (${await focused(page)}, ${JSON.stringify(about)})`);
    await page.keyboard.press('Enter');
    await lines.play('');
    check((await focused(page)) === 'frmMain.Help', `closed, it gives it back (${await focused(page)})`);
    await lines.play('set GameState.Money -1001\nwait 200');
    const box = await boxRoles(page);
    check((await focused(page)) === 'box question yes' && box && box.role === 'alertdialog' &&
          box.modal === null && box.label === `${box.title} ${box.text}`,
          `the game-over question a clock opens takes the focus (${await focused(page)}, ${JSON.stringify(box)})`);
    await page.keyboard.press('Enter');
    let money = '12000';
    try {
      await lines.play('expect GameState.Money 12000');
    } catch (e) {
      money = e.message;
    }
    check(money === '12000' && (await focused(page)) === 'frmMain.Help',
          `answered Yes, a new game, the focus back on «Помощь» (${money}, ${await focused(page)})`);
  } finally {
    await page.close();
  }
}

async function main() {
  const [webDir, simArg, testDir] = process.argv.slice(2);
  const sim = simArg && path.resolve(simArg);
  if (!webDir || !sim || !testDir) {
    console.error('usage: real_time_test.js BUILD_WEB_DIR KVARNUS_SIM TEST_SITE_DIR');
    return 2;
  }
  const missing = missingBrowser(webDir) || missingBrowser(testDir);
  if (missing) return unavailable(missing);

  const puppeteer = deps.puppeteer(webDir);
  const server = await serve(webDir);
  const testServer = await serve(testDir);
  const browser = await launch(puppeteer);
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(server.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    await page.waitForSelector(MAIN, { timeout: 60000 });

    // --- nothing of the test build on the players' page: no test calls, and
    // no way to let virtual time pass (a wait posted as an event is refused)
    const testing = await page.evaluate(() => ({
      api: typeof window.kvarnus, testCall: typeof Module._kv_test_play,
      wait: callGame('kv_post', false, 9, '', '', 1000, 0, '') }));
    check(testing.api === 'undefined' && testing.testCall === 'undefined' && testing.wait === -1,
          `the players' page has no test calls and takes no wait (${JSON.stringify(testing)})`);

    // --- the tune after the first click
    const tune = () => page.evaluate(() => ({ state: music.audio.readyState, paused: music.audio.paused,
                                              at: music.audio.currentTime }));
    const untouched = await tune();
    check(untouched.state === 0 && untouched.paused, `before any click the tune is not loaded (${JSON.stringify(untouched)})`);
    await page.mouse.click(3, 3);  // the page's background, outside every window
    let playing = null;
    for (let i = 0; i < 50 && !(playing && !playing.paused && playing.at > 0); i++) {
      await sleep(100);
      playing = await tune();
    }
    check(playing && !playing.paused && playing.at > 0, `after the first click the tune plays (${JSON.stringify(playing)})`);

    // --- saved by a click, kept over a reload
    await page.click('[data-control="frmMain.Save"]');
    await sleep(300);
    const clicked = await pageSave(page);
    check(clicked && clicked.length >= 48, `a click on «Сохранить» writes ${SAVE_NAME} (${clicked && clicked.length} bytes)`);
    await page.reload({ waitUntil: 'load', timeout: 60000 });
    await page.waitForSelector(MAIN, { timeout: 60000 });
    const reloaded = await pageSave(page);
    check(reloaded && hex(reloaded) === hex(clicked || []), 'after a reload the page holds the same save');

    // --- saved by the keyboard
    // The mood falls below the one kept (its byte 33), so the record differs
    // from it, however long the reload took.
    await page.waitForFunction((kept) => {
      const g = document.querySelector('[data-control="frmMain.Nastroenie"]');
      return g && Number(g.dataset.position) < kept;
    }, { timeout: 10000, polling: 100 }, Math.min(100, reloaded ? reloaded[33] : 100));
    await page.focus('[data-control="frmMain.Save"]');
    await page.keyboard.press('Enter');
    await sleep(300);
    const keyed = await pageSave(page);
    const stored = await page.evaluate((name) => {
      const text = localStorage.getItem('kvarnus.' + name);
      return text ? Array.from(atob(text), (c) => c.charCodeAt(0)) : null;
    }, SAVE_NAME);
    check(keyed && hex(keyed) !== hex(reloaded || []), 'Enter on «Сохранить» saves anew');
    check(stored && hex(stored) === hex(keyed || []), "the browser's storage holds what Enter saved");

    // --- the driver loads the page's file and saves the same bytes back
    if (keyed) {
      const back = drive(sim, ['set frmMain.Timers.Nastr.enabled 0', `file write ${SAVE_NAME} "${hex(keyed)}"`,
                               'click frmMain.Load', 'expect box none', 'expect GameState.Money 12000',
                               'click frmMain.Save', `expect file ${SAVE_NAME} "${hex(keyed)}"`]);
      check(back.ok, `the headless driver loads the page's save and saves it back byte for byte${back.ok ? '' : ':\n' + back.out}`);
    }

    // --- a desktop save of another game loads in the page: the page's record
    // with the cash (offset 29, little-endian) made 4321, which the driver
    // takes for a save of its own (it loads it and saves the same bytes)
    if (keyed) {
      const other = keyed.slice();
      other.splice(29, 4, 0xe1, 0x10, 0x00, 0x00);
      const desktop = drive(sim, ['set frmMain.Timers.Nastr.enabled 0', `file write ${SAVE_NAME} "${hex(other)}"`,
                                  'click frmMain.Load', 'expect box none', 'expect GameState.Money 4321',
                                  'click frmMain.Save', `expect file ${SAVE_NAME} "${hex(other)}"`]);
      check(desktop.ok, `the headless driver reads the cash 4321 from the file${desktop.ok ? '' : ':\n' + desktop.out}`);
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-upload-'));
      const file = path.join(folder, SAVE_NAME);
      fs.writeFileSync(file, Buffer.from(other));
      const picker = await page.$('#kv-save-file');
      await picker.uploadFile(file);
      await page.waitForFunction(() => /принят/.test(document.getElementById('kv-save-status').textContent),
                                 { timeout: 5000, polling: 50 }).catch(() => {});
      check(hex((await pageSave(page)) || []) === hex(other), 'the file picker puts the file into the page\'s save as it is');
      await page.click('[data-control="frmMain.Load"]');
      const shown = await page.waitForFunction(() => [...document.querySelectorAll('[data-window="frmMain"] [data-control]')]
        .some((e) => e.textContent.trim() === '4321'), { timeout: 5000, polling: 50 }).then(() => true, () => false);
      check(shown, 'after «Загрузить» the main window shows the loaded cash, 4321');
      fs.rmSync(folder, { recursive: true, force: true });
    }

    await checkNoSaves(page);
    await checkStorageFull(page);
    if (keyed) await checkTwoTabs(browser, server, keyed);
    await page.bringToFront();
    await checkWithoutStorage(browser, server);
    await checkFocus(browser, testServer);

    // --- a frozen page (last: chromium's headless shell does not always
    // survive input after a page was frozen through the DevTools protocol).
    // WebDriver BiDi cannot freeze a page: in firefox the page's thread is
    // held busy as long instead, which its timers miss the same way.
    await page.waitForFunction(() => {
      const g = document.querySelector('[data-control="frmMain.Nastroenie"]');
      return g && Number(g.dataset.position) < 99;
    }, { timeout: 10000, polling: 100 });
    const before = await mood(page);
    const t0 = Date.now();
    let how = 'frozen';
    if (browserName() === 'chromium') {
      const cdp = await page.target().createCDPSession();
      await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
      await sleep(4000);
      await cdp.send('Page.setWebLifecycleState', { state: 'active' });
    } else {
      notHere('the freeze', 'WebDriver BiDi has no freeze of a page; its thread is held busy instead');
      how = 'held busy';
      await page.evaluate(() => { for (const t = performance.now(); performance.now() - t < 4000;); });
    }
    const frozenFor = Date.now() - t0;
    await sleep(400);
    const after = await mood(page);
    const seconds = (Date.now() - t0) / 1000;
    check(Math.abs(before - after - seconds) <= 1.5,
          `${how} ${frozenFor} ms: the mood fell from ${before} to ${after} in ${seconds.toFixed(1)} s`);

    check(errors.length === 0, `no script error on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.close();
    testServer.close();
  }
  console.log(failures.length ? `FAIL: ${failures.length} of the checks` : 'PASS');
  return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
  console.log(`FAIL: ${e.stack || e}`);
  process.exit(1);
});
