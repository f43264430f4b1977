// A small DevTools-protocol driver for Debian's headless Chromium: starts the browser with a
// new empty profile, opens pages, sends real touch events and reads the console.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import WebSocket from 'ws';

// Serves the page's folder with scripts/web-serve.py on a free port of 127.0.0.1; resolves
// with the server and its address once it listens.
export function serve(dist) {
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/web-serve.py');
  const server = spawn('/usr/bin/python3', [script, dist, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (./scripts/web-test installs it)');
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A phone in landscape: 800x360 CSS pixels at 3 device pixels each (2400x1080).
export const PHONE = { width: 800, height: 360, scale: 3 };

// Asks fn every 100 ms until pred holds of what it gives, for up to ms; resolves with that
// value, or with the last one given (undefined when fn never gave one) once the time is up.
export async function poll(fn, pred, ms) {
  const end = Date.now() + ms;
  let v;
  while (Date.now() < end) {
    v = await fn();
    if (v !== undefined && pred(v)) return v;
    await sleep(100);
  }
  return v;
}

export async function launch() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lingfu-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
    `--user-data-dir=${dir}`, '--remote-debugging-port=0', 'about:blank',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const proc = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('chromium did not start: ' + text)), 30000);
    proc.stderr.on('data', (d) => {
      text += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    proc.on('exit', (code) => reject(new Error(`chromium exited (${code}): ${text}`)));
  });
  const browser = new Browser(proc, dir, await connect(url));
  return browser;
}

function connect(url) {
  return new Promise((resolve, reject) => {
    const ws = new WebSocket(url, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
    ws.once('open', () => resolve(ws));
    ws.once('error', reject);
  });
}

class Browser {
  constructor(proc, dir, ws) {
    this.proc = proc;
    this.dir = dir;
    this.ws = ws;
    this.nextId = 1;
    this.pending = new Map();
    this.sessions = new Map();
    ws.on('message', (data) => {
      const msg = JSON.parse(data);
      if (msg.id && this.pending.has(msg.id)) {
        const { resolve, reject, method } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
        else resolve(msg.result);
      } else if (msg.method) {
        const page = this.sessions.get(msg.sessionId);
        if (page) page.event(msg.method, msg.params);
      }
    });
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const msg = { id, method, params };
    if (sessionId) msg.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.ws.send(JSON.stringify(msg));
    });
  }

  // A new tab of the given CSS size, as a phone would show it (touch, device pixel ratio).
  async newPage({ width, height, scale = 1 }) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    this.sessions.set(sessionId, page);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Log.enable');
    await page.resize(width, height, scale);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  async close() {
    try {
      await this.send('Browser.close');
    } catch {}
    await new Promise((resolve) => {
      if (this.proc.exitCode !== null) resolve();
      this.proc.once('exit', resolve);
      setTimeout(() => {
        this.proc.kill('SIGKILL');
        resolve();
      }, 5000);
    });
    this.ws.close();
    // The profile was made for this browser alone.
    fs.rmSync(this.dir, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.errors = [];   // what the page reported as an error
    this.listeners = [];
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  event(method, params) {
    if (method === 'Runtime.consoleAPICalled') {
      if (params.type === 'error')
        this.errors.push(params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    } else if (method === 'Runtime.exceptionThrown') {
      const d = params.exceptionDetails;
      this.errors.push((d.exception && d.exception.description) || d.text);
    } else if (method === 'Log.entryAdded' && params.entry.level === 'error') {
      this.errors.push(`${params.entry.text} ${params.entry.url || ''}`);
    }
    for (const l of this.listeners) l(method, params);
  }

  async resize(width, height, scale = 1) {
    this.width = width;
    this.height = height;
    await this.send('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: scale, mobile: true,
      screenOrientation: width >= height ? { type: 'landscapePrimary', angle: 90 }
                                         : { type: 'portraitPrimary', angle: 0 },
    });
  }

  // Resolves at the page's next load event.
  nextLoad() {
    return new Promise((resolve) => {
      const l = (method) => {
        if (method === 'Page.loadEventFired') {
          this.listeners = this.listeners.filter((x) => x !== l);
          resolve();
        }
      };
      this.listeners.push(l);
    });
  }

  async goto(url) {
    const loaded = this.nextLoad();
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.nextLoad();
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
  }

  async eval(expression) {
    const r = await this.send('Runtime.evaluate', {
      expression, awaitPromise: true, returnByValue: true,
    });
    if (r.exceptionDetails) throw new Error(`eval ${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // Touches at CSS pixels: one finger down, moved through the points, lifted.
  async touch(points, stepMs = 16) {
    const at = ([x, y]) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
    for (const p of points.slice(1)) {
      await sleep(stepMs);
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
    }
    await sleep(stepMs);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  tap(x, y) {
    return this.touch([[x, y]], 60);
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  async close() {
    await this.browser.send('Target.closeTarget', { targetId: this.targetId });
    this.browser.sessions.delete(this.sessionId);
  }
}
