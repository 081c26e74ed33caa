// The game's pictures and sounds arrive in packages (platform/web/pack.js
// makes them; packages.json lists them). The page loads this script beside
// bloom.js, so the first package is on its way while the code still loads:
// the title starts as soon as its package is in, and the others follow in
// play order while the child plays, each asked for as the one before it is
// about to end (so no round trip is lost between them). A screen whose
// packages are not all in yet waits (the page shows how far they are); a
// download that fails is tried again, sooner when the browser says it is
// back online.
// Nothing damaged is installed or kept: every package is checked against its
// listed size and the hash its name carries, and packages.json against what
// the page relies on, before either is used or cached; a copy that fails
// (short, damaged, or a wrong list) is dropped from the caches and fetched
// again from the network.
'use strict';
(function () {
  var kRoot = '/assets/';
  var index = null;            // packages.json
  var byName = {};             // package name -> { entry, got, buffer, installed, failed, fetching, ... }
  var fs = null;               // the game's file system, once its runtime is up
  var titleHeld = null;        // the runtime's hold on start-up until the title's package is in
  var listeners = [];
  var retryDelay = 1000;
  var retryTimer = 0;
  var retrying = false;        // a failure's pause before the next try
  var inFlight = 0;

  function changed() {
    clearTimeout(bytesTimer);
    bytesTimer = 0;
    listeners.slice().forEach(function (f) { f(); });
  }
  // Bytes coming in are told at most every tenth of a second: a phone gets
  // them in thousands of small parts.
  var bytesTimer = 0;
  function bytesCame() {
    if (!bytesTimer) bytesTimer = setTimeout(changed, 100);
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

  // ---- checks ------------------------------------------------------------------
  // An error for something that came in damaged: its cached copy goes.
  function damaged(text) {
    var e = new Error(text);
    e.damaged = true;
    return e;
  }

  // Why a package's bytes are not the package its entry lists ('' when
  // they are): its size, then the hash its name carries (the start of the
  // SHA-256 of its bytes, pack.js). A page served without https has no
  // digest: the size is all it can check there.
  function packageProblem(entry, buffer) {
    if (buffer.byteLength !== entry.bytes) {
      return Promise.resolve(buffer.byteLength < entry.bytes ? 'came in short' : 'came in too long');
    }
    var subtle = window.crypto && window.crypto.subtle;
    if (!subtle) return Promise.resolve('');
    return subtle.digest('SHA-256', buffer).then(function (sum) {
      var hex = Array.prototype.map.call(new Uint8Array(sum), function (b) {
        return (b < 16 ? '0' : '') + b.toString(16);
      }).join('');
      return entry.file === entry.name + '.' + hex.slice(0, 12) + '.pack' ? '' : 'came in damaged';
    });
  }

  // Why packages.json is not a list the page can use ('' when it is): each
  // package named once, with its file, size and files filling it exactly; a
  // load order and the screens' lists of packages.
  function indexProblem(list) {
    var whole = function (n) { return typeof n === 'number' && n >= 0 && Math.floor(n) === n; };
    if (!list || typeof list !== 'object') return 'not a list';
    if (typeof list.build !== 'string' || !list.build) return 'no build';
    if (!Array.isArray(list.packages)) return 'no packages';
    var names = {};
    for (var i = 0; i < list.packages.length; ++i) {
      var e = list.packages[i];
      if (!e || typeof e.name !== 'string' || !/^[A-Za-z0-9_-]+$/.test(e.name) || names[e.name]) {
        return 'package ' + i + ' has no name of its own';
      }
      if (typeof e.file !== 'string' || e.file.indexOf(e.name + '.') !== 0 ||
          !/^[0-9a-f]{12}\.pack$/.test(e.file.slice(e.name.length + 1))) {
        return e.name + ': no file named after its contents';
      }
      if (!whole(e.bytes) || !Array.isArray(e.files)) return e.name + ': no size or no files';
      var at = 0;
      for (var k = 0; k < e.files.length; ++k) {
        var f = e.files[k];
        if (!Array.isArray(f) || typeof f[0] !== 'string' || !f[0] || f[1] !== at || !whole(f[2])) {
          return e.name + ': file ' + k + ' is not in its place';
        }
        at += f[2];
      }
      if (at !== e.bytes) return e.name + ': its files fill ' + at + ' bytes, not ' + e.bytes;
      names[e.name] = true;
    }
    var text = function (n) { return typeof n === 'string'; };
    if (!names.title) return 'no title package';
    if (!Array.isArray(list.order) || !list.order.every(text)) return 'no load order';
    if (!list.screens || typeof list.screens !== 'object') return 'no screens';
    var bad = Object.keys(list.screens).filter(function (n) {
      return !Array.isArray(list.screens[n]) || !list.screens[n].every(text);
    });
    return bad.length ? 'screen ' + bad[0] + ' has no list of packages' : '';
  }

  // The same for the packages of the page's language (lang.js): the load
  // order and every screen name packages that are listed.
  function needsProblem(mine) {
    var names = {};
    mine.packages.forEach(function (e) { names[e.name] = true; });
    var known = function (n) { return names[n] === true; };
    if (!mine.order.every(known)) return 'a load order of unknown packages';
    var bad = Object.keys(mine.screens).filter(function (n) { return !mine.screens[n].every(known); });
    return bad.length ? 'screen ' + bad[0] + ' needs unknown packages' : '';
  }

  // Drops the copies of a file kept in the page's caches, so that the next
  // fetch of it goes to the network.
  function forget(file) {
    if (!window.caches) return Promise.resolve();
    return caches.keys().then(function (names) {
      return Promise.all(names.filter(function (n) { return n.indexOf('bloom-') === 0; }).map(function (n) {
        return caches.open(n).then(function (cache) { return cache.delete(file); });
      }));
    }).catch(function () {});
  }

  function install(p) {
    if (!fs || p.installed || !p.buffer) return;
    // The files keep their parts of the package's bytes (no copies).
    p.entry.files.forEach(function (f) {
      fs.writeFile(kRoot + f[0], new Uint8Array(p.buffer, f[1], f[2]), { canOwn: true });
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

  // A package that came in damaged is fetched again past every cache.
  function fetchPackage(p) {
    p.failed = false;
    p.askedAt = performance.now();
    p.firstAt = 0;
    return fetch(p.entry.file, p.damaged ? { cache: 'reload' } : undefined).then(function (response) {
      if (!response.ok) throw new Error(p.entry.file + ': ' + response.status);
      return readAll(response, function (got) {
        if (!p.firstAt) p.firstAt = performance.now();
        p.got = Math.min(got, p.entry.bytes);
        bytesCame();
        loadNext();
      });
    }).then(function (buffer) {
      p.got = Math.min(buffer.byteLength, p.entry.bytes);
      loadNext();
      // Checking, installing and keeping a package each take a task of
      // their own: the page's main thread is never held long at a stretch.
      return nextTask().then(function () {
        return packageProblem(p.entry, buffer);
      }).then(function (problem) {
        if (problem) {
          return forget(p.entry.file).then(function () { throw damaged(p.entry.file + ' ' + problem); });
        }
        return nextTask().then(function () {
          p.damaged = false;
          p.buffer = buffer;
          p.got = p.entry.bytes;
          install(p);
          setTimeout(function () {
            keep(p.entry.file, new Response(buffer, { headers: { 'Content-Type': 'application/octet-stream' } }));
          }, 0);
        });
      });
    });
  }
  function nextTask() {
    return new Promise(function (resolve) { setTimeout(resolve, 0); });
  }

  // Whether a package on its way is about to end: what it still has to come
  // takes, at the pace it comes, no longer than the wait for a next
  // package's first bytes (its own wait for its first bytes stands for it,
  // at most half a second: a wait behind the page's code is no round trip).
  // The title's package shares the line with the page's code: nothing goes
  // beside it, so that the title shows as soon as can be.
  var kMostInFlight = 3;
  function ending(p) {
    if (p.got >= p.entry.bytes) return true;
    if (!p.firstAt || !p.got || p.entry.name === 'title') return false;
    // Its pace only once it has come in for a while (its first parts come
    // in a burst).
    var now = performance.now();
    if (now - p.firstAt < 300) return false;
    var pace = p.got / (now - p.firstAt);  // bytes a millisecond
    return (p.entry.bytes - p.got) / pace <= Math.min(p.firstAt - p.askedAt, 500) + 50;
  }

  // The packages in play order; the next is asked for when every one on
  // its way is about to end, at most three at once, so the earlier ones
  // keep the line to themselves until then. After a failure, again after a
  // pause that grows to 15 s.
  function loadNext() {
    if (retrying || !index) return;
    var left = index.order.map(function (n) { return byName[n]; }).filter(function (p) {
      return p.got < p.entry.bytes || (!p.installed && !p.buffer);
    });
    if (!left.length) {
      if (!bloom.allIn) {
        bloom.allIn = true;
        changed();
      }
      return;
    }
    var coming = left.filter(function (p) { return p.fetching; });
    var next = left.filter(function (p) { return !p.fetching; })[0];
    if (!next || inFlight >= kMostInFlight || !coming.every(ending)) return;
    if (!coverShown && next.entry.name !== 'title') return;
    next.fetching = true;
    ++inFlight;
    fetchPackage(next).then(function () {
      next.fetching = false;
      --inFlight;
      retryDelay = 1000;
      changed();
      loadNext();
    }, function (e) {
      next.fetching = false;
      --inFlight;
      next.failed = true;
      next.damaged = !!(e && e.damaged);
      next.got = 0;
      console.warn('bloom: ' + (e && e.message ? e.message : e) + '; trying again');
      changed();
      retrying = true;
      clearTimeout(retryTimer);
      retryTimer = setTimeout(again, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 15000);
    });
  }
  // Only the title's package is asked for before the page has first shown
  // its cover (on a fast line the others would otherwise all be on their
  // way before anything shows); a page that opens hidden, with no frames,
  // waits a second at most.
  var coverShown = false;
  function shownCover() {
    if (coverShown) return;
    coverShown = true;
    loadNext();
  }
  try {
    new PerformanceObserver(function (list) {
      if (list.getEntries().some(function (e) { return e.name === 'first-contentful-paint'; })) shownCover();
    }).observe({ type: 'paint', buffered: true });
  } catch (e) {
    // (no word of the browser's paints: its first frame stands for it)
    if (window.requestAnimationFrame) requestAnimationFrame(function () { setTimeout(shownCover, 0); });
  }
  setTimeout(shownCover, 1000);

  function again() {
    retrying = false;
    loadNext();
  }
  // Back online, a pause before the next try is cut short; the list's
  // own pause too, which must then be tried again at once.
  window.addEventListener('online', function () {
    retryDelay = 1000;
    if (indexTimer) {
      clearTimeout(indexTimer);
      indexTimer = 0;
      loadIndex();
    }
    if (retrying) {
      clearTimeout(retryTimer);
      again();
    }
  });

  // A list that came in wrong is dropped from the caches and fetched again
  // past them; meanwhile the page says so.
  function loadIndex() {
    return fetch('packages.json', damagedIndex ? { cache: 'reload' } : undefined).then(function (r) {
      if (!r.ok) throw new Error('packages.json: ' + r.status);
      return r.json().catch(function () { throw damaged('packages.json is not JSON'); });
    }).then(function (list) {
      var problem = indexProblem(list) || needsProblem(window.bloomLang.packagesFor(list));
      if (problem) throw damaged('packages.json is wrong: ' + problem);
      return list;
    }).then(function (list) {
      index = window.bloomLang.packagesFor(list);
      failedIndex = damagedIndex = false;
      keep('packages.json', new Response(JSON.stringify(list), { headers: { 'Content-Type': 'application/json' } }));
      list.packages.forEach(function (entry) {
        byName[entry.name] = {
          entry: entry, got: 0, buffer: null, installed: false, failed: false, damaged: false,
          fetching: false, askedAt: 0, firstAt: 0,
        };
      });
      changed();
      loadNext();
    }, function (e) {
      console.warn('bloom: ' + (e && e.message ? e.message : e) + '; trying again');
      failedIndex = true;
      damagedIndex = !!(e && e.damaged);
      changed();
      (damagedIndex ? forget('packages.json') : Promise.resolve()).then(function () {
        indexTimer = setTimeout(function () {
          indexTimer = 0;
          loadIndex();
        }, retryDelay);
        retryDelay = Math.min(retryDelay * 2, 15000);
      });
    });
  }
  var failedIndex = false, damagedIndex = false, indexTimer = 0;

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
    // How far the screen's packages are: { got, total } in bytes, whether a
    // download failed, and whether one came in damaged.
    progress: function (screen) {
      var list = needed(screen) || [];
      var got = 0, total = 0, failed = failedIndex, hurt = damagedIndex;
      list.forEach(function (p) {
        got += p.got;
        total += p.entry.bytes;
        failed = failed || p.failed;
        hurt = hurt || p.damaged;
      });
      return { got: got, total: total, failed: failed, damaged: hurt };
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
