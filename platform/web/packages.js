// The game's pictures and sounds arrive in packages (platform/web/pack.js
// makes them; packages.json lists them). The page loads this script beside
// bloom.js, so the first package is on its way while the code still loads:
// the title starts as soon as its package is in, and the others follow one
// at a time in play order while the child plays. A screen whose packages
// are not all in yet waits (the page shows how far they are); a download
// that fails is tried again, sooner when the browser says it is back online.
'use strict';
(function () {
  var kRoot = '/assets/';
  var index = null;            // packages.json
  var byName = {};             // package name -> { entry, got, buffer, installed, failed }
  var fs = null;               // the game's file system, once its runtime is up
  var titleHeld = null;        // the runtime's hold on start-up until the title's package is in
  var listeners = [];
  var retryDelay = 1000;
  var retryTimer = 0;
  var loading = false;

  function changed() {
    listeners.slice().forEach(function (f) { f(); });
  }

  // Reads a response to its end, counting the bytes as they come.
  function readAll(response, onBytes) {
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    var reader = response.body.getReader();
    var chunks = [], got = 0;
    function pump() {
      return reader.read().then(function (part) {
        if (part.done) {
          var all = new Uint8Array(got), at = 0;
          chunks.forEach(function (c) { all.set(c, at); at += c.length; });
          return all.buffer;
        }
        chunks.push(part.value);
        got += part.value.length;
        onBytes(got);
        return pump();
      });
    }
    return pump();
  }

  function install(p) {
    if (!fs || p.installed || !p.buffer) return;
    p.entry.files.forEach(function (f) {
      fs.writeFile(kRoot + f[0], new Uint8Array(p.buffer, f[1], f[2]));
    });
    p.buffer = null;
    p.installed = true;
    if (p.entry.name === 'title' && titleHeld) {
      var release = titleHeld;
      titleHeld = null;
      release();
    }
  }

  // Keeps a response in this build's cache, for play offline (sw.js).
  function keep(file, response) {
    if (!window.caches || !index) return;
    caches.open('bloom-' + index.build).then(function (cache) {
      return cache.put(file, response);
    }).catch(function () {});
  }

  function fetchPackage(p) {
    p.failed = false;
    return fetch(p.entry.file).then(function (response) {
      if (!response.ok) throw new Error(p.entry.file + ': ' + response.status);
      keep(p.entry.file, response.clone());
      return readAll(response, function (got) {
        p.got = Math.min(got, p.entry.bytes);
        changed();
      });
    }).then(function (buffer) {
      if (buffer.byteLength !== p.entry.bytes) throw new Error(p.entry.file + ' came in short');
      p.buffer = buffer;
      p.got = p.entry.bytes;
      install(p);
    });
  }

  // The packages one at a time, in play order; after a failure, again after
  // a pause that grows to 15 s.
  function loadNext() {
    if (loading || !index) return;
    var next = index.order.map(function (n) { return byName[n]; }).filter(function (p) {
      return p.got < p.entry.bytes || (!p.installed && !p.buffer);
    })[0];
    if (!next) {
      bloom.allIn = true;
      changed();
      return;
    }
    loading = true;
    fetchPackage(next).then(function () {
      loading = false;
      retryDelay = 1000;
      changed();
      loadNext();
    }, function (e) {
      loading = false;
      next.failed = true;
      next.got = 0;
      console.warn('bloom: ' + (e && e.message ? e.message : e) + '; trying again');
      changed();
      clearTimeout(retryTimer);
      retryTimer = setTimeout(loadNext, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 15000);
    });
  }
  window.addEventListener('online', function () {
    clearTimeout(retryTimer);
    retryDelay = 1000;
    loadNext();
  });

  function loadIndex() {
    return fetch('packages.json').then(function (r) {
      if (!r.ok) throw new Error('packages.json: ' + r.status);
      return r.json();
    }).then(function (list) {
      index = window.bloomLang.packagesFor(list);
      keep('packages.json', new Response(JSON.stringify(list), { headers: { 'Content-Type': 'application/json' } }));
      list.packages.forEach(function (entry) {
        byName[entry.name] = { entry: entry, got: 0, buffer: null, installed: false, failed: false };
      });
      changed();
      loadNext();
    }, function (e) {
      console.warn('bloom: ' + (e && e.message ? e.message : e) + '; trying again');
      failedIndex = true;
      changed();
      retryTimer = setTimeout(function () {
        failedIndex = false;
        loadIndex();
      }, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 15000);
    });
  }
  var failedIndex = false;

  function needed(screen) {
    if (!index) return null;
    return (index.screens[screen] || ['title']).map(function (n) { return byName[n]; });
  }

  var bloom = {
    allIn: false,
    // Called by the game's runtime before it starts: the packages go into
    // its files, and start-up waits for the title's.
    attach: function (runtime) {
      fs = runtime.FS;
      try {
        fs.mkdir(kRoot);
      } catch (e) {}
      Object.keys(byName).forEach(function (n) { install(byName[n]); });
      if (!byName.title || !byName.title.installed) {
        runtime.addRunDependency('bloom-title');
        titleHeld = function () { runtime.removeRunDependency('bloom-title'); };
      }
    },
    // Whether every package the screen needs is in the game's files.
    ready: function (screen) {
      var list = needed(screen);
      return !!list && list.every(function (p) { return p.installed; });
    },
    // How far the screen's packages are: { got, total, failed } in bytes.
    progress: function (screen) {
      var list = needed(screen) || [];
      var got = 0, total = 0, failed = failedIndex;
      list.forEach(function (p) {
        got += p.got;
        total += p.entry.bytes;
        failed = failed || p.failed;
      });
      return { got: got, total: total, failed: failed };
    },
    // Whether the file (a name in the game's asset folder) is on its way in
    // a package not yet in.
    coming: function (name) {
      return Object.keys(byName).some(function (n) {
        var p = byName[n];
        return !p.installed && p.entry.files.some(function (f) { return kRoot + f[0] === name; });
      });
    },
    // Calls f after every change (bytes in, a package in, a failure).
    watch: function (f) {
      listeners.push(f);
      return function () { listeners = listeners.filter(function (g) { return g !== f; }); };
    },
    // Package name -> { bytes, got, in }, for the tests.
    state: function () {
      var out = {};
      Object.keys(byName).forEach(function (n) {
        var p = byName[n];
        out[n] = { bytes: p.entry.bytes, got: p.got, in: p.installed };
      });
      return out;
    },
    build: function () { return index ? index.build : ''; },
  };
  window.bloomPackages = bloom;
  loadIndex();
})();
