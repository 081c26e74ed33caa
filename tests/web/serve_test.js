// The page's web server (platform/web/serve.js) asked for every kind of
// path a browser, a curious visitor or a hostile one might send, in a
// folder laid out like a build folder: the page's files beside the
// build's own files and a link into the system's folders.
//   node tests/web/serve_test.js
// It serves the page's files (their compressed twins where the browser
// takes them), answers 404 to everything else (a link, even one inside the
// folder, included), 405 to methods but GET and HEAD, 400 to absolute-form
// targets, cuts off a request whose headers never end, and is still serving
// after the last request.
'use strict';
const { spawn } = require('child_process');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const fs = require('fs');

let failed = 0;
function check(what, ok, detail) {
  console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${what}${ok || detail === undefined ? '' : ': ' + JSON.stringify(detail)}`);
  if (!ok) failed++;
}

// A build folder: the page, the build's files, and outside it a folder
// standing for the system's include folder, reached through links.
function buildFolder() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'bloom-serve-'));
  const root = path.join(top, 'build-web'), outside = path.join(top, 'system');
  fs.mkdirSync(path.join(root, 'third-party'), { recursive: true });
  fs.mkdirSync(outside);
  fs.mkdirSync(path.join(root, 'icons'));
  const page = { 'index.html': '<!doctype html>page', 'bloom.js': 'var game;', 'bloom.wasm': '\0asm',
                 'title.0123456789ab.pack': 'pictures', 'icons/app_icon_16.png': 'icon' };
  for (const [name, text] of Object.entries(page)) fs.writeFileSync(path.join(root, name), text);
  // compressed twins, one of them a link out of the folder
  fs.writeFileSync(path.join(root, 'bloom.js.br'), 'brotli');
  fs.writeFileSync(path.join(root, 'bloom.js.gz'), 'gzip');
  fs.symlinkSync(path.join(top, 'private.txt'), path.join(root, 'bloom.wasm.gz'));
  fs.writeFileSync(path.join(root, 'CMakeCache.txt'), 'CMAKE_HOME=secret');
  fs.writeFileSync(path.join(outside, 'rapidxml.hpp'), 'the system\'s header');
  fs.symlinkSync(outside, path.join(root, 'third-party', 'rapidxml'));
  fs.writeFileSync(path.join(top, 'private.txt'), 'not for the page');
  return { top, root, page };
}

function serve(root) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '../../platform/web/serve.js'), root, '0']);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(String(d));
      if (m) resolve({ server, port: Number(m[1]) });
    });
    server.stderr.on('data', (d) => process.stderr.write(d));
    server.on('exit', (code) => reject(new Error(`the server stopped before serving (${code})`)));
  });
}

// The path goes out exactly as written, not tidied by a URL parser.
function get(port, rawPath, headers = {}, method = 'GET') {
  return new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port, path: rawPath, method, headers }, (res) => {
      let body = '';
      res.on('data', (d) => (body += d));
      res.on('end', () => resolve({ status: res.statusCode, body, encoding: res.headers['content-encoding'],
                                    allow: res.headers.allow, tag: res.headers.etag }));
    });
    req.on('error', (e) => resolve({ status: 0, body: String(e.code || e) }));
    req.end();
  });
}

// Seconds until the server ends a connection that sends the start of a
// request and then nothing.
function stalled(port) {
  return new Promise((resolve) => {
    const from = Date.now();
    const socket = net.connect(port, '127.0.0.1', () => socket.write('GET / HTTP/1.1\r\nHost: x\r\n'));
    socket.on('error', () => {});
    socket.on('close', () => resolve((Date.now() - from) / 1000));
    socket.resume();
  });
}

function sendRaw(port, bytes) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.end(bytes));
    socket.on('error', () => resolve());
    socket.on('close', () => resolve());
    socket.resume();
  });
}

(async () => {
  const { top, root, page } = buildFolder();
  // The page's own file as a link leading out of the folder.
  const pack = 'title.0123456789ab.pack';
  fs.renameSync(path.join(root, pack), path.join(top, pack));
  fs.symlinkSync(path.join(top, 'private.txt'), path.join(root, pack));
  // A link inside the folder, named like a package, to the build's own files.
  fs.symlinkSync('CMakeCache.txt', path.join(root, 'level1.0123456789ab.pack'));
  const { server, port } = await serve(root);
  let stopped = null;
  server.on('exit', (code, signal) => (stopped = signal || code));
  try {
    console.log('the page:');
    for (const [at, name] of [['/', 'index.html'], ['/index.html', 'index.html'], ['/bloom.js', 'bloom.js'],
                              ['/bloom.wasm', 'bloom.wasm'], ['/bloom.js?v=2', 'bloom.js'],
                              ['/icons/app_icon_16.png', 'icons/app_icon_16.png']]) {
      const r = await get(port, at);
      check(`GET ${at} is ${name}`, r.status === 200 && r.body === page[name] && !r.encoding, r);
    }

    console.log('compressed where the browser takes it:');
    for (const [accepts, body, encoding] of [['gzip, deflate, br', 'brotli', 'br'], ['gzip', 'gzip', 'gzip'],
                                             ['identity', 'var game;', undefined]]) {
      const r = await get(port, '/bloom.js', { 'Accept-Encoding': accepts });
      check(`GET /bloom.js taking ${accepts} is ${encoding || 'plain'}`,
            r.status === 200 && r.body === body && r.encoding === encoding, r);
    }
    console.log('a copy the browser has is not sent again:');
    for (const accepts of ['br', 'identity']) {
      const first = await get(port, '/bloom.js', { 'Accept-Encoding': accepts });
      const again = await get(port, '/bloom.js', { 'Accept-Encoding': accepts, 'If-None-Match': first.tag });
      check(`asked again with its tag (taking ${accepts}), 304 and no body`,
            !!first.tag && again.status === 304 && again.body === '', { first: first.tag, again });
    }
    const plain = await get(port, '/bloom.js');
    const other = await get(port, '/bloom.js', { 'Accept-Encoding': 'br', 'If-None-Match': plain.tag });
    check('the tag of the plain file does not stand for its compressed twin', other.status === 200 &&
          other.body === 'brotli', other);
    const linked = await get(port, '/bloom.wasm', { 'Accept-Encoding': 'gzip' });
    check('a twin that is a link out of the folder is not sent', linked.body === '\0asm' && !linked.encoding, linked);

    // The icons' folder becomes a link to another folder of the build.
    fs.mkdirSync(path.join(root, 'more-icons'));
    fs.writeFileSync(path.join(root, 'more-icons', 'app_icon_32.png'), 'an icon of the build');
    fs.renameSync(path.join(root, 'icons'), path.join(root, 'real-icons'));
    fs.symlinkSync('more-icons', path.join(root, 'icons'));

    console.log('everything else is not found, and the server stays:');
    const refused = [
      '/%00',                                      // a NUL in the name
      '/bloom.js%00.png',
      '/CMakeCache.txt',                           // the build's own files
      '/build.ninja',
      '/third-party/rapidxml/rapidxml.hpp',        // through a link out of the folder
      '/title.0123456789ab.pack',                  // a page file that is a link out of the folder
      '/level1.0123456789ab.pack',                 // a page file that is a link to the build's files
      '/icons/app_icon_32.png',                    // through a folder that is a link
      'http://localhost/bloom.js',                 // absolute-form targets
      '/bloom.js.br',                              // a twin is sent only in place of its file
      '/icons/../CMakeCache.txt',
      '/other.0123456789ab.pack.txt',
      '/../private.txt',                           // climbing out
      '/%2e%2e/private.txt',
      '/third-party/../../private.txt',
      '/..%2fprivate.txt',                         // encoded slashes
      '/third-party%2frapidxml%2frapidxml.hpp',
      '/%5c..%5cprivate.txt',                      // backslashes
      '/%E0%A4%A',                                 // a broken escape
      '/index.html/',
      '//etc/passwd',
      '/' + 'a'.repeat(5000),
    ];
    for (const at of refused) {
      const r = await get(port, at);
      const status = at.startsWith('/') ? 404 : 400;
      check(`GET ${at.length > 60 ? at.slice(0, 40) + '...' : at} answers ${status}`, r.status === status, r);
    }
    for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS', 'TRACE', 'PATCH']) {
      const r = await get(port, '/', {}, method);
      check(`${method} / answers 405, naming GET and HEAD`, r.status === 405 && r.allow === 'GET, HEAD', r);
    }
    const head = await get(port, '/bloom.js', {}, 'HEAD');
    check('HEAD /bloom.js answers 200 without a body', head.status === 200 && head.body === '', head);
    const cut = await stalled(port);
    check('a request whose headers never end is cut off after about 10 s', cut >= 8 && cut <= 14, cut);
    await sendRaw(port, 'this is not HTTP\r\n\r\n');
    await sendRaw(port, 'GET /\0 HTTP/1.1\r\nHost: x\r\n\r\n');
    const after = await get(port, '/bloom.js');
    check('after all of them the page is still served', stopped === null && after.status === 200, { stopped, after });
  } catch (e) {
    check('the server test ran to its end', false, String((e && e.stack) || e));
  } finally {
    server.kill();
    fs.rmSync(top, { recursive: true, force: true });
  }
  console.log(failed === 0 ? 'all passed' : `${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
})();
