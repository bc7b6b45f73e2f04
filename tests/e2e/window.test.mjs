// End-to-end tests of the real window, driven through WebKitWebDriver: the page, the
// window, the bridge, navigation and the account screens. Helpers: harness.mjs.
// The security-key scenario reaches the software key the harness attached
// (TARNWELL_TEST_SECURITY_KEY_SOCKET, --automation only).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  STEP_MS, available, bounded, click, driver, invoke, openedLinks, register, screenshot, startWindow, stopWindow,
  test, type, visible,
} from './harness.mjs';

before(async () => { await startWindow(); });

after(async () => { await stopWindow(); });

describe('the page', () => {
  test('loads from our scheme under the content security policy, with its styles', async () => {
    assert.equal(await driver().getCurrentUrl(), 'tarnwell://localhost/');
    assert.equal(await driver().getTitle(), 'Tarnwell');
    const served = await bounded(driver().executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      (async () => {
        const page = await fetch('/');
        const missing = await fetch('/no/such/file.js');
        const sheets = [...document.styleSheets].map((s) => ({ href: s.href, rules: s.cssRules.length }));
        done({
          status: page.status,
          csp: page.headers.get('content-security-policy'),
          nosniff: page.headers.get('x-content-type-options'),
          type: page.headers.get('content-type'),
          missing: missing.status,
          sheets,
        });
      })().catch((e) => done({ error: String(e) }));`), 'fetch the page');
    assert.equal(served.error, undefined);
    assert.equal(served.status, 200);
    assert.equal(served.csp, "default-src 'self'; style-src 'self'; img-src 'self' data:");
    assert.equal(served.nosniff, 'nosniff');
    assert.equal(served.type, 'text/html; charset=utf-8');
    assert.equal(served.missing, 404);
    assert.ok(served.sheets.some((s) => s.href && s.href.startsWith('tarnwell://localhost/assets/') && s.rules > 0),
      `a style sheet of ours is applied: ${JSON.stringify(served.sheets)}`);
    await screenshot('page-loaded');
  });

  test('refuses an inline script', async () => {
    const result = await bounded(driver().executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      let violation = null;
      document.addEventListener('securitypolicyviolation', (e) => { violation = e.violatedDirective; }, { once: true });
      const s = document.createElement('script');
      s.textContent = 'window.__inlineScriptRan = true;';
      document.head.appendChild(s);
      setTimeout(() => done({ ran: window.__inlineScriptRan === true, violation }), 200);`), 'inline script');
    assert.equal(result.ran, false);
    assert.match(String(result.violation), /script-src/);
  });

  // No 'unsafe-inline' for styles. The page itself needs none (the background is
  // in the style sheet, React sets its style properties through the DOM), and a style
  // element or a style attribute written as HTML is not applied.
  test('needs no inline style and applies none', async () => {
    const result = await bounded(driver().executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      (async () => {
        const page = await (await fetch('/')).text();
        const violations = [];
        document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
        const probe = document.createElement('div');
        probe.id = 'e2e-style-probe';
        document.body.appendChild(probe);
        const sheet = document.createElement('style');
        sheet.textContent = '#e2e-style-probe { width: 77px; }';
        document.head.appendChild(sheet);
        const marked = document.createElement('div');
        marked.innerHTML = '<p style="width: 66px">x</p>';
        document.body.appendChild(marked);
        const dom = document.createElement('div');
        dom.style.width = '55px';
        document.body.appendChild(dom);
        await new Promise((r) => setTimeout(r, 200));
        const widths = [probe, marked.firstChild, dom].map((e) => e.getBoundingClientRect().width);
        [probe, sheet, marked, dom].forEach((e) => e.remove());
        done({
          inlineInPage: /<style|\sstyle=/i.test(page),
          background: getComputedStyle(document.documentElement).backgroundColor,
          widths,
          violations,
        });
      })().catch((e) => done({ error: String(e) }));`), 'inline styles');
    assert.equal(result.error, undefined);
    assert.equal(result.inlineInPage, false, 'index.html has no inline style');
    assert.equal(result.background, 'rgb(11, 16, 32)', 'the page background comes from the style sheet');
    assert.notEqual(result.widths[0], 77, 'a style element is not applied');
    assert.notEqual(result.widths[1], 66, 'a style attribute in HTML is not applied');
    assert.equal(result.widths[2], 55, 'a style set through the DOM is');
    assert.ok(result.violations.length >= 2 && result.violations.every((d) => /^style-src/.test(d)),
      `style-src violations: ${JSON.stringify(result.violations)}`);
  });
});

describe('the window', () => {
  test('opens at 1000 × 700 and stops at 760 × 520', async () => {
    const rect = await bounded(driver().manage().window().getRect(), 'window size');
    assert.deepEqual([rect.width, rect.height], [1000, 700]);
    await bounded(driver().manage().window().setRect({ width: 500, height: 400 }), 'shrink the window');
    const shrunk = await bounded(driver().manage().window().getRect(), 'shrunk size');
    assert.deepEqual([shrunk.width, shrunk.height], [760, 520]);
    await bounded(driver().manage().window().setRect({ width: 1000, height: 700 }), 'restore the window');
  });

  test('lets the page write to and read from the clipboard', async () => {
    const text = `tarnwell-e2e-${Date.now()}`;
    const result = await bounded(driver().executeAsyncScript(`
      const [text, done] = arguments;
      navigator.clipboard.writeText(text)
        .then(() => navigator.clipboard.readText())
        .then((back) => done({ back }), (e) => done({ error: String(e) }));`, text), 'clipboard');
    assert.deepEqual(result, { back: text });
  });
});

describe('the command bridge', () => {
  test('is frozen and answers unknown commands and forged messages with sentences', async () => {
    const shape = await bounded(driver().executeScript(`
      const ipc = window.__TARNWELL_IPC__;
      return { frozen: Object.isFrozen(ipc), invoke: typeof ipc.invoke,
               replaced: (() => { try { window.__TARNWELL_IPC__ = null; } catch (e) {} return window.__TARNWELL_IPC__ === ipc; })() };`),
      'bridge shape');
    assert.deepEqual(shape, { frozen: true, invoke: 'function', replaced: true });

    assert.deepEqual(await invoke('no_such_command'), { ok: false, error: 'command no_such_command not found' });

    // A message without the per-process key is refused, and the answer is plain data.
    const forged = await bounded(driver().executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      window.webkit.messageHandlers.tarnwell.postMessage({ key: 'guess', id: 1, command: 'lock', args: {}, timed: false })
        .then((text) => done(text), (e) => done('rejected: ' + String(e)));`), 'forged message');
    assert.deepEqual(JSON.parse(forged), { ok: false, error: 'invalid invoke key' });
  });

  test('carries vault_status to the native side and back', async () => {
    const reply = await invoke('vault_status');
    if (!reply.ok && / is not available in this build$/.test(reply.error)) {
      assert.equal(reply.error, 'vault_status is not available in this build');
      return;
    }
    assert.equal(reply.ok, true, JSON.stringify(reply));
    assert.equal(reply.value.state, 'no_account');
  });
});

describe('navigation', () => {
  test('a clicked web link opens in the system browser and the page stays', async () => {
    const before = openedLinks().length;
    await bounded(driver().executeScript(`
      window.__samePage = true;
      const a = document.createElement('a');
      a.href = 'https://example.com/help?x=1';
      a.textContent = 'external help';
      a.dataset.testid = 'e2e-external-link';
      a.style.cssText = 'position:fixed;top:8px;left:8px;z-index:99999;background:#fff;padding:4px';
      document.body.appendChild(a);`), 'add a link');
    await click('e2e-external-link');
    await bounded(driver().wait(() => openedLinks().length > before, STEP_MS), 'system browser called', STEP_MS + 1000);
    assert.deepEqual(openedLinks().slice(before), ['https://example.com/help?x=1']);
    assert.equal(await driver().getCurrentUrl(), 'tarnwell://localhost/');
    assert.equal(await driver().executeScript('return window.__samePage === true'), true);
    await driver().executeScript(`document.querySelector('[data-testid="e2e-external-link"]').remove();`);
  });

  test('a script cannot navigate away nor open a window', async () => {
    const before = openedLinks().length;
    const opened = await bounded(driver().executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const w = window.open('https://example.com/popup');
      location.href = 'https://example.com/away';
      setTimeout(() => done(w === null), 500);`), 'script navigation');
    assert.equal(opened, true);
    assert.equal(await driver().getCurrentUrl(), 'tarnwell://localhost/');
    assert.equal(await driver().executeScript('return window.__samePage === true'), true);
    assert.equal(openedLinks().length, before);
  });
});

describe('screens', () => {
  test('the sign-in screen shows on an empty vault', async (t) => {
    if (!(await available('vault_status'))) {
      t.skip('this build has no dispatcher: the page stays blank without a vault status');
      return;
    }
    await visible('signin-card');
    await screenshot('sign-in');
  });

  test('register, lock, wrong then right password, lock and log out', async (t) => {
    const server = process.env.E2E_SERVER_URL;
    if (!server) {
      t.skip('no stand-in vault server in this build');
      return;
    }
    // Fully shaped but empty arguments: a built body refuses them with its own sentence.
    if (!(await available('register', { serverUrl: '', email: '', masterPassword: '' }))
        || !(await available('unlock', { masterPassword: '' }))) {
      t.skip('the account commands are not in this build yet');
      return;
    }
    const password = 'correct horse battery staple';
    try {
      await registerLockUnlockLogout(server, password);
    } catch (e) {
      await screenshot('failed-account-flow').catch(() => {});
      throw e;
    }
  });
});

// The security-key commands through the bridge, against the software key the harness
// attached: the same libfido2 path as a USB key.
describe('security keys', () => {
  test('enrol, list, lock, unlock with the key, remove', async (t) => {
    const server = process.env.E2E_SERVER_URL;
    if (!server || !process.env.TARNWELL_TEST_SECURITY_KEY_SOCKET) {
      t.skip('no stand-in vault server or software security key in this build');
      return;
    }
    if (!(await available('enroll_security_key', { name: '' }))
        || !(await available('register', { serverUrl: '', email: '', masterPassword: '' }))) {
      t.skip('the security-key commands are not in this build yet');
      return;
    }
    assert.deepEqual(await invoke('security_key_present'), { ok: true, value: true });
    const registered = await invoke('register',
      { serverUrl: server, email: 'key@example.com', masterPassword: 'a long master password' });
    assert.equal(registered.ok, true, registered.error);
    try {
      assert.deepEqual(await invoke('enroll_security_key', { name: 'Test key' }), { ok: true, value: null });
      const listed = await invoke('list_unlock_methods');
      assert.equal(listed.ok, true, listed.error);
      assert.equal(listed.value.length, 1);
      // (The driver's JSON does not keep key order; the native tests check it.)
      assert.deepEqual(Object.keys(listed.value[0]).sort(), ['id', 'kind', 'name', 'transports']);
      assert.equal(listed.value[0].kind, 'webauthn-roaming');
      assert.equal(listed.value[0].name, 'Test key');

      assert.equal((await invoke('lock')).value.state, 'locked');
      const unlocked = await invoke('unlock_with_security_key');
      assert.equal(unlocked.ok, true, unlocked.error);
      assert.equal(unlocked.value.state, 'unlocked');

      assert.deepEqual(await invoke('remove_unlock_method', { id: listed.value[0].id }), { ok: true, value: null });
      assert.deepEqual(await invoke('list_unlock_methods'), { ok: true, value: [] });
      await invoke('lock');
      assert.deepEqual(await invoke('unlock_with_security_key'),
        { ok: false, error: 'no security key is enrolled on this device' });
    } finally {
      await invoke('logout');
    }
  });
});

async function registerLockUnlockLogout(server, password) {
  await register(server, 'e2e@example.com', password);
  await screenshot('unlocked');

  await click('lock-button');
  await visible('lock-card');
  await screenshot('locked');

  await type('lock-password', 'not the password');
  await click('lock-submit');
  const error = await visible('lock-error');
  assert.notEqual((await error.getText()).trim(), '');
  await screenshot('wrong-password');

  await type('lock-password', password);
  await click('lock-submit');
  await visible('unlocked-screen');

  // Log out from the lock screen: "Sign in as a different user".
  await click('lock-button');
  await click('lock-forget');
  await visible('signin-card');
  await screenshot('logged-out');
}
