// Opens the built page in headless Chromium as a phone or a desktop would, and reads what the
// player sees and what the game logs. Used by the browser tests and the browser bench.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { servePage } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const pageFolder = resolve(process.env.PELLIMOR_WEB_PAGE || join(here, '../../build-web/page'));
export const shotFolder = resolve(process.env.PELLIMOR_WEB_SHOTS || join(here, '../../build-web/shots'));

// The browser: a setting, else the chromium on the PATH (Debian's package puts it there).
export function chromiumPath() {
  if (process.env.PELLIMOR_CHROMIUM) return process.env.PELLIMOR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch (e) {
      // not this one
    }
  }
  throw new Error('no Chromium found: install it (scripts/setup web) or set PELLIMOR_CHROMIUM');
}

// WebGL 2 drawn on the CPU, and no calls home (the machine's network is closed).
const chromiumArgs = [
  '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
  '--no-first-run', '--disable-default-apps', '--disable-features=Translate,MediaRouter',
];

export async function startBrowser() {
  if (!existsSync(join(pageFolder, 'index.html'))) throw new Error(`no page in ${pageFolder}: build it with scripts/web`);
  const { server, url } = await servePage(pageFolder, 0);
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: !process.env.DISPLAY, args: chromiumArgs });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A browser context as a landscape phone (touch, 2.6x screen) or a desktop window.
// Another page of the same context is the same browser profile (the same saves and caches).
export async function newPlayer(env, { phone = true, width = 844, height = 390, context = null, page = null } = {}) {
  if (!context) {
    context = await env.browser.newContext(phone
      ? { viewport: { width, height }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true }
      : { viewport: { width, height }, deviceScaleFactor: 1 });
  }
  if (!page) page = await context.newPage();
  const scale = await page.evaluate(() => window.devicePixelRatio).catch(() => 1);
  const log = [];
  page.on('console', (m) => log.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => log.push({ type: 'error', text: 'page error: ' + e.message }));
  const player = {
    context,
    page,
    log,
    scale,
    errors: () => log.filter((l) => l.type === 'error').map((l) => l.text),
    scenes: () => log.map((l) => /^scene: (\S+)/.exec(l.text)).filter(Boolean).map((m) => m[1]),
    async open(query = '') {
      await page.goto(env.url + (query ? '?' + query : ''));
    },
    // Waits until the game has logged the scene's load (the n-th time).
    async scene(name, { count = 1, timeout = 60000 } = {}) {
      const deadline = Date.now() + timeout;
      while (Date.now() < deadline) {
        if (player.scenes().filter((s) => s === name).length >= count) return;
        const stopped = log.find((l) => /^(page error|pellimor: )/.test(l.text));
        if (stopped) throw new Error(`waiting for ${name}: ${stopped.text}`);
        await page.waitForTimeout(100);
      }
      throw new Error(`${name} did not load in ${timeout} ms; scenes: ${player.scenes().join(', ')}`);
    },
    async logLine(pattern, timeout = 60000) {
      const deadline = Date.now() + timeout;
      while (Date.now() < deadline) {
        const hit = log.find((l) => pattern.test(l.text));
        if (hit) return hit.text;
        await page.waitForTimeout(100);
      }
      throw new Error(`no log line ${pattern} in ${timeout} ms`);
    },
    // A finger's quick tap at a point of the window (CSS pixels), down and up at once.
    async tap(x, y) {
      const cdp = await player.cdp();
      const point = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    },
    // A mouse click there: the desktop's way of playing the touch layout.
    async click(x, y) {
      await page.mouse.click(x, y, { delay: 30 });
    },
    async cdp() {
      if (!player.session) player.session = await context.newCDPSession(page);
      return player.session;
    },
    // The canvas as the player sees it, and a few numbers about its pixels.
    async shot(name) {
      mkdirSync(shotFolder, { recursive: true });
      const file = join(shotFolder, name + '.png');
      await page.locator('#canvas').screenshot({ path: file });
      return file;
    },
    // Numbers about the picture as shown (a screenshot: a WebGL canvas keeps no picture to read),
    // all of it or a rectangle of it in the screenshot's pixels.
    async canvasStats(file, region = null) {
      const png = file ? readFileSync(file) : await page.locator('#canvas').screenshot();
      return page.evaluate(async ({ b64, r }) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + b64;
        await img.decode();
        const box = r || { x: 0, y: 0, width: img.width, height: img.height };
        const probe = document.createElement('canvas');
        probe.width = 128;
        probe.height = 72;
        const g = probe.getContext('2d');
        g.drawImage(img, box.x, box.y, box.width, box.height, 0, 0, 128, 72);
        const d = g.getImageData(0, 0, 128, 72).data;
        let sum = 0, lit = 0, red = 0;
        for (let i = 0; i < d.length; i += 4) {
          const v = (d[i] + d[i + 1] + d[i + 2]) / 3;
          sum += v;
          if (v > 24) ++lit;
          red += d[i] - (d[i + 1] + d[i + 2]) / 2;
        }
        const n = d.length / 4;
        const c = document.getElementById('canvas');
        return { width: c.width, height: c.height, mean: sum / n, lit: lit / n, redness: red / n };
      }, { b64: png.toString('base64'), r: region });
    },
  };
  return player;
}
