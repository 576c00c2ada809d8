// The static server of the browser tests and the browser bench: the files
// under one folder on 127.0.0.1, as a static host sends them. Text, scripts, JSON and WebAssembly go gzip-compressed
// to a client that accepts gzip (compressed once, at level 9, and kept);
// pictures, fonts and the tune, compressed already, go as they are, with
// byte ranges for the media element. Nothing outside the folder is served.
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

// serve(root, {port}): resolves to {url, port, close}. A port given serves
// the same origin again (a site that was offline comes back).
function serve(root, { port: wanted = 0 } = {}) {
  const top = fs.realpathSync(root);
  const packed = new Map();  // real path -> {mtimeMs, body}
  const server = http.createServer((req, res) => {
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
        res.end(req.method === 'HEAD' ? undefined : entry.body);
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
    fs.createReadStream(real, { start, end }).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(wanted, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        port,
        close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(r); }),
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
