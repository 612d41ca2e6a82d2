#!/usr/bin/env node
// Prints, one per line, the installed art files ("art/<Name>.svg") whose
// picture contains anything from the emoji icon set, so the package's
// copyright file can say exactly which pictures carry the icon set's licence.
// Follows the manifest the way tools/extract_art.mjs draws it: an entry uses
// the icon set when its source is an icon, or an "art" reference or an
// overlay does. Names starting with "_" are building blocks and not written.
//   node packaging/icon-set-pictures.mjs assets/items.json

import fs from 'node:fs';

const manifest = JSON.parse(fs.readFileSync(process.argv[2] ?? 'assets/items.json', 'utf8'));

function overlays(entry) {
  if (!('overlay' in entry)) return [];
  return Array.isArray(entry.overlay) ? entry.overlay : [entry.overlay];
}

function usesIcons(entry, depth = 0) {
  if (depth > 32) throw new Error('art references nest too deep');
  if (typeof entry === 'string') return usesIcons(manifest[entry] ?? {}, depth + 1);
  if ('icon' in entry) return true;
  if ('art' in entry && usesIcons(entry.art, depth + 1)) return true;
  return overlays(entry).some((o) => usesIcons(o, depth + 1));
}

for (const [name, entry] of Object.entries(manifest)) {
  if (!name.startsWith('_') && usesIcons(entry)) console.log(`art/${name}.svg`);
}
