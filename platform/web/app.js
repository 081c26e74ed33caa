// The page as a phone app, around the game: the friendly wait while a
// screen's pictures and sounds are still on their way, the "turn me
// upright" picture for a phone held sideways, no zooming by pinch or double
// tap, and the service worker that keeps the game for play offline.
'use strict';
(function () {
  var t = window.bloomLang.t;  // the page's texts in the grown-up's language (lang.js)
  // ---- looks: the loading cover's cards (index.html) -----------------------
  var style = document.createElement('style');
  style.textContent = [
    '.bloom-veil { display: none; z-index: 5; }',
    '.bloom-veil.shown { display: flex; }',
    '#bloom-wait { background: rgba(201, 182, 242, 0.9); }',
    '#bloom-turn { z-index: 6; }',
    '.bloom-tilt { animation: bloom-tilt 2.4s ease-in-out infinite; }',
    '@keyframes bloom-tilt { 0%, 25% { transform: rotate(-90deg); } 55%, 100% { transform: rotate(0deg); } }',
    // a phone held sideways: short and touched by fingers (tablets are taller)
    '@media (orientation: landscape) and (max-height: 540px) and (pointer: coarse) {',
    '  #bloom-turn { display: flex; } }',
    '#bloom-turn .bloom-card { margin-top: 24px; flex-direction: row; gap: 22px; padding: 44px 24px 20px; width: auto; }',
    '#bloom-turn .bloom-ribbon { font-size: 24px; height: 50px; top: -22px; }',
  ].join('\n');
  document.head.appendChild(style);

  // The last two words held together: no word ("ready…") alone on a line.
  function words(text) {
    return t(text).replace(/ (\S+)$/, '\u00a0$1');
  }
  // A card of the game's look with the ribbon on top, in a veil.
  function card(veil) {
    var c = element('div', { class: 'bloom-card' }, veil);
    element('div', { class: 'bloom-ribbon' }, c).textContent = 'Bloom';
    return c;
  }

  function element(tag, attrs, parent) {
    var e = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    if (parent) parent.appendChild(e);
    return e;
  }

  // ---- a phone held sideways ----------------------------------------------
  // The game's own icon in a phone that turns upright.
  var turn = element('div', { id: 'bloom-turn', class: 'bloom-veil', role: 'alert' }, document.body);
  var turnCard = card(turn);
  var phone = element('div', { class: 'bloom-tilt' }, turnCard);
  phone.style.cssText = 'flex: none; margin: 0 26px; width: 64px; height: 110px; border-radius: 16px; background: #fff5e1;' +
    'box-shadow: inset 0 0 0 5px #796d91, 0 4px 0 #796d91; display: flex; align-items: center; justify-content: center;';
  var face = element('img', { src: 'icons/app_icon_128.png', alt: '' }, phone);
  face.style.cssText = 'width: 44px; height: 44px; border-radius: 10px;';
  element('p', { class: 'bloom-words' }, turnCard).textContent = words('Turn me upright to play!');

  // A package or the list of them came in damaged (cut short, changed on
  // the way, or a wrong list): it is fetched again.
  var kDamaged = 'Something came in damaged. Fetching it again…';

  // ---- the loading cover follows the title's package ----------------------------
  var coverFill = document.getElementById('fill'), coverWords = document.getElementById('message');
  // (from what is known already too: the list of packages may have failed before this script ran)
  var showCover = function () {
    if (window.bloom.ready || window.bloom.stopped) return stopCover();
    var p = window.bloomPackages.progress('HelloWorld');
    if (p.total) coverFill.style.width = Math.round(100 * p.got / p.total) + '%';
    coverWords.textContent = words(p.damaged ? kDamaged
                                   : p.failed ? 'The connection is lost. Trying again…' : 'Loading the pictures and sounds…');
  };
  var stopCover = window.bloomPackages.watch(showCover);
  showCover();

  // ---- waiting for a screen's packages ------------------------------------------
  var kWaits = {
    Select_Charactor: 'Getting the girls ready…', Level_Screen: 'Getting the level map ready…',
    HairSpa: 'Getting the hair spa ready…', SpaScene: 'Getting the face spa ready…',
    MakeUpScene: 'Getting the makeup table ready…', Paint_Scene: 'Getting the face paints ready…',
    DressUpScene: 'Getting the wardrobe ready…', HostDialogs: 'Getting the grown-ups\' questions ready…',
  };
  var veil = element('div', { id: 'bloom-wait', class: 'bloom-veil', role: 'status', 'aria-live': 'polite' },
                     document.body);
  var waitCard = card(veil);
  element('img', { src: 'icons/app_icon_128.png', alt: '', class: 'bloom-icon' }, waitCard);
  var said = element('p', { class: 'bloom-words' }, waitCard);
  var bar = element('div', { class: 'bloom-bar' }, waitCard);
  var fill = element('div', { class: 'bloom-fill' }, bar);
  var back = element('button', { type: 'button', class: 'bloom-button' }, waitCard);
  back.textContent = t('Back');

  var waiting = null;  // { screen, id, stop }
  function endWait(opened) {
    if (!waiting) return;
    var w = waiting;
    waiting = null;
    w.stop();
    veil.classList.remove('shown');
    if (opened) Module._bloom_screen_ready(w.id);
    else Module._bloom_screen_dropped(w.id);
    window.bloom.waiting = '';
  }
  function showWait() {
    if (!waiting) return;
    var packages = window.bloomPackages;
    if (packages.ready(waiting.screen)) return endWait(true);
    var p = packages.progress(waiting.screen);
    fill.style.width = (p.total ? Math.round(100 * p.got / p.total) : 0) + '%';
    said.textContent = words(p.damaged ? kDamaged
                             : p.failed ? 'The connection is lost. Trying again…'
                                        : kWaits[waiting.screen] || 'Getting the next screen ready…');
  }
  back.addEventListener('click', function () { endWait(false); });
  // A back press (the browser's, or Escape) while the veil shows closes the
  // veil alone: the game stays where it was.
  window.addEventListener('keydown', function (e) {
    if (waiting && e.key === 'Escape') e.stopPropagation();
  }, true);
  window.addEventListener('keyup', function (e) {
    if (!waiting || e.key !== 'Escape') return;
    e.stopPropagation();
    endWait(false);
  }, true);

  window.bloomApp = {
    // The browser's back navigation (glue.js): true when it only closed the veil.
    back: function () {
      if (!waiting) return false;
      endWait(false);
      return true;
    },
    // The game asks for a screen whose packages are not all in: the veil
    // shows until they are, then the game goes on (Packages.cpp).
    awaitScreen: function (screen, id) {
      endWait(false);
      waiting = { screen: screen, id: id, stop: window.bloomPackages.watch(showWait) };
      window.bloom.waiting = screen;
      veil.classList.add('shown');
      showWait();
    },
  };

  // ---- no zooming ----------------------------------------------------------------------
  // The game's touches must not zoom the page (the canvas and the page ask
  // for no touch gestures); Safari's own pinch gesture is refused here too.
  ['gesturestart', 'gesturechange'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  var lastTouchEnd = 0;
  document.addEventListener('touchend', function (e) {
    var now = Date.now();
    if (now - lastTouchEnd < 350 && e.target === document.getElementById('canvas')) e.preventDefault();
    lastTouchEnd = now;
  }, { passive: false });

  // ---- the code ------------------------------------------------------------------------
  // The game's code is compiled while it streams in, and the page keeps
  // what it fetched in this build's cache for play offline, so that the
  // worker need not fetch it a second time (sw.js).
  function keepForOffline(file, response) {
    if (!window.caches) return;
    var keepIt = function () {
      var build = window.bloomPackages.build();
      if (!build) return false;
      caches.open('bloom-' + build).then(function (cache) { return cache.put(file, response); }).catch(function () {});
      return true;
    };
    if (keepIt()) return;
    var stop = window.bloomPackages.watch(function () {
      if (keepIt()) stop();
    });
  }
  if (window.Module && window.WebAssembly && WebAssembly.instantiateStreaming && window.fetch) {
    Module.instantiateWasm = function (imports, done) {
      var got = fetch('bloom.wasm', { credentials: 'same-origin' });
      got.then(function (response) {
        if (response.ok) keepForOffline('bloom.wasm', response.clone());
      }, function () {});
      WebAssembly.instantiateStreaming(got, imports).then(function (result) {
        done(result.instance, result.module);
      }, function (e) {
        console.warn('bloom: the game\'s code could not start (' + e + ')');
        if (Module.onAbort) Module.onAbort(e);
      });
      return {};
    };
  }

  // ---- offline play ----------------------------------------------------------------------
  // Once every package is in, the worker is asked to keep whatever it has
  // not seen yet (the files fetched before it ran); then the game plays
  // with the network off.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      var asked = false;
      var askToFill = function () {
        var worker = navigator.serviceWorker.controller || registration.active;
        if (asked || !window.bloomPackages.allIn || !worker) return;
        asked = true;
        worker.postMessage({ bloom: 'fill', language: window.bloomLang.code });
      };
      navigator.serviceWorker.addEventListener('message', function (e) {
        if (!e.data) return;
        if (e.data.bloom === 'filled') window.bloom.offline = true;
        if (e.data.bloom === 'not-filled') {
          asked = false;
          setTimeout(askToFill, 5000);
        }
      });
      navigator.serviceWorker.addEventListener('controllerchange', askToFill);
      window.bloomPackages.watch(askToFill);
      navigator.serviceWorker.ready.then(askToFill);
    }).catch(function (e) {
      console.warn('bloom: no offline play (' + e + ')');
    });
  }
})();
