// End-to-end tests of single sign-on in the real window. The stand-in server plays the
// organisation's identity provider: its start page redirects the browser to the
// window's loopback listener with a one-time code. The "browser" is a stand-in
// xdg-open that records the link and follows the redirect with an HTTP client.
//
// Every installation here has its own data folder and its own private D-Bus session
// with an unlocked gnome-keyring, so each holds its own device key. The window runs
// through a launcher that gives it that environment, as the second device of
// editor.test.mjs does; the second installation also gets a WebKitWebDriver of its
// own (one driver serves one session), so both windows are open at once.
//
// In file order, on the first window: a password account of an organisation with no
// vault yet sets up its master password after the browser round trip (and later, after
// a refusal by the identity provider, unlocks with that password); an SSO-only
// account with no vault opens at once (the device makes the vault key and approves
// itself). Then a second installation signs in to the SSO-only account, waits with its
// key fingerprint, the first window approves it, and the second opens without a
// password and lists the first one's items. Each test on the first window but the last
// starts from an idle sign-in card (backToSignIn), whatever screen a failed test left.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  STEP_MS, accepts, bounded, byTestId, click, driver, env, eventually, gone, guardedTest, invoke, openedLinks, screenshot,
  startWindow, stopWindow, type, useWindow, visible, controlAt, freePort } from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
// Addresses of two organisations: one offers single sign-on, one requires it.
const OPEN_DOMAIN = 'open.example.test';
const SSO_DOMAIN = 'sso.example.test';
const OPEN_EMAIL = `ada-${process.pid}@${OPEN_DOMAIN}`;
const SSO_EMAIL = `sam-${process.pid}@${SSO_DOMAIN}`;
const ITEMS = ['Build server', 'Payroll'];
// The first window lists waiting devices every 20 s; the second asks every 5 s.
const APPROVAL_WAIT_MS = 30_000;

let server = null;
const children = []; // every process this file starts, stopped in after()
const homes = [];
let first = null; // { home, launcher, session }
let second = null;

const quote = (text) => `'${String(text).replaceAll("'", "'\\''")}'`;

// POST /__control/<op> on the stand-in server; answers the JSON value.
const control = (operation, body) => controlAt(server, operation, body);

// The fingerprint of a device's public key as both windows show it: the first 10
// bytes of SHA-256, upper-case hex in five groups of four.
function fingerprintOf(publicKeyBase64) {
  const hex = crypto.createHash('sha256').update(Buffer.from(publicKeyBase64, 'base64')).digest('hex');
  return hex.slice(0, 20).toUpperCase().match(/.{4}/g).join(' ');
}

function start(command, args, options, logName) {
  const log = fs.openSync(path.join(env('E2E_ARTIFACTS'), logName), 'a');
  const child = spawn(command, args, { ...options, stdio: [options.stdin ?? 'ignore', options.stdout ?? log, log] });
  fs.closeSync(log);
  children.push(child);
  child.on('error', () => {});
  return child;
}

// The first line the child writes on its standard output.
function firstLine(child, label) {
  return bounded(new Promise((resolve, reject) => {
    let text = '';
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.split('\n')[0].trim());
    });
    child.on('error', (error) => reject(new Error(`${label}: ${error.message}`)));
    child.on('exit', (code) => reject(new Error(`${label} ended (${code}) before it answered`)));
  }), label);
}

function run(command, args, options = {}) {
  return new Promise((resolve) => {
    execFile(command, args, { timeout: 5_000, ...options }, (error, stdout) => resolve(error ? '' : stdout));
  });
}

// Waits until the Secret Service name has an owner on the bus at `address`.
async function keyringReady(address) {
  const deadline = Date.now() + STEP_MS;
  while (Date.now() < deadline) {
    const out = await run('dbus-send', ['--bus=' + address, '--print-reply', '--dest=org.freedesktop.DBus',
      '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:org.freedesktop.secrets']);
    if (/boolean true/.test(out)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('gnome-keyring did not take the Secret Service name');
}

async function portOpen(port) {
  const deadline = Date.now() + STEP_MS;
  while (Date.now() < deadline) {
    if (await accepts(port)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`nothing listens on port ${port}`);
}

// One installation: a home with its own data, cache, config and runtime folders, a
// private session bus with an unlocked keyring, a browser stand-in that follows the
// sign-in redirect, and a launcher that starts the window in all of that.
async function installation(name) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), `tarnwell-sso-${name}-`));
  homes.push(home);
  const dir = (sub) => path.join(home, sub);
  for (const sub of ['data', 'cache', 'config', 'runtime', 'bin', 'keyrings']) fs.mkdirSync(dir(sub), { mode: 0o700 });
  const folders = {
    HOME: home, XDG_DATA_HOME: dir('data'), XDG_CACHE_HOME: dir('cache'), XDG_CONFIG_HOME: dir('config'),
    XDG_RUNTIME_DIR: dir('runtime'),
  };

  // A bus of its own that starts no services on demand: only the keyring below
  // answers on it, and nothing of the host's session services runs.
  fs.writeFileSync(dir('bus.conf'), `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir('runtime')}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`);
  const bus = start('dbus-daemon', [`--config-file=${dir('bus.conf')}`, '--nofork', '--print-address=1'],
    { env: { ...process.env, ...folders }, stdout: 'pipe' }, `dbus-${name}.log`);
  const address = await firstLine(bus, `the session bus of ${name}`);
  // The keyring keeps its files apart from the window's data; an empty password
  // on standard input unlocks the new login keyring.
  const keyring = start('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'], {
    env: { ...process.env, ...folders, XDG_DATA_HOME: dir('keyrings'), DBUS_SESSION_BUS_ADDRESS: address, DISPLAY: '' },
    stdin: 'pipe', stdout: 'ignore',
  }, `keyring-${name}.log`);
  keyring.stdin.end('\n');
  await keyringReady(address);

  // The browser: records the link like the harness's opener, then fetches it in the
  // background and follows the redirect to the window's listener.
  const browser = dir('browser.cjs');
  fs.writeFileSync(browser, `
const url = process.argv[2];
fetch(url, { signal: AbortSignal.timeout(20000) }).then(
  async (r) => console.log(r.status + ' ' + r.url + '\\n' + (await r.text())),
  (e) => { console.error('browser: ' + e); process.exitCode = 1; });
`);
  fs.writeFileSync(dir('bin/xdg-open'), `#!/bin/sh
printf '%s\\n' "$@" >> ${quote(env('E2E_OPENED_LINKS'))}
node ${quote(browser)} "$1" >> ${quote(path.join(env('E2E_ARTIFACTS'), `browser-${name}.log`))} 2>&1 </dev/null &
`, { mode: 0o755 });

  const launcher = dir('tarnwell');
  const exports = Object.entries({ ...folders, DBUS_SESSION_BUS_ADDRESS: address, GSETTINGS_BACKEND: 'memory' })
    .map(([k, v]) => `${k}=${quote(v)}`).join(' ');
  fs.writeFileSync(launcher, `#!/bin/sh
export ${exports}
export PATH=${quote(dir('bin'))}:"$PATH"
exec ${quote(env('E2E_APP'))} "$@"
`, { mode: 0o755 });
  return { name, home, launcher, session: null };
}

// Starts the installation's window through `webdriverUrl` and makes it the driven one.
async function openWindow(inst, webdriverUrl) {
  const saved = { app: process.env.E2E_APP, url: process.env.E2E_WEBDRIVER_URL };
  process.env.E2E_APP = inst.launcher;
  process.env.E2E_WEBDRIVER_URL = webdriverUrl;
  try {
    inst.session = await startWindow();
  } finally {
    process.env.E2E_APP = saved.app;
    process.env.E2E_WEBDRIVER_URL = saved.url;
  }
}

const rowNames = () =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="item-row"]')]
       .map((r) => r.querySelector('[data-testid="item-name"]').textContent.trim()).sort();`);
// The element's text as the page holds it, blanks collapsed (the cards' parts rise into
// view one after another, and a part still fading in has no visible text yet).
const textOf = async (testId) =>
  (await driver().executeScript('return arguments[0].textContent', await visible(testId))).replace(/\s+/g, ' ').trim();
const present = async (testId) => (await driver().findElements(byTestId(testId))).length > 0;

// A screenshot once the cards have risen into place.
async function shot(name) {
  await eventually(() => driver().executeScript(
    `return document.getAnimations().every((a) => a.animationName !== 'rise' || a.playState === 'finished');`),
  `the ${name} screen settles`);
  await screenshot(name);
}

async function typeAccount(email) {
  await visible('signin-card');
  await type('auth-server', server);
  await type('auth-email', email);
}

// Leaves the unlocked window for the sign-in card: lock, then "Sign in as a different user".
async function signOut() {
  await click('lock-button');
  await click('lock-forget');
  await visible('signin-card');
}

// Which screen the driven window shows: "unlocked", "locked", "sso" (the password or
// waiting card after the browser), "signin" (idle), "busy" (a command of the sign-in
// card runs) or "none" (between two).
const screenOf = () => driver().executeScript(`
  const has = (id) => document.querySelector('[data-testid="' + id + '"]');
  if (has('unlocked-screen')) return 'unlocked';
  if (has('lock-card')) return 'locked';
  if (has('sso-password-card') || has('sso-waiting-card')) return 'sso';
  if (!has('signin-card')) return 'none';
  return has('auth-sso')?.disabled || has('auth-submit')?.disabled ? 'busy' : 'signin';`);

// Ends a sign-in whose browser never called back as a refusing provider would: the
// loopback listener of the last link the window opened hears an error.
async function endBrowserWait() {
  const port = /redirect=http%3A%2F%2F127\.0\.0\.1%3A(\d+)%2Fcb/.exec(openedLinks().at(-1) ?? '')?.[1];
  if (!port) return;
  await fetch(`http://127.0.0.1:${port}/cb?error=reset`, { signal: AbortSignal.timeout(5_000) }).catch(() => {});
}

// Brings the driven window to an idle sign-in card through its own controls (lock,
// "Sign in as a different user", "Start over", a browser wait ended), and takes back a
// provider refusal that no sign-in used. Bounded: one step's time in all.
async function backToSignIn() {
  await control('fail-next-sso', { error: '' });
  let acted = { screen: null, at: 0 };
  await eventually(async () => {
    const screen = await screenOf();
    if (screen === 'signin') return true;
    // One action per screen; the same one again only when the screen stays put.
    if (screen === acted.screen && Date.now() - acted.at < 3_000) return false;
    acted = { screen, at: Date.now() };
    try {
      if (screen === 'unlocked') await click('lock-button');
      else if (screen === 'locked') await click('lock-forget');
      else if (screen === 'sso') await click('sso-start-over');
      else if (screen === 'busy') await endBrowserWait();
    } catch (e) {
      if (e?.name !== 'StaleElementReferenceError') throw e; // the screen changed meanwhile
    }
    return false;
  }, 'the window is back on the sign-in card');
}

// A test on the first window that starts from its sign-in card, skipped with
// `skipReason()`'s answer, with a screenshot of the screen it failed on.
const fromSignIn = (name, body, skipReason) =>
  guardedTest(name, async (t) => {
    await backToSignIn();
    await body(t);
  }, { skipReason });

// The link the window handed to the browser for `email`'s sign-in.
function assertStartLink(email) {
  const link = openedLinks().at(-1) ?? '';
  const prefix = `${server}/api/v1/auth/sso/start?redirect=http%3A%2F%2F127.0.0.1%3A`;
  assert.ok(link.startsWith(prefix), `start link ${link}`);
  assert.match(link.slice(prefix.length), /^\d+%2Fcb&email=/);
  assert.ok(link.endsWith(`&email=${email.replace('@', '%40')}`), `start link ${link}`);
}

before(async () => {
  server = process.env.E2E_SERVER_URL ?? null;
  if (!server) return;
  first = await installation('first');
  await openWindow(first, env('E2E_WEBDRIVER_URL'));
});

after(async () => {
  for (const inst of [second, first]) {
    if (inst?.session) {
      useWindow(inst.session);
      await stopWindow();
    }
  }
  for (const child of children.reverse()) {
    if (child.exitCode === null && child.pid) child.kill('SIGTERM');
  }
  await Promise.all(children.map((child) => (child.exitCode !== null || !child.pid ? null : bounded(
    new Promise((resolve) => child.once('exit', resolve)), 'stop a helper process', 5_000).catch(() => child.kill('SIGKILL')))));
  for (const home of homes) fs.rmSync(home, { recursive: true, force: true });
});

describe('single sign-on in the window', () => {
  let tenantId = null;
  let ssoOnlyReady = false;

  fromSignIn('a password account of an organisation with no vault: browser, new master password, unlocked', async () => {
    ({ id: tenantId } = await control('add-tenant', { name: 'Example Org' }));
    await control('sso-domain', { domain: OPEN_DOMAIN, enabled: true, required: false, provider: 'entra', tenantId });
    await control('sso-domain', { domain: SSO_DOMAIN, enabled: true, required: true, provider: 'okta', tenantId });
    // A password account of the organisation that has no vault yet (no key parameters).
    await control('add-account', { email: OPEN_EMAIL, ssoOnly: false, tenantId });

    await typeAccount(OPEN_EMAIL);
    assert.equal(await textOf('auth-sso'), 'Continue with Microsoft');
    assert.ok(await present('auth-password'), 'the master password stays on offer');
    assert.ok(!(await present('auth-sso-required')));
    await shot('sso-card');

    await click('auth-sso');
    await visible('sso-password-card');
    assertStartLink(OPEN_EMAIL);
    assert.match(await textOf('sso-password-card'), /Create your master password/);
    assert.match(await textOf('sso-password-card'), new RegExp(`Signed in as ${OPEN_EMAIL.replaceAll('.', '\\.')}`));
    await shot('sso-setup');

    // Two different passwords are refused on the page, without a command.
    await type('sso-password', PASSWORD);
    await type('sso-confirm', `${PASSWORD}!`);
    await click('sso-submit');
    assert.equal(await textOf('auth-error'), "Master passwords don't match.");
    await type('sso-confirm', PASSWORD);
    await click('sso-submit');
    await visible('unlocked-screen');
    await shot('sso-setup-unlocked');

    // The vault was made on the server, under the password chosen here: a plain
    // password sign-in of the same account opens it.
    const account = await control('account', { email: OPEN_EMAIL });
    assert.ok(account.authKey && account.wrappedVaultKey, 'the new vault is on the server');
    assert.equal(account.ssoOnly, false);
    await signOut();
    await typeAccount(OPEN_EMAIL);
    // The card offers single sign-on for the address 400 ms after the typing stops;
    // the offer goes in above the password and moves the centred card, so a click
    // sent as it arrives would miss "Unlock vault".
    await visible('auth-sso');
    await type('auth-password', PASSWORD);
    await click('auth-submit');
    await visible('unlocked-screen');
    await signOut();
  }, () => (server ? null : 'no stand-in server'));

  fromSignIn('the identity provider refuses, then a sign-in to the vault made above asks for its password', async () => {
    await typeAccount(OPEN_EMAIL);
    await control('fail-next-sso', { error: 'access_denied' });
    await click('auth-sso');
    await eventually(async () => (await present('auth-error'))
      && (await textOf('auth-error')) === 'the identity provider reported: access_denied', 'the provider error shows');
    assert.ok(await present('signin-card'));

    // The account has a vault now: the browser round trip leads to the unlock card.
    await click('auth-sso');
    await visible('sso-password-card');
    assert.match(await textOf('sso-password-card'), /Unlock your vault/);
    assert.ok(!(await present('sso-confirm')), 'unlocking asks for one password');
    await shot('sso-unlock');
    await type('sso-password', `${PASSWORD}?`);
    await click('sso-submit');
    await eventually(async () => (await present('auth-error'))
      && (await textOf('auth-error')) === 'wrong master password', 'a wrong password is refused');
    assert.equal(await (await visible('sso-password')).getAttribute('value'), '', 'the field is emptied');
    await type('sso-password', PASSWORD);
    await click('sso-submit');
    await visible('unlocked-screen');
    await signOut();
  }, () => (tenantId ? null : 'no organisation'));

  fromSignIn('an SSO-only account with no vault: browser, then unlocked without a password', async () => {
    await control('add-account', { email: SSO_EMAIL, ssoOnly: true, tenantId });

    await typeAccount(SSO_EMAIL);
    await visible('auth-sso-required');
    assert.equal(await textOf('auth-sso'), 'Continue with Okta');
    assert.ok(!(await present('auth-password')) && !(await present('auth-submit')), 'no password sign-in is offered');
    await shot('sso-required-card');

    await click('auth-sso');
    await visible('unlocked-screen');
    assertStartLink(SSO_EMAIL);
    await shot('sso-only-unlocked');

    // No master password exists; this device holds the vault key and approved itself.
    const account = await control('account', { email: SSO_EMAIL });
    assert.equal(account.authKey, '');
    const devices = await control('devices', { email: SSO_EMAIL });
    assert.equal(devices.length, 1);
    assert.ok(devices[0].sealedVaultKey, 'the device sealed the vault key to itself');

    // Items for the second installation to find.
    for (const name of ITEMS) {
      const reply = await invoke('save_item', {
        item: {
          id: null, sharedFolderId: null, type: 'login', name, username: 'sam', password: 'pw-' + name, url: '',
          notes: '', totp: '', favorite: false, folderId: '', fields: [], passwordHistory: [], data: {},
          createdAt: '', updatedAt: '',
        },
      });
      assert.equal(reply.ok, true, JSON.stringify(reply));
    }
    await click('sync-pill');
    await eventually(async () => JSON.stringify(await rowNames()) === JSON.stringify(ITEMS), 'the items are listed');
    await eventually(async () => (await control('items', { email: SSO_EMAIL })).filter((i) => !i.deleted).length
      === ITEMS.length, 'the items are on the server');
    ssoOnlyReady = true;
  }, () => (server ? null : 'no stand-in server'));

  // Needs the first window as the test above left it: open on the SSO-only account.
  guardedTest('a second installation waits with its fingerprint, is approved by the first, and opens', async () => {
    second = await installation('second');
    const port = await freePort();
    start('WebKitWebDriver', [`--port=${port}`], { env: process.env }, 'webdriver-sso-second.log');
    await portOpen(port);
    await openWindow(second, `http://127.0.0.1:${port}`);

    await typeAccount(SSO_EMAIL);
    await click('auth-sso');
    await visible('sso-waiting-card');
    // "Start over" returns to the sign-in card with its fields as they were; signing
    // in again waits once more, as the same device.
    await click('sso-start-over');
    await visible('signin-card');
    assert.equal(await (await visible('auth-email')).getAttribute('value'), SSO_EMAIL);
    await click('auth-sso');
    await visible('sso-waiting-card');
    assert.match(await textOf('sso-waiting-card'), new RegExp(`Signed in as ${SSO_EMAIL.replaceAll('.', '\\.')}`));
    const shown = await textOf('sso-waiting-fingerprint');
    assert.match(shown, /^[0-9A-F]{4}( [0-9A-F]{4}){4}$/);
    await shot('sso-waiting');

    // The fingerprint is that of the key the server lists for the waiting device,
    // which differs from the first installation's own key.
    const devices = await control('devices', { email: SSO_EMAIL });
    assert.equal(devices.length, 2);
    const waiting = devices.filter((d) => !d.sealedVaultKey);
    assert.equal(waiting.length, 1);
    assert.equal(fingerprintOf(waiting[0].publicKey), shown);
    assert.notEqual(fingerprintOf(devices.find((d) => d.sealedVaultKey).publicKey), shown);

    // The first window asks, showing the same fingerprint.
    useWindow(first.session);
    await bounded(driver().wait(async () => present('device-approval-dialog'), APPROVAL_WAIT_MS),
      'the approval dialog shows', APPROVAL_WAIT_MS + 1000);
    assert.equal(await textOf('pending-device-fingerprint'), shown);
    await shot('device-approval');
    await click('device-approve');
    await gone('device-approval-dialog');
    const approved = (await control('devices', { email: SSO_EMAIL })).find((d) => d.id === waiting[0].id);
    assert.ok(approved.sealedVaultKey, 'the waiting device got its sealed copy');

    // The second window opens on its next poll, with no password typed, and lists
    // what the first one saved.
    useWindow(second.session);
    await bounded(driver().wait(async () => present('unlocked-screen'), APPROVAL_WAIT_MS),
      'the second window opens', APPROVAL_WAIT_MS + 1000);
    await eventually(async () => JSON.stringify(await rowNames()) === JSON.stringify(ITEMS),
      'the second window lists the items');
    await shot('sso-approved-unlocked');

    // Its copy stays with its key in its keyring: after signing out (which deletes the
    // local vault), single sign-on alone opens the vault again, with no new approval.
    await signOut();
    await typeAccount(SSO_EMAIL);
    await click('auth-sso');
    await visible('unlocked-screen');
    await eventually(async () => JSON.stringify(await rowNames()) === JSON.stringify(ITEMS),
      'the items are back after a new sign-in');
    assert.equal((await control('devices', { email: SSO_EMAIL })).length, 2, 'no third device was registered');
  }, { skipReason: () => (ssoOnlyReady ? null : 'the SSO-only account is not open in the first window') });
});
