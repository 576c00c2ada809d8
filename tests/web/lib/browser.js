// The built site served on 127.0.0.1 and a headless browser to open it in:
// Debian's chromium (through the DevTools protocol) or Debian's firefox-esr
// (through WebDriver BiDi), as KVARNUS_BROWSER says, chromium by default.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, servedSize } = require('./serve');

const BROWSERS = {
  chromium: { names: ['chromium', 'chromium-browser'], env: 'KVARNUS_CHROMIUM', package: 'chromium' },
  firefox: { names: ['firefox-esr', 'firefox'], env: 'KVARNUS_FIREFOX', package: 'firefox-esr' },
};

// The browser the tests drive: KVARNUS_BROWSER, chromium or firefox.
function browserName() {
  const name = process.env.KVARNUS_BROWSER || 'chromium';
  if (!BROWSERS[name]) throw new Error(`KVARNUS_BROWSER must be chromium or firefox, not ${name}`);
  return name;
}

// The browser's program: its variable (KVARNUS_CHROMIUM, KVARNUS_FIREFOX),
// or the first of its names on PATH.
function findBrowser(name = browserName()) {
  const { names, env } = BROWSERS[name];
  const set = process.env[env];
  if (set) return fs.existsSync(set) ? set : null;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    for (const n of names) {
      const p = path.join(dir, n);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        if (fs.statSync(p).isFile()) return p;
      } catch { /* not here */ }
    }
  }
  return null;
}

const findChromium = () => findBrowser('chromium');

function chromiumOptions(profile, width, height) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--window-size=${width},${height}`,
                '--force-device-scale-factor=1', '--hide-scrollbars', '--mute-audio'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // The --headless above: puppeteer's own choice would add --headless=new.
  return { headless: false, userDataDir: profile, args };
}

// Firefox writes into its profile and into HOME (its cache, its crash
// reports): both are folders of the run's own. Its preferences: the tune
// muted, no first-run pages, updates, telemetry or other traffic of its own;
// touch events a page can make, as chromium has them (the test build's taps
// are such events); for a phone, a touch screen as its only pointer
// (WebDriver BiDi has no touch emulation of a page's, which chromium's
// setViewport with hasTouch is).
function firefoxOptions(profile, width, height, touch) {
  const home = path.join(profile, 'home');
  fs.mkdirSync(home);
  return {
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    headless: true,
    args: [`--width=${width}`, `--height=${height}`],
    userDataDir: path.join(profile, 'profile'),
    env: { ...process.env, HOME: home, XDG_CACHE_HOME: path.join(home, '.cache'),
           MOZ_CRASHREPORTER_DISABLE: '1' },
    extraPrefsFirefox: {
      'media.volume_scale': '0.0',
      'browser.aboutwelcome.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.reportingpolicy.firstRun': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'browser.tabs.warnOnClose': false,
      'dom.w3c_touch_events.enabled': 1,
      ...(touch ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
                    'dom.maxtouchpoints.testing.value': 5 } : {}),
    },
  };
}

// The browser of browserName(), headless, with a profile of its own that is
// removed on close. touch: a phone's browser, whose pointer is a finger
// (in chromium, a page's setViewport with hasTouch makes it so).
async function launch(puppeteer, { width = 1024, height = 768, touch = false } = {}) {
  const name = browserName();
  const executablePath = findBrowser(name);
  if (!executablePath) throw new Error(`${name} is not installed (apt-get install ${BROWSERS[name].package}), ` +
                                       `or set ${BROWSERS[name].env} to its path`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `kvarnus-${name}-`));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath,
      ...(name === 'firefox' ? firefoxOptions(profile, width, height, touch) : chromiumOptions(profile, width, height)),
      defaultViewport: { width, height, deviceScaleFactor: 1 },
      protocolTimeout: 10 * 60 * 1000,
      timeout: 60 * 1000,
    });
  } catch (e) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      let timer;
      await Promise.race([close(), new Promise((r) => { timer = setTimeout(r, 10000); })]);
      clearTimeout(timer);  // or it holds node up to its end
    } finally {
      try { browser.process()?.kill('SIGKILL'); } catch { /* gone */ }
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// Every page keeps the focus, as a player's page does, though another page of
// the browser comes to the front: chromium is told so per page; firefox's
// profile has it for all (focusmanager.testmode, of puppeteer's preferences).
async function keepFocus(page) {
  if (browserName() === 'chromium') await page.emulateFocusedPage(true);
}

// Why a browser test cannot run here (no built page at webDir, or no
// browser), or null.
function missingBrowser(webDir) {
  if (!fs.existsSync(path.join(webDir, 'index.html')))
    return `${webDir} holds no built page: bash scripts/web.sh build (make web) makes it`;
  const name = browserName();
  if (!findBrowser(name)) return `${name} is not installed (make test-deps installs it)`;
  return null;
}

// A test that cannot run is skipped (77), except under CI=true, where the
// browser tests must run: there it fails.
function unavailable(why) {
  if (process.env.CI === 'true') {
    console.log(`FAIL: ${why} (under CI the browser tests must run)`);
    return 1;
  }
  console.log(`SKIP: ${why}`);
  return 77;
}

// A check this browser cannot make, said so in the test's output; the rest
// of the test goes on.
function notHere(what, why) {
  console.log(`skip ${what}: not in ${browserName()} (${why})`);
}

module.exports = { serve, servedSize, browserName, findBrowser, findChromium, keepFocus, launch,
                   missingBrowser, unavailable, notHere };
