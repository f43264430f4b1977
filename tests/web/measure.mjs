// Measures the page in headless Chromium (not part of CI): start-up with a cold and a warm
// browser cache (first frame and the start bar full, in ms since the page began loading),
// and a run's frame times as the game's own summary gives them (--summary --minutes M, the
// player left standing, seed 1).
//   node measure.mjs DIST_DIR [MINUTES]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, PHONE, poll, serve } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.argv[2] || path.join(here, '../../build-web/dist'));
const minutes = process.argv[3] || '1';

const { server, url } = await serve(dist);
const browser = await launch();
try {
  for (const visit of ['cold', 'warm', 'warm']) {
    const page = await browser.newPage(PHONE);
    await page.goto(url + '?args=--startup-report');
    const m = (await poll(() => page.eval('Module.moments'), (x) => x['start bar full'], 10000)) || {};
    const nav = await page.eval("JSON.stringify(performance.getEntriesByType('resource').map(e => [e.name.split('/').pop(), Math.round(e.transferSize)]))");
    console.log(`${visit} cache: first frame ${Math.round(m['first frame'])} ms, start bar full ` +
                `${Math.round(m['start bar full'])} ms after the page began; fetched ${nav}`);
    await page.close();
  }
  const page = await browser.newPage(PHONE);
  await page.goto(url + `?args=${encodeURIComponent(`--summary --minutes ${minutes} --seed 1`)}`);
  const summary = await poll(() => page.eval(`Module.lines.find((l) => l.startsWith('{"ended"'))`),
                             (l) => l !== null, (2 * 60 * Number(minutes) + 60) * 1000);
  const s = JSON.parse(summary);
  console.log(`browser run: ended by ${s.ended} at ${s.minute}:${s.second}, ${s.frames} frames, ` +
              `frame ms p50 ${s.frameMs.p50.toFixed(2)} p99 ${s.frameMs.p99.toFixed(2)} max ${s.frameMs.max.toFixed(2)}`);
  const heap = await page.eval('HEAP8.length');
  console.log(`wasm heap ${(heap / 1048576).toFixed(0)} MiB`);
  await page.close();
} finally {
  await browser.close();
  server.kill();
}
