// Writes the browser edition's page around the built game: the page's own files, the icons, the
// sound recipes in one file, the service worker with the page's version and file list, and a
// compressed copy of every file for the server.
//   node make_page.mjs PAGE_SOURCES ICONS SOUND_RECIPES OUTPUT
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync, rmSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync, constants } from 'node:zlib';

const [sources, icons, recipes, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: make_page.mjs PAGE_SOURCES ICONS SOUND_RECIPES OUTPUT');
  process.exit(2);
}
const hash = (...buffers) => {
  const h = createHash('sha256');
  for (const b of buffers) h.update(b);
  return h.digest('hex').slice(0, 16);
};

mkdirSync(join(out, 'icons'), { recursive: true });
for (const f of readdirSync(sources)) if (f !== 'sw.js') copyFileSync(join(sources, f), join(out, f));
for (const f of readdirSync(icons)) if (f.endsWith('.png')) copyFileSync(join(icons, f), join(out, 'icons', f));

// The recipes and the synthesiser together say which sounds the page makes.
const files = {};
for (const f of readdirSync(recipes).filter((f) => f.endsWith('.json')).sort()) files[f] = readFileSync(join(recipes, f), 'utf8');
const soundsVersion = hash(JSON.stringify(files), readFileSync(join(out, 'sound_synth.wasm')));
writeFileSync(join(out, 'sound_recipes.json'), JSON.stringify({ version: soundsVersion, files }));

// Everything the page may fetch, in a fixed order, and the version over all of it.
const list = [];
const walk = (dir) => {
  for (const f of readdirSync(dir).sort()) {
    const p = join(dir, f);
    if (statSync(p).isDirectory()) walk(p);
    else if (!f.endsWith('.gz') && f !== 'sw.js') list.push(relative(out, p));
  }
};
walk(out);
const version = hash(...list.map((f) => Buffer.concat([Buffer.from(f + '\0'), readFileSync(join(out, f))])));
const sw = readFileSync(join(sources, 'sw.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@SOUNDS_VERSION@', soundsVersion)
  .replace('@FILES@', JSON.stringify(['./', ...list]));
writeFileSync(join(out, 'sw.js'), sw);
writeFileSync(join(out, 'version.txt'), version + '\n');

for (const f of [...list, 'sw.js']) {
  const p = join(out, f);
  const data = readFileSync(p);
  if (/\.(png)$/.test(f)) {
    rmSync(p + '.gz', { force: true });
    continue;
  }
  writeFileSync(p + '.gz', gzipSync(data, { level: constants.Z_BEST_COMPRESSION }));
}
