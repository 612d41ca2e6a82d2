// Browser test of the web build: serves the page folder on localhost, drives
// the system Chromium (found on PATH, or SR_CHROMIUM) through playwright-core
// and checks what a player sees: the intro, splash and home scenes; a tap
// through the map into room 1; the bot clearing room 1 with the page's own
// input (its strokes performed here as real mouse events); the browser's
// back gesture as the game's back key; the promotion downloaded through the
// browser's fetch from tools/promo-server.mjs on another origin, and its
// fault modes ending with the desktop's error texts; saved progress
// surviving a reload. Screenshots of home and a room at phone portrait and
// landscape sizes go to SR_WEB_SHOTS (default: <site>/../shots).
// SR_NATIVE_GAME names the desktop build, whose logged download errors the
// page's are compared with.
//   node web/browser_test.mjs build-web/site
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile, mkdir } from 'node:fs/promises';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const site = path.resolve(process.argv[2] || 'build-web/site');
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const shots = path.resolve(process.env.SR_WEB_SHOTS || path.join(site, '..', 'shots'));
const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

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

let server;
let base;
let browser;
let promoServer;
let promoBase;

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

before(async () => {
  server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kinds[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  await mkdir(shots, { recursive: true });
  ({ child: promoServer, base: promoBase } = await startPromoServer());
  browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist', '--disable-quic',
           '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  promoServer?.kill();
});

// A page whose log lines (the game's, through the console) can be waited for.
async function openGame(context, query) {
  const page = await context.newPage();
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
  const load = async () => {
    page.seenFrom = lines.length;
    const started = Date.now();
    await page.goto(base + query);
    await page.waitForFunction(() => window.sparkle && window.sparkle.firstFrameMs !== null, null, { timeout: 60000 })
      .catch((error) => { throw new Error(`no first frame (${error.message}); the page said:\n${lines.join('\n')}`); });
    return { loadMs: Date.now() - started, firstFrameMs: await page.evaluate(() => window.sparkle.firstFrameMs) };
  };
  return { page, lines, waitFor, load };
}

// The canvas point at fractions of its size, where a finger or the mouse presses.
async function tapAt(page, fx, fy, touch) {
  const box = await page.locator('#canvas').boundingBox();
  const x = box.x + box.width * fx;
  const y = box.y + box.height * fy;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

const sizes = [
  { name: 'portrait', viewport: { width: 390, height: 844 } },
  { name: 'landscape', viewport: { width: 844, height: 390 } },
];

for (const size of sizes) {
  test(`phone ${size.name}: intro, splash and home, then a tap to the map and into room 1`, async () => {
    const context = await browser.newContext({ viewport: size.viewport, hasTouch: true, isMobile: true });
    try {
      const game = await openGame(context, '?verbose');
      const timing = await game.load();
      console.log(`# ${size.name}: first frame ${Math.round(timing.firstFrameMs)} ms after navigation start`);
      await game.waitFor(/Scene: Intro/);
      await game.waitFor(/Scene: Splash/);
      await game.waitFor(/Scene: Home/);
      await game.page.waitForTimeout(1500);  // the home screen's own entrance
      await game.page.screenshot({ path: path.join(shots, `home-${size.name}.png`) });
      await tapAt(game.page, 0.5, size.name === 'portrait' ? 0.505 : 0.52, true);
      await game.waitFor(/Scene: Map/, 15000);
      await game.page.waitForTimeout(1000);
      await game.page.screenshot({ path: path.join(shots, `map-${size.name}.png`) });
      const room1 = [0.16, 0.48];  // the first tile of the map's grid at both shapes
      await tapAt(game.page, room1[0], room1[1], true);
      await game.waitFor(/Scene: Room/, 15000);
      await game.page.waitForTimeout(2500);
      await game.page.screenshot({ path: path.join(shots, `room-${size.name}.png`) });
      // Turning the phone: the canvas follows the window's new shape.
      await game.page.setViewportSize({ width: size.viewport.height, height: size.viewport.width });
      await game.page.waitForTimeout(1000);
      await game.page.screenshot({ path: path.join(shots, `room-${size.name}-turned.png`) });
      // SDL gives the canvas its drawing size from the window's.
      const drawn = await game.page.evaluate(() => [document.getElementById('canvas').width,
                                                    document.getElementById('canvas').height]);
      assert.deepEqual(drawn, [size.viewport.height, size.viewport.width]);
      // Escape is the back key: in a room it presses pause.
      game.page.seenFrom = game.lines.length;
      await game.page.keyboard.press('Escape');
      await game.waitFor(/btnPauseClick/, 15000);
      assert.ok(!game.lines.some((line) => /page error|Aborted/.test(line)), game.lines.join('\n'));
    } finally {
      await context.close();
    }
  });
}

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
    const folder = '/home/web_user/.local/share/sparkle-rooms/';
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
