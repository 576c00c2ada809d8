// The browser bench (scripts/bench_web.sh runs it; docs/performance.md, "In a
// browser", explains every figure): the game's page against the bare page,
// each loaded cold in a headless chromium of its own, taking turns over
// several rounds.
//
//   node bench.js SITE_DIR BARE_DIR ROUNDS IDLE_SECONDS SETTLE_SECONDS DETAIL
//
// The server, chromium and puppeteer-core are the browser tests' own
// (tests/web/lib).
//
// For each load: the bytes the DevTools protocol saw arrive (the sum of
// encodedDataLength, compressed as sent), the time from the navigation's
// start to the first frame (the game: its splash; the bare page: its labels),
// and the CPU the page's renderer process used over IDLE_SECONDS at rest
// (the game: from SETTLE_SECONDS after its main window shows).
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, servedSize, launch: launchChromium } = require('../../../tests/web/lib/browser');
const deps = require('../../../tests/web/lib/deps');

const [siteDir, bareDir, roundsArg, idleArg, settleArg, detailArg] = process.argv.slice(2);
const rounds = Number(roundsArg);
const idleSeconds = Number(idleArg);
const settleSeconds = Number(settleArg);
const detail = detailArg === '1';
for (const [name, v] of [['rounds', rounds], ['idle seconds', idleSeconds], ['settle seconds', settleSeconds]]) {
  if (!Number.isFinite(v) || v < 0 || (name === 'rounds' && (v < 1 || !Number.isInteger(v)))) {
    console.error(`bench web: bad ${name}: ${v}`);
    process.exit(2);
  }
}
const puppeteer = deps.puppeteer(siteDir);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- chromium

// A headless chromium on a fresh profile (an empty cache), removed on close.
async function launch() {
  const browser = await launchChromium(puppeteer);
  return { browser, close: () => browser.close() };
}

// ---- the processor time of chromium's processes, from /proc

// Every process under `pid` (chromium's zygotes start the renderers).
function processTree(pid) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8'); } catch { continue; }
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push(Number(name));
  }
  const out = [];
  const todo = [pid];
  while (todo.length) {
    const p = todo.pop();
    out.push(p);
    todo.push(...(children.get(p) || []));
  }
  return out;
}

function processType(pid) {
  try {
    // Chromium's children rewrite their command line into one string.
    const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    const type = /(?:^|[\s\0])--type=([^\s\0]+)/.exec(cmdline);
    if (!type) return 'browser';
    const sub = /(?:^|[\s\0])--utility-sub-type=([^\s\0]+)/.exec(cmdline);
    return sub ? `${type[1]} ${sub[1].replace(/\.mojom\..*$/, '')}` : type[1];
  } catch {
    return 'gone';
  }
}

// Nanoseconds on the processor of each of the process's live threads
// (/proc/PID/task/*/schedstat), as the desktop bench counts them: tid ->
// {name, ns}.
function threadsNs(pid) {
  let tasks;
  try { tasks = fs.readdirSync(`/proc/${pid}/task`); } catch { return null; }
  const out = new Map();
  for (const t of tasks) {
    try {
      const ns = Number(fs.readFileSync(`/proc/${pid}/task/${t}/schedstat`, 'utf8').split(' ')[0]);
      const name = fs.readFileSync(`/proc/${pid}/task/${t}/comm`, 'utf8').trim();
      out.set(t, { name, ns });
    } catch { /* ended */ }
  }
  return out;
}

// pid -> {type, threads}
function sampleTree(rootPid) {
  const m = new Map();
  for (const pid of processTree(rootPid)) {
    const threads = threadsNs(pid);
    if (threads) m.set(pid, { type: processType(pid), threads });
  }
  return m;
}

// What each process used between two samples, in ms, and each of its
// threads by name; a thread that started in between counts whole, one that
// ended is left out.
function treeDelta(before, after) {
  const out = [];
  for (const [pid, a] of after) {
    const b = before.get(pid);
    const threads = {};
    let ms = 0;
    for (const [tid, t] of a.threads) {
      const was = b && b.threads.get(tid);
      const d = (t.ns - (was ? was.ns : 0)) / 1e6;
      threads[t.name] = (threads[t.name] || 0) + d;
      ms += d;
    }
    out.push({ pid, type: a.type, ms, threads });
  }
  return out;
}

// ---- one cold load

// Runs in the page before any of its own scripts: marks when the element
// `first` matches (then the frame after it: two animation frames later) and
// when `ready` matches while `readyNot` does not.
function instrument(sel) {
  const mark = { largest: [] };
  Object.defineProperty(window, '__kvBench', { value: mark });
  // What chromium takes for the largest thing painted, and when it was.
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      const el = e.element;
      const name = el ? (el.closest('[data-control]')?.dataset.control || el.id || el.tagName) : '?';
      mark.largest.push([name, e.size, e.renderTime || e.loadTime]);
    }
  }).observe({ type: 'largest-contentful-paint', buffered: true });
  // With the detail: the timers' callbacks while mark.counting is set, by
  // kind and delay.
  if (sel.countTimers) {
    mark.timers = {};
    const count = (key) => { if (mark.counting) mark.timers[key] = (mark.timers[key] || 0) + 1; };
    const bucket = (ms) => (ms <= 1 ? '0-1' : ms <= 10 ? '2-10' : ms <= 50 ? '11-50' : ms <= 100 ? '51-100' : 'over 100');
    for (const name of ['setTimeout', 'setInterval']) {
      const original = window[name];
      window[name] = function (fn, ms, ...rest) {
        if (typeof fn !== 'function') return original.call(this, fn, ms, ...rest);
        const key = `${name} ${bucket(Number(ms) || 0)} ms`;
        return original.call(this, function (...a) { count(key); return fn.apply(this, a); }, ms, ...rest);
      };
    }
    const raf = window.requestAnimationFrame;
    window.requestAnimationFrame = function (fn) {
      return raf.call(this, function (...a) { count('animation frame'); return fn.apply(this, a); });
    };
  }
  const afterFrame = (key, then) => requestAnimationFrame(() => requestAnimationFrame(() => {
    mark[key] = performance.now();
    if (then) then();
  }));
  // Every picture of the first element drawn and every font in use loaded.
  const complete = () => {
    const el = document.querySelector(sel.first);
    const images = el ? [...el.querySelectorAll('img')] : [];
    Promise.all([document.fonts.ready, ...images.map((img) => img.complete ? null :
      new Promise((r) => { img.addEventListener('load', r); img.addEventListener('error', r); }))])
      .then(() => afterFrame('complete'));
  };
  const observer = new MutationObserver(() => {
    if (mark.shown === undefined && document.querySelector(sel.first)) {
      mark.shown = performance.now();
      afterFrame('firstFrame', complete);
    }
    if (mark.shown !== undefined && mark.ready === undefined && document.querySelector(sel.ready) &&
        !(sel.readyNot && document.querySelector(sel.readyNot))) {
      mark.ready = performance.now();
      afterFrame('readyFrame');
      observer.disconnect();
    }
    const box = document.querySelector('.kv-box .kv-box-text');
    if (box && mark.box === undefined) mark.box = box.dataset.text || box.textContent;
  });
  observer.observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

const PAGES = {
  game: {
    path: '',
    sel: { first: '[data-window="frmZast"]:not([hidden])', ready: '[data-window="frmMain"]:not([hidden])',
           readyNot: '[data-window="frmZast"]:not([hidden])' },
  },
  bare: {
    path: 'bare.html',
    sel: { first: '#last-label', ready: '#last-label' },
  },
};

async function measure(who, base) {
  const spec = PAGES[who];
  const { browser, close } = await launch();
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    const cdp = await page.createCDPSession();
    const requests = new Map();
    cdp.on('Network.requestWillBeSent', (e) => {
      if (!requests.has(e.requestId)) {
        requests.set(e.requestId, { url: e.request.url, data: 0, bytes: null, start: e.timestamp });
      }
    });
    cdp.on('Network.responseReceived', (e) => {
      const r = requests.get(e.requestId);
      if (r) r.status = e.response.status;
    });
    cdp.on('Network.dataReceived', (e) => {
      const r = requests.get(e.requestId);
      if (r) r.data += e.encodedDataLength;
    });
    cdp.on('Network.loadingFinished', (e) => {
      const r = requests.get(e.requestId);
      if (r) {
        r.bytes = e.encodedDataLength;
        r.end = e.timestamp;
      }
    });
    cdp.on('Network.loadingFailed', (e) => {
      const r = requests.get(e.requestId);
      if (r) {
        r.failed = e.errorText;
        r.end = e.timestamp;
      }
    });
    await cdp.send('Network.enable');
    await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e.message || e)));
    await page.evaluateOnNewDocument(instrument, { ...spec.sel, countTimers: detail });
    await page.goto(base + spec.path, { waitUntil: 'domcontentloaded', timeout: 60000 });
    try {
      await page.waitForFunction(() => window.__kvBench.readyFrame !== undefined &&
                                       window.__kvBench.complete !== undefined,
                                 { timeout: 120000, polling: 100 });
    } catch (e) {
      const mark = await page.evaluate(() => window.__kvBench).catch(() => ({}));
      throw new Error(`${who}: the page did not come to rest (${JSON.stringify(mark)}` +
                      `${errors.length ? '; ' + errors.join('; ') : ''})`);
    }
    await sleep(settleSeconds * 1000);
    const pid = browser.process().pid;
    const metricsOf = async () => Object.fromEntries(
      (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    if (detail) await page.evaluate(() => { window.__kvBench.counting = true; });
    const m0 = await metricsOf();
    const s0 = sampleTree(pid);
    await sleep(idleSeconds * 1000);
    const s1 = sampleTree(pid);
    const m1 = await metricsOf();
    if (detail) await page.evaluate(() => { window.__kvBench.counting = false; });
    const mark = await page.evaluate(() => ({ ...window.__kvBench,
      paints: performance.getEntriesByType('paint').map((p) => [p.name, p.startTime]) }));
    const procs = treeDelta(s0, s1);
    const metric = (k) => ((m1[k] || 0) - (m0[k] || 0)) * 1000;
    let bytes = 0;
    for (const r of requests.values()) bytes += r.bytes !== null ? r.bytes : r.data;
    const pageProc = procs.filter((p) => p.type === 'renderer').reduce((a, p) => (a && a.ms >= p.ms ? a : p), null);
    return {
      bytes,
      requests: [...requests.values()],
      firstFrame: mark.firstFrame,
      mark,
      errors,
      // The page's renderer is the one that worked hardest; the others are
      // spares chromium keeps ready, which sleep in both.
      cpu: pageProc ? pageProc.ms : NaN,
      pageThreads: pageProc ? pageProc.threads : {},
      renderers: procs.filter((p) => p.type === 'renderer').reduce((a, p) => a + p.ms, 0),
      browserCpu: procs.reduce((a, p) => a + p.ms, 0),
      procs,
      mainThread: metric('ThreadTime'),
      taskMs: metric('TaskDuration'),
      scriptMs: metric('ScriptDuration'),
      processMs: metric('ProcessTime'),
      layouts: (m1.LayoutCount || 0) - (m0.LayoutCount || 0),
      styles: (m1.RecalcStyleCount || 0) - (m0.RecalcStyleCount || 0),
    };
  } finally {
    await close();
  }
}

// ---- figures

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  const n = v.length;
  return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
const fixed = (x, d) => x.toFixed(d);
function report(name, values, digits, unit = '') {
  const v = [...values].sort((a, b) => a - b);
  console.log(`${name}: ${fixed(median(v), digits)}${unit} (rounds ${fixed(v[0], digits)} to ` +
              `${fixed(v[v.length - 1], digits)}${unit})`);
}
const kB = (b) => (b / 1000).toFixed(1) + ' kB';

async function main() {
  const site = await serve(siteDir);
  const bare = await serve(bareDir);
  const bases = { game: site.url, bare: bare.url };
  const results = { game: [], bare: [] };
  let version = '';
  try {
    {
      const { browser, close } = await launch();
      version = await browser.version();
      await close();
    }
    console.log(`bench web: ${rounds} rounds, ${idleSeconds} s idle each (from ${settleSeconds} s ` +
                `after the page is at rest), ${version}, site ${siteDir}`);
    for (let round = 1; round <= rounds; round++) {
      const order = round % 2 ? ['game', 'bare'] : ['bare', 'game'];
      const got = {};
      for (const who of order) {
        got[who] = await measure(who, bases[who]);
        results[who].push(got[who]);
      }
      const line = (who) => {
        const r = got[who];
        return `${who} ${kB(r.bytes)} in ${r.requests.length} requests, first frame ` +
               `${fixed(r.firstFrame, 1)} ms, cpu ${fixed(r.cpu, 1)} ms (main thread ` +
               `${fixed(r.mainThread, 1)} ms, browser ${fixed(r.browserCpu, 1)} ms)`;
      };
      console.log(`round ${round}: ${line('game')}; ${line('bare')}`);
    }
  } finally {
    await site.close();
    await bare.close();
  }

  const g = results.game, b = results.bare;
  const ratios = (key) => g.map((r, i) => r[key] / b[i][key]);
  const frameRatios = ratios('firstFrame'), cpuRatios = ratios('cpu'), browserRatios = ratios('browserCpu');
  console.log(`per-round ratios: first frame ${frameRatios.map((x) => fixed(x, 3)).join(' ')}; ` +
              `cpu ${cpuRatios.map((x) => fixed(x, 3)).join(' ')}; ` +
              `browser cpu ${browserRatios.map((x) => fixed(x, 3)).join(' ')}`);
  const served = servedSize(siteDir);
  console.log(`web site as served: ${served.bytes} bytes in ${served.files} files, ` +
              `${fixed(served.bytes / 1e6, 2)} MB (goal: at most 2 MB)`);
  report('web cold load bytes game', g.map((r) => r.bytes), 0);
  report('web cold load bytes bare', b.map((r) => r.bytes), 0);
  report('web first frame game', g.map((r) => r.firstFrame), 1, ' ms');
  report('web first frame bare', b.map((r) => r.firstFrame), 1, ' ms');
  report('web first frame ratio game/bare', frameRatios, 2);
  report('web idle cpu game', g.map((r) => r.cpu), 1, ' ms');
  report('web idle cpu bare', b.map((r) => r.cpu), 1, ' ms');
  report('web idle cpu ratio game/bare', cpuRatios, 2);
  report('web idle browser cpu ratio game/bare', browserRatios, 2);

  if (detail) {
    for (const who of ['game', 'bare']) {
      const rs = results[who];
      console.log(`detail ${who}:`);
      rs.forEach((r, i) => {
        const m = r.mark;
        console.log(`  round ${i + 1}: shown ${fixed(m.shown, 1)} ms, first frame ${fixed(m.firstFrame, 1)} ms, ` +
                    `pictures and fonts ${fixed(m.complete, 1)} ms, at rest ${fixed(m.readyFrame, 1)} ms; ` +
                    `paints ${m.paints.map(([n, t]) => `${n} ${fixed(t, 1)}`).join(', ')}; largest painted ` +
                    m.largest.map(([n, size, t]) => `${n} (${size} px) ${fixed(t, 1)}`).join(', '));
        const byType = {};
        for (const p of r.procs) byType[p.type] = (byType[p.type] || 0) + p.ms;
        console.log(`    idle: renderer ${fixed(r.cpu, 1)} ms (all renderers ${fixed(r.renderers, 1)}), ` +
                    Object.entries(byType).map(([t, ms]) => `${t} ${fixed(ms, 1)}`).join(', ') +
                    `; devtools: main thread ${fixed(r.mainThread, 1)} ms, tasks ${fixed(r.taskMs, 1)} ms, ` +
                    `scripts ${fixed(r.scriptMs, 1)} ms, process ${fixed(r.processMs, 1)} ms, ` +
                    `${r.layouts} layouts, ${r.styles} style recalcs`);
        const threads = Object.entries(r.pageThreads).filter(([, ms]) => ms >= 0.5).sort((x, y) => y[1] - x[1]);
        console.log(`    the page's renderer by thread: ${threads.map(([n, ms]) => `${n} ${fixed(ms, 1)}`).join(', ')}`);
        if (m.timers) {
          console.log(`    timers at rest: ${Object.entries(m.timers).sort((x, y) => y[1] - x[1])
            .map(([k, n]) => `${k} ${n}`).join(', ')}`);
        }
        if (m.box) console.log(`    a box was shown: ${JSON.stringify(m.box)}`);
        if (r.errors.length) console.log(`    page errors: ${r.errors.join('; ')}`);
      });
      const last = rs[rs.length - 1];
      console.log(`  requests of round ${rs.length} (bytes, status, start and end from the first request):`);
      const t0 = last.requests.length ? last.requests[0].start : 0;
      const at = (t) => (t === undefined ? '-' : fixed((t - t0) * 1000, 0)).padStart(6);
      for (const q of last.requests) {
        const got = q.bytes !== null ? q.bytes : q.data;
        console.log(`    ${String(got).padStart(8)} ${q.status ?? '-'} ${at(q.start)} ${at(q.end)} ms ` +
                    `${q.url.replace(/^http:\/\/[^/]+/, '')}${q.failed ? ' (' + q.failed + ')' : ''}`);
      }
    }
  }
}

main().catch((e) => {
  console.error(`bench web: ${e.stack || e}`);
  process.exit(1);
});
