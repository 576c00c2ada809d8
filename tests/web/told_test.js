#!/usr/bin/env node
// told_test.js TEST_SITE_DIR: the test web.told. The page's test build,
// played a few lines at a time:
//
// - what a screen reader is told as it happens is what the game says (its
//   announcements and the platform's Say), each text a line of the page's
//   one live region: two things said in one turn, a text that comes into
//   sight once the scan is over and never while its window is closed, the
//   save made;
// - a hidden window sends the page nothing while its timer changes it (the
//   About title, the bank's displays), and shows, once opened, what the
//   game has: read from its elements as they are, not brought up to date by
//   the test;
// - the focus a window gives itself as it opens shows nothing (the shop's
//   price stays empty), the player's focus does;
// - Alt with a button's underlined letter presses it, as on the desktop.
//
// Skipped (77) without a built page or chromium, except under CI=true.
'use strict';

const { serve, launch, missingBrowser, unavailable } = require('./lib/browser');
const deps = require('./lib/deps');
const { Session } = require('./lib/player');

const failures = [];
function check(ok, what, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || detail === undefined ? '' : ': ' + detail}`);
  if (!ok) failures.push(what);
}

// A computer put together by hand, with the antivirus, and the mood clock
// stopped so that nothing but the lines below moves the mood.
const COMPUTER = `set frmMain.Timers.Nastr.enabled 0
set GameState.HasMonitor 1
set GameState.HasProcessor 1
set GameState.HasHardDisk 1
set GameState.HasMemory 1
set GameState.HasMouseKeyboard 1
set GameState.ProcessorName "P I 166"
set GameState.OsName "Windows 95"
set GameState.HasModem 1
set GameState.HasAntivirus 1
wait 100`;

const FOUND = 'Вирусы не обнаружены ... Ok';

// Each case: the lines played, what the live region must have been told
// meanwhile (each a whole line), and what it must not.
const CASES = [
  { what: 'two things said in one turn are both heard',
    lines: 'set GameState.Money 15000\nset GameState.Mood 40\nwait 100',
    said: ['Ваши деньги 15000', 'Настроение 40 %'] },
  { what: 'the scan\'s result is said as it comes into sight, at the scan\'s end',
    lines: 'click frmMain.Image17\nwait 99000', notSaid: [FOUND] },
  { what: '... and then', lines: 'wait 1000', said: [FOUND] },
  { what: 'closed, the window tells nothing of the scan that goes on unseen',
    lines: 'click frmMain.Image17\nclick frmMain.Label16\nwait 101000', notSaid: [FOUND] },
  { what: 'a save made is said (the platform\'s Say)',
    lines: 'click frmMain.Save', said: ['Игра сохранена'] },
];

// Runs in the page: the live region's lines, emptied.
function takeSaid() {
  const region = document.getElementById('kv-announce');
  const said = [...region.children].map((line) => line.textContent);
  region.textContent = '';
  return said;
}

// Runs in the page: from now on, each message the game sends the page about
// a control of the window is counted.
function countMessages(windowName) {
  window.kvCounted = 0;
  for (const name of ['changed', 'caption']) {
    const call = kvScreen[name];
    kvScreen[name] = function (win, ...rest) {
      if (win === windowName) window.kvCounted++;
      return call.call(this, win, ...rest);
    };
  }
}

async function main() {
  const [testDir] = process.argv.slice(2);
  const missing = missingBrowser(testDir);
  if (missing) return unavailable(missing);
  const puppeteer = deps.puppeteer(testDir);
  const server = await serve(testDir);
  const browser = await launch(puppeteer);
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(server.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    const session = new Session('web.told', page, 60000);
    await session.begin();
    const live = await page.$eval('#kv-announce', (e) => e.getAttribute('aria-live'));
    check(live === 'polite', 'the page has a polite live region', live);

    await session.play(COMPUTER);
    await page.evaluate(takeSaid);
    for (const c of CASES) {
      await session.play(c.lines);
      const said = await page.evaluate(takeSaid);
      const wrong = (c.said || []).filter((t) => !said.includes(t))
        .concat((c.notSaid || []).filter((t) => said.includes(t)));
      check(wrong.length === 0, c.what, `told ${JSON.stringify(said)}`);
    }

    // The About window, hidden, its title gliding on.
    const title = '[data-control="frmAbout.Label3"]';
    const left = () => page.$eval(title, (e) => e.style.left);
    const gameLeft = async () => (await page.evaluate(() => kvarnus.test.read('frmAbout.Label3.left'))) + 'px';
    await page.evaluate(countMessages, 'frmAbout');
    await session.play('wait 1000');
    const hidden = await page.evaluate(() => window.kvCounted);
    check(hidden === 0, 'the hidden About window sends the page nothing while its title glides',
          `${hidden} messages`);
    await session.play('click frmMain.Help');
    check(await left() === await gameLeft(), 'opened, its title stands where the game has it',
          `${await left()} against ${await gameLeft()}`);
    await session.play('wait 100');
    check(await left() === await gameLeft(), 'shown, it glides on the page as in the game',
          `${await left()} against ${await gameLeft()}`);
    await session.play('click frmAbout.Button1');
    await page.evaluate(() => { window.kvCounted = 0; });
    await session.play('wait 1000');
    const closed = await page.evaluate(() => window.kvCounted);
    check(closed === 0, 'closed again, it sends nothing more', `${closed} messages`);

    // The focus the shop gives itself as it opens lands on its first item.
    await session.play('click frmMain.BitBtn1');
    const price = () => page.$eval('[data-control="frmHard.Label6"]', (e) => e.textContent);
    const focused = await page.evaluate(() => document.activeElement.dataset.control || '');
    check(focused.startsWith('frmHard.') && await price() === '',
          'the focus the shop gives itself as it opens shows no price', `${focused}: "${await price()}"`);
    await page.focus('[data-control="frmHard.Button5"]');
    await session.play('');
    check(await price() === '12000', 'the player\'s focus on an item shows its price', `"${await price()}"`);

    // Alt with the underlined letter presses the button, as on the desktop.
    const ok = '[data-control="frmHard.Button33"]';
    const shortcut = await page.$eval(ok, (e) => e.getAttribute('aria-keyshortcuts'));
    check(shortcut === 'Alt+O', 'the shop\'s Ok tells its letter to a screen reader', shortcut);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyO');
    await page.keyboard.up('Alt');
    await session.play('');
    const shopShown = await page.evaluate(() => kvarnus.test.read('frmHard.visible'));
    check(String(shopShown) === '0' || shopShown === false, 'Alt+O presses the shop\'s Ok: the shop closes',
          String(shopShown));

    check(errors.length === 0, 'no script error', errors.join(' | '));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures.length ? 'FAIL' : 'PASS');
  return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
  console.log(`FAIL: ${e.stack || e}`);
  process.exit(1);
});
