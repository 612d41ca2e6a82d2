#!/usr/bin/env node
// Fuzzes the item art manifest reader (tools/extract_art.mjs, the build's
// only reader of assets/items.json) in-process. The reader is JavaScript, so
// libFuzzer cannot drive it; this is a seeded mutation fuzzer in plain Node
// with libFuzzer's habits: seed folders, -max_total_time, artifacts, final
// stats. Mutations are mostly structural (fields set to values of every JSON
// type, names the JavaScript object model treats specially, art names that
// refer to each other, overlays nested thousands deep) and partly textual.
//
// Promise under test: any manifest text either paints every name into an SVG
// with no "undefined", "NaN" or stringified objects in it, or fails with the
// reader's own ArtError; anything else thrown is a finding.
//
//   node manifest.mjs [-max_total_time=S] [-seed=N] [-artifact_prefix=DIR/] DIR...
//   node manifest.mjs FILE...     runs just those inputs (a found crash, again)
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const { ArtError, paintManifest, readIconSet } = await import(path.join(repo, 'tools/extract_art.mjs'));
const assets = path.join(repo, 'assets');

const options = { max_total_time: 10, seed: Date.now() % 2 ** 31, artifact_prefix: './' };
const inputs = [];
for (const arg of process.argv.slice(2)) {
  const flag = arg.match(/^-(\w+)=(.*)$/);
  if (flag && flag[1] in options) options[flag[1]] = flag[1] === 'artifact_prefix' ? flag[2] : Number(flag[2]);
  else if (flag) console.error(`manifest fuzz: unknown flag ${arg} ignored`);
  else inputs.push(arg);
}

const set = readIconSet(path.join(repo, 'node_modules/@iconify-json/fluent-emoji-flat/icons.json'));

// A small seeded generator, so a run is repeated by its seed.
let state = options.seed >>> 0 || 1;
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const below = (n) => Math.floor(random() * n);
const pick = (list) => list[below(list.length)];

const FIELDS = ['icon', 'svg', 'art', 'tint', 'tintOnly', 'tintAmount', 'overlay', 'rotate', 'flipX', 'flipY', 'scale',
  'scaleX', 'scaleY', 'offset'];
const ODD_NAMES = ['__proto__', 'constructor', 'toString', 'valueOf', 'hasOwnProperty', 'length', 'prototype'];
const ICONS = Object.keys(set.icons).slice(0, 40).concat(Object.keys(set.aliases ?? {}).slice(0, 10));
const NUMBERS = [0, -0, 1, -1, 0.5, 2, 360, -90, 1e308, -1e308, 5e-324, 2 ** 53, 1e21, 1e-7];
const STRINGS = ['', '#fff', '#ffffff', '#FFFFFF', '#12345g', '#0074ba', 'none', 'art/stain.svg', 'art/',
  'art/rooms', 'art/../items.json', '../package.json', 'art/missing.svg', 'Room1/Drawer', 'Room9/X', '_x', 'x y'];

function someString(names) {
  const r = below(4);
  if (r === 0) return pick(ODD_NAMES);
  if (r === 1) return pick(ICONS);
  if (r === 2 && names.length) return pick(names);
  return pick(STRINGS);
}

function someValue(names, depth = 0) {
  switch (below(depth > 2 ? 4 : 7)) {
    case 0: return pick(NUMBERS);
    case 1: return someString(names);
    case 2: return random() < 0.5;
    case 3: return null;
    case 4: return Array.from({ length: below(4) }, () => someValue(names, depth + 1));
    case 5: return someEntry(names, depth + 1);
    default: return pick([[], {}, [pick(STRINGS)]]);
  }
}

function put(object, key, value) {
  // An own property even for "__proto__", as JSON.parse makes it.
  Object.defineProperty(object, key, { value, enumerable: true, writable: true, configurable: true });
}

function someEntry(names, depth = 0) {
  const entry = {};
  put(entry, pick(['icon', 'svg', 'art']), someString(names));
  for (let i = below(3); i > 0; --i) put(entry, pick(FIELDS), depth > 3 ? pick(NUMBERS) : someValue(names, depth + 1));
  return entry;
}

// Every entry object of the manifest, overlays included.
function entries(manifest) {
  const found = [];
  const visit = (node, depth) => {
    if (typeof node !== 'object' || node === null || depth > 50) return;
    if (!Array.isArray(node)) found.push(node);
    for (const child of Object.values(Array.isArray(node) ? node : (node.overlay !== undefined ? [node.overlay] : [])))
      visit(child, depth + 1);
  };
  for (const value of Object.values(manifest)) visit(value, 0);
  return found;
}

function mutateTree(manifest) {
  const names = Object.keys(manifest);
  const targets = entries(manifest);
  const entry = targets.length ? pick(targets) : manifest;
  switch (below(7)) {
    case 0: put(entry, pick(FIELDS.concat(ODD_NAMES)), someValue(names)); break;
    case 1: { const keys = Object.keys(entry); if (keys.length) delete entry[pick(keys)]; break; }
    case 2: put(manifest, random() < 0.5 ? someString(names) : `N${below(1000)}`, someEntry(names)); break;
    case 3: if (names.length) put(entry, 'art', pick(names)); delete entry.icon; delete entry.svg; break;
    case 4: { // overlays nested deep: a reader that recurses must still answer in its own words
      let chain = { icon: pick(ICONS) };
      for (let i = 1 + below(20000); i > 0; --i) chain = { icon: pick(ICONS), overlay: chain };
      put(entry, 'overlay', chain);
      break;
    }
    case 5: if (names.length) put(manifest, pick(names), structuredClone(manifest[pick(names)] ?? null)); break;
    default: put(entry, pick(['tint', 'tintOnly']), pick([pick(STRINGS), [pick(STRINGS)], [[pick(STRINGS)]], {}]));
  }
}

const TOKENS = ['{', '}', '[', ']', ':', ',', '"', '\\u0000', '\\"', 'null', 'true', '1e999', '-', '"icon"', '"art"',
  '"overlay"', '"__proto__"', '\u00e9', '\ud83d'];

function mutateText(text) {
  for (let n = 1 + below(6); n > 0; --n) {
    const at = below(text.length + 1);
    switch (below(4)) {
      case 0: text = text.slice(0, at) + pick(TOKENS) + text.slice(at); break;
      case 1: text = text.slice(0, at) + text.slice(at + 1 + below(16)); break;
      case 2: { const from = below(text.length + 1); text = text.slice(0, at) + text.slice(from, from + below(64)) + text.slice(at); break; }
      default: text = text.slice(0, at) + String.fromCharCode(below(128)) + text.slice(at + 1);
    }
  }
  return text;
}

function mutate(text) {
  if (random() < 0.8) {
    try {
      const manifest = JSON.parse(text);
      if (typeof manifest === 'object' && manifest !== null) {
        for (let n = 1 + below(4); n > 0; --n) mutateTree(manifest);
        return JSON.stringify(manifest);
      }
    } catch { /* not JSON any more: mutate the text instead */ }
  }
  return mutateText(text);
}

const BAD_OUTPUT = /undefined|NaN|Infinity|\[object |function /;

// The reader's answer to one input: null when it kept its promise, else what broke.
function check(text) {
  let pictures;
  try {
    pictures = paintManifest(text, set, assets);
  } catch (e) {
    if (e instanceof ArtError) return null;
    return `threw ${e?.constructor?.name ?? typeof e}: ${e?.stack ?? e}`;
  }
  for (const [name, svg] of pictures) {
    const bad = svg.match(BAD_OUTPUT);
    if (bad) return `painted "${name}" with "${bad[0]}" in it: ${svg.slice(0, 300)}`;
  }
  return null;
}

function report(text, problem) {
  const file = `${options.artifact_prefix}crash-${crypto.createHash('sha1').update(text).digest('hex')}`;
  fs.mkdirSync(path.dirname(path.resolve(file)), { recursive: true });
  fs.writeFileSync(file, text);
  console.error(`manifest fuzz: ${problem}\nmanifest fuzz: input written to ${file}`);
}

const files = inputs.filter((p) => fs.existsSync(p) && fs.statSync(p).isFile());
if (files.length && files.length === inputs.length) {
  let failed = 0;
  for (const file of files) {
    const problem = check(fs.readFileSync(file, 'utf8'));
    console.log(`${file}: ${problem ?? 'ok'}`);
    if (problem) ++failed;
  }
  process.exit(failed ? 1 : 0);
}

const corpus = [];
for (const dir of inputs) {
  if (!fs.existsSync(dir)) continue;
  for (const name of fs.readdirSync(dir)) {
    const file = path.join(dir, name);
    if (fs.statSync(file).isFile()) corpus.push(fs.readFileSync(file, 'utf8'));
  }
}
if (!corpus.length) corpus.push('{}');
console.log(`manifest fuzz: seed ${options.seed}, ${corpus.length} inputs, ${options.max_total_time} s`);

const end = Date.now() + options.max_total_time * 1000;
let executed = 0, slowest = 0;
for (const text of corpus) {
  const problem = check(text);
  ++executed;
  if (problem) { report(text, problem); process.exit(1); }
}
while (Date.now() < end) {
  let text;
  try {
    text = mutate(pick(corpus));
  } catch {
    continue;  // the mutator's own JSON.stringify gave up on a tree it nested too deep
  }
  const started = Date.now();
  const problem = check(text);
  slowest = Math.max(slowest, Date.now() - started);
  ++executed;
  if (problem) {
    report(text, problem);
    console.log(`stat::number_of_executed_units: ${executed}`);
    process.exit(1);
  }
}
console.log(`stat::number_of_executed_units: ${executed}`);
console.log(`stat::average_exec_per_sec:     ${Math.round(executed / options.max_total_time)}`);
console.log(`stat::slowest_unit_time_sec:    ${(slowest / 1000).toFixed(3)}`);
