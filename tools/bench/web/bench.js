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
//
// Then the phone profile (PHONE_ROUNDS rounds, none when 0): each page in a
// chromium of its own with the processor slowed 4x and the network at 1.6
// Mbps down, 750 kbps up and 150 ms of latency, the page's and its service
// worker's alike. For each: the first frame, the main window taking input
// (the bare page: its first frame), the bytes that came before it (the
// page's and its worker's, compressed as sent), then, once the worker is
// active, the server stopped and the network off, the same page opened again
// (its offline start).
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, servedSize, launch: launchChromium } = require('../../../tests/web/lib/browser');
const deps = require('../../../tests/web/lib/deps');

const [siteDir, bareDir, roundsArg, idleArg, settleArg, detailArg, phoneArg] = process.argv.slice(2);
const rounds = Number(roundsArg);
const phoneRounds = phoneArg === undefined ? rounds : Number(phoneArg);
const idleSeconds = Number(idleArg);
const settleSeconds = Number(settleArg);
const detail = detailArg === '1';
for (const [name, v] of [['rounds', rounds], ['idle seconds', idleSeconds], ['settle seconds', settleSeconds],
                         ['phone rounds', phoneRounds]]) {
  if (!Number.isFinite(v) || v < 0 || (name === 'rounds' && v < 1) ||
      (name.endsWith('rounds') && !Number.isInteger(v))) {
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
  const mark = { largest: [], timeOrigin: performance.timeOrigin };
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
    // And the changes to the page at rest, by the window they fall in and
    // what changed (an attribute by its name).
    mark.mutations = {};
    new MutationObserver((records) => {
      if (!mark.counting) return;
      for (const r of records) {
        const target = r.target.nodeType === 1 ? r.target : r.target.parentElement;
        const where = target?.closest('[data-window]')?.dataset.window || target?.id || target?.tagName || '?';
        const key = `${where} ${r.type === 'attributes' ? r.attributeName : r.type}`;
        mark.mutations[key] = (mark.mutations[key] || 0) + 1;
      }
    }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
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


// ---- the phone profile

const PHONE = {
  cpuRate: 4,
  network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
};
const OFFLINE = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

// The requests one DevTools session sees, with the times of their parts
// (monotonic seconds, one clock for every session of the browser).
function watchRequests(cdp, requests) {
  cdp.on('Network.requestWillBeSent', (e) => {
    if (!requests.has(e.requestId)) {
      requests.set(e.requestId, { url: e.request.url, type: e.type, wallTime: e.wallTime, start: e.timestamp,
                                  chunks: [], bytes: null });
    }
  });
  cdp.on('Network.responseReceived', (e) => {
    const r = requests.get(e.requestId);
    if (r) r.status = e.response.status;
  });
  cdp.on('Network.dataReceived', (e) => {
    const r = requests.get(e.requestId);
    if (r) r.chunks.push([e.timestamp, e.encodedDataLength]);
  });
  cdp.on('Network.loadingFinished', (e) => {
    const r = requests.get(e.requestId);
    if (r) { r.bytes = e.encodedDataLength; r.end = e.timestamp; }
  });
  cdp.on('Network.loadingFailed', (e) => {
    const r = requests.get(e.requestId);
    if (r) { r.failed = e.errorText; r.end = e.timestamp; }
  });
}

// The bytes of the requests that had come by `until` (monotonic seconds): a
// finished one whole, headers included; one still coming by its parts so far.
function bytesBy(requests, until) {
  let total = 0;
  for (const r of requests.values()) {
    if (r.start > until) continue;
    if (r.end !== undefined && r.end <= until && r.bytes !== null) total += r.bytes;
    else for (const [t, n] of r.chunks) if (t <= until) total += n;
  }
  return total;
}

// Every service worker of the browser, as it starts: held until it is under
// `conditions()` (the page's emulation does not reach a worker) and its
// requests are watched, then let go.
async function watchWorkers(browser, requests, conditions) {
  const root = await browser.target().createCDPSession();
  const sessions = [];
  root.on('Target.attachedToTarget', async (e) => {
    const s = root.connection().session(e.sessionId);
    if (!s) return;
    sessions.push(s);
    watchRequests(s, requests);
    try {
      await s.send('Network.enable');
      await s.send('Network.emulateNetworkConditions', conditions());
    } catch { /* the worker went */ }
    s.send('Runtime.runIfWaitingForDebugger').catch(() => {});
  });
  await root.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
                                            filter: [{ type: 'service_worker', exclude: false }] });
  return {
    count: () => sessions.length,
    set: (c) => Promise.all(sessions.map((s) => s.send('Network.emulateNetworkConditions', c).catch(() => {}))),
  };
}

// One page under the phone profile: a first visit, then an offline start.
// `server` is {url, stop, start}: the page's own server, stopped for the
// offline start and started again after it.
async function measurePhone(who, server) {
  const spec = PAGES[who];
  const url = server.url() + (who === 'bare' ? 'bare.html?sw' : '');
  const { browser, close } = await launch();
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    const cdp = await page.createCDPSession();
    const pageRequests = new Map(), workerRequests = new Map();
    let conditions = PHONE.network;
    const workers = await watchWorkers(browser, workerRequests, () => conditions);
    watchRequests(cdp, pageRequests);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', PHONE.network);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: PHONE.cpuRate });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e.message || e)));
    await page.evaluateOnNewDocument(instrument, spec.sel);
    const visit = async (what) => {
      await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
      try {
        await page.waitForFunction(() => window.__kvBench.readyFrame !== undefined &&
                                         window.__kvBench.complete !== undefined,
                                   { timeout: 120000, polling: 100 });
      } catch (e) {
        const mark = await page.evaluate(() => window.__kvBench).catch(() => ({}));
        throw new Error(`${who} (phone, ${what}): the page did not come to rest (${JSON.stringify(mark)}` +
                        `${errors.length ? '; ' + errors.join('; ') : ''})`);
      }
      return page.evaluate(() => {
        const nav = performance.getEntriesByType('navigation')[0];
        return { ...window.__kvBench, response: nav ? [nav.responseStart, nav.responseEnd, nav.domInteractive] : [] };
      });
    };

    const first = await visit('first visit');
    // The main window's taking input on the browser's monotonic clock, by
    // the page's own request's two stamps.
    const doc = [...pageRequests.values()].find((r) => r.type === 'Document');
    const inputAt = doc.start + ((first.timeOrigin + first.readyFrame) / 1000 - doc.wallTime);
    const pageBytes = bytesBy(pageRequests, inputAt), workerBytes = bytesBy(workerRequests, inputAt);
    const workerRequestsBefore = [...workerRequests.values()].filter((r) => r.start <= inputAt).length;

    // Offline: once the worker is active, with the server stopped and the
    // network off for the page and its worker.
    const active = await page.evaluate(() => Promise.race([
      navigator.serviceWorker.ready.then((r) => !!r.active),
      new Promise((r) => setTimeout(() => r(false), 120000))]));
    if (!active) throw new Error(`${who} (phone): no service worker became active`);
    const workerBytesAll = bytesBy(workerRequests, Infinity);
    await server.stop();
    conditions = OFFLINE;
    let offline;
    try {
      await cdp.send('Network.emulateNetworkConditions', OFFLINE);
      await workers.set(OFFLINE);
      offline = await visit('offline');
      offline.controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    } finally {
      await server.start();
    }
    if (!offline.controlled) throw new Error(`${who} (phone): the offline start was not the worker's`);
    return {
      firstFrame: first.firstFrame,
      input: first.readyFrame,
      bytes: pageBytes + workerBytes,
      pageBytes,
      workerBytes,
      workerRequestsBefore,
      workerBytesAll,
      offlineFirstFrame: offline.firstFrame,
      offlineInput: offline.readyFrame,
      mark: first,
      offlineMark: offline,
      requests: [...pageRequests.values()],
      workerRequests: [...workerRequests.values()],
      inputAt,
      errors,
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
function report(name, values, digits, unit = '', goal = '') {
  const v = [...values].sort((a, b) => a - b);
  console.log(`${name}: ${fixed(median(v), digits)}${unit} (rounds ${fixed(v[0], digits)} to ` +
              `${fixed(v[v.length - 1], digits)}${unit})${goal ? ` (goal: ${goal})` : ''}`);
}
const kB = (b) => (b / 1000).toFixed(1) + ' kB';

// A server that can be stopped and started again on the same port (the same
// origin, so that the service worker and its cache stay the page's).
async function restartable(dir) {
  let server = await serve(dir);
  const { port } = server;
  return {
    url: () => server.url,
    stop: () => server.close(),
    start: async () => { server = await serve(dir, { port }); },
    close: () => server.close(),
  };
}

async function main() {
  const site = await restartable(siteDir);
  const bare = await restartable(bareDir);
  const servers = { game: site, bare };
  const results = { game: [], bare: [] };
  const phone = { game: [], bare: [] };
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
        got[who] = await measure(who, servers[who].url());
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
    if (phoneRounds > 0) {
      console.log(`bench web phone: ${phoneRounds} rounds, processor ${PHONE.cpuRate}x slower, network ` +
                  `${PHONE.network.downloadThroughput * 8 / 1e6} Mbps down, ` +
                  `${PHONE.network.uploadThroughput * 8 / 1e3} kbps up, ${PHONE.network.latency} ms latency`);
    }
    for (let round = 1; round <= phoneRounds; round++) {
      const order = round % 2 ? ['game', 'bare'] : ['bare', 'game'];
      const got = {};
      for (const who of order) {
        got[who] = await measurePhone(who, servers[who]);
        phone[who].push(got[who]);
      }
      const line = (who) => {
        const r = got[who];
        return `${who} first frame ${fixed(r.firstFrame, 1)} ms, input ${fixed(r.input, 1)} ms, ` +
               `${kB(r.bytes)} before it (page ${kB(r.pageBytes)}, worker ${kB(r.workerBytes)} in ` +
               `${r.workerRequestsBefore} requests), offline first frame ${fixed(r.offlineFirstFrame, 1)} ms, ` +
               `input ${fixed(r.offlineInput, 1)} ms`;
      };
      console.log(`phone round ${round}: ${line('game')}; ${line('bare')}`);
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

  if (phoneRounds > 0) {
    const pg = phone.game, pb = phone.bare;
    const pr = (key) => pg.map((r, i) => r[key] / pb[i][key]);
    const pFrame = pr('firstFrame'), pInput = pr('input'), pOffline = pr('offlineFirstFrame');
    const pOfflineInput = pr('offlineInput');
    console.log(`phone per-round ratios: first frame ${pFrame.map((x) => fixed(x, 3)).join(' ')}; ` +
                `input ${pInput.map((x) => fixed(x, 3)).join(' ')}; ` +
                `offline first frame ${pOffline.map((x) => fixed(x, 3)).join(' ')}; ` +
                `offline input ${pOfflineInput.map((x) => fixed(x, 3)).join(' ')}`);
    report('web phone first frame game', pg.map((r) => r.firstFrame), 1, ' ms');
    report('web phone first frame bare', pb.map((r) => r.firstFrame), 1, ' ms');
    report('web phone first frame ratio game/bare', pFrame, 2, '', 'at most 1.5');
    report('web phone input game', pg.map((r) => r.input), 1, ' ms');
    report('web phone input bare', pb.map((r) => r.input), 1, ' ms');
    report('web phone input ratio game/bare', pInput, 2);
    report('web phone bytes before input game', pg.map((r) => r.bytes), 0, '',
           'at most 350000, gzip as served');
    report('web phone bytes before input bare', pb.map((r) => r.bytes), 0);
    report('web phone worker bytes before input game', pg.map((r) => r.workerBytes), 0);
    report('web phone offline first frame game', pg.map((r) => r.offlineFirstFrame), 1, ' ms');
    report('web phone offline first frame bare', pb.map((r) => r.offlineFirstFrame), 1, ' ms');
    report('web phone offline start ratio game/bare', pOffline, 2, '', 'at most 1.5');
    report('web phone offline input game', pg.map((r) => r.offlineInput), 1, ' ms');
    report('web phone offline input ratio game/bare', pOfflineInput, 2);
  }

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
        if (m.mutations) {
          console.log(`    changes to the page at rest: ${Object.entries(m.mutations).sort((x, y) => y[1] - x[1])
            .map(([k, n]) => `${k} ${n}`).join(', ') || 'none'}`);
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

  if (detail && phoneRounds > 0) {
    for (const who of ['game', 'bare']) {
      const rs = phone[who];
      console.log(`detail phone ${who}:`);
      rs.forEach((r, i) => {
        for (const [what, m] of [['first visit', r.mark], ['offline', r.offlineMark]]) {
          console.log(`  round ${i + 1} ${what}: shown ${fixed(m.shown, 1)} ms, first frame ` +
                      `${fixed(m.firstFrame, 1)} ms, pictures and fonts ${fixed(m.complete, 1)} ms, ` +
                      `main window ${fixed(m.ready, 1)} ms, input ${fixed(m.readyFrame, 1)} ms; the page's ` +
                      `answer from ${m.response.slice(0, 2).map((t) => fixed(t, 1)).join(' to ')} ms, ` +
                      `parsed by ${fixed(m.response[2] ?? NaN, 1)} ms`);
        }
        if (r.errors.length) console.log(`    page errors: ${r.errors.join('; ')}`);
      });
      const last = rs[rs.length - 1];
      const t0 = last.requests.length ? last.requests[0].start : 0;
      const at = (t) => (t === undefined ? '-' : fixed((t - t0) * 1000, 0)).padStart(6);
      console.log(`  requests of round ${rs.length}'s first visit, input at ${fixed(last.input, 0)} ms ` +
                  `(bytes, status, start and end from the page's first request):`);
      for (const [whose, list] of [['page', last.requests], ['worker', last.workerRequests]]) {
        for (const q of list) {
          if (q.start > last.inputAt) continue;
          const got = q.bytes !== null ? q.bytes : q.chunks.reduce((a, [, n]) => a + n, 0);
          console.log(`    ${whose.padEnd(6)} ${String(got).padStart(8)} ${q.status ?? '-'} ${at(q.start)} ` +
                      `${at(q.end)} ms ${q.url.replace(/^http:\/\/[^/]+/, '')}${q.failed ? ' (' + q.failed + ')' : ''}`);
        }
      }
    }
  }
}

main().catch((e) => {
  console.error(`bench web: ${e.stack || e}`);
  process.exit(1);
});
