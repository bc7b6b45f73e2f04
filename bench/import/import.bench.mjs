// The import loop at N entries, measured in the real window: a generated Bitwarden CSV
// chosen in the import dialog, imported with "Recreate the source's folders", from the
// click on the import button to the done view. Each entry is one save_item (and each
// group one save_folder) through the bridge, strictly one after another, against the
// stand-in server's vault (the saves are local; the synchronisation that follows is
// timed apart). Run by run.sh (next to this file), which drives it through
// tests/e2e/run-e2e.sh.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  bounded, byTestId, click, driver, register, screenshot, startWindow, stopWindow, visible, test,
} from '../../tests/e2e/harness.mjs';

const ITEMS = Number(process.env.BENCH_ITEMS ?? 1000);
const GROUPS = Number(process.env.BENCH_GROUPS ?? 10);
const PASSWORD = 'correct horse battery staple';
const LONG_MS = 1_200_000;
const DIRECT = 100;
// BENCH_HIDE_MESH=1 hides the drifting background, whose repaints under Xvfb's software
// rendering keep the page's main thread busy (and every bridge answer waiting).
const HIDE_MESH = process.env.BENCH_HIDE_MESH === '1';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwell-import-bench-'));

before(async () => {
  await startWindow();
});

after(async () => {
  await stopWindow();
  fs.rmSync(work, { recursive: true, force: true });
});

const quote = (v) => (/["\r\n,]/.test(v) ? `"${v.replace(/"/g, '""')}"` : v);

function generatedCsv(n) {
  const lines = ['folder,favorite,type,name,notes,fields,login_uri,login_username,login_password,login_totp'];
  for (let i = 0; i < n; i += 1) {
    lines.push([
      `Group ${i % GROUPS}`, i % 50 === 0 ? '1' : '', 'login', `Site ${String(i).padStart(5, '0')}`,
      i % 3 === 0 ? `First line ${i}\nSecond, with a comma` : '', i % 2 === 0 ? `PIN: ${i}\nColour: blue` : '',
      `https://site${i}.example.com/login`, `user${i}@example.com`, `p@ss"w,rd-${i}`,
      i % 4 === 0 ? 'JBSWY3DPEHPK3PXP' : '',
    ].map(quote).join(','));
  }
  return lines.join('\r\n');
}

// The mean time of one trivial bridge call (vault_status), over 50 in a row.
const roundTrip = () => bounded(driver().executeAsyncScript(`
  const done = arguments[0];
  (async () => {
    const t = performance.now();
    for (let i = 0; i < 50; i += 1) await window.__TARNWELL_IPC__.invoke('vault_status', {}, false);
    return (performance.now() - t) / 50;
  })().then(done, (e) => done({ error: String(e) }));`), 'bridge round trips');

const progressText = () => driver().executeScript(
  'return document.querySelector(\'[data-testid="ie-progress-text"]\')?.textContent ?? null');

test(`the import loop at ${ITEMS} entries`, async () => {
  const server = process.env.E2E_SERVER_URL;
  assert.ok(server, 'the stand-in server is needed');
  await register(server, 'import-bench@example.com', PASSWORD);
  await bounded(driver().manage().setTimeouts({ script: LONG_MS }), 'long script timeout');

  if (HIDE_MESH) {
    await bounded(driver().executeScript("document.querySelector('.bg-mesh').style.display = 'none'"), 'hide the mesh');
  }
  const roundTripBefore = await roundTrip();
  const file = path.join(work, 'generated.csv');
  fs.writeFileSync(file, generatedCsv(ITEMS));
  await click('import-export-button');
  await visible('ie-drop');
  await bounded(driver().findElement(byTestId('ie-file')).sendKeys(file), 'choose the file');
  const summary = await visible('ie-summary');
  assert.match(await summary.getText(), new RegExp(`${ITEMS} items found`));

  // The loop is timed inside the page, from the click on the import button to the done
  // view; node samples the progress text every 200 ms to see the rate stay even.
  await bounded(driver().executeScript(`
    window.__importBench = {};
    document.querySelector('[data-testid="ie-import"]').addEventListener('click', () => {
      window.__importBench.start = performance.now();
    }, { capture: true, once: true });
    const seen = new MutationObserver(() => {
      if (document.querySelector('[data-testid="ie-done-view"]')) {
        window.__importBench.end = performance.now();
        seen.disconnect();
      }
    });
    seen.observe(document.body, { childList: true, subtree: true });`), 'time the loop in the page');
  const samples = [];
  const start = Date.now();
  await click('ie-import');
  let shot = !process.env.BENCH_ARTIFACTS;
  await bounded(driver().wait(async () => {
    const text = await progressText();
    if (text) samples.push([Date.now() - start, text]);
    if (!shot && text && samples.length > 3) {
      shot = true;
      await screenshot('import-bench-progress');
    }
    return (await driver().findElements(byTestId('ie-done-view'))).length > 0;
  }, LONG_MS, 'the import loop', 200), 'the import loop', LONG_MS + 1000);
  const timed = await driver().executeScript('return window.__importBench');
  assert.ok(timed.end > timed.start, JSON.stringify(timed));
  const loopMs = timed.end - timed.start;
  assert.equal(await (await visible('ie-done-count')).getText(), String(ITEMS));
  await screenshot('import-bench-done');

  // The synchronisation that follows the loop (onImported): from the done view seen
  // here to its toast.
  const syncStart = Date.now();
  const synced = await bounded(driver().wait(async () => driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="toast"]')].map((t) => t.textContent)
       .find((t) => /^Synced|^Sync failed/.test(t)) ?? null`), LONG_MS), 'the sync toast', LONG_MS + 1000);
  const syncMs = Date.now() - syncStart;
  await click('ie-done');
  const rows = await visible('list-rows');
  await bounded(driver().wait(async () => Number(await rows.getAttribute('data-count')) === ITEMS, 60_000),
    'every item listed', 61_000);

  // For reading the figure above: save_item alone through the bridge, no dialog.
  const direct = await bounded(driver().executeAsyncScript(`
    const [n, done] = arguments;
    (async () => {
      const t = performance.now();
      for (let i = 0; i < n; i += 1) {
        await window.__TARNWELL_IPC__.invoke('save_item', { item: {
          id: null, sharedFolderId: null, type: 'login', name: 'Direct ' + i, username: 'u' + i, password: 'p' + i,
          url: '', notes: '', totp: '', favorite: false, folderId: '', fields: [], passwordHistory: [], data: {},
          createdAt: '', updatedAt: '' } }, false);
      }
      return performance.now() - t;
    })().then(done, (e) => done({ error: String(e) }));`, DIRECT), 'save_item alone', LONG_MS);
  assert.equal(typeof direct, 'number', JSON.stringify(direct));
  const roundTripAfter = await roundTrip();

  const mid = samples.filter(([, text]) => {
    const done = Number(/Importing (\d+)/.exec(text)?.[1]);
    return done >= ITEMS * 0.25 && done <= ITEMS * 0.75;
  });
  let midRate = null;
  if (mid.length >= 2) {
    const [t0, a] = mid[0];
    const [t1, b] = mid[mid.length - 1];
    const n = Number(/Importing (\d+)/.exec(b)[1]) - Number(/Importing (\d+)/.exec(a)[1]);
    if (t1 > t0) midRate = n / ((t1 - t0) / 1000);
  }
  const report = [
    `cores (nproc): ${os.availableParallelism()}`,
    `entries: ${ITEMS} in ${GROUPS} folders (Bitwarden CSV, recreate folders), background mesh `
      + `${HIDE_MESH ? 'hidden' : 'shown'}`,
    `import loop: ${(loopMs / 1000).toFixed(2)} s, ${(ITEMS / (loopMs / 1000)).toFixed(1)} items/s`
      + (midRate ? ` (middle half: ${midRate.toFixed(1)} items/s)` : ''),
    `save_item alone through the bridge: ${DIRECT} in ${(direct / 1000).toFixed(2)} s, `
      + `${(DIRECT / (direct / 1000)).toFixed(1)} items/s`,
    `a bridge round trip (vault_status), ms: ${roundTripBefore.toFixed(2)} before the import, `
      + `${roundTripAfter.toFixed(2)} after`,
    `synchronisation after the loop: ${(syncMs / 1000).toFixed(2)} s (${synced})`,
  ];
  for (const line of report) console.log(`BENCH ${line}`);
});
