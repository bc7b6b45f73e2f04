// End-to-end tests of the dialogs' hold on the keyboard in the real window: while a
// dialog is open Tab and Shift+Tab go round its own controls and never reach the
// window behind it, closing it hands the keyboard back to the control that opened it,
// and a device approval that arrives while the user types in the editor leaves the
// typing to go on in the same field, at the same place. The shared folder (for the
// members dialog) and the waiting device are set up through the stand-in server's
// control routes (tests/server/control.h).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import {
  Key, available, bounded, click, controlAt, driver, eventually, gone, guardedTest, press, register, screenshot, shownIn,
  startWindow, stopWindow, type, visible,
} from './harness.mjs';

const EMAIL = 'keys@example.com';
const PASSWORD = 'correct horse battery staple';
const SHARED = 'Ops keys';
const server = process.env.E2E_SERVER_URL;
let skipReason = null;

before(async () => {
  await startWindow();
  if (!server) skipReason = 'no stand-in vault server in this build';
  else if (!(await available('register', { serverUrl: '', email: '', masterPassword: '' }))) {
    skipReason = 'the account commands are not in this build yet';
  }
});

after(async () => {
  await stopWindow();
});

const control = (operation, body) => controlAt(server, operation, body);

// A test skipped while `skipReason` is set, with a screenshot of the failing screen when it throws.
const scenario = (name, body) => guardedTest(name, body, { skipReason: () => skipReason });

const activeTestId = () => driver().executeScript('return document.activeElement?.dataset?.testid ?? null');

// Where the keyboard is, seen from the dialog `testId`: `inside` whether the focused
// element is in it, `at` its place among the dialog's controls that take the keyboard
// (enabled, drawn, not taken out of the tab order), -1 for none of them, and `of`
// how many there are.
const focusIn = (testId) => driver().executeScript(`
  const dialog = document.querySelector('[data-testid="' + arguments[0] + '"]');
  const stops = [...dialog.querySelectorAll('button, input, select, textarea, a[href], [tabindex]')].filter((e) =>
    e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden');
  return { inside: dialog.contains(document.activeElement), at: stops.indexOf(document.activeElement), of: stops.length };`,
testId);

// Tabs through the dialog N+2 times forwards, then N+2 times backwards (N: its
// controls): every press lands on the next (or previous) control of the dialog,
// round its ends, and never anywhere else.
async function tabAround(testId) {
  const start = await focusIn(testId);
  assert.equal(start.inside, true, `${testId} has the keyboard when it opens`);
  const n = start.of;
  assert.ok(n >= 2, `${testId} has ${n} controls`);
  let place = start.at;
  for (const [keys, step, way] of [[[Key.TAB], 1, 'Tab'], [[Key.SHIFT, Key.TAB], -1, 'Shift+Tab']]) {
    for (let i = 0; i < n + 2; i += 1) {
      await press(...keys);
      const now = await focusIn(testId);
      const expected = place < 0 ? (step > 0 ? 0 : n - 1) : (place + step + n) % n;
      assert.deepEqual(now, { inside: true, at: expected, of: n }, `${testId}: ${way} press ${i + 1} of ${n + 2}`);
      place = now.at;
    }
  }
}

// Opens a dialog from the keyboard (its opener focused, then Enter), Tabs round it,
// closes it with `close` and expects the keyboard back on the opener.
async function roundTrip(opener, dialog, close) {
  const button = await visible(opener);
  await bounded(driver().executeScript('arguments[0].focus()', button), `focus ${opener}`);
  assert.equal(await activeTestId(), opener);
  await press(Key.ENTER);
  await visible(dialog);
  await tabAround(dialog);
  await close();
  await gone(dialog);
  await eventually(async () => (await activeTestId()) === opener, `the keyboard is back on ${opener}`).catch(async (e) => {
    throw new Error(`${e.message}; it is on ${await activeTestId()}`);
  });
}

// An X25519 public key as a waiting device makes one: raw 32 bytes, base64.
function devicePublicKey() {
  const { publicKey } = crypto.generateKeyPairSync('x25519');
  return Buffer.from(publicKey.export({ format: 'jwk' }).x, 'base64url').toString('base64');
}

describe('dialogs keep the keyboard and hand it back', () => {
  scenario('register, with a shared folder to manage', async () => {
    await control('policies', { policies: { sharedFolderCreation: 'managers' } });
    await register(server, EMAIL, PASSWORD);
    const { id: tenantId } = await control('add-tenant', { name: 'Keyboard Org' });
    await control('tenant-member', { tenantId, email: EMAIL, isAdmin: true });
    await click('new-shared-folder-button');
    await visible('prompt-dialog');
    await type('prompt-input', SHARED);
    await click('prompt-confirm');
    await gone('prompt-dialog');
    await visible('manage-members');
  });

  scenario('Import & Export', async () => {
    await roundTrip('import-export-button', 'ie-dialog', () => click('ie-close'));
  });

  scenario('Settings', async () => {
    await roundTrip('settings-button', 'settings-dialog', () => click('settings-cancel'));
  });

  scenario('the "New folder" prompt, closed with Escape', async () => {
    await roundTrip('new-folder-button', 'prompt-dialog', () => press(Key.ESCAPE));
  });

  scenario('the members dialog of a shared folder', async () => {
    await roundTrip('manage-members', 'share-members-dialog', async () => {
      // Its controls once the members are listed.
      await visible('share-member');
      await click('share-done');
    });
  });

  // A device approval arriving while the user types in `field`, caret moved back by
  // `back` characters: it takes the keyboard, and once answered the typing goes on in
  // the same field at the same place.
  async function approvalWhileTyping(field, back, deviceName) {
    for (let i = 0; i < back; i += 1) await press(Key.ARROW_LEFT);
    assert.equal(await activeTestId(), field);
    await control('add-device', { email: EMAIL, name: deviceName, publicKey: devicePublicKey() });
    // The pending-devices poll runs every 20 s.
    await shownIn(driver(), 'device-approval-dialog', 30_000);
    assert.equal((await focusIn('device-approval-dialog')).inside, true, 'the approval has the keyboard');
    assert.equal(await driver().executeScript(
      'return document.querySelector(\'[data-testid="unlocked-screen"]\').inert'), true, 'the window behind is inert');
    await screenshot(`dialogs-approval-over-${field}`);
    await click('device-reject');
    await gone('device-approval-dialog');
    await eventually(async () => (await activeTestId()) === field, `the keyboard is back in ${field}`)
      .catch(async (e) => {
        throw new Error(`${e.message}; it is on ${await activeTestId()}`);
      });
    await bounded(driver().actions().sendKeys('ops-').perform(), 'type on');
  }

  scenario('a device approval arriving while typing in the editor: the typing goes on in the same field', async () => {
    await click('new-item-button');
    await type('editor-name', 'Router');
    await type('field-username', 'admin-user');
    await approvalWhileTyping('field-username', 4, 'Attic laptop');
    assert.equal(await (await visible('field-username')).getAttribute('value'), 'admin-ops-user');
  });

  scenario('a device approval arriving over the "New folder" prompt: the typing goes on in its field', async () => {
    // Over the unsaved new item, which stays open under the prompt.
    await click('new-folder-button');
    await visible('prompt-dialog');
    await type('prompt-input', 'Home-wifi');
    await approvalWhileTyping('prompt-input', 4, 'Cellar desktop');
    assert.equal(await (await visible('prompt-input')).getAttribute('value'), 'Home-ops-wifi');
    // The prompt still answers the keyboard: Escape cancels it.
    await press(Key.ESCAPE);
    await gone('prompt-dialog');
    assert.equal(await activeTestId(), 'new-folder-button');
  });
});
