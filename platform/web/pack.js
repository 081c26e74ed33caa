// Packs the game's pictures, particles and sounds for the web page, and
// makes the page an installable app that plays offline:
//   node platform/web/pack.js PAGE_DIR ASSET_DIR
//
// The packages follow the screens: the generators' manifests say which
// screen asks for each file, so the title's files go in the first package,
// the selection's, the level map's and the level frame's in the next, each
// level's files in a package of its own, the host's dialogs (the parental
// gate and the photo's messages, which the page shows only from the
// dress-up) in one that comes after the first level, and the music in
// another. A
// level's screen also shows pictures of the levels before it, so it needs
// their packages too ("screens" in packages.json).
//
// Beside the packages it writes the app's icons, its web app manifest, the
// service worker (platform/web/sw.js with this build's name and files) and
// a gzip and a brotli twin of every file that compression makes smaller.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const util = require('util');
const zlib = require('zlib');

const { execFileSync } = require('child_process');
const { readCatalogue } = require('./catalogue');

const here = __dirname;
const page = path.resolve(process.argv[2]);
const assets = path.resolve(process.argv[3]);

// The package of each screen's files, in the order the page loads them.
const kPackageOf = {
  'Classes/HelloWorld.cpp': 'title',
  'platform/HostDialogs.cpp': 'dialogs',
  'Classes/Select_Charactor.cpp': 'menus',
  'Classes/Level_Screen.cpp': 'menus',
  'Classes/LevelFrame.cpp': 'menus',
  'Classes/GameApp.cpp': 'music',
  'Classes/HairSpa.cpp': 'level1',
  'Classes/SpaScene.cpp': 'level2',
  'Classes/MakeUpScene.cpp': 'level3',
  'Classes/Paint_Scene.cpp': 'level4',
  'Classes/DressUpScene.cpp': 'level5',
};
// The dialogs come right after the title, which starts without them; levels
// come before the music: a child waits for a level, not for a tune.
// A child who taps straight through waits only for the first three. The
// sounds of the menus and of level 1 that nothing plays before level 1 is
// on (its tools', the praise, a level's end, the later levels' greetings)
// come in a package of their own right after level 1: an effect asked for
// before they are in plays when they come (glue.js).
const kLoadOrder = ['title', 'menus', 'level1', 'sounds', 'dialogs', 'music', 'level2', 'level3', 'level4', 'level5'];
// The sounds heard on the way to level 1: the buttons' and the girls'.
const kSoundsOnTheWay = new Set(['Click_1.mp3', 'Click_2.mp3', 'Click_3.mp3', 'button.mp3', 'Button.mp3',
                                 'Tap_Sound.mp3', 'Velly_Sound.mp3']);
const laterSound = (name, pack) => (pack === 'menus' || pack === 'level1') && /\.mp3$/.test(name) &&
                                   !kSoundsOnTheWay.has(name);
// The packages each screen needs before it is built.
const kLevels = ['HairSpa', 'SpaScene', 'MakeUpScene', 'Paint_Scene', 'DressUpScene'];
const screens = {
  HelloWorld: ['title'],
  HostDialogs: ['title', 'dialogs'],
  Select_Charactor: ['title', 'menus'],
  Level_Screen: ['title', 'menus'],
};
kLevels.forEach((name, i) => {
  screens[name] = ['title', 'menus'].concat(kLevels.slice(0, i + 1).map((_, k) => 'level' + (k + 1)),
                                            i > 0 ? ['sounds'] : []);
});

// The grown-ups' languages (po/*.po and English): each has a package of its
// own pictures of text ("words-es"), which only a page in that language
// fetches; it comes right after the dialogs' package.
const catalogue = readCatalogue(path.join(here, '../../po'));
const languages = Object.keys(catalogue);
const loadOrder = kLoadOrder.flatMap((p) => (p === 'dialogs' ? ['dialogs', ...languages.map((l) => 'words-' + l)] : [p]));
screens.HostDialogs.push('words');  // the page's own language's (lang.js)

function manifestEntries() {
  const dir = path.join(assets, '.manifest');
  const entries = [];
  for (const list of fs.readdirSync(dir).filter((f) => f.endsWith('.txt')).sort()) {
    for (const line of fs.readFileSync(path.join(dir, list), 'utf8').split('\n')) {
      if (!line.trim()) continue;
      const [name, source = '-'] = line.replace(/\r$/, '').split('\t');
      entries.push({ name, source: source.replace(/^later:/, '') });
    }
  }
  return entries;
}

function hash(...buffers) {
  const h = crypto.createHash('sha256');
  buffers.forEach((b) => h.update(b));
  return h.digest('hex').slice(0, 12);
}

function write(name, bytes) {
  fs.writeFileSync(path.join(page, name), bytes);
}

// ---- the packages ------------------------------------------------------------
const files = {};  // package -> [name]
loadOrder.forEach((p) => (files[p] = []));
const icons = [];
for (const { name, source } of manifestEntries()) {
  if (/^app_icon_/.test(name)) {
    icons.push(name);
    continue;
  }
  if (source === '-') {
    // the engine's own files (particle textures) come with the title; the
    // engine's demo screen is not part of the page
    if (!/^stub_/.test(name)) files.title.push(name);
    continue;
  }
  const language = /\.([A-Za-z]+(?:_[A-Z]+)?)\.png$/.exec(name);
  if (source === 'platform/HostDialogs.cpp' && language && languages.includes(language[1])) {
    files['words-' + language[1]].push(name);
    continue;
  }
  const pack = kPackageOf[source];
  if (!pack) console.warn(`pack: ${name} is for ${source}, which no package knows; it goes with the title`);
  files[laterSound(name, pack) ? 'sounds' : pack || 'title'].push(name);
}

// Old packages of earlier builds go; the page names only this build's.
for (const old of fs.readdirSync(page).filter((f) => /\.pack(\.gz|\.br)?$|^bloom\.data$/.test(f)))
  fs.unlinkSync(path.join(page, old));

const packages = [];
for (const name of loadOrder) {
  const chunks = [];
  const index = [];
  let offset = 0;
  for (const file of files[name]) {
    const bytes = fs.readFileSync(path.join(assets, file));
    index.push([file, offset, bytes.length]);
    chunks.push(bytes);
    offset += bytes.length;
  }
  const body = Buffer.concat(chunks);
  const file = `${name}.${hash(body)}.pack`;
  write(file, body);
  packages.push({ name, file, bytes: body.length, files: index });
}

// ---- the app: icons and manifest ------------------------------------------------
fs.mkdirSync(path.join(page, 'icons'), { recursive: true });
for (const icon of icons) fs.copyFileSync(path.join(assets, icon), path.join(page, 'icons', icon));
const icon = (size, maskable) => ({
  src: `icons/app_icon_${maskable ? 'maskable_' : ''}${size}.png`,
  sizes: `${size}x${size}`,
  type: 'image/png',
  purpose: maskable ? 'maskable' : 'any',
});
const appManifest = {
  name: 'Bloom: Bridal Makeover',
  short_name: 'Bloom',
  description: 'A wedding makeover game for children: a hair spa, a face spa, makeup, face paints and a dress-up.',
  lang: 'en',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  orientation: 'portrait',
  theme_color: '#e4d8f5',
  background_color: '#e4d8f5',
  icons: [icon(192), icon(512), icon(192, true), icon(512, true)],
};
write('manifest.webmanifest', JSON.stringify(appManifest, null, 2) + '\n');

// ---- the page asks for the title's package at once ----------------------------------
const html = path.join(page, 'index.html');
const title = packages.find((p) => p.name === 'title');
fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace(
  /<!-- the title's package -->\n(<link rel="preload" href="title\.[^"]*"[^\n]*\n)?/,
  `<!-- the title's package -->\n<link rel="preload" href="${title.file}" as="fetch" crossorigin>\n`));

// ---- the page's texts in every language, and the game's font for them -------------
// The page's texts are those of the catalogue that its scripts name.
const pageSources = ['index.html', 'app.js'].map((f) => fs.readFileSync(path.join(here, f), 'utf8')).join('\n');
const named = Object.keys(catalogue.fr || {}).filter((text) => !text.includes('\u0004') &&
  (pageSources.includes(`'${text.replace(/'/g, "\\'")}'`) || pageSources.includes(`>${text}<`)));
const texts = {};
for (const code of languages) {
  texts[code] = {};
  for (const text of named) if (catalogue[code][text]) texts[code][text] = catalogue[code][text];
}
write('lang.js', fs.readFileSync(path.join(here, 'lang.js'), 'utf8')
  .replace("{ '__BLOOM_TEXTS__': {} }", JSON.stringify(texts)));
// Comfortaa (Debian's fonts-comfortaa) cut down to the letters the page
// shows in any language: a small WOFF2 the veils use on every phone.
const kFont = '/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf';
const letters = new Set(' !"#%&\'()*+,-./0123456789:;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz…');
for (const code of languages) for (const text of named) for (const c of (catalogue[code][text] || text)) letters.add(c);
const cut = path.join(page, 'bloom-font.ttf');
try {
  execFileSync('pyftsubset', [kFont, '--text=' + [...letters].join(''), '--output-file=' + cut, '--layout-features=kern',
                              '--no-hinting', '--desubroutinize']);
  execFileSync('woff2_compress', [cut]);
} catch (e) {
  throw new Error(`pack: cannot cut the page's font from ${kFont} (Debian's fonts-comfortaa, fonttools and woff2): ${e.message}`);
}
fs.unlinkSync(cut);

// ---- the build's name and the service worker -------------------------------------
const shell = ['index.html', 'lang.js', 'packages.js', 'app.js', 'bloom.js', 'bloom.wasm', 'manifest.webmanifest',
               'bloom-font.woff2'];
const build = hash(...shell.map((f) => fs.readFileSync(path.join(page, f))), ...packages.map((p) => p.file));
write('packages.json', JSON.stringify({ build, order: loadOrder, screens, packages }) + '\n');
// Of the icons, those the page itself shows (the tab's and the veils'):
// the rest are for the launcher, which fetches them when the app is added.
const shownIcons = icons.filter((i) => /^app_icon_(32|128)\.png$/.test(i));
const cached = ['./', ...shell, 'packages.json', ...packages.map((p) => p.file),
                ...shownIcons.map((i) => 'icons/' + i)];
const worker = fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
  .replace("'__BLOOM_BUILD__'", JSON.stringify(build))
  .replace("['__BLOOM_FILES__']", JSON.stringify(cached));
write('sw.js', worker);

// ---- compressed twins ----------------------------------------------------------------
// A host that can send a precompressed twin (./play --web does) sends it to
// every browser that asks for that encoding. The files are compressed side
// by side (zlib's threads), each twin the same bytes as one after the other.
const brotli = util.promisify(zlib.brotliCompress), gzip = util.promisify(zlib.gzip);
(async () => {
  let plain = 0, sent = 0;
  await Promise.all([...shell, 'sw.js', 'packages.json', ...packages.map((p) => p.file)].map(async (name) => {
    const bytes = fs.readFileSync(path.join(page, name));
    const [br, gz] = await Promise.all([
      brotli(bytes, {
        params: {
          [zlib.constants.BROTLI_PARAM_QUALITY]: bytes.length > 1 << 20 ? 9 : 11,
          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
      gzip(bytes, { level: 9 }),
    ]);
    for (const [ext, packed] of [['.br', br], ['.gz', gz]]) {
      const twin = path.join(page, name + ext);
      if (packed.length < bytes.length) fs.writeFileSync(twin, packed);
      else if (fs.existsSync(twin)) fs.unlinkSync(twin);
    }
    plain += bytes.length;
    sent += Math.min(bytes.length, br.length);
  }));
  const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
  console.log(`pack: build ${build}: ` + packages.map((p) => `${p.name} ${kb(p.bytes)}`).join(', ') +
              `; ${kb(plain)} in all, ${kb(sent)} compressed`);
})().catch((e) => {
  console.error(`pack: ${e.message}`);
  process.exit(1);
});
