// Shared helpers of the end-to-end tests: one window session per test file, every
// step bounded so a hung window fails in seconds rather than at the run's limit.
// Run by run-e2e.sh, which provides the display, the driver and the environment:
//   E2E_APP, E2E_WEBDRIVER_URL, E2E_ARTIFACTS, E2E_OPENED_LINKS, E2E_SERVER_URL (optional),
//   E2E_TEST_TIMEOUT (optional: each test's budget in ms).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { test as nodeTest } from 'node:test';
import { Builder, By, Key, until } from 'selenium-webdriver';

export { By, Key, until };

// Generous enough for a loaded 2-core machine, where a window takes seconds to start.
export const STEP_MS = 25_000;

// Each test's own budget: E2E_TEST_TIMEOUT ms, else 150 s. The longest tests take up to
// 45 s on an idle 2-core machine (most of it waiting out the page's timers) and 55 s
// with both cores busy with other work; 150 s is nearly three times that. A test file gets no budget of its own (run-e2e.sh's
// deadline bounds it): on a busy machine its tests take longer, one by one, and the
// file is not cut off for adding them up.
export const TEST_MS = Number(process.env.E2E_TEST_TIMEOUT || 150_000);

// node:test's `test`, with TEST_MS as its timeout unless the options name another.
export function test(name, options, body) {
  if (typeof options === 'function') return nodeTest(name, { timeout: TEST_MS }, options);
  return nodeTest(name, { timeout: TEST_MS, ...options }, body);
}

export const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the tests through run-e2e.sh`);
  return value;
};

// Fails with `label` when `promise` has not settled within `ms`.
export function bounded(promise, label, ms = STEP_MS) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms: ${label}`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

let current = null;

// The session of this test file (started by startWindow).
export function driver() {
  if (!current) throw new Error('no window: call startWindow() in before()');
  return current;
}

// How long the driver may take to start a window: it starts the program, which starts
// WebKit's web and network processes. Up to 6 s on a 2-core machine with both cores
// busy with other work (the page then loads, a bounded step, in up to 8 s more), but
// starts of over 30 s have been seen on a machine busier still: 60 s is twice that.
// A window that has not started by then is hung.
export const WINDOW_START_MS = 60_000;

// Starts `tarnwell --automation` for this file and waits for the page to load.
export async function startWindow() {
  const starting = new Builder()
    .usingServer(env('E2E_WEBDRIVER_URL'))
    .withCapabilities({
      browserName: 'tarnwell',
      'webkitgtk:browserOptions': { binary: env('E2E_APP'), args: ['--automation'] },
    })
    .build();
  current = await bounded(starting, 'start the window', WINDOW_START_MS).catch((e) => {
    // A start given up on may still come up later: close that window then, rather
    // than leave it running beside what follows.
    starting.then((late) => late.quit()).catch(() => {});
    throw e;
  });
  await pageReady(current);
  return current;
}

// Sets `session`'s timeouts, waits until its page has loaded and starts recording its
// toasts (recordToasts).
export async function pageReady(session) {
  await bounded(session.manage().setTimeouts({ script: STEP_MS, pageLoad: STEP_MS, implicit: 0 }), 'set timeouts');
  await bounded(session.wait(async () => (await session.executeScript('return document.readyState')) === 'complete',
    STEP_MS), 'page load', STEP_MS + 1000);
  await recordToasts(session);
}

// ---- Toasts ----
// A toast lives 2.6 s in the page, and on a loaded machine one look through the driver
// can take longer than that: a test that looked for a toast on screen could miss it.
// So the page itself notes every toast as it is added (a MutationObserver, installed
// once per page load; a page loaded anew gets a new one at the next look), in a list
// on `window`: { seq, text, kind } in the order shown. The helpers below read that
// list; waitForToast takes what it matched out of it, so the same toast shown twice is
// waited for twice.
const TOAST_RECORDER = `
  if (!window.__e2eToasts) {
    const seen = [];
    let seq = 0;
    const note = (el) => seen.push({ seq: ++seq, text: el.textContent, kind: el.dataset.kind ?? null });
    const look = (node) => {
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      if (node.matches('[data-testid="toast"]')) note(node);
      else node.querySelectorAll('[data-testid="toast"]').forEach(note);
    };
    document.querySelectorAll('[data-testid="toast"]').forEach(note);
    new MutationObserver((changes) => { for (const c of changes) c.addedNodes.forEach(look); })
      .observe(document.documentElement, { childList: true, subtree: true });
    window.__e2eToasts = seen;
  }`;

// Starts recording `session`'s toasts (once per page load).
export function recordToasts(session = driver()) {
  return bounded(session.executeScript(TOAST_RECORDER), 'record toasts');
}

// The toasts `session`'s page has shown and no waitForToast has taken, oldest first.
export function toastsIn(session = driver()) {
  return bounded(session.executeScript(`${TOAST_RECORDER}; return window.__e2eToasts;`), 'read the toasts');
}

// Drops every toast recorded so far in `session`, so that a wait after an action sees
// only what the action brought.
export function forgetToasts(session = driver()) {
  return bounded(session.executeScript(`${TOAST_RECORDER}; window.__e2eToasts.length = 0;`), 'forget the toasts');
}

// Waits until `session` has shown a toast that `match` accepts (its exact text, or a
// function of the text), of `kind` when given ("error" or "info"), and takes it from
// the record; answers { text, kind }. With `failOnError`, an error toast fails at once.
export async function waitForToastIn(session, match, { kind, failOnError = false, label } = {}) {
  const accepts = typeof match === 'function' ? match : (text) => text === match;
  const description = label ?? `the toast ${typeof match === 'function' ? match.toString() : JSON.stringify(match)}`;
  let seen = [];
  const found = await bounded(session.wait(async () => {
    seen = await toastsIn(session);
    const error = failOnError && seen.find((t) => t.kind === 'error');
    if (error) throw new Error(`error toast: ${error.text}`);
    return seen.find((t) => accepts(t.text) && (kind === undefined || (t.kind ?? 'info') === kind)) ?? false;
  }, STEP_MS), description, STEP_MS + 1000).catch((e) => {
    throw new Error(`${e.message}; toasts shown: ${JSON.stringify(seen.map(({ text, kind: k }) => [text, k]))}`);
  });
  await bounded(session.executeScript(
    `const i = window.__e2eToasts.findIndex((t) => t.seq === arguments[0]);
     if (i >= 0) window.__e2eToasts.splice(i, 1);`, found.seq), 'take the toast');
  return { text: found.text, kind: found.kind };
}

export const waitForToast = (match, options) => waitForToastIn(driver(), match, options);
// ---- end of toasts ----

// Makes `session` (an answer of startWindow) the window the helpers drive, for a file
// that drives two windows at once, each through its own driver; answers the window
// driven until now.
export function useWindow(session) {
  const previous = current;
  current = session;
  return previous;
}

export async function stopWindow() {
  if (!current) return;
  const d = current;
  current = null;
  await bounded(d.quit(), 'close the window').catch(() => {});
}

// The driver's snapshot waits for the page's next painted update, and a window
// without the focus may paint nothing at all (its background does not move): keep a
// one-pixel, all but transparent dot changing for a moment so there is one.
export async function nudgePaint(session, label) {
  await bounded(session.executeScript(
    `let dot = document.getElementById('e2e-paint-nudge');
     if (!dot) {
       dot = document.createElement('div');
       dot.id = 'e2e-paint-nudge';
       Object.assign(dot.style, { position: 'fixed', left: '0', top: '0', width: '1px', height: '1px',
         opacity: '0.01', pointerEvents: 'none', zIndex: '2147483647' });
       document.body.appendChild(dot);
     }
     clearInterval(dot.nudge);
     let n = 0;
     dot.nudge = setInterval(() => {
       dot.style.background = n % 2 ? '#000' : '#fff';
       if (++n > 40) clearInterval(dot.nudge);
     }, 50);`), `paint before screenshot ${label}`);
}

export async function screenshot(name) {
  await nudgePaint(driver(), name);
  const png = await bounded(driver().takeScreenshot(), `screenshot ${name}`);
  fs.writeFileSync(path.join(env('E2E_ARTIFACTS'), `${name}.png`), png, 'base64');
}

// Runs one operation of the stand-in server's control routes (tests/server/control.h)
// on the server at `serverUrl`; answers its JSON (null for an empty body) or throws.
export async function controlAt(serverUrl, operation, body = {}) {
  const reply = await bounded(fetch(`${serverUrl}/__control/${operation}`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
  }), `control ${operation}`);
  const text = await reply.text();
  if (reply.status !== 200) throw new Error(`control ${operation}: ${reply.status} ${text}`);
  return text === '' ? null : JSON.parse(text);
}

// A free TCP port on 127.0.0.1.
export function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Whether something accepts TCP connections on 127.0.0.1:`port` now.
export function accepts(port) {
  return new Promise((resolve) => {
    const c = net.connect(port, '127.0.0.1', () => { c.destroy(); resolve(true); });
    c.on('error', () => resolve(false));
  });
}

// Calls the page's bridge; settles with {ok, value} or {ok: false, error}.
export function invoke(command, args = {}, timed = false) {
  return bounded(
    driver().executeAsyncScript(
      `const [command, args, timed, done] = arguments;
       window.__TARNWELL_IPC__.invoke(command, args, timed).then(
         (value) => done({ ok: true, value }),
         (error) => done({ ok: false, error: typeof error === 'string' ? error : 'not a string: ' + String(error) }));`,
      command, args, timed),
    `invoke ${command}`);
}

export const byTestId = (testId) => By.css(`[data-testid="${testId}"]`);

// A page that re-renders while the driver looks may hand back an element that is
// already gone ("stale"): such a look counts as "not yet" and is repeated.
const stale = (e) => e?.name === 'StaleElementReferenceError';

// The first displayed element with `testId` in `session`'s page, waited for up to `ms`.
export function shownIn(session, testId, ms = STEP_MS, label = `show ${testId}`) {
  return bounded(session.wait(async () => {
    try {
      for (const element of await session.findElements(byTestId(testId))) {
        if (await element.isDisplayed()) return element;
      }
    } catch (e) {
      if (!stale(e)) throw e;
    }
    return false;
  }, ms), label, ms + 1000);
}

// Waits until no element with `testId` is in `session`'s page.
export function goneIn(session, testId, label = `remove ${testId}`) {
  return bounded(session.wait(async () => {
    try {
      return (await session.findElements(byTestId(testId))).length === 0;
    } catch (e) {
      if (stale(e)) return false;
      throw e;
    }
  }, STEP_MS), label, STEP_MS + 1000);
}

export const visible = (testId) => shownIn(driver(), testId);
export const gone = (testId) => goneIn(driver(), testId);

// Waits (bounded) until `check()` resolves truthy; returns its value.
export function eventually(check, label) {
  return bounded(driver().wait(check, STEP_MS), label, STEP_MS + 1000);
}

// Replaces the field's text. The driver's clear() sets the value without an input
// event, which a React field does not see; so an empty text is typed as a blank and
// its deletion, which the page sees as an edit to "".
export async function type(testId, text) {
  const element = await visible(testId);
  await bounded(element.clear(), `clear ${testId}`);
  await bounded(text === '' ? element.sendKeys(' ', Key.BACK_SPACE) : element.sendKeys(text), `type into ${testId}`);
}

export async function click(testId) {
  const element = await visible(testId);
  await bounded(element.click(), `click ${testId}`);
}

export function openedLinks() {
  const file = env('E2E_OPENED_LINKS');
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n').filter(Boolean) : [];
}

// True when the native side answers `command` with a real body in this build.
export async function available(command, args) {
  const reply = await invoke(command, args);
  return reply.ok || !/ is not available in this build$/.test(reply.error);
}

// Registers a fresh account on the stand-in server through the sign-in card and waits
// for the unlocked window. Each test file has its own data folder, so any e-mail works.
export async function register(server, email, password) {
  await visible('signin-card');
  await click('auth-mode-register');
  await type('auth-server', server);
  await type('auth-email', email);
  await type('auth-password', password);
  await type('auth-confirm', password);
  await click('auth-submit');
  await visible('unlocked-screen');
}

// A new item with `fields` over an empty login, saved through the bridge; answers its id.
export async function saveItem(fields) {
  const item = {
    id: null, sharedFolderId: null, type: 'login', name: '', username: '', password: '', url: '', notes: '',
    totp: '', favorite: false, folderId: '', fields: [], passwordHistory: [], data: {}, createdAt: '', updatedAt: '',
    ...fields,
  };
  const reply = await invoke('save_item', { item });
  if (!reply.ok) throw new Error(`save_item: ${reply.error}`);
  return reply.value;
}

// A manual synchronisation from the sync pill (which also reloads the lists), waited out.
export async function syncNow() {
  await click('sync-pill');
  await eventually(async () => (await (await visible('sync-pill')).getAttribute('data-state')) !== 'busy', 'sync done');
}

// ---- Steps several test files share: guarded tests, the list's rows, the item editor ----

// A test that is skipped with `skipReason()`'s answer when it has one (asked as the test
// starts, so a before() hook can still decide it), and that keeps the failing screen
// through `screenshot` (the plain one above unless given) when its body throws.
export function guardedTest(name, body, { skipReason = () => null, screenshot: shoot = screenshot } = {}) {
  test(name, async (t) => {
    const reason = skipReason();
    if (reason) {
      t.skip(reason);
      return;
    }
    try {
      await body(t);
    } catch (e) {
      await shoot(`failed-${name.replace(/[^a-z0-9]+/gi, '-').slice(0, 40)}`).catch(() => {});
      throw e;
    }
  });
}

// The open item editor: its mode ("view" or "edit"), its title and its name field's
// value; null while no editor is open.
export const editorState = () =>
  driver().executeScript(`
    const e = document.querySelector('[data-testid="item-editor"]');
    if (!e) return null;
    const t = e.querySelector('[data-testid="editor-title"]');
    const name = e.querySelector('[data-testid="editor-name"]');
    return { mode: e.dataset.mode, title: t ? t.textContent : null, name: name ? name.value : null };`);

// Waits until the editor's state holds every value of `expected`.
export async function waitForEditor(expected, label) {
  await eventually(async () => {
    const s = await editorState();
    return s && Object.entries(expected).every(([k, v]) => s[k] === v);
  }, label).catch(async (e) => {
    throw new Error(`${e.message}; the editor is ${JSON.stringify(await editorState())}`);
  });
}

// Waits for the editor's view of the item named `name`.
export const waitForView = (name) => waitForEditor({ mode: 'view', title: name }, `editor shows ${name}`);

// Clicks the list row named `name` as a person would (the row takes the keyboard).
export async function clickRow(name) {
  const find = () =>
    driver().executeScript(
      `return [...document.querySelectorAll('[data-testid="item-row"]')]
         .find((r) => r.querySelector('[data-testid="item-name"]').textContent.trim() === arguments[0]) ?? null;`,
      name,
    );
  // A row that was just saved or imported shows once the list has reloaded.
  const row = await eventually(find, `the row ${name} is listed`).catch(() => null);
  if (!row) {
    const rows = await driver().executeScript(
      `return [...document.querySelectorAll('[data-testid="item-name"]')].map((n) => n.textContent.trim());`);
    throw new Error(`no row ${name}; rows are ${JSON.stringify(rows)}`);
  }
  await bounded(row.click(), `click the row ${name}`);
}

// Opens the item named `name` from the list and waits for its view.
export async function openRow(name) {
  await clickRow(name);
  await waitForView(name);
}

// ---- end of the shared steps ----

// Records every content security policy violation of the page from now on (WebKit
// only reports them on its console); `policyViolations()` answers them, or null when
// the page was reloaded since and the record is gone.
export async function watchPolicyViolations() {
  await bounded(driver().executeScript(`
    window.__e2eViolations = [];
    document.addEventListener('securitypolicyviolation', (e) =>
      window.__e2eViolations.push([e.violatedDirective, e.blockedURI, e.sample].join(' ')));`), 'watch violations');
}

export function policyViolations() {
  return bounded(driver().executeScript('return window.__e2eViolations ?? null;'), 'read violations');
}

// Presses `keys` on whatever has the focus: the last one pressed and released while
// the others (modifiers) are held, as press(Key.SHIFT, Key.TAB).
export async function press(...keys) {
  const actions = driver().actions();
  const modifiers = keys.slice(0, -1);
  for (const m of modifiers) actions.keyDown(m);
  actions.sendKeys(keys.at(-1));
  for (const m of [...modifiers].reverse()) actions.keyUp(m);
  await bounded(actions.perform(), `press ${keys.length} keys`);
}

// Starts the program under test as a person starts it (no driver) with `args` and the
// environment changed by `changes` (a value of undefined removes the variable). Its
// output goes to <artifacts>/<name>.log and is kept. Answers { pid, exited, output,
// stop, crash, endGroup }: `exited` settles with { code, signal } once the program has
// ended and its output is read, `output()` is what it wrote so far, `stop(signal)` ends
// it and waits (bounded; SIGKILL when it lingers). The program runs in a process group
// of its own: what it started (WebKit's helper processes) is ended with it, so nothing
// left behind holds its output open and keeps this test file from ending. `crash()`
// kills the program alone with SIGKILL, as a crash or `kill -9` does, and waits: what
// it started runs on until `endGroup()` (or a later `stop`) ends it.
export function launchProgram(name, args = [], changes = {}) {
  const environment = { ...process.env, ...changes };
  for (const [key, value] of Object.entries(changes)) if (value === undefined) delete environment[key];
  const child = spawn(env('E2E_APP'), args, { env: environment, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  const log = fs.createWriteStream(path.join(env('E2E_ARTIFACTS'), `${name}.log`));
  let text = '';
  for (const stream of [child.stdout, child.stderr]) {
    stream.on('data', (chunk) => {
      text += chunk;
      if (!log.writableEnded) log.write(chunk);
    });
  }
  const signalGroup = (signal) => {
    try {
      process.kill(-child.pid, signal);
    } catch {
      // the group is gone already
    }
  };
  let crashed = false;
  const exited = new Promise((resolve) => {
    child.once('exit', (code, signal) => {
      if (!crashed) signalGroup('SIGKILL'); // whatever it left running
      // Its output pipes close once the group is gone; should one stay open (held by
      // what a crashed program left running), stop reading it rather than wait.
      const drained = new Promise((done) => child.once('close', done));
      bounded(drained, `${name}'s output closes`, crashed ? 1_000 : 5_000)
        .catch(() => {
          child.stdout.destroy();
          child.stderr.destroy();
        })
        .then(() => {
          log.end();
          resolve({ code, signal });
        });
    });
  });
  return {
    pid: child.pid,
    exited,
    output: () => text,
    async stop(signal = 'SIGTERM') {
      if (child.exitCode !== null || child.signalCode !== null) {
        if (crashed) signalGroup('SIGKILL');
        return exited;
      }
      signalGroup(signal);
      return bounded(exited, `${name} ends`, 10_000).catch(() => {
        signalGroup('SIGKILL');
        return exited;
      });
    },
    async crash() {
      crashed = true;
      child.kill('SIGKILL');
      return bounded(exited, `${name} ends when killed`, 10_000);
    },
    endGroup() {
      signalGroup('SIGKILL');
    },
  };
}
