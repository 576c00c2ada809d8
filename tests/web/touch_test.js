#!/usr/bin/env node
// touch_test.js TEST_SITE_DIR [SHOTS_DIR]: the test web.touch. The page's
// test build on a phone, upright (390x844) and turned (844x390), played by
// touch alone, the phone turned mid-game:
//
// - the whole desktop, and so every window, is inside the screen;
// - a first tap on a shop's item shows its price, a second buys it, and the
//   phone turned between the two loses neither;
// - each mark with no other control near it takes taps over at least 44 px
//   each way (the smallest is printed), and no tap presses two controls;
// - the bank's entry steps up by a tap on its arrow, and its button moves the
//   money;
// - Tab goes round inside a modal window, never out of it.
//
// SHOTS_DIR, where given, receives the page's picture in each orientation.
// Skipped (77) without a built page or chromium, except under CI=true.
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, missingBrowser, unavailable } = require('./lib/browser');
const deps = require('./lib/deps');
const { Session } = require('./lib/player');

const PHONES = [{ name: 'upright', width: 390, height: 844 }, { name: 'turned', width: 844, height: 390 }];
const FINGER = 44;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

async function turn(page, phone) {
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 2,
                           isMobile: true, hasTouch: true, isLandscape: phone.width > phone.height });
  await page.waitForFunction((w) => !document.getElementById('kv-desktop') ||
                             document.documentElement.clientWidth === w, {}, phone.width);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

const read = (page, p) => page.evaluate((q) => kvarnus.test.read(q), p);
// Each page's lines, given to its program a few at a time (lib/player.js).
const sessions = new Map();
const lines = (page, text) => sessions.get(page).play(text);
const settled = (page) => lines(page, '');

// A tap in the middle of the element, as the phone's screen reports it.
async function tap(page, selector) {
  const r = await page.$eval(selector, (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await page.touchscreen.tap(r.x, r.y);
  await settled(page);
}

async function inside(page, phone, what) {
  const r = await page.evaluate(() => {
    const rect = (sel) => {
      const b = document.querySelector(sel).getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
    };
    return { desk: rect('#kv-desktop'), main: rect('[data-window="frmMain"]'), bar: rect('#kv-savebar'),
             scale: document.body.dataset.scale };
  });
  const within = (b) => b.left >= 0 && b.top >= 0 && b.right <= phone.width + 0.5 && b.bottom <= r.bar.top + 0.5;
  check(within(r.desk) && within(r.main) && r.bar.bottom <= phone.height + 0.5,
        `${phone.name} ${phone.width}x${phone.height}, ${what}: the whole desktop and the main window ` +
        `are on the screen above the bar at scale ${r.scale} (${JSON.stringify(r.main)})`);
}

// Each shown mark's taps, measured through its middle: how far each way a
// tap still presses it. A way is free where no other control a tap presses
// stands within the finger's reach along it (the main window's two marks
// stand side by side: across, each takes the taps on its side of the middle).
async function markAreas(page) {
  return page.evaluate((finger) => {
    return [...document.querySelectorAll('.kv-mark')].filter((e) => !e.closest('[hidden]')).map((mark) => {
      const b = mark.getBoundingClientRect();
      const cx = b.left + b.width / 2, cy = b.top + b.height / 2;
      const others = pressablesIn(mark.closest('.kv-window')).filter((p) => p.el !== mark).map((p) => p.r);
      const free = (w, h) => !others.some((r) => r.left < cx + w / 2 && r.right > cx - w / 2 &&
                                                 r.top < cy + h / 2 && r.bottom > cy - h / 2);
      // Taps every half pixel out from the middle, while they press the mark.
      const STEP = 0.5;
      const extent = (dx, dy) => {
        let n = 0;
        while (n * STEP < 2 * finger && tapTarget(cx + dx * (n + 1) * STEP, cy + dy * (n + 1) * STEP) === mark) n++;
        return n * STEP;
      };
      return { name: mark.dataset.control,
               across: { free: free(finger, b.height), size: extent(-1, 0) + extent(1, 0) + STEP },
               down: { free: free(b.width, finger), size: extent(0, -1) + extent(0, 1) + STEP },
               own: tapTarget(cx, cy) === mark };
    });
  }, FINGER);
}

async function checkMarks(page, phone) {
  const marks = await markAreas(page);
  const ways = marks.flatMap((m) => [['across', m.across], ['down', m.down]]
    .filter(([, w]) => w.free).map(([way, w]) => ({ what: `${m.name} ${way}`, size: w.size })));
  const smallest = ways.reduce((a, w) => (!a || w.size < a.size ? w : a), null);
  console.log(`     ${phone.name}: the smallest tap area of a mark where it stands alone: ` +
              (smallest ? `${smallest.size} px (${smallest.what})` : 'none'));
  check(smallest && smallest.size >= FINGER,
        `${phone.name}: a mark with nothing beside it takes taps over ${FINGER} px that way`);
  check(marks.every((m) => m.own && m.across.size > 0), `${phone.name}: a tap on a mark's middle presses that mark, ` +
        `and side by side each takes its share (${marks.map((m) => `${m.name} ${m.across.size}x${m.down.size}`).join(', ')})`);
}

// The hardware shop by touch: the price on the first tap, the purchase on
// the second, the phone turned in between.
async function checkShop(page, phones, shots) {
  await tap(page, '[data-control="frmMain.BitBtn1"]');
  check((await page.evaluate(() => kvarnus.test.modalWindow())) === 'frmHard', 'a tap opens the hardware shop');
  const item = '[data-control="frmHard.Button1"]';
  const money = await read(page, 'GameState.Money');
  await tap(page, item);
  const price = await page.$eval('[data-control="frmHard.Label6"]', (e) => e.dataset.caption);
  check(price === '1000' && (await read(page, 'GameState.Money')) === money,
        `the first tap on an item shows its price and buys nothing (${price}, ${money})`);
  await turn(page, phones[1]);
  await inside(page, phones[1], 'turned with the shop open');
  if (shots) await page.screenshot({ path: path.join(shots, 'turned-shop.png') });
  await lines(page, 'set RandomState.L 1\nset RandomState.H 0');
  await tap(page, item);
  const after = await read(page, 'GameState.Money');
  check(Number(after) === Number(money) - 1000, `the second tap buys it, the phone turned between (${money} -> ${after})`);
  await turn(page, phones[0]);
  await tap(page, '[data-close="frmHard"]');
  check((await page.evaluate(() => kvarnus.test.modalWindow())) === 'none', 'a tap on its close box closes the shop');
}

// The bank by touch: the entry's up arrow, then «Положить».
async function checkBank(page) {
  await tap(page, '[data-control="frmMain.BitBtn5"]');
  check((await page.evaluate(() => kvarnus.test.modalWindow())) === 'frmBank', 'a tap opens the bank');
  for (let i = 0; i < 3; i++) await tap(page, '[data-control="frmBank.Spin1"] [data-step="up"]');
  await tap(page, '[data-control="frmBank.Spin1"] [data-step="down"]');
  const value = await read(page, 'frmBank.Spin1.value');
  check(value === '2', `the entry's arrows step it by touch (${value})`);
  const before = Number(await read(page, 'GameState.BankBalance'));
  await tap(page, '[data-control="frmBank.Button2"]');
  const after = Number(await read(page, 'GameState.BankBalance'));
  check(after > before, `a tap on «Положить» puts money in the account (${before} -> ${after})`);
  const mode = await page.$eval('[data-control="frmBank.Spin1"] input', (e) => e.inputMode);
  check(mode === 'numeric', `the entry asks for the numeric keyboard (${mode})`);
}

// Tab inside the bank, shown modally: round and round, never out of it.
async function checkTab(page) {
  const seen = [];
  for (let i = 0; i < 12; i++) {
    // Now and then backwards.
    const back = i % 4 === 3;
    if (back) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (back) await page.keyboard.up('Shift');
    seen.push(await page.evaluate(() => {
      const a = document.activeElement;
      const win = a && a.closest('[data-window]');
      return win ? win.dataset.window + ':' + (a.closest('[data-control]')?.dataset.control || a.tagName) : a.id || a.tagName;
    }));
  }
  await settled(page);
  const out = seen.filter((s) => !s.startsWith('frmBank:'));
  check(out.length === 0 && new Set(seen).size > 1, `Tab goes round inside the modal bank (${[...new Set(seen)].join(', ')})`);
}

async function main() {
  const [testDir, shots] = process.argv.slice(2);
  const missing = missingBrowser(testDir);
  if (missing) return unavailable(missing);
  if (shots) fs.mkdirSync(shots, { recursive: true });
  const puppeteer = deps.puppeteer(testDir);
  const server = await serve(testDir);
  const browser = await launch(puppeteer, { width: 390, height: 844 });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await turn(page, PHONES[0]);
    await page.goto(server.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    sessions.set(page, new Session('web.touch', page, 60000));
    await sessions.get(page).begin();
    await lines(page, 'set frmMain.Timers.Nastr.enabled 0');
    for (const phone of PHONES) {
      await turn(page, phone);
      await inside(page, phone, 'the main window');
      if (shots) await page.screenshot({ path: path.join(shots, `${phone.name}.png`) });
      await checkMarks(page, phone);
    }
    await turn(page, PHONES[0]);
    await checkShop(page, PHONES, shots);
    await checkBank(page);
    await checkTab(page);
    if (shots) await page.screenshot({ path: path.join(shots, 'upright-bank.png') });
    check(errors.length === 0, `no script error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures.length ? `FAIL: ${failures.length} of the checks` : 'PASS');
  return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
  console.log(`FAIL: ${e.stack || e}`);
  process.exit(1);
});
