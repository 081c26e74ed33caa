// The browser build's frames in headless Chromium (Debian's, WebGL drawn by
// SwiftShader in software), printed beside the desktop's:
//   node bench/web_frames.js WEB_BUILD_DIR [DESKTOP_BENCH_OUTPUT]
// At 576 x 1024 CSS pixels it holds the title (its ambient bubbles) and the
// painting level with the brush rubbed over the face (a stroke every frame),
// and times every animation frame the page runs: the game's own work in the
// frame (the callback, on the page's thread; the drawing itself happens in
// the browser's GPU process) and the time from one frame to the next, the
// page's frame time (what the player sees; the browser draws at most 60
// frames a second, so the goal is 16.7 ms with 5% for the timer's jitter).
// The desktop's figures (bench_frames at 576 x 1024, one GL thread) come from
// its output when it is given. Each hold also counts the frames the game drew:
// a frame that would show what the canvas shows is left undrawn (the page's
// loop still runs), so the painted face left untouched draws next to none.
'use strict';
const path = require('path');
const fs = require('fs');
const { spawn } = require('child_process');

const webDir = path.resolve(process.argv[2] || 'build-web');
const desktopOutput = process.argv[3];
const browserPath = process.env.BLOOM_CHROMIUM || '/usr/bin/chromium';
const { chromium } = require(path.join(webDir, 'npm/node_modules/playwright-core'));
const kBudgetMs = 1000 / 60;
const kGoalMs = kBudgetMs * 1.05;
const kHeldMs = 4000;
// A screen left untouched draws at most this share of the page's frames.
const kMostDrawnStill = 0.05;

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '../platform/web/serve.js'), webDir, '0']);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(String(d));
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
  });
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : NaN;
}

// The desktop's CPU a frame for a held screen, at 576 x 1024 (the first table).
function desktopMs(name) {
  if (!desktopOutput || !fs.existsSync(desktopOutput)) return null;
  // The table's rows come after its heading (the lines above only say what each hold shows).
  const lines = fs.readFileSync(desktopOutput, 'utf8').split('\n');
  const table = lines.indexOf('frames: at 576x1024');
  const line = lines.slice(table + 1).find((l) => l.startsWith(`frames: ${name} `));
  return line ? parseFloat(line.split(/\s+/)[2]) : null;
}

// Every animation frame callback timed from the start, before the game's own code runs.
function timeFrames() {
  const frames = [];
  window.bloomFrames = frames;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    ask((at) => {
      const t0 = performance.now();
      try {
        callback(at);
      } finally {
        frames.push([t0, performance.now() - t0]);
      }
    });
}

async function held(page, during) {
  const from = await page.evaluate(() => [performance.now(), window.bloom.framesDrawn()]);
  await during();
  const frames = await page.evaluate((t) => window.bloomFrames.filter((f) => f[0] >= t), from[0]);
  const drawn = (await page.evaluate(() => window.bloom.framesDrawn())) - from[1];
  const work = frames.map((f) => f[1]);
  const gaps = frames.slice(1).map((f, i) => f[0] - frames[i][0]);
  return { frames: frames.length, drawn, work: median(work), gap: median(gaps) };
}

async function screenIs(page, name) {
  await page.waitForFunction((n) => window.bloom && window.bloom.screen === n, name, { timeout: 120000 });
}

async function waitGame(page, seconds) {
  const from = await page.evaluate(() => window.bloom.time());
  await page.waitForFunction((t) => window.bloom.time() >= t, from + seconds, { timeout: 120000, polling: 50 });
}

(async () => {
  const { server, url } = await serve();
  const browser = await chromium.launch({
    executablePath: browserPath,
    headless: true,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required'],
  });
  const results = [];
  try {
    const context = await browser.newContext({ viewport: { width: 576, height: 1024 }, deviceScaleFactor: 1,
                                               hasTouch: true });
    const page = await context.newPage();
    await page.addInitScript(timeFrames);
    await page.goto(url);
    await screenIs(page, 'HelloWorld');  // the first launch has saved its keys
    // A saved game where girl 1 has the painting level open.
    await page.evaluate(() => localStorage.setItem('bloom:CHAR_1_UNLOCK_LVL_4_KEY', '1'));
    await page.reload();
    await screenIs(page, 'HelloWorld');
    await waitGame(page, 2.6);
    results.push({ name: 'title', what: 'the title and its ambient bubbles',
                   ...(await held(page, () => page.waitForTimeout(kHeldMs))) });

    const cdp = await context.newCDPSession(page);
    const at = (x, y) => page.evaluate(([x, y]) => window.bloom.point(x, y), [x, y]);
    const touch = async (type, x, y) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ ...(await at(x, y)), id: 1 }] });
    const tap = async (x, y) => {
      await touch('touchStart', x, y);
      await page.waitForTimeout(60);
      await touch('touchEnd');
    };
    await tap(600, 360);
    await screenIs(page, 'Select_Charactor');
    await waitGame(page, 2.6);
    await tap(384, 480);
    await screenIs(page, 'Level_Screen');
    await waitGame(page, 0.6);
    await tap(609, 778);
    await screenIs(page, 'Paint_Scene');
    await waitGame(page, 1);
    await tap(700, 600);  // the animal desk
    await tap(384, 712);  // its first paint
    await waitGame(page, 0.3);
    await touch('touchStart', 400, 100);  // the brush
    const rub = await held(page, async () => {
      const until = Date.now() + kHeldMs;
      for (let i = 0; Date.now() < until; ++i) {
        const phase = (i % 60) / 30, t = phase <= 1 ? phase : 2 - phase;
        await touch('touchMove', 380 + 70 * t, 540 - 60 * t);
        await page.waitForTimeout(16);
      }
    });
    await touch('touchEnd');
    results.push({ name: 'painting_brush', what: 'the brush painting, a stroke every frame', ...rub });
    await waitGame(page, 1.5);
    results.push({ name: 'painting', what: 'the painted face, untouched', still: true,
                   ...(await held(page, () => page.waitForTimeout(kHeldMs))) });
    await context.close();
  } finally {
    await browser.close();
    server.kill();
  }
  console.log('web: headless Chromium (WebGL in SwiftShader), 576 x 1024; medians over ' +
              `${kHeldMs / 1000} s of frames; the desktop: CPU a frame with one GL thread (bench_frames)`);
  console.log(`web: ${'screen'.padEnd(16)} ${'frames'.padStart(6)} ${'drawn'.padStart(6)} ${'work ms'.padStart(8)} ` +
              `${'frame to frame'.padStart(15)} ${'desktop ms'.padStart(11)}   what`);
  let met = true, stillMet = true;
  for (const r of results) {
    const d = desktopMs(r.name);
    console.log(`web: ${r.name.padEnd(16)} ${String(r.frames).padStart(6)} ${String(r.drawn).padStart(6)} ` +
                `${r.work.toFixed(2).padStart(8)} ${r.gap.toFixed(2).padStart(15)} ` +
                `${(d === null ? '-' : d.toFixed(2)).padStart(11)}   ${r.what}`);
    if (r.still) stillMet = stillMet && r.drawn <= r.frames * kMostDrawnStill;
    else met = met && r.gap <= kGoalMs;
  }
  for (const r of results.filter((r) => r.still))
    console.log(`web: ${r.name} untouched drew ${r.drawn} of its ${r.frames} animation frames ` +
                `(goal <= ${(100 * kMostDrawnStill).toFixed(0)}%): ${stillMet ? 'met' : 'NOT MET'}`);
  const slowest = Math.max(...results.filter((r) => !r.still).map((r) => r.gap));
  console.log(`web: slowest frame to frame ${slowest.toFixed(2)} ms = ${(1000 / slowest).toFixed(1)} frames a second ` +
              `(goal <= ${kGoalMs.toFixed(1)} ms): ${met ? 'met' : 'NOT MET'}`);
})().catch((e) => {
  console.error(`web_frames: ${e && e.stack || e}`);
  process.exit(1);
});
