// End-to-end tests of what the window writes into the Downloads folder, in the real
// window: a certificate item validated and downloaded as PEM, DER, CA bundle and PFX;
// a CSV from another manager imported through the import dialog with its folders
// recreated; a password changed twice in the editor; the vault exported as JSON (with
// the password history) and as CSV. Every file is read back from the
// session's own home folder (run-e2e.sh gives each file a HOME with an empty Downloads
// folder, E2E_HOME) and checked with node and the openssl command line. Then an import
// whose dialog is closed while it saves, a file whose first row the person importing
// reads the other way, a file in a legacy character set read in another one and back,
// and last a Windows-1250 sheet imported at the window's default size, its Import
// button clicked as a person clicks it.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  Key, bounded, byTestId, click, driver, env, eventually, forgetToasts, invoke, openRow, press, register, screenshot,
  startWindow, stopWindow, type, visible, waitForToast, waitForView, test,
} from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
// The stand-in server serves every test file of the run: an address of its own.
const EMAIL = `files-${process.pid}@example.com`;
const CERT_ITEM = 'Ma clé';
const CERT_FILE = 'Ma_cl_';
const PFX_PASSPHRASE = 'pfx pass-phrase 7';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwell-files-e2e-'));

// The openssl command line, bounded; its standard output.
function openssl(args, input) {
  return execFileSync('openssl', args, { input, timeout: 15_000, stdio: ['pipe', 'pipe', 'pipe'] }).toString('utf8');
}

// A root CA (RSA) and a leaf certificate it signed (P-256, SEC1 key), made for this run:
// the keys by node, the certificates by openssl (node cannot sign X.509).
function makeCertificates() {
  const ca = crypto.generateKeyPairSync('rsa', { modulusLength: 2048 });
  const leaf = crypto.generateKeyPairSync('ec', { namedCurve: 'P-256' });
  const file = (name, text) => {
    const p = path.join(work, name);
    fs.writeFileSync(p, text, { mode: 0o600 });
    return p;
  };
  const caKey = file('ca.key', ca.privateKey.export({ type: 'pkcs8', format: 'pem' }));
  const leafKeyPem = leaf.privateKey.export({ type: 'sec1', format: 'pem' });
  const leafKey = file('leaf.key', leafKeyPem);
  const caPem = path.join(work, 'ca.pem');
  openssl(['req', '-x509', '-new', '-key', caKey, '-sha256', '-days', '30', '-subj', '/CN=Tarnwell E2E Root/O=Tarnwell',
    '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign,cRLSign', '-out', caPem]);
  const csr = path.join(work, 'leaf.csr');
  openssl(['req', '-new', '-key', leafKey, '-subj', '/CN=files.example.com/O=Tarnwell E2E', '-out', csr]);
  const ext = file('leaf.ext', 'subjectAltName=DNS:files.example.com,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n');
  const leafPem = path.join(work, 'leaf.pem');
  // A serial with the high bit set, so its encoding carries a leading 00.
  openssl(['x509', '-req', '-in', csr, '-CA', caPem, '-CAkey', caKey, '-set_serial', '0x8F12AB', '-sha256',
    '-days', '30', '-extfile', ext, '-out', leafPem]);
  return {
    leafPem: fs.readFileSync(leafPem, 'utf8').trim(),
    leafKeyPem: leafKeyPem.trim(),
    leafPublic: leaf.publicKey.export({ type: 'spki', format: 'der' }),
    caPem: fs.readFileSync(caPem, 'utf8').trim(),
  };
}

// The DER bytes of every CERTIFICATE block of a PEM text, read without the program's
// own reader.
function pemCertificates(text) {
  return [...text.matchAll(/-----BEGIN CERTIFICATE-----\r?\n([\s\S]*?)-----END CERTIFICATE-----/g)].map((m) =>
    Buffer.from(m[1].replace(/\s+/g, ''), 'base64'));
}

// A CSV reader for the tests (RFC 4180: quotes doubled, line ends inside quotes kept),
// independent of the page's own.
function readCsvForTest(text) {
  const rows = [];
  let row = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { cell += '"'; i += 1; } else if (c === '"') quoted = false; else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(cell); cell = ''; } else if (c === '\r' && text[i + 1] === '\n') {
      row.push(cell); rows.push(row); row = []; cell = ''; i += 1;
    } else cell += c;
  }
  row.push(cell);
  rows.push(row);
  return rows;
}

// Sets a field's text as a paste would: the driver types no line feeds, and typing a
// PEM block key by key is slow.
async function paste(testId, text) {
  const element = await visible(testId);
  await bounded(driver().executeScript(`
    const [el, text] = arguments;
    const proto = el.tagName === 'TEXTAREA' ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, text);
    el.dispatchEvent(new Event('input', { bubbles: true }));`, element, text), `paste into ${testId}`);
}

// Waits for a toast that `match` accepts (the page records every toast it shows) and
// answers it; fails early on an error toast.
const toastMatching = (match, label) => waitForToast(match, { label, failOnError: true });

// Waits until every toast has left the page (each lives 2.6 s), so screenshots show
// the dialogs.
const noToasts = () => eventually(
  async () => (await driver().executeScript('return document.querySelectorAll(\'[data-testid="toast"]\').length;')) === 0,
  'the toasts go');

const rowNames = () => driver().executeScript(
  `return [...document.querySelectorAll('[data-testid="item-row"]')]
     .map((r) => r.querySelector('[data-testid="item-name"]').textContent.trim()).sort();`);

const folderRows = () => driver().executeScript(
  `return [...document.querySelectorAll('[data-testid="folder-row"]')].map((r) => ({
     id: r.dataset.id, name: r.querySelector('.nav-name').textContent.trim(),
     text: r.textContent.trim() }));`);

const dialogClosed = () =>
  eventually(async () => (await driver().findElements(byTestId('ie-dialog'))).length === 0, 'the dialog closes');

// Imports what the preview shows, checks the done view's count and closes the dialog.
async function importShown(count) {
  await click('ie-import');
  await visible('ie-done-view');
  assert.equal(await (await visible('ie-done-count')).getText(), String(count));
  await click('ie-done');
  await dialogClosed();
}

// The file the window saved under Downloads/<name>, once it is there.
function savedFile(name) {
  const file = path.join(env('E2E_HOME'), 'Downloads', name);
  assert.ok(fs.existsSync(file), `${file} exists`);
  assert.equal(fs.lstatSync(file).mode & 0o777, 0o600, `${name} is readable by its owner only`);
  return file;
}

let server = null;
let signedIn = false;
let certs = null;

before(async () => {
  server = process.env.E2E_SERVER_URL ?? null;
  certs = makeCertificates();
  await startWindow();
  if (server) {
    await register(server, EMAIL, PASSWORD);
    signedIn = true;
  }
});

after(async () => {
  await stopWindow();
  fs.rmSync(work, { recursive: true, force: true });
});

describe('certificates', () => {
  let saved = false;

  test('a certificate item with its key and chain is saved', async (t) => {
    if (!signedIn) return t.skip('the stand-in server is not built');
    await click('new-item-button');
    await visible('editor-name');
    await click('type-chip-sslcert');
    await paste('editor-name', CERT_ITEM);
    await paste('field-certificate', certs.leafPem);
    await paste('field-private-key', certs.leafKeyPem);
    await paste('field-chain', certs.caPem);
    await click('editor-save');
    await eventually(async () => driver().executeScript(`
      const e = document.querySelector('[data-testid="item-editor"]');
      return e?.dataset.mode === 'view'
        && e.querySelector('[data-testid="editor-title"]')?.textContent === arguments[0];`,
    CERT_ITEM), 'the saved certificate in view mode');
    saved = true;
  });

  test('"Validate" shows the certificate table', async (t) => {
    if (!saved) return t.skip('no certificate item');
    await click('cert-validate');
    const table = await visible('cert-info');
    const rows = await driver().executeScript(`
      const info = arguments[0];
      return Object.fromEntries([...info.querySelectorAll('tr')].map((r) =>
        [r.querySelector('th').textContent, r.querySelector('td').textContent]));`, table);
    const x509 = new crypto.X509Certificate(certs.leafPem);
    const time = (t) => t.replace(/ GMT$/, ' +00:00');
    assert.deepEqual(rows, {
      Subject: 'CN=files.example.com, O=Tarnwell E2E',
      Issuer: 'CN=Tarnwell E2E Root, O=Tarnwell',
      Serial: '00:8F:12:AB',
      'Valid from': time(x509.validFrom),
      'Valid to': time(x509.validTo),
      SANs: 'DNS:files.example.com, IP:127.0.0.1',
      Key: 'id-ecPublicKey (EC)',
      Signature: 'sha256WithRSAEncryption',
      'SHA-256': x509.fingerprint256,
    });
    assert.equal(await (await visible('cert-status')).getText(), 'Valid');
    await bounded(driver().executeScript('arguments[0].scrollIntoView({ block: "end" })', table), 'show the table');
    await screenshot('files-cert-validated');
  });

  test('each download button writes its file into Downloads and names it in a toast', async (t) => {
    if (!saved) return t.skip('no certificate item');
    const downloads = path.join(env('E2E_HOME'), 'Downloads');
    const leafDer = new crypto.X509Certificate(certs.leafPem).raw;
    const caDer = new crypto.X509Certificate(certs.caPem).raw;

    const download = async (target, name) => {
      const expected = `Saved to ${path.join(downloads, name)}`;
      await forgetToasts();
      await click(`cert-download-${target}`);
      await toastMatching((text) => text === expected, `the toast of ${target}`);
      return savedFile(name);
    };

    // PEM and CA bundle: the certificate, then the chain, in 64-column lines ending CR LF.
    for (const [target, name] of [['pem', `${CERT_FILE}.pem`], ['cabundle', `${CERT_FILE}.ca-bundle.pem`]]) {
      const text = fs.readFileSync(await download(target, name), 'utf8');
      assert.deepEqual(pemCertificates(text), [leafDer, caDer], `${target} holds the certificate and its chain`);
      assert.ok(text.endsWith('\r\n') && !/[^\r]\n/.test(text), `${target} ends every line with CR LF`);
      assert.ok(text.split('\r\n').every((line) => line.length <= 64), `${target} lines are at most 64 columns`);
    }

    // DER: the certificate's bytes, which openssl reads as DER.
    const der = await download('der', `${CERT_FILE}.der`);
    assert.deepEqual(fs.readFileSync(der), leafDer);
    assert.match(openssl(['x509', '-inform', 'der', '-in', der, '-noout', '-subject', '-serial']),
      /subject=CN = files\.example\.com, O = Tarnwell E2E\nserial=8F12AB/);

    // PFX with a passphrase typed in view mode: opens in OpenSSL 3 without -legacy and
    // holds the certificate, the first chain certificate and the matching key.
    assert.equal(await (await visible('cert-download-pfx')).isEnabled(), true);
    await type('cert-passphrase', PFX_PASSPHRASE);
    const pfx = await download('pfx', `${CERT_FILE}.pfx`);
    const info = openssl(['pkcs12', '-info', '-nokeys', '-in', pfx, '-passin', `pass:${PFX_PASSPHRASE}`]);
    assert.match(info, /friendlyName: tarnwell/);
    assert.deepEqual(pemCertificates(info), [leafDer, caDer]);
    const keyPem = openssl(['pkcs12', '-nocerts', '-noenc', '-in', pfx, '-passin', `pass:${PFX_PASSPHRASE}`]);
    const key = crypto.createPrivateKey(keyPem.slice(keyPem.indexOf('-----BEGIN')));
    assert.deepEqual(crypto.createPublicKey(key).export({ type: 'spki', format: 'der' }), certs.leafPublic,
      'the PFX holds the certificate\'s own key');
    assert.throws(() => openssl(['pkcs12', '-info', '-nokeys', '-in', pfx, '-passin', 'pass:wrong']),
      'a wrong passphrase does not open it');
    // Without a passphrase: a file under the empty password.
    await type('cert-passphrase', '');
    const open = await download('pfx', `${CERT_FILE}.pfx`);
    assert.deepEqual(pemCertificates(openssl(['pkcs12', '-info', '-nokeys', '-in', open, '-passin', 'pass:'])),
      [leafDer, caDer]);
    await screenshot('files-cert-downloaded');
  });

  test('without a Downloads folder a download fails with the system\'s text and creates none', async (t) => {
    if (!saved) return t.skip('no certificate item');
    const downloads = path.join(env('E2E_HOME'), 'Downloads');
    const moved = `${downloads}.moved`;
    fs.renameSync(downloads, moved);
    try {
      await forgetToasts();
      await click('cert-download-pem');
      await waitForToast('No such file or directory (os error 2)', { kind: 'error' });
      assert.equal(fs.existsSync(downloads), false, 'no Downloads folder is created');
    } finally {
      fs.renameSync(moved, downloads);
    }
  });

  test('the audit trail records each successful conversion and download, and nothing for a failed one', async (t) => {
    if (!saved) return t.skip('no certificate item');
    const listed = await invoke('list_items');
    assert.equal(listed.ok, true, listed.error);
    const id = listed.value.find((i) => i.name === CERT_ITEM)?.id;
    assert.ok(id, 'the certificate item is listed');
    // Five downloads went through (PEM, CA bundle, DER, two PFX); the events are sent
    // without waiting, so they may still be on their way.
    const want = JSON.stringify({ 'cert.convert': 5, 'cert.download': 5 });
    let counts = {};
    await eventually(async () => {
      const audit = await invoke('item_audit', { itemId: id });
      assert.equal(audit.ok, true, audit.error);
      counts = {};
      for (const e of audit.value) counts[e.action] = (counts[e.action] ?? 0) + 1;
      return JSON.stringify(Object.fromEntries(Object.entries(counts).sort())) === want;
    }, 'the audit trail').catch((err) => assert.fail(`${err.message}: ${JSON.stringify(counts)}`));
  });
});

// A LastPass export with two groups; " personal " folds into "Personal". Line feeds
// only: a CR inside a quoted cell would stay part of the value.
const IMPORT_CSV = [
  'url,username,password,totp,extra,name,grouping,fav',
  'https://mail.example.com,ada@example.com,"pa,ss""word1",JBSWY3DPEHPK3PXP,"Line one',
  'line two",Mail,Work,1',
  'https://git.example.com/login,ada,gitpass-2,,,Git,Work,0',
  'https://bank.example.com,ada.l,bank pass 3,,Checking account,Bank,Personal,0',
  'https://shop.example.com,shopper,shop-4,,,Shop, personal ,0',
].join('\n');

// Git's passwords: the imported one, then two changes made in the editor before the
// exports.
const GIT_PASSWORDS = ['gitpass-2', 'gitpass-2 changed once', 'gitpass-2 changed twice'];

// The imported items as the exports find them (Git with its last password).
const IMPORTED = [
  { name: 'Mail', username: 'ada@example.com', password: 'pa,ss"word1', url: 'https://mail.example.com',
    notes: 'Line one\nline two', totp: 'JBSWY3DPEHPK3PXP', favorite: true, folder: 'Work' },
  { name: 'Git', username: 'ada', password: GIT_PASSWORDS[2], url: 'https://git.example.com/login', notes: '',
    totp: '', favorite: false, folder: 'Work' },
  { name: 'Bank', username: 'ada.l', password: 'bank pass 3', url: 'https://bank.example.com',
    notes: 'Checking account', totp: '', favorite: false, folder: 'Personal' },
  { name: 'Shop', username: 'shopper', password: 'shop-4', url: 'https://shop.example.com', notes: '', totp: '',
    favorite: false, folder: 'Personal' },
];

describe('import and export', () => {
  let imported = false;

  test('a CSV with two groups imports into recreated folders', async (t) => {
    if (!signedIn) return t.skip('the stand-in server is not built');
    const csv = path.join(work, 'lastpass export.csv');
    fs.writeFileSync(csv, IMPORT_CSV);
    await noToasts();
    await click('import-export-button');
    await visible('ie-dialog');
    await visible('ie-drop');
    // The file chooser's input, as a chosen file reaches it.
    const input = await bounded(driver().findElement(byTestId('ie-file')), 'find the file input');
    await bounded(input.sendKeys(csv), 'choose the CSV');
    await visible('ie-summary');
    assert.equal(await (await visible('ie-format')).getText(), 'LastPass (CSV)');
    assert.match(await (await visible('ie-summary')).getText(), /4 items found · lastpass export\.csv/);
    const preview = await driver().executeScript(
      `return [...document.querySelectorAll('[data-testid="ie-preview"] .ie-row')]
         .map((r) => r.innerText.replace(/\\s+/g, ' ').trim());`);
    assert.deepEqual(preview, [
      'Mail ada@example.com TOTP Work', 'Git ada Work', 'Bank ada.l Personal', 'Shop shopper personal',
    ]);
    assert.equal(await (await visible('ie-destination')).getAttribute('value'), 'recreate');
    await screenshot('files-import-preview');

    await forgetToasts();
    await click('ie-import');
    await visible('ie-done-view');
    assert.equal(await (await visible('ie-done-count')).getText(), '4');
    await toastMatching((text) => text === 'Imported 4 items', 'the import toast');
    await screenshot('files-import-done');
    await click('ie-done');
    await dialogClosed();

    // Two folders, one per group whatever its case and spaces, each with its two items.
    await eventually(async () => (await folderRows()).length === 2, 'two folders');
    const folders = await folderRows();
    assert.deepEqual(folders.map((f) => f.name).sort(), ['Personal', 'Work']);
    await eventually(async () => (await rowNames()).length === 5, 'five items in the list');
    assert.deepEqual(await rowNames(), ['Bank', 'Git', 'Ma clé', 'Mail', 'Shop']);
    for (const [folder, names] of [['Work', ['Git', 'Mail']], ['Personal', ['Bank', 'Shop']]]) {
      const id = folders.find((f) => f.name === folder).id;
      const row = await bounded(driver().findElement({ css: `[data-testid="folder-row"][data-id="${id}"]` }), folder);
      await bounded(row.click(), `open ${folder}`);
      await eventually(async () => JSON.stringify(await rowNames()) === JSON.stringify(names),
        `${folder} lists ${names}`);
    }
    await screenshot('files-import-folders');
    await click('scope-all');
    imported = true;
  });

  // The stored history of the item named `name`: its old passwords, newest first.
  async function historyOf(name) {
    const listed = await invoke('list_items');
    assert.equal(listed.ok, true, listed.error);
    const ids = listed.value.filter((i) => i.name === name).map((i) => i.id);
    const histories = [];
    for (const id of ids) {
      const got = await invoke('get_item', { id });
      assert.equal(got.ok, true, got.error);
      histories.push(got.value.passwordHistory);
    }
    return histories;
  }

  let gitHistory = null;

  test('a password changed twice in the editor keeps both old passwords', async (t) => {
    if (!imported) return t.skip('nothing imported');
    await openRow('Git');
    for (const password of GIT_PASSWORDS.slice(1)) {
      await click('editor-edit');
      await type('field-password', password);
      await click('editor-save');
      await waitForView('Git');
    }
    const [history] = await historyOf('Git');
    assert.deepEqual(history.map((h) => h.password), [GIT_PASSWORDS[1], GIT_PASSWORDS[0]]);
    assert.ok(history.every((h) => /^[0-9]+$/.test(h.changedAt)), JSON.stringify(history));
    gitHistory = history;
  });

  const exported = {};

  // Opens the dialog on its export tab, exports in `format` and answers the saved file.
  async function exportAs(format, count) {
    await click('import-export-button');
    await visible('ie-dialog');
    await click('ie-tab-export');
    const select = await visible('ie-export-format');
    await bounded(select.findElement({ css: `option[value="${format}"]` }).click(), `choose ${format}`);
    if (format === 'json') {
      await noToasts();
      await screenshot('files-export-tab');
    }
    // Named by the date in UTC when the page built it (read before and after the click,
    // in case midnight falls in between).
    const stamp = () => new Date().toISOString().slice(0, 10);
    const names = new Set([`tarnwell-export-${stamp()}.${format}`]);
    await forgetToasts();
    await click('ie-export');
    names.add(`tarnwell-export-${stamp()}.${format}`);
    const prefix = `Exported ${count} items → ${path.join(env('E2E_HOME'), 'Downloads')}/`;
    const toast = await toastMatching((text) => text.startsWith(prefix) && names.has(text.slice(prefix.length)),
      `the ${format} export toast`);
    await dialogClosed();
    exported[format] = savedFile(toast.text.slice(prefix.length));
    return fs.readFileSync(exported[format], 'utf8');
  }

  test('the JSON export carries every imported item with its folder, type, data and password history', async (t) => {
    if (!imported) return t.skip('nothing imported');
    if (!gitHistory) return t.skip('Git\'s password was not changed');
    const doc = JSON.parse(await exportAs('json', 5));
    assert.equal(doc.format, 'tarnwell');
    assert.equal(doc.version, 1);
    const byName = new Map(doc.items.map((i) => [i.name, i]));
    assert.equal(byName.size, 5);
    for (const want of IMPORTED) {
      const got = byName.get(want.name);
      assert.ok(got, `${want.name} is exported`);
      assert.deepEqual(Object.keys(got), ['name', 'username', 'password', 'url', 'notes', 'totp', 'favorite', 'folder',
        'fields', 'type', 'data', 'passwordHistory']);
      const rest = { fields: undefined, type: undefined, data: undefined, passwordHistory: undefined };
      assert.deepEqual({ ...got, ...rest }, { ...want, ...rest });
      assert.deepEqual([got.fields, got.type, got.data], [[], 'login', {}]);
      assert.deepEqual(got.passwordHistory, want.name === 'Git' ? gitHistory : [], `${want.name}'s history`);
    }
    // The certificate item keeps its type and values.
    const cert = byName.get(CERT_ITEM);
    assert.equal(cert.type, 'sslcert');
    assert.equal(cert.folder, '');
    assert.deepEqual({ certificate: cert.data.certificate, privateKey: cert.data.privateKey, chain: cert.data.chain },
      { certificate: certs.leafPem, privateKey: certs.leafKeyPem, chain: certs.caPem });
  });

  test('the CSV export carries every imported item in the Bitwarden columns', async (t) => {
    if (!imported) return t.skip('nothing imported');
    if (!gitHistory) return t.skip('Git\'s password was not changed');
    const text = await exportAs('csv', 5);
    assert.ok(!text.endsWith('\n'), 'no line end after the last row');
    const [header, ...rows] = readCsvForTest(text);
    assert.deepEqual(header, ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'login_uri', 'login_username',
      'login_password', 'login_totp']);
    assert.equal(rows.length, 5);
    const byName = new Map(rows.map((r) => [r[3], r]));
    for (const want of IMPORTED) {
      assert.deepEqual(byName.get(want.name), [want.folder, want.favorite ? '1' : '', 'login', want.name, want.notes,
        '', want.url, want.username, want.password, want.totp]);
    }
    assert.deepEqual(byName.get(CERT_ITEM).slice(0, 4), ['', '', 'login', CERT_ITEM]);
  });

  test('the exported files read back in the import dialog, and our JSON gives back every item and history', async (t) => {
    if (!imported) return t.skip('nothing imported');
    if (!exported.json || !exported.csv) return t.skip('not exported');
    const choose = async (format) => {
      await visible('ie-drop');
      const input = await bounded(driver().findElement(byTestId('ie-file')), 'find the file input');
      await bounded(input.sendKeys(exported[format]), `choose the ${format} export`);
      return (await visible('ie-summary')).getText();
    };
    await noToasts();
    await click('import-export-button');
    // The CSV has no place for the certificate's values: its row holds a name alone and
    // is skipped as empty.
    assert.ok((await choose('csv')).startsWith('Bitwarden (CSV) 4 items found'));
    assert.equal(await (await visible('ie-skipped')).getText(), '1 empty row(s) skipped.');
    await click('ie-choose-another');
    assert.ok((await choose('json')).startsWith('Tarnwell (JSON) 5 items found'));
    await screenshot('files-import-own-json');

    // Imported again into the vault root, every item comes back as it was, certificate
    // and Git's old passwords included: a second copy of each, alike but for id, folder
    // and times.
    const destination = await visible('ie-destination');
    await bounded(destination.findElement({ css: 'option[value="root"]' }).click(), 'choose the vault root');
    await importShown(5);
    const listed = await invoke('list_items');
    assert.equal(listed.ok, true, listed.error);
    assert.equal(listed.value.length, 10);
    const copies = new Map();
    for (const summary of listed.value) {
      const got = await invoke('get_item', { id: summary.id });
      assert.equal(got.ok, true, got.error);
      const { id, folderId, createdAt, updatedAt, ...kept } = got.value;
      copies.set(kept.name, [...(copies.get(kept.name) ?? []), { kept, folderId }]);
    }
    for (const [name, pair] of copies) {
      assert.equal(pair.length, 2, `${name} twice`);
      assert.deepEqual(pair[0].kept, pair[1].kept, `${name} comes back alike`);
      const atRoot = pair.filter((c) => c.folderId === '').length;
      assert.equal(atRoot, name === CERT_ITEM ? 2 : 1, `${name}: the new copy at the root`);
    }
    assert.equal(copies.get(CERT_ITEM)[0].kept.type, 'sslcert');
    assert.deepEqual(await historyOf('Git'), [gitHistory, gitHistory], 'both copies of Git hold both old passwords');
  });
});

describe('an import outlives its dialog', () => {
  test('closing the dialog while saving does not stop the loop', async (t) => {
    if (!signedIn) return t.skip('the stand-in server is not built');
    const listed = await invoke('list_items');
    assert.equal(listed.ok, true, listed.error);
    const before = listed.value.length;
    const count = 150;
    const csv = path.join(work, 'many.csv');
    fs.writeFileSync(csv, ['name,username,password', ...Array.from({ length: count }, (_, i) =>
      `Later ${String(i).padStart(3, '0')},user${i},pw-${i}`)].join('\n'));
    await noToasts();
    await click('import-export-button');
    await visible('ie-drop');
    await bounded((await driver().findElement(byTestId('ie-file'))).sendKeys(csv), 'choose the CSV');
    assert.match(await (await visible('ie-summary')).getText(), new RegExp(`${count} items found`));
    await forgetToasts();
    await click('ie-import');
    await click('ie-close');
    await dialogClosed();
    const stillSaving = await invoke('list_items');
    assert.ok(stillSaving.value.length < before + count, 'the dialog closed before the loop ended');
    await toastMatching((text) => text === `Imported ${count} items`, 'the toast after the dialog closed');
    await eventually(async () => (await rowNames()).some((n) => n.startsWith('Later ')), 'the list reloads');
    const after = await invoke('list_items');
    assert.equal(after.value.filter((i) => i.name.startsWith('Later ')).length, count);
  });
});

// A headerless file whose first record is made of column words: no rule can tell it
// from a header, so the preview says how the first row was read and lets the person
// importing decide, by mouse or keyboard; the import makes the items on screen.
describe('the first row of a file no rule can tell', () => {
  const previewRows = () => driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="ie-preview"] .ie-row')]
       .map((r) => r.innerText.replace(/\\s+/g, ' ').trim());`);
  const switchState = () => driver().executeScript(
    `const box = document.querySelector('[data-testid="ie-first-row"]');
     return { checked: box.checked, focused: document.activeElement === box, label: box.closest('label').innerText.trim() };`);

  test('the preview follows the switch, and the import uses the choice on screen', async (t) => {
    if (!signedIn) return t.skip('the stand-in server is not built');
    const csv = path.join(work, 'no header.csv');
    fs.writeFileSync(csv, ['Email,login,password,,', 'Mail,ada,m41l-pw,,', 'Bank,ada.l,b4nk-pw,,'].join('\n'));
    const before = (await invoke('list_items')).value.length;
    await noToasts();
    await click('import-export-button');
    await visible('ie-drop');
    await bounded((await driver().findElement(byTestId('ie-file'))).sendKeys(csv), 'choose the CSV');
    await visible('ie-first-row');
    assert.deepEqual(await switchState(), { checked: true, focused: false, label: 'The first row names the columns' });
    assert.match(await (await visible('ie-summary')).getText(), /2 items found/);
    assert.deepEqual(await previewRows(), ['Mail Mail 1f', 'Bank Bank 1f']);

    // The keyboard: the switch takes the focus and Space turns it.
    await driver().executeScript('document.querySelector(\'[data-testid="ie-first-row"]\').focus();');
    await press(Key.SPACE);
    await eventually(async () => (await switchState()).checked === false, 'Space turns the switch off');
    assert.equal((await switchState()).focused, true);
    assert.match(await (await visible('ie-summary')).getText(), /3 items found/);
    assert.deepEqual(await previewRows(), ['Untitled — 3f', 'Untitled — 3f', 'Untitled — 3f']);
    assert.equal(await (await visible('ie-warning')).getText(),
      'The file has no header row; every cell was kept as a hidden field.');
    await screenshot('files-import-first-row-off');

    // The mouse, on its label, turns it back and forth.
    const label = await bounded(driver().findElement({ css: '.ie-check' }), 'find the switch label');
    await bounded(label.click(), 'click the label');
    await eventually(async () => (await previewRows()).length === 2, 'the header reading again');
    await bounded(label.click(), 'click the label again');
    await eventually(async () => (await previewRows()).length === 3, 'every row an entry again');
    assert.equal(await (await visible('ie-import')).getText(), 'Import 3 items');

    await importShown(3);
    const listed = await invoke('list_items');
    assert.equal(listed.value.length, before + 3);
    const untitled = listed.value.filter((i) => i.name === 'Untitled');
    const saved = [];
    for (const { id } of untitled) {
      const got = await invoke('get_item', { id });
      assert.equal(got.ok, true, got.error);
      saved.push(got.value.fields.map((f) => [f.label, f.value, f.hidden]));
    }
    const cells = (...values) => values.map((value, i) => [`Column ${i + 1}`, value, true]);
    assert.deepEqual(saved.sort((a, b) => a[0][1].localeCompare(b[0][1])), [
      cells('Bank', 'ada.l', 'b4nk-pw'),
      cells('Email', 'login', 'password'),
      cells('Mail', 'ada', 'm41l-pw'),
    ]);
  });
});

// A spreadsheet's CSV saved on a Russian Windows: Windows-1251 bytes. The preview names
// the set it guessed in a select; another set reads the file again, and the import
// stores what the preview shows, letter for letter.
describe('a file in a legacy character set', () => {
  const FOLDER = 'Кириллица';
  // Every letter of the alphabet, both cases, in the passwords.
  const ENTRIES = [
    { name: 'Почта', username: 'ada', password: 'пароль1' },
    { name: 'Банк', username: 'ada.l', password: 'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ-2' },
    { name: 'Форум', username: 'ada.f', password: 'абвгдеёжзийклмнопрстуфхцчшщъыьэюя 3' },
  ];
  const TEXT = ['Название,Логин,Пароль,Папка', ...ENTRIES.map((e) => `${e.name},${e.username},${e.password},${FOLDER}`)]
    .join('\r\n');
  // Windows-1251 by hand: ASCII as is, А–я (U+0410–U+044F) as 0xC0–0xFF, Ё and ё as
  // 0xA8 and 0xB8.
  const cp1251 = (text) => Buffer.from([...text].map((c) => {
    const u = c.charCodeAt(0);
    if (u === 0x401) return 0xa8;
    if (u === 0x451) return 0xb8;
    return u >= 0x410 && u <= 0x44f ? u - 0x350 : u;
  }));
  const previewRows = () => driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="ie-preview"] .ie-row')]
       .map((r) => r.innerText.replace(/\\s+/g, ' ').trim());`);
  const charset = () => driver().executeScript(
    `const select = document.querySelector('[data-testid="ie-charset"]');
     const busy = document.querySelector('[data-testid="ie-summary"]').getAttribute('aria-busy') === 'true';
     return { value: select.value, label: select.selectedOptions[0].textContent, focused: document.activeElement === select,
       busy };`);
  const warnings = () => driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="ie-warning"]')].map((w) => w.textContent);`);

  // Chooses the set `id` in the select, as a person does with the keyboard: the select
  // has the focus, and keeps it while the file is read again.
  async function chooseSet(id) {
    const select = await visible('ie-charset');
    await bounded(driver().executeScript('arguments[0].focus();', select), 'focus the select');
    await bounded(select.findElement({ css: `option[value="${id}"]` }).click(), `choose ${id}`);
    await eventually(async () => {
      const now = await charset();
      return now.value === id && !now.busy;
    }, `the file read as ${id}`);
  }

  test('the preview names the set, follows another one and back, and the import stores every letter', async (t) => {
    if (!signedIn) return t.skip('the stand-in server is not built');
    const csv = path.join(work, 'windows-1251.csv');
    fs.writeFileSync(csv, cp1251(TEXT));
    await noToasts();
    await click('import-export-button');
    await visible('ie-drop');
    await bounded((await driver().findElement(byTestId('ie-file'))).sendKeys(csv), 'choose the CSV');
    await visible('ie-charset');
    const guessed = await charset();
    assert.equal(guessed.value, 'windows-1251');
    assert.match(guessed.label, /Windows-1251/);
    assert.match((await warnings())[0], /Windows-1251/);
    const shown = ENTRIES.map((e) => `${e.name} ${e.username} ${FOLDER}`);
    assert.deepEqual(await previewRows(), shown);
    assert.match(await (await visible('ie-summary')).getText(), /3 items found/);
    await screenshot('files-import-windows-1251');

    // The keyboard reaches the select from the switch above it.
    await bounded(driver().executeScript('document.querySelector(\'[data-testid="ie-first-row"]\').focus();'),
      'focus the switch');
    await press(Key.TAB);
    assert.equal((await charset()).focused, true, 'Tab goes from the switch to the select');

    await chooseSet('windows-1252');
    assert.equal((await charset()).focused, true, 'the select keeps the focus');
    assert.match((await warnings())[0], /Windows-1252/);
    const misread = await previewRows();
    assert.notDeepEqual(misread, shown);
    assert.ok(misread.every((row) => !/[А-яЁё]/.test(row)), JSON.stringify(misread));
    await screenshot('files-import-windows-1252');

    await chooseSet('windows-1251');
    assert.equal((await charset()).focused, true, 'the select keeps the focus');
    assert.deepEqual(await previewRows(), shown);
    assert.equal(await (await visible('ie-import')).getText(), 'Import 3 items');

    await importShown(3);
    const listed = await invoke('list_items');
    assert.equal(listed.ok, true, listed.error);
    for (const want of ENTRIES) {
      const ids = listed.value.filter((i) => i.name === want.name).map((i) => i.id);
      assert.equal(ids.length, 1, `${want.name} is stored once`);
      const got = await invoke('get_item', { id: ids[0] });
      assert.equal(got.ok, true, got.error);
      assert.deepEqual({ name: got.value.name, username: got.value.username, password: got.value.password },
        want, `${want.name} letter for letter`);
    }

    // The editor shows the password as stored.
    const folder = (await folderRows()).find((f) => f.name === FOLDER);
    assert.ok(folder, `the folder ${FOLDER} was created`);
    const row = await bounded(driver().findElement({ css: `[data-testid="folder-row"][data-id="${folder.id}"]` }),
      FOLDER);
    await bounded(row.click(), `open ${FOLDER}`);
    await openRow(ENTRIES[1].name);
    assert.equal(await (await visible('field-password')).getAttribute('value'), ENTRIES[1].password);
    await click('scope-all');
  });
});

// A Polish and Czech sheet saved on Windows: Windows-1250 bytes. At the window's default
// size the preview holds the first-row switch, the select, its warning and a full list
// of rows, and still shows its buttons whole: a plain click on Import (an element
// click, as a person's) imports what it shows, letter for letter.
describe('a Windows-1250 sheet at the window\'s default size', () => {
  const POLISH = 'Prywatne';
  const CZECH = 'Osobní';
  const ENTRIES = [
    ['Poczta Onet', 'ada.p', 'zażółć gęślą jaźń 1', POLISH],
    ['Bank Śląski', 'ada.b', 'ŻÓŁW-ąęłśźż-2', POLISH],
    ['Allegro', 'ada.a', 'Łódź Źdźbło Ćma 3', POLISH],
    ['Urząd Skarbowy', 'ada.u', 'ĄĘŁŚŹŻ ąęłśźż 4', POLISH],
    ['Forum Wędkarzy', 'ada.f', 'gęś-łąka-ćma 5', POLISH],
    ['Sklep Żabka', 'ada.z', 'żabka#Ż6', POLISH],
    ['Szkoła', 'ada.k', 'ślęczeć_nad_źródłem_7', POLISH],
    ['Pošta Seznam', 'ada.s', 'příliš žluťoučký kůň 8', CZECH],
    ['Česká spořitelna', 'ada.c', 'ČŘŠŽ-čřšž-ěů 9', CZECH],
    ['Daňový portál', 'ada.d', 'řeřicha&šťovík 10', CZECH],
    ['Škoda Auto', 'ada.o', 'Žížala*Čáp 11', CZECH],
    ['Fórum Řemesel', 'ada.r', 'ďábelské ódy 12', CZECH],
    ['Knihovna', 'ada.h', 'šílený řidič Ž 13', CZECH],
    ['Nemocnice', 'ada.n', 'úžasná čeština 14', CZECH],
  ].map(([name, username, password, folder]) => ({ name, username, password, folder }));
  const TEXT = ['Nazwa,Użytkownik,Hasło,Folder', ...ENTRIES.map((e) => `${e.name},${e.username},${e.password},${e.folder}`)]
    .join('\r\n');
  // Windows-1250 bytes, from node's own table of the set read backwards.
  const cp1250 = (text) => {
    const decoder = new TextDecoder('windows-1250');
    const byteOf = new Map();
    for (let b = 255; b >= 0; b -= 1) byteOf.set(decoder.decode(Uint8Array.of(b)), b);
    return Buffer.from([...text].map((c) => {
      assert.ok(byteOf.has(c), `${c} is in Windows-1250`);
      return byteOf.get(c);
    }));
  };
  // The import button's box, the dialog's and the window's, and what stands at the
  // button's middle.
  const geometry = () => driver().executeScript(
    `const box = (el) => { const r = el.getBoundingClientRect(); return { top: r.top, bottom: r.bottom, left: r.left, right: r.right }; };
     const button = document.querySelector('[data-testid="ie-import"]');
     const b = button.getBoundingClientRect();
     const atMiddle = document.elementFromPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
     return { button: box(button), dialog: box(document.querySelector('[data-testid="ie-dialog"]')),
       window: { top: 0, left: 0, bottom: innerHeight, right: innerWidth }, hit: atMiddle === button };`);
  const inside = (inner, outer) =>
    inner.top >= outer.top && inner.bottom <= outer.bottom && inner.left >= outer.left && inner.right <= outer.right;

  test('the select names Windows-1250, the buttons stay in view, and a click on Import stores every letter', async (t) => {
    if (!signedIn) return t.skip('the stand-in server is not built');
    const rect = await bounded(driver().manage().window().getRect(), 'window size');
    assert.deepEqual([rect.width, rect.height], [1000, 700], 'the window is at its default size');
    const csv = path.join(work, 'windows-1250.csv');
    fs.writeFileSync(csv, cp1250(TEXT));
    await noToasts();
    await click('import-export-button');
    await visible('ie-drop');
    await bounded((await driver().findElement(byTestId('ie-file'))).sendKeys(csv), 'choose the CSV');
    const select = await visible('ie-charset');
    assert.equal(await select.getAttribute('value'), 'windows-1250');
    assert.equal(await driver().executeScript('return arguments[0].selectedOptions[0].textContent;', select),
      'Windows-1250 (Central European)');
    assert.match(await (await visible('ie-warning')).getText(), /Windows-1250/);
    assert.equal(await (await visible('ie-first-row')).isSelected(), true);
    assert.match(await (await visible('ie-summary')).getText(), /14 items found/);
    await visible('ie-more');

    const seen = await geometry();
    assert.ok(inside(seen.button, seen.dialog) && inside(seen.dialog, seen.window) && seen.hit,
      `Import is whole in the dialog and the window: ${JSON.stringify(seen)}`);
    await screenshot('files-import-windows-1250');

    const button = await visible('ie-import');
    assert.equal(await button.getText(), 'Import 14 items');
    await bounded(button.click(), 'click Import');
    await visible('ie-done-view');
    assert.equal(await (await visible('ie-done-count')).getText(), '14');
    await click('ie-done');
    await dialogClosed();

    const listed = await invoke('list_items');
    assert.equal(listed.ok, true, listed.error);
    const folders = new Map((await folderRows()).map((f) => [f.id, f.name]));
    for (const want of ENTRIES) {
      const ids = listed.value.filter((i) => i.name === want.name).map((i) => i.id);
      assert.equal(ids.length, 1, `${want.name} is stored once`);
      const got = await invoke('get_item', { id: ids[0] });
      assert.equal(got.ok, true, got.error);
      assert.deepEqual({ name: got.value.name, username: got.value.username, password: got.value.password,
        folder: folders.get(got.value.folderId) }, want, `${want.name} letter for letter`);
    }
  });
});
