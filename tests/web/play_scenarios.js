#!/usr/bin/env node
// play_scenarios.js TEST_SITE_DIR FILE...: plays each scenario file through
// the page's test build (TEST_SITE_DIR/index.html, build/web-test) in headless chromium, as
// build/bin/kvarnus-sim plays it against the game: a fresh page per file,
// every event a real DOM event on its control's element, every expect on a
// control checked on the page and in the game. Prints what the driver prints
// (FILE:LINE: PATH: expected X, got Y; errors as FILE:LINE: error: ...; last
// "N passed, M failed") and exits as it does: 0, 1 when an expect failed, 2
// when a file could not be run.
//
// Settings: KVARNUS_CHROMIUM (the browser; else chromium on PATH),
// KVARNUS_WEB_TEST_MODULES (where puppeteer-core is installed; else
// BUILD_WEB_DIR/../web-tests), KVARNUS_WEB_COMMAND_SECONDS (how long one
// command may take before the page counts as hung; 20, and a wait one
// second more for each 500 s of virtual time), KVARNUS_WEB_JOBS
// (pages playing at once; 1), KVARNUS_WEB_VERBOSE=1 (the page's console).
'use strict';

const fs = require('fs');
const path = require('path');
const deps = require('./lib/deps');
const { serve, launch } = require('./lib/browser');
const { Player, readScenario, ScriptError } = require('./lib/player');
const text = require('./lib/text');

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
  const lines = text.splitLines(read.bytes);
  if (!state.browser) state.browser = await launch(state.puppeteer);
  const page = await state.browser.newPage();
  // Every page keeps the focus, as a player's page does: with two pages in
  // one browser, the one coming back to the front would otherwise be sent a
  // focusin for its focused control, a move of the focus the file never made.
  await page.emulateFocusedPage(true);
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(`[${m.type()}] ${m.text()}`));
  try {
    await page.goto(state.url + 'index.html', { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(() => {
      try {
        window.kvarnus.test.tokenize('wait 1');
        return true;
      } catch {
        return false;
      }
    }, { timeout: 60000, polling: 50 });
  } catch (e) {
    err.write(`${name}:0: error: the page did not offer kvarnus.test: ${text.shortened(e.message)}\n`);
    await page.close().catch(() => {});
    return { passed: 0, failed: 0, error: true };
  }
  const player = new Player(name, page, { out, err, commandMs: state.commandMs });
  let result;
  try {
    result = await player.run(lines);
  } catch (e) {
    // the browser or the connection failed: this file cannot be played
    err.write(`${name}:${player.line}: error: the browser failed: ${text.shortened(String(e.message || e))}\n`);
    result = { passed: player.passed, failed: player.failed, error: true };
    const b = state.browser;
    state.browser = null;
    await b.close().catch(() => {});
  }
  if (player.hung && state.browser) {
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
    commandMs: setting('KVARNUS_WEB_COMMAND_SECONDS', 20, 1, 3600) * 1000,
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
