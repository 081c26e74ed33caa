// The web build in a real browser: headless Chromium (Debian's, drawing
// WebGL with SwiftShader) driven by playwright-core.
//   node tests/web/browser_test.js WEB_BUILD_DIR SHOTS_DIR [PART...]
// For a phone (390 x 844, touch) and a tablet (768 x 1024) it loads the page,
// waits for the title, taps through to the hair spa with touch events, rubs
// in the first shampoo, checks the running screen and the saved game, goes
// back with the browser's back navigation and saves screenshots.
// The phone comes on its first visit over slow mobile data (the DevTools
// protocol's network emulation): the title shows before the levels and the
// host's dialogs are in (their package is held back until it does),
// the hair spa's package is held back so that the waiting veil shows (one
// back press closes the veil alone), and fails once so that the veil says
// so and the page tries again. Sideways it
// asks to be turned upright. Then, with the server stopped, it starts again
// from the service worker's cache and plays into level 3.
// The tablet's browser speaks Spanish: it comes again with levels unlocked
// in local storage, which the map shows, takes the wedding photo (a
// download), meets the parental gate in Spanish when it shares (having
// fetched no other language's pictures) and loses its WebGL context;
// sideways it keeps its letterboxed frame.
// Then saved games damaged in local storage are loaded again and again.
// Last, a misbehaving server in front of the page answers once with a
// package cut short, one damaged at its right length and wrong lists of
// packages: each time the page says so, and the game still starts and plays
// into level 1 without anything cleared by hand.
// And a phone's window takes other shapes without a reload and shows no seam.
// The parts (the phone, the tablet, the saved games with the rest, and the
// misbehaving server in two) each have a server and a browser of their own,
// so that CTest runs them side by side; without a PART it runs them all.
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const http = require('http');
const path = require('path');
const fs = require('fs');

const webDir = path.resolve(process.argv[2] || 'build-web');
const shotsDir = path.resolve(process.argv[3] || path.join(webDir, 'shots'));
const browserPath = process.env.BLOOM_CHROMIUM || '/usr/bin/chromium';
fs.mkdirSync(shotsDir, { recursive: true });

let passed = 0, failed = 0;
function check(what, ok, detail) {
  if (ok) {
    passed++;
    console.log(`  ok   ${what}`);
  } else {
    failed++;
    console.log(`  FAIL ${what}${detail === undefined ? '' : ': ' + JSON.stringify(detail)}`);
  }
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '../../platform/web/serve.js'), webDir, '0']);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(String(d));
      if (m) resolve({ server, url: m[0] });
    });
    server.stderr.on('data', (d) => process.stderr.write(d));
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
  });
}

// Touches through the DevTools protocol: real touch events, one finger.
async function fingers(page) {
  const cdp = await page.context().newCDPSession(page);
  const at = (x, y) => page.evaluate(([x, y]) => window.bloom.point(x, y), [x, y]);
  const send = (type, p) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  return {
    async tap(x, y) {
      const p = await at(x, y);
      await send('touchStart', p);
      await page.waitForTimeout(60);
      await send('touchEnd');
    },
    async drag(x1, y1, x2, y2, moves) {
      await send('touchStart', await at(x1, y1));
      for (let i = 1; i <= moves; ++i) {
        const t = i / moves;
        await send('touchMove', await at(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
        await page.waitForTimeout(16);
      }
      await send('touchEnd');
    },
  };
}

// Waits for game time, whatever the frame rate of the machine: a busy
// machine draws fewer frames, and the game's clock then runs slower.
async function wait(page, seconds) {
  const from = await page.evaluate(() => window.bloom.time());
  await page.waitForFunction((t) => window.bloom.time() >= t, from + seconds, { timeout: 120000, polling: 50 });
}

async function screenIs(page, name) {
  try {
    await page.waitForFunction((n) => window.bloom && window.bloom.screen === n, name, { timeout: 120000 });
    return true;
  } catch (e) {
    return false;
  }
}

async function pictureAtLeast(page, picture, opacity) {
  try {
    await page.waitForFunction(([p, o]) => window.bloom.picture(p) >= o, [picture, opacity], { timeout: 60000 });
    return true;
  } catch (e) {
    return false;
  }
}

const visible = (page, selector) => page.isVisible(selector).catch(() => false);

// The hair spa's package held back by the test: `release(fail)` lets it go,
// failing that attempt when asked; later attempts go through.
async function holdLevel1(context) {
  let release;
  const released = new Promise((r) => (release = r));
  let attempts = 0;
  await context.route(/\/level1\.[0-9a-f]+\.pack$/, async (route) => {
    if (++attempts > 1) return route.continue();
    const fail = await released;
    return fail ? route.abort('internetdisconnected') : route.continue();
  });
  return { release, attempts: () => attempts };
}

// A package held back by the test until `release()`: the host's dialogs'
// (the title must not wait for it), the later sounds' (nor level 1).
async function holdPackage(context, name) {
  let release;
  const released = new Promise((r) => (release = r));
  await context.route(new RegExp(`/${name}\\.[0-9a-f]+\\.pack$`), async (route) => {
    await released;
    return route.continue();
  });
  return { release };
}

async function play(browser, url, device) {
  const v = device.page.viewport;
  console.log(`${device.name} (${v.width} x ${v.height}${device.page.hasTouch ? ', touch' : ''}` +
              `${device.slow ? ', 1.6 Mbit/s with 150 ms round trips' : ''}):`);
  const context = await browser.newContext({ ...device.page, acceptDownloads: true });
  const page = await context.newPage();
  const fetched = [];
  page.on('request', (r) => fetched.push(r.url()));
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => {
    // the download the test fails on purpose, and the worker's update check with the server stopped
    const where = (m.location() && m.location().url) || '';
    if (m.type() === 'error' && !/level1\.[0-9a-f]+\.pack$|sw\.js$/.test(where)) problems.push(m.text() + ' ' + where);
  });
  const cdp = await context.newCDPSession(page);
  const network = (conditions) => cdp.send('Network.emulateNetworkConditions', conditions);
  const held = device.slow ? await holdLevel1(context) : null;
  const dialogsHeld = device.slow ? await holdPackage(context, 'dialogs') : null;
  const soundsHeld = device.slow ? await holdPackage(context, 'sounds') : null;
  if (device.slow) {
    await cdp.send('Network.enable');
    await network({ offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
  }
  await page.goto(url);

  check('the title comes up', await screenIs(page, 'HelloWorld'));
  const language = device.page.locale ? device.page.locale.split('-')[0] : 'en';
  check(`the page speaks the browser's language (${language})`,
        (await page.evaluate(() => document.documentElement.lang)) === language, await page.title());
  if (device.slow) {
    const packages = await page.evaluate(() => window.bloomPackages.state());
    check('before the levels are in', !packages.level1.in && !packages.level5.in, packages);
    check('and before the dialogs are in', packages.dialogs && !packages.dialogs.in, packages);
    dialogsHeld.release();
  }
  await wait(page, 2.6);  // the title's buttons fly in
  check('the first launch saved its marker', (await page.evaluate(() => window.bloom.key('ONE_TIME_LOAD_KEY'))) === 1);
  check('and girl 1 has level 1 open', (await page.evaluate(() => window.bloom.key('CHAR_1_UNLOCK_LVL_1_KEY'))) === 1);
  await page.screenshot({ path: path.join(shotsDir, `${device.name}-title.png`) });

  // A hidden page (another tab, the home screen) is the background: the music pauses.
  const visibility = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  check('the title plays its music', (await page.evaluate(() => window.bloom.music())) === 'playing');
  await visibility(true);
  check('a hidden page pauses it', (await page.evaluate(() => window.bloom.music())) === 'paused');
  await visibility(false);
  check('and it plays on when the page is back', (await page.evaluate(() => window.bloom.music())) === 'playing');

  // On the title the back navigation stays on the page.
  await page.goBack({ waitUntil: 'commit' }).catch(() => {});
  await wait(page, 0.5);
  check('back on the title stays on the title', page.url().startsWith(url) &&
        (await page.evaluate(() => window.bloom.screen)) === 'HelloWorld');

  const finger = await fingers(page);
  if (device.turn) {
    // Turned sideways a phone asks to be turned upright; upright it plays on.
    await page.setViewportSize({ width: v.height, height: v.width });
    await wait(page, 0.3);
    await page.screenshot({ path: path.join(shotsDir, `${device.name}-turned.png`) });
    check('turned sideways, the phone asks to be turned upright', await visible(page, '#bloom-turn'));
    await page.setViewportSize(v);
    await wait(page, 0.3);
    check('and upright again it does not', !(await visible(page, '#bloom-turn')));
    await finger.tap(600, 360);  // play
    check('play leads to the girls', await screenIs(page, 'Select_Charactor'));
  } else {
    // Sideways a tablet keeps the letterboxed game.
    await page.setViewportSize({ width: v.height, height: v.width });
    await wait(page, 0.3);
    check('a tablet turned sideways keeps the game', !(await visible(page, '#bloom-turn')));
    await page.screenshot({ path: path.join(shotsDir, `${device.name}-turned.png`) });
    await page.setViewportSize(v);
    await wait(page, 0.3);
    // The mouse is a finger too.
    const p = await page.evaluate(() => window.bloom.point(600, 360));
    await page.mouse.click(p.x, p.y);
    check('a click on play leads to the girls', await screenIs(page, 'Select_Charactor'));
  }
  await wait(page, 2.6);
  await finger.tap(384, 480);  // girl 1, in front
  check('a girl leads to her level map', await screenIs(page, 'Level_Screen'));
  await wait(page, 0.6);
  await finger.tap(154, 180);  // level 1
  if (held) {
    // Its package is still on its way: the page says so, and the map waits.
    const waiting = await page.waitForFunction(() => window.bloom.waiting === 'HairSpa', null, { timeout: 20000 })
      .then(() => true, () => false);
    check('level 1 waits for its package, with a friendly veil', waiting && (await visible(page, '#bloom-wait')) &&
          /hair spa/.test(await page.textContent('#bloom-wait')));
    await page.screenshot({ path: path.join(shotsDir, `${device.name}-waiting.png`) });
    // The packages after it wait their turn: the one a child waits for keeps
    // the line to itself.
    const later = fetched.filter((u) => /\/(sounds|dialogs|words-[A-Za-z_]+|music|level[2-5])\.[0-9a-f]+\.pack$/.test(u));
    check('and no package after it is asked for while it is on its way', later.length === 0, later);
    // One back press on the veil does one thing: the veil goes, the map stays.
    await page.goBack({ waitUntil: 'commit' }).catch(() => {});
    await wait(page, 0.8);
    check('one back on the veil closes the veil alone, on the map',
          !(await visible(page, '#bloom-wait')) && (await page.evaluate(() => window.bloom.screen)) === 'Level_Screen' &&
          page.url().startsWith(url), await page.evaluate(() => [window.bloom.screen, window.bloom.waiting]));
    await finger.tap(154, 180);  // level 1 again
    check('and level 1 waits again', await page.waitForFunction(() => window.bloom.waiting === 'HairSpa', null,
                                                                { timeout: 20000 }).then(() => true, () => false));
    held.release(true);
    const told = await page.waitForFunction(() => /Trying\sagain/.test(document.getElementById('bloom-wait').textContent),
                                            null, { timeout: 20000 }).then(() => true, () => false);
    check('a failed download says so', told, await page.textContent('#bloom-wait'));
    await page.screenshot({ path: path.join(shotsDir, `${device.name}-trying-again.png`) });
    check('and is tried again', await page.waitForFunction(() => window.bloom.screen === 'HairSpa', null,
                                                           { timeout: 120000 }).then(() => true, () => false) &&
          held.attempts() >= 2, held.attempts());
    check('the veil goes once the level is in', !(await visible(page, '#bloom-wait')));
    // The rest comes at full speed: the test does not need to wait for it.
    await network({ offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
  check('level 1 is the hair spa', await screenIs(page, 'HairSpa'));
  await wait(page, 1);

  // The first shampoo, rubbed into the hair by a finger.
  await finger.drag(200, 138, 384, 760, 60);
  await finger.drag(200, 138, 420, 720, 60);
  check('the rubbed-in shampoo shows', await pictureAtLeast(page, 'Hair_blue.png', 100),
        await page.evaluate(() => window.bloom.picture('Hair_blue.png')));
  if (soundsHeld) {
    // Its tools' sounds come after it: the level plays without them meanwhile.
    check('level 1 plays before its later sounds are in',
          !(await page.evaluate(() => window.bloomPackages.state().sounds.in)));
    soundsHeld.release();
    check('and they come in after it', await page.waitForFunction(() => window.bloomPackages.state().sounds.in, null,
                                                                  { timeout: 60000 }).then(() => true, () => false));
  }
  await page.screenshot({ path: path.join(shotsDir, `${device.name}-hair-spa.png`) });

  // The browser's back navigation is the game's back key, and the page stays.
  await page.goBack({ waitUntil: 'commit' }).catch(() => {});
  check('back leaves the hair spa for the level map', await screenIs(page, 'Level_Screen'));
  check('and the page stays', page.url().startsWith(url));
  await wait(page, 0.7);
  await page.screenshot({ path: path.join(shotsDir, `${device.name}-back.png`) });
  // Escape is the back key too: the map leads back to the girls.
  await page.keyboard.press('Escape');
  check('Escape leaves the map for the girls', await screenIs(page, 'Select_Charactor'));

  if (device.again) {
    // A saved game from an earlier visit: level 2 of girl 1 open.
    await page.evaluate(() => {
      localStorage.setItem('bloom:CHAR_1_UNLOCK_LVL_2_KEY', '1');
      localStorage.setItem('bloom:CHAR_1_UNLOCK_LVL_5_KEY', '1');
    });
    await page.reload();
    check('the title comes up again', await screenIs(page, 'HelloWorld'));
    await wait(page, 2.6);
    await finger.tap(600, 360);
    await screenIs(page, 'Select_Charactor');
    await wait(page, 2.6);
    await finger.tap(384, 480);
    check('the map comes up', await screenIs(page, 'Level_Screen'));
    check('with level 2 open, as saved', await pictureAtLeast(page, 'Level_2.png', 255),
          await page.evaluate(() => window.bloom.picture('Level_2.png')));
    check('the saved value is kept', (await page.evaluate(() => window.bloom.key('CHAR_1_UNLOCK_LVL_2_KEY'))) === 1);

    // The wedding photo of the dress-up comes as a download.
    await wait(page, 0.6);
    await finger.tap(163, 866);  // level 5
    check('level 5 is the dress-up', await screenIs(page, 'DressUpScene'));
    await wait(page, 1.5);
    await finger.tap(700, 60);  // done: the camera comes
    await wait(page, 0.8);
    const download = page.waitForEvent('download', { timeout: 20000 }).catch(() => null);
    await finger.tap(700, 60);  // the camera
    const photo = await download;
    const name = photo ? photo.suggestedFilename() : '';
    check('the photo downloads as bloom-photo-<date>.png', /^bloom-photo-\d{4}-\d\d-\d\d[-\d]*\.png$/.test(name), name);
    if (photo) {
      const file = path.join(shotsDir, 'tablet-photo.png');
      await photo.saveAs(file);
      const bytes = fs.readFileSync(file);
      check('and is a PNG picture', bytes.length > 1000 && bytes.readUInt32BE(0) === 0x89504e47, bytes.length);
    }

    // Sharing asks a grown-up first, in the browser's language.
    await finger.tap(590, 60);  // share
    const gate = await page.waitForFunction(() => window.bloom.dialog().some((p) => /^host_gate_title\./.test(p)),
                                            null, { timeout: 30000 }).then(() => true, () => false);
    const shown = await page.evaluate(() => window.bloom.dialog());
    check(`the parental gate asks in ${language}`, gate && shown.includes(`host_gate_title.${language}.png`) &&
          shown.some((p) => p.startsWith('host_word_') && p.endsWith(`.${language}.png`)), shown);
    await page.screenshot({ path: path.join(shotsDir, `${device.name}-gate-${language}.png`) });
    const others = fetched.filter((u) => /\/words-[A-Za-z_]+\.[0-9a-f]+\.pack$/.test(u) &&
                                         !new RegExp(`/words-${language}\\.`).test(u));
    check('and no other language\'s pictures were fetched', others.length === 0 &&
          fetched.some((u) => new RegExp(`/words-${language}\\.`).test(u)), others);
    await page.keyboard.press('Escape');
    await wait(page, 0.3);

    // The graphics card takes the context away and gives it back: the game
    // goes on where it was, every picture back on the card.
    const clock = () => page.evaluate(() => window.bloom.time());
    await page.evaluate(() => {
      const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 300);
    });
    const lostAt = await clock();
    await page.waitForFunction((t) => window.bloom.time() > t + 1, lostAt, { timeout: 60000 }).catch(() => {});
    check('after a lost WebGL context the game goes on', (await clock()) > lostAt + 1 &&
          (await page.evaluate(() => window.bloom.screen)) === 'DressUpScene');
    await page.screenshot({ path: path.join(shotsDir, `${device.name}-context-restored.png`) });
  }

  if (device.offline) await playOffline(page, finger, device);

  check('no script errors on the page', problems.length === 0, problems);
  await context.close();
}

// A saved entry's key as the game's log line shows it: control characters as \xHH.
function shown(text) {
  return text.replace(/[\x00-\x1f\x7f]/g, (c) => '\\x' + c.charCodeAt(0).toString(16).padStart(2, '0'));
}

// Saved games damaged in ways the game never writes, seeded into local
// storage before the page loads: each damaged entry is refused alone, in one
// log line, and left as it is; every other entry is kept, and a first launch
// never writes its first values over saved ones.
const damagedSaves = [
  { what: 'numbers beyond an int',
    entries: { ONE_TIME_LOAD_KEY: '1', CHAR_2_UNLOCK_LVL_2_KEY: '99999999999', CHAR_2_UNLOCK_LVL_3_KEY: '-99999999999',
               CHAR_2_UNLOCK_LVL_4_KEY: '2147483648', CHAR_3_UNLOCK_LVL_2_KEY: '2147483647',
               CHAR_3_UNLOCK_LVL_3_KEY: '-2147483648' },
    kept: { ONE_TIME_LOAD_KEY: 1, CHAR_3_UNLOCK_LVL_2_KEY: 2147483647, CHAR_3_UNLOCK_LVL_3_KEY: -2147483648 },
    damaged: ['CHAR_2_UNLOCK_LVL_2_KEY', 'CHAR_2_UNLOCK_LVL_3_KEY', 'CHAR_2_UNLOCK_LVL_4_KEY'] },
  { what: 'a NUL in a value and in a key',
    entries: { ZZZZ: '\u0000', 'A\u0000B': '1', ONE_TIME_LOAD_KEY: '1', CHAR_1_UNLOCK_LVL_1_KEY: '1',
               CHAR_1_UNLOCK_LVL_5_KEY: '1' },
    kept: { ONE_TIME_LOAD_KEY: 1, CHAR_1_UNLOCK_LVL_1_KEY: 1, CHAR_1_UNLOCK_LVL_5_KEY: 1 },
    damaged: ['ZZZZ', 'A\u0000B'] },
  // A first launch then: it saves the missing flags, never over an entry that is there, readable or not.
  ...['1\u0000', 'true', '[1]'].map((marker) => ({
    what: `the first-launch marker itself damaged (${JSON.stringify(marker)})`,
    entries: { ONE_TIME_LOAD_KEY: marker, CHAR_1_UNLOCK_LVL_5_KEY: '1', CHAR_2_UNLOCK_LVL_1_KEY: '0',
               CHAR_3_UNLOCK_LVL_4_KEY: 'yes' },
    kept: { CHAR_1_UNLOCK_LVL_5_KEY: 1, CHAR_2_UNLOCK_LVL_1_KEY: 0, CHAR_1_UNLOCK_LVL_1_KEY: 1 },
    damaged: ['ONE_TIME_LOAD_KEY', 'CHAR_3_UNLOCK_LVL_4_KEY'] })),
];

// The pixels of a screenshot (8-bit RGB or RGBA, as the browser writes it).
function decodePng(png) {
  const zlib = require('zlib');
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), type = png[25];
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), kind = png.toString('ascii', at + 4, at + 8);
    if (kind === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels, out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? out[y * stride + i - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? out[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + i] = (x + predicted) & 255;
    }
  }
  return { width, height, at: (x, y) => [0, 1, 2].map((k) => out[y * stride + x * channels + k]) };
}

// A phone (3 device pixels a CSS pixel) starts upright, and the window then
// takes other shapes without a reload: the frame is drawn edge to edge,
// with no dark sliver beside the picture.
async function noSeam(browser, url) {
  console.log('a phone whose window changes shape (3 pixels a point):');
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(url);
  check('the title comes up', await screenIs(page, 'HelloWorld'));
  await wait(page, 1);
  for (const shape of [{ width: 1180, height: 820 }, { width: 820, height: 1180 }]) {
    await page.setViewportSize(shape);
    await wait(page, 0.3);
    const frame = await page.evaluate(() => Module.bloomWeb.page.frame);
    const shot = decodePng(await page.screenshot({ path: path.join(shotsDir, `resized-${shape.width}x${shape.height}.png`) }));
    const scale = shot.width / frame.canvasWidth;
    const dark = [];
    for (const x of [frame.x, frame.x + 1, frame.x + frame.width - 2, frame.x + frame.width - 1]) {
      for (let y = frame.y + 20; y < frame.y + frame.height - 20; y += Math.floor(frame.height / 25)) {
        const [r, g, b] = shot.at(Math.round(x * scale), Math.round(y * scale));
        if (r + g + b < 90) dark.push([x, y, r, g, b]);
      }
    }
    check(`at ${shape.width} x ${shape.height} the picture reaches both edges of its frame`, dark.length === 0,
          { frame, dark: dark.slice(0, 4) });
  }
  await context.close();
}

async function reloadWithSaves(browser, url) {
  console.log('damaged saved games:');
  const context = await browser.newContext({ viewport: { width: 768, height: 1024 } });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.goto(url);
  await screenIs(page, 'HelloWorld');
  for (const c of damagedSaves) {
    await page.evaluate((entries) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(entries)) localStorage.setItem('bloom:' + key, value);
    }, c.entries);
    lines.length = 0;
    await page.reload();
    const up = await screenIs(page, 'HelloWorld');
    if (up) await wait(page, 0.3);  // the first launch's save, if any, reaches local storage
    for (const [key, value] of Object.entries(c.kept)) {
      const [game, stored] = await page.evaluate((k) => [window.bloom.saved(k), window.bloom.key(k)], key);
      check(`${c.what}: ${key} is ${value} in the game and in local storage`, game === value && stored === value,
            { game, stored });
    }
    for (const key of c.damaged) {
      const said = lines.filter((l) => l.includes(`"bloom:${shown(key)}"`) && l.includes('damaged'));
      const stored = await page.evaluate((k) => localStorage.getItem('bloom:' + k), key);
      check(`${c.what}: ${shown(key)} is refused in one line`, said.length === 1, said);
      check(`${c.what}: and left as it was`, stored === c.entries[key], stored);
    }
  }
  await context.close();
}

// A misbehaving server in front of the page's: it passes every request on,
// except that the first request for the file `file` names gets `spoil`'s
// answer (the right file made wrong), and the requests for it after that
// wait until `release()`, then go through. `spoiled` settles once the bad
// answer is sent.
function misbehave(upstream, file, spoil) {
  let release, spoiled;
  const released = new Promise((r) => (release = r));
  const sent = new Promise((r) => (spoiled = r));
  let asked = 0;
  const pass = (req, res, headers) => {
    const up = http.request({ host: '127.0.0.1', port: upstream, path: req.url, method: req.method, headers },
                            (answer) => {
                              res.writeHead(answer.statusCode, answer.headers);
                              answer.pipe(res);
                            });
    up.on('error', () => res.destroy());
    req.pipe(up);
  };
  const server = http.createServer(async (req, res) => {
    if (!file.test(req.url.split('?')[0])) return pass(req, res, req.headers);
    if (++asked > 1) {
      await released;
      return pass(req, res, req.headers);
    }
    http.get({ host: '127.0.0.1', port: upstream, path: req.url, headers: { 'Accept-Encoding': 'identity' } },
             (answer) => {
               const chunks = [];
               answer.on('data', (c) => chunks.push(c));
               answer.on('end', () => {
                 const body = spoil(Buffer.concat(chunks));
                 res.writeHead(200, { 'Content-Type': answer.headers['content-type'], 'Content-Length': body.length,
                                      'Cache-Control': 'no-cache' });
                 res.end(body, () => spoiled());
               });
             });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://localhost:${server.address().port}/`, release, spoiled: sent, asked: () => asked,
    close: () => { release(); server.closeAllConnections(); server.close(); },
  })));
}

// The wrong answers: a package cut short or damaged at its right length,
// and lists of packages wrong in one place each.
const cutShort = (bytes) => bytes.subarray(0, bytes.length - 4096);
const damage = (bytes) => {
  const out = Buffer.from(bytes);
  for (let at = 100; at < out.length; at += 997) out[at] ^= 0x5a;
  return out;
};
const wrongList = (change) => (bytes) => {
  const list = JSON.parse(bytes);
  change(list);
  return Buffer.from(JSON.stringify(list));
};
const misbehaviours = [
  { what: 'the title\'s package cut short', file: /\/title\.[0-9a-f]+\.pack$/, spoil: cutShort, cover: true },
  { what: 'the hair spa\'s package damaged at its right length', file: /\/level1\.[0-9a-f]+\.pack$/, spoil: damage },
  { what: 'packages.json with an entry missing', file: /\/packages\.json$/, cover: true,
    spoil: wrongList((list) => delete list.packages.find((p) => p.name === 'title').files) },
  { what: 'packages.json with a size of the wrong type', file: /\/packages\.json$/, cover: true,
    spoil: wrongList((list) => list.packages.forEach((p) => (p.bytes = String(p.bytes)))) },
  { what: 'packages.json with a wrong size', file: /\/packages\.json$/, cover: true,
    spoil: wrongList((list) => (list.packages.find((p) => p.name === 'level1').bytes += 1000)) },
];

// Each wrong answer comes once, on a first visit (a site of its own); the
// page says so, and starts again (a reload, the service worker now in charge)
// before the server answers that file again. Nothing is cleared by hand: the
// game comes up and plays into level 1, every picture whole.
async function playThroughMisbehaviour(browser, upstream, cases) {
  console.log('a misbehaving server in front of the page:');
  for (const m of cases) {
    const proxy = await misbehave(upstream, m.file, m.spoil);
    const context = await browser.newContext({ viewport: { width: 768, height: 1024 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [], lines = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (msg) => lines.push(msg.text()));
    try {
      await page.goto(proxy.url);
      const finger = await fingers(page);
      const told = await Promise.race([proxy.spoiled.then(() => true),
                                       new Promise((r) => setTimeout(() => r(false), 120000).unref())]);
      check(`${m.what}: the wrong answer is sent`, told);
      const said = await waitFor(() => lines.some((l) => /trying again/.test(l) && /short|damaged|wrong/.test(l)));
      check(`${m.what}: the page says so and asks again`, said, lines.filter((l) => /bloom:/.test(l)));
      if (m.cover) {
        const shown = await page.waitForFunction(() => /damaged/.test(document.getElementById('message').textContent),
                                                 null, { timeout: 20000 }).then(() => true, () => false);
        check(`${m.what}: the loading cover says something came in damaged`, shown,
              await page.textContent('#message'));
        await page.screenshot({ path: path.join(shotsDir, `misbehaving-${misbehaviours.indexOf(m)}.png`) });
      }
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      lines.length = 0;
      await page.reload({ waitUntil: 'commit' });
      proxy.release();
      const up = await screenIs(page, 'HelloWorld');
      check(`${m.what}: then the title comes up`, up, lines.filter((l) => /bloom:/.test(l)).slice(0, 3));
      if (!up) continue;
      await wait(page, 2.6);
      await finger.tap(600, 360);
      await screenIs(page, 'Select_Charactor');
      await wait(page, 2.6);
      await finger.tap(384, 480);
      await screenIs(page, 'Level_Screen');
      await wait(page, 0.6);
      await finger.tap(154, 180);
      check(`${m.what}: and level 1 opens`, await screenIs(page, 'HairSpa'));
      await wait(page, 1);
      const refused = lines.filter((l) => /cannot be decoded|missing picture|particle file|came in/.test(l));
      check(`${m.what}: with every picture whole`, refused.length === 0, refused.slice(0, 3));
      check(`${m.what}: and no script errors`, errors.length === 0, errors);
    } catch (e) {
      check(`${m.what}: played to its end`, false, String((e && e.stack) || e));
    } finally {
      await context.close();
      proxy.close();
    }
  }
}

// A damaged copy already in the cache (a disk's bad sector, an earlier
// page's): the page drops it and fetches the package again.
async function playAfterADamagedCopyInTheCache(browser, upstream) {
  const proxy = await misbehave(upstream, /^$/, (bytes) => bytes);
  const context = await browser.newContext({ viewport: { width: 768, height: 1024 }, hasTouch: true });
  const page = await context.newPage();
  const errors = [], lines = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (msg) => lines.push(msg.text()));
  const what = 'a damaged copy of the title\'s package in the cache';
  try {
    await page.goto(proxy.url);
    await screenIs(page, 'HelloWorld');
    const planted = await page.evaluate(async () => {
      const list = await (await fetch('packages.json')).json();
      const file = list.packages.find((p) => p.name === 'title').file;
      const cache = await caches.open('bloom-' + window.bloomPackages.build());
      for (let i = 0; i < 200 && !(await cache.match(file)); ++i) await new Promise((r) => setTimeout(r, 100));
      const bytes = new Uint8Array(await (await cache.match(file)).arrayBuffer());
      for (let at = 100; at < bytes.length; at += 997) bytes[at] ^= 0x5a;
      await cache.put(file, new Response(bytes));
      await navigator.serviceWorker.ready;
      return file;
    });
    lines.length = 0;
    await page.reload({ waitUntil: 'commit' });
    check(`${what}: the title comes up all the same`, await screenIs(page, 'HelloWorld'));
    check(`${what}: once the copy is dropped and fetched again`,
          lines.some((l) => l.includes(planted + ' came in damaged; trying again')), lines.slice(0, 3));
    check(`${what}: and no script errors`, errors.length === 0, errors);
  } catch (e) {
    check(`${what}: played to its end`, false, String((e && e.stack) || e));
  } finally {
    await context.close();
    proxy.close();
  }
}

async function waitFor(test, seconds = 60) {
  for (let i = 0; i < seconds * 10; ++i) {
    if (test()) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

// After one visit the game starts and plays with no server at all.
async function playOffline(page, finger, device) {
  const kept = await page.waitForFunction(() => window.bloomPackages.allIn && window.bloom.offline === true, null,
                                          { timeout: 180000 }).then(() => true, () => false);
  check('every package is in and kept for offline play', kept,
        await page.evaluate(() => [window.bloomPackages.state(), window.bloom.offline]));
  await page.evaluate(() => {
    localStorage.setItem('bloom:CHAR_1_UNLOCK_LVL_2_KEY', '1');
    localStorage.setItem('bloom:CHAR_1_UNLOCK_LVL_3_KEY', '1');
  });
  await device.stopServer();
  await page.reload({ waitUntil: 'commit' }).catch(() => {});
  check('with the server stopped the title comes up again', await screenIs(page, 'HelloWorld'));
  await wait(page, 2.6);
  await finger.tap(600, 360);
  check('offline, play leads to the girls', await screenIs(page, 'Select_Charactor'));
  await wait(page, 2.6);
  await finger.tap(384, 480);
  check('offline, the map comes up', await screenIs(page, 'Level_Screen'));
  await wait(page, 0.6);
  await finger.tap(211, 567);  // level 3
  check('offline, level 3 is the makeup table', await screenIs(page, 'MakeUpScene'));
  await wait(page, 1.5);
  await page.screenshot({ path: path.join(shotsDir, `${device.name}-offline-makeup.png`) });
  check('with its pictures', (await page.evaluate(() => window.bloom.picture('makeup_bg.png'))) === 255,
        await page.evaluate(() => window.bloom.picture('makeup_bg.png')));
}

// A browser without WebGL gets a message instead of a dead page.
async function withoutWebGL(url) {
  const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--disable-webgl'] });
  try {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => /WebGL/.test(document.getElementById('message').textContent), null,
                               { timeout: 60000 }).catch(() => {});
    const message = await page.textContent('#message');
    await page.screenshot({ path: path.join(shotsDir, 'no-webgl.png') });
    console.log('without WebGL:');
    check('the page says it needs WebGL', /WebGL/.test(message) && (await page.isVisible('#message')), message);
  } finally {
    await browser.close();
  }
}

// The parts of the test, each on a server and in a browser of its own (a
// site of its own, a first visit), so that they can run side by side.
const parts = {
  phone: (browser, site) =>
    play(browser, site.url, { name: 'phone', again: false, turn: true, slow: true, offline: true,
                              stopServer: site.stop,
                              page: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true,
                                      isMobile: true } }),
  // The tablet's browser speaks Spanish.
  tablet: (browser, site) =>
    play(browser, site.url, { name: 'tablet', again: true, turn: false,
                              page: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 1, hasTouch: true,
                                      locale: 'es-ES' } }),
  saves: async (browser, site) => {
    await reloadWithSaves(browser, site.url);
    await playAfterADamagedCopyInTheCache(browser, site.port);
    await noSeam(browser, site.url);
    await withoutWebGL(site.url);
  },
  'misbehaving-1': (browser, site) => playThroughMisbehaviour(browser, site.port, misbehaviours.slice(0, 3)),
  'misbehaving-2': (browser, site) => playThroughMisbehaviour(browser, site.port, misbehaviours.slice(3)),
};

// The parts named after the folders (every part, one after the other, when
// none is named).
(async () => {
  const named = process.argv.slice(4);
  const unknown = named.filter((n) => !(n in parts));
  if (unknown.length) {
    console.log(`no such part: ${unknown.join(', ')} (the parts: ${Object.keys(parts).join(', ')})`);
    process.exit(2);
  }
  for (const name of named.length ? named : Object.keys(parts)) {
    let server, browser;
    try {
      let url;
      ({ server, url } = await serve());
      const stop = async () => {
        const stopped = new Promise((r) => server.once('exit', r));
        server.kill();
        await stopped;
      };
      browser = await chromium.launch({
        executablePath: browserPath,
        headless: true,
        // WebGL without a graphics card: SwiftShader, in software.
        args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
               '--autoplay-policy=no-user-gesture-required'],
      });
      await parts[name](browser, { url, port: Number(new URL(url).port), stop });
    } catch (e) {
      check(`${name}: the browser test ran to its end`, false, String(e && e.stack || e));
    } finally {
      if (browser) await browser.close();
      if (server) server.kill();
    }
  }
  console.log(`screenshots in ${shotsDir}`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
})();
