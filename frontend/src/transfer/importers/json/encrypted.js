// Exports whose values are encrypted, as text or as JSON: nothing of them can be
// read here, and the summary says so, naming the app when the file shows which.

import { asArray, asObject, emptyResult, isObject } from '../common.js';
import { findEntryLists } from './walker.js';

const encryptedWarning = (app) =>
  `This ${app === '' ? '' : `${app} `}export is encrypted; export it again unencrypted as CSV or JSON.`;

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

// JSON exports encrypted by the app that wrote them, each known by a mark that only
// an encrypted one carries: Bitwarden's check value, Aegis's key slots beside its
// vault as one text, 2FAS's encrypted services in place of its list, Padlock's
// ciphertext with its key size; last, ciphertext with its key derivation's settings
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
  { app: '', test: holdsOnlyCiphertext },
];

// The result for a JSON document an app encrypted (nothing, and a summary saying
// why), or null for any other document.
export function encryptedExportResult(doc) {
  if (!isObject(doc)) return null;
  const known = ENCRYPTED_EXPORTS.find(({ test }) => test(doc));
  if (known === undefined) return null;
  return emptyResult(known.app === '' ? 'JSON' : `${known.app} (JSON)`, encryptedWarning(known.app));
}

// OpenSSL's encrypted file as base64: "Salted__" and the salt, then the ciphertext.
const OPENSSL_BASE64 = /^U2FsdGVkX1[A-Za-z0-9+/=\s]*$/;

// Ansible Vault's first line: its format's version, the cipher and, from 1.2, the
// vault's label.
const ANSIBLE_VAULT = /^\$ANSIBLE_VAULT;1\.[0-9];[A-Z0-9_-]+(;[^\r\n]*)?(\r?\n|$)/;

// Encrypted files that are text, or begin as text: Proton Pass's encrypted export (a
// PGP message), OpenSSL's (raw or as base64), age's (raw or armoured), Ansible
// Vault's (its first line, then the ciphertext as lines of hex digits).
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
];

// The result for a file's (trimmed) text that is an encrypted export, or null.
export function encryptedTextResult(text) {
  const known = ENCRYPTED_TEXTS.find(({ test }) => test(text));
  return known === undefined ? null : emptyResult(known.format, encryptedWarning(known.app));
}
