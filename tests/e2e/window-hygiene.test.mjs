// The window's hygiene, seen from outside.
// - Its process, started as a user starts it (no --automation, so no driver): WebKit's
//   remote-inspector variables open nothing, the web process does not inherit them, and
//   the core-file limit is zero. The same window under --automation keeps the
//   variables, which shows the check would see a listener.
// - WebKit's own context menu, opened with a real right-click (xdotool): none on the
//   page, where it would offer navigation only; the editing menu in a text field.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  STEP_MS, accepts, bounded, env, eventually, freePort, startWindow, stopWindow, test, visible,
} from './harness.mjs';

// How long an inspector would have to open its port once the page's process runs.
const LISTEN_MS = 3000;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The processes below `root` (pid): [{pid, comm}].
function descendants(root) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8'); } catch { continue; }  // ended meanwhile
    const close = stat.lastIndexOf(')');
    const comm = stat.slice(stat.indexOf('(') + 1, close);
    const ppid = Number(stat.slice(close + 2).split(' ')[1]);
    parents.set(Number(entry), { ppid, comm });
  }
  const found = [];
  for (const [pid, { comm }] of parents) {
    for (let up = parents.get(pid)?.ppid; up; up = parents.get(up)?.ppid) {
      if (up === root) { found.push({ pid, comm }); break; }
    }
  }
  return found;
}

let running = null;

// Starts the window with `variable` naming a free port; answers once its page has a
// web process (the web context, which reads the variable, exists by then).
async function startWithInspector(variable, args) {
  const port = await freePort();
  const log = fs.openSync(path.join(env('E2E_ARTIFACTS'), `window-${variable}${args.join('')}.log`), 'w');
  const child = spawn(env('E2E_APP'), args, {
    env: { ...process.env, [variable]: `127.0.0.1:${port}` },
    stdio: ['ignore', log, log],
  });
  fs.closeSync(log);
  const exited = new Promise((resolve) => child.once('exit', resolve));
  running = { child, exited };
  const page = await bounded((async () => {
    for (;;) {
      if (child.exitCode !== null) throw new Error(`the window ended with ${child.exitCode}`);
      const web = descendants(child.pid).find((p) => p.comm.startsWith('WebKitWebProc'));
      if (web) return web;
      await pause(100);
    }
  })(), 'the window starts its web process');
  return { pid: child.pid, page, port };
}

async function stop() {
  if (!running) return;
  const { child, exited } = running;
  running = null;
  child.kill('SIGTERM');
  await bounded(exited, 'the window ends', 10_000).catch(() => child.kill('SIGKILL'));
}

// Whether the port accepts connections within LISTEN_MS.
async function listens(port) {
  for (const deadline = Date.now() + LISTEN_MS; Date.now() < deadline; await pause(100)) {
    if (await accepts(port)) return true;
  }
  return false;
}

const coreLimit = (pid) => fs.readFileSync(`/proc/${pid}/limits`, 'utf8').split('\n')
  .find((line) => line.startsWith('Max core file size'));

// WebKit reads one variable at a time (the HTTP one first), so each gets a window.
const VARIABLES = ['WEBKIT_INSPECTOR_HTTP_SERVER', 'WEBKIT_INSPECTOR_SERVER'];

describe('the window process', () => {
  for (const variable of VARIABLES) {
    test(`with ${variable} set opens no inspector, hands the variable on to no process and dumps no core`,
      { timeout: 2 * STEP_MS }, async () => {
        try {
          const window = await startWithInspector(variable, []);
          assert.equal(await listens(window.port), false, 'no inspector listens');
          const environment = fs.readFileSync(`/proc/${window.page.pid}/environ`, 'utf8').split('\0');
          assert.deepEqual(environment.filter((v) => v.startsWith('WEBKIT_INSPECTOR')), [],
            'the web process inherits no inspector variable');
          assert.match(coreLimit(window.pid), /^Max core file size\s+0\s+0\s+bytes/);
        } finally {
          await stop();
        }
      });
  }

  for (const variable of VARIABLES) {
    test(`under --automation keeps ${variable}: its inspector listens`, { timeout: 2 * STEP_MS }, async () => {
      try {
        const window = await startWithInspector(variable, ['--automation']);
        assert.equal(await listens(window.port), true);
      } finally {
        await stop();
      }
    });
  }
});

// The X windows of ours that are shown, as xdotool numbers them ([] when none).
function shownWindows() {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--class', '^tarnwell$'], { timeout: 5_000 })
      .toString().trim().split('\n');
  } catch {
    return [];  // xdotool answers 1 when nothing matches
  }
}

// A menu stays on screen this long after the click at the most before we look.
const MENU_MS = 1500;

describe("WebKit's context menu", () => {
  let main = '';
  const menus = () => shownWindows().filter((w) => w !== main);
  const rightClick = (x, y) => execFileSync('xdotool',
    ['mousemove', '--window', main, String(Math.round(x)), String(Math.round(y)), 'click', '3'], { timeout: 5_000 });

  before(async () => {
    await startWindow();
    await visible('signin-card');
    main = execFileSync('xdotool', ['search', '--onlyvisible', '--name', '^Tarnwell$'], { timeout: 5_000 })
      .toString().trim().split('\n')[0];
  });

  after(async () => { await stopWindow(); });

  test('offers the editing entries in a text field and nothing on the page', async () => {
    const field = await (await visible('auth-email')).getRect();
    rightClick(field.x + 10, field.y + field.height / 2);
    await eventually(async () => menus().length === 1, 'the editing menu opens');
    execFileSync('xdotool', ['key', 'Escape'], { timeout: 5_000 });
    await eventually(async () => menus().length === 0, 'the editing menu closes');

    // The page's corner, outside the sign-in card: WebKit would offer back, forward
    // and reload there.
    rightClick(5, 5);
    await pause(MENU_MS);
    assert.deepEqual(menus(), [], 'no menu on the page');
  });
});
