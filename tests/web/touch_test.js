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
// - Tab goes round inside a modal window, never out of it;
// - a tap on each part My Computer shows (which takes no click) shows its
//   description as hovering does, a tap in the free space beside a part or
//   between two goes to the nearer, and a tap on the bare window empties it;
// - in each orientation the main window, by its title strip, and a box, by
//   its title, follow a finger dragging them as the mouse drags them, and
//   stay on the desktop however far the finger goes; a short tap on the
//   title drags nothing, and two fingers are a pinch, the browser's.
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

// My Computer's parts, each with the text hovering it shows: the disks' and
// the drives' as their slots hold them, the rest the game's own.
const PARTS = [
  ...[1, 2, 3, 4, 5, 6, 7, 8].map((i) => [`Hard${i}`, `GameState.HardDiskSlots[${i}]`, `${i * 10} Gb`]),
  ...[1, 2, 3, 4].map((i) => [`CD${i}`, `GameState.CdRomSlots[${i}]`, `${600 + i * 50} Mb`]),
  ['Floppy1', null, 'Дисковод 3,5'], ['Aux', null, 'Звук'], ['Muzic', null, 'Колонки'], ['Modems', null, 'Модем'],
];
const part = (name) => `[data-control="frmMain.${name}"]`;
const properties = (page) => page.$eval(part('Svoystva'), (e) => e.dataset.caption);

// A touch at a point of the screen, and what the properties column then shows.
async function tapAt(page, at) {
  await page.touchscreen.tap(at.x, at.y);
  await settled(page);
  return properties(page);
}

// Points of an element's box on the screen: fx, fy the fraction across and
// down, dx, dy px beyond that.
function pointOf(page, selector, fx = 0.5, fy = 0.5, dx = 0, dy = 0) {
  return page.$eval(selector, (e, f) => {
    const b = e.getBoundingClientRect();
    return { x: b.left + b.width * f.fx + f.dx, y: b.top + b.height * f.fy + f.dy };
  }, { fx, fy, dx, dy });
}

// My Computer by touch, on a computer with every part in it.
async function checkParts(page, shots) {
  const setup = ['HasMonitor', 'HasProcessor', 'HasHardDisk', 'HasMemory', 'HasMouseKeyboard']
    .map((f) => `set GameState.${f} 1`).concat('set GameState.OsName "Windows 98"');
  for (const [name, slot, text] of PARTS)
    setup.push(slot ? `set ${slot} "${text}"` : `set frmMain.${name}.visible 1`);
  await lines(page, setup.join('\n') + '\nwait 100');
  await tap(page, part('Image15'));
  check(await page.$eval(part('Panel3'), (e) => !e.hidden), 'a tap on its icon opens My Computer');

  // Each part in turn: every one's text differs from the one before.
  const wrong = [];
  for (const [name, , text] of PARTS) {
    const shown = await tapAt(page, await pointOf(page, part(name)));
    if (shown !== text) wrong.push(`${name} ${JSON.stringify(shown)}`);
  }
  check(wrong.length === 0, `a tap on each of the ${PARTS.length} parts shows its description` +
        (wrong.length ? ` (wrong: ${wrong.join(', ')})` : ''));
  const again = await tapAt(page, await pointOf(page, part('Modems')));
  check(again === 'Модем', `a second tap on a part shows it still and does nothing else (${again})`);
  if (shots) await page.screenshot({ path: path.join(shots, 'upright-my-computer.png') });

  // Beside a part, in the free space its finger's area takes; in the gap
  // between two side by side (3 px on the desktop), the nearer.
  const gap = (a, b, t) => async () => {
    const [l, r] = [await pointOf(page, part(a), 1, 0.5), await pointOf(page, part(b), 0, 0.5)];
    return { x: l.x + (r.x - l.x) * t, y: l.y };
  };
  const taps = [
    ['right of the floppy drive, in the free space', () => pointOf(page, part('Floppy1'), 1, 0.5, 8, 0), 'Дисковод 3,5'],
    ['below the last CD-ROM drive, in the free space', () => pointOf(page, part('CD4'), 0.5, 1, 0, 3), '800 Mb'],
    ['between two disks, nearer the first', gap('Hard1', 'Hard2', 0.25), '10 Gb'],
    ['between two disks, nearer the second', gap('Hard1', 'Hard2', 0.75), '20 Gb'],
    ['between two drives, nearer the second', gap('CD2', 'CD3', 0.75), '750 Mb'],
  ];
  for (const [what, at, text] of taps) {
    // Another part first, so that each tap has something to change.
    await tapAt(page, await pointOf(page, part('Aux')));
    const shown = await tapAt(page, await at());
    check(shown === text, `a tap ${what} shows that part's description (${JSON.stringify(shown)})`);
  }
  const bare = await tapAt(page, await pointOf(page, part('Panel3'), 0.8, 0.66));
  check(bare === '', `a tap on the window's bare surface empties the column, as the pointer there does (${JSON.stringify(bare)})`);
}

// A window's place: on the desktop in its own px, and on the screen.
function placeOf(page, selector) {
  return page.$eval(selector, (e) => {
    const b = e.getBoundingClientRect(), d = document.getElementById('kv-desktop');
    const desk = d.getBoundingClientRect();
    return { left: e.offsetLeft, top: e.offsetTop, roomX: d.clientWidth - e.offsetWidth,
             roomY: d.clientHeight - e.offsetHeight, scale: kvScreen.scale,
             inside: b.left >= desk.left - 0.5 && b.top >= desk.top - 0.5 &&
                     b.right <= desk.right + 0.5 && b.bottom <= desk.bottom + 0.5 };
  });
}

// A point of the title a tap presses nothing at (a control beside the title
// takes the taps near it).
function titlePoint(page, handle) {
  return page.$eval(handle, (e) => {
    const b = e.getBoundingClientRect(), y = b.top + b.height / 2;
    for (let x = b.left + b.width / 2; x > b.left; x -= 2)
      if (!tapTarget(x, y) && e.contains(document.elementFromPoint(x, y))) return { x, y };
    return null;
  });
}

// A finger down at `from`, moved in steps by (dx, dy), and lifted.
async function fingerDrag(page, from, dx, dy) {
  const finger = await page.touchscreen.touchStart(from.x, from.y);
  const STEPS = 6;
  for (let i = 1; i <= STEPS; i++) {
    await finger.move(from.x + (dx * i) / STEPS, from.y + (dy * i) / STEPS);
    await settled(page);
  }
  await finger.end();
  await settled(page);
}

// Two fingers about `at`, `from` px apart across, moved until they are `to`
// px apart: the page's zoom once it has settled.
async function pinch(page, at, from, to) {
  const STEPS = 8;
  const one = await page.touchscreen.touchStart(at.x - from / 2, at.y);
  const two = await page.touchscreen.touchStart(at.x + from / 2, at.y);
  for (let i = 1; i <= STEPS; i++) {
    const gap = from + ((to - from) * i) / STEPS;
    await one.move(at.x - gap / 2, at.y);
    await two.move(at.x + gap / 2, at.y);
  }
  await one.end();
  await two.end();
  await settled(page);
  return page.evaluate(() => new Promise((resolve) => {
    let last = -1, same = 0;
    const look = () => {
      const now = Math.round(visualViewport.scale * 100) / 100;
      same = now === last ? same + 1 : 0;
      last = now;
      if (same >= 10) resolve(now);
      else requestAnimationFrame(look);
    };
    look();
  }));
}

const DRAGS = [
  { what: 'the main window by its title strip', handle: '[data-control="frmMain.Label1"]',
    win: '[data-window="frmMain"]' },
  { what: 'a box by its title', handle: '.kv-box > .kv-titlebar', win: '.kv-box',
    open: (page) => tap(page, part('Image18')), close: (page) => tap(page, '.kv-box [data-answer="ok"]') },
];

// Each window of DRAGS dragged by a finger, as the mouse drags it: the
// window moves as far as the finger on the desktop's scale, the whole of
// it kept on the desktop.
async function checkDrags(page, phone) {
  for (const drag of DRAGS) {
    if (drag.open) await drag.open(page);
    const what = `${phone.name}: ${drag.what}`;
    const at = await titlePoint(page, drag.handle);
    check(at !== null, `${what}: its title has a point a tap presses nothing at`);
    if (!at) continue;
    const start = await placeOf(page, drag.win);
    await page.touchscreen.tap(at.x, at.y);
    await settled(page);
    const tapped = await placeOf(page, drag.win);
    check(tapped.left === start.left && tapped.top === start.top, `${what}: a short tap on the title drags nothing`);

    // To the screen's top left corner, then back by what the room allows,
    // then to its bottom right corner: the window goes as far as the desktop
    // lets it, each time.
    const s = start.scale;
    const within = (v, room) => Math.max(0, Math.min(v, room));
    let from = start;
    let point = at;
    const targets = [() => ({ x: 1, y: 1 }),
                     () => ({ x: point.x + Math.min(30, from.roomX) * s, y: point.y + Math.min(20, from.roomY) * s }),
                     () => ({ x: phone.width - 1, y: phone.height - 1 })];
    for (const target of targets) {
      const to = target(), dx = to.x - point.x, dy = to.y - point.y;
      await fingerDrag(page, point, dx, dy);
      const now = await placeOf(page, drag.win);
      const want = { left: within(Math.round(from.left + dx / s), from.roomX),
                     top: within(Math.round(from.top + dy / s), from.roomY) };
      check(Math.abs(now.left - want.left) <= 1 && Math.abs(now.top - want.top) <= 1 && now.inside,
            `${what}: dragged by ${Math.round(dx)},${Math.round(dy)} px it goes from ${from.left},${from.top} ` +
            `to ${now.left},${now.top} (${want.left},${want.top} wanted), inside the desktop`);
      // The title has gone with the window.
      point = await titlePoint(page, drag.handle);
      from = now;
    }

    // Two fingers on the title: a pinch, which drags nothing and whose moves
    // the page leaves to the browser. Chromium zooms the page by it, and
    // pinched back zooms it out again; Firefox on a desktop, where the test
    // runs it, zooms no page by touch.
    await page.evaluate(() => {
      if (!window.kvPinch) {
        window.addEventListener('touchmove', (e) => {
          if (e.touches.length > 1) window.kvPinch.push(e.defaultPrevented);
        }, { passive: true });
      }
      window.kvPinch = [];
    });
    const before = await placeOf(page, drag.win);
    const zoomed = await pinch(page, point, 30, 150);
    const unzoomed = await pinch(page, { x: phone.width / 2, y: phone.height / 2 }, 300, 20);
    const after = await placeOf(page, drag.win);
    const moves = await page.evaluate(() => window.kvPinch);
    const zooms = (process.env.KVARNUS_BROWSER || 'chromium') === 'chromium';
    check(after.left === before.left && after.top === before.top && moves.length > 0 && !moves.includes(true) &&
          (!zooms || (zoomed > 1 && unzoomed === 1)),
          `${what}: two fingers drag nothing, the page holds back none of their ${moves.length} moves, and ` +
          `they pinch the page to ${zoomed}x and back to ${unzoomed}x`);
    if (drag.close) await drag.close(page);
  }
  await inside(page, phone, 'the windows dragged by touch');
}

async function main() {
  const [testDir, shots] = process.argv.slice(2);
  const missing = missingBrowser(testDir);
  if (missing) return unavailable(missing);
  if (shots) fs.mkdirSync(shots, { recursive: true });
  const puppeteer = deps.puppeteer(testDir);
  const server = await serve(testDir);
  const browser = await launch(puppeteer, { width: 390, height: 844, touch: true });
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
    await tap(page, '[data-control="frmBank.Button1"]');
    check((await page.evaluate(() => kvarnus.test.modalWindow())) === 'none', 'a tap on the bank\'s Ok closes it');
    await checkParts(page, shots);
    for (const phone of PHONES) {
      await turn(page, phone);
      await checkDrags(page, phone);
      if (shots) await page.screenshot({ path: path.join(shots, `${phone.name}-dragged.png`) });
    }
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
