// The web version's figures, measured in one run beside the desktop's (a benchmark, not a test):
//   the site's download size compressed as a static host serves it (goal: at most 8 MB),
//   navigation to the first frame of the splash in headless Chromium (goal: within 2 s),
//   the game's work per frame in the level-complete fixture's scene and the frames a second the
//   page shows there (goal: 60 frames a second).
// Build first: tools/web.sh build, and the release game with bench/scene_frame. Then
//   node bench/web_figures.mjs          (from the repository; uses tests/web's node_modules)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {GamePage, launch, root, serve, site} from '../tests/web/game_page.mjs';

const runs = Number(process.env.RUNS || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function siteSize() {
  let raw = 0, gzip = 0;
  for (const name of fs.readdirSync(site)) {
    const bytes = fs.readFileSync(path.join(site, name));
    raw += bytes.length;
    gzip += /\.png$/.test(name) ? bytes.length : zlib.gzipSync(bytes, {level: 9}).length;
  }
  return {raw, gzip};
}

const server = await serve();
const browser = await launch();
try {
  const size = siteSize();
  console.log(`site: ${(size.raw / 1e6).toFixed(2)} MB, ${(size.gzip / 1e6).toFixed(2)} MB compressed (gzip -9)`);

  // A first visit each time: a fresh profile, nothing cached.
  const firstFrames = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, `${server.url}?report-startup=1`);
    await game.page.waitForFunction(() => window.Module?.pk?.firstFrameAt !== undefined, {timeout: 60_000});
    firstFrames.push(await game.page.evaluate(() => Module.pk.firstFrameAt));
    await context.close();
  }
  console.log(`browser first splash frame from navigation: median ${median(firstFrames).toFixed(0)} ms of ${runs} (${firstFrames.map((x) => x.toFixed(0)).join(', ')})`);

  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, `${server.url}?scene=Coin_Shower_Test_Scene`);
  // And the frames the page really shows: the time between its animation frames.
  await game.page.evaluate(() => {
    window.pkShown = [];
    let last = performance.now();
    const step = (t) => {
      window.pkShown.push(t - last);
      last = t;
      if (window.pkShown.length > 1200) window.pkShown.shift();
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  await game.page.waitForFunction(() => (window.Module?.pk?.frameMs?.length || 0) >= 600, {timeout: 120_000, polling: 500});
  const frames = await game.page.evaluate(() => Module.pk.frameMs.slice(-480));
  const shown = await game.page.evaluate(() => window.pkShown.slice(-480));
  const mean = frames.reduce((a, b) => a + b, 0) / frames.length;
  const p95 = [...frames].sort((a, b) => a - b)[Math.floor(frames.length * 0.95)];
  console.log(`browser level-complete fixture frame: mean ${mean.toFixed(2)} ms, median ${median(frames).toFixed(2)} ms, p95 ${p95.toFixed(2)} ms (60 fps needs under 16.7 ms)`);
  const shownMean = shown.reduce((a, b) => a + b, 0) / shown.length;
  const late = shown.filter((ms) => ms > 20).length;
  console.log(`browser level-complete fixture shown: ${(1000 / shownMean).toFixed(1)} frames a second, ${late} of ${shown.length} frames late (over 20 ms apart)`);
  await context.close();
} finally {
  await browser.close();
  await server.stop();
}

// The desktop beside it, on the same machine in the same run.
const desktop = (cmd, args) => {
  try {
    return execFileSync(cmd, args, {cwd: root, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
  } catch (e) {
    return `(${cmd} did not run: ${e.message.split('\n')[0]})`;
  }
};
const startup = desktop('bench/startup.sh', []).trim().split('\n').filter((l) => /first|median|frame/i.test(l));
console.log('desktop start-up (bench/startup.sh):\n  ' + startup.join('\n  '));
const bench = desktop(path.join(root, 'build/release/bench/scene_frame'), ['--benchmark_filter=BM_SceneFrame/']);
console.log('desktop level-complete fixture frame (bench/scene_frame):\n  ' +
  bench.split('\n').filter((l) => /BM_SceneFrame.*(mean|median)/.test(l)).join('\n  '));
