// Browser test of the web build: serves the page folder on localhost, drives
// the system Chromium (found on PATH, or SR_CHROMIUM) through playwright-core
// and checks what a player sees: the intro, splash and home scenes; a tap
// through the map into room 1; the bot clearing room 1 in the page; saved
// progress surviving a reload. Screenshots of home and a room at phone
// portrait and landscape sizes go to SR_WEB_SHOTS (default: <site>/../shots).
//   node web/browser_test.mjs build-web/site
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile, mkdir } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';

const site = path.resolve(process.argv[2] || 'build-web/site');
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

test('the bot clears room 1 through the page', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const game = await openGame(context, '?autoplay');
    await game.load();
    await game.waitFor(/^room 1: cleared (\d+)\/\1 tasks/, 240000);
  } finally {
    await context.close();
  }
});
