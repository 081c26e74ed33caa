// The browser's side of Bloom's web backend: sound through Web Audio, the
// saved game in local storage, the photo as a download or on the share
// sheet, and the back navigation. WebMain.cpp and WebStore.cpp call these
// through EM_JS.
// Everything here runs inside the module, so FS is the game's file system.

var bloomWeb = (function () {
  // ---- sound -------------------------------------------------------------
  // One AudioContext for the whole page. Browsers keep it suspended until
  // the player first touches the page; sounds started before then begin on
  // that touch.
  var audio = {
    ctx: null,
    musicGain: null,
    effectsGain: null,
    buffers: {},      // path -> AudioBuffer, or a list of callbacks while decoding, or false
    music: null,      // { path, loop, state, source, startedAt, offset, token }
    effects: {},      // handle -> { path, loop, source, startedAt, offset, paused, ended }
    nextHandle: 1,
    lastError: '',
    reported: {},
  };

  // Taken up at the player's first touch (or the first sound a touch
  // plays): browsers play nothing before a touch anyway. The page made it
  // before it first showed (index.html); made here where it did not. The
  // music and the effects decoded ahead wait for it.
  function context() {
    if (audio.ctx) return audio.ctx;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return null;
    audio.ctx = window.bloomAudio || new Ctx();
    window.bloomAudio = null;
    audio.musicGain = audio.ctx.createGain();
    audio.musicGain.connect(audio.ctx.destination);
    audio.effectsGain = audio.ctx.createGain();
    audio.effectsGain.connect(audio.ctx.destination);
    if (audio.effectsVolume !== undefined) audio.effectsGain.gain.value = audio.effectsVolume;
    setTimeout(function () {
      if (audio.preloadFolder) preload(audio.preloadFolder);
      if (audio.music && audio.music.state === 'playing' && !audio.music.source) playMusicNow(audio.music);
    }, 0);
    return audio.ctx;
  }
  function hasAudio() {
    return !!(window.AudioContext || window.webkitAudioContext);
  }

  function unlock() {
    var ctx = context();
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown', 'pointerup'].forEach(function (type) {
    window.addEventListener(type, unlock, true);
  });

  function fileExists(path) {
    try {
      return FS.analyzePath(path).exists;
    } catch (e) {
      return false;
    }
  }

  // Calls done(buffer) once the file is decoded; done(null) when it cannot be.
  function withBuffer(path, done) {
    var known = audio.buffers[path];
    if (known instanceof AudioBuffer) return done(known);
    if (known === false) return done(null);
    if (Array.isArray(known)) return known.push(done);
    var ctx = context();
    if (!ctx) return done(null);
    audio.buffers[path] = [done];
    var bytes = FS.readFile(path);
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    var finish = function (buffer) {
      var waiting = audio.buffers[path];
      audio.buffers[path] = buffer || false;
      if (!buffer && !audio.reported[path]) {
        audio.reported[path] = true;
        console.warn('bloom: the browser cannot decode ' + path);
      }
      waiting.forEach(function (f) { f(buffer || null); });
    };
    // The promise form where there is one; old Safari has only callbacks.
    var p = ctx.decodeAudioData(copy, finish, function () { finish(null); });
    if (p && p.catch) p.catch(function () {});
  }

  // Decodes the short effects ahead, so that the first tap on a button
  // already sounds, one a task after the game has started. Long files (the
  // music, the spoken lines) wait for their turn.
  function preload(folder) {
    audio.preloadFolder = folder;
    if (!audio.ctx) return;  // at the first touch
    audio.preloadFolder = '';
    var names;
    try {
      names = FS.readdir(folder).filter(function (name) { return /\.mp3$/i.test(name); });
    } catch (e) {
      return;
    }
    (function next() {
      var name = names.shift();
      if (name === undefined) return;
      var path = folder + '/' + name;
      if (fileExists(path) && FS.stat(path).size <= 48 * 1024) withBuffer(path, function () {});
      setTimeout(next, 0);
    })();
  }

  function startSource(buffer, loop, offset, gain, onended) {
    var ctx = context();
    var source = ctx.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(gain);
    source.onended = onended;
    source.start(0, offset % buffer.duration);
    return { source: source, startedAt: ctx.currentTime - offset };
  }

  function position(entry) {
    if (!entry.source || !entry.source.buffer) return entry.offset || 0;
    var t = audio.ctx.currentTime - entry.startedAt;
    return entry.loop ? t % entry.source.buffer.duration : Math.min(t, entry.source.buffer.duration);
  }

  function silence(entry) {
    if (!entry.source) return;
    entry.source.onended = null;
    try {
      entry.source.stop();
    } catch (e) {}
    entry.source = null;
  }

  // Whether the file is on its way in a package not yet in (packages.js).
  function coming(path) {
    return !!(window.bloomPackages && window.bloomPackages.coming(path));
  }

  function playMusicNow(m) {
    // The music comes in a package of its own, after the title's: it
    // starts when it is in, unless the game has moved on by then.
    if (!fileExists(m.path) && coming(m.path)) {
      var stop = window.bloomPackages.watch(function () {
        if (!fileExists(m.path)) return;
        stop();
        playMusicNow(m);
      });
      return;
    }
    if (!audio.ctx) return;  // at the first touch
    withBuffer(m.path, function (buffer) {
      if (audio.music !== m || m.state !== 'playing' || m.source) return;
      if (!buffer) {
        m.state = 'stopped';
        return;
      }
      var s = startSource(buffer, m.loop, m.offset, audio.musicGain, function () {
        if (audio.music === m && !m.loop) m.state = 'stopped';
      });
      m.source = s.source;
      m.startedAt = s.startedAt;
    });
  }

  function playEffectNow(handle) {
    var e = audio.effects[handle];
    withBuffer(e.path, function (buffer) {
      if (audio.effects[handle] !== e || e.paused || e.source) return;
      if (!buffer) {
        delete audio.effects[handle];
        return;
      }
      var s = startSource(buffer, e.loop, e.offset, audio.effectsGain, function () {
        if (audio.effects[handle] === e && !e.paused) delete audio.effects[handle];
      });
      e.source = s.source;
      e.startedAt = s.startedAt;
    });
  }

  // An effect whose package is still on its way plays when it comes, unless
  // it was stopped meanwhile; a short one that would come more than a
  // second late (a tap's sound) is let go.
  var kLateEffect = 1000;
  function effectWhenIn(handle) {
    var e = audio.effects[handle], askedAt = performance.now();
    var stop = window.bloomPackages.watch(function () {
      if (audio.effects[handle] !== e) return stop();
      if (!fileExists(e.path)) return;
      stop();
      if (!e.loop && performance.now() - askedAt > kLateEffect) {
        delete audio.effects[handle];
        return;
      }
      playEffectNow(handle);
    });
  }

  var sound = {
    available: function () { return hasAudio() ? 1 : 0; },
    preload: preload,
    playMusic: function (path, loop) {
      if (!hasAudio()) {
        audio.lastError = 'this browser has no Web Audio';
        return 0;
      }
      if (!fileExists(path) && !coming(path)) {
        audio.lastError = 'no file ' + path;
        return 0;
      }
      sound.stopMusic();
      audio.music = { path: path, loop: !!loop, state: 'playing', source: null, offset: 0 };
      playMusicNow(audio.music);
      return 1;
    },
    pauseMusic: function () {
      var m = audio.music;
      if (!m || m.state !== 'playing') return;
      m.offset = position(m);
      silence(m);
      m.state = 'paused';
    },
    resumeMusic: function () {
      var m = audio.music;
      if (!m || m.state !== 'paused') return;
      m.state = 'playing';
      playMusicNow(m);
    },
    stopMusic: function () {
      if (audio.music) silence(audio.music);
      audio.music = null;
    },
    // "playing", "paused" or "stopped", as the game last asked.
    musicState: function () {
      return audio.music ? audio.music.state : 'stopped';
    },
    musicActive: function () {
      return audio.music && audio.music.state !== 'stopped' ? 1 : 0;
    },
    playEffect: function (path, loop) {
      if (!context()) {
        audio.lastError = 'this browser has no Web Audio';
        return 0;
      }
      var there = fileExists(path);
      if (!there && !coming(path)) {
        audio.lastError = 'no file ' + path;
        return 0;
      }
      var handle = audio.nextHandle++;
      audio.effects[handle] = { path: path, loop: !!loop, source: null, offset: 0, paused: false };
      if (there) playEffectNow(handle);
      else effectWhenIn(handle);
      return handle;
    },
    stopEffect: function (handle) {
      var e = audio.effects[handle];
      if (!e) return;
      silence(e);
      delete audio.effects[handle];
    },
    pauseEffects: function () {
      Object.keys(audio.effects).forEach(function (h) {
        var e = audio.effects[h];
        if (e.paused) return;
        e.offset = position(e);
        silence(e);
        e.paused = true;
      });
    },
    resumeEffects: function () {
      Object.keys(audio.effects).forEach(function (h) {
        var e = audio.effects[h];
        if (!e.paused) return;
        e.paused = false;
        playEffectNow(+h);
      });
    },
    setEffectsVolume: function (v) {
      audio.effectsVolume = v;
      if (audio.ctx) audio.effectsGain.gain.value = v;
    },
    lastError: function () { return audio.lastError; },
  };

  // ---- the saved game ----------------------------------------------------
  // One local-storage entry per saved value, "bloom:KEY" = "VALUE". Each
  // entry is written whole by the browser, so no value is ever half saved.
  var prefix = 'bloom:';
  var store = {
    usable: function () {
      try {
        var probe = prefix + '.probe';
        window.localStorage.setItem(probe, '1');
        window.localStorage.removeItem(probe);
        return true;
      } catch (e) {
        return false;
      }
    },
    // Takes every saved entry as it is (nothing joined, nothing cut at a
    // NUL), for the game to read one by one with entry(); their count.
    loaded: [],
    load: function () {
      var entries = [];
      try {
        var ls = window.localStorage;
        for (var i = 0; i < ls.length; ++i) {
          var k = ls.key(i);
          if (k !== null && k.indexOf(prefix) === 0 && k !== prefix + '.probe') {
            var v = ls.getItem(k);
            entries.push([k.slice(prefix.length), v === null ? '' : v]);
          }
        }
      } catch (e) {}
      store.loaded = entries;
      return entries.length;
    },
    // Part 0: the key of loaded entry i without "bloom:"; part 1: its value.
    entry: function (i, part) {
      var e = store.loaded[i];
      return e ? e[part] : '';
    },
    set: function (key, value) {
      try {
        window.localStorage.setItem(prefix + key, String(value));
        return 1;
      } catch (e) {
        return 0;
      }
    },
    remove: function (key) {
      try {
        window.localStorage.removeItem(prefix + key);
      } catch (e) {}
    },
    get: function (key) {
      try {
        var v = window.localStorage.getItem(prefix + key);
        return v === null ? null : parseInt(v, 10);
      } catch (e) {
        return null;
      }
    },
  };

  // ---- the photo ---------------------------------------------------------
  function photoName() {
    var d = new Date();
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    return 'bloom-photo-' + d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + '-' +
           two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.png';
  }

  function photoBlob(path) {
    var bytes = FS.readFile(path);
    return new Blob([bytes], { type: 'image/png' });
  }

  var photo = {
    lastName: '',
    download: function (path) {
      var blob = photoBlob(path);
      var name = photoName();
      photo.lastName = name;
      var url = URL.createObjectURL(blob);
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      a.style.display = 'none';
      document.body.appendChild(a);
      a.click();
      setTimeout(function () {
        URL.revokeObjectURL(url);
        a.remove();
      }, 1000);
    },
    // The share sheet where the browser can share files (true); else a download (false).
    share: function (path) {
      var name = photoName();
      var file;
      try {
        file = new File([photoBlob(path)], name, { type: 'image/png' });
      } catch (e) {
        file = null;
      }
      if (file && navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
        photo.lastName = name;
        navigator.share({ files: [file], title: 'Bloom' }).catch(function (e) {
          // The player closing the sheet is no fault; anything else falls back to a download.
          if (!e || e.name !== 'AbortError') photo.download(path);
        });
        return true;
      }
      photo.download(path);
      return false;
    },
  };

  // ---- the page ----------------------------------------------------------
  var page = {
    // The browser's back navigation is the game's back key: one history
    // entry is pushed at start and pushed again after every back, so the
    // page is never left by it. A back while the page's waiting veil shows
    // closes the veil alone (app.js).
    watchBack: function () {
      try {
        history.pushState({ bloom: 1 }, '');
      } catch (e) {}
      window.addEventListener('popstate', function () {
        try {
          history.pushState({ bloom: 1 }, '');
        } catch (e) {}
        if (window.bloomApp && window.bloomApp.back()) return;
        Module._bloom_back();
      });
    },
    // Where the game's frame sits on the canvas, in canvas pixels.
    frame: null,
    placed: function (x, y, w, h, cw, ch) {
      page.frame = { x: x, y: y, width: w, height: h, canvasWidth: cw, canvasHeight: ch };
    },
    sceneChanged: function (name) {
      if (!window.bloom) return;
      window.bloom.screen = name;
      // when the title's first frame was drawn, in ms since the page began
      if (name === 'HelloWorld' && !window.bloom.titleAt) window.bloom.titleAt = performance.now();
    },
    ready: function () {
      if (window.bloom) window.bloom.ready = true;
      if (Module.onBloomReady) Module.onBloomReady();
    },
    noWebGL: function () {
      if (Module.onNoWebGL) Module.onNoWebGL();
    },
    contextLost: function (lost) {
      if (Module.onContextLost) Module.onContextLost(lost);
    },
  };

  return { sound: sound, store: store, photo: photo, page: page };
})();
Module.bloomWeb = bloomWeb;
