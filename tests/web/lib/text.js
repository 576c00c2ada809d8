// The pieces of a scenario line as the headless driver reads and writes them
// (tools/sim/script_text.cpp, scenario_file.cpp), so that the page's run reads
// the same files and prints the same lines.
'use strict';

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
const MAX_SCENARIO_BYTES = 16 * 1024 * 1024;
const MAX_LINE_BYTES = 64 * 1024;

// Decimal or 0x hexadecimal, an optional leading '-'; null when malformed or
// outside [min, max].
function parseNumber(text, min, max) {
  let value;
  if (/^-0[xX]/.test(text) && text.length > 3) {
    if (text.length > 3 + 8 || !/^[0-9a-fA-F]+$/.test(text.slice(3))) return null;
    value = -parseInt(text.slice(3), 16);
  } else if (/^0[xX]/.test(text) && text.length > 2) {
    if (text.length > 2 + 8 || !/^[0-9a-fA-F]+$/.test(text.slice(2))) return null;
    const bits = parseInt(text.slice(2), 16);
    // A word that does not fit a signed field is read as its bit pattern.
    value = max <= INT32_MAX && bits > INT32_MAX ? bits | 0 : bits;
  } else {
    if (!/^-?[0-9]+$/.test(text)) return null;
    value = Number(text);  // past 2^53 it is out of every range anyway
  }
  if (value < min || value > max) return null;
  return value;
}

// Hex digits, blanks only between whole bytes; the bytes as a Buffer or null.
function parseHex(hex) {
  const bytes = [];
  let high = -1;
  for (const c of hex) {
    if (c === ' ' || c === '\t') {
      if (high >= 0) return null;
      continue;
    }
    if (!/^[0-9a-fA-F]$/.test(c)) return null;
    const digit = parseInt(c, 16);
    if (high < 0) {
      high = digit;
    } else {
      bytes.push(high * 16 + digit);
      high = -1;
    }
  }
  if (high >= 0) return null;
  return Buffer.from(bytes);
}

function formatHex(bytes) {
  return Buffer.from(bytes).toString('hex').toUpperCase();
}

function quote(text) {
  let out = '"';
  for (const c of text) {
    if (c === '"') out += '\\"';
    else if (c === '\\') out += '\\\\';
    else if (c === '\n') out += '\\n';
    else if (c === '\r') out += '\\r';
    else out += c;
  }
  return out + '"';
}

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

// File names stay inside the working directory: the reason when one does
// not, or null.
function unsafeName(name) {
  if (name === '' || name.startsWith('/')) return 'file name must be relative: ' + name;
  if (name.split('/').includes('..')) return 'file name must stay in the working folder: ' + name;
  return null;
}

// The key names of the format; the hidden combination's letters are the
// game's to say (kvarnus.test.keyCode).
function isKeyName(name) {
  return /^[A-Z]$/.test(name) ||
         ['Up', 'Down', 'Enter', 'Escape', 'HOLD1', 'HOLD2', 'HOLD3', 'TRIGGER'].includes(name);
}

// The lines of a scenario file as the driver splits them: at '\n', with no
// empty line after a final one.
function splitLines(bytes) {
  const lines = [];
  let start = 0;
  while (start < bytes.length) {
    let end = bytes.indexOf(0x0a, start);
    if (end < 0) end = bytes.length;
    lines.push(bytes.subarray(start, end));
    start = end + 1;
  }
  return lines;
}

module.exports = {
  INT32_MIN, INT32_MAX, MAX_SCENARIO_BYTES, MAX_LINE_BYTES,
  parseNumber, parseHex, formatHex, quote, shortened, unsafeName, isKeyName,
  splitLines,
};
