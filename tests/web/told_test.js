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
//   price stays empty), the player's focus does, and the item's description
//   tells it;
// - F2 says the figures from the main window, the bank (with its account)
//   and a box, kept from the browser;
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
    const described = await page.$eval('[data-control="frmHard.Button5"]',
                                       (e) => e.getAttribute('aria-description'));
    check(/^[^.]+\. Цена : 12000$/.test(described || ''),
          'a screen reader hears the item with its group and the price its focus shows', described);

    // Alt with the underlined letter presses the button, as on the desktop.
    const ok = '[data-control="frmHard.Button33"]';
    await page.focus(ok);
    await session.play('');
    const okDescribed = await page.$eval(ok, (e) => e.getAttribute('aria-description') || '');
    check(!okDescribed.includes('Цена'), 'the shop\'s Ok, which shows nothing, is heard without the price',
          okDescribed);
    const shortcut = await page.$eval(ok, (e) => e.getAttribute('aria-keyshortcuts'));
    check(shortcut === 'Alt+O', 'the shop\'s Ok tells its letter to a screen reader', shortcut);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyO');
    await page.keyboard.up('Alt');
    await session.play('');
    const shopShown = await page.evaluate(() => kvarnus.test.read('frmHard.visible'));
    check(String(shopShown) === '0' || shopShown === false, 'Alt+O presses the shop\'s Ok: the shop closes',
          String(shopShown));

    // F2 says the figures from any window and box, as the game words them;
    // the browser does nothing of its own with it.
    await page.evaluate(() => {
      window.addEventListener('keydown', (e) => { if (e.code === 'F2') window.kvF2Kept = e.defaultPrevented; });
    });
    const figuresKey = async (selector) => {
      if (selector) await page.focus(selector);
      await page.evaluate(() => { window.kvF2Kept = null; });
      await page.keyboard.press('F2');
      await session.play('');
      const kept = await page.evaluate(() => window.kvF2Kept);
      return { kept, said: await page.evaluate(takeSaid) };
    };
    await session.play('set GameState.Money 15500\nset GameState.Experience 3\nset GameState.Mood 45\nwait 100');
    await page.evaluate(takeSaid);
    const main = 'Ваши деньги 15500. Опыт 3. Настроение 45 %';
    const F2_CASES = [
      { where: 'the main window', open: '', at: '[data-control="frmMain.New"]', said: main, close: '' },
      { where: 'the bank, with its account', open: 'click frmMain.BitBtn5\nwait 10',
        at: '[data-control="frmBank.Spin1"] input', said: `${main}. На Вашем счете 0`,
        close: 'click frmBank.Button1' },
      { where: 'the disco\'s box', open: 'click frmMain.BitBtn3', at: '.kv-box button', close: 'ok' },
    ];
    for (const c of F2_CASES) {
      if (c.open) await session.play(c.open);
      await page.evaluate(takeSaid);
      const { kept, said } = await figuresKey(c.at);
      // The box stands over the main window: the figures as F2 there says them.
      if (c.close) await session.play(c.close);
      await page.evaluate(takeSaid);
      const expected = c.said || (await figuresKey('[data-control="frmMain.New"]')).said[0];
      check(kept === true && said.length === 1 && said[0] === expected, `F2 in ${c.where} says the figures`,
            `kept from the browser: ${kept}; told ${JSON.stringify(said)}, not ${JSON.stringify(expected)}`);
    }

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
