// The browser test: the built page (build-web/dist, served on 127.0.0.1) in headless Chromium,
// played by real touch events as a phone's player would. Each step checks what the game's
// state lines (--state-lines) and the save say:
//   claim     the main menu's gift claimed, the tab closed at once: the ingots are there after
//   purchase  one ingot changed for copper in the hub's shop, the tab closed at once: kept
//   run       start scene -> main menu -> hub -> a run; a joystick drag moves the player; a tap
//             on a level-up card picks it; the run's settlement credited, the tab closed at
//             once: the copper is there in a new tab, and again after a reload; the page
//             hidden pauses the run and keeps it
//   page      the portrait hint; screenshots of the run and the hub; offline, the page still
//             starts from the service worker's copy; the console shows no error
// Prints one line per check and "N passed, N failed"; exits 1 on any failure.
//   node browser_test.mjs DIST_DIR [SHOTS_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, PHONE, poll, serve, sleep } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.argv[2] || path.join(here, '../../build-web/dist'));
const shots = path.resolve(process.argv[3] || path.join(dist, '../test-shots'));
fs.mkdirSync(shots, { recursive: true });

const { width: W, height: H } = PHONE;
let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}


class Game {
  constructor(page) {
    this.page = page;
  }
  // The newest state line, found in the page: only that one crosses the connection.
  async last() {
    const line = await this.page.eval("Module.lines.findLast((l) => l.startsWith('lingfu-state '))");
    return line && JSON.parse(line.slice(13));
  }
  async waitFor(pred, what, ms = 30000) {
    const s = await poll(() => this.last(), pred, ms);
    if (s && pred(s)) return s;
    throw new Error(`waited ${ms / 1000} s for ${what}; the screen said ${JSON.stringify(s)}`);
  }
  async tap(s, name) {
    const [fx, fy] = s.taps[name];
    await this.page.tap(fx * this.page.width, fy * this.page.height);
  }
  // Taps the named button until the screen says what the tap was for.
  async tapUntil(name, pred, what) {
    for (let i = 0; i < 5; i++) {
      const s = await this.waitFor((x) => x.taps[name], `the button ${name}`);
      await this.tap(s, name);
      try {
        return await this.waitFor(pred, what, 4000);
      } catch {}
    }
    return this.waitFor(pred, what, 1000);
  }
  // From the start scene to the main menu, closing a notice about the save if one shows.
  async toMenu() {
    await this.tapUntil('start', (s) => s.scene === 'menu', 'the main menu');
    const s = await this.waitFor((x) => x.scene === 'menu' && x.taps.start, 'the main menu');
    if (s.taps.notice) await this.tap(s, 'notice');
    return this.waitFor((x) => x.scene === 'menu' && !x.taps.notice, 'the menu without notice');
  }
}

// Seed 1: the run plays the same way every time.
async function open(browser, url, { args = '--state-lines --startup-report --seed 1' } = {}) {
  const page = await browser.newPage(PHONE);
  await page.goto(`${url}?args=${encodeURIComponent(args)}`);
  return { page, game: new Game(page) };
}

const errors = [];
async function closeTab(page) {
  errors.push(...page.errors);
  await page.close();
}

const { server, url } = await serve(dist);
const browser = await launch();
try {
  // ---- claim ---------------------------------------------------------------------------
  let { page, game } = await open(browser, url);
  let s = await game.waitFor((x) => x.scene === 'start', 'the start scene');
  check(true, 'the start scene is drawn');
  const canvas = await page.eval("[document.getElementById('canvas').width, document.getElementById('canvas').height]");
  check(canvas[0] === W * PHONE.scale && canvas[1] === H * PHONE.scale, 'the canvas is drawn at the device pixel ratio',
        `${canvas[0]}x${canvas[1]} for ${W}x${H} CSS pixels at 3`);
  s = await game.toMenu();
  const full = await page.eval('!!document.fullscreenElement');
  check(full, 'the first tap asks for the whole screen');
  const ingots0 = s.ingots;
  s = await game.tapUntil('gift', (x) => x.taps.giftGet, 'the gift panel');
  s = await game.tapUntil('giftGet', (x) => x.ingots > ingots0, 'the ingots of the gift');
  const ingots1 = s.ingots;
  await closeTab(page);  // at once: the claim must already be on its way to the browser's storage
  ({ page, game } = await open(browser, url));
  await game.waitFor((x) => x.scene === 'start', 'the start scene');
  s = await game.toMenu();
  check(s.ingots === ingots1, 'a claim survives closing the tab right after it', `ingots ${ingots0} -> ${ingots1}, then ${s.ingots}`);

  // ---- purchase --------------------------------------------------------------------------
  if (s.taps.giftClose) await game.tap(s, 'giftClose');
  s = await game.tapUntil('start', (x) => x.scene === 'hub', 'the hub');
  await sleep(500);
  s = await game.tapUntil('shop', (x) => x.taps.buy0, 'the shop');
  const copper0 = s.copper;
  s = await game.tapUntil('buy0', (x) => x.copper > copper0, 'the copper bought');
  const copper1 = s.copper;
  await closeTab(page);
  ({ page, game } = await open(browser, url));
  await game.waitFor((x) => x.scene === 'start', 'the start scene');
  s = await game.toMenu();
  check(s.copper === copper1 && s.ingots === ingots1 - 1, 'a purchase survives closing the tab right after it',
        `copper ${copper0} -> ${copper1}, then ${s.copper}; ingots ${s.ingots}`);

  // ---- run -------------------------------------------------------------------------------
  if (s.taps.giftClose) await game.tap(s, 'giftClose');
  s = await game.tapUntil('start', (x) => x.scene === 'hub', 'the hub');
  await sleep(800);
  await page.screenshot(path.join(shots, 'hub-2400x1080.png'));
  await page.resize(1600, 720, 1);
  await sleep(800);
  await page.screenshot(path.join(shots, 'hub-1600x720.png'));
  await page.resize(W, H, PHONE.scale);
  await sleep(500);
  // From the hub into a run (past its note that no revive charm is held, when it shows).
  const hubToRun = async () => {
    s = await game.last();
    const startName = s.taps.tipsStart ? 'tipsStart' : 'start';
    s = await game.tapUntil(startName, (x) => x.scene === 'run' || x.taps.tipsStart, 'the run');
    if (s.scene !== 'run') s = await game.tapUntil('tipsStart', (x) => x.scene === 'run', 'the run');
  };
  // From the pause menu, the run's options: attacking by itself, as a player who would rather
  // steer; then back to the run.
  const autoAttackOn = async () => {
    if (!s.auto) {
      await game.tapUntil('options', (x) => x.taps.autoAttack, 'the run options');
      s = await game.tapUntil('autoAttack', (x) => x.auto, 'attacking by itself');
      await game.tapUntil('optionsClose', (x) => !x.taps.autoAttack, 'the pause menu');
    }
    const on = s.auto;
    s = await game.tapUntil('continue', (x) => !x.paused, 'the run going on');
    return on;
  };
  await hubToRun();
  check(true, 'start scene -> main menu -> hub -> a run, by touch');
  s = await game.waitFor((x) => x.scene === 'run' && x.player, 'the player');
  await page.screenshot(path.join(shots, 'run-landscape.png'));

  // The page hidden (another tab in front), as a phone's app sent away: the run pauses and is
  // kept, as on the desktop; shown again, it waits in its pause menu and goes on from there.
  const other = await browser.newPage(PHONE);
  await browser.send('Target.activateTarget', { targetId: other.targetId });
  await sleep(800);
  const hidden = await page.eval('document.visibilityState');
  await browser.send('Target.activateTarget', { targetId: page.targetId });
  await other.close();
  s = await game.waitFor((x) => x.scene === 'run' && x.paused, 'the paused run', 10000);
  check(hidden === 'hidden' && s.paused && s.kept, 'a hidden page pauses the run and keeps it',
        `page ${hidden}, paused ${s.paused}, kept ${s.kept}`);
  check(await autoAttackOn(), 'the run options turn attacking by itself on');

  // The player stands and fights by itself until the first level-up. The page's frame times
  // vary the run, which may end before it: then its settlement is taken, and another run
  // played the same way (three at most).
  let copperBefore = copper1;
  for (let runs = 1; ; runs++) {
    s = await game.waitFor((x) => x.taps.card0 || x.taps.back, 'a level-up card', 90000);
    if (s.taps.card0) break;
    if (runs === 3) throw new Error(`three runs fell at level ${s.level} before a level-up`);
    console.log(`     (run ${runs} fell before its first level-up: another)`);
    s = await game.waitFor((x) => x.copper > copperBefore, 'the settlement credited', 30000).catch(() => s);
    copperBefore = s.copper;
    await game.tapUntil('back', (x) => x.scene === 'menu', 'the main menu');
    await game.tapUntil('start', (x) => x.scene === 'hub', 'the hub');
    await sleep(500);
    await hubToRun();
    s = await game.tapUntil('pause', (x) => x.paused, 'the pause menu');
    await autoAttackOn();
  }
  const level = s.level;
  await sleep(600);  // the panel takes no tap in its first moments
  s = await game.tapUntil('card0', (x) => !x.taps.card0, 'the card taken');
  check(!s.taps.card0, 'a tap on a level-up card picks it', `level ${level}`);

  await sleep(300);
  const before = (await game.last()).player;
  // The floating joystick: a thumb put down on the left half and dragged to the right.
  const drag = [];
  for (let i = 0; i <= 30; i++) drag.push([W * 0.15 + Math.min(i, 8) * 10, H * 0.75]);
  await page.touch(drag, 25);
  await sleep(300);
  const after = (await game.last()).player;
  check(after[0] - before[0] > 1, 'a joystick drag to the right moves the player right',
        `${before} -> ${after}`);

  // The standing player falls within a minute or so; the settlement credits the copper.
  s = await game.waitFor((x) => x.taps.back, 'the settlement', 180000);
  // The settlement counts up before it credits the copper.
  s = await game.waitFor((x) => x.copper > copperBefore, 'the settlement credited', 30000).catch(() => s);
  const copperRun = s.copper;
  check(copperRun > copperBefore, 'the settlement credits copper', `${copperBefore} -> ${copperRun}`);
  await closeTab(page);
  ({ page, game } = await open(browser, url));
  s = await game.waitFor((x) => x.scene === 'start', 'the start scene');
  check(s.copper === copperRun, "a run's settlement survives closing the tab right after it",
        `${copperRun}, then ${s.copper}`);
  await page.reload();
  s = await game.waitFor((x) => x.scene === 'start', 'the start scene after a reload');
  check(s.copper === copperRun, 'after a reload the copper earned is still there', `${s.copper}`);

  // ---- the page ---------------------------------------------------------------------------
  await page.resize(360, 800, 3);
  await sleep(600);
  await page.screenshot(path.join(shots, 'portrait-hint.png'));
  const hint = await page.eval("getComputedStyle(document.getElementById('portrait')).display");
  check(hint === 'flex', 'a phone held upright is asked to turn', hint);
  await closeTab(page);

  // ---- offline ----------------------------------------------------------------------------
  // The service worker has cached the page's files on the first visit: with the server gone
  // the page still starts.
  server.kill();
  await sleep(300);
  ({ page, game } = await open(browser, url));
  s = await game.waitFor((x) => x.scene === 'start' && x.taps.start, 'the start scene offline');
  const fromWorker = await page.eval('!!navigator.serviceWorker.controller');
  check(s.copper === copperRun && fromWorker, 'after one visit the page starts with no network',
        `copper ${s.copper}, served by the service worker: ${fromWorker}`);
  await closeTab(page);
  check(errors.length === 0, 'the console shows no error', errors.join(' | '));
} catch (e) {
  check(false, 'the browser test ran to its end', e.message);
} finally {
  await browser.close();
  server.kill();
}
console.log(`screenshots in ${shots}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
