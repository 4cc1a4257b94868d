#!/usr/bin/env node
// A small static server for the web version: serves a folder on 127.0.0.1 only.
//   node tools/web_serve.js DIR [PORT]     (PORT 0 takes a free one; the address is printed)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || 'build/web/site');
const port = Number(process.argv[3] || 8000);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png',
};

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') { res.writeHead(405); res.end(); return; }
  let name;
  try { name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname); } catch { res.writeHead(400); res.end(); return; }
  if (name.endsWith('/')) name += 'index.html';
  // Only files inside the site folder.
  const file = path.join(root, path.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) { res.writeHead(403); res.end(); return; }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) { res.writeHead(404, {'Content-Type': 'text/plain'}); res.end('not found'); return; }
    const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
    // Compressed as a static host would serve it.
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '') && !/\.png$/.test(file);
    if (gzip) headers['Content-Encoding'] = 'gzip'; else headers['Content-Length'] = st.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') { res.end(); return; }
    const stream = fs.createReadStream(file);
    (gzip ? stream.pipe(zlib.createGzip({level: 6})) : stream).pipe(res);
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log(`Pasta Kitchen is served at http://127.0.0.1:${server.address().port}/`);
});
