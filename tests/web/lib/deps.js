// puppeteer-core for the browser tests, installed from the committed lock
// file into a folder of the build (never into the source tree), with
// `npm ci --ignore-scripts`: no package's install script runs and no browser
// is downloaded; the tests drive Debian's chromium.
//
// The folder is KVARNUS_WEB_TEST_MODULES, or web-tests beside the built
// site's folder (build/web -> build/web-tests). It is installed again
// whenever the lock file changes. Two tests starting at once take turns.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const SOURCE = path.join(__dirname, '..');

function modulesDir(webDir) {
  const set = process.env.KVARNUS_WEB_TEST_MODULES;
  if (set) return path.resolve(set);
  return path.join(path.dirname(path.resolve(webDir)), 'web-tests');
}

function lockHash() {
  return crypto.createHash('sha256')
    .update(fs.readFileSync(path.join(SOURCE, 'package-lock.json'))).digest('hex');
}

function installed(dir, hash) {
  try {
    return fs.readFileSync(path.join(dir, '.installed'), 'utf8') === hash &&
           fs.existsSync(path.join(dir, 'node_modules', 'puppeteer-core', 'package.json'));
  } catch {
    return false;
  }
}

function sleep(ms) {
  Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, ms);
}

// A lock folder holding the owner's pid; one left by a process that is gone
// is taken over.
function withLock(dir, fn) {
  const lock = path.join(dir, '.installing');
  const deadline = Date.now() + 10 * 60 * 1000;
  for (;;) {
    try {
      fs.mkdirSync(lock);
      fs.writeFileSync(path.join(lock, 'pid'), String(process.pid));
      break;
    } catch (e) {
      if (e.code !== 'EEXIST') throw e;
      let owner = 0;
      try { owner = Number(fs.readFileSync(path.join(lock, 'pid'), 'utf8')); } catch { /* just made */ }
      let alive = true;
      if (owner > 0) {
        try { process.kill(owner, 0); } catch (err) { alive = err.code === 'EPERM'; }
      }
      if (!alive) {
        fs.rmSync(lock, { recursive: true, force: true });
        continue;
      }
      if (Date.now() > deadline) throw new Error(`${lock} is held by process ${owner}`);
      sleep(500);
    }
  }
  try {
    return fn();
  } finally {
    fs.rmSync(lock, { recursive: true, force: true });
  }
}

// Installs when needed; returns the folder holding node_modules.
function ensure(webDir) {
  const dir = modulesDir(webDir);
  const hash = lockHash();
  if (installed(dir, hash)) return dir;
  fs.mkdirSync(dir, { recursive: true });
  withLock(dir, () => {
    if (installed(dir, hash)) return;
    for (const f of ['package.json', 'package-lock.json'])
      fs.copyFileSync(path.join(SOURCE, f), path.join(dir, f));
    fs.rmSync(path.join(dir, '.installed'), { force: true });
    process.stderr.write(`installing puppeteer-core into ${dir}\n`);
    const npm = process.platform === 'win32' ? 'npm.cmd' : 'npm';
    const r = spawnSync(npm, ['ci', '--ignore-scripts', '--no-audit', '--no-fund',
                              '--loglevel=error'], {
      cwd: dir,
      stdio: ['ignore', 'inherit', 'inherit'],
      env: { ...process.env, PUPPETEER_SKIP_DOWNLOAD: '1', npm_config_ignore_scripts: 'true' },
      timeout: 10 * 60 * 1000,
    });
    if (r.error) throw new Error(`npm ci could not run: ${r.error.message}`);
    if (r.status !== 0) throw new Error(`npm ci failed in ${dir} (exit ${r.status})`);
    fs.writeFileSync(path.join(dir, '.installed'), hash);
  });
  return dir;
}

function puppeteer(webDir) {
  const dir = ensure(webDir);
  return require(require.resolve('puppeteer-core', { paths: [dir] }));
}

module.exports = { ensure, puppeteer, modulesDir };

// node lib/deps.js BUILD_WEB_DIR: install now (a test's setup step).
if (require.main === module) {
  try {
    const dir = ensure(process.argv[2] || path.join(SOURCE, '..', '..', 'build', 'web'));
    console.log(`puppeteer-core is installed in ${dir}`);
  } catch (e) {
    console.error(e.message);
    process.exit(1);
  }
}
