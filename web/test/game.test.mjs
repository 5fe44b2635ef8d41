// The browser edition played as a player would, in headless Chromium drawing WebGL 2 on the CPU:
// fingers on the page, its pictures and the game's own log.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { newPlayer, pageFolder, startBrowser } from './browser.mjs';
import { servePage } from '../tools/serve.mjs';

let env;
before(async () => {
  env = await startBrowser();
});
after(async () => {
  await env?.close();
});

// Where the main menu's entries sit in a landscape phone's page (844 x 390 CSS pixels).
const continueEntry = { x: 422, y: 181 };
const newGameEntry = { x: 422, y: 214 };
const optionsEntry = { x: 422, y: 247 };
const sensitivityUp = { x: 392, y: 85 };

// What the page's sound and drawing do, seen from inside it: every audio context, every buffer
// started on one, every draw call.
function watchSoundAndDrawing() {
  window.__audio = { contexts: [], starts: 0 };
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      window.__audio.contexts.push(this);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    if (this.context.state === 'running') ++window.__audio.starts;
    return start.apply(this, args);
  };
  window.__draws = 0;
  for (const name of ['drawArrays', 'drawElements']) {
    const draw = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function (...args) {
      ++window.__draws;
      return draw.apply(this, args);
    };
  }
}

const audioState = (p) => p.page.evaluate(() => ({
  states: window.__audio.contexts.map((c) => c.state),
  time: Math.max(0, ...window.__audio.contexts.map((c) => c.currentTime)),
  starts: window.__audio.starts,
}));
const saved = (p, file) => p.page.evaluate((f) => {
  try {
    return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/save/' + f)));
  } catch (e) {
    return null;
  }
}, file);
// Waits until a condition the page works out (perhaps asynchronously) holds.
async function until(p, condition, timeout = 30000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    if (await p.page.evaluate(condition)) return;
    await p.page.waitForTimeout(200);
  }
  throw new Error('timed out waiting for ' + condition);
}
const setHidden = (p, hidden) => p.page.evaluate((h) => {
  // The page as a phone's browser leaves it when another app comes up (the test browser keeps
  // every page in the foreground, so its visibility is stated here).
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

test('the page starts the game and shows the main menu: a quick tap skips the flight, no error', async () => {
  const p = await newPlayer(env);
  await p.open();
  await p.scene('colon_ext_scene', { timeout: 30000 });
  await p.page.waitForTimeout(1500);
  await p.tap(422, 195);
  await p.scene('main_menu_scene', { timeout: 15000 });
  await p.page.waitForTimeout(1500);
  const picture = await p.canvasStats(await p.shot('main_menu'));
  assert.ok(picture.lit > 0.03 && picture.redness > 3, `the menu's picture, not a black canvas: ${JSON.stringify(picture)}`);
  // The canvas follows the page's shape at the interface's 576 lines, not a 2.6x phone's 1024.
  assert.equal(picture.height, 576, `canvas ${picture.width}x${picture.height}`);
  assert.ok(Math.abs(picture.width / picture.height - 844 / 390) < 0.01, `canvas ${picture.width}x${picture.height}`);
  assert.equal(await p.page.locator('#loading').isHidden(), true, 'the loading page is gone');
  assert.deepEqual(p.errors(), []);
  await p.context.close();
});

test('a quick tap on 新游戏 starts a new game, and that first touch starts the sound', async () => {
  const p = await newPlayer(env);
  await p.page.addInitScript(watchSoundAndDrawing);
  await p.open('no-ads&scene=main_menu_scene');
  await p.scene('main_menu_scene');
  await p.page.waitForTimeout(1000);
  const before = await audioState(p);
  assert.ok(before.states.length > 0 && before.states.every((s) => s === 'suspended'),
    `sound waits for a gesture: ${before.states}`);
  await p.tap(newGameEntry.x, newGameEntry.y);
  await p.scene('level_intro_outro_scene', { timeout: 10000 });
  await p.page.waitForTimeout(1500);
  const after = await audioState(p);
  assert.ok(after.states.includes('running'), `running after the first touch: ${after.states}`);
  assert.ok(after.time > 0.5, `the sound's clock moves: ${after.time}`);
  assert.ok(after.starts > 0, 'a clip played');
  assert.deepEqual(p.errors(), []);
  await p.context.close();
});

test('the autopilot plays level 1 from the first scene; a reload keeps the progress and the options', async () => {
  // A desktop window of a phone's size, fast-forwarded so that the three steps fit a test run
  // (20 game frames a second), and the mouse for a finger.
  const p = await newPlayer(env, { phone: false, width: 844, height: 390 });
  await p.open('autoplay&no-ads&seed=7&fixed-frame-time=0.05');
  await p.scene('startup_scene');
  for (const step of ['level_1_1_scene', 'level_1_2_scene', 'level_1_3_scene'])
    await p.logLine(new RegExp(`autoplay: step ${step}: \\d+ frames`), 600000);
  await p.scene('loading_screen_scene', { count: 3, timeout: 60000 });
  const progress = await saved(p, 'pdata.colon');
  assert.ok(progress && progress.seq > 0, `saved after level 1: ${JSON.stringify(progress)}`);
  assert.deepEqual(p.errors(), []);

  // A phone's player reloads: the saved position and 继续游戏 come back.
  await p.page.close();
  const phone = await p.context.newPage();
  const q = await newPlayerOn(p.context, phone);
  await q.open('no-ads&scene=main_menu_scene');
  await q.scene('main_menu_scene');
  await q.page.waitForTimeout(1000);
  assert.deepEqual(await saved(q, 'pdata.colon'), progress, 'the same progress read back');
  const lit = await q.canvasStats(await q.shot('menu_after_reload'), entryBox(q, continueEntry));
  const unlit = await q.canvasStats(await q.shot('menu_after_reload'), entryBox(q, optionsEntry));
  assert.ok(lit.mean > unlit.mean, `继续游戏 is lit (${lit.mean.toFixed(1)} against ${unlit.mean.toFixed(1)})`);

  // An option changed in the options menu is there after the next reload.
  await q.click(optionsEntry.x, optionsEntry.y);
  await q.page.waitForTimeout(800);
  await q.click(sensitivityUp.x, sensitivityUp.y);
  await q.page.waitForTimeout(800);
  const changed = await saved(q, 'options.json');
  assert.equal(changed?.look_sensitivity, 11, 'the look sensitivity went up a step');
  q.log.length = 0;
  await q.page.reload();
  await q.scene('main_menu_scene', { timeout: 30000 });
  assert.equal((await saved(q, 'options.json'))?.look_sensitivity, 11, 'and stayed after the reload');
  assert.deepEqual(q.errors(), []);
  await p.context.close();
});

test('after the first visit the page starts and plays offline', async () => {
  const p = await newPlayer(env);
  await p.open('no-ads&scene=main_menu_scene');
  await p.scene('main_menu_scene');
  // The service worker has kept every file, and the page its sounds.
  await p.page.evaluate(() => navigator.serviceWorker.ready);
  await until(p, async () => {
    const keys = await caches.keys();
    return keys.some((k) => /^pellimor-[0-9a-f]{16}$/.test(k)) && keys.some((k) => k.startsWith('pellimor-sounds-'));
  });
  await p.context.setOffline(true);
  await p.page.reload();
  p.log.length = 0;
  await p.scene('main_menu_scene', { timeout: 30000 });
  await p.page.waitForTimeout(1000);
  await p.tap(newGameEntry.x, newGameEntry.y);
  await p.scene('level_intro_outro_scene', { timeout: 15000 });
  await p.page.waitForTimeout(1500);
  const picture = await p.canvasStats(await p.shot('offline_intro'));
  assert.ok(picture.lit > 0.02, `the story plays: ${JSON.stringify(picture)}`);
  assert.deepEqual(p.errors(), []);
  await p.context.close();
});

test('a new version of the page takes the place of the old one in the offline cache', async () => {
  // A copy of the page served on its own, so that the test can put the next build's service
  // worker in its place.
  const folder = mkdtempSync(join(tmpdir(), 'pellimor-page-'));
  cpSync(pageFolder, folder, { recursive: true });
  const served = await servePage(folder, 0);
  const p = await newPlayer({ ...env, url: served.url });
  try {
    await p.open('no-ads&scene=main_menu_scene');
    await p.scene('main_menu_scene');
    const versions = () => p.page.evaluate(async () => (await caches.keys()).filter((k) => /^pellimor-[0-9a-f]{16}$/.test(k)));
    await until(p, async () => (await caches.keys()).some((k) => /^pellimor-[0-9a-f]{16}$/.test(k)));
    const [old] = await versions();
    const sw = readFileSync(join(folder, 'sw.js'), 'utf8').replace(/const VERSION = '[0-9a-f]+'/, "const VERSION = 'ffffffffffffffff'");
    writeFileSync(join(folder, 'sw.js'), sw);
    writeFileSync(join(folder, 'sw.js.gz'), gzipSync(sw));
    p.log.length = 0;
    await p.page.reload();
    await p.scene('main_menu_scene', { timeout: 30000 });
    await until(p, async () => (await caches.keys()).includes('pellimor-ffffffffffffffff'));
    await until(p, async () => (await caches.keys()).filter((k) => /^pellimor-[0-9a-f]{16}$/.test(k)).length === 1);
    assert.deepEqual(await versions(), ['pellimor-ffffffffffffffff'], `the old version ${old} is gone`);
    assert.ok((await p.page.evaluate(() => caches.keys())).some((k) => k.startsWith('pellimor-sounds-')), 'the sounds stay');
    assert.deepEqual(p.errors(), []);
  } finally {
    await p.context.close();
    await new Promise((done) => served.server.close(done));
    rmSync(folder, { recursive: true, force: true });
  }
});

test('a damaged save in the browser store starts the game as a damaged file does', async () => {
  const p = await newPlayer(env);
  await p.open('no-ads&scene=main_menu_scene');
  await p.scene('main_menu_scene');
  await p.page.evaluate(() => new Promise((done) => {
    Module.FS.writeFile('/save/pdata.colon', '{"seq": 5, "prog0": [1, ');
    Module.FS.writeFile('/save/options.json', new Uint8Array([0, 255, 123, 10]));
    Module.FS.syncfs(false, done);
  }));
  p.log.length = 0;
  await p.page.reload();
  await p.scene('main_menu_scene', { timeout: 30000 });
  await p.page.waitForTimeout(1000);
  const shot = await p.shot('menu_after_damage');
  const continueRow = await p.canvasStats(shot, entryBox(p, continueEntry));
  const newGameRow = await p.canvasStats(shot, entryBox(p, newGameEntry));
  assert.ok(continueRow.mean < newGameRow.mean, 'no saved game to continue: 继续游戏 is dim, the cursor on 新游戏');
  // The damaged save is kept beside the new one, byte for byte, as on the desktop.
  const kept = await p.page.evaluate(() => Module.FS.readdir('/save').filter((f) => f.startsWith('pdata.colon.damaged-'))
    .map((f) => new TextDecoder().decode(Module.FS.readFile('/save/' + f))));
  assert.deepEqual(kept, ['{"seq": 5, "prog0": [1, ']);
  // The game's own log says it; the page's console shows that as the game's error line.
  assert.ok(p.errors().every((e) => /cannot be read .* it is kept as/.test(e)), p.errors().join('\n'));
  await p.context.close();
});

test('a hidden page pauses the game and draws nothing until it comes back', async () => {
  const p = await newPlayer(env);
  await p.page.addInitScript(watchSoundAndDrawing);
  await p.open('no-ads&scene=level_base_scene&gameplay-scene=level_1_1_scene');
  await p.scene('level_1_1_scene');
  await p.tap(560, 150);  // a first touch on the view, away from the controls: the sound runs
  await p.page.waitForTimeout(6000);  // in play, past the fade from black
  const centre = entryBox(p, { x: 300, y: 250 }, 80, 80);  // the wall in play, the menu's panel when paused
  const playing = await p.canvasStats(await p.shot('playing'), centre);

  await setHidden(p, true);
  await p.page.waitForTimeout(300);
  const drawsHidden = await p.page.evaluate(() => window.__draws);
  await p.page.waitForTimeout(1500);
  assert.equal(await p.page.evaluate(() => window.__draws), drawsHidden, 'no draw while hidden');
  assert.ok((await audioState(p)).states.every((s) => s !== 'running'), 'silent while hidden');

  await setHidden(p, false);
  await p.page.waitForTimeout(1500);
  assert.ok(await p.page.evaluate(() => window.__draws) > drawsHidden, 'drawn again when back');
  const paused = await p.canvasStats(await p.shot('paused_after_hidden'), centre);
  assert.ok(paused.mean < playing.mean * 0.6,
    `the pause menu's dark panel covers the view (${paused.mean.toFixed(1)} against ${playing.mean.toFixed(1)})`);
  assert.deepEqual(p.errors(), []);
  await p.context.close();
});

// A rectangle of the screenshot round a point of the page, in the screenshot's own pixels.
function entryBox(p, at, width = 90, height = 22) {
  const scale = p.scale;
  return { x: (at.x - width / 2) * scale, y: (at.y - height / 2) * scale, width: width * scale, height: height * scale };
}

async function newPlayerOn(context, page) {
  return newPlayer(env, { context, page });
}
