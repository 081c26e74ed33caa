// Bloom's service worker: keeps every file of one build of the page in a
// cache named after that build, so that after one visit the game starts and
// plays with the network off. platform/web/pack.js fills in the build's
// name and its files.
//
// - On the first visit the page itself keeps the packages in this cache as
//   they come (packages.js); once it has them all it asks the worker for the
//   rest ("fill"): the page's own few small files.
// - A new build's worker fetches all of its files into a new cache before
//   it takes over, and takes over only when no page of the old build is
//   open any more; then the old build's cache goes. A page therefore never
//   gets files of two builds.
'use strict';
const BUILD = '__BLOOM_BUILD__';
const FILES = ['__BLOOM_FILES__'];
const CACHE = 'bloom-' + BUILD;
const PREFIX = 'bloom-';

const scope = () => new URL(self.registration.scope);
const urlOf = (file) => new URL(file, scope()).href;
const known = new Set(FILES.map(urlOf));
// A package of pictures of text is kept only for the languages the page
// speaks ("words-es.<hash>.pack" for Spanish).
const wordsOf = (file) => (/(?:^|\/)words-([A-Za-z_]+)\.[0-9a-f]+\.pack$/.exec(file) || [])[1];

// Whether a response is whole enough to keep: a package must be the very
// bytes the hash in its name stands for, and packages.json this build's list
// of this build's packages. Anything else still goes to the page, which says
// what is wrong and asks again, but is never kept to come back at every start.
async function whole(url, response) {
  const pack = /\.([0-9a-f]{12})\.pack$/.exec(new URL(url).pathname);
  if (pack) {
    const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    return Array.from(sum.slice(0, 6), (b) => b.toString(16).padStart(2, '0')).join('') === pack[1];
  }
  if (url !== urlOf('packages.json')) return true;
  try {
    const list = await response.clone().json();
    return list.build === BUILD && Array.isArray(list.packages) &&
           list.packages.every((p) => p && typeof p.file === 'string' && known.has(urlOf(p.file)));
  } catch (e) {
    return false;
  }
}

async function fill(cache, languages) {
  for (const file of FILES) {
    if (wordsOf(file) && !languages.includes(wordsOf(file))) continue;
    const url = urlOf(file);
    if (await cache.match(url)) continue;
    const response = await fetch(url, { cache: 'no-cache' });
    if (!response.ok) throw new Error(file + ': ' + response.status);
    if (!(await whole(url, response))) throw new Error(file + ': came in damaged');
    await cache.put(url, response);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    const cache = await caches.open(CACHE);
    // An update: the new build is all there before it is used, in the
    // languages the old one kept.
    const old = names.filter((n) => n.startsWith(PREFIX) && n !== CACHE);
    const languages = new Set();
    for (const name of old)
      for (const request of await (await caches.open(name)).keys())
        if (wordsOf(request.url)) languages.add(wordsOf(request.url));
    if (old.length) await fill(cache, [...languages]);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
  })());
});

self.addEventListener('message', (event) => {
  if (!event.data || event.data.bloom !== 'fill') return;
  const reply = (answer) => event.source && event.source.postMessage({ bloom: answer, build: BUILD });
  const languages = [String(event.data.language || 'en')];
  event.waitUntil(caches.open(CACHE).then((cache) => fill(cache, languages))
    .then(() => reply('filled'), () => reply('not-filled')));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  let key = url.href;
  if (request.mode === 'navigate' && key === urlOf('index.html')) key = urlOf('./');
  if (!known.has(key)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(key);
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && response.status === 200 && (await whole(key, response))) await cache.put(key, response.clone());
    return response;
  })());
});
