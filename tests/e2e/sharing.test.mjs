// End-to-end test of sharing between two installations of the window, each with a
// data folder of its own, against a stand-in server of this file's own that serves
// the control routes (the organisation is set up through them):
//   - the owner creates a shared folder from the navigation, saves an item into it and
//     adds the member as a writer through the members dialog's search;
//   - the member's window synchronises, lists the folder and its item, and edits it;
//   - the owner's window synchronises and shows the edit, reveals the password, and
//     the item's "Recent activity" card lists the reveal that the server recorded;
//   - the member's edit that could not be pushed while the owner made them a reader
//     comes back as a conflict copy in their personal vault, and the folder shows the
//     server's version again;
//   - the owner deletes the folder through the members dialog and it leaves both
//     devices.
// The windows run one after the other (the harness drives one session at a time);
// each comes back to its own vault through the lock screen.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  accepts, bounded, byTestId, click, driver, env, eventually, gone, openRow, register, screenshot, startWindow,
  stopWindow, type, visible, controlAt, freePort, test, waitForToast } from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
const OWNER = `owner-${process.pid}@example.com`;
const MEMBER = `member-${process.pid}@example.com`;
const FOLDER = 'Team Secrets';
const ITEM = 'Deploy key';
const FIRST_SECRET = 'first-Secret-123';
const EDITED_SECRET = 'edited-by-member-456';
const PENDING_SECRET = 'pending-while-read-789';

// The stand-in server next to the window's binary (build/app/tarnwell and
// build/tests/server/tarnwell-test-server), unless E2E_CONTROL_SERVER names one.
function serverBinary() {
  if (process.env.E2E_CONTROL_SERVER) return process.env.E2E_CONTROL_SERVER;
  return path.resolve(path.dirname(env('E2E_APP')), '..', 'tests', 'server', 'tarnwell-test-server');
}

async function waitForPort(port) {
  for (let i = 0; i < 100; i += 1) {
    if (await accepts(port)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the stand-in server did not listen on ${port}`);
}

let server = null;
let serverProcess = null;
let memberData = null;

// POST /__control/<op>: the stand-in server's test helpers (tests/server/control.h).
const control = (operation, body) => controlAt(server, operation, body);

// The owner's window uses the data folder run-e2e.sh gives this file; the member's
// window the same program with a data folder of its own.
async function openOwnerWindow() {
  await startWindow();
}

async function openMemberWindow() {
  const launcher = path.join(memberData, 'tarnwell-member');
  if (!fs.existsSync(launcher)) {
    fs.writeFileSync(launcher, `#!/bin/sh\nXDG_DATA_HOME='${memberData}/data' exec '${env('E2E_APP')}' "$@"\n`, { mode: 0o755 });
  }
  const first = process.env.E2E_APP;
  process.env.E2E_APP = launcher;
  try {
    await startWindow();
  } finally {
    process.env.E2E_APP = first;
  }
}

// A window whose data folder holds an account opens on the lock screen.
async function unlock() {
  await visible('lock-card');
  await type('lock-password', PASSWORD);
  await click('lock-submit');
  await visible('unlocked-screen');
}

const pill = async () => {
  const p = await visible('sync-pill');
  return { state: await p.getAttribute('data-state'), text: await p.getText() };
};

// Synchronises until `check()` holds: a click on the pill is dropped while a
// synchronisation runs, so it is clicked again each time the pill is idle.
async function syncUntil(check, label) {
  await eventually(async () => {
    if (await check()) return true;
    const p = await pill();
    if (p.state !== 'busy') await bounded((await visible('sync-pill')).click(), 'click the sync pill');
    return false;
  }, label);
}

// Waits until nothing is left to push and no synchronisation runs.
async function syncedAll() {
  await click('sync-pill');
  await eventually(async () => {
    const p = await pill();
    return p.state !== 'busy' && p.text === 'Synced';
  }, 'everything pushed');
}

const sharedRows = () =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="shared-folder-row"]')]
       .map((r) => ({ id: r.dataset.id, name: r.querySelector('.nav-name').textContent, title: r.title,
                      readChip: !!r.querySelector('[data-testid="read-chip"]') }));`);

const rowNames = () =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="item-row"]')]
       .map((r) => r.querySelector('[data-testid="item-name"]').textContent.trim());`);

async function openSharedFolder(name) {
  const row = await driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="shared-folder-row"]')]
       .find((r) => r.querySelector('.nav-name').textContent === arguments[0]) ?? null;`, name);
  if (!row) throw new Error(`no shared folder ${name}: ${JSON.stringify(await sharedRows())}`);
  await bounded(row.click(), `choose ${name}`);
  await eventually(async () => (await row.getAttribute('class')).includes('active'), `${name} is the scope`);
}

const passwordValue = async () => (await visible('field-password')).getAttribute('value');

let stage = 'none';

before(async () => {
  const binary = serverBinary();
  if (!fs.existsSync(binary)) return;
  const port = await freePort();
  const log = fs.openSync(path.join(env('E2E_ARTIFACTS'), 'control-server.log'), 'w');
  serverProcess = spawn(binary, ['--port', String(port), '--control'], { stdio: ['ignore', log, log] });
  fs.closeSync(log);
  await waitForPort(port);
  server = `http://127.0.0.1:${port}`;
  memberData = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwell-member-'));
});

after(async () => {
  await stopWindow();
  if (serverProcess) serverProcess.kill();
  if (memberData) fs.rmSync(memberData, { recursive: true, force: true });
});

describe('sharing between two windows', () => {
  test('the member signs in once, so the server holds their sharing key', async (t) => {
    if (!server) return t.skip('the stand-in server is not built');
    // Managers may create shared folders here, so the owner's window offers it.
    await control('policies', { policies: { sharedFolderCreation: 'managers' } });
    await openMemberWindow();
    await register(server, MEMBER, PASSWORD);
    // The policy lets anyone create shared folders; none is shared with the member yet.
    await visible('no-shared-folders');
    const account = await control('account', { email: MEMBER });
    assert.ok(account.publicKey.length > 0 && account.encPrivateKey.length > 0, 'a sharing key pair on the server');
    await stopWindow();
    stage = 'member';
  });

  test('the owner creates a shared folder, saves an item into it and adds the member as a writer', async (t) => {
    if (stage !== 'member') return t.skip('no member');
    await openOwnerWindow();
    await register(server, OWNER, PASSWORD);
    const { id: tenantId } = await control('add-tenant', { name: 'Acme' });
    await control('tenant-member', { tenantId, email: OWNER, isAdmin: true });
    await control('tenant-member', { tenantId, email: MEMBER, isAdmin: false });

    await visible('shared-section');
    await visible('no-shared-folders');
    await click('new-shared-folder-button');
    await visible('prompt-dialog');
    await type('prompt-input', `  ${FOLDER}  `);
    await click('prompt-confirm');
    await gone('prompt-dialog');
    await eventually(async () => (await sharedRows()).some((r) => r.name === FOLDER), 'the new shared folder listed');
    const [row] = await sharedRows();
    assert.deepEqual({ name: row.name, title: row.title, readChip: row.readChip },
      { name: FOLDER, title: 'Role: manager', readChip: false });
    await openSharedFolder(FOLDER);

    await click('new-item-button');
    await visible('editor-name');
    await type('editor-name', ITEM);
    await type('field-username', 'deploy');
    await type('field-password', FIRST_SECRET);
    await click('editor-save');
    await eventually(async () => (await rowNames()).includes(ITEM), 'the item in the shared folder');
    await screenshot('sharing-shared-section');
    // The dialogs' danger style (loaded with the members dialog) leaves the editor's
    // delete icon button its size and its bin icon.
    assert.deepEqual(await driver().executeScript(
      `const b = document.querySelector('[data-testid="editor-delete"]').getBoundingClientRect();
       const i = document.querySelector('[data-testid="editor-delete"] svg').getBoundingClientRect();
       return [Math.round(b.width), Math.round(i.width)];`), [32, 16]);

    await click('manage-members');
    await visible('share-members-dialog');
    assert.equal(await (await visible('share-members-title')).getText(), FOLDER);
    await eventually(async () => (await driver().findElements(byTestId('share-member'))).length === 1, 'the owner listed');
    const listed = () => driver().executeScript(
      `return [...document.querySelectorAll('[data-testid="share-member"]')].map((r) => ({
         email: r.querySelector('.grow').firstChild.textContent,
         chip: r.querySelector('.grow .chip')?.textContent ?? null,
         role: r.querySelector('[data-testid="share-member-role"]').value }));`);
    assert.deepEqual(await listed(), [{ email: OWNER, chip: 'you', role: 'manager' }]);
    assert.equal(await (await visible('share-member-remove')).getAttribute('disabled'), 'true');
    // The search is trimmed and lower-cased; the owner, a member already, is not offered.
    await type('share-search', `  ${MEMBER.slice(0, 10).toUpperCase()} `);
    await visible('share-search-menu');
    const offered = await driver().executeScript(
      `return [...document.querySelectorAll('[data-testid="share-candidate"]')].map((c) => c.textContent);`);
    assert.deepEqual(offered, [MEMBER]);
    await screenshot('sharing-members-search');
    await click('share-candidate');
    await waitForToast(`Added ${MEMBER} as write`);
    await eventually(async () => (await driver().findElements(byTestId('share-member'))).length === 2, 'two members');
    assert.deepEqual(await listed(), [
      { email: OWNER, chip: 'you', role: 'manager' },
      { email: MEMBER, chip: null, role: 'write' },
    ]);
    assert.equal(await (await visible('share-search')).getAttribute('value'), '');
    await screenshot('sharing-members-added');
    await click('share-done');
    await gone('share-members-dialog');

    // The server holds the folder with a sealed key for each member, and the item.
    const folders = await control('folders');
    const folder = folders.find((f) => f.name === FOLDER);
    assert.deepEqual(folder.members.map((m) => [m.email, m.role]), [[OWNER, 'manager'], [MEMBER, 'write']]);
    assert.ok(folder.members.every((m) => m.wrappedFolderKey.length > 0));
    await syncedAll();
    assert.equal((await control('folder-items', { folderId: folder.id })).length, 1);
    await stopWindow();
    stage = 'shared';
  });

  test('the member synchronises, sees the shared folder and its item, and edits it', async (t) => {
    if (stage !== 'shared') return t.skip('nothing shared');
    await openMemberWindow();
    await unlock();
    await syncUntil(async () => (await sharedRows()).some((r) => r.name === FOLDER), 'the shared folder arrives');
    const [row] = await sharedRows();
    assert.deepEqual({ title: row.title, readChip: row.readChip }, { title: 'Role: write', readChip: false });
    assert.equal((await driver().findElements(byTestId('manage-members'))).length, 0, 'a writer manages nobody');
    await openSharedFolder(FOLDER);
    await eventually(async () => (await rowNames()).includes(ITEM), 'the shared item listed');
    await openRow(ITEM);
    assert.equal(await passwordValue(), FIRST_SECRET);
    await screenshot('sharing-member-window');

    await click('editor-edit');
    await type('field-password', EDITED_SECRET);
    await click('editor-save');
    await eventually(async () => (await passwordValue()) === EDITED_SECRET &&
      (await driver().executeScript('return document.querySelector(\'[data-testid="item-editor"]\')?.dataset.mode')) === 'view',
    'the edit saved');
    await syncedAll();
    await stopWindow();
    stage = 'edited';
  });

  test('the owner sees the edit, reveals the password, and the activity card lists it', async (t) => {
    if (stage !== 'edited') return t.skip('no edit');
    await openOwnerWindow();
    await unlock();
    await openSharedFolder(FOLDER);
    await openRow(ITEM);
    await syncUntil(async () => (await passwordValue()) === EDITED_SECRET, 'the member\'s edit arrives');
    await screenshot('sharing-owner-sees-edit');

    const activity = await visible('activity-card');
    await eventually(async () => /No recorded access yet\./.test(await activity.getText()), 'no access recorded yet');
    await click('field-password-reveal');
    assert.equal(await (await visible('field-password')).getAttribute('type'), 'text');
    await eventually(async () => (await control('audit')).some((e) => e.action === 'secret.reveal' && e.email === OWNER &&
      e.targetName === ITEM), 'the reveal reported to the server');
    // The card reads the trail when an item opens: leave the item and come back.
    await click('new-item-button');
    await visible('editor-name');
    await click('editor-cancel');
    await openRow(ITEM);
    await eventually(async () => (await driver().findElements(byTestId('activity-row'))).length === 1, 'one activity row');
    assert.match(await (await visible('activity-row')).getText(), /^Password revealed\s*just now$/);
    await screenshot('sharing-recent-activity');
    await stopWindow();
    stage = 'revealed';
  });

  test('an edit the member cannot push stays pending', async (t) => {
    if (stage !== 'revealed') return t.skip('no reveal');
    await openMemberWindow();
    await unlock();
    await syncedAll();
    // The folder's pushes fail from here on, as if the server were down for them.
    await control('fault', { method: 'POST', path: '/folders/*/push', status: 503, body: 'busy', times: 0 });
    await control('clear-requests');
    await openSharedFolder(FOLDER);
    await openRow(ITEM);
    await click('editor-edit');
    await type('field-password', PENDING_SECRET);
    await click('editor-save');
    await eventually(async () => (await passwordValue()) === PENDING_SECRET, 'the edit saved on the device');
    await syncUntil(async () => (await control('requests')).some((r) => r.method === 'POST' &&
      /\/folders\/[^/]+\/push$/.test(r.target) && r.status === 503), 'a refused push');
    await eventually(async () => {
      const p = await pill();
      return p.state !== 'busy' && p.text !== 'Synced';
    }, 'the edit still pending');
    await stopWindow();
    stage = 'pending';
  });

  test('the owner makes the member a reader', async (t) => {
    if (stage !== 'pending') return t.skip('no pending edit');
    await openOwnerWindow();
    await unlock();
    await click('manage-members');
    await eventually(async () => (await driver().findElements(byTestId('share-member'))).length === 2, 'two members');
    const roleMenu = (await driver().findElements(byTestId('share-member-role')))[1];
    await bounded(roleMenu.findElement({ css: 'option[value="read"]' }).click(), 'choose read');
    await waitForToast(`${MEMBER} is now read`);
    const folder = (await control('folders')).find((f) => f.name === FOLDER);
    assert.deepEqual(folder.members.map((m) => [m.email, m.role]), [[OWNER, 'manager'], [MEMBER, 'read']]);
    await screenshot('sharing-member-now-read');
    await stopWindow();
    await control('clear-faults');
    stage = 'read';
  });

  test("the reader's pending edit comes back as a conflict copy and the folder pulls again", async (t) => {
    if (stage !== 'read') return t.skip('no role change');
    await openMemberWindow();
    await unlock();
    const conflictName = `${ITEM} (conflict)`;
    await syncUntil(async () => (await rowNames()).includes(conflictName) &&
      (await sharedRows()).some((r) => r.name === FOLDER && r.readChip), 'the conflict copy and the read chip');
    await waitForToast('1 sync conflict preserved as copies', { kind: 'error' });
    // The copy is made in the personal vault during the run; a later run pushes it.
    await syncUntil(async () => {
      const p = await pill();
      return p.state !== 'busy' && p.text === 'Synced';
    }, 'the conflict copy pushed');
    assert.equal((await control('items', { email: MEMBER })).filter((i) => !i.deleted).length, 1);
    // Nothing was pushed to the folder after it became read-only.
    assert.equal((await control('requests')).filter((r) => r.method === 'POST' &&
      /\/folders\/[^/]+\/push$/.test(r.target) && r.status !== 503).length, 0);
    // The copy holds the member's edit in the personal vault; the folder the server's version.
    await openRow(conflictName);
    assert.equal(await passwordValue(), PENDING_SECRET);
    assert.equal(await driver().executeScript(
      'return document.querySelector(\'[data-testid="editor-location-chip"]\')?.textContent ?? null'), null);
    await openSharedFolder(FOLDER);
    assert.deepEqual(await rowNames(), [ITEM]);
    await openRow(ITEM);
    assert.equal(await passwordValue(), EDITED_SECRET);
    await visible('editor-readonly');
    await screenshot('sharing-conflict-copy');
    await stopWindow();
    stage = 'conflict';
  });

  test('the owner deletes the folder for everyone; the member keeps only the conflict copy', async (t) => {
    if (stage !== 'conflict') return t.skip('no conflict copy');
    await openOwnerWindow();
    await unlock();
    await click('manage-members');
    await visible('share-members-dialog');
    await click('share-delete-open');
    assert.equal(await (await visible('share-delete-confirm')).getText(), `Delete “${FOLDER}” for everyone? Its items are lost.`);
    await click('share-delete');
    await gone('share-members-dialog');
    await waitForToast(`Deleted ${FOLDER}`);
    await syncUntil(async () => (await sharedRows()).length === 0 && (await rowNames()).length === 0, 'the folder and its item gone');
    await visible('no-shared-folders');
    assert.deepEqual(await control('folders'), []);
    await stopWindow();

    await openMemberWindow();
    await unlock();
    await syncUntil(async () => (await sharedRows()).length === 0, 'the folder dropped on the member\'s device');
    assert.deepEqual(await rowNames(), [`${ITEM} (conflict)`]);
    await screenshot('sharing-folder-deleted');
  });
});
