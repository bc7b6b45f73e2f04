// Small helpers the JSON readers share: the TOTP slot, further addresses and
// folders, old passwords, passkeys, the summary's count of deleted entries.

import { asArray, asObject, namedField, normalizeTotp, prettifyLabel, toText } from '../common.js';
import { nestedValues } from './walker.js';

// A value the file gives as a TOTP seed: in the TOTP slot when it reads as one (see
// `normalizeTotp`: a seed or otpauth URI the vault computes codes for), the slot is
// free and it is not the item's title written again (a key that names the one-time
// password's title may stand beside it); else a hidden field "TOTP", since whatever
// it is, it is as secret as a seed, and an otpauth URI of other settings is kept there
// whole. The same seed twice is kept once.
export function addTotp(draft, value) {
  const text = toText(value).trim();
  if (text === '') return;
  const seed = isTitle(draft, text) ? '' : normalizeTotp(text);
  if (seed !== '' && draft.totp === '') draft.totp = seed;
  else if (seed === '' || seed !== draft.totp) draft.fields.push({ label: 'TOTP', value: text, hidden: true });
}

const isTitle = (draft, text) => draft.name !== '' && draft.name.trim().toLowerCase() === text.toLowerCase();

// An item's addresses after the first: visible fields "URL 2", "URL 3", …
export function moreUrls(draft, urls) {
  urls.slice(1).forEach((url, i) => draft.fields.push(namedField(`URL ${i + 2}`, url)));
}

// An item's group from the paths of the folders it is in: the first path; each
// further one (once) is a visible field "Folder 2", "Folder 3", ….
export function setFolderPaths(draft, paths) {
  const distinct = [...new Set(paths.filter((path) => path !== ''))];
  if (distinct.length === 0) return;
  draft.group = distinct[0];
  distinct.slice(1).forEach((path, i) => draft.fields.push(namedField(`Folder ${i + 2}`, path)));
}

// An item's old passwords, in the file's order, as the vault keeps them: `read(entry)`
// gives an entry's { password, ms }, its time in Unix milliseconds (NaN when it has
// none that reads). The time is kept as decimal text, "0" when unknown (the editor
// shows no time); an entry without a password is dropped.
export function readOldPasswords(list, read) {
  const history = [];
  for (const el of asArray(list)) {
    const { password, ms } = read(asObject(el));
    if (typeof password !== 'string' || password === '') continue;
    history.push({ password, changedAt: Number.isFinite(ms) && ms > 0 ? String(Math.round(ms)) : '0' });
  }
  return history;
}

// A trashed entry is left out; the summary says how many were: the warnings for
// `count` entries left out (none for none).
export function trashedWarnings(count) {
  if (count === 0) return [];
  return [count === 1 ? '1 deleted entry left out.' : `${count} deleted entries left out.`];
}

// The values of a passkey that name it: the site's (Proton Pass names it by its
// domain) and the user's names. Every other one (its private key, the handle and id
// the site knows it by, its counter, …) is hidden.
const PASSKEY_SHOWN_KEYS = new Set(['rpId', 'rpName', 'domain', 'userName', 'userDisplayName']);

// A login's passkeys (Bitwarden's and Proton Pass's): a field per value, "Passkey Rp
// Id", "Passkey Key Value", …, a second passkey's "Passkey 2 Rp Id", …. The labels'
// "Passkey" does not hide the names (the secret rule would read "pass" in it).
export function addPasskeyFields(draft, credentials) {
  asArray(credentials).forEach((credential, i) => {
    const prefix = i === 0 ? 'Passkey' : `Passkey ${i + 1}`;
    for (const leaf of nestedValues(credential)) {
      const hidden = leaf.hidden || !PASSKEY_SHOWN_KEYS.has(leaf.key);
      draft.fields.push({ label: `${prefix} ${prettifyLabel(leaf.key)}`.trim(), value: leaf.value, hidden });
    }
  });
}
