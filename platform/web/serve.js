// A small static web server for the built page (node, nothing to install):
//   node platform/web/serve.js DIR [PORT]
// Serves the page in DIR on localhost (PORT 0 or none: 8080, or the next
// free port) and prints the address. Any other static server works just as
// well; this one serves the page's own files and nothing else, and a file's
// precompressed twin (FILE.br, FILE.gz, made by pack.js) to a browser that
// takes that encoding.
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
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.pack': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
};

// The page's own files. Nothing else of the folder is served (a build
// folder also holds the build's own files and links to the system's), and
// nothing through a link, wherever it leads: a link named like a page file
// could show any file of the build.
const pageFiles = new Set(['index.html', 'packages.js', 'app.js', 'bloom.js', 'bloom.wasm', 'packages.json',
                           'manifest.webmanifest', 'sw.js', 'lang.js', 'bloom-font.woff2']);
// The packages, named after their contents (a language's pictures of text
// as "words-es.<hash>.pack"), and the app's icons.
const pageNames = [/^[a-z0-9]+(-[A-Za-z_]+)?\.[0-9a-f]{12}\.pack$/, /^icons\/app_icon_(maskable_)?[0-9]+\.png$/];
let realRoot;
try {
  realRoot = fs.realpathSync(root);
} catch (e) {
  console.error(`serve: there is no folder ${root}`);
  process.exit(2);
}

// The file a request names, or null. Any path at all is safe to ask for:
// bad escapes, NULs, encoded slashes and ".." simply name no page file.
function pageFile(url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch (e) {
    return null;
  }
  if (name === '/') name = '/index.html';
  name = name.slice(1);
  return pageFiles.has(name) || pageNames.some((n) => n.test(name)) ? path.join(root, name) : null;
}

function notFound(res) {
  res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
}

// The page file itself, with no link on its way from the page's folder.
function notThroughALink(file, real) {
  return real === path.join(realRoot, path.relative(root, file));
}

// Only GET and HEAD of a path: other methods and absolute-form targets
// ("GET http://host/x") are refused, with why.
function refused(req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { 'Allow': 'GET, HEAD', 'Content-Type': 'text/plain' }).end('only GET and HEAD\n');
    return true;
  }
  if (!req.url.startsWith('/')) {
    res.writeHead(400, { 'Content-Type': 'text/plain', 'Connection': 'close' }).end('a path, please\n');
    return true;
  }
  return false;
}

// The compressed twin of a page file in the best encoding the browser
// takes, or null.
function twin(real, accepted, done) {
  const encodings = [['br', '.br'], ['gzip', '.gz']].filter(([e]) => new RegExp(`\\b${e}\\b`).test(accepted || ''));
  const next = (i) => {
    if (i >= encodings.length) return done(null);
    const file = real + encodings[i][1];
    // a twin that is a link is no twin
    fs.lstat(file, (err, st) => (err || !st.isFile() ? next(i + 1) : done({ encoding: encodings[i][0], file, st })));
  };
  next(0);
}

// A visitor that never finishes its request's headers is cut off after 10 s
// (checked every second), not held for a minute.
const server = http.createServer({ headersTimeout: 10000, connectionsCheckingInterval: 1000 }, (req, res) => {
  if (refused(req, res)) return;
  const file = pageFile(req.url);
  if (!file) return notFound(res);
  fs.realpath(file, (linkErr, real) => {
    if (linkErr || !notThroughALink(file, real)) return notFound(res);
    fs.lstat(real, (err, st) => {
      if (err || !st.isFile()) return notFound(res);
      twin(real, req.headers['accept-encoding'], (packed) => {
        // A browser (or the service worker) that has the file already asks
        // whether it changed, and gets no second copy when it did not.
        const sent = packed ? packed.st : st;
        const tag = `W/"${packed ? packed.encoding + '-' : ''}${sent.size.toString(16)}-${Math.floor(sent.mtimeMs).toString(16)}"`;
        const headers = {
          'Content-Type': types[path.extname(file)] || 'application/octet-stream',
          'Content-Length': sent.size,
          'Cache-Control': 'no-cache',
          'ETag': tag,
          'Vary': 'Accept-Encoding',
        };
        if (packed) headers['Content-Encoding'] = packed.encoding;
        if ((req.headers['if-none-match'] || '').split(/\s*,\s*/).includes(tag)) {
          res.writeHead(304, { 'Cache-Control': 'no-cache', 'ETag': tag, 'Vary': 'Accept-Encoding' });
          return res.end();
        }
        res.writeHead(200, headers);
        if (req.method === 'HEAD') return res.end();
        const stream = fs.createReadStream(packed ? packed.file : real);
        stream.on('error', () => res.destroy());
        stream.pipe(res);
      });
    });
  });
});
// A request that is not HTTP at all ends its own connection, not the server.
server.on('clientError', (e, socket) => {
  if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\n\r\n');
  else socket.destroy();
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
