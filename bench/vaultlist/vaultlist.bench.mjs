// The item list at 10,000 items, measured in the real window from the page's own
// performance timeline (frontend/src/lib/perf.js):
//   - unlock → list painted: from the unlock answer to the reloaded list painted, over
//     several lock/unlock rounds;
//   - keystroke → filtered list painted: one keystroke in search, 20 keystrokes.
// The items are stored through the save_item command (as the editor or an import
// stores them) and pushed once with sync_now, so the unlock's background
// synchronisation has nothing left to push. Run by run.sh (next to this file), which
// drives it through tests/e2e/run-e2e.sh.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import os from 'node:os';
import {
  Key, bounded, click, driver, register, startWindow, stopWindow, type, visible, test,
} from '../../tests/e2e/harness.mjs';

const ITEMS = Number(process.env.BENCH_ITEMS ?? 10_000);
const UNLOCK_ROUNDS = Number(process.env.BENCH_UNLOCK_ROUNDS ?? 7);
const PASSWORD = 'correct horse battery staple';
const CHUNK = 250;
const LONG_MS = 600_000;

before(async () => {
  await startWindow();
  await bounded(driver().manage().setTimeouts({ script: LONG_MS }), 'long script timeout');
});

after(async () => {
  await stopWindow();
});

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const fmt = (xs) => xs.map((x) => x.toFixed(1)).join(' ');

// Runs `body` (an async function's text, with `ipc` in scope) in the page and returns
// its value; a failure comes back as {error}.
function inPage(body, args, label, ms = LONG_MS) {
  return bounded(driver().executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    const ipc = window.__TARNWELL_IPC__;
    (async (args) => { ${body} })(arguments[0]).then(done, (e) => done({ error: String(e) }));`, args), label, ms);
}

const measures = (name) => driver().executeScript(
  'return performance.getEntriesByName(arguments[0], "measure").map((m) => m.duration)', name);

async function waitForMeasures(name, count, label) {
  await bounded(driver().wait(async () => (await measures(name)).length >= count, 30_000), label, 31_000);
  return measures(name);
}

test(`the list at ${ITEMS} items`, async () => {
  const server = process.env.E2E_SERVER_URL;
  assert.ok(server, 'the stand-in server is needed');
  await register(server, 'bench@example.com', PASSWORD);

  const loadStart = Date.now();
  for (let first = 0; first < ITEMS; first += CHUNK) {
    const stored = await inPage(`
      const [first, count] = args;
      for (let n = first; n < first + count; n += 1) {
        const tag = String(n).padStart(5, '0');
        await ipc.invoke('save_item', { item: {
          id: null, sharedFolderId: null, type: n % 7 === 0 ? 'apikey' : 'login',
          name: 'Service ' + tag + (n % 3 ? ' prod' : ' staging'), username: 'user' + n + '@example.com',
          password: 'pw-' + tag, url: 'https://svc' + n + '.example.com', notes: '', totp: '',
          favorite: n % 500 === 0, folderId: '', fields: [], passwordHistory: [], data: {}, createdAt: '', updatedAt: '',
        } }, false);
      }
      return count;`, [first, Math.min(CHUNK, ITEMS - first)], `store items from ${first}`);
    assert.equal(stored.error, undefined, stored.error);
  }
  const loadMs = Date.now() - loadStart;
  const pushStart = Date.now();
  const pushed = await inPage('return await ipc.invoke("sync_now", {}, false);', null, 'push the items');
  assert.equal(pushed.error, undefined, pushed.error);
  const pushMs = Date.now() - pushStart;

  // Lock and unlock from the lock screen, UNLOCK_ROUNDS times (the registration's
  // own unlock answer left a measure already).
  const earlier = (await measures('tarnwell:unlock-to-list')).length;
  for (let round = 1; round <= UNLOCK_ROUNDS; round += 1) {
    await click('lock-button');
    await visible('lock-card');
    await type('lock-password', PASSWORD);
    await click('lock-submit');
    await visible('unlocked-screen');
    await waitForMeasures('tarnwell:unlock-to-list', earlier + round, `unlock round ${round}`);
    // Let the unlock's background synchronisation settle before the next round.
    await bounded(driver().wait(async () => (await (await visible('sync-pill')).getAttribute('data-state')) !== 'busy',
      60_000), 'sync settles', 61_000);
  }
  const unlock = (await measures('tarnwell:unlock-to-list')).slice(earlier);
  const rows = await (await visible('list-rows')).getAttribute('data-count');
  assert.equal(Number(rows), ITEMS);

  // For reading the figure above: list_items alone, answer parsed, nothing rendered.
  const listing = await inPage(`
    const out = [];
    for (let n = 0; n < 5; n += 1) {
      const t = performance.now();
      const rows = await ipc.invoke('list_items', {}, false);
      out.push([performance.now() - t, rows.length]);
    }
    return out;`, null, 'time list_items');
  assert.equal(listing.error, undefined, listing.error);

  // 20 keystrokes in search, one at a time, each waited for.
  const keys = [...'example', ...Array(7).fill(Key.BACK_SPACE), ...'427', ...Array(3).fill(Key.BACK_SPACE)];
  await click('search-input');
  const before = (await measures('tarnwell:keystroke-to-list')).length;
  for (let n = 0; n < keys.length; n += 1) {
    await bounded(driver().actions().sendKeys(keys[n]).perform(), `keystroke ${n + 1}`);
    await waitForMeasures('tarnwell:keystroke-to-list', before + n + 1, `filtered after keystroke ${n + 1}`);
  }
  const filter = (await measures('tarnwell:keystroke-to-list')).slice(before);

  const report = [
    `cores (nproc): ${os.availableParallelism()}`,
    `items: ${ITEMS} (stored in ${(loadMs / 1000).toFixed(1)} s, pushed in ${(pushMs / 1000).toFixed(1)} s)`,
    `unlock answer → list painted, ms: median ${median(unlock).toFixed(1)} over ${unlock.length} rounds [${fmt(unlock)}] (target ≤ 300)`,
    `list_items alone (bridge call, answer parsed), ms: median ${median(listing.map(([ms]) => ms)).toFixed(1)} [${fmt(listing.map(([ms]) => ms))}]`,
    `keystroke → filtered list painted, ms: median ${median(filter).toFixed(1)}, max ${Math.max(...filter).toFixed(1)} over ${filter.length} keystrokes [${fmt(filter)}] (target ≤ 16)`,
  ];
  for (const line of report) console.log(`BENCH ${line}`);
});
