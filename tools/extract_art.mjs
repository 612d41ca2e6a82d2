#!/usr/bin/env node
// Builds the game's item and UI pictures: one standalone SVG per art name.
//
// Reads the art manifest (assets/items.json) and the emoji icon set
// (node_modules/@iconify-json/fluent-emoji-flat/icons.json) and writes
// <out>/<Name>.svg for every name of the manifest. Names starting with "_" are
// building blocks for other entries and are not written. A name "Room<n>/<Name>"
// is the picture of <Name> in room n only and goes to <out>/Room<n>/<Name>.svg;
// it exists for the few items whose catalogue turns them differently from room
// to room. Plain Node, no packages. Exits 1 with one line per problem when the
// manifest names an icon, file or art name that does not exist, or when a
// picture would need an SVG feature the engine's rasteriser cannot draw.
//
// Manifest entry (every field but the source is optional):
//   source, exactly one of
//     "icon": "<icon name>"      a picture of the icon set
//     "svg":  "art/<file>.svg"   our own picture, relative to the manifest
//     "art":  "<art name>"       another entry of the manifest, as it is drawn
//   "tint": "#rrggbb", "tintOnly": ["#rrggbb", ...], "tintAmount": 0..1 (default 1)
//       recolours the source (all its colours, or only those of tintOnly): the
//       lightest recoloured colour becomes the tint, the others keep their
//       lightness relative to it, so shading survives; the amount blends
//       between the original and the recoloured picture
//   "overlay": art name | entry | list of them, drawn over the source
//   "rotate" (degrees, clockwise), "flipX", "flipY", "scale", "scaleX",
//   "scaleY", "offset": [dx, dy]
//       applied to source and overlays together, about the centre of the
//       32 x 32 picture; offsets are in picture units. An overlay is drawn in
//       the coordinates of its parent, so it turns along with it; to turn a
//       source alone, make it a "_" building block and refer to it with "art"
//
// The game turns an item counter-clockwise for a positive catalogue angle.
// Items that the catalogue always shows turned (a fixed start or end angle
// such as 90) are drawn turned back here, so the player sees them upright.
//
// Limits: every picture is 32 x 32 units; entries nest at most 32 deep
// (overlays and "art" references together). Transforms and tints are baked
// into plain group transforms and colours, never filters, because the
// engine's rasteriser has no filters, masks, clip paths or <use>. Colours
// must be hex.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const SIZE = 32;
const SOURCE_KEYS = ['icon', 'svg', 'art'];
const MAX_NESTING = 32;  // entries inside entries, through overlays and "art"
// Counts checked before any entry is painted (the manifest has about 260
// names, and no entry more than two overlays).
const MAX_NAMES = 1024;
const MAX_OVERLAYS = 8;
const MAX_NUMBER = 1e6;  // largest rotation, scale or offset
const KNOWN_KEYS = new Set([...SOURCE_KEYS, 'tint', 'tintOnly', 'tintAmount', 'overlay', 'rotate', 'flipX', 'flipY',
  'scale', 'scaleX', 'scaleY', 'offset']);
// What the rasteriser draws; anything else would silently vanish in the game.
const DRAWABLE = new Set(['svg', 'g', 'defs', 'path', 'rect', 'circle', 'ellipse', 'line', 'polyline',
  'polygon', 'linearGradient', 'radialGradient', 'stop', 'title', 'desc']);

export class ArtError extends Error {}

function parseArgs(argv) {
  const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
  const args = {
    manifest: path.join(repo, 'assets', 'items.json'),
    icons: path.join(repo, 'node_modules', '@iconify-json', 'fluent-emoji-flat', 'icons.json'),
    out: null,
    stamp: null,
  };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in args) || argv[i + 1] === undefined) {
      throw new ArtError(`usage: extract_art.mjs --out DIR [--manifest FILE] [--icons FILE] [--stamp FILE] (bad "${argv[i]}")`);
    }
    args[key] = path.resolve(argv[i + 1]);
  }
  if (!args.out) throw new ArtError('usage: extract_art.mjs --out DIR [--manifest FILE] [--icons FILE] [--stamp FILE]');
  return args;
}

function hexToRgb(hex) {
  let h = hex.slice(1);
  if (h.length === 3) h = [...h].map((c) => c + c).join('');
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16) / 255);
}

function rgbToHex(rgb) {
  return '#' + rgb.map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255).toString(16).padStart(2, '0')).join('');
}

function rgbToHsl([r, g, b]) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  let h;
  if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return [h / 6, s, l];
}

function hslToRgb([h, s, l]) {
  if (s === 0) return [l, l, l];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const p = 2 * l - q;
  const hue = (t) => {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1 / 6) return p + (q - p) * 6 * t;
    if (t < 1 / 2) return q;
    if (t < 2 / 3) return p + (q - p) * (2 / 3 - t) * 6;
    return p;
  };
  return [hue(h + 1 / 3), hue(h), hue(h - 1 / 3)];
}

function normalHex(hex) {
  return rgbToHex(hexToRgb(hex));
}

const COLOUR_ATTR = /((?:fill|stroke|stop-color)\s*[=:]\s*"?)(#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b)/g;

function applyTint(markup, tint, only, amount) {
  const chosen = only ? new Set(only.map(normalHex)) : null;
  const picks = (hex) => !chosen || chosen.has(normalHex(hex));
  let lightest = 0;
  for (const [, , hex] of markup.matchAll(COLOUR_ATTR)) {
    if (picks(hex)) lightest = Math.max(lightest, rgbToHsl(hexToRgb(hex))[2]);
  }
  const [th, ts, tl] = rgbToHsl(hexToRgb(tint));
  return markup.replace(COLOUR_ATTR, (whole, lead, hex) => {
    if (!picks(hex)) return whole;
    const orig = hexToRgb(hex);
    const l = lightest > 0 ? rgbToHsl(orig)[2] / lightest * tl : tl;
    const coloured = hslToRgb([th, ts, Math.min(1, l)]);
    return lead + rgbToHex(orig.map((v, i) => v + (coloured[i] - v) * amount));
  });
}


let idCounter = 0;

// Gives every id of a piece a fresh prefix so pieces can share one file.
function isolateIds(markup) {
  const prefix = `p${++idCounter}-`;
  return markup
    .replace(/\bid="([^"]+)"/g, (_, id) => `id="${prefix}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${prefix}${id})`)
    .replace(/((?:xlink:)?href=")#([^"]+)"/g, (_, lead, id) => `${lead}#${prefix}${id}"`);
}

// Maps a viewBox onto the 32 x 32 picture, keeping proportions and centring.
function fitTransform(x, y, w, h) {
  if (x === 0 && y === 0 && w === SIZE && h === SIZE) return null;
  const k = SIZE / Math.max(w, h);
  const dx = (SIZE - w * k) / 2 - x * k, dy = (SIZE - h * k) / 2 - y * k;
  return `translate(${num(dx)} ${num(dy)}) scale(${num(k)})`;
}

function num(v) {
  return String(Math.round(v * 10000) / 10000);
}

function group(transform, inner) {
  return transform ? `<g transform="${transform}">${inner}</g>` : inner;
}

// Own properties only: an icon named "valueOf" or "__proto__" is no icon.
function own(table, key) {
  return table && Object.hasOwn(table, key) ? table[key] : undefined;
}

function iconMarkup(set, name) {
  let icon = own(set.icons, name);
  let hFlip = false;
  const alias = own(set.aliases, name);
  if (!icon && alias) {
    icon = own(set.icons, alias.parent);
    hFlip = Boolean(alias.hFlip);
  }
  if (!icon) throw new ArtError(`icon "${name}" is not in the icon set`);
  const w = icon.width ?? set.width ?? 16, h = icon.height ?? set.height ?? 16;
  const left = icon.left ?? set.left ?? 0, top = icon.top ?? set.top ?? 0;
  let inner = icon.body;
  if (hFlip) inner = group(`translate(${num(2 * left + w)} 0) scale(-1 1)`, inner);
  return group(fitTransform(left, top, w, h), inner);
}

function svgFileMarkup(file) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch {
    throw new ArtError(`SVG file ${file} does not exist`);
  }
  const root = text.match(/<svg\b([^>]*)>([\s\S]*)<\/svg>/);
  if (!root) throw new ArtError(`${file} has no <svg> root element`);
  const box = root[1].match(/viewBox="\s*([-\d.]+)[\s,]+([-\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)\s*"/);
  if (!box) throw new ArtError(`${file} needs a viewBox`);
  const [x, y, w, h] = box.slice(1).map(Number);
  if (w <= 0 || h <= 0) throw new ArtError(`${file} has an empty viewBox`);
  const inner = root[2].replace(/<!--[\s\S]*?-->/g, '').trim();
  return group(fitTransform(x, y, w, h), inner);
}

function entryTransform(entry) {
  const sx = (entry.scaleX ?? entry.scale ?? 1) * (entry.flipX ? -1 : 1);
  const sy = (entry.scaleY ?? entry.scale ?? 1) * (entry.flipY ? -1 : 1);
  const rot = entry.rotate ?? 0;
  const [dx, dy] = entry.offset ?? [0, 0];
  if (sx === 1 && sy === 1 && rot === 0 && dx === 0 && dy === 0) return null;
  const c = SIZE / 2;
  const parts = [`translate(${num(c + dx)} ${num(c + dy)})`];
  if (rot !== 0) parts.push(`rotate(${num(rot)})`);
  if (sx !== 1 || sy !== 1) parts.push(`scale(${num(sx)} ${num(sy)})`);
  parts.push(`translate(${-c} ${-c})`);
  return parts.join(' ');
}


// Beyond this a value means nothing on a 32-unit picture, and num() would
// write a huge one as "Infinity", which no SVG reader takes.
function isSaneNumber(v) {
  return Number.isFinite(v) && Math.abs(v) <= MAX_NUMBER;
}

function checkEntry(entry, where) {
  if (typeof entry !== 'object' || entry === null || Array.isArray(entry)) {
    throw new ArtError(`${where}: an entry must be an object`);
  }
  for (const key of Object.keys(entry)) {
    if (!KNOWN_KEYS.has(key)) throw new ArtError(`${where}: unknown field "${key}"`);
  }
  const sources = SOURCE_KEYS.filter((k) => k in entry);
  if (sources.length !== 1) throw new ArtError(`${where}: needs exactly one of "icon", "svg", "art"`);
  if (typeof entry[sources[0]] !== 'string') throw new ArtError(`${where}: "${sources[0]}" must be a string`);
  for (const key of ['rotate', 'scale', 'scaleX', 'scaleY', 'tintAmount']) {
    if (key in entry && !isSaneNumber(entry[key])) throw new ArtError(`${where}: "${key}" must be a number within ±${MAX_NUMBER}`);
  }
  for (const key of ['flipX', 'flipY']) {
    if (key in entry && typeof entry[key] !== 'boolean') throw new ArtError(`${where}: "${key}" must be true or false`);
  }
  if ('offset' in entry && !(Array.isArray(entry.offset) && entry.offset.length === 2 && entry.offset.every(isSaneNumber))) {
    throw new ArtError(`${where}: "offset" must be [dx, dy] within ±${MAX_NUMBER}`);
  }
  if ('tint' in entry && !/^#[0-9a-fA-F]{6}$/.test(entry.tint)) throw new ArtError(`${where}: "tint" must be "#rrggbb"`);
  if ('tintAmount' in entry && (entry.tintAmount < 0 || entry.tintAmount > 1)) {
    throw new ArtError(`${where}: "tintAmount" must lie in 0..1`);
  }
  if ('tintOnly' in entry && !(Array.isArray(entry.tintOnly) && entry.tintOnly.every((c) => /^#[0-9a-fA-F]{6}$/.test(c)))) {
    throw new ArtError(`${where}: "tintOnly" must be a list of "#rrggbb"`);
  }
  for (const key of ['tintAmount', 'tintOnly']) {
    if (key in entry && !('tint' in entry)) throw new ArtError(`${where}: "${key}" without "tint"`);
  }
}

function overlayList(entry) {
  if (!('overlay' in entry)) return [];
  const list = Array.isArray(entry.overlay) ? entry.overlay : [entry.overlay];
  return list.map((o) => (typeof o === 'string' ? { art: o } : o));
}

class Painter {
  constructor(manifest, set, baseDir) {
    this.manifest = manifest;
    this.set = set;
    this.baseDir = baseDir;
    this.active = [];
    this.depth = 0;
  }

  named(name) {
    if (!Object.hasOwn(this.manifest, name)) throw new ArtError(`art name "${name}" is not in the manifest`);
    if (this.active.includes(name)) throw new ArtError(`art names refer to each other in a circle: ${[...this.active, name].join(' -> ')}`);
    this.active.push(name);
    try {
      return this.entry(this.manifest[name], `"${name}"`);
    } finally {
      this.active.pop();
    }
  }

  entry(entry, where) {
    // Overlays and art references nest by recursion; a chain thousands deep
    // would end in a stack overflow instead of a line saying what is wrong.
    if (this.depth >= MAX_NESTING) throw new ArtError(`${where}: overlays and art references nest deeper than ${MAX_NESTING}`);
    ++this.depth;
    try {
      return this.paint(entry, where);
    } finally {
      --this.depth;
    }
  }

  paint(entry, where) {
    checkEntry(entry, where);
    let source;
    if ('icon' in entry) source = isolateIds(iconMarkup(this.set, entry.icon));
    else if ('svg' in entry) source = isolateIds(svgFileMarkup(path.resolve(this.baseDir, entry.svg)));
    else source = this.named(entry.art);
    if ('tint' in entry) source = applyTint(source, entry.tint, entry.tintOnly, entry.tintAmount ?? 1);
    const list = overlayList(entry);
    if (list.length > MAX_OVERLAYS) throw new ArtError(`${where}: ${list.length} overlays, more than ${MAX_OVERLAYS}`);
    const overlays = list.map((o, i) => this.entry(o, `${where} overlay ${i + 1}`));
    return group(entryTransform(entry), source + overlays.join(''));
  }
}

function checkDrawable(markup, name) {
  for (const [, tag] of markup.matchAll(/<([A-Za-z][\w:-]*)/g)) {
    if (!DRAWABLE.has(tag)) throw new ArtError(`"${name}" uses <${tag}>, which the game cannot draw; pick another icon or simplify the SVG`);
  }
  for (const [, value] of markup.matchAll(/(?:fill|stroke|stop-color)="([^"]*)"/g)) {
    if (!/^(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|none|url\(#[^)]+\))$/.test(value)) {
      throw new ArtError(`"${name}" uses the colour "${value}"; write colours as #rrggbb`);
    }
  }
}

// Deletes pictures of names that left the manifest, so the game never loads
// art that no entry describes any more.
function removeStale(dir, prefix, pictures) {
  for (const file of fs.readdirSync(dir, { withFileTypes: true })) {
    if (file.isDirectory() && /^Room[1-8]$/.test(file.name)) {
      removeStale(path.join(dir, file.name), `${file.name}/`, pictures);
    } else if (file.isFile() && file.name.endsWith('.svg') && !pictures.has(prefix + file.name.slice(0, -4))) {
      fs.rmSync(path.join(dir, file.name));
    }
  }
}

// Paints every name of a manifest's text with the icon set: the pictures by
// art name, or an ArtError naming every problem. Reads the manifest's own SVG
// files relative to baseDir and writes nothing, so the fuzzer can call it.
export function paintManifest(manifestText, set, baseDir, where = 'the art manifest') {
  let manifest;
  try {
    manifest = JSON.parse(manifestText);
  } catch (e) {
    throw new ArtError(`${where} is not valid JSON: ${e.message}`);
  }
  if (typeof manifest !== 'object' || manifest === null || Array.isArray(manifest)) {
    throw new ArtError(`${where} must hold one object from art name to entry`);
  }
  const count = Object.keys(manifest).length;
  if (count > MAX_NAMES) throw new ArtError(`${where} has ${count} names, more than ${MAX_NAMES}`);
  const painter = new Painter(manifest, set, baseDir);
  const problems = [];
  const pictures = new Map();
  for (const name of Object.keys(manifest)) {
    if (name.startsWith('_')) continue;
    if (!/^(Room[1-8]\/)?[A-Za-z0-9_-]+$/.test(name)) {
      problems.push(`"${name}" is neither a plain name nor "Room<1-8>/<name>"`);
      continue;
    }
    try {
      const body = painter.named(name);
      checkDrawable(body, name);
      pictures.set(name, `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">${body}</svg>\n`);
    } catch (e) {
      if (!(e instanceof ArtError)) throw e;
      problems.push(e.message);
    }
  }
  if (problems.length) throw new ArtError(problems.join('\n'));
  return pictures;
}

function readText(file, what) {
  try {
    return fs.readFileSync(file, 'utf8');
  } catch {
    const hint = what === 'icon set' ? ' (run "npm ci" in the repository, or scripts/setup.sh)' : '';
    throw new ArtError(`cannot read the ${what} ${file}${hint}`);
  }
}

export function readIconSet(file) {
  const text = readText(file, 'icon set');
  let set;
  try {
    set = JSON.parse(text);
  } catch (e) {
    throw new ArtError(`the icon set ${file} is not valid JSON: ${e.message}`);
  }
  if (typeof set?.icons !== 'object' || set.icons === null) throw new ArtError(`${file} is not an icon set (no "icons")`);
  return set;
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const manifestText = readText(args.manifest, 'art manifest');
  const set = readIconSet(args.icons);
  const pictures = paintManifest(manifestText, set, path.dirname(args.manifest), `the art manifest ${args.manifest}`);

  fs.mkdirSync(args.out, { recursive: true });
  removeStale(args.out, '', pictures);
  for (const [name, svg] of pictures) {
    const file = path.join(args.out, `${name}.svg`);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== svg) fs.writeFileSync(file, svg);
  }
  if (args.stamp) fs.writeFileSync(args.stamp, `${pictures.size} pictures\n`);
  console.log(`extract_art: ${pictures.size} pictures in ${args.out}`);
}

// Run as a program, not when the fuzzer imports the reader.
if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    main();
  } catch (e) {
    if (!(e instanceof ArtError)) throw e;
    for (const line of e.message.split('\n')) console.error(`extract_art: error: ${line}`);
    process.exit(1);
  }
}
