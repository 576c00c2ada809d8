#!/usr/bin/env node
// play_scenarios.js TEST_SITE_DIR FILE...: plays each scenario file through
// the page's test build (TEST_SITE_DIR/index.html, build/web-test) in a headless browser, as
// build/bin/kvarnus-sim plays it against the game: a fresh page per file,
// whose program interprets the file (lib/player.js), every event a real DOM
// event on its control's element, every expect on a control checked on the
// page and in the game. Prints what the driver prints
// (FILE:LINE: PATH: expected X, got Y; errors as FILE:LINE: error: ...; last
// "N passed, M failed") and exits as it does: 0, 1 when an expect failed, 2
// when a file could not be run.
//
// Settings: KVARNUS_BROWSER (chromium, the default, or firefox; lib/browser.js),
// KVARNUS_WEB_TEST_MODULES (where puppeteer-core is installed; else
// BUILD_WEB_DIR/../web-tests), KVARNUS_WEB_FILE_SECONDS (how long one
// file may take before the page counts as hung; 600), KVARNUS_WEB_JOBS
// (pages playing at once; 1), KVARNUS_WEB_VERBOSE=1 (the page's console).
'use strict';

const fs = require('fs');
const path = require('path');
const deps = require('./lib/deps');
const { serve, keepFocus, launch } = require('./lib/browser');
const { ScriptError, playInPage, readScenario, shortened } = require('./lib/player');

function setting(name, fallback, min, max) {
  const v = process.env[name];
  if (v === undefined || v === '') return fallback;
  const n = Number(v);
  if (!Number.isInteger(n) || n < min || n > max) {
    console.error(`${name} must be a whole number from ${min} to ${max}`);
    process.exit(2);
  }
  return n;
}

// Text written for one file, kept until the files before it are printed.
class Buffered {
  constructor() { this.parts = []; }
  write(s) { this.parts.push(s); }
  toString() { return this.parts.join(''); }
}

async function playFile(state, name, out, err) {
  const read = readScenario(name);
  if (read.error) {
    err.write(`${name}:0: error: ${read.error}\n`);
    return { passed: 0, failed: 0, error: true };
  }
  if (!state.browser) state.browser = await launch(state.puppeteer);
  const page = await state.browser.newPage();
  // Every page keeps the focus, as a player's page does: with two pages in
  // one browser, the one coming back to the front would otherwise be sent a
  // focusin for its focused control, a move of the focus the file never made.
  await keepFocus(page);
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(`[${m.type()}] ${m.text()}`));
  try {
    await page.goto(state.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(() => !!(window.kvarnus && window.kvarnus.test),
                               { timeout: 60000, polling: 50 });
  } catch (e) {
    err.write(`${name}:0: error: the page did not offer kvarnus.test: ${shortened(e.message)}\n`);
    await page.close().catch(() => {});
    return { passed: 0, failed: 0, error: true };
  }
  let result;
  let hung = false;
  try {
    const r = await playInPage(page, name, read.bytes, false, state.fileMs);
    out.write(r.out);
    err.write(r.err);
    result = { passed: r.passed, failed: r.failed, error: r.error };
  } catch (e) {
    // the page stopped answering, or the browser or the connection failed:
    // this file cannot be played, and the browser is not to be trusted
    err.write(`${name}:0: error: ${e instanceof ScriptError ? '' : 'the browser failed: '}` +
              `${shortened(String(e.message || e))}\n`);
    result = { passed: 0, failed: 0, error: true };
    hung = true;
  }
  if (hung && state.browser) {
    const b = state.browser;
    state.browser = null;
    await b.close().catch(() => {});
  }
  if (result.error || process.env.KVARNUS_WEB_VERBOSE === '1')
    for (const l of consoleLines.slice(-40)) err.write(`${name}: page console: ${l}\n`);
  if (state.browser) {
    await Promise.race([page.close().catch(() => {}), new Promise((r) => setTimeout(r, 10000))]);
  }
  return result;
}

async function main() {
  const [webDir, ...files] = process.argv.slice(2);
  if (!webDir || files.length === 0) {
    console.error('usage: play_scenarios.js TEST_SITE_DIR FILE...');
    return 2;
  }
  if (!fs.existsSync(path.join(webDir, 'index.html'))) {
    console.error(`${webDir} holds no test build of the page (index.html): bash scripts/web.sh build makes it`);
    return 2;
  }
  const state = {
    puppeteer: deps.puppeteer(webDir),
    fileMs: setting('KVARNUS_WEB_FILE_SECONDS', 600, 1, 36000) * 1000,
    browser: null,
  };
  const jobs = setting('KVARNUS_WEB_JOBS', 1, 1, 16);
  const server = await serve(webDir);
  state.url = server.url;
  let passed = 0, failed = 0, error = false;
  try {
    // Files play `jobs` at a time in one browser; each file's lines are
    // printed together, in the order of the files.
    const results = new Array(files.length);
    let nextFile = 0, nextPrint = 0;
    const flush = () => {
      while (nextPrint < files.length && results[nextPrint]) {
        const r = results[nextPrint++];
        process.stdout.write(r.out.toString());
        process.stderr.write(r.err.toString());
        passed += r.result.passed;
        failed += r.result.failed;
        error = error || r.result.error;
      }
    };
    const worker = async () => {
      while (nextFile < files.length) {
        const i = nextFile++;
        const out = new Buffered(), err = new Buffered();
        const result = await playFile(state, files[i], out, err);
        results[i] = { out, err, result };
        flush();
      }
    };
    state.browser = await launch(state.puppeteer);
    await Promise.all(Array.from({ length: Math.min(jobs, files.length) }, worker));
  } finally {
    if (state.browser) await state.browser.close();
    await server.close();
  }
  process.stdout.write(`${passed} passed, ${failed} failed\n`);
  return error ? 2 : failed > 0 ? 1 : 0;
}

main().then((code) => { process.exitCode = code; }, (e) => {
  console.error(e instanceof ScriptError ? e.message : e.stack || String(e));
  process.exitCode = 2;
});
