#!/usr/bin/env node
// errors_test.js TEST_SITE_DIR FILE...: the test web.scenario_errors. Each
// file is one the driver refuses (tests/scenarios/errors: its first line
// says "# error at line N"); played through the page it must stop with an
// error at that line too: the page's front door refuses what the driver's
// refuses, and the player refuses what the driver refuses before an event.
//
// Skipped (77) without a built page or the browser, except under CI=true.
'use strict';

const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');
const { missingBrowser, unavailable } = require('./lib/browser');

async function main() {
  const [webDir, ...files] = process.argv.slice(2);
  if (!webDir || files.length === 0) {
    console.error('usage: errors_test.js TEST_SITE_DIR FILE...');
    return 2;
  }
  const missing = missingBrowser(webDir);
  if (missing) return unavailable(missing);

  const want = new Map();
  for (const f of files) {
    const m = /^# error at line (\d+)/.exec(fs.readFileSync(f, 'utf8'));
    if (!m) {
      console.log(`FAIL ${f}: first line must be '# error at line N'`);
      return 1;
    }
    want.set(f, Number(m[1]));
  }
  const child = spawn(process.execPath, [path.join(__dirname, 'play_scenarios.js'), webDir, ...files],
                      { stdio: ['ignore', 'inherit', 'pipe'] });
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const code = await new Promise((resolve) => child.on('close', (c, signal) => resolve(signal ? -1 : c)));
  let status = 0;
  if (code !== 2) {
    console.log(`FAIL: the page's run exited with ${code}, not 2`);
    status = 1;
  }
  for (const [f, line] of want) {
    const errors = err.split('\n').filter((l) => l.startsWith(f + ':') && / error: /.test(l) &&
                                               !l.includes(': page console: '));
    const at = errors.map((l) => Number(l.slice(f.length + 1).split(':')[0]));
    if (at.length === 1 && at[0] === line) continue;
    console.log(`FAIL ${f}: the driver stops at line ${line}; through the page: ` +
                (errors.length ? errors.map((l) => l.slice(f.length + 1)).join(' | ') : 'no error'));
    const console_ = err.split('\n').filter((l) => l.startsWith(f + ': page console: '));
    for (const l of console_.slice(-5)) console.log('  ' + l);
    status = 1;
  }
  if (status === 0) console.log(`the page stops each of the ${files.length} files where the driver does`);
  return status;
}

main().then((code) => { process.exitCode = code; }, (e) => {
  console.error(e.stack || String(e));
  process.exitCode = 2;
});
