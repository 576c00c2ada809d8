#!/usr/bin/env node
// scenarios_test.js SIM TEST_SITE_DIR FILE...: the test web.scenarios. Plays
// the files through the page's test build (play_scenarios.js) and with the native driver
// SIM, and passes when the page passes them all and passes exactly as many
// expect lines as the driver: a page that skipped or lost checks would
// otherwise pass with fewer.
//
// Without a built page or without the browser the test is skipped (exit 77),
// except under CI=true, where either is a failure.
'use strict';

const path = require('path');
const { spawn, spawnSync } = require('child_process');
const { missingBrowser, unavailable } = require('./lib/browser');


function total(stdout) {
  const lines = stdout.trimEnd().split('\n');
  const m = /^(\d+) passed, (\d+) failed$/.exec(lines[lines.length - 1] || '');
  return m ? { passed: Number(m[1]), failed: Number(m[2]) } : null;
}

async function main() {
  const [sim, webDir, ...files] = process.argv.slice(2);
  if (!sim || !webDir || files.length === 0) {
    console.error('usage: scenarios_test.js SIM TEST_SITE_DIR FILE...');
    return 2;
  }
  const missing = missingBrowser(webDir);
  if (missing) return unavailable(missing);

  const native = spawnSync(sim, files, { encoding: 'utf8', maxBuffer: 64 << 20 });
  const nativeTotal = total(native.stdout || '');
  if (native.status !== 0 || !nativeTotal) {
    console.log(`FAIL: the native driver does not pass these files (exit ${native.status}):`);
    process.stdout.write(native.stdout || '');
    process.stdout.write(native.stderr || '');
    return 1;
  }

  const child = spawn(process.execPath, [path.join(__dirname, 'play_scenarios.js'), webDir, ...files],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (d) => {
    out += d;
    process.stdout.write(d);
  });
  const code = await new Promise((resolve) => child.on('close', (c, signal) => resolve(signal ? 2 : c)));
  const pageTotal = total(out);
  if (code !== 0) return code;
  if (!pageTotal) {
    console.log('FAIL: the page run printed no total');
    return 1;
  }
  if (pageTotal.passed !== nativeTotal.passed) {
    console.log(`FAIL: the page passed ${pageTotal.passed} expect lines, the native driver ` +
                `${nativeTotal.passed} on the same ${files.length} files`);
    return 1;
  }
  console.log(`the page and the native driver both pass ${pageTotal.passed} expect lines ` +
              `in ${files.length} files`);
  return 0;
}

main().then((code) => { process.exitCode = code; }, (e) => {
  console.error(e.stack || String(e));
  process.exitCode = 2;
});
