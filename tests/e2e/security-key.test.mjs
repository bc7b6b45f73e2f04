// End-to-end test of security keys in the real window: enrolment from the settings
// dialog, unlocking from the lock screen with the key, and removal. The harness
// attaches the software security key (TARNWELL_TEST_SECURITY_KEY_SOCKET, taken by
// `tarnwell --automation` only), which libfido2 reaches exactly as a USB key and
// which answers touches at once.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  available, bounded, click as clickShown, driver, eventually, gone, invoke, register, screenshot as screenshotNow,
  startWindow, stopWindow, type, visible, test, waitForToast,
} from './harness.mjs';

const EMAIL = 'keys@example.com';
const PASSWORD = 'correct horse battery staple';
const KEY_NAME = 'Desk YubiKey';
const NO_KEYS_HINT =
  "Add a hardware security key (like a YubiKey) as another way to unlock this vault — your master password still works. The key's secret never leaves it, and the server stores nothing that can open your vault.";

before(async () => { await startWindow(); });

after(async () => { await stopWindow(); });

// Clicks an element after scrolling it to the middle of its scrolling box (the
// settings dialog is taller than the window).
async function click(testId) {
  const element = await visible(testId);
  await bounded(driver().executeScript("arguments[0].scrollIntoView({ block: 'center' })", element), `scroll to ${testId}`);
  await clickShown(testId);
}

const texts = (testId) =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="${testId}"]')].map((e) => e.textContent.replace(/\\s+/g, ' ').trim());`);
// A screenshot once no animation runs (a card or dialog rising into place); the
// wait is short and never fails the test.
async function screenshot(name) {
  await driver().wait(() => driver().executeScript(
    "return document.getAnimations().every((a) => a.playState !== 'running')"), 2000).catch(() => {});
  await screenshotNow(name);
}

const textOf = async (testId) => (await texts(testId))[0] ?? null;
// The listed unlock methods as their rows name them (without the Remove button).
const methodRows = () =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="unlock-method"] > span')].map((e) => e.textContent.replace(/\\s+/g, ' ').trim());`);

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

describe('security keys in the window', () => {
  test('enrol in Settings, unlock with the key on the lock screen, remove', async (t) => {
    const server = process.env.E2E_SERVER_URL;
    if (!server || !process.env.TARNWELL_TEST_SECURITY_KEY_SOCKET) {
      t.skip('no stand-in vault server or software security key in this build');
      return;
    }
    if (!(await available('enroll_security_key', { name: '' }))) {
      t.skip('the security-key commands are not in this build yet');
      return;
    }
    try {
      await register(server, EMAIL, PASSWORD);

      // The key is attached when the dialog opens: the button offers to add it.
      await openSettings();
      await eventually(async () => (await textOf('settings-key-add')) === 'Add a security key', 'the key is seen');
      assert.equal(await textOf('settings-no-keys'), NO_KEYS_HINT);
      await type('settings-key-name', `  ${KEY_NAME}  `);
      await click('settings-key-add');
      await waitForToast('Security key enrolled. You can now unlock with it.', { kind: 'info' });
      await eventually(async () => JSON.stringify(await methodRows()) === JSON.stringify([`${KEY_NAME} · security key`]),
        'the key is listed').catch(async (e) => {
        throw new Error(`${e.message}; rows ${JSON.stringify(await methodRows())}`);
      });
      assert.equal(await (await visible('settings-key-name')).getAttribute('value'), '');
      await gone('settings-no-keys');
      const listed = await invoke('list_unlock_methods');
      assert.equal(listed.ok, true, JSON.stringify(listed));
      assert.deepEqual(listed.value.map((m) => [m.name, m.kind]), [[KEY_NAME, 'webauthn-roaming']]);
      await screenshot('settings-security-key');
      await closeSettings();

      // The lock screen offers the key, which opens the vault without the password.
      await lock();
      await eventually(async () => (await textOf('lock-security-key')) === 'Unlock with security key', 'the key button');
      await screenshot('lock-screen-security-key');
      await click('lock-security-key');
      await visible('unlocked-screen');

      // Removed from Settings: the list empties and the hint is back.
      await openSettings();
      await eventually(async () => (await texts('unlock-method')).length === 1, 'the key is listed again');
      await click('unlock-method-remove');
      await gone('unlock-method');
      assert.equal(await textOf('settings-no-keys'), NO_KEYS_HINT);
      assert.deepEqual(await invoke('list_unlock_methods'), { ok: true, value: [] });
      await closeSettings();

      // The key no longer opens this vault; the password still does.
      await lock();
      await click('lock-security-key');
      assert.equal((await (await visible('lock-error')).getText()).trim(), 'no security key is enrolled on this device');
      await type('lock-password', PASSWORD);
      await click('lock-submit');
      await visible('unlocked-screen');
    } catch (e) {
      await screenshot('failed-security-keys').catch(() => {});
      throw e;
    }
  });
});
