// Enpass's JSON export.

import {
  DraftList,
  asArray,
  asObject,
  folderPath,
  markedField,
  namedField,
  newDraft,
  normalizeUrl,
  prettifyLabel,
  toText,
} from '../common.js';
import { addTotp, readOldPasswords, setFolderPaths, trashedWarnings } from './fields.js';
import { isTitled } from './generic.js';

const isTrue = (value) => value === 1 || value === true;
const isFalse = (value) => value === 0 || value === false;

// Enpass's field types are marks of their own: a field keeps its type when its user
// renames it, so a PIN called "Phone" is still a PIN. These types hide a field
// whatever its label and `sensitive` flag say (lower-cased, as they are compared; a
// seed's types give the TOTP)...
const ENPASS_HIDDEN_TYPES = new Set([
  'password',
  'pin',
  'cccvc',
  'ccpin',
  'ccnumber',
  'cctxnpassword',
]);
// ...and these show one the file does not mark sensitive.
const ENPASS_SHOWN_TYPES = new Set([
  'username',
  'email',
  'url',
  'phone',
  'text',
  'multiline',
  'date',
  'ccname',
  'cctype',
  'ccexpiry',
  'ccvalidfrom',
  'ccbankname',
]);

// An Enpass field that is no user name, password, address or seed: under its label
// (else its type), hidden when Enpass marks it sensitive or its type is a secret's;
// shown, unless its name reads as a secret, when Enpass marks it not sensitive or its
// type is a shown one; a field of neither mark goes by its name.
function enpassField(field, type, value) {
  const label = toText(field.label).trim() || prettifyLabel(field.type);
  if (isTrue(field.sensitive) || ENPASS_HIDDEN_TYPES.has(type)) return markedField(label, value, true);
  if (isFalse(field.sensitive) || ENPASS_SHOWN_TYPES.has(type)) return markedField(label, value, false);
  return namedField(label, value);
}

// A field's earlier values as Enpass keeps them (`history`: { value, updated_at } in
// seconds), blank ones left out, in the order written.
const enpassHistory = (list) =>
  readOldPasswords(list, (h) => ({ password: h.value, ms: typeof h.updated_at === 'number' ? h.updated_at * 1000 : NaN }));

// Enpass's JSON export. A field goes to its place by its type (a user name, e-mail
// or address Enpass marks sensitive is a hidden field under its label instead); any
// other is a custom field (see `enpassField`). The group is the path of the item's folder
// (`folders` names their parents); the item's category (login, credit card, …) is
// its kind, no folder, and is not kept. The earlier values of the field that fills
// the password are the password history; those of any other field are fields of
// their own under its label and "(old)", marked as the field is. An item in the trash is left out, and the
// summary says how many were; an archived one is kept, and so is one of a title
// alone (a note of an empty body).
export function importEnpassJson(doc) {
  const folders = new Map();
  for (const el of asArray(doc.folders)) {
    const folder = asObject(el);
    if (typeof folder.uuid === 'string') folders.set(folder.uuid, { name: toText(folder.title), parent: folder.parent_uuid });
  }
  const drafts = new DraftList();
  let trashed = 0;
  for (const el of asArray(doc.items)) {
    const o = asObject(el);
    if (isTrue(o.trashed)) {
      trashed += 1;
      continue;
    }
    const draft = newDraft();
    draft.name = toText(o.title);
    draft.notes = toText(o.note);
    draft.favorite = isTrue(o.favorite);
    setFolderPaths(draft, asArray(o.folders).map((id) => folderPath(folders, id)));
    for (const f of asArray(o.fields)) {
      const field = asObject(f);
      const value = toText(field.value);
      const type = toText(field.type).toLowerCase();
      const history = enpassHistory(field.history);
      if (type === 'password' && value !== '' && draft.password === '') {
        draft.password = value;
        draft.passwordHistory = history;
        continue;
      }
      const label = toText(field.label).trim() || prettifyLabel(field.type);
      for (const { password } of history) draft.fields.push(enpassField({ ...field, label: `${label} (old)` }, type, password));
      if (value === '') continue;
      // A value Enpass marks sensitive never goes to a slot a person sees.
      const shown = !isTrue(field.sensitive);
      if ((type === 'username' || type === 'email') && shown && draft.username === '') draft.username = value;
      else if (type === 'url' && shown && draft.url === '') draft.url = normalizeUrl(value);
      else if (type === 'totp' || type === 'otp') addTotp(draft, value);
      else draft.fields.push(enpassField(field, type, value));
    }
    drafts.add(draft, isTitled(draft) || undefined);
  }
  return drafts.result('Enpass (JSON)', trashedWarnings(trashed));
}
