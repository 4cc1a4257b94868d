// The web version played in Debian's Chromium: routes to their end, a dish by real touch events,
// progress across reloads, a picture of every scene at three shapes, the monkey, and an offline
// start. Run by ./test after the desktop tests (node --test tests/web/run.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {GamePage, launch, root, serve} from './game_page.mjs';

// Game frames per animation frame in the routes and the monkey (the page draws the last of them).
const SPEED = Number(process.env.PK_WEB_SPEED || 20);
const shots = path.join(root, 'build/web/screenshots');

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A fresh profile for each case: its own storage, its own service worker.
async function fresh() {
  return browser.createBrowserContext();
}

describe('routes play to their end in the page', () => {
  const routes = [
    ['free', 'autoplay=free&shape=2&seed=3'],
    ['order', 'autoplay=order&seed=2'],
    ['book', 'autoplay=book&page=1&seed=1'],
  ];
  for (const [name, query] of routes) {
    test(name, {timeout: 600_000}, async () => {
      const context = await fresh();
      try {
        const game = await GamePage.open(context, `${server.url}?${query}&trace=1&speed=${SPEED}`);
        await game.waitLine(/^autoplay (done|stuck: .*)$/, 540);
        assert.ok(game.lines.includes('autoplay done'), game.lines.filter((l) => l.startsWith('autoplay')).slice(-5).join('\n'));
        assert.equal(await game.ended(10), 0);
        assert.ok(game.lines.some((l) => /^stars \d$/.test(l)), 'a stars line');
        assert.deepEqual(game.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

test('a free dish by real touch events from the splash to the stars and coins, the coins kept across a reload', {timeout: 900_000}, async () => {
  const context = await fresh();
  try {
    // The route asks for each touch and tilt on the console and waits for the browser's event;
    // the hand sends them through the browser's input, as a finger on a touch screen would.
    let letGo;
    const start = new Promise((resolve) => { letGo = resolve; });
    const game = await GamePage.open(context, 'about:blank', {touch: true});
    const hand = await game.realHand(start);
    await game.goto(`${server.url}?autoplay=free&shape=1&seed=1&touch=1&trace=1&speed=${SPEED}`);
    await game.waitLine(/^child touch down /, 120);
    const sound = () => game.page.evaluate(() => window.Module?.SDL2?.audioContext?.state ?? 'none');
    assert.equal(await sound(), 'none', 'no sound device before the first touch');
    letGo();
    // The first touch lets the browser start the sound.
    await game.page.waitForFunction(() => window.Module?.SDL2?.audioContext?.state === 'running', {timeout: 60_000});

    await game.waitLine(/^autoplay (done|stuck: .*)$/, 840);
    assert.ok(game.lines.includes('autoplay done'), game.lines.filter((l) => l.startsWith('autoplay')).slice(-5).join('\n'));
    assert.equal(await game.ended(10), 0);
    // From the splash through the privacy panel, the menus and every kitchen to the stars.
    const scenes = game.lines.filter((l) => l.startsWith('scene ')).map((l) => l.slice(6));
    for (const scene of ['0_Splash_Scene', '0_0_Main_Scene', '0_Mode_Selection_Scene', '1_Pasta_Selection',
      '2_Pasta_Making_Ingrediants', '3_Pasta_Dough_Rolling', '5_Pasta_Boiling', '6_Vegetable_Cutting',
      '7_Sauce_Making', '8_Sauce_On_Pasta', '9_Pasta_Toppings']) assert.ok(scenes.includes(scene), scene);
    assert.ok(game.lines.some((l) => /^stars [1-3]$/.test(l)), 'a stars line');
    // The panel's answer is one press: SDL's mouse copy of the tap is not a second.
    assert.equal(game.lines.filter((l) => l.startsWith('pref PrivacyPolicy=')).length, 1);
    // Every touch asked for came as the page's own touch event (none left out, none extra).
    const asked = game.lines.filter((l) => l.startsWith('child touch ')).length;
    const sent = hand.sent.down + hand.sent.move + hand.sent.up;
    assert.ok(hand.sent.down > 20 && hand.sent.move > 100, JSON.stringify(hand.sent));
    assert.equal(sent, asked);
    assert.equal(await game.page.evaluate(() => Module.pk.touchEvents), sent);
    // The coins: the shower's taps, each one a coin line, add up to the balance.
    const coins = game.lines.filter((l) => /^coin \+\d+ /.test(l)).map((l) => Number(l.match(/\+(\d+)/)[1]));
    const earned = game.lastPref('TotalCoin');
    assert.ok(coins.length > 0 && earned > 0, 'the dish earned coins');
    assert.equal(earned, coins.reduce((a, b) => a + b, 0));
    assert.ok(!game.lines.includes('Could not get Memory Info'));
    assert.deepEqual(game.errors, []);

    // The next load has them: the first coin of a balloon round counts on from them.
    await game.goto(`${server.url}?autoplay=balloon&seed=1&trace=1&speed=${SPEED}`);
    const coin = await game.waitLine(/^coin \+\d+ /, 240);
    assert.equal(game.lastPref('TotalCoin'), earned + Number(coin.match(/\+(\d+)/)[1]));
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

test('coins stay across a reload after a route, and at once after a coin before the browser\'s storage has written it', {timeout: 600_000}, async () => {
  const context = await fresh();
  try {
    const route = `${server.url}?autoplay=free&shape=1&seed=5&trace=1&speed=${SPEED}`;
    const game = await GamePage.open(context, route);
    await game.waitLine(/^autoplay done$/, 540);
    assert.equal(await game.ended(30), 0);
    const earned = game.lastPref('TotalCoin');
    assert.ok(earned > 0, 'the route earned coins');
    assert.equal((await game.storedPrefs())?.values?.TotalCoin?.value, earned);

    // The next load reads them back ...
    await game.goto(route);
    await game.waitLine(/^scene 0_Splash_Scene$/, 60);
    assert.equal((await game.storedPrefs())?.values?.TotalCoin?.value, earned);
    // ... and from here on IndexedDB takes no write: each one the page starts is still on its
    // way when the tab reloads, as a tab closed at once after a save would have it.
    await game.page.evaluate(() => {
      IDBObjectStore.prototype.put = function () { return {}; };
    });
    // The next dish's first coin adds to them, and the tab reloads at once.
    await game.waitLine(/^coin \+\d+ /, 240);
    const held = game.lastPref('TotalCoin');
    assert.ok(held > earned, `${held} after ${earned}`);
    await game.reload();
    await game.waitLine(/^scene 0_Splash_Scene$/, 60);
    assert.equal((await game.storedPrefs())?.values?.TotalCoin?.value, held);
    // The game itself counts on from there: its next coin's balance in the trace is one more.
    const coin = await game.waitLine(/^coin \+\d+ /, 240);
    assert.equal(game.lastPref('TotalCoin'), held + Number(coin.match(/\+(\d+)/)[1]));
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

describe('a picture of every scene at each shape is not blank', () => {
  const shapes = [[844, 390], [1024, 768], [1280, 720]];
  for (const [width, height] of shapes) {
    test(`${width}x${height}`, {timeout: 600_000}, async () => {
      const context = await fresh();
      const dir = path.join(shots, `${width}x${height}`);
      fs.mkdirSync(dir, {recursive: true});
      try {
        const game = await GamePage.open(context, `${server.url}?trace=1`, {width, height});
        await game.waitLine(/^scene 0_Splash_Scene$/, 60);
        const scenes = await game.page.evaluate(() => Module.pk.scenes());
        assert.ok(scenes.length > 10, 'the build has its scenes');
        const blank = [];
        for (const scene of scenes) {
          const mark = game.lines.length;
          assert.ok(await game.page.evaluate((n) => Module.pk.load(n), scene), scene);
          await game.waitLine(new RegExp(`^scene ${scene.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`), 60, mark);
          await game.frames(90);
          const picture = await game.picture(path.join(dir, `${scene}.png`));
          if (picture.colours < 6 || picture.other < 0.05) blank.push(`${scene} (${JSON.stringify(picture)})`);
        }
        assert.deepEqual(blank, []);
        assert.deepEqual(game.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

test('on a screen of twice the pixels the game fills the whole tab, also once the tab turns', {timeout: 300_000}, async () => {
  const context = await fresh();
  try {
    const game = await GamePage.open(context, `${server.url}?trace=1`, {width: 844, height: 390, scale: 2});
    await game.waitLine(/^scene 0_0_Main_Scene$/, 60);
    fs.mkdirSync(shots, {recursive: true});
    // The kitchen reaches the far corner, not a quarter of the tab; and again once the phone is
    // turned upright.
    for (const [width, height] of [[844, 390], [390, 844]]) {
      await game.page.setViewport({width, height, deviceScaleFactor: 2});
      await game.frames(60);
      const corner = await game.picture(path.join(shots, `scale2_${width}x${height}_corner.png`),
        {x: width / 2, y: height / 2, width: width / 2, height: height / 2});
      assert.ok(corner.colours >= 6 && corner.other >= 0.05, `${width}x${height}: ${JSON.stringify(corner)}`);
    }
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

test('the monkey plays a few minutes without a fault', {timeout: 600_000}, async () => {
  const context = await fresh();
  try {
    const game = await GamePage.open(context, `${server.url}?monkey=7&max-seconds=240&trace=1&speed=${SPEED}`);
    const code = await game.ended(540);
    const faults = game.lines.filter((l) => l.startsWith('monkey fault'));
    assert.deepEqual(faults, []);
    // 3: its time was up; 0: it found the exit panel's Yes.
    assert.ok(code === 3 || code === 0, `exit ${code}`);
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
  }
});

test('after the first visit the game opens with the network gone', {timeout: 300_000}, async () => {
  // A server of its own, stopped after the first visit.
  const own = await serve();
  const context = await fresh();
  try {
    const game = await GamePage.open(context, `${own.url}?trace=1`);
    await game.waitLine(/^scene 0_Splash_Scene$/, 60);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 30_000});
    await own.stop();
    await game.page.setOfflineMode(true);
    await game.reload();
    await game.waitLine(/^scene 0_Splash_Scene$/, 60);
    await game.waitLine(/^scene 0_0_Main_Scene$/, 60);
    assert.equal(await game.page.evaluate(() => navigator.onLine), false);
    assert.deepEqual(game.errors.filter((e) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(e)), []);
  } finally {
    await context.close();
    await own.stop().catch(() => {});
  }
});
