#!/usr/bin/env node
// same_view_test.js TEST_SITE_DIR DRIVER_VIEWS EVENTS_SOURCE: the test
// web.same_view. The sequence of the player's events that the Qt screen's
// same-state test plays (kEvents of EVENTS_SOURCE, tests/ui/same_state_test.cpp)
// played through the page's test build, each event a real DOM event on its
// control's element, and through the headless driver (DRIVER_VIEWS,
// kvarnus-driver-views); then every control of every window:
//
// - what the page shows of it, read from its DOM (its text, colour, hidden,
//   disabled, whether it takes the focus and how it is pressed, its ARIA
//   role, name and description, cursor, hint, place, bar position, entry
//   value) is what the game's view in the page says;
// - the game's view in the page is the driver's, property by property.
//
// A difference names the control and the property. Skipped (77) without a
// built page or the browser, except under CI=true.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, missingBrowser, unavailable } = require('./lib/browser');
const deps = require('./lib/deps');
const { Session } = require('./lib/player');
const { readPage, differences } = require('./lib/page_view');

// The lines of the C++ array kEvents, one string literal a line.
function eventsOf(source) {
  const text = fs.readFileSync(source, 'utf8');
  const m = /kEvents\[\] = \{\n([\s\S]*?)\n\};/.exec(text);
  if (!m) throw new Error(`${source} has no kEvents[] = { ... };`);
  return m[1].split('\n').map((line) => /^\s*("(?:[^"\\]|\\.)*")/.exec(line))
    .filter(Boolean).map((lit) => JSON.parse(lit[1]));
}

function throughTheDriver(driverViews, events) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-same-view-'));
  try {
    const file = path.join(dir, 'events.scn');
    fs.writeFileSync(file, events.join('\n') + '\n');
    return JSON.parse(execFileSync(driverViews, [file], { encoding: 'utf8', cwd: dir }));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function report(what, found) {
  console.log(`${found.length ? 'FAIL' : 'ok  '} ${what}`);
  for (const line of found.slice(0, 40)) console.log('     ' + line);
  if (found.length > 40) console.log(`     and ${found.length - 40} more`);
  return found.length === 0;
}

async function main() {
  const [testDir, driverViews, eventsSource] = process.argv.slice(2);
  const missing = missingBrowser(testDir);
  if (missing) return unavailable(missing);
  const events = eventsOf(eventsSource);
  const driver = throughTheDriver(driverViews, events);
  const puppeteer = deps.puppeteer(testDir);
  const server = await serve(testDir);
  const browser = await launch(puppeteer);
  let ok = true;
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(server.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    const session = new Session('web.same_view', page, 60000);
    await session.begin();
    await session.play(events.join('\n'));
    const game = await page.evaluate(() => kvarnus.test.views());
    const shown = await page.evaluate(readPage);
    const count = Object.keys(game).length;
    const money = await page.evaluate(() => kvarnus.test.read('GameState.Money'));
    // The sequence did something worth comparing.
    ok = report(`${events.length} events, then ${count} controls in the game's view`,
                count > 0 && money !== '50000' ? [] : [`nothing played: money ${money}`]);
    ok = report('every control shows on the page what the game\'s view says it shows',
                differences(game, shown)) && ok;
    ok = report('the game\'s view in the page is the headless driver\'s',
                differences(driver, game, { gameSide: 'the driver', pageSide: 'the page\'s game',
                                            props: (view) => Object.keys(view) })) && ok;
    ok = report(`no script error${errors.length ? ': ' + errors.join(' | ') : ''}`,
                errors.length ? ['the page threw'] : []) && ok;
  } finally {
    await browser.close();
    server.close();
  }
  console.log(ok ? 'PASS' : 'FAIL');
  return ok ? 0 : 1;
}

main().then((code) => process.exit(code), (e) => {
  console.log(`FAIL: ${e.stack || e}`);
  process.exit(1);
});
