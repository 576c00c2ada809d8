// Plays scenario files through the page's test build: the file's bytes, as
// they are, go to the program in the page, whose scenario interpreter (the
// headless driver's, tools/scenario) plays them there with real DOM events
// on the page's elements and prints the driver's lines. Here the file is
// read with the driver's bounds, and what the page printed comes back.
'use strict';

const fs = require('fs');

const MAX_SCENARIO_BYTES = 16 * 1024 * 1024;

class ScriptError extends Error {}

// A piece of text fit for an error line: control bytes written out visibly
// and at most maxBytes of UTF-8, cut at a character boundary, with "…"
// where it was cut.
function shortened(text, maxBytes = 200) {
  let out = '';
  let size = 0;
  for (const ch of text) {
    const c = ch.codePointAt(0);
    let piece;
    if (c === 0) piece = '\\0';
    else if (c === 9) piece = '\\t';
    else if (c === 10) piece = '\\n';
    else if (c === 13) piece = '\\r';
    else if (c < 0x20 || c === 0x7f) piece = '\\x' + c.toString(16).toUpperCase().padStart(2, '0');
    else piece = ch;
    const bytes = Buffer.byteLength(piece);
    if (size + bytes > maxBytes) return out + '…';
    out += piece;
    size += bytes;
  }
  return out;
}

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
    if (st.size > MAX_SCENARIO_BYTES)
      return { error: `the file is larger than ${MAX_SCENARIO_BYTES >> 20} MB` };
    const bytes = Buffer.alloc(st.size + 1);
    let size = 0;
    for (;;) {
      const n = fs.readSync(fd, bytes, size, bytes.length - size, null);
      if (n === 0) break;
      size += n;
      if (size > MAX_SCENARIO_BYTES)
        return { error: `the file is larger than ${MAX_SCENARIO_BYTES >> 20} MB` };
      if (size === bytes.length) return { error: 'the file grew while it was read' };
    }
    return { bytes: bytes.subarray(0, size) };
  } catch (e) {
    return { error: 'cannot read the file: ' + (e.message || e.code) };
  } finally {
    fs.closeSync(fd);
  }
}

// One call of kvarnus.test.play, given up on when the page does not answer
// within limitMs: {out, err, passed, failed, error}.
async function playInPage(page, name, bytes, more, limitMs) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new ScriptError(
      `the page did not answer within ${limitMs / 1000} s`)), limitMs);
  });
  try {
    return await Promise.race([
      page.evaluate((n, hex, m) => window.kvarnus.test.play(n, hex, { more: m }),
                    name, Buffer.from(bytes).toString('hex'), more),
      late]);
  } finally {
    clearTimeout(timer);
  }
}

// Lines played one piece at a time into one page, for a test that looks at
// the page between them; each piece must pass all its checks.
class Session {
  constructor(name, page, limitMs) {
    this.name = name;
    this.page = page;
    this.limitMs = limitMs;
  }

  async begin() { await this.play(''); this.begun = true; }

  async play(lines) {
    const r = await playInPage(this.page, this.name, Buffer.from(lines + '\n'), true, this.limitMs);
    if (r.error || r.failed || r.out || r.err) throw new ScriptError(`${lines}: ${r.out}${r.err}`);
    return r;
  }
}

module.exports = { MAX_SCENARIO_BYTES, ScriptError, Session, playInPage, readScenario, shortened };
