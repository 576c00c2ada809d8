// Plays one scenario file through the page, as the headless driver plays it
// against the game (tools/sim/scenario_runner.cpp): the same commands, the
// same checks, the same lines printed. Each event is a real DOM event on the
// element of its control; each expect on a control's property checks both
// what the page shows and what the game holds.
'use strict';

const fs = require('fs');
const text = require('./text');
const { install } = require('./page_side');

class ScriptError extends Error {}

function fail(message) {
  throw new ScriptError(message);
}

function arity(t, min, max) {
  if (t.length < min || t.length > max) fail(`wrong number of arguments for '${t[0].text}'`);
}

const EVENTS = ['click', 'move', 'keydown', 'keyup', 'type', 'focus', 'ok', 'yes', 'no', 'close'];
const BOX_KINDS = ['plain', 'warning', 'question', 'error'];
const COLOURS = ['windowtext', 'black', 'red'];

// The file's bytes, refused as the driver refuses them: only a regular file,
// opened without waiting, of at most 16 MB.
function readScenario(name) {
  let fd;
  try {
    fd = fs.openSync(name, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
  } catch (e) {
    return { error: 'cannot read the file: ' + (e.message || e.code) };
  }
  try {
    const st = fs.fstatSync(fd);
    if (!st.isFile()) return { error: 'not a regular file' };
    if (st.size > text.MAX_SCENARIO_BYTES)
      return { error: `the file is larger than ${text.MAX_SCENARIO_BYTES >> 20} MB` };
    const bytes = Buffer.alloc(st.size + 1);
    let size = 0;
    for (;;) {
      const n = fs.readSync(fd, bytes, size, bytes.length - size, null);
      if (n === 0) break;
      size += n;
      if (size > text.MAX_SCENARIO_BYTES)
        return { error: `the file is larger than ${text.MAX_SCENARIO_BYTES >> 20} MB` };
      if (size === bytes.length) return { error: 'the file grew while it was read' };
    }
    return { bytes: bytes.subarray(0, size) };
  } catch (e) {
    return { error: 'cannot read the file: ' + (e.message || e.code) };
  } finally {
    fs.closeSync(fd);
  }
}

class Player {
  // page: a fresh page of the page's test build; out/err: writable
  // streams for the check lines and the error lines.
  constructor(name, page, { out, err, commandMs }) {
    this.name = name;
    this.page = page;
    this.out = out;
    this.err = err;
    this.commandMs = commandMs;
    this.limitMs = commandMs;  // the command's own: longer for a long wait
    this.passed = 0;
    this.failed = 0;
    this.error = false;
    this.line = 0;
    this.pageErrors = [];
    this.hung = false;  // the page stopped answering: its browser is not to be trusted
    page.on('pageerror', (e) => this.pageErrors.push(String(e && e.message ? e.message : e)));
  }

  // One call into the page, given up on when the page does not answer.
  async inPage(fn, ...args) {
    let timer;
    const late = new Promise((_, reject) => {
      timer = setTimeout(() => {
        this.hung = true;
        reject(new ScriptError(`the page did not answer within ${this.limitMs / 1000} s`));
      }, this.limitMs + 5000);
    });
    try {
      return await Promise.race([this.page.evaluate(fn, ...args), late]);
    } finally {
      clearTimeout(timer);
    }
  }

  // A call of kvarnus.test; its exception is an error of the file.
  async api(name, ...args) {
    const r = await this.inPage((n, a) => window.__kvPlayer.call(n, a), name, args);
    if (r.error !== undefined) fail(r.error);
    return r.value;
  }

  // The program started as the driver starts it; before the file's first
  // command, or before lines played one by one (play).
  async begin(musicMissing) {
    await this.install();
    await this.settledAfter(await this.inPage((m) => window.__kvPlayer.start(m), musicMissing));
  }

  // One line of a scenario file, outside a file: a ScriptError when the
  // driver would stop there, or when an expect fails.
  async play(line) {
    const failed = this.failed;
    const t = await this.api('tokenize', line);
    if (t.length) await this.execute(t);
    if (this.failed !== failed) fail(`${line}: the check failed`);
  }

  async install() {
    if (!this.installed) await this.inPage(install, this.commandMs);
    this.installed = true;
  }

  async run(lines) {
    try {
      await this.install();
      this.lines = lines;
      this.next = 0;
      const first = await this.nextCommand();
      const musicMissing = first !== null && first.length === 2 && first[0].text === 'music' &&
                           first[1].text === 'missing';
      await this.begin(musicMissing);
      if (first !== null && !musicMissing) await this.execute(first);
      for (let t; (t = await this.nextCommand()) !== null;) await this.execute(t);
      this.line = lines.length;
      if (await this.inPage(() => window.__kvPlayer.openModals()))
        fail('the file ends while a modal window or box is open');
    } catch (e) {
      if (!(e instanceof ScriptError)) throw e;
      this.err.write(`${this.name}:${this.line}: error: ${text.shortened(e.message)}\n`);
      this.error = true;
    }
    return { passed: this.passed, failed: this.failed, error: this.error };
  }

  async nextCommand() {
    while (this.next < this.lines.length) {
      const bytes = this.lines[this.next++];
      this.line = this.next;
      if (bytes.length > text.MAX_LINE_BYTES)
        fail(`the line is longer than ${text.MAX_LINE_BYTES} bytes`);
      const line = bytes.toString('utf8');
      const first = line.search(/[^ \t\r]/);
      if (first < 0 || line[first] === '#') continue;
      return this.api('tokenize', line);
    }
    return null;
  }

  // What follows every command: the game settled, nothing refused, no
  // exception in the page.
  async settledAfter(r) {
    if (r.error !== undefined) fail(r.error);
    if (this.pageErrors.length) fail('the page threw: ' + this.pageErrors.join('; '));
    // the first, as the driver stops at it (a refused press leaves no click)
    if (r.refusals && r.refusals.length) fail(r.refusals[0]);
  }

  async event(e) {
    await this.settledAfter(await this.inPage((x) => window.__kvPlayer.event(x), e));
  }

  async execute(t) {
    const cmd = t[0].text;
    this.limitMs = this.commandMs;
    if (t[0].quoted) fail('a command cannot be quoted');
    // Once the program has been asked to end, the toolkit delivers nothing more;
    // the page would take the event and the game drop it.
    if (EVENTS.includes(cmd) && (await this.api('terminated')))
      fail(`the program has ended: '${cmd}' is not delivered`);
    switch (cmd) {
      case 'click': {
        arity(t, 2, 3);
        const right = t.length === 3;
        if (right && t[2].text !== 'right') fail('unknown mouse button: ' + t[2].text);
        return this.event({ kind: 'click', path: t[1].text, button: right ? 2 : 0 });
      }
      case 'move':
        arity(t, 2, 2);
        return this.event({ kind: 'move', path: t[1].text });
      case 'keydown':
      case 'keyup':
        arity(t, 3, 3);
        return this.event({ kind: 'key', path: t[1].text, name: t[2].text, down: cmd === 'keydown',
                            known: !t[2].quoted && text.isKeyName(t[2].text) });
      case 'focus':
        arity(t, 2, 2);
        return this.event({ kind: 'focus', path: t[1].text });
      case 'type':
        arity(t, 3, 3);
        if (!t[2].quoted) {
          // the control's name is checked first, as the driver does
          const missing = await this.inPage((p) => window.__kvPlayer.missing(p), t[1].text);
          if (missing) fail(missing);
          fail('the typed text must be quoted');
        }
        return this.event({ kind: 'type', path: t[1].text, text: t[2].text });
      case 'wait': {
        arity(t, 2, 2);
        const ms = text.parseNumber(t[1].text, 0, text.INT32_MAX);
        if (ms === null || t[1].quoted) fail('malformed time: ' + t[1].text);
        // ten hours of virtual time take the page about 12 s
        this.limitMs = this.commandMs + Math.round(ms / 500);
        await this.api('wait', ms);
        return this.settledAfter(await this.inPage((l) => window.__kvPlayer.after(l), this.limitMs));
      }
      case 'ok':
      case 'yes':
      case 'no':
        arity(t, 1, 1);
        return this.event({ kind: 'answer', answer: cmd });
      case 'close':
        arity(t, 2, 2);
        return this.event({ kind: 'close', window: t[1].text });
      case 'set':
        arity(t, 3, 3);
        await this.api('set', t[1].text, t[2].text, t[2].quoted);
        return this.settledAfter(await this.inPage(() => window.__kvPlayer.after()));
      case 'music':
        arity(t, 2, 2);
        if (t[1].text !== 'missing') fail('unknown music command: ' + t[1].text);
        return this.api('musicMissing');
      case 'file':
        return this.file(t);
      case 'expect':
        return this.expect(t);
      case 'dump':
        arity(t, 1, 1);
        return this.dump();
      default:
        return fail('unknown command: ' + cmd);
    }
  }

  async file(t) {
    if (t.length < 2) fail("file needs 'write' or 'mkdir'");
    if (t[1].text === 'mkdir') {
      arity(t, 3, 3);
      const bad = text.unsafeName(t[2].text);
      if (bad) fail(bad);
      return this.api('fileMkdir', t[2].text);
    }
    if (t[1].text !== 'write') fail('unknown file command: ' + t[1].text);
    arity(t, 4, 4);
    const bytes = text.parseHex(t[3].text);
    if (!bytes || !t[3].quoted) fail('malformed hex bytes');
    const bad = text.unsafeName(t[2].text);
    if (bad) fail(bad);
    return this.api('fileWrite', t[2].text, text.formatHex(bytes));
  }

  check(path, expected, got) {
    if (expected === got) {
      this.passed++;
      return;
    }
    this.failed++;
    this.out.write(`${this.name}:${this.line}: ${path}: expected ${text.shortened(expected)}, ` +
                   `got ${text.shortened(got)}\n`);
  }

  // One check of two readings, the game's and the page's: where they agree
  // the line is the driver's; where the page shows something else, it says so.
  checkBoth(path, expected, game, shown) {
    if (shown === null || shown === game) return this.check(path, expected, game);
    if (game === expected) return this.check(path, expected, `${shown} on the page`);
    return this.check(path, expected, `${game} (the page shows ${shown})`);
  }

  async expect(t) {
    if (t.length < 2) fail('expect needs a path');
    const what = t[1].text;
    switch (what) {
      case 'terminated':
      case 'running': {
        arity(t, 2, 2);
        const game = (await this.api('terminated')) ? 'terminated' : 'running';
        const shown = (await this.inPage(() => window.__kvPlayer.ended())) ? 'terminated' : 'running';
        return this.checkBoth('program', what, game, shown);
      }
      case 'message': {
        arity(t, 3, 3);
        if (!t[2].quoted) fail('the message must be quoted');
        const box = await this.inPage(() => window.__kvPlayer.box());
        return this.check('message', text.quote(t[2].text),
                          box ? (box.text === null ? 'a box without data-text' : text.quote(box.text))
                              : 'no box');
      }
      case 'box': {
        arity(t, 3, 3);
        const kind = t[2].text;
        if (kind !== 'none' && !BOX_KINDS.includes(kind)) fail('unknown box kind: ' + kind);
        const box = await this.inPage(() => window.__kvPlayer.box());
        return this.check('box', kind, box ? String(box.kind) : 'none');
      }
      case 'modal': {
        arity(t, 3, 3);
        const w = t[2].text;
        if (w !== 'none') {
          const known = await this.inPage((n) => window.__kvPlayer.call('read', [n + '.visible']), w);
          if (known.error !== undefined) fail('unknown window: ' + w);
        }
        const game = await this.api('modalWindow');
        const shown = await this.inPage(() => window.__kvPlayer.modalShown());
        return this.checkBoth('modal', w, game, shown);
      }
      case 'file': {
        arity(t, 4, 4);
        const bytes = text.parseHex(t[3].text);
        if (!bytes || !t[3].quoted) fail('malformed hex bytes');
        const bad = text.unsafeName(t[2].text);
        if (bad) fail(bad);
        const got = await this.api('fileRead', t[2].text);
        return this.check('file ' + t[2].text, `"${text.formatHex(bytes)}"`,
                          got === null ? 'no file'
                            : typeof got === 'string' ? `"${got.replace(/\s/g, '').toUpperCase()}"`
                              : 'a folder');
      }
      case 'nofile': {
        arity(t, 3, 3);
        const bad = text.unsafeName(t[2].text);
        if (bad) fail(bad);
        const got = await this.api('fileRead', t[2].text);
        return this.check('nofile ' + t[2].text, 'no file', got === null ? 'no file' : 'a file');
      }
      default:
        break;
    }
    arity(t, 3, 3);
    const r = await this.inPage((path, token, quoted) => {
      const player = window.__kvPlayer;
      const game = player.call('read', [path]);
      if (game.error !== undefined) return { error: game.error };
      const expected = window.kvarnus.test.expected ? player.call('expected', [path, token, quoted])
                                                    : { none: true };
      return { game: game.value, expected, shown: player.shown(path) };
    }, what, t[2].text, t[2].quoted);
    if (r.error !== undefined) fail(r.error);
    let expected;
    if (r.expected.none) expected = this.expectedValue(what, r.game, t[2]);
    else if (r.expected.error !== undefined) fail(r.expected.error);
    else expected = r.expected.value;
    let shown = null;
    if (r.shown) {
      if (r.shown.missing) fail(`the page shows nothing of ${what}: ${r.shown.missing}`);
      shown = r.shown.text !== undefined ? text.quote(r.shown.text) : r.shown.value;
    }
    return this.checkBoth(what, expected, r.game, shown);
  }

  // The expected value written as the game writes values, for a page that
  // does not say it itself: the type is the one of the value read.
  expectedValue(path, game, token) {
    const malformed = () => fail(`malformed value for ${path}: ${token.text}`);
    if (game.startsWith('"')) {
      if (!token.quoted) malformed();
      return text.quote(token.text);
    }
    if (token.quoted) malformed();
    if (/^-?\d+$/.test(game)) {
      const flag = /\.(visible|enabled)$/.test(path);
      const word = path.startsWith('RandomState.');
      const n = text.parseNumber(token.text, flag ? 0 : word ? 0 : text.INT32_MIN,
                                 flag ? 1 : word ? 0xffffffff : text.INT32_MAX);
      if (n === null) malformed();
      return String(n);
    }
    if (!COLOURS.includes(token.text)) malformed();
    return token.text;
  }

  async dump() {
    const paths = await this.inPage(() => window.__kvPlayer.everything());
    this.out.write(`# ${this.name}:${this.line}: through the page\n`);
    for (const [path, r] of paths)
      if (r.error === undefined) this.out.write(`${path} ${r.value}\n`);
  }
}

module.exports = { Player, readScenario, ScriptError };
