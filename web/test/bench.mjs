// Measures the browser edition in headless Chromium: the first visit's download, the time from
// opening the page to the main menu, a gameplay frame's CPU against the native build's at the same
// size, and the WebAssembly memory at the main menu and in 5-3. Run it pinned to the cores to
// compare on (scripts/web bench pins it to two, as the native bench).
//   node bench.mjs [--native PATH_TO_PELLIMOR] [--seconds S]
import { execFileSync, spawnSync } from 'node:child_process';
import { readFileSync, readdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { newPlayer, startBrowser } from './browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const nativeGame = resolve(option('--native', new URL('../../build/pellimor', import.meta.url).pathname));
const seconds = Number(option('--seconds', 10));
const ticks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// CPU seconds used so far by a process and all its descendants (Chromium's renderer and GPU
// processes do the drawing).
function treeCpu(root) {
  const children = new Map();
  const cpu = new Map();
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      cpu.set(Number(pid), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
    } catch (e) {
      // gone meanwhile
    }
  }
  const byKind = {};
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    let kind = 'other';
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const m = /--type=([a-z-]+)/.exec(cmd);
      kind = m ? m[1] : /chrom/.test(cmd) ? 'browser' : 'other';
    } catch (e) {
      // gone
    }
    byKind[kind] = (byKind[kind] || 0) + (cpu.get(pid) || 0);
    stack.push(...(children.get(pid) || []));
  }
  return byKind;
}
const sum = (o) => Object.values(o).reduce((a, b) => a + b, 0);

function countFrames() {
  window.__frames = 0;
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    ++window.__frames;
    cb(t);
  });
}

const env = await startBrowser();
const results = {};

// The first visit: every byte over the wire, and the time to the main menu's first frame.
{
  const p = await newPlayer(env, { phone: true });
  let transferred = 0;
  const cdp = await p.cdp();
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
  const opened = Date.now();
  await p.open('no-ads&scene=main_menu_scene');
  await p.scene('main_menu_scene', { timeout: 120000 });
  results.first_visit_menu_s = (Date.now() - opened) / 1000;
  await p.page.waitForTimeout(2000);
  results.first_visit_transfer_mb = transferred / 1e6;
  results.menu_wasm_memory_mb = await p.page.evaluate(() => Module.HEAPU8.length / 1e6);
  results.menu_heap_in_use_mb = await p.page.evaluate(() => Module._pellimor_heap_in_use_bytes() / 1e6);
  const again = Date.now();
  p.log.length = 0;
  await p.page.reload();
  await p.scene('main_menu_scene', { timeout: 120000 });
  results.second_visit_menu_s = (Date.now() - again) / 1000;
  const opened2 = Date.now();
  p.log.length = 0;
  await p.page.goto(env.url);
  await p.scene('startup_scene', { timeout: 120000 });
  results.second_visit_first_scene_s = (Date.now() - opened2) / 1000;
  await p.context.close();
}

// A gameplay frame at 1280x720: the CPU of all of Chromium's processes per frame shown, against
// the native game's per frame at the same size and place.
{
  const p = await newPlayer(env, { phone: false, width: 1280, height: 720 });
  await p.page.addInitScript(countFrames);
  await p.open('no-ads&scene=level_base_scene&gameplay-scene=level_1_1_scene&seed=7');
  await p.scene('level_1_1_scene');
  await p.page.waitForTimeout(5000);
  // Chromium's processes are this one's descendants; this one's own share is taken out.
  const own = () => { const u = process.cpuUsage(); return (u.user + u.system) / 1e6; };
  const f0 = await p.page.evaluate(() => window.__frames);
  const c0 = treeCpu(process.pid);
  const o0 = own();
  await p.page.waitForTimeout(seconds * 1000);
  const frames = (await p.page.evaluate(() => window.__frames)) - f0;
  const c1 = treeCpu(process.pid);
  const cpu = sum(c1) - sum(c0) - (own() - o0);
  results.browser_frames_per_s = frames / seconds;
  results.browser_cpu_ms_per_frame = (1000 * cpu) / frames;
  // The game's own work runs in the page's process; the GPU process draws (on the CPU here).
  for (const kind of ['renderer', 'gpu-process'])
    results[`browser_${kind.replace('-process', '')}_ms_per_frame`] = (1000 * ((c1[kind] || 0) - (c0[kind] || 0))) / frames;
  await p.context.close();

  const native = (frameCount) => {
    const dir = mkdtempSync(join(tmpdir(), 'pellimor-bench-'));
    const run = spawnSync('bash', ['-c', `TIMEFORMAT=%U+%S; time ${nativeGame} --headless --no-ads --scene level_base_scene ` +
      `--gameplay-scene level_1_1_scene --seed 7 --fixed-frame-time 0.016667 --frames ${frameCount} --size 1280x720 ` +
      `--data-dir ${dir} > /dev/null 2>&1`], {
      encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null', LP_NUM_THREADS: '2' } });
    rmSync(dir, { recursive: true, force: true });
    const [user, sys] = run.stderr.trim().split('\n').pop().split('+').map(Number);
    return user + sys;
  };
  // The browser's floor: a page that draws one full-window textured quad a frame.
  const { servePage } = await import('../tools/serve.mjs');
  const floor = await servePage(new URL('./floor', import.meta.url).pathname, 0);
  const fp = await (await env.browser.newContext({ viewport: { width: 1280, height: 720 } })).newPage();
  await fp.addInitScript(countFrames);
  await fp.goto(floor.url);
  await fp.waitForTimeout(3000);
  const ff0 = await fp.evaluate(() => window.__frames);
  const fc0 = treeCpu(process.pid);
  const fo0 = own();
  await fp.waitForTimeout(seconds * 1000);
  const fframes = (await fp.evaluate(() => window.__frames)) - ff0;
  results.browser_floor_cpu_ms_per_frame = (1000 * (sum(treeCpu(process.pid)) - sum(fc0) - (own() - fo0))) / fframes;
  results.browser_to_floor = results.browser_cpu_ms_per_frame / results.browser_floor_cpu_ms_per_frame;
  await fp.context().close();
  floor.server.close();

  const short = native(300);
  const long = native(300 + 600);
  results.native_cpu_ms_per_frame = ((long - short) * 1000) / 600;
  results.browser_to_native = results.browser_cpu_ms_per_frame / results.native_cpu_ms_per_frame;
}

// The WebAssembly memory in 5-3, the fight.
{
  const p = await newPlayer(env, { phone: true });
  await p.open('no-ads&scene=level_base_scene&gameplay-scene=level_5_3_scene');
  await p.scene('level_5_3_scene', { timeout: 120000 });
  await p.page.waitForTimeout(8000);
  results.level_5_3_wasm_memory_mb = await p.page.evaluate(() => Module.HEAPU8.length / 1e6);
  results.level_5_3_heap_in_use_mb = await p.page.evaluate(() => Module._pellimor_heap_in_use_bytes() / 1e6);
  await p.context.close();
}
await env.close();

for (const [name, value] of Object.entries(results)) console.log(`${name.padEnd(28)} ${value.toFixed(2)}`);
