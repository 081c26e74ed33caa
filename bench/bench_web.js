// The web page on a phone over slow mobile data, in headless Chromium:
//   node bench/bench_web.js [WEB_BUILD_DIR]
// A first visit under the DevTools protocol's network emulation (1.6 Mbit/s
// down, 750 kbit/s up, 150 ms round trips) on a 390 x 844 phone: the bytes
// fetched before the title's first frame and the time until it, the time
// until the first level is ready once the title shows, and the whole game's
// bytes as sent (compressed). Then, with the server stopped, the start from
// the service worker's cache. The child taps straight through (play, the
// girl in front, level 1) as soon as each screen takes a tap: when level 1
// is playable, and the longest task the page's main thread ran after the
// title showed. Last, Lighthouse's four category scores, the bytes it
// counts, its total blocking time and its longest task, then again with the
// page composited as on a phone (see lighthouse()). Each figure is printed
// beside its goal.
'use strict';
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const webDir = path.resolve(process.argv[2] || 'build-web');
const browserPath = process.env.BLOOM_CHROMIUM || '/usr/bin/chromium';
const kSlow = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const kGl = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '../platform/web/serve.js'), webDir, '0']);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(String(d));
      if (m) resolve({ server, url: m[0], port: Number(m[1]) });
    });
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
  });
}

const results = [];
function report(what, value, unit, goal, good) {
  const shown = value === null || value === undefined ? 'n/a' : `${typeof value === 'number' ? value.toFixed(unit === 'MB' ? 2 : unit === 's' ? 2 : 0) : value} ${unit}`;
  const verdict = good === undefined ? '' : good ? '  (met)' : '  (NOT met)';
  console.log(`  ${what.padEnd(46)} ${shown.padStart(12)}   goal ${goal}${verdict}`);
  results.push({ what, value, unit, goal, met: good });
}

// Bytes the page received (as sent, compressed) over time, from the protocol:
// a finished response counts whole, one still coming by what has come.
function byteCounter(cdp) {
  const parts = [], finished = [];
  let navigatedAt = null;
  cdp.on('Network.requestWillBeSent', (e) => {
    if (navigatedAt === null && e.type === 'Document') navigatedAt = e.timestamp;
  });
  cdp.on('Network.dataReceived', (e) => parts.push({ t: e.timestamp, id: e.requestId, bytes: e.encodedDataLength }));
  cdp.on('Network.loadingFinished', (e) => finished.push({ t: e.timestamp, id: e.requestId, bytes: e.encodedDataLength }));
  return {
    // Bytes up to `ms` after the navigation began.
    before(ms) {
      const until = navigatedAt + ms / 1000;
      const done = new Set();
      let sum = 0;
      for (const f of finished) if (f.t <= until) done.add(f.id), (sum += f.bytes);
      for (const p of parts) if (p.t <= until && !done.has(p.id)) sum += p.bytes;
      return sum;
    },
    all() {
      return finished.reduce((sum, f) => sum + f.bytes, 0);
    },
  };
}

// Taps at a design point (768 x 1024, y up) through the protocol, every
// quarter second until the page shows the next screen (or its veil).
async function tapUntil(page, cdp, x, y, done) {
  for (let i = 0; i < 400; ++i) {
    if (await page.evaluate(done)) return true;
    const p = await page.evaluate(([x, y]) => window.bloom.point(x, y), [x, y]);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
    await page.waitForTimeout(50);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(200);
  }
  return false;
}

async function firstVisit(browser, url) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  // The main thread's tasks over 50 ms, from the start.
  await page.addInitScript(() => {
    window.bloomLongTasks = [];
    try {
      new PerformanceObserver((list) => list.getEntries().forEach((e) => window.bloomLongTasks.push([e.startTime, e.duration])))
        .observe({ type: 'longtask', buffered: true });
    } catch (e) {}
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', kSlow);
  const bytes = byteCounter(cdp);
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.bloom && window.bloom.screen === 'HelloWorld', null, { timeout: 300000, polling: 20 });
  // Builds without the title's mark: the moment the title was seen.
  const titleAt = await page.evaluate(() => window.bloom.titleAt || performance.now());
  const titleBytes = bytes.before(titleAt);
  let levelAt = null, playableAt = null;
  // The child taps straight through: play, the girl in front, level 1.
  const at = (name) => `window.bloom.screen === '${name}' || window.bloom.waiting === '${name}'`;
  if (await tapUntil(page, cdp, 600, 360, at('Select_Charactor')) &&
      await tapUntil(page, cdp, 384, 480, at('Level_Screen')) &&
      await tapUntil(page, cdp, 154, 180, at('HairSpa'))) {
    await page.waitForFunction(() => window.bloom.screen === 'HairSpa', null, { timeout: 300000, polling: 20 });
    playableAt = await page.evaluate(() => performance.now());
  }
  if (await page.evaluate(() => !!window.bloomPackages)) {
    await page.waitForFunction(() => window.bloomPackages.ready('HairSpa'), null, { timeout: 300000, polling: 50 });
    levelAt = await page.evaluate(() => window.bloom.levelInAt || performance.now());
  }
  await page.waitForFunction(() => !window.bloomPackages || window.bloomPackages.allIn, null, { timeout: 600000, polling: 100 });
  const allAt = await page.evaluate(() => performance.now());
  await page.waitForTimeout(500);
  const allBytes = bytes.all();
  const tasks = await page.evaluate(() => window.bloomLongTasks || []);
  const after = tasks.filter(([start, length]) => start + length > titleAt);
  const longest = after.reduce((m, [, length]) => Math.max(m, length), 0);
  // The worker keeps what it has not seen yet, at full speed.
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const offlineReady = await page.waitForFunction(() => window.bloom.offline === true, null, { timeout: 120000 })
    .then(() => true, () => false);
  return { context, page, titleAt, titleBytes, levelAt, playableAt, allAt, allBytes, offlineReady,
           longTasksAfter: after.length, longestAfter: longest };
}

async function offlineStart(visit, server) {
  server.kill();
  await new Promise((r) => setTimeout(r, 300));
  const { page } = visit;
  const times = [];
  for (let i = 0; i < 3; ++i) {
    await page.reload({ waitUntil: 'commit' });
    const shown = await page.waitForFunction(() => window.bloom && window.bloom.screen === 'HelloWorld', null,
                                             { timeout: 60000, polling: 20 }).then(() => true, () => false);
    if (!shown) return null;
    times.push(await page.evaluate(() => window.bloom.titleAt || performance.now()));
  }
  return times.sort((a, b) => a - b)[1];
}

// Lighthouse in a Chromium of its own. Without a graphics process for the
// page's compositing (--disable-gpu, `composited` false) every frame the
// game draws is read back from the WebGL canvas on the page's main thread
// ("Commit" in the trace, 15-100 ms a frame with SwiftShader), which no
// phone does: the second run composites as a phone does.
function lighthouse(url, composited) {
  const bin = path.join(webDir, 'npm', 'node_modules', '.bin', 'lighthouse');
  if (!fs.existsSync(bin)) return null;
  const out = path.join(os.tmpdir(), `bloom-lighthouse-${process.pid}.json`);
  const flags = ['--headless=new', ...(composited ? [] : ['--disable-gpu']), '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync', ...kGl];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  try {
    execFileSync(bin, [url, `--chrome-path=${browserPath}`, `--chrome-flags=${flags.join(' ')}`, '--output=json',
                       `--output-path=${out}`, '--quiet', '--only-categories=performance,accessibility,best-practices,seo'],
                 { stdio: ['ignore', 'ignore', 'inherit'], timeout: 300000 });
    const lhr = JSON.parse(fs.readFileSync(out, 'utf8'));
    fs.unlinkSync(out);
    return lhr;
  } catch (e) {
    console.log(`  lighthouse did not run: ${e.message}`);
    return null;
  }
}

(async () => {
  let { server, url } = await serve();
  const args = [...kGl, '--autoplay-policy=no-user-gesture-required'];
  const browser = await chromium.launch({ executablePath: browserPath, headless: true, args });
  console.log(`bench_web: ${webDir} on a 390 x 844 phone`);
  try {
    console.log('first visit at 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips:');
    const v = await firstVisit(browser, url);
    report('bytes fetched before the title', v.titleBytes / 1e6, 'MB', '<= 1 MB', v.titleBytes <= 1e6);
    report("the title's first frame after navigation", v.titleAt / 1000, 's', '<= 3 s', v.titleAt <= 3000);
    if (v.levelAt !== null)
      report('level 1 ready after the title shows', (v.levelAt - v.titleAt) / 1000, 's', 'as soon as can be');
    report('level 1 playable, tapping straight through', v.playableAt === null ? null : v.playableAt / 1000, 's',
           '<= 8 s', v.playableAt !== null && v.playableAt <= 8000);
    report('tasks over 50 ms after the title', v.longTasksAfter, '', '0', v.longTasksAfter === 0);
    report('the longest of them', v.longestAfter, 'ms', '<= 50 ms', v.longestAfter <= 50);
    report('every package in', v.allAt / 1000, 's', '-');
    report('the whole game as sent (compressed)', v.allBytes / 1e6, 'MB', '<= 8 MB', v.allBytes <= 8e6);
    report('kept for offline play', v.offlineReady ? 'yes' : 'no', '', 'yes', v.offlineReady);
    console.log('again with the server stopped (the service worker\'s cache), median of 3:');
    const offline = v.offlineReady ? await offlineStart(v, server) : null;
    report("the title's first frame offline", offline === null ? null : offline / 1000, 's', '<= 1 s',
           offline !== null && offline <= 1000);
    await v.context.close();
    ({ server, url } = await serve());
    console.log('Lighthouse 12.2.3 (mobile, simulated slow 4G):');
    const lhr = lighthouse(url, false);
    if (lhr) {
      for (const [id, goal] of [['performance', null], ['accessibility', 100], ['best-practices', 100], ['seo', 100]]) {
        const score = lhr.categories[id] ? Math.round(lhr.categories[id].score * 100) : null;
        if (goal === null) report(id, score, '', '>= 90', score !== null && score >= 90);
        else report(id, score, '', String(goal), score === goal);
      }
      const weight = lhr.audits['total-byte-weight'];
      report('bytes Lighthouse counts', weight ? weight.numericValue / 1e6 : null, 'MB', '-');
      const figure = (id) => (lhr.audits[id] ? lhr.audits[id].numericValue : null);
      const tbt = figure('total-blocking-time');
      report('total blocking time', tbt, 'ms', '<= 200 ms', tbt !== null && tbt <= 200);
      report('time to interactive', figure('interactive') === null ? null : figure('interactive') / 1000, 's', '-');
      report('main-thread work', figure('mainthread-work-breakdown') === null ? null :
             figure('mainthread-work-breakdown') / 1000, 's', '-');
      const longTasks = (lhr.audits['long-tasks'] && lhr.audits['long-tasks'].details &&
                         lhr.audits['long-tasks'].details.items) || [];
      report('its longest task', longTasks.reduce((m, t) => Math.max(m, t.duration || 0), 0), 'ms', '-');
      const bootup = lhr.audits['bootup-time'] && lhr.audits['bootup-time'].details &&
                     lhr.audits['bootup-time'].details.items || [];
      for (const item of bootup.filter((i) => /bloom\.js|bloom\.wasm/.test(i.url)))
        report(`  of it in ${item.url.replace(/^.*\//, '')}`, item.total / 1000, 's', '-');
      for (const id of ['accessibility', 'best-practices', 'seo'])
        for (const ref of (lhr.categories[id] || { auditRefs: [] }).auditRefs) {
          const a = lhr.audits[ref.id];
          if (ref.weight > 0 && a && a.score !== null && a.score < 1) console.log(`    ${id}: ${a.id}: ${a.title}`);
        }
      console.log('Lighthouse again, the page composited by the graphics process as on a phone:');
      const again = lighthouse(url, true);
      if (again) {
        const figure = (id) => (again.audits[id] ? again.audits[id].numericValue : null);
        const score = Math.round(again.categories.performance.score * 100);
        report('performance', score, '', '>= 90', score >= 90);
        const tbt = figure('total-blocking-time');
        report('total blocking time', tbt, 'ms', '<= 200 ms', tbt !== null && tbt <= 200);
        report('largest contentful paint', figure('largest-contentful-paint') / 1000, 's', '-');
        report('time to interactive', figure('interactive') / 1000, 's', '-');
        const longTasks = (again.audits['long-tasks'] && again.audits['long-tasks'].details &&
                           again.audits['long-tasks'].details.items) || [];
        report('its longest task', longTasks.reduce((m, t) => Math.max(m, t.duration || 0), 0), 'ms', '-');
      }
    } else {
      console.log('  (npm lighthouse@12.2.3 is not installed in WEB_BUILD_DIR/npm: ./test --bench installs it)');
    }
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
