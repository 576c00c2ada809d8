// The built site served on 127.0.0.1 and Debian's chromium, headless, to
// open it in.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, servedSize } = require('./serve');

// KVARNUS_CHROMIUM, or chromium on PATH.
function findChromium() {
  const set = process.env.KVARNUS_CHROMIUM;
  if (set) return fs.existsSync(set) ? set : null;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        if (fs.statSync(p).isFile()) return p;
      } catch { /* not here */ }
    }
  }
  return null;
}

// A headless chromium with a profile of its own, removed on close.
async function launch(puppeteer, { width = 1024, height = 768 } = {}) {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('chromium is not installed (apt-get install chromium), ' +
                                       'or set KVARNUS_CHROMIUM to its path');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--window-size=${width},${height}`,
                '--force-device-scale-factor=1', '--hide-scrollbars', '--mute-audio'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath,
      // The --headless above: puppeteer's own choice would add --headless=new.
      headless: false,
      userDataDir: profile,
      args,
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
      await Promise.race([close(), new Promise((r) => setTimeout(r, 10000))]);
    } finally {
      try { browser.process()?.kill('SIGKILL'); } catch { /* gone */ }
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// Why a browser test cannot run here (no built page at webDir, or no
// chromium), or null.
function missingBrowser(webDir) {
  if (!fs.existsSync(path.join(webDir, 'index.html')))
    return `${webDir} holds no built page: bash scripts/web.sh build (make web) makes it`;
  if (!findChromium()) return 'chromium is not installed (make test-deps installs it)';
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

module.exports = { serve, servedSize, findChromium, launch, missingBrowser, unavailable };
