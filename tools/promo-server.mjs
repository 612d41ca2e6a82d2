#!/usr/bin/env node
// promo-server: a small stand-in for the makers' promotion server, for
// development, demos and tests. It serves the two descriptors
// ("cross-promo.json", "more-apps.json") and their pictures, and every way
// a real server can go wrong, chosen by a path prefix or by --mode:
//
//   http://127.0.0.1:PORT/cross-promo.json           the normal answer
//   http://127.0.0.1:PORT/<mode>/cross-promo.json    the same file in a fault mode
//
// so `sparkle-rooms --promo-url http://127.0.0.1:PORT/fewer` plays a mode.
// The https twins on PORT+1 and PORT+2 serve the same paths, each with a
// fresh self-signed certificate a client must refuse: PORT+1's names another
// host (localhost), PORT+2's names this one, so only its trust is wanting. Pictures are drawn here as PNGs;
// files in --dir D replace the built-in answers of the same path.
//
// Usage: node tools/promo-server.mjs [--port P] [--dir D] [--mode M] [--host H]
//   --port 0 picks free ports; the first line on stdout is always
//   "promo-server: http://HOST:P https://HOST:P2 https://HOST:P3" (P2 and P3
//   are "none" without openssl).
// Every answer allows any origin to read it (CORS), for the browser build.
// Node's own modules only.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const MODES = {
  '': 'the normal answers: more-apps version 1 with five entries',
  fewer: 'more-apps version 2 with three entries',
  same: 'more-apps version 1 again, with other titles (a client must ignore it)',
  disabled: 'cross-promo with "IsEnabled": "false"',
  '404': 'every path answers 404',
  '500': 'every path answers 500',
  'redirect-file': 'every path redirects to file:///etc/passwd',
  'redirect-loop': 'every path redirects to itself',
  huge: 'every path answers a 100 MB body without a length',
  'huge-length': 'every path announces and sends a 100 MB body',
  'gzip-bomb': 'every path answers a small gzip body that expands to 100 MB',
  slow: 'every path answers one byte per second',
  silent: 'the socket is accepted and never answered',
  'bad-json': 'the descriptors are not JSON',
  'short-colour': 'the cross-promo colours are shorter than six digits',
  'not-hex': 'the cross-promo colours are not hexadecimal',
  'big-picture': 'the pictures are 3000 x 100 pixels (over the 2048 limit)',
  'no-pictures': 'the descriptors are normal, every picture answers 404',
  empty: 'more-apps version 3 with an empty list',
  'jpeg-scan-bomb': 'more-apps version 5; the pictures are 4 MB progressive JPEGs of 320,000 empty refinement scans',
  undecodable: 'more-apps version 5; the pictures pass a header check but do not decode (cut short, junk, chunks past the end)',
  many: 'more-apps version 4 listing 87,000 empty entries (inside the 256 KiB cap)',
  'http09': 'every path answers a body without any status line (HTTP/0.9)',
  'status-000': 'every path answers the status 000',
  'huge-header': 'every path answers a 1 MB header line',
};

function parseArgs(argv) {
  const args = { port: 8765, dir: '', mode: '', host: '127.0.0.1' };
  for (let i = 0; i < argv.length; ++i) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (flag === '--help') {
      console.log('Usage: node tools/promo-server.mjs [--port P] [--dir D] [--mode M] [--host H]\nModes (also as the first path part):');
      for (const [mode, what] of Object.entries(MODES)) console.log(`  ${mode || '(none)'}`.padEnd(18) + what);
      process.exit(0);
    }
    if (!['--port', '--dir', '--mode', '--host'].includes(flag) || value === undefined) {
      console.error(`promo-server: unknown or incomplete option ${flag}`);
      process.exit(2);
    }
    args[flag.slice(2)] = value;
    ++i;
  }
  const port = Number(args.port);
  if (!Number.isInteger(port) || port < 0 || port > 65534) {
    console.error(`promo-server: --port needs 0 to 65534, not ${args.port}`);
    process.exit(2);
  }
  if (!(args.mode in MODES)) {
    console.error(`promo-server: unknown mode ${args.mode}; --help lists them`);
    process.exit(2);
  }
  return { ...args, port };
}

// --- pictures -------------------------------------------------------------

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
// An RGBA PNG of width x height whose pixels come from paint(x, y) -> [r, g, b, a].
function png(width, height, paint) {
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y) {
    const at = y * (width * 4 + 1);
    for (let x = 0; x < width; ++x) rows.set(paint(x, y), at + 1 + x * 4);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}
// The first bytes of a PNG: signature and IHDR of an RGBA picture of that size.
function pngHead(width, height) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr)]);
}

// Bits into entropy-coded JPEG bytes: 0xFF is stuffed, the end padded with ones.
class JpegBits {
  constructor() { this.bytes = []; this.value = 0; this.count = 0; }
  put(bits, length) {
    for (let i = length - 1; i >= 0; --i) {
      this.value = (this.value << 1) | ((bits >> i) & 1);
      if (++this.count === 8) this.flushByte();
    }
  }
  flushByte() {
    this.bytes.push(this.value);
    if (this.value === 0xff) this.bytes.push(0);
    this.value = 0;
    this.count = 0;
  }
  end() {
    while (this.count !== 0) this.put(1, 1);
    return Buffer.from(this.bytes);
  }
}
const segment = (marker, body) => Buffer.concat([Buffer.from([0xff, marker, (body.length + 2) >> 8, (body.length + 2) & 0xff]), body]);
// One component, spectral band ss..se, successive approximation ah/al.
const scanHeader = (ss, se, ah, al) => segment(0xda, Buffer.from([1, 1, 0x00, ss, se, (ah << 4) | al]));
// A run of blocks with nothing in a band, as EOBn codes (code n is n in 4 bits).
function endOfBandRun(bits, blocks) {
  while (blocks > 0) {
    const run = Math.min(blocks, 32767);
    const r = Math.floor(Math.log2(run));
    bits.put(r, 4);
    if (r > 0) bits.put(run - (1 << r), r);
    blocks -= run;
  }
}
// A grey progressive JPEG of width x height (one component): a DC scan, an
// AC scan, then `refinements` refinement scans that each walk every block
// and change nothing. Valid for a decoder, which must work every scan.
function progressiveJpeg(width, height, refinements = 0) {
  const blocks = Math.ceil(width / 8) * Math.ceil(height / 8);
  const dcTable = Buffer.concat([Buffer.from([0x00, 1]), Buffer.alloc(15), Buffer.from([0])]);  // category 0, code "0"
  const acCounts = Buffer.alloc(16);
  acCounts[3] = 15;  // EOB0 .. EOB14, four bits each
  const acTable = Buffer.concat([Buffer.from([0x10]), acCounts, Buffer.from(Array.from({ length: 15 }, (_, n) => n << 4))]);
  const dc = new JpegBits();
  for (let i = 0; i < blocks; ++i) dc.put(0, 1);
  const ac = new JpegBits();
  endOfBandRun(ac, blocks);
  const acData = ac.end();
  const refinement = Buffer.concat([scanHeader(1, 63, 1, 0), acData]);
  const parts = [Buffer.from([0xff, 0xd8]), segment(0xdb, Buffer.concat([Buffer.from([0]), Buffer.alloc(64, 1)])),
                 segment(0xc2, Buffer.from([8, height >> 8, height & 0xff, width >> 8, width & 0xff, 1, 1, 0x11, 0])),
                 segment(0xc4, dcTable), segment(0xc4, acTable),
                 scanHeader(0, 0, 0, 0), dc.end(), scanHeader(1, 63, 0, 1), acData];
  for (let i = 0; i < refinements; ++i) parts.push(refinement);
  parts.push(Buffer.from([0xff, 0xd9]));
  return Buffer.concat(parts);
}
// About 4 MB, under the game's 4 MiB picture cap.
const jpegScanBomb = () => progressiveJpeg(1024, 1024, 320000);

// Bytes that look random but are the same on every run.
function junk(length, seed = 7) {
  const bytes = Buffer.alloc(length);
  for (let i = 0; i < length; ++i) {
    seed = (seed * 1103515245 + 12345) >>> 0;
    bytes[i] = seed >>> 24;
  }
  return bytes;
}
// Pictures whose headers read well and that still do not decode, one kind per icon.
function undecodablePicture(name) {
  const good = iconPicture(0);
  const jpeg = progressiveJpeg(256, 256);
  const kinds = [
    () => good.subarray(0, good.length >> 1),                                   // a PNG cut short
    () => Buffer.concat([pngHead(128, 128), junk(4000)]),                        // a PNG header, then junk
    () => Buffer.concat([pngHead(128, 128), Buffer.from([0, 0x0f, 0x42, 0x40]), Buffer.from('IDAT'), junk(100)]),  // a chunk longer than the file
    () => jpeg.subarray(0, jpeg.length >> 1),                                    // a JPEG cut short
    () => Buffer.concat([jpeg.subarray(0, jpeg.indexOf(Buffer.from([0xff, 0xda])) + 10), junk(4000, 11)]),  // a JPEG header, then junk
  ];
  const index = name === 'promo.png' ? 4 : Number(/icon-(\d+)\.png/.exec(name)?.[1] ?? 0);
  return kinds[index % kinds.length]();
}

const mix = (a, b, t) => a.map((v, i) => Math.round(v + (b[i] - v) * t));

// The promoted app's banner: a sunset over soft hills with a round sun.
function promoPicture(width = 400, height = 240) {
  return png(width, height, (x, y) => {
    const sky = mix([255, 183, 120], [120, 90, 200], y / height);
    const sun = Math.hypot(x - width * 0.7, y - height * 0.38) < height * 0.16;
    const hill = y > height * (0.7 + 0.08 * Math.sin(x / width * 6.3));
    const colour = hill ? mix([90, 170, 110], [50, 120, 80], (y / height - 0.7) / 0.3) : sun ? [255, 236, 150] : sky;
    return [...colour, 255];
  });
}

// Icon i: a rounded square in its own colour with a white ring.
const ICON_COLOURS = [[239, 99, 120], [87, 160, 230], [120, 200, 110], [250, 180, 60], [170, 110, 220]];
function iconPicture(index, size = 128) {
  const colour = ICON_COLOURS[index % ICON_COLOURS.length];
  const r = size * 0.22, half = size / 2;
  return png(size, size, (x, y) => {
    const dx = Math.max(Math.abs(x + 0.5 - half) - (half - r), 0), dy = Math.max(Math.abs(y + 0.5 - half) - (half - r), 0);
    if (Math.hypot(dx, dy) > r) return [0, 0, 0, 0];
    const d = Math.hypot(x + 0.5 - half, y + 0.5 - half);
    const ring = d > size * 0.22 && d < size * 0.3;
    return ring ? [255, 255, 255, 255] : [...mix(colour, [255, 255, 255], (1 - y / size) * 0.25), 255];
  });
}

const pictures = new Map();
let scanBomb = null;  // one for every name: it takes a moment to make
function picture(name, mode) {
  const special = ['big-picture', 'jpeg-scan-bomb', 'undecodable'].includes(mode);
  const key = `${special ? `${mode}:` : ''}${name}`;
  if (!pictures.has(key)) {
    if (mode === 'big-picture') pictures.set(key, png(3000, 100, () => [200, 60, 60, 255]));
    else if (mode === 'jpeg-scan-bomb') pictures.set(key, scanBomb ??= jpegScanBomb());
    else if (mode === 'undecodable') pictures.set(key, undecodablePicture(name));
    else if (name === 'promo.png') pictures.set(key, promoPicture());
    else pictures.set(key, iconPicture(Number(/icon-(\d+)\.png/.exec(name)?.[1] ?? 0)));
  }
  return pictures.get(key);
}

// --- descriptors ----------------------------------------------------------

const APPS = [
  ['Garden Tidy', 'com.sparklestudio.gardentidy'],
  ['Kitchen Shine', 'com.sparklestudio.kitchenshine'],
  ['Toy Box Sort', 'com.sparklestudio.toyboxsort'],
  ['Laundry Day', 'com.sparklestudio.laundryday'],
  ['Attic Treasures', 'com.sparklestudio.attictreasures'],
];

function crossPromo(base, mode) {
  const colours = {
    'short-colour': ['#FFF', '0x12', '#ABCDE', ''],
    'not-hex': ['#GGHHII', 'zz00zz', '#12345X', 'nothex'],
  }[mode] ?? ['#FFD166', '#EF476F', '0x06D6A0FF', '#FFFFFF'];
  return JSON.stringify({
    IsEnabled: mode === 'disabled' ? 'false' : true,
    'App-Android': { AppTitle: APPS[0][0], IconUrl: `${base}/pictures/promo.png`, Id: APPS[0][1] },
    'App-iOS': { AppTitle: APPS[0][0], IconUrl: `${base}/pictures/promo.png`, Id: '123456789' },
    FrameColor: colours[0], NewTextColor: colours[1], PlayBtnColor: colours[2], PlayBtnTextColor: colours[3],
  }, null, 2);
}

function moreApps(base, mode) {
  if (mode === 'many') return `{"Version": 4, "AppsList-Android": [${Array(87000).fill('{}').join(',')}]}`;
  // The picture faults come with a newer list, so a client fetches every icon again.
  const [version, count] = { fewer: [2, 3], empty: [3, 0], 'jpeg-scan-bomb': [5, 5], undecodable: [5, 5] }[mode] ?? [1, 5];
  const list = APPS.slice(0, count).map(([title, id], i) => ({
    AppTitle: mode === 'same' ? `${title} (again)` : title, IconUrl: `${base}/pictures/icon-${i}.png`, Id: id,
  }));
  return JSON.stringify({ Version: mode === 'fewer' ? '2' : version, 'AppsList-Android': list, 'AppsList-iOS': [] }, null, 2);
}

// --- serving --------------------------------------------------------------

const BIG = 100 * 1024 * 1024;
let gzipBomb = null;

function sendBody(res, status, type, body) {
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': body.length });
  res.end(body);
}

function streamHuge(res, withLength) {
  res.writeHead(200, { 'Content-Type': 'application/octet-stream', ...(withLength ? { 'Content-Length': BIG } : {}) });
  const block = Buffer.alloc(64 * 1024, 0x61);
  let sent = 0;
  const pump = () => {
    while (sent < BIG) {
      sent += block.length;
      if (!res.write(block)) return res.once('drain', pump);
    }
    res.end();
  };
  res.on('close', () => { sent = BIG; });
  pump();
}

function handle(req, res, args, scheme) {
  const url = new URL(req.url, `${scheme}://${req.headers.host ?? args.host}`);
  const parts = url.pathname.split('/').filter(Boolean);
  let mode = args.mode;
  if (parts.length > 1 && parts[0] in MODES) mode = parts.shift();
  const prefix = mode && mode !== args.mode ? `/${mode}` : '';
  const base = `${url.origin}${prefix}`;
  const file = parts.join('/');
  console.log(`promo-server: ${req.method} ${url.pathname} (${mode || 'normal'})`);
  // The game's browser build runs on another origin; the descriptors and
  // pictures are public, so any page may read them (no credentials).
  res.setHeader('Access-Control-Allow-Origin', '*');

  if (args.dir) {
    const local = path.resolve(args.dir, file);
    if (local.startsWith(path.resolve(args.dir) + path.sep) && fs.existsSync(local) && fs.statSync(local).isFile())
      return sendBody(res, 200, file.endsWith('.json') ? 'application/json' : 'image/png', fs.readFileSync(local));
  }
  switch (mode) {
    case '404': return sendBody(res, 404, 'text/plain', Buffer.from('not found\n'));
    case '500': return sendBody(res, 500, 'text/plain', Buffer.from('server error\n'));
    case 'redirect-file': res.writeHead(302, { Location: 'file:///etc/passwd' }); return res.end();
    case 'redirect-loop': res.writeHead(302, { Location: url.pathname }); return res.end();
    case 'huge': return streamHuge(res, false);
    case 'huge-length': return streamHuge(res, true);
    case 'gzip-bomb':
      gzipBomb ??= zlib.gzipSync(Buffer.alloc(BIG), { level: 9 });
      res.writeHead(200, { 'Content-Type': 'application/json', 'Content-Encoding': 'gzip', 'Content-Length': gzipBomb.length });
      return res.end(gzipBomb);
    case 'slow': {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      const timer = setInterval(() => res.write('{'), 1000);
      res.on('close', () => clearInterval(timer));
      return;
    }
    case 'silent': return;  // the client's own limits must end it
    // Answers no HTTP server would give, written to the socket as they stand.
    case 'http09': return res.socket.end('{"Version": 9}\n');
    case 'status-000': return res.socket.end('HTTP/1.1 000 Nothing\r\nContent-Length: 2\r\n\r\n{}');
    case 'huge-header':
      return res.socket.end(`HTTP/1.1 200 OK\r\nX-Filler: ${'a'.repeat(1024 * 1024)}\r\nContent-Length: 2\r\n\r\n{}`);
    default: break;
  }
  if (file === 'cross-promo.json' || file === 'more-apps.json') {
    if (mode === 'bad-json') return sendBody(res, 200, 'application/json', Buffer.from('{"Version": 2, "AppsList-Android": [ {"AppTitle": '));
    const text = file === 'cross-promo.json' ? crossPromo(base, mode) : moreApps(base, mode);
    return sendBody(res, 200, 'application/json', Buffer.from(text));
  }
  if (/^pictures\/(promo|icon-\d+)\.png$/.test(file)) {
    if (mode === 'no-pictures') return sendBody(res, 404, 'text/plain', Buffer.from('no pictures today\n'));
    return sendBody(res, 200, 'image/png', picture(path.basename(file), mode));
  }
  return sendBody(res, 404, 'text/plain', Buffer.from('not found\n'));
}

// A self-signed certificate for `name` (a host name, or an address, which
// certificates hold as an IP entry).
function selfSignedCertificate(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'promo-server-'));
  const entry = /^[0-9.]+$|:/.test(name) ? `IP:${name}` : `DNS:${name}`;
  try {
    execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2', '-subj', `/CN=${name}`,
                             '-addext', `subjectAltName=${entry}`,
                             '-keyout', path.join(dir, 'key.pem'), '-out', path.join(dir, 'cert.pem')], { stdio: 'ignore' });
    return { key: fs.readFileSync(path.join(dir, 'key.pem')), cert: fs.readFileSync(path.join(dir, 'cert.pem')) };
  } catch {
    return null;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server.address().port));
  });
}

const args = parseArgs(process.argv.slice(2));
const plain = http.createServer((req, res) => handle(req, res, args, 'http'));
const httpPort = await listen(plain, args.port, args.host);
// The twin for another host first, then the one for this host.
const httpsPorts = [];
for (const [offset, name] of [[1, 'localhost'], [2, args.host]]) {
  const certificate = selfSignedCertificate(name);
  if (!certificate) {
    httpsPorts.push('none');
    continue;
  }
  const secure = https.createServer(certificate, (req, res) => handle(req, res, args, 'https'));
  httpsPorts.push(await listen(secure, args.port === 0 ? 0 : httpPort + offset, args.host));
}
console.log(`promo-server: http://${args.host}:${httpPort} ` +
            httpsPorts.map((port) => `https://${args.host}:${port}`).join(' '));
if (httpsPorts.includes('none')) console.log('promo-server: no openssl, so no https twins');
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(0));
