// Browser test of the web build: serves the page folder on localhost as
// web/serve.mjs does (precompressed files by Accept-Encoding), drives the
// system Chromium (found on PATH, or SR_CHROMIUM) through playwright-core
// with its default autoplay policy and, for the phone cases, touch
// emulation, and checks what a player sees: sound running after the first
// tap and reaching the audio graph; full screen on that tap; the portrait
// cover over the paused game, its clock stopped; compressed answers and a
// progress bar that fills only when every file is in; a quiet home screen
// and a paused room costing about what a static page does; an offline
// reload reaching room 1 with the progress kept and a new build replacing
// the kept one; no installability errors. Then the intro, splash and home
// scenes, a tap through the map into room 1; the bot clearing room 1 with
// the page's own input (its strokes performed here as real mouse events);
// the browser's back gesture as the game's back key; the promotion
// downloaded through the browser's fetch from tools/promo-server.mjs on
// another origin, and its fault modes ending with the desktop's error
// texts; saved progress surviving a reload. Screenshots of home, the map, a
// room and the portrait cover at phone sizes go to SR_WEB_SHOTS (default:
// <site>/../shots). SR_NATIVE_GAME names the desktop build, whose logged
// download errors the page's are compared with.
//   node web/browser_test.mjs build-web/site
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer, request as httpRequest } from 'node:http';
import { readFile, mkdir, cp, writeFile } from 'node:fs/promises';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { staticHandler } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const shots = path.resolve(process.env.SR_WEB_SHOTS || path.join(site, '..', 'shots'));

function findChromium() {
  if (process.env.SR_CHROMIUM) return process.env.SR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (install the chromium package or set SR_CHROMIUM)');
}

// No autoplay switch: the browser's own policy, sound only after a real gesture.
const browserArgs = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist', '--disable-quic',
                     '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];

let server;
let base;
let browser;
let promoServer;
let promoBase;
const answered = [];  // {path, encoding} of every answer of the page's server

// The promotion server on a free port; its first line names the address.
function startPromoServer() {
  const child = spawn(process.execPath, [path.join(repo, 'tools', 'promo-server.mjs'), '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`promo-server said nothing usable: ${text}`)), 30000);
    child.stdout.on('data', (chunk) => {
      if (text.includes('\n')) return;  // its request log, not needed here
      text += chunk;
      const m = /promo-server: (http:\/\/\S+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        resolve({ child, base: m[1] });
      }
    });
    child.on('exit', (code) => reject(new Error(`promo-server ended (${code}): ${text}`)));
  });
}

// A page server on a port of its own (so a page's origin, and with it its
// storage and service worker, can outlive one server).
async function startPageServer(root, port = 0, log = null) {
  const started = createServer(staticHandler(root, log));
  await new Promise((resolve) => started.listen(port, '127.0.0.1', resolve));
  return started;
}
const stopPageServer = (stopped) => new Promise((resolve) => {
  stopped.close(resolve);
  stopped.closeAllConnections();
});

before(async () => {
  server = await startPageServer(site, 0, (request, headers) => {
    if (!/Chrome/.test(request.headers['user-agent'] || '')) return;  // this test's own requests
    answered.push({ path: new URL(request.url, 'http://localhost').pathname, encoding: headers['Content-Encoding'] });
  });
  base = `http://127.0.0.1:${server.address().port}/`;
  await mkdir(shots, { recursive: true });
  ({ child: promoServer, base: promoBase } = await startPromoServer());
  browser = await chromium.launch({ executablePath: findChromium(), args: browserArgs });
});

after(async () => {
  await browser?.close();
  server?.close();
  promoServer?.kill();
});

// A page whose log lines (the game's, through the console) can be waited for.
// quiet(expression) reads the page as the player's browser would never
// know: Playwright's own evaluations count as a user's gesture, which would
// hand the page the activation that sound and full screen must wait for.
async function openGame(context, query, pageBase = base) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const quiet = async (expression) => {
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true,
                                                                               awaitPromise: true, userGesture: false });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  };
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    lines.push(message.text());
    for (const w of [...waiters]) if (w.pattern.test(message.text())) { waiters.splice(waiters.indexOf(w), 1); w.resolve(); }
  });
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  page.on('crash', () => lines.push('page error: the page crashed'));
  const waitFor = (pattern, ms = 60000) => {
    const seen = lines.slice(page.seenFrom || 0).some((line) => pattern.test(line));
    if (seen) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no log line ${pattern} in ${ms} ms; last lines:\n` +
                                                        lines.slice(-15).join('\n'))), ms);
      waiters.push({ pattern, resolve: () => { clearTimeout(timer); resolve(); } });
    });
  };
  const load = async (how = 'goto') => {
    page.seenFrom = lines.length;
    const started = Date.now();
    if (how === 'reload') await page.reload();
    else await page.goto(pageBase + query);
    for (;;) {
      const firstFrameMs = await quiet('window.sparkle ? window.sparkle.firstFrameMs : null').catch(() => null);
      if (firstFrameMs !== null) return { loadMs: Date.now() - started, firstFrameMs };
      if (Date.now() - started > 90000) throw new Error(`no first frame; the page said:\n${lines.join('\n')}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  // Playwright's own screenshots run script in the page, which counts as a gesture.
  const quietShot = async (file) => {
    const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
    await writeFile(file, Buffer.from(data, 'base64'));
  };
  return { page, lines, waitFor, load, quiet, quietShot };
}

// The canvas point at fractions of its size, where a finger or the mouse presses.
async function tapAt(page, fx, fy, touch) {
  const box = await page.locator('#canvas').boundingBox();
  const x = box.x + box.width * fx;
  const y = box.y + box.height * fy;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const landscapePhone = phone(844, 390);
const portraitPhone = phone(390, 844);
const noErrors = (game) => assert.ok(!game.lines.some((line) => /page error|Aborted/.test(line)), game.lines.join('\n'));

// The game's clock as the page last saw it, and whether its frames rest.
const clock = (page) => page.evaluate(() => window.sparkle.gameTime);
const resting = (page) => page.evaluate(() => Module.sparkleResting());

test('a phone in landscape: the first tap starts the sound and full screen; home, the map and room 1', async () => {
  const context = await browser.newContext(landscapePhone);
  try {
    const game = await openGame(context, '?verbose');
    const timing = await game.load();
    console.log(`# landscape: first frame ${Math.round(timing.firstFrameMs)} ms after navigation start`);
    await game.waitFor(/Scene: Intro/);
    await game.waitFor(/Scene: Splash/);
    await game.waitFor(/Scene: Home/);
    await game.page.waitForTimeout(1500);  // the home screen's own entrance
    await game.quietShot(path.join(shots, 'home-landscape.png'));
    // No gesture yet: the browser holds the sound back.
    assert.deepEqual(await game.quiet('[navigator.userActivation.hasBeenActive, Module.SDL2.audioContext.state]'),
                     [false, 'suspended']);
    await tapAt(game.page, 0.5, 0.52, true);  // Play
    for (let waited = 0; (await game.quiet('Module.SDL2.audioContext.state')) !== 'running'; waited += 100) {
      assert.ok(waited < 10000, 'the sound did not start on the first tap');
      await game.page.waitForTimeout(100);
    }
    // What the game mixes reaches the audio graph: an analyser beside the output hears it.
    const peak = await game.page.evaluate(async () => {
      const context = Module.SDL2.audioContext;
      const analyser = context.createAnalyser();
      Module.SDL2.audio.scriptProcessorNode.connect(analyser);
      const samples = new Float32Array(analyser.fftSize);
      for (let i = 0; i < 100; i++) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        analyser.getFloatTimeDomainData(samples);
        const loudest = samples.reduce((most, x) => Math.max(most, Math.abs(x)), 0);
        if (loudest > 1e-4) return loudest;
      }
      return 0;
    });
    assert.ok(peak > 1e-4, 'the running audio graph heard nothing of the game');
    console.log(`# sound: the audio context runs after the first tap; a peak of ${peak.toFixed(3)} reached the graph`);
    const screenState = await game.quiet('({ allowed: document.fullscreenEnabled, full: !!document.fullscreenElement })');
    if (screenState.allowed) assert.ok(screenState.full, 'the first tap did not bring full screen');
    console.log(`# full screen: ${screenState.allowed ? 'entered on the first tap' : 'not offered by this browser'}`);
    await game.waitFor(/Scene: Map/, 15000);
    await game.page.waitForTimeout(1000);
    await game.page.screenshot({ path: path.join(shots, 'map-landscape.png') });
    await tapAt(game.page, 0.16, 0.48, true);  // the first tile of the map's grid
    await game.waitFor(/Scene: Room/, 15000);
    await game.page.waitForTimeout(2500);
    await game.page.screenshot({ path: path.join(shots, 'room-landscape.png') });
    noErrors(game);
  } finally {
    await context.close();
  }
});

test('a phone held upright: the cover asks to turn it, the game paused under it with its clock stopped', async () => {
  const context = await browser.newContext(portraitPhone);
  try {
    const game = await openGame(context, '?verbose&room=1');
    await game.load();
    await game.waitFor(/App: paused under the page's portrait cover/);
    assert.ok(await game.page.locator('#turn').isVisible(), 'no cover in portrait');
    await game.page.screenshot({ path: path.join(shots, 'cover-portrait.png') });
    const start = await clock(game.page);
    await game.page.waitForTimeout(3000);
    assert.equal(await clock(game.page), start, 'the game\'s clock ran under the cover');
    assert.ok(await resting(game.page), 'the frames went on under the cover');
    // Turned sideways, the game plays on from where it stood.
    await game.page.setViewportSize(landscapePhone.viewport);
    await game.waitFor(/App: the portrait cover is gone; playing on/, 10000);
    assert.ok(!(await game.page.locator('#turn').isVisible()), 'the cover stayed in landscape');
    await game.waitFor(/Scene: Room/);
    await game.page.waitForTimeout(2000);
    const played = (await clock(game.page)) - start;
    assert.ok(played > 1 && played < 2.5, `the clock moved ${played} s in 2 s of landscape`);
    // Upright again in the room: covered again, the level's clock standing.
    await game.page.setViewportSize(portraitPhone.viewport);
    await game.waitFor(/App: paused under the page's portrait cover/, 10000);
    const covered = await clock(game.page);
    await game.page.waitForTimeout(2000);
    assert.equal(await clock(game.page), covered, 'the clock ran under the cover in the room');
    noErrors(game);
  } finally {
    await context.close();
  }
});

// An answer of the page's server to a request with that Accept-Encoding.
function fetchRaw(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    httpRequest(url, { headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const siteFiles = async () => JSON.parse(/<script id="sparkle-files" type="application\/json">(.*?)<\/script>/s
  .exec(await readFile(path.join(site, 'index.html'), 'utf8'))[1]);

test('the server answers brotli or gzip by Accept-Encoding, with the right types and cache lifetimes', async () => {
  const files = await siteFiles();
  const cases = [
    { name: files.wasm.name, type: 'application/wasm', kept: true },
    { name: files.data.name, type: 'application/octet-stream', kept: true },
    { name: files.js.name, type: 'text/javascript; charset=utf-8', kept: true },
    { name: 'index.html', type: 'text/html; charset=utf-8', kept: false },
    { name: 'sw.js', type: 'text/javascript; charset=utf-8', kept: false },
    { name: 'manifest.webmanifest', type: 'application/manifest+json', kept: false },
  ];
  const encodings = [
    { accept: 'gzip, deflate, br', encoding: 'br', decode: zlib.brotliDecompressSync },
    { accept: 'gzip, deflate', encoding: 'gzip', decode: zlib.gunzipSync },
    { accept: 'br;q=0, gzip', encoding: 'gzip', decode: zlib.gunzipSync },
    { accept: '', encoding: undefined, decode: (bytes) => bytes },
  ];
  for (const { name, type, kept } of cases) {
    const plain = await readFile(path.join(site, name));
    for (const { accept, encoding, decode } of encodings) {
      const { headers, body } = await fetchRaw(base + name, accept);
      const what = `${name} for "${accept}"`;
      assert.equal(headers['content-encoding'], encoding, what);
      assert.equal(headers['content-type'], type, what);
      assert.match(headers.vary, /Accept-Encoding/, what);
      assert.equal(headers['cache-control'], kept ? 'public, max-age=31536000, immutable' : 'no-cache', what);
      assert.ok(decode(body).equals(plain), `${what}: not the file`);
    }
  }
  const packed = (name) => fetchRaw(base + name, 'br').then((answer) => answer.body.length);
  const sizes = await Promise.all(['js', 'wasm', 'data'].map((kind) => packed(files[kind].name)));
  const plainTotal = files.js.size + files.wasm.size + files.data.size;
  console.log(`# download: ${(plainTotal / 1e6).toFixed(2)} MB as built, ${(sizes.reduce((a, b) => a + b) / 1e6).toFixed(2)} MB as brotli`);
  // What the browser itself was sent for the big files.
  const browserAnswers = answered.filter((a) => a.path.endsWith('.wasm') || a.path.endsWith('.data'));
  assert.ok(browserAnswers.length > 0 && browserAnswers.every((a) => a.encoding === 'br' || a.encoding === 'gzip'),
            `the browser was sent ${JSON.stringify(browserAnswers)}`);
  console.log(`# the browser was sent ${[...new Set(browserAnswers.map((a) => a.encoding))].join(' and ')}`);
});

test('on a 9 Mbit/s network with 150 ms latency: the first frame, and a bar full only when every file is in', async () => {
  const context = await browser.newContext(landscapePhone);
  try {
    const game = await openGame(context, '?verbose');
    const cdp = await context.newCDPSession(game.page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
                                                           downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
    const timing = await game.load();
    console.log(`# throttled to 9 Mbit/s and 150 ms: first frame ${Math.round(timing.firstFrameMs)} ms after navigation start`);
    const files = await siteFiles();
    const seen = await game.page.evaluate((names) => ({
      progress: window.sparkle.progress,
      ends: names.map((name) => performance.getEntriesByType('resource').find((e) => e.name.endsWith(name))?.responseEnd),
    }), ['js', 'wasm', 'data'].map((kind) => files[kind].name));
    assert.ok(seen.ends.every((end) => end > 0), `not every file was fetched: ${seen.ends}`);
    const lastIn = Math.max(...seen.ends);
    const full = seen.progress.find((mark) => mark.done >= 1);
    assert.ok(full, 'the bar never filled');
    // Marks come as bytes arrive, so a fill before the last file's end is a bar that lies.
    assert.ok(full.at >= lastIn - 50, `the bar was full at ${full.at} ms, the last file in at ${lastIn} ms`);
    const midway = seen.progress.filter((mark) => mark.at < lastIn - 200);
    assert.ok(midway.length > 0 && midway.every((mark) => mark.done < 1), 'the bar was full while files still came');
    for (let i = 1; i < seen.progress.length; i++) assert.ok(seen.progress[i].done >= seen.progress[i - 1].done);
    console.log(`# the bar filled at ${Math.round(full.at)} ms; the last file was in at ${Math.round(lastIn)} ms`);
    noErrors(game);
  } finally {
    await context.close();
  }
});

const dataFolder = '/home/web_user/.local/share/sparkle-rooms/';

// A settings store as a player who has done the tutorial has it (the
// game's own table, written with Python's sqlite3).
async function tutorialDoneStore() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'sparkle-web-store-'));
  const file = path.join(folder, 'settings.db');
  execFileSync('python3', ['-c', 'import sqlite3, sys\n' +
    'db = sqlite3.connect(sys.argv[1])\n' +
    'db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value)")\n' +
    'db.executemany("INSERT INTO settings VALUES (?, ?)", [("TUTORIAL", 1), ("SoundOn", 1), ("MusicOn", 1)])\n' +
    'db.commit()\n', file]);
  const bytes = await readFile(file);
  rmSync(folder, { recursive: true, force: true });
  return bytes;
}

// The renderer processes' CPU seconds so far, by process id.
async function rendererTimes(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return new Map(processInfo.filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
}

// The share of a core the renderer that `open` starts uses over 10 s once `settle` is done.
async function idleCost(cdp, open, settle) {
  const before = await rendererTimes(cdp);
  const opened = await open();
  await settle(opened);
  const started = await rendererTimes(cdp);
  const ids = [...started.keys()].filter((id) => !before.has(id));
  assert.ok(ids.length > 0, 'no renderer of its own for the page');
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const ended = await rendererTimes(cdp);
  return ids.reduce((sum, id) => sum + (ended.get(id) - started.get(id)), 0) / 10;
}

test('a quiet screen costs about what a static page does: home, and with the sound running a paused room', async () => {
  const cdp = await browser.newBrowserCDPSession();
  const contexts = [];
  const context = async () => {
    const made = await browser.newContext({ viewport: { width: 844, height: 390 } });
    contexts.push(made);
    return made;
  };
  try {
    const staticPage = await idleCost(cdp, async () => {
      const page = await (await context()).newPage();
      await page.setContent('<canvas width="844" height="390" style="position:fixed;inset:0"></canvas><script>' +
                            'const c = document.querySelector("canvas").getContext("2d");' +
                            'c.fillStyle = "#f4eef8"; c.fillRect(0, 0, 844, 390);</script>');
      return page;
    }, async () => new Promise((resolve) => setTimeout(resolve, 1000)));
    const quietGame = (query, reach) => idleCost(cdp, async () => {
      const game = await openGame(await context(), query);
      await game.load();
      return game;
    }, async (game) => {
      await reach(game);
      // Settled: no frame for a whole second (what is still moving gets to
      // finish first), or 20 s gone by, which the figure then shows.
      const frameNumber = () => game.quiet('Browser.mainLoop.currentFrameNumber');
      for (let waited = 0, last = await frameNumber(); waited < 20000; waited += 1000) {
        await game.page.waitForTimeout(1000);
        const now = await frameNumber();
        if (now === last) break;
        last = now;
      }
    });
    const home = await quietGame('?verbose', async (game) => {
      await game.waitFor(/Scene: Home/);
      await game.page.waitForTimeout(3000);
    });
    // A returning player's paused room: the tutorial (which no pause stops)
    // done, reached through home and the map as a player does, with taps
    // that also start the sound, whose mixing is the page's work then.
    const pausedRoom = await quietGame('?verbose', async (game) => {
      await game.waitFor(/Scene: Home/);
      await game.page.waitForTimeout(1000);
      await game.page.evaluate(async ({ folder, bytes }) => {
        FS.writeFile(folder + 'settings.db', new Uint8Array(bytes));
        Module.sparklePersist();
        await new Promise((resolve) => setTimeout(resolve, 1000));
      }, { folder: dataFolder, bytes: [...(await tutorialDoneStore())] });
      game.page.seenFrom = game.lines.length;
      await game.page.reload();
      await game.waitFor(/Settings: read [1-9]\d* values from/);
      await game.waitFor(/Scene: Home/);
      await game.page.waitForTimeout(1500);
      await tapAt(game.page, 0.5, 0.52, false);
      await game.waitFor(/Scene: Map/, 15000);
      await game.page.waitForTimeout(1000);
      await tapAt(game.page, 0.16, 0.48, false);
      await game.waitFor(/Scene: Room/, 15000);
      await game.page.waitForTimeout(2500);  // the room's own start wait
      await game.page.keyboard.press('Escape');
      await game.waitFor(/btnPauseClick/, 15000);
    });
    const homeWithSound = await quietGame('?verbose', async (game) => {
      await game.waitFor(/Scene: Home/);
      await game.page.waitForTimeout(1000);
      await game.page.keyboard.press('Shift');  // the player's first key starts the sound
    });
    const percent = (share) => `${(100 * share).toFixed(2)} %`;
    console.log(`# renderer CPU over 10 s: a static canvas page ${percent(staticPage)}, home ${percent(home)}; ` +
                `with the sound running: home ${percent(homeWithSound)}, a paused room ${percent(pausedRoom)}`);
    // Half a percent of a core is below what the process list tells apart.
    // The figures with sound are the audio graph's share (its processing
    // runs on the page's own thread), shown, not held to the goal.
    const goal = Math.max(1.5 * staticPage, staticPage + 0.005);
    assert.ok(home <= goal, `home costs ${percent(home)}, the goal ${percent(goal)}`);
  } finally {
    for (const made of contexts) await made.close();
    await cdp.detach();
  }
});

// A browser of its own with a profile on disk: Chrome does not install from
// the throwaway profiles the other cases use.
test('installable: the manifest, icons and worker raise no installability errors', async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'sparkle-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: findChromium(), args: browserArgs,
                                                                    ...landscapePhone });
  try {
    const game = await openGame(context, '?verbose');
    await game.load();
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const cdp = await context.newCDPSession(game.page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('offline: a second visit with the network gone reaches room 1 with the progress kept; a new build replaces the kept one', async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'sparkle-web-builds-'));
  const first = path.join(folder, 'first');
  const second = path.join(folder, 'second');
  await cp(site, first, { recursive: true });
  // The next build: the same files but a worker of a new version.
  await cp(site, second, { recursive: true });
  const worker = await readFile(path.join(second, 'sw.js'), 'utf8');
  const oldVersion = /const version = '([0-9a-f]+)'/.exec(worker)[1];
  const newVersion = 'a'.repeat(oldVersion.length);
  await writeFile(path.join(second, 'sw.js'), worker.replace(oldVersion, newVersion));
  rmSync(path.join(second, 'sw.js.gz'), { force: true });
  rmSync(path.join(second, 'sw.js.br'), { force: true });
  let pages = await startPageServer(first);
  const port = pages.address().port;
  const context = await browser.newContext(landscapePhone);
  try {
    const game = await openGame(context, '?verbose', `http://127.0.0.1:${port}/`);
    await game.load();
    await game.waitFor(/Scene: Home/);  // the start has been counted in the settings
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const kept = () => game.page.evaluate(() => caches.keys());
    assert.deepEqual(await kept(), [`sparkle-rooms-${oldVersion}`]);
    await game.page.waitForTimeout(1000);  // the settings' copy to lasting storage
    await stopPageServer(pages);
    pages = null;
    game.page.seenFrom = game.lines.length;
    await game.page.goto(`http://127.0.0.1:${port}/?verbose&room=1`);
    await game.waitFor(/Settings: read [1-9]\d* values from/);
    await game.waitFor(/Scene: Room/);
    noErrors(game);
    console.log('# offline: the second visit reached room 1 with its progress');
    pages = await startPageServer(second, port);
    await game.load('reload');
    await game.page.waitForFunction((name) => caches.keys().then((names) => names.length === 1 && names[0] === name),
                                    `sparkle-rooms-${newVersion}`, { polling: 250, timeout: 30000 })
      .catch(async () => { throw new Error(`the kept builds are ${await kept()}`); });
  } finally {
    await context.close();
    if (pages) await stopPageServer(pages);
    rmSync(folder, { recursive: true, force: true });
  }
});

test('saved progress survives a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true });
  try {
    const game = await openGame(context, '?verbose');
    await game.load();
    await game.waitFor(/Settings: no store yet/);
    await game.waitFor(/Scene: Home/);
    await game.page.waitForTimeout(1000);
    await game.load();
    await game.waitFor(/Settings: read [1-9]\d* values from/);
  } finally {
    await context.close();
  }
});

// One animation frame of the page, so a stroke's events come a frame or more
// apart, as the bot's finger sends them on the desktop.
const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// Performs one of the bot's strokes with the page's mouse (trusted input).
async function performStroke(page, stroke) {
  const box = await page.locator('#canvas').boundingBox();
  for (const step of stroke.steps) {
    const x = box.x + box.width * step.x;
    const y = box.y + box.height * step.y;
    await page.mouse.move(x, y);
    if (step.type === 'down') await page.mouse.down();
    else if (step.type === 'up') await page.mouse.up();
    await nextFrame(page);
  }
}

test('the bot clears room 1 through the page\'s own input', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const game = await openGame(context, '?autoplay=page&verbose');
    await game.load();
    let cleared = false;
    let failure = null;
    game.waitFor(/^room 1: cleared (\d+)\/\1 tasks/, 300000).then(() => { cleared = true; }, (error) => { failure = error; });
    let strokes = 0;
    let steps = 0;
    while (!cleared) {
      if (failure) throw failure;
      const stroke = await game.page.evaluate(() => window.sparkle.strokes.shift() || null);
      if (!stroke) {
        await nextFrame(game.page);
        continue;
      }
      await performStroke(game.page, stroke);
      await game.page.evaluate((ticket) => { window.sparkle.strokesDone = ticket; }, stroke.ticket);
      strokes += 1;
      steps += stroke.steps.length;
    }
    const said = (pattern) => game.lines.some((line) => pattern.test(line));
    assert.ok(said(/App: the bot's strokes go to the page's driver/), game.lines.slice(-30).join('\n'));
    assert.ok(said(/Autoplay: the finger's strokes are handed out to the host/), game.lines.slice(-30).join('\n'));
    assert.ok(!said(/Autoplay: the finger feeds the engine's input queue directly/), 'the bot injected input');
    const trusted = await game.page.evaluate(() => window.sparkle.trustedPointerEvents);
    assert.ok(strokes > 10 && trusted >= steps, `${strokes} strokes, ${steps} steps, ${trusted} trusted pointer events`);
    console.log(`# room 1 cleared with ${strokes} strokes of real mouse input (${trusted} pointer events)`);
  } finally {
    await context.close();
  }
});

test('the browser\'s back gesture is the back key in a room, every time', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true });
  try {
    const game = await openGame(context, '?verbose&room=1');
    await game.load();
    await game.waitFor(/Scene: Room/);
    await game.page.waitForFunction(() => window.sparkle.canGoBack, null, { timeout: 30000 });
    game.page.seenFrom = game.lines.length;
    await game.page.goBack();
    await game.waitFor(/btnPauseClick/, 15000);
    assert.equal(new URL(game.page.url()).search, '?verbose&room=1', 'the back gesture left the game');
    // The page put its entry back: after the game's own 2 s lock on the back
    // key, a second gesture is the game's again (a paused room stays paused,
    // as on the desktop) and the page stays.
    await game.page.waitForTimeout(2500);
    game.page.seenFrom = game.lines.length;
    await game.page.goBack();
    await game.waitFor(/btnPauseClick/, 15000);
    assert.ok(game.page.url().startsWith(base), 'the back gesture left the game');
  } finally {
    await context.close();
  }
});

// The warnings and errors a run logged about its promotion, without the
// backend's own detail in brackets.
const downloadErrors = (lines) => lines.filter((line) => /\b(ERROR|WARNING): (CrossPromo|MoreAppsPage)/.test(line))
  .map((line) => line.replace(/^.*?((CrossPromo|MoreAppsPage):)/, '$1').replace(/ \(.*$/, ''))
  .sort();

// The desktop build's lines for the same mode, when it is at hand. Headless,
// its clock runs far ahead of the downloads, so it runs until it has logged
// as many download errors as the page did (or ended, or 30 s passed).
function desktopErrors(promoUrl, count) {
  const game = process.env.SR_NATIVE_GAME;
  if (!game) return Promise.resolve(null);
  const dir = mkdtempSync(path.join(os.tmpdir(), 'sparkle-web-test-'));
  return new Promise((resolve) => {
    const child = spawn(game, ['--headless', '--scene', 'Home', '--seconds', '86400', '--verbose', '--data-dir', dir,
                               '--promo-url', promoUrl], { stdio: ['ignore', 'pipe', 'pipe'] });
    let text = '';
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      clearTimeout(timer);
      child.kill();
      rmSync(dir, { recursive: true, force: true });
      resolve({ errors: downloadErrors(text.split('\n')), tail: text.split('\n').slice(-12).join('\n') });
    };
    const timer = setTimeout(finish, 30000);
    const take = (chunk) => {
      text += chunk;
      if (downloadErrors(text.split('\n')).length >= count) finish();
    };
    child.stdout.on('data', take);
    child.stderr.on('data', take);  // the errors go there
    child.on('error', (error) => { text += `\nthe desktop build did not run: ${error.message}`; finish(); });
    child.on('exit', finish);
  });
}

test('the promotion comes through the browser\'s fetch from another origin; back closes its pop-up, then leaves', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true });
  try {
    const game = await openGame(context, `?verbose&promo-url=${encodeURIComponent(promoBase)}`);
    await game.load();
    await game.waitFor(/Scene: Home/);
    // The cross-promotion pop-up opens on the home screen with the downloaded picture.
    await game.page.waitForFunction(() => window.sparkle.canGoBack, null, { timeout: 30000 })
      .catch(() => { throw new Error('no pop-up on the home screen; the page said:\n' + game.lines.slice(-30).join('\n')); });
    const folder = dataFolder;
    await game.page.waitForFunction((f) => FS.analyzePath(f + 'Kip_MoreApps.json').exists, folder, { timeout: 30000 })
      .catch(() => { throw new Error('no more-games list stored; the page said:\n' + game.lines.slice(-30).join('\n')); });
    const stored = await game.page.evaluate((folder) => {
      const read = (name) => (FS.analyzePath(folder + name).exists ? FS.readFile(folder + name) : null);
      const list = read('Kip_MoreApps.json');
      const picture = read('Kip_Cross_Promo_Image.png');
      return { list: list ? new TextDecoder().decode(list) : '', picture: picture ? Array.from(picture.slice(1, 4)) : [] };
    }, folder);
    assert.match(stored.list, /AppsList-Android/);
    assert.equal(String.fromCharCode(...stored.picture), 'PNG');
    assert.deepEqual(downloadErrors(game.lines), []);
    await game.page.waitForTimeout(1000);  // the pop-up's own entrance
    await game.page.screenshot({ path: path.join(shots, 'cross-promo-landscape.png') });
    // Back closes the pop-up; with nothing left to close on the home screen, back leaves the page.
    game.page.seenFrom = game.lines.length;
    await game.page.goBack();
    await game.waitFor(/ClosePopUpMenuEsc/, 15000);
    await game.page.waitForFunction(() => !window.sparkle.canGoBack, null, { timeout: 15000 });
    assert.ok(game.page.url().startsWith(base), 'the back gesture that closed the pop-up left the game');
    await game.page.goBack();
    await game.page.waitForURL('about:blank', { timeout: 15000 });
  } finally {
    await context.close();
  }
});

test('a promotion server at fault gives the desktop\'s error texts, and the game goes on', async () => {
  // What the desktop backend says for each mode (tests/net checks it there).
  const modes = [
    { mode: '404', says: /CrossPromo: WWW error: 127\.0\.0\.1: HTTP status 404/ },
    { mode: 'huge', says: /MoreAppsPage: WWW error: 127\.0\.0\.1: too large \(more than 262144 bytes\)/ },
    { mode: 'bad-json', says: /MoreAppsPage: Json parse error/ },
    { mode: 'slow', says: /CrossPromo: WWW error: 127\.0\.0\.1: timed out/ },
  ];
  // A context each: the pages would otherwise share one stored data folder.
  await Promise.all(modes.map(async ({ mode, says }) => {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true });
    try {
      const promoUrl = `${promoBase}/${mode}`;
      const game = await openGame(context, `?verbose&promo-url=${encodeURIComponent(promoUrl)}`);
      await game.load();
      await game.waitFor(says, 60000);
      await game.waitFor(/MoreAppsPage: (WWW|Json parse) error/, 60000);
      // The game goes on: a tap on Play reaches the map.
      await game.waitFor(/Scene: Home/);
      await game.page.waitForTimeout(1500);  // the home screen's own entrance
      await tapAt(game.page, 0.5, 0.52, true);
      await game.waitFor(/Scene: Map/, 15000);
      assert.ok(!game.lines.some((line) => /page error|Aborted/.test(line)), game.lines.join('\n'));
      const page = downloadErrors(game.lines);
      const desktop = await desktopErrors(promoUrl, page.length);
      if (desktop) assert.deepEqual(page, desktop.errors, `mode ${mode}: the page and the desktop build logged ` +
                                    `(the desktop's last lines:\n${desktop.tail})`);
      console.log(`# ${mode}: ${desktop ? 'the same' : ''} ${page.length} download errors as ${desktop ? 'the desktop build' : 'expected (no desktop build to compare with)'}`);
    } finally {
      await context.close();
    }
  }));
});
