// End-to-end tests of the account in the real window: the settings dialog and the
// master-password change, the wipe warning, recovery from the sign-in screen with a
// code issued by an organisation's recovery administrator, and the approval of another
// device of the same account (with its key fingerprint, and a key the server swaps
// between the listing and the approval). One account goes through all of them, in
// file order. The organisation, the administrator and the waiting devices are set up
// through the stand-in server's control routes (tests/server/control.h).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import {
  available, bounded, byTestId, click as clickShown, driver, eventually, gone, guardedTest, invoke, register,
  screenshot as screenshotNow, startWindow, stopWindow, type as typeShown, visible, controlAt, saveItem, syncNow,
  policyViolations, shownIn, waitForToast, watchPolicyViolations } from './harness.mjs';

const EMAIL = 'quill@example.com';
const FIRST_PASSWORD = 'correct horse battery staple';
const SECOND_PASSWORD = 'a second master password, longer';
const RECOVERED_PASSWORD = 'the password chosen at recovery';
const ADMIN_EMAIL = 'recovery-admin@example.com';

const server = process.env.E2E_SERVER_URL;
// The address as the window stores and shows it: a loopback address without "http://".
const shownServer = server?.replace(/^http:\/\//, '');
let skipReason = null;

before(async () => {
  await startWindow();
  await watchPolicyViolations();
  if (!server) skipReason = 'no stand-in vault server in this build';
  else if (!(await available('change_master_password', { currentPassword: '', newPassword: '' }))) {
    skipReason = 'the account commands are not in this build yet';
  }
});

after(async () => {
  await stopWindow();
});

// One control operation of the stand-in server; answers its JSON value.
const control = (operation, body) => controlAt(server, operation, body);

// A test skipped while `skipReason` is set, with a screenshot of the failing screen
// (once its animations end) when it throws.
const scenario = (name, body) => guardedTest(name, body, { skipReason: () => skipReason, screenshot });

// Clicks an element after scrolling it to the middle of its scrolling box: the
// settings dialog is taller than the window and scrolls, and the driver does not
// click an element its box clips.
async function scrollTo(testId) {
  const element = await visible(testId);
  await bounded(driver().executeScript("arguments[0].scrollIntoView({ block: 'center' })", element), `scroll to ${testId}`);
}

async function click(testId) {
  await scrollTo(testId);
  await clickShown(testId);
}

// Types into an input after scrolling it into view, like `click`.
async function type(testId, text) {
  await scrollTo(testId);
  await typeShown(testId, text);
}

// A screenshot once no animation runs (a card or dialog rising into place); the
// wait is short and never fails the test.
async function screenshot(name) {
  await driver().wait(() => driver().executeScript(
    "return document.getAnimations().every((a) => a.playState !== 'running')"), 2000).catch(() => {});
  await screenshotNow(name);
}

const textOf = async (testId) =>
  (await driver().executeScript(
    'return document.querySelector(arguments[0])?.textContent ?? null', `[data-testid="${testId}"]`))
    ?.replace(/\s+/g, ' ').trim() ?? null;
const texts = (testId) =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="${testId}"]')].map((e) => e.textContent.replace(/\\s+/g, ' ').trim());`);
const activeTestId = () => driver().executeScript('return document.activeElement?.dataset?.testid ?? null');

// Waits for a toast with exactly `text` (of `kind`: "error" or the default "info").
const toast = (text, kind = 'info') => waitForToast(text, { kind });

async function itemNames() {
  return (await texts('item-name')).sort();
}

// A real pointer press at the window's left edge, on a dialog's backdrop.
async function pressBackdrop() {
  await bounded(driver().actions().move({ x: 12, y: 350, origin: 'viewport' }).press().release().perform(),
    'press the backdrop');
}

async function statusValue(key) {
  const status = await invoke('vault_status');
  assert.equal(status.ok, true, JSON.stringify(status));
  return status.value[key];
}

async function openSettings() {
  await click('settings-button');
  await visible('settings-dialog');
}

async function closeSettings() {
  await click('settings-cancel');
  await gone('settings-dialog');
}

async function lock() {
  await click('lock-button');
  await visible('lock-card');
}

async function unlockWith(password) {
  await type('lock-password', password);
  await click('lock-submit');
}

// The pending count the native side reports (what the settings dialog is given).
async function pendingCount() {
  const status = await invoke('vault_status');
  assert.equal(status.ok, true, JSON.stringify(status));
  return Number(status.value.pending) || 0;
}

// An X25519 key pair as a waiting device makes it: raw 32-byte halves, base64.
function deviceKeyPair() {
  const { publicKey, privateKey } = crypto.generateKeyPairSync('x25519');
  const raw = Buffer.from(publicKey.export({ format: 'jwk' }).x, 'base64url');
  const secret = Buffer.from(privateKey.export({ format: 'jwk' }).d, 'base64url');
  assert.equal(raw.length, 32);
  return { publicKey: raw.toString('base64'), secretKey: secret.toString('base64'), raw };
}

// The fingerprint a user compares: the first 10 bytes of SHA-256 of the public key,
// as five groups of four upper-case hex digits.
function fingerprintOf(raw) {
  const hex = crypto.createHash('sha256').update(raw).digest('hex').slice(0, 20).toUpperCase();
  return hex.match(/.{4}/g).join(' ');
}

describe('settings and the master password', () => {
  scenario('register, open Settings, change the master password, lock, unlock with the new one', async () => {
    await register(server, EMAIL, FIRST_PASSWORD);
    await saveItem({ name: 'Bank login', username: 'quill', password: 'hunter2-but-longer' });
    await syncNow();
    await eventually(async () => (await itemNames()).includes('Bank login'), 'the item is listed');

    await openSettings();
    assert.equal(await textOf('settings-email'), EMAIL);
    assert.equal(await textOf('settings-server'), shownServer);
    assert.match(await textOf('settings-recovery'), /^Off\. Nobody — not your administrator/);
    await screenshot('settings-dialog');

    await click('settings-password-open');
    await visible('settings-current-password');
    assert.equal(await activeTestId(), 'settings-current-password');
    assert.equal(await (await visible('settings-new-password')).getAttribute('placeholder'),
      'new master password (at least 10 characters)');

    // The page's own check first: nothing is sent while the new passwords differ.
    await type('settings-current-password', FIRST_PASSWORD);
    await type('settings-new-password', SECOND_PASSWORD);
    await type('settings-confirm-password', `${SECOND_PASSWORD}!`);
    await screenshot('settings-password');
    await click('settings-password-submit');
    await toast("New master passwords don't match.", 'error');

    // A wrong current password: the native side's sentence, the fields stay.
    await type('settings-confirm-password', SECOND_PASSWORD);
    await type('settings-current-password', 'not my master password');
    await click('settings-password-submit');
    await toast('current master password is incorrect', 'error');
    assert.equal(await (await visible('settings-new-password')).getAttribute('value'), SECOND_PASSWORD);

    await type('settings-current-password', FIRST_PASSWORD);
    await click('settings-password-submit');
    await toast('Master password changed. Your other devices will ask you to sign in again.');
    await visible('settings-password-open');
    await gone('settings-current-password');

    // "Save" stores the auto-lock time; the backdrop closes without saving.
    await type('settings-autolock', '15');
    await click('settings-save');
    await toast('Settings saved');
    await gone('settings-dialog');
    assert.equal(await statusValue('autoLockMinutes'), 15);
    await openSettings();
    assert.equal(await (await visible('settings-autolock')).getAttribute('value'), '15');
    await type('settings-autolock', '30');
    await pressBackdrop();
    await gone('settings-dialog');
    assert.equal(await statusValue('autoLockMinutes'), 15);

    await lock();
    await unlockWith(FIRST_PASSWORD);
    const refused = await visible('lock-error');
    assert.equal((await refused.getText()).trim(), 'wrong master password');
    await unlockWith(SECOND_PASSWORD);
    await visible('unlocked-screen');
    await eventually(async () => (await itemNames()).includes('Bank login'), 'the item is still there');
  });

  scenario('"Log out & wipe device" with an unsynchronised change warns first', async () => {
    // Pushes fail until the faults are cleared, so the change stays pending.
    await control('fault', { method: 'POST', path: '/sync/push', status: 503, times: 0 });
    try {
      await saveItem({ name: 'Unsynced note', type: 'note', notes: 'written offline' });
      assert.equal(await pendingCount(), 1);
      // Closing the dialog re-reads the status, which brings the pending count.
      await openSettings();
      await closeSettings();
      await openSettings();
      await click('settings-wipe');
      await visible('wipe-warning');
      assert.equal(await textOf('wipe-warning'),
        "1 item on this device hasn't synced yet. Logging out wipes this device and permanently deletes it. "
        + 'Sync first if you can.CancelWipe anyway');
      await gone('settings-wipe');
      await bounded(driver().executeScript("arguments[0].scrollIntoView({ block: 'end' })", await visible('wipe-cancel')),
        'scroll to the warning');
      await screenshot('wipe-warning');
      await click('wipe-cancel');
      await gone('wipe-warning');
      await visible('settings-wipe');
      await closeSettings();
      await visible('unlocked-screen');
    } finally {
      await control('clear-faults');
    }
    await syncNow();
    await eventually(async () => (await pendingCount()) === 0, 'the change is pushed');
  });
});

describe('account recovery', () => {
  scenario('an escrowed account is recovered on the recovery card with a one-time code', async () => {
    const { id: tenantId } = await control('add-tenant', { name: 'Quillford Ltd' });
    await control('tenant-member', { tenantId, email: EMAIL });
    await control('add-account', { email: ADMIN_EMAIL });
    await control('recovery-administrator', { tenantId, email: ADMIN_EMAIL });

    // With nothing pending the wipe acts at once; the next sign-in escrows the key.
    await openSettings();
    await click('settings-wipe');
    await visible('signin-card');
    assert.equal(await (await visible('auth-server')).getAttribute('value'), shownServer);
    await type('auth-email', EMAIL);
    await type('auth-password', SECOND_PASSWORD);
    await click('auth-submit');
    await visible('unlocked-screen');
    const account = await control('account', { email: EMAIL });
    assert.notEqual(account.escrowedTo, '', 'the login escrowed the vault key');
    await openSettings();
    assert.match(await textOf('settings-recovery'), /^Your organisation has account recovery switched on/);
    await closeSettings();

    const { code } = await control('recovery-code', { email: EMAIL });
    assert.match(code, /^[A-Z0-9]{4}(-[A-Z0-9]{4}){3}$/);

    // The master password is forgotten: leave, then recover from the sign-in screen.
    await lock();
    await click('lock-forget');
    await visible('signin-card');
    await click('auth-recover');
    await visible('recovery-card');
    assert.equal(await (await visible('recovery-server')).getAttribute('value'), shownServer);
    await type('recovery-email', EMAIL);
    await type('recovery-password', RECOVERED_PASSWORD);
    await type('recovery-confirm', RECOVERED_PASSWORD);
    // A code the administrator did not issue: the server's refusal, the fields kept.
    await type('recovery-code', 'ABCD-EFGH-JKLM-NPQR');
    await click('recovery-submit');
    assert.equal((await (await visible('auth-error')).getText()).trim(),
      'that recovery code is not valid, or it has already been used');
    assert.equal(await (await visible('recovery-email')).getAttribute('value'), EMAIL);
    // The issued one, typed in lower case between blanks.
    await type('recovery-code', `  ${code.toLowerCase()}  `);
    await screenshot('recovery-card');
    await click('recovery-submit');
    await visible('unlocked-screen');
    await eventually(async () => JSON.stringify(await itemNames()) === JSON.stringify(['Bank login', 'Unsynced note']),
      'the items are intact').catch(async (e) => {
      throw new Error(`${e.message}; listed ${JSON.stringify(await itemNames())}`);
    });

    // This device now knows only the new password.
    await lock();
    await unlockWith(SECOND_PASSWORD);
    assert.equal((await (await visible('lock-error')).getText()).trim(), 'wrong master password');
    await unlockWith(RECOVERED_PASSWORD);
    await visible('unlocked-screen');
  });
});

describe('device approval', () => {
  scenario('a waiting device is shown with its fingerprint and approved; a swapped key is refused', async () => {
    // Planted while the window is locked; it lists waiting devices when it unlocks (and
    // every 20 s after that, which the steps below stay well within).
    await lock();
    const kitchen = deviceKeyPair();
    const hallway = deviceKeyPair();
    const { id: kitchenId } = await control('add-device', { email: EMAIL, name: 'Kitchen laptop', publicKey: kitchen.publicKey });
    const { id: hallwayId } = await control('add-device', { email: EMAIL, name: 'Hallway tablet', publicKey: hallway.publicKey });
    await unlockWith(RECOVERED_PASSWORD);
    await visible('unlocked-screen');
    await visible('device-approval-dialog');
    await eventually(async () => (await texts('pending-device-name')).length === 2, 'two waiting devices');
    assert.deepEqual(await texts('pending-device-name'), ['Kitchen laptop', 'Hallway tablet']);
    assert.deepEqual(await texts('pending-device-fingerprint'), [fingerprintOf(kitchen.raw), fingerprintOf(hallway.raw)]);
    await screenshot('device-approval');

    // The backdrop does not dismiss it.
    await pressBackdrop();
    await visible('device-approval-dialog');

    const approveButtons = () => driver().findElements(byTestId('device-approve'));
    await bounded((await approveButtons())[0].click(), 'approve the kitchen laptop');
    await toast('Kitchen laptop can now open your vault');
    await eventually(async () => (await texts('pending-device-name')).length === 1, 'one device left');
    const kitchenDevice = (await control('devices', { email: EMAIL })).find((d) => d.id === kitchenId);
    assert.equal(Buffer.from(kitchenDevice.sealedVaultKey, 'base64').length, 32 + 48, 'a sealed 32-byte key');
    // The device's own secret key opens what was sealed to it, and that key opens the items.
    assert.deepEqual(await control('device-opens-items', { email: EMAIL, deviceId: kitchenId, secretKey: kitchen.secretKey }),
      { opened: 2, of: 2 });

    // The server swaps the tablet's key after the dialog showed its fingerprint.
    const swapped = deviceKeyPair();
    assert.deepEqual(await control('device-key', { email: EMAIL, deviceId: hallwayId, publicKey: swapped.publicKey }),
      { changed: true });
    await bounded((await approveButtons())[0].click(), 'approve the hallway tablet');
    await toast("that device's key changed; compare the fingerprint again", 'error');
    assert.deepEqual(await texts('pending-device-name'), ['Hallway tablet']);
    assert.deepEqual(await texts('pending-device-fingerprint'), [fingerprintOf(hallway.raw)], 'the fingerprint shown was the old key\'s');
    const hallwayDevice = (await control('devices', { email: EMAIL })).find((d) => d.id === hallwayId);
    assert.equal(hallwayDevice.sealedVaultKey, '', 'nothing was sealed to the swapped key');

    await click('device-reject');
    await gone('device-approval-dialog');
    const left = (await control('devices', { email: EMAIL })).map((d) => d.id);
    assert.equal(left.includes(hallwayId), false, 'the rejected device is gone from the server');
    assert.equal(left.includes(kitchenId), true);
  });

  // One stacking rule for every modal: the one opened last is on top and has the keyboard.
  scenario('a device that starts waiting while Import & Export is open is approved in a dialog on top of it', async () => {
    await click('import-export-button');
    await visible('ie-dialog');
    const garden = deviceKeyPair();
    const { id: gardenId } = await control('add-device', { email: EMAIL, name: 'Garden PC', publicKey: garden.publicKey });
    // The pending-devices poll (every 20 s) brings it: one poll and a loaded machine's
    // answer and rendering.
    await shownIn(driver(), 'device-approval-dialog', 30_000);
    const onTop = await driver().executeScript(`
      const approve = document.querySelector('[data-testid="device-approve"]');
      const r = approve.getBoundingClientRect();
      return {
        hit: approve.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2)),
        keyboard: document.querySelector('[data-testid="device-approval-dialog"]').contains(document.activeElement),
        below: document.querySelector('[data-testid="ie-backdrop"]').inert,
      };`);
    assert.deepEqual(onTop, { hit: true, keyboard: true, below: true });
    await screenshot('device-approval-over-import');
    await click('device-approve');
    await toast('Garden PC can now open your vault');
    await gone('device-approval-dialog');
    const device = (await control('devices', { email: EMAIL })).find((d) => d.id === gardenId);
    assert.equal(Buffer.from(device.sealedVaultKey, 'base64').length, 32 + 48, 'a sealed 32-byte key');
    // The dialog below has the keyboard again and works.
    assert.equal(await driver().executeScript(
      'return document.querySelector(\'[data-testid="ie-dialog"]\').contains(document.activeElement);'), true);
    await click('ie-tab-export');
    await visible('ie-export');
    await click('ie-close');
    await gone('ie-dialog');
  });
});

describe('the page', () => {
  scenario('raised no security policy violation in any of these screens and dialogs', async () => {
    assert.deepEqual(await policyViolations(), [], 'the watch was in place all along and saw nothing');
  });
});
