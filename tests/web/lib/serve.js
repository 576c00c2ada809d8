// The static server of the browser tests and the browser bench: the files
// under one folder on 127.0.0.1, as a static host sends them. Text, scripts, JSON and WebAssembly go gzip-compressed
// to a client that accepts gzip (compressed once, at level 9, and kept);
// pictures, fonts and the tune, compressed already, go as they are, with
// byte ranges for the media element. Nothing outside the folder is served.
// A server can be made a slow link (server.slow), in any browser alike.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.ogg': 'audio/ogg',
  '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.js', '.css', '.json', '.wasm', '.svg', '.txt']);

function acceptsGzip(req) {
  return (req.headers['accept-encoding'] || '').split(',')
    .some((part) => part.trim().split(';')[0].trim().toLowerCase() === 'gzip');
}

// "bytes=A-B", "bytes=A-" or "bytes=-N" of a file of `size` bytes, or null.
function byteRange(header, size) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(header || '');
  if (!m || (m[1] === '' && m[2] === '')) return null;
  let start, end;
  if (m[1] === '') {
    start = Math.max(0, size - Number(m[2]));
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === '' ? size - 1 : Math.min(Number(m[2]), size - 1);
  }
  return start <= end && start < size ? { start, end } : null;
}

// A link of `bytesPerSecond` that every response shares, each answered
// `latencyMs` late; off (null), bytes go as fast as they can, those held
// back included.
class Link {
  constructor() {
    this.set(null);
  }

  set(speed) {
    this.speed = speed;
    this.free = 0;  // when the link has sent what it was given
    for (const wake of this.waiting || []) wake();
    this.waiting = new Set();
  }

  // Resolves when `ms` have passed, or at once once the link is no longer slow.
  pause(ms) {
    if (!this.speed || ms <= 0) return Promise.resolve();
    return new Promise((resolve) => {
      const wake = () => {
        clearTimeout(timer);
        this.waiting.delete(wake);
        resolve();
      };
      const timer = setTimeout(wake, ms);
      this.waiting.add(wake);
    });
  }

  answer() {
    return this.pause(this.speed ? this.speed.latencyMs : 0);
  }

  // Sends `body` (a Buffer or a readable stream) at the link's speed, a
  // few milliseconds' worth at a time.
  async send(res, body) {
    if (!this.speed) {
      if (Buffer.isBuffer(body)) res.end(body);
      else body.pipe(res);
      return;
    }
    const chunks = Buffer.isBuffer(body) ? [body] : body;
    try {
      for await (const chunk of chunks) {
        for (let at = 0; at < chunk.length;) {
          const piece = this.speed ? Math.max(512, Math.round(this.speed.bytesPerSecond / 50)) : chunk.length;
          const part = chunk.subarray(at, at + piece);
          at += part.length;
          if (this.speed) {
            const now = Date.now();
            this.free = Math.max(this.free, now) + (part.length * 1000) / this.speed.bytesPerSecond;
            await this.pause(this.free - now);
          }
          if (res.destroyed) return;
          if (!res.write(part)) await new Promise((r) => res.once('drain', r));
        }
      }
      res.end();
    } catch {
      res.destroy();
    } finally {
      if (!Buffer.isBuffer(body)) body.destroy();
    }
  }
}

// serve(root, {port}): resolves to {url, port, slow, close}. A port given
// serves the same origin again (a site that was offline comes back).
// slow({bytesPerSecond, latencyMs}) makes it a slow link, slow(null) a fast
// one again.
function serve(root, { port: wanted = 0 } = {}) {
  const top = fs.realpathSync(root);
  const packed = new Map();  // real path -> {mtimeMs, body}
  const link = new Link();
  const server = http.createServer(async (req, res) => {
    await link.answer();
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    let real;
    try {
      real = fs.realpathSync(path.join(top, path.normalize(name)));
    } catch {
      res.writeHead(404).end();
      return;
    }
    if (!real.startsWith(top + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    let st;
    try {
      st = fs.statSync(real);
    } catch {
      st = null;
    }
    if (!st || !st.isFile()) {
      res.writeHead(404).end();
      return;
    }
    const ext = path.extname(real).toLowerCase();
    const headers = {
      'Content-Type': TYPES[ext] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Last-Modified': st.mtime.toUTCString(),
    };
    if (COMPRESSED.has(ext)) {
      headers.Vary = 'Accept-Encoding';
      if (acceptsGzip(req)) {
        let entry = packed.get(real);
        if (!entry || entry.mtimeMs !== st.mtimeMs) {
          entry = { mtimeMs: st.mtimeMs, body: zlib.gzipSync(fs.readFileSync(real), { level: 9 }) };
          packed.set(real, entry);
        }
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = entry.body.length;
        res.writeHead(200, headers);
        if (req.method === 'HEAD') res.end();
        else link.send(res, entry.body);
        return;
      }
    }
    headers['Accept-Ranges'] = 'bytes';
    let start = 0, end = st.size - 1, status = 200;
    if (req.headers.range) {
      const range = byteRange(req.headers.range, st.size);
      if (!range) {
        res.writeHead(416, { 'Content-Range': `bytes */${st.size}` }).end();
        return;
      }
      ({ start, end } = range);
      status = 206;
      headers['Content-Range'] = `bytes ${start}-${end}/${st.size}`;
    }
    headers['Content-Length'] = end - start + 1;
    res.writeHead(status, headers);
    if (req.method === 'HEAD' || st.size === 0) {
      res.end();
      return;
    }
    link.send(res, fs.createReadStream(real, { start, end }));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(wanted, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        port,
        slow: (speed) => link.set(speed),
        close: () => new Promise((r) => {
          link.set(null);
          server.closeAllConnections?.();
          server.close(r);
        }),
      });
    });
  });
}

// The bytes the whole folder weighs as this server sends it to a client that
// accepts gzip: each compressible file compressed, the rest as they are.
function servedSize(root) {
  let total = 0, files = 0;
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(p);
      else if (entry.isFile()) {
        const ext = path.extname(p).toLowerCase();
        total += COMPRESSED.has(ext) ? zlib.gzipSync(fs.readFileSync(p), { level: 9 }).length
                                     : fs.statSync(p).size;
        files++;
      }
    }
  };
  walk(fs.realpathSync(root));
  return { bytes: total, files };
}

module.exports = { serve, servedSize };
