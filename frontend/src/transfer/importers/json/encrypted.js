// Exports whose values are encrypted, as text or as JSON: nothing of them can be
// read here, and the summary says so, naming the app when the file shows which.

import { columnTarget } from '../columns.js';
import { asArray, asObject, emptyResult, isObject } from '../common.js';
import { rememberingUpTo } from '../names.js';
import { findEntryLists } from './walker.js';

const encryptedWarning = (app) =>
  `This ${app === '' ? '' : `${app} `}export is encrypted; export it again unencrypted as CSV or JSON.`;

// What the summary tells a person to do with a store that cannot be exported again
// unencrypted in the way `encryptedWarning` says.
const FIREFOX_WARNING =
  "This is Firefox's own store of logins (logins.json), encrypted by its profile's key; in Firefox, open Passwords (about:logins), choose Export Passwords, and import the CSV file it writes.";
const LASTPASS_WARNING =
  'The user names and passwords of this LastPass file are still encrypted; export the vault again from LastPass (Advanced Options, Export) while signed in, and import the CSV file it writes.';
const SOPS_WARNING = 'This SOPS file is encrypted; decrypt it first (sops --decrypt) and import the decrypted file.';
const SAMSUNG_PASS_WARNING =
  'This Samsung Pass export (.spass) is encrypted by the password chosen for it and cannot be read here; move the passwords to an app or browser that exports them as CSV, and import that CSV.';
const ENCRYPTED_PASSWORDS_WARNING =
  'The passwords of this export are encrypted (its entries hold them as ciphertexts); export it again unencrypted as CSV or JSON.';

// A Bitwarden export whose values are encrypted: by the account's key (its items'
// texts are cipher strings) or by a password of its own (no items at all, one
// encrypted `data` text). Both carry a check value that only Bitwarden can read.
export function isEncryptedBitwarden(doc) {
  const o = asObject(doc);
  return o.encrypted === true && (o.passwordProtected === true || typeof o.encKeyValidation_DO_NOT_EDIT === 'string');
}

// Key names of a key derivation's settings, and of the ciphertext beside them.
const KDF_KEY = /kdf|salt|^iter(ation)?s?$|pbkdf|scrypt|argon|key_?params|key_?derivation/i;
const CIPHERTEXT_KEY = /cipher_?text|^ct$|encrypted|^data$|payload|^blob$/i;
// A ciphertext is at least this long (one AES block as base64).
const MIN_CIPHERTEXT = 16;

// A document whose only content is ciphertext: beside it, at the top or one level
// down, the settings of the key derivation that opens it, and no list of entries
// anywhere (Padloc's encrypted export, and any of the same shape).
function holdsOnlyCiphertext(o) {
  const pairs = Object.entries(o);
  for (const value of Object.values(o)) if (isObject(value)) pairs.push(...Object.entries(value));
  const kdf = pairs.some(([key]) => KDF_KEY.test(key));
  const ciphertext = pairs.some(
    ([key, value]) => CIPHERTEXT_KEY.test(key) && typeof value === 'string' && value.trim().length >= MIN_CIPHERTEXT,
  );
  return kdf && ciphertext && findEntryLists(o).length === 0;
}

// Firefox's own store of logins: its entries hold their user names and passwords
// encrypted (`encryptedUsername`, `encryptedPassword`, `encType`), and no password in
// clear, under `logins`, beside the next entry's id; an empty store holds its id and
// its lists of breach alerts alone.
function isFirefoxLogins(o) {
  if (!Array.isArray(o.logins)) return false;
  const encrypted = (login) =>
    isObject(login) && typeof login.encryptedPassword === 'string' && !holdsPlainPassword(login);
  if (o.logins.some(encrypted)) return true;
  return (
    typeof o.nextId === 'number' &&
    (Object.hasOwn(o, 'potentiallyVulnerablePasswords') || Object.hasOwn(o, 'dismissedBreachAlertsByLoginGUID'))
  );
}

// A value SOPS encrypted: its cipher (SOPS uses AES-256 in GCM alone), then the
// ciphertext, its IV, tag and the type of the value it holds.
const SOPS_VALUE = 'ENC[AES256_GCM,data:';

// A JSON file SOPS encrypted: its own settings under `sops` (the MAC of the values,
// the version that wrote them, the keys that open them).
const isSopsJson = (o) => isObject(o.sops) && (typeof o.sops.mac === 'string' || typeof o.sops.version === 'string');

// JSON exports encrypted by the app that wrote them, each known by a mark that only
// an encrypted one carries: Bitwarden's check value, Aegis's key slots beside its
// vault as one text, 2FAS's encrypted services in place of its list, Padlock's
// ciphertext with its key size, Firefox's store of logins, a file SOPS encrypted;
// last, ciphertext with its key derivation's settings
// from an app the file does not name.
const ENCRYPTED_EXPORTS = [
  { app: 'Bitwarden', test: isEncryptedBitwarden },
  {
    app: 'Aegis',
    test: (o) => asArray(asObject(o.header).slots).length > 0 && typeof o.db === 'string',
  },
  {
    app: '2FAS',
    test: (o) =>
      typeof o.servicesEncrypted === 'string' && o.servicesEncrypted.trim() !== '' && asArray(o.services).length === 0,
  },
  {
    app: 'Padlock',
    test: (o) =>
      o.cipher === 'aes' && typeof o.ct === 'string' && typeof o.iv === 'string' && typeof o.keySize === 'number',
  },
  { app: 'Firefox', format: 'Firefox (JSON)', warning: FIREFOX_WARNING, test: isFirefoxLogins },
  { app: 'SOPS', format: 'SOPS (JSON)', warning: SOPS_WARNING, test: isSopsJson },
  { app: '', test: holdsOnlyCiphertext },
];

// The result for a JSON document an app encrypted (nothing, and a summary saying
// why), or null for any other document.
export function encryptedExportResult(doc) {
  if (!isObject(doc)) return null;
  const known = ENCRYPTED_EXPORTS.find(({ test }) => test(doc));
  if (known === undefined) return null;
  const format = known.format ?? (known.app === '' ? 'JSON' : `${known.app} (JSON)`);
  return emptyResult(format, known.warning ?? encryptedWarning(known.app));
}

// The keys an entry holds its password under when it is a ciphertext, folded to
// lower case without blanks, underscores, dashes or dots.
const ENCRYPTED_PASSWORD_KEYS = new Set([
  'encryptedpassword',
  'passwordencrypted',
  'encryptedpass',
  'encryptedpwd',
  'encpassword',
  'passwordenc',
  'passwordciphertext',
  'cipheredpassword',
]);
const SHORTEST_ENCRYPTED_KEY = 11;
const foldKey = (key) => key.toLowerCase().replace(/[\s_.-]+/g, '');

// A ciphertext: one text of no blanks, at least one AES block as base64.
const isCiphertext = (value) => typeof value === 'string' && value.length >= MIN_CIPHERTEXT && !/\s/.test(value);

// Whether an entry holds a value that `holds(key, value)` takes, under its own key or
// one of an object it holds.
function holdsValue(entry, holds) {
  for (const key in entry) {
    if (!Object.hasOwn(entry, key)) continue;
    const value = entry[key];
    if (holds(key, value)) return true;
    if (!isObject(value)) continue;
    for (const inner in value) {
      if (Object.hasOwn(value, inner) && holds(inner, value[inner])) return true;
    }
  }
  return false;
}

// How many keys' answers `namesPassword` keeps at most: a file repeats its keys.
const REMEMBERED_KEYS = 10_000;
// Whether a key names the password as the column table reads it ("password", "pass",
// "pwd", "Passwort").
const namesPassword = rememberingUpTo(REMEMBERED_KEYS, (key) => columnTarget(key) === 'password');

// Whether an entry holds a password in clear: a text that is not blank under a key
// that names the password.
const holdsPlainPassword = (entry) =>
  holdsValue(entry, (key, value) => typeof value === 'string' && value.trim() !== '' && namesPassword(key));

// Whether an entry holds its password only as a ciphertext: under a key that says so
// (see `encryptedPasswordsResult`), and no password in clear beside it, which the
// entry would be read by.
const holdsEncryptedPassword = (entry, isEncryptedKey) =>
  holdsValue(entry, (key, value) => isEncryptedKey(key) && isCiphertext(value)) && !holdsPlainPassword(entry);

// The result for lists of entries most of which hold their passwords as ciphertexts
// under keys that say so (`encryptedPassword`, `password_encrypted`) and none in
// clear: nothing, and a summary saying why; null for any other lists. Each different
// key is folded once.
export function encryptedPasswordsResult(lists, format) {
  const known = new Map();
  const isEncryptedKey = (key) => {
    // the shortest of those keys has 11 letters ("encpassword")
    if (key.length < SHORTEST_ENCRYPTED_KEY) return false;
    let answer = known.get(key);
    if (answer === undefined) {
      answer = ENCRYPTED_PASSWORD_KEYS.has(foldKey(key));
      known.set(key, answer);
    }
    return answer;
  };
  let entries = 0;
  let encrypted = 0;
  for (const list of lists) {
    for (const entry of list) {
      if (!isObject(entry)) continue;
      entries += 1;
      if (holdsEncryptedPassword(entry, isEncryptedKey)) encrypted += 1;
    }
  }
  return encrypted * 2 > entries ? emptyResult(format, ENCRYPTED_PASSWORDS_WARNING) : null;
}

// OpenSSL's encrypted file as base64: "Salted__" and the salt, then the ciphertext.
const OPENSSL_BASE64 = /^U2FsdGVkX1[A-Za-z0-9+/=\s]*$/;

// Ansible Vault's first line: its format's version, the cipher and, from 1.2, the
// vault's label.
const ANSIBLE_VAULT = /^\$ANSIBLE_VAULT;1\.[0-9];[A-Z0-9_-]+(;[^\r\n]*)?(\r?\n|$)/;

// SOPS's own settings in a file it encrypted that is no JSON: a YAML file's `sops:`
// key opening the mapping of its settings (nothing after its colon), a dotenv file's
// `sops_mac=` and `sops_version=` lines, an INI file's `[sops]` section. A line that
// merely says "sops: …" is no such key.
const SOPS_SETTINGS = /^(?:sops:[ \t]*\r?$|sops_(?:mac|version|lastmodified)=|\[sops\][ \t]*\r?$)/m;
// A value SOPS encrypted, whole: its ciphertext, IV and tag in base64, and the type
// of the value it holds.
const SOPS_ENCRYPTED_VALUE = /ENC\[AES256_GCM,data:[A-Za-z0-9+/=]*,iv:[A-Za-z0-9+/=]*,tag:[A-Za-z0-9+/=]*,type:[a-z]+\]/;

// A text SOPS encrypted (YAML, dotenv, INI): values it encrypted beside its own
// settings. A note that only mentions them is read.
const isSopsText = (text) =>
  text.includes(SOPS_VALUE) && SOPS_ENCRYPTED_VALUE.test(text) && SOPS_SETTINGS.test(text);

// Samsung Pass's export (.spass) is one base64 text and nothing else: decoded, the
// salt of its key (20 bytes), the IV (16), then the AES-CBC ciphertext in blocks of
// 16 bytes. Android writes base64 on one line, or wrapped at 76 characters. What the
// ciphertext holds opens with the export's version and the flags of the four kinds
// it may hold (logins, cards, addresses, notes), then a table for each kind after a
// "next_table" line, headed by the names of its columns (the logins' table alone
// names 35 columns in some 400 characters), its cells in base64: a ciphertext
// shorter than SPASS_MIN_CIPHERTEXT is taken for some other base64. No other mark is
// in the clear. A key backup of one line of base64, a PEM body without its armour
// lines or a list of generated passwords lacks these marks and is read as text,
// hidden; so would be an export of one short note alone, which loses nothing.
const BASE64_LINES = /^[A-Za-z0-9+/=\r\n]+$/;
const BASE64_TEXT = /^[A-Za-z0-9+/]+={0,2}$/;
const SPASS_HEAD_BYTES = 36;
const AES_BLOCK_BYTES = 16;
// Less than the version, the flags and the logins' table's header take: an export of
// a few entries runs well past it.
const SPASS_MIN_CIPHERTEXT = 256;
// The width Android's base64 wraps its lines at (MIME's).
const WRAPPED_WIDTH = 76;
// Random bytes as base64 hold every kind of its letters: a seed in base32, all
// capitals and digits, is none.
const MIXED_BASE64 = (text) => /[a-z]/.test(text) && /[A-Z]/.test(text) && /[0-9]/.test(text);

// Whether a text is Samsung Pass's export: base64 alone, on one line or in lines of
// 76 (the last no wider), of mixed letters and digits, whose bytes are the salt, the
// IV and whole blocks, at least SPASS_MIN_CIPHERTEXT of them.
function isSamsungPass(text) {
  const body = text.trimEnd();
  const shortest = 4 * Math.ceil((SPASS_HEAD_BYTES + SPASS_MIN_CIPHERTEXT) / 3);
  if (body.length < shortest || !BASE64_LINES.test(body)) return false;
  const lines = body.split(/\r?\n/);
  if (lines.length > 1) {
    const wrapped = (line, i) => (i < lines.length - 1 ? line.length === WRAPPED_WIDTH : line !== '' && line.length <= WRAPPED_WIDTH);
    if (!lines.every(wrapped)) return false;
  }
  const joined = lines.length === 1 ? body : lines.join('');
  if (joined.length % 4 !== 0 || !BASE64_TEXT.test(joined) || !MIXED_BASE64(joined)) return false;
  const bytes = (joined.length / 4) * 3 - (joined.length - joined.replace(/=+$/, '').length);
  return bytes >= SPASS_HEAD_BYTES + SPASS_MIN_CIPHERTEXT && (bytes - SPASS_HEAD_BYTES) % AES_BLOCK_BYTES === 0;
}

// Encrypted files that are text, or begin as text: Proton Pass's encrypted export (a
// PGP message), OpenSSL's (raw or as base64), age's (raw or armoured), Ansible
// Vault's (its first line, then the ciphertext as lines of hex digits), a YAML,
// dotenv or INI file SOPS encrypted, Samsung Pass's export.
// A cell LastPass writes still encrypted: "!", the IV in base64, "|", the ciphertext in
// base64 (AES-CBC), as a vault's raw data or an export made while it was locked shows.
const LASTPASS_CIPHER = /^!?[A-Za-z0-9+/]{22}==\|[A-Za-z0-9+/]{16,}={0,2}$/;
// How many of its rows a LastPass file is looked at for such cells.
const LASTPASS_ROWS = 20;

// Whether a text is LastPass's CSV whose user names and passwords are still encrypted:
// its header, then rows in which most filled cells are ciphertexts.
function isEncryptedLastPass(text) {
  if (!text.startsWith('url,username,password,')) return false;
  let cipher = 0;
  let filled = 0;
  let at = text.indexOf('\n');
  for (let row = 0; row < LASTPASS_ROWS && at >= 0 && at < text.length; row += 1) {
    const end = text.indexOf('\n', at + 1);
    const line = text.slice(at + 1, end < 0 ? text.length : end).trim();
    for (const cell of line.split(',')) {
      if (cell === '' || cell === '0' || cell === '1') continue;
      filled += 1;
      if (LASTPASS_CIPHER.test(cell)) cipher += 1;
    }
    at = end;
  }
  return cipher > 0 && cipher * 2 > filled;
}

const ENCRYPTED_TEXTS = [
  { app: 'Proton Pass', format: 'Proton Pass (PGP)', test: (text) => text.startsWith('-----BEGIN PGP MESSAGE-----') },
  {
    app: '',
    format: 'OpenSSL (encrypted)',
    test: (text) => text.startsWith('Salted__') || (text.startsWith('U2FsdGVkX1') && OPENSSL_BASE64.test(text)),
  },
  {
    app: '',
    format: 'age (encrypted)',
    test: (text) => text.startsWith('age-encryption.org/v1') || text.startsWith('-----BEGIN AGE ENCRYPTED FILE-----'),
  },
  { app: 'Ansible Vault', format: 'Ansible Vault (encrypted)', test: (text) => ANSIBLE_VAULT.test(text) },
  { app: 'SOPS', format: 'SOPS (encrypted)', warning: SOPS_WARNING, test: isSopsText },
  { app: 'Samsung Pass', format: 'Samsung Pass (encrypted)', warning: SAMSUNG_PASS_WARNING, test: isSamsungPass },
  { app: 'LastPass', format: 'LastPass (encrypted)', warning: LASTPASS_WARNING, test: isEncryptedLastPass },
];

// The result for a file's (trimmed) text that is an encrypted export, or null.
export function encryptedTextResult(text) {
  const known = ENCRYPTED_TEXTS.find(({ test }) => test(text));
  return known === undefined ? null : emptyResult(known.format, known.warning ?? encryptedWarning(known.app));
}
