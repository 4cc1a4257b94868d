// The web version's test kit: the project's own server on 127.0.0.1, Debian's Chromium driven by
// puppeteer-core, and a page of the game whose console lines (the game's trace) can be awaited.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const site = process.env.PK_WEB_SITE || path.join(root, 'build/web/site');

// Chromium from a setting, else from PATH.
export function findChromium() {
  if (process.env.PK_CHROMIUM) return process.env.PK_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (set PK_CHROMIUM)');
}

// tools/web_serve.js on a free port of 127.0.0.1; resolves to {url, stop()}.
export function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, 'tools/web_serve.js'), site, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      // stop() may be called again once it has stopped.
      if (m) resolve({url: m[0], stop: () => new Promise((done) => {
        if (server.exitCode !== null || server.signalCode !== null) return done();
        server.once('exit', done);
        server.kill();
      })});
    });
    server.once('exit', (code) => reject(new Error('the server ended with ' + code)));
    server.unref();
  });
}

export async function launch() {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pk-chromium-'));
  const args = ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'];
  // Chromium will not start as root with its sandbox; a normal user keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, userDataDir, args});
  browser.once('disconnected', () => {
    try { fs.rmSync(userDataDir, {recursive: true, force: true, maxRetries: 5}); } catch { /* Chromium may still be writing it */ }
  });
  return browser;
}

// One tab of the game. `lines` are the console's lines in order; `errors` the page's errors and
// console errors (the game's own warnings are not errors).
export class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    this.hearers = [];
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error') this.errors.push(text);
      for (const line of text.split('\n')) {
        this.lines.push(line);
        this.waiters = this.waiters.filter((w) => !w.check());
        for (const hear of this.hearers) hear(line);
      }
    });
    page.on('pageerror', (e) => this.errors.push('page error: ' + e.message));
  }

  static async open(context, url, {width = 1280, height = 720, touch = false, scale = 1} = {}) {
    const page = await context.newPage();
    await page.setViewport({width, height, hasTouch: touch, isMobile: false, deviceScaleFactor: scale});
    const game = new GamePage(page);
    await game.goto(url);
    return game;
  }

  async goto(url) {
    this.lines = [];
    await this.page.goto(url, {waitUntil: 'load'});
  }

  async reload() {
    this.lines = [];
    await this.page.reload({waitUntil: 'load'});
  }

  // Resolves with the first line (from `from` on) that matches; fails after `seconds` of real
  // time (a watchdog: the page's own frames pace the game).
  waitLine(pattern, seconds = 60, from = 0) {
    const find = () => this.lines.slice(from).find((l) => pattern.test(l));
    const hit = find();
    if (hit) return Promise.resolve(hit);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no line ${pattern} within ${seconds} s; last lines:\n` +
        this.lines.slice(-15).join('\n'))), seconds * 1000);
      this.waiters.push({check: () => {
        const line = find();
        if (line) { clearTimeout(timer); resolve(line); }
        return Boolean(line);
      }});
    });
  }

  // Until the game ended (a route's end, the monkey's time); its exit code.
  async ended(seconds) {
    await this.page.waitForFunction(() => window.Module?.pk?.exitCode !== undefined, {timeout: seconds * 1000, polling: 500});
    return this.page.evaluate(() => Module.pk.exitCode);
  }

  // `count` animation frames of the page.
  frames(count) {
    return this.page.evaluate((n) => new Promise((done) => {
      const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), count);
  }

  where(name) {
    return this.page.evaluate((n) => Module.pk.where(n), name);
  }

  // Until the named object is on the screen; where a finger touches it.
  async whenShown(name, seconds = 30) {
    const handle = await this.page.waitForFunction((n) => window.Module?.pk?.where && Module.pk.where(n), {timeout: seconds * 1000, polling: 100}, name);
    return handle.jsonValue();
  }

  async tap(name, seconds = 30) {
    const at = await this.whenShown(name, seconds);
    await this.page.touchscreen.tap(at.x, at.y);
    return at;
  }

  // A finger on `from`, moved in steps to `to` (names or points), lifted there.
  async drag(from, to, steps = 20) {
    const a = typeof from === 'string' ? await this.whenShown(from) : from;
    const b = typeof to === 'string' ? await this.whenShown(to) : to;
    const touch = this.page.touchscreen;
    await touch.touchStart(a.x, a.y);
    await this.frames(3);
    for (let i = 1; i <= steps; ++i) {
      await touch.touchMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
      await this.frames(1);
    }
    await this.frames(3);
    await touch.touchEnd();
    await this.frames(2);
  }

  // A hand on the tab for a route played with ?touch=1: each touch the game asks for on the
  // console ("child touch down X,Y", "child touch move X,Y", "child touch up", in CSS pixels) is
  // sent as a real touch event through the browser's input, and each "child tilt X" (in g) as
  // the orientation sensor's reading, one at a time in the order asked. `hand.sent` counts them
  // by kind; a touch the browser refused is in `errors`. Nothing is sent before `start` resolves.
  async realHand(start = Promise.resolve()) {
    const cdp = await this.page.createCDPSession();
    const hand = {sent: {down: 0, move: 0, up: 0, tilt: 0}};
    let queue = start;
    const send = (kind, params) => {
      queue = queue.then(async () => {
        await cdp.send(...params);
        ++hand.sent[kind];
      }).catch((e) => this.errors.push(`${kind}: ${e.message}`));
    };
    this.hearers.push((line) => {
      let m;
      if ((m = line.match(/^child touch (down|move) (-?[\d.]+),(-?[\d.]+)$/))) {
        const type = m[1] === 'down' ? 'touchStart' : 'touchMove';
        send(m[1], ['Input.dispatchTouchEvent', {type, touchPoints: [{x: Number(m[2]), y: Number(m[3]), id: 1}]}]);
      } else if (line === 'child touch up') {
        send('up', ['Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []}]);
      } else if ((m = line.match(/^child tilt (-?[\d.]+)$/))) {
        // Leaning to the side turns the device about its long axis (gamma).
        const gamma = Math.asin(Math.max(-1, Math.min(1, Number(m[1])))) * 180 / Math.PI;
        send('tilt', ['DeviceOrientation.setDeviceOrientationOverride', {alpha: 0, beta: 0, gamma}]);
      }
    });
    return hand;
  }

  // The last value of a `pref KEY=VALUE` line, as a number.
  lastPref(key) {
    const re = new RegExp(`^pref ${key}=(-?\\d+)$`);
    const hits = this.lines.map((l) => l.match(re)).filter(Boolean);
    return hits.length ? Number(hits[hits.length - 1][1]) : undefined;
  }

  // The settings file as the browser's storage keeps it.
  storedPrefs() {
    return this.page.evaluate(() => {
      try {
        return JSON.parse(Module.UTF8ToString ? new TextDecoder().decode(Module.FS.readFile('/pk-data/prefs.json')) : '');
      } catch (e) {
        return null;
      }
    });
  }

  // How much of a screenshot (of the page, or of the `clip` rect in CSS pixels) is not one flat
  // colour: the share of sampled pixels that differ from the most common colour, and the number
  // of distinct colours seen.
  async picture(file, clip = undefined) {
    const png = await this.page.screenshot({path: file, clip});
    return this.page.evaluate(async (b64) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const counts = new Map();
      let samples = 0;
      for (let i = 0; i < data.length; i += 4 * 97) {
        const key = (data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | (data[i + 2] >> 4);
        counts.set(key, (counts.get(key) || 0) + 1);
        ++samples;
      }
      const most = Math.max(...counts.values());
      return {colours: counts.size, other: 1 - most / samples};
    }, Buffer.from(png).toString('base64'));
  }
}
