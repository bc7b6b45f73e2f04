// End-to-end test of device approval between two windows of one single-sign-on
// account, each with its own data folder and keychain. The first window signs in by
// single sign-on to an account without a vault and makes it (its vault key then lives
// only on approved devices); the second signs in the same way and waits, showing its
// key fingerprint; the first shows the approval dialog with the same fingerprint and
// approves; the second opens the vault on its own and lists the first one's item.
//
// A device's key lives in the system keychain, so each window runs under a
// WebKitWebDriver started here inside a private D-Bus session with a fresh, unlocked
// gnome-keyring, with its own XDG folders and HOSTNAME (which names the device). The
// harness's own window (no session bus) is not used. The test plays the system
// browser: it follows the sign-in link a window handed to xdg-open, which the stand-in
// server redirects to that window's loopback listener with a one-time code.
import { after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Builder } from 'selenium-webdriver';
import {
  STEP_MS, WINDOW_START_MS, accepts, bounded, env, freePort, goneIn, nudgePaint, openedLinks, pageReady, shownIn, controlAt,
  test, waitForToastIn,
} from './harness.mjs';

const EMAIL = 'dana@example.org';
const server = process.env.E2E_SERVER_URL;
const windows = [];

after(async () => {
  for (const w of windows.splice(0)) await w.stop();
});

const control = (operation, body) => controlAt(server, operation, body);

function fingerprintOf(base64Key) {
  const raw = Buffer.from(base64Key, 'base64');
  assert.equal(raw.length, 32);
  const hex = crypto.createHash('sha256').update(raw).digest('hex').slice(0, 20).toUpperCase();
  return hex.match(/.{4}/g).join(' ');
}

// Waits (briefly, and never failing) until no animation runs, so a screenshot shows
// the screen as it rests rather than a card rising into place.
async function settle(d) {
  await d.wait(() => d.executeScript(
    "return document.getAnimations().every((a) => a.playState !== 'running')"), 2000).catch(() => {});
}

// One `tarnwell --automation` window with its own folders and keychain.
class Window {
  constructor(name, host) {
    this.name = name;
    this.host = host;
    this.child = null;
    this.session = null;
    this.folder = null;
  }

  async start() {
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), `tarnwell-e2e-${this.name}.`));
    for (const sub of ['home', 'data', 'cache', 'config', 'runtime']) {
      fs.mkdirSync(path.join(this.folder, sub), { mode: 0o700 });
    }
    const port = await freePort();
    const log = fs.openSync(path.join(env('E2E_ARTIFACTS'), `webdriver-${this.name}.log`), 'w');
    this.child = spawn('dbus-run-session', ['--', 'bash', '-c',
      'echo "" | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null 2>&1; '
      + 'exec WebKitWebDriver --port="$0"', String(port)], {
      detached: true,  // its own process group, ended as a whole by stop()
      stdio: ['ignore', log, log],
      env: {
        ...process.env,
        HOME: path.join(this.folder, 'home'),
        XDG_DATA_HOME: path.join(this.folder, 'data'),
        XDG_CACHE_HOME: path.join(this.folder, 'cache'),
        XDG_CONFIG_HOME: path.join(this.folder, 'config'),
        XDG_RUNTIME_DIR: path.join(this.folder, 'runtime'),
        HOSTNAME: this.host,
      },
    });
    fs.closeSync(log);
    await bounded((async () => {
      while (!(await accepts(port))) await new Promise((r) => setTimeout(r, 100));
    })(), `start the driver of ${this.name}`);
    this.session = await bounded(new Builder()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities({
        browserName: 'tarnwell',
        'webkitgtk:browserOptions': { binary: env('E2E_APP'), args: ['--automation'] },
      })
      .build(), `start ${this.name}`, WINDOW_START_MS);
    await pageReady(this.session);
  }

  async stop() {
    if (this.session) await bounded(this.session.quit(), `close ${this.name}`).catch(() => {});
    this.session = null;
    if (this.child) {
      try {
        process.kill(-this.child.pid, 'SIGTERM');
      } catch {
        // the group has ended already
      }
      this.child = null;
    }
    if (this.folder) fs.rmSync(this.folder, { recursive: true, force: true });
    this.folder = null;
  }

  shown(testId, ms = STEP_MS) {
    return shownIn(this.session, testId, ms, `${this.name}: show ${testId}`);
  }

  gone(testId) {
    return goneIn(this.session, testId, `${this.name}: remove ${testId}`);
  }

  async click(testId) {
    await bounded((await this.shown(testId)).click(), `${this.name}: click ${testId}`);
  }

  async type(testId, text) {
    const element = await this.shown(testId);
    await bounded(element.clear(), `${this.name}: clear ${testId}`);
    await bounded(element.sendKeys(text), `${this.name}: type into ${testId}`);
  }

  texts(testId) {
    return bounded(this.session.executeScript(
      `return [...document.querySelectorAll('[data-testid="${testId}"]')].map((e) => e.textContent.replace(/\\s+/g, ' ').trim());`),
    `${this.name}: read ${testId}`);
  }

  eventually(check, label, ms = STEP_MS) {
    return bounded(this.session.wait(check, ms), `${this.name}: ${label}`, ms + 1000);
  }

  invoke(command, args = {}) {
    return bounded(this.session.executeAsyncScript(
      `const [command, args, done] = arguments;
       window.__TARNWELL_IPC__.invoke(command, args, false).then(
         (value) => done({ ok: true, value }), (error) => done({ ok: false, error: String(error) }));`,
      command, args), `${this.name}: invoke ${command}`);
  }

  async screenshot(name) {
    await settle(this.session);
    await nudgePaint(this.session, `${this.name}: ${name}`);
    const png = await bounded(this.session.takeScreenshot(), `${this.name}: screenshot ${name}`);
    fs.writeFileSync(path.join(env('E2E_ARTIFACTS'), `${name}.png`), png, 'base64');
  }

  // Single sign-on from the sign-in card, playing the browser; waits for `nextTestId`.
  async signInBySso(nextTestId) {
    await this.shown('signin-card');
    await this.type('auth-server', server);
    await this.type('auth-email', EMAIL);
    const button = await this.shown('auth-sso');
    assert.equal((await button.getText()).trim(), 'Continue with Okta');
    const before = openedLinks().length;
    await bounded(button.click(), `${this.name}: continue with single sign-on`);
    const link = await bounded((async () => {
      for (;;) {
        const found = openedLinks().slice(before).find((l) => l.includes('/auth/sso/start?'));
        if (found) return found;
        await new Promise((r) => setTimeout(r, 100));
      }
    })(), `${this.name}: the sign-in page is opened`);
    const landed = await bounded(fetch(link, { redirect: 'follow' }), `${this.name}: the browser follows the sign-in`);
    assert.equal(landed.ok, true, `the loopback listener answered ${landed.status}`);
    await this.shown(nextTestId);
  }
}

describe('two windows of one single-sign-on account', () => {
  test('the second waits with its fingerprint, the first approves it, the second opens', async (t) => {
    if (!server) {
      t.skip('no stand-in vault server in this build');
      return;
    }
    const missing = ['dbus-run-session', 'gnome-keyring-daemon', 'WebKitWebDriver']
      .filter((tool) => spawnSync('sh', ['-c', `command -v ${tool}`]).status !== 0);
    if (missing.length > 0) {
      t.skip(`missing ${missing.join(', ')} (scripts/setup installs them)`);
      return;
    }

    // An organisation that signs this address in by single sign-on only; the account
    // has no vault yet.
    const { id: tenantId } = await control('add-tenant', { name: 'Example Org' });
    await control('sso-domain', { domain: 'example.org', enabled: true, required: false, provider: 'okta', tenantId });
    await control('add-account', { email: EMAIL, ssoOnly: true, tenantId });

    const first = new Window('first-window', 'Window A');
    const second = new Window('second-window', 'Window B');
    windows.push(first, second);
    try {
      await first.start();
      const probe = await first.invoke('sso_login', { serverUrl: '', email: '' });
      if (!probe.ok && / is not available in this build$/.test(probe.error)) {
        t.skip('the single-sign-on commands are not in this build yet');
        return;
      }

      // The first device makes the vault and approves itself; an item goes to the server.
      await first.signInBySso('unlocked-screen');
      const saved = await first.invoke('save_item', {
        item: {
          id: null, sharedFolderId: null, type: 'login', name: 'Shared secret', username: 'dana', password: 'pw-123456',
          url: '', notes: '', totp: '', favorite: false, folderId: '', fields: [], passwordHistory: [], data: {},
          createdAt: '', updatedAt: '',
        },
      });
      assert.equal(saved.ok, true, JSON.stringify(saved));
      await first.click('sync-pill');
      await first.eventually(async () => (await control('items', { email: EMAIL })).length === 1, 'the item is pushed');

      // The second device waits, showing its key's fingerprint.
      await second.start();
      await second.signInBySso('sso-waiting-card');
      const [waitingFingerprint] = await second.texts('sso-waiting-fingerprint');
      assert.match(waitingFingerprint, /^[0-9A-F]{4}( [0-9A-F]{4}){4}$/);
      await second.screenshot('second-window-waiting');
      const waiting = (await control('devices', { email: EMAIL })).filter((d) => d.sealedVaultKey === '');
      assert.deepEqual(waiting.map((d) => d.name), ['Window B (linux)']);
      assert.equal(fingerprintOf(waiting[0].publicKey), waitingFingerprint);

      // The first window finds it on its next listing (every 20 s while unlocked).
      await first.shown('device-approval-dialog', 25_000);
      assert.deepEqual(await first.texts('pending-device-name'), ['Window B (linux)']);
      assert.deepEqual(await first.texts('pending-device-fingerprint'), [waitingFingerprint]);
      await first.screenshot('first-window-approval');
      await first.click('device-approve');
      await first.gone('device-approval-dialog');
      await waitForToastIn(first.session, 'Window B (linux) can now open your vault');

      // The second window's poll (every 5 s) finds the approval and opens the vault.
      await second.shown('unlocked-screen', 15_000);
      await second.eventually(async () => (await second.texts('item-name')).includes('Shared secret'),
        'the item is listed');
      await second.screenshot('second-window-unlocked');
    } catch (e) {
      for (const w of [first, second]) {
        if (w.session) await w.screenshot(`failed-${w.name}`).catch(() => {});
      }
      throw e;
    }
  });
});
