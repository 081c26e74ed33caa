// The page's web server (platform/web/serve.js) asked for every kind of
// path a browser, a curious visitor or a hostile one might send, in a
// folder laid out like a build folder: the page's four files beside the
// build's own files and a link into the system's folders.
//   node tests/web/serve_test.js
// It serves the four files, answers 404 to everything else, and is still
// serving after the last request.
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
  const page = { 'index.html': '<!doctype html>page', 'bloom.js': 'var game;', 'bloom.wasm': '\0asm',
                 'bloom.data': 'pictures' };
  for (const [name, text] of Object.entries(page)) fs.writeFileSync(path.join(root, name), text);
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
function get(port, rawPath) {
  return new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port, path: rawPath, method: 'GET' }, (res) => {
      let body = '';
      res.on('data', (d) => (body += d));
      res.on('end', () => resolve({ status: res.statusCode, body }));
    });
    req.on('error', (e) => resolve({ status: 0, body: String(e.code || e) }));
    req.end();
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
  fs.renameSync(path.join(root, 'bloom.data'), path.join(top, 'bloom.data'));
  fs.symlinkSync(path.join(top, 'private.txt'), path.join(root, 'bloom.data'));
  const { server, port } = await serve(root);
  let stopped = null;
  server.on('exit', (code, signal) => (stopped = signal || code));
  try {
    console.log('the page:');
    for (const [at, name] of [['/', 'index.html'], ['/index.html', 'index.html'], ['/bloom.js', 'bloom.js'],
                              ['/bloom.wasm', 'bloom.wasm'], ['/bloom.js?v=2', 'bloom.js']]) {
      const r = await get(port, at);
      check(`GET ${at} is ${name}`, r.status === 200 && r.body === page[name], r);
    }

    console.log('everything else is not found, and the server stays:');
    const refused = [
      '/%00',                                      // a NUL in the name
      '/bloom.js%00.png',
      '/CMakeCache.txt',                           // the build's own files
      '/build.ninja',
      '/third-party/rapidxml/rapidxml.hpp',        // through a link out of the folder
      '/bloom.data',                               // a page file that is a link out of the folder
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
      check(`GET ${at.length > 60 ? at.slice(0, 40) + '...' : at} answers 404`, r.status === 404, r);
    }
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
