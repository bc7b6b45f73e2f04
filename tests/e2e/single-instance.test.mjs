// One running program per data folder, seen from outside with the real program.
// - No session bus (as run-e2e.sh gives every file): a second start on a data folder
//   in use is refused with one sentence and leaves the database untouched, while the
//   first keeps answering; another data folder runs beside it; a folder whose program
//   was killed with SIGKILL (the program alone, as a crash ends it) takes a new start.
// - A private session bus: a second start on the default data folder brings the first
//   window forward (shown again after it was hidden) and ends with status 0.
// Every start and wait is bounded: a second start that is not refused would run on.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  STEP_MS, bounded, env, invoke, launchProgram, startWindow, stopWindow, test, visible,
} from './harness.mjs';

const REFUSED = 'Tarnwell is already running with this data folder';
const APP_ID = 'com.kelmora.tarnwell';
// A refused start ends as soon as it has looked; a window takes seconds to come up.
const END_MS = 20_000;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const hasTool = (tool) => spawnSync('sh', ['-c', `command -v ${tool}`]).status === 0;

const running = []; // every program this file starts, ended in after()
const folders = []; // every folder this file makes, removed in after()

function tempFolder(label) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `tarnwell-e2e-${label}.`));
  folders.push(folder);
  return folder;
}

function launch(name, args, changes) {
  const program = launchProgram(name, args, changes);
  running.push(program);
  return program;
}

// What would show that a database file was opened or written: its identity, size and
// times (a chmod alone moves the change time).
function fileMarks(file) {
  const s = fs.statSync(file, { bigint: true });
  return { ino: s.ino, size: s.size, mtimeNs: s.mtimeNs, ctimeNs: s.ctimeNs };
}

// Polls `check` every 100 ms until it answers truthy; fails after `ms`.
function until(check, label, ms = STEP_MS) {
  return bounded((async () => {
    for (;;) {
      const value = await check();
      if (value) return value;
      await pause(100);
    }
  })(), label, ms);
}

// The shown X window of process `pid`, as xdotool numbers it, or null.
function shownWindowOf(pid) {
  const found = spawnSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], { timeout: 5_000 });
  const ids = found.stdout?.toString().trim().split('\n').filter(Boolean) ?? [];
  return ids[0] ?? null;
}

function mapState(windowId) {
  const info = execFileSync('xwininfo', ['-id', windowId], { timeout: 5_000 }).toString();
  return /Map State:\s*(\w+)/.exec(info)?.[1];
}

// Waits until `program` has taken its data folder (`dataDir` holds the database the
// setup step makes) and shows its window; fails if it ends first. Answers the window.
async function upAndShown(program, dataDir, label) {
  return until(async () => {
    const ended = await Promise.race([program.exited, pause(0).then(() => null)]);
    if (ended) throw new Error(`${label} ended (${JSON.stringify(ended)}): ${program.output()}`);
    if (!fs.existsSync(path.join(dataDir, 'tarnwell.db'))) return null;
    return shownWindowOf(program.pid);
  }, `${label} starts and shows its window`, 30_000);
}

// The processes of the process group `pgid`.
function groupMembers(pgid) {
  const listed = spawnSync('pgrep', ['-g', String(pgid)], { timeout: 5_000 });
  return (listed.stdout?.toString() ?? '').split('\n').map((line) => Number(line.trim())).filter((pid) => pid > 0);
}

// Starts a second program and waits (bounded) for it to end; answers how it ended and
// what it wrote.
async function secondStart(name, args, changes) {
  const program = launch(name, args, changes);
  const ended = await bounded(program.exited, `${name} ends on its own`, END_MS);
  return { ...ended, output: program.output() };
}

const sessionData = () => path.join(env('XDG_DATA_HOME'), APP_ID);

before(async () => {
  await startWindow();
  await visible('signin-card');
});

after(async () => {
  await stopWindow();
  await Promise.all(running.map((p) => p.stop('SIGKILL')));
  for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
});

describe('one data folder, no session bus', () => {
  test('a second start is refused with one sentence, never opens the database, and the first keeps answering',
    { timeout: 4 * END_MS }, async () => {
      const db = path.join(sessionData(), 'tarnwell.db');
      await until(() => fs.existsSync(db), 'the first window opens its database');
      assert.equal((await invoke('vault_status')).ok, true);
      const before = fileMarks(db);

      for (const args of [[], ['--automation']]) {
        const ended = await secondStart(`second-start${args.join('')}`, args, {});
        assert.deepEqual({ code: ended.code, signal: ended.signal }, { code: 1, signal: null }, ended.output);
        assert.equal(ended.output, `${REFUSED}\n`);
        assert.deepEqual(fileMarks(db), before, `the database file is untouched after a start with [${args}]`);
      }

      const status = await invoke('vault_status');
      assert.equal(status.ok, true, JSON.stringify(status));
      assert.equal(status.value.state, 'no_account');
      await visible('signin-card');
    });

  test('another data folder runs beside the first', { timeout: 3 * STEP_MS }, async () => {
    const data = tempFolder('beside');
    const other = launch('beside', [], { XDG_DATA_HOME: data });
    await upAndShown(other, path.join(data, APP_ID), 'the program on another folder');
    assert.equal((await invoke('vault_status')).ok, true, 'the first window still answers');
    assert.equal(other.output().includes(REFUSED), false);
    await other.stop();
  });

  test("a person's second start on the default data folder is refused too", { timeout: 4 * STEP_MS }, async () => {
    // No XDG_DATA_HOME: the home folder's own, the one a desktop start uses.
    const home = tempFolder('home');
    const dataDir = path.join(home, '.local', 'share', APP_ID);
    const changes = { HOME: home, XDG_DATA_HOME: undefined };
    const first = launch('default-first', [], changes);
    const shown = await upAndShown(first, dataDir, 'the first program');
    const before = fileMarks(path.join(dataDir, 'tarnwell.db'));

    const ended = await secondStart('default-second', [], changes);
    assert.deepEqual({ code: ended.code, signal: ended.signal }, { code: 1, signal: null }, ended.output);
    assert.equal(ended.output, `${REFUSED}\n`);
    assert.deepEqual(fileMarks(path.join(dataDir, 'tarnwell.db')), before);
    assert.equal(mapState(shown), 'IsViewable', 'the first window is still there');
    assert.equal(first.pid, Number(execFileSync('xdotool', ['getwindowpid', shown], { timeout: 5_000 })));
    await first.stop();
  });

  test('a data folder whose program was killed with SIGKILL takes a new start', { timeout: 5 * STEP_MS }, async () => {
    const data = tempFolder('killed');
    const dataDir = path.join(data, APP_ID);
    const changes = { XDG_DATA_HOME: data };
    const first = launch('killed-first', [], changes);
    await upAndShown(first, dataDir, 'the program to be killed');
    // The program alone, as a crash ends it: WebKit's helpers it started may outlive
    // it for a while, and must not keep the folder taken.
    const helpers = () => groupMembers(first.pid).filter((pid) => pid !== first.pid);
    assert.notDeepEqual(helpers(), [], 'the window runs helper processes');
    assert.deepEqual(await first.crash(), { code: null, signal: 'SIGKILL' });
    try {
      const next = launch('after-kill', [], changes);
      await upAndShown(next, dataDir, 'the start after the kill');
      assert.equal(next.output().includes(REFUSED), false);
      // It holds the folder now: one more start is refused.
      const ended = await secondStart('after-kill-second', [], changes);
      assert.equal(ended.code, 1, ended.output);
      assert.equal(ended.output, `${REFUSED}\n`);
      await next.stop();
    } finally {
      first.endGroup();
    }
    await until(() => helpers().length === 0, "the killed program's helpers end", 10_000);
  });
});

describe('the default data folder with a session bus', () => {
  let bus = null;

  // A private session bus of its own, in a process group of its own with the services
  // it starts, torn down with them after the test.
  async function startBus() {
    const folder = tempFolder('bus');
    const child = spawn('dbus-daemon', ['--session', '--nofork', '--nopidfile', '--print-address=1'],
      { stdio: ['ignore', 'pipe', fs.openSync(path.join(env('E2E_ARTIFACTS'), 'dbus-daemon.log'), 'w')],
        env: { ...process.env, XDG_RUNTIME_DIR: folder }, detached: true });
    const exited = new Promise((resolve) => child.once('exit', resolve));
    bus = { child, exited };
    let text = '';
    child.stdout.on('data', (chunk) => { text += chunk; });
    const address = await until(() => (text.includes('\n') ? text.split('\n')[0].trim() : null),
      'the session bus prints its address', 10_000);
    // Only the address was wanted: a service the bus starts shares this pipe, and must
    // not keep this file from ending.
    child.stdout.destroy();
    return address;
  }

  const signalBus = (signal) => {
    try {
      process.kill(-bus.child.pid, signal);
    } catch {
      // the group is gone already
    }
  };

  after(async () => {
    if (!bus) return;
    signalBus('SIGTERM');
    await bounded(bus.exited, 'the session bus ends', 10_000).catch(() => signalBus('SIGKILL'));
    signalBus('SIGKILL'); // the services it started
  });

  test('a second start brings the hidden first window back and ends with status 0, touching no data',
    { timeout: 6 * STEP_MS }, async (t) => {
      const missing = ['dbus-daemon', 'xdotool', 'xwininfo'].filter((tool) => !hasTool(tool));
      if (missing.length > 0) {
        t.skip(`missing ${missing.join(', ')} (scripts/setup installs them)`);
        return;
      }
      const address = await startBus();
      const home = tempFolder('bus-home');
      const dataDir = path.join(home, '.local', 'share', APP_ID);
      const changes = { HOME: home, XDG_DATA_HOME: undefined, DBUS_SESSION_BUS_ADDRESS: address };

      const first = launch('bus-first', [], changes);
      const shown = await upAndShown(first, dataDir, 'the first program');
      execFileSync('xdotool', ['windowunmap', '--sync', shown], { timeout: 5_000 });
      assert.equal(mapState(shown), 'IsUnMapped');
      const folderBefore = fs.readdirSync(dataDir).sort();
      const db = path.join(dataDir, 'tarnwell.db');
      const before = fileMarks(db);

      const ended = await secondStart('bus-second', [], changes);
      assert.deepEqual({ code: ended.code, signal: ended.signal }, { code: 0, signal: null }, ended.output);
      assert.equal(ended.output.includes(REFUSED), false);

      await until(() => mapState(shown) === 'IsViewable', 'the first window is shown again');
      assert.equal(shownWindowOf(first.pid), shown);
      assert.equal(first.output().includes(REFUSED), false);
      assert.deepEqual(fs.readdirSync(dataDir).sort(), folderBefore, 'nothing added to the data folder');
      assert.deepEqual(fileMarks(db), before, 'the database file is untouched');
      await first.stop();
    });
});
