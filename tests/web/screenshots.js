#!/usr/bin/env node
// screenshots.js TEST_SITE_DIR KVARNUS SOUND_DIR SHOTS_DIR: the test
// web.screenshots. Pictures of the page's windows in four states, beside the
// desktop game's pictures of the same states taken under Xvfb, compared
// region by region (lib/compare.js): the main window at the start, the
// hardware shop open, a message box, and the desktop of a complete computer.
// Each picture pair and a picture of where they differ go to SHOTS_DIR
// (web-STATE.png, desktop-STATE.png, diff-STATE.png).
//
// The page's test build is put in each state through its test calls, as a
// scenario file would (kvarnus.test.play, lib/player.js, a few lines at a time); the desktop game,
// which takes no arguments, by the player's own means: clicks, and for the
// desktop its saved game (SaveGave.sav) loaded with «Загрузить», which sets
// the same fields the page's lines set. Loading also sets the mood to the
// saved 101, so the mood gauge shows 100% on both for the second after it.
//
// Skipped (77) without the built page, the browser, Xvfb, xdotool, ImageMagick's
// import or the desktop game, except under CI=true.
'use strict';

const fs = require('fs');
const path = require('path');
const deps = require('./lib/deps');
const { serve, keepFocus, launch, missingBrowser, unavailable } = require('./lib/browser');
const { Session } = require('./lib/player');
const png = require('./lib/png');
const { compareRegions, sideBySide, RADIUS, COLOUR_LIMIT, FRAME, MIN_PIXELS, SHARE_LIMIT } =
  require('./lib/compare');  // the numbers and their reasons are there
const { startXvfb, DesktopGame, onPath, sleep } = require('./lib/xsession');

const MAIN_TITLE = 'Игра Кварнус v 2.34';
const BOX_TITLE = 'Компьютерная игра Кварнус';
const SAVE = 'SaveGave.sav';

// The saved games the desktop game loads (offsets as tests/scenarios/
// save_file.scn gives them): the program-start game (Money 12000, Mood 101),
// and the same with a complete computer: memory, mouse and keyboard, hard
// disk, processor and monitor, 64 Mb, system 2 (Windows 98), processor 2
// (P II 400), as the page's lines below set it.
function record(hex) {
  const bytes = Buffer.from(hex.replace(/ /g, ''), 'hex');
  if (bytes.length !== 48) throw new Error('a saved game is a record of 48 bytes');
  return bytes;
}
const START_GAME = record(
  '00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ' +
  '00 00 00 00 00 E0 2E 00 00 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00');
const COMPUTER_GAME = record(
  '00 00 00 01 00 01 01 01 00 01 00 00 00 00 40 00 00 00 00 00 00 00 00 00 ' +
  '00 00 00 02 02 E0 2E 00 00 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00');
const COMPUTER_LINES = [
  'set GameState.HasMonitor 1',
  'set GameState.HasProcessor 1',
  'set GameState.ProcessorName "P II 400"',
  'set GameState.HasHardDisk 1',
  'set GameState.HasMemory 1',
  'set GameState.MemoryMb 64',
  'set GameState.HasMouseKeyboard 1',
  'set GameState.OsName "Windows 98"',
];

// The states, in the order both games pass through them. web: scenario
// lines for the page; desktop: the same for the desktop game (click W.C, a
// file SaveGave.sav written, Return on the box); shoot: the window (its
// client area) or the topmost box; then: the lines that leave the state.
// Where the desktop game loads a saved game, the page saves its own first
// and checks that it holds the same bytes, then loads it too: the same
// state, and the same button last clicked on both.
const hex = (bytes) => [...bytes].map((b) => b.toString(16).padStart(2, '0')).join(' ');
const STATES = [
  { name: 'main', shoot: 'frmMain',
    web: ['click frmMain.Save', `expect file ${SAVE} "${hex(START_GAME)}"`, 'click frmMain.Load',
          'wait 100'],
    desktop: [['save', START_GAME], ['click', 'frmMain.Load']] },
  { name: 'shop', shoot: 'frmHard',
    web: ['click frmMain.BitBtn1', 'expect modal frmHard'],
    desktop: [['click', 'frmMain.BitBtn1']],
    then: { web: ['click frmHard.Button33', 'expect modal none'],
            desktop: [['click', 'frmHard.Button33']] } },
  // an empty saved game: the loader's error box
  { name: 'box', shoot: 'box',
    web: [`file write ${SAVE} ""`, 'click frmMain.Load', 'expect message "Ошибка загрузки игры"'],
    desktop: [['save', Buffer.alloc(0)], ['click', 'frmMain.Load']],
    then: { web: ['ok'], desktop: [['return']] } },
  { name: 'desktop', shoot: 'frmMain',
    web: [...COMPUTER_LINES, 'click frmMain.Save', `expect file ${SAVE} "${hex(COMPUTER_GAME)}"`,
          'click frmMain.Load', 'wait 100', 'expect frmMain.Desktop.visible 1'],
    desktop: [['save', COMPUTER_GAME], ['click', 'frmMain.Load']] },
];

// ---- the page

// The shot element's rectangle on the page, and the regions to compare in
// it: the element itself and every control (or part of a box) shown in it,
// relative to its top left corner.
function layoutOf(shoot) {
  // the controls the toolkit draws a frame around
  const FRAMED = '.kv-button, .kv-panel, .kv-gauge, .kv-spin, .kv-statusbar, .kv-border, [data-answer]';
  let el, parts, x0 = 0, y0 = 0;
  if (shoot === 'box') {
    const box = [...document.querySelectorAll('.kv-box')].pop();
    if (!box) return { error: 'no box is open' };
    // the desktop's box has its frame from the window system: the part
    // under the page's title bar
    const bar = box.querySelector('.kv-titlebar');
    el = box;
    parts = [...box.querySelectorAll('.kv-box-text, .kv-icon, [data-answer]')]
      .map((p) => [p.className.split(' ')[0] + (p.dataset.answer ? ' ' + p.dataset.answer : ''), p]);
    const r = box.getBoundingClientRect();
    const top = bar ? bar.getBoundingClientRect().bottom : r.top;
    return finish(r.left, top, r.width, r.bottom - top);
  }
  const w = [...document.querySelectorAll('[data-window]')].find((x) => x.dataset.window === shoot);
  if (!w || w.hidden) return { error: `${shoot} is not shown` };
  el = w.querySelector('.kv-client') || w;
  parts = [...el.querySelectorAll('[data-control]')]
    .filter((c) => !c.closest('[hidden]') && c.checkVisibility())
    .map((c) => [c.dataset.control, c]);
  const r = el.getBoundingClientRect();
  return { ...finish(r.left, r.top, r.width, r.height), title: w.getAttribute('aria-label') };

  // A control's place as its window's table gives it: its own left and top
  // and those of the controls it lies in (the page's contract), not where the
  // page's styles happen to draw it; a part of a box where it is drawn.
  function placed(p) {
    if (!p.dataset.control) {
      const r = p.getBoundingClientRect();
      return { x: Math.round(r.left - x0), y: Math.round(r.top - y0),
               width: Math.round(r.width), height: Math.round(r.height) };
    }
    let x = 0, y = 0;
    for (let c = p; c && c !== el; c = c.parentElement.closest('[data-control]') || el) {
      x += parseFloat(c.style.left) || 0;
      y += parseFloat(c.style.top) || 0;
    }
    return { x: Math.round(x), y: Math.round(y), width: Math.round(parseFloat(p.style.width) || 0),
             height: Math.round(parseFloat(p.style.height) || 0) };
  }

  function finish(x, y, width, height) {
    x0 = x;
    y0 = y;
    const shot = { x: Math.round(x), y: Math.round(y), width: Math.round(width), height: Math.round(height) };
    const regions = [{ name: shoot === 'box' ? 'the box' : shoot, x: 0, y: 0, width: shot.width,
                       height: shot.height, framed: shoot === 'box' }];
    for (const [name, p] of parts) {
      const r = placed(p);
      const x0 = Math.max(0, r.x), y0 = Math.max(0, r.y);
      const x1 = Math.min(shot.width, r.x + r.width), y1 = Math.min(shot.height, r.y + r.height);
      if (x1 > x0 && y1 > y0)
        regions.push({ name, x: x0, y: y0, width: x1 - x0, height: y1 - y0, framed: p.matches(FRAMED) });
    }
    return { shot, regions };
  }
}

// Where a control's centre is, relative to its window's client area, and the
// window's title: what a click on the desktop needs.
function placeOf(path) {
  const el = [...document.querySelectorAll('[data-control]')].find((c) => c.dataset.control === path);
  if (!el) return null;
  const w = el.closest('[data-window]');
  const client = w.querySelector('.kv-client') || w;
  const c = client.getBoundingClientRect(), r = el.getBoundingClientRect();
  return { title: w.getAttribute('aria-label'), x: Math.round(r.left + r.width / 2 - c.left),
           y: Math.round(r.top + r.height / 2 - c.top) };
}

async function webPictures(webDir) {
  const puppeteer = deps.puppeteer(webDir);
  const server = await serve(webDir);
  const browser = await launch(puppeteer);
  const shots = {};
  try {
    const page = await browser.newPage();
    await keepFocus(page);
    await page.goto(server.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(() => !!(window.kvarnus && window.kvarnus.test),
                               { timeout: 60000, polling: 50 });
    const player = new Session('web.screenshots', page, 60000);
    await player.begin();
    // Pictures and fonts loaded before a picture is taken.
    await page.evaluate(() => document.fonts.ready);
    for (const state of STATES) {
      // the places of the desktop's clicks, each taken where the page
      // stands before it
      state.places = {};
      const placesOf = async (steps) => {
        for (const [what, arg] of steps)
          if (what === 'click') state.places[arg] = await page.evaluate(placeOf, arg);
      };
      await placesOf(state.desktop);
      for (const line of state.web) await player.play(line);
      await placesOf(state.then ? state.then.desktop : []);
      await page.evaluate(() => Promise.all([...document.images].map((i) => i.decode().catch(() => {}))));
      await sleep(100);
      const layout = await page.evaluate(layoutOf, state.shoot);
      if (layout.error) throw new Error(`${state.name}: ${layout.error}`);
      const bytes = await page.screenshot({ clip: layout.shot, type: 'png' });
      shots[state.name] = { picture: png.decode(Buffer.from(bytes)), regions: layout.regions,
                            title: layout.title };
      for (const line of state.then ? state.then.web : []) await player.play(line);
    }
  } finally {
    await browser.close();
    await server.close();
  }
  return shots;
}

// ---- the desktop game

async function desktopPictures(game, sound, web) {
  const x = await startXvfb();
  const desktop = new DesktopGame(game, sound, x.display);
  const shots = {};
  try {
    const main = await desktop.start(MAIN_TITLE, BOX_TITLE);
    const mainAt = desktop.geometry(main);
    const run = async (state, steps) => {
      for (const [what, arg] of steps) {
        if (what === 'save') desktop.writeFile(SAVE, arg);
        else if (what === 'return') {
          for (const box of desktop.windows(BOX_TITLE)) desktop.pressReturn(box);
          if (!(await desktop.waitWindow(BOX_TITLE, false))) throw new Error('the box did not close');
        } else if (what === 'click') {
          const place = state.places[arg];
          if (!place) throw new Error(`${state.name}: the page has no ${arg} to take its place from`);
          const id = place.title === MAIN_TITLE ? main : await desktop.waitWindow(place.title);
          if (!id) throw new Error(`${state.name}: the desktop game shows no window "${place.title}"`);
          const at = id === main ? mainAt : desktop.geometry(id);
          desktop.click(at.x + place.x, at.y + place.y);
          // the refresh tick (10 ms) has shown what the click did; a loaded
          // mood of 101 shows as 100% for a second at least
          await sleep(250);
        }
        if (desktop.exited) throw new Error(`${state.name}: the desktop game ended`);
      }
    };
    for (const state of STATES) {
      await run(state, state.desktop);
      const title = state.shoot === 'box' ? BOX_TITLE : web[state.name].title;
      const id = title === MAIN_TITLE ? main : await desktop.waitWindow(title);
      if (!id) throw new Error(`${state.name}: the desktop game shows no window "${title}"`);
      if (id !== main) await sleep(200);  // a new window's first paint
      shots[state.name] = png.decode(desktop.picture(id));
      if (state.then) await run(state, state.then.desktop);
    }
  } finally {
    await desktop.stop();
    x.stop();
  }
  return shots;
}

// ---- the comparison

async function main() {
  const [webDir, game, sound, shotsDir] = process.argv.slice(2);
  if (!webDir || !game || !sound || !shotsDir) {
    console.error('usage: screenshots.js TEST_SITE_DIR KVARNUS SOUND_DIR SHOTS_DIR');
    return 2;
  }
  const missing = missingBrowser(webDir);
  if (missing) return unavailable(missing);
  for (const tool of ['Xvfb', 'xdotool', 'import'])
    if (!onPath(tool)) return unavailable(`${tool} is not installed (make test-deps installs it)`);
  if (!fs.existsSync(game)) return unavailable(`the desktop game ${game} is not built`);
  fs.mkdirSync(shotsDir, { recursive: true });

  const web = await webPictures(webDir);
  const desktop = await desktopPictures(game, sound, web);
  let failures = 0;
  for (const state of STATES) {
    const a = web[state.name].picture, b = desktop[state.name];
    fs.writeFileSync(path.join(shotsDir, `web-${state.name}.png`), png.encode(a));
    fs.writeFileSync(path.join(shotsDir, `desktop-${state.name}.png`), png.encode(b));
    const lines = [];
    if (a.width !== b.width || a.height !== b.height)
      lines.push(`the page's picture is ${a.width}x${a.height}, the desktop's ${b.width}x${b.height}`);
    // the same places: both cut to the part they share
    const w = Math.min(a.width, b.width), h = Math.min(a.height, b.height);
    const ca = png.crop(a, 0, 0, w, h), cb = png.crop(b, 0, 0, w, h);
    const { diff, results, failed } = compareRegions(ca, cb, web[state.name].regions);
    fs.writeFileSync(path.join(shotsDir, `diff-${state.name}.png`), png.encode(sideBySide(ca, cb, diff, failed)));
    for (const f of failed.slice(0, 12)) {
      const r = f.region;
      lines.push(`${r.name} at ${r.x},${r.y} ${r.width}x${r.height}: ${f.bad} of its ${f.total} ` +
                 'pixels compared differ');
    }
    if (failed.length > 12) lines.push(`and ${failed.length - 12} more regions`);
    if (process.env.KVARNUS_WEB_VERBOSE === '1')
      for (const r of results) console.log(`  ${state.name} ${r.region.name}: ${r.bad}/${r.total}`);
    if (lines.length) {
      failures++;
      console.log(`FAIL ${state.name}: the page differs from the desktop (diff-${state.name}.png):`);
      for (const l of lines) console.log('  ' + l);
    } else {
      console.log(`${state.name}: ${results.length} regions alike`);
    }
  }
  console.log(`(slightly out of focus, a pixel differs when none within ${RADIUS} px has its colour ` +
              `to ${COLOUR_LIMIT} in every channel; a region fails past ${MIN_PIXELS} + ` +
              `${SHARE_LIMIT * 100}% of its pixels, a frame of ${FRAME} px left out) pictures in ${shotsDir}`);
  return failures ? 1 : 0;
}

module.exports = { STATES, layoutOf, placeOf };

if (require.main === module) {
  main().then((code) => { process.exitCode = code; }, (e) => {
    console.error(e.stack || String(e));
    process.exitCode = 2;
  });
}
