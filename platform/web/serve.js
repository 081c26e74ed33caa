// A small static web server for the built page (node, nothing to install):
//   node platform/web/serve.js DIR [PORT]
// Serves DIR on localhost (PORT 0 or none: 8080, or the next free port) and
// prints the address. Any other static server works just as well.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const root = path.resolve(process.argv[2] || '.');
const wanted = process.argv[3] === undefined ? 8080 : Number(process.argv[3]);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

const server = http.createServer((req, res) => {
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch (e) {
    res.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    res.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': st.size,
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(file).pipe(res);
  });
});

let port = wanted;
server.on('error', (e) => {
  // A taken default port: try the next ones (a port given outright must be free).
  if (e.code === 'EADDRINUSE' && process.argv[3] === undefined && port < wanted + 20) {
    server.listen(++port, '127.0.0.1');
    return;
  }
  console.error(`serve: ${e.message}`);
  process.exit(1);
});
server.on('listening', () => {
  console.log(`Bloom is served at http://localhost:${server.address().port}/ (Ctrl+C stops it)`);
});
server.listen(port, '127.0.0.1');
