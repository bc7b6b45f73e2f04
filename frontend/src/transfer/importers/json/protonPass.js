// Proton Pass's JSON export.

import {
  DraftList,
  asArray,
  asObject,
  isObject,
  markedField,
  namedField,
  newDraft,
  normalizeUrl,
  prettifyLabel,
  toText,
} from '../common.js';
import { addPasskeyFields, addTotp, moreUrls, trashedWarnings } from './fields.js';
import { nestedValues } from './walker.js';
import { isTitled } from './generic.js';

// Proton Pass's keys whose values are secret though their names do not say so.
const PROTON_SECRET_KEYS = new Set([
  'password',
  'privateKey',
  'number',
  'verificationCode',
  'verificationNumber',
  'pin',
  'totpUri',
]);
// Labels for Proton Pass's own key names that read badly prettified, or that name
// two things where one word names the place of an address.
const PROTON_LABELS = new Map([
  ['itemEmail', 'E-mail'],
  ['itemUsername', 'Username'],
  ['zipOrPostalCode', 'Postal code'],
  ['stateOrProvince', 'State'],
  ['countryOrRegion', 'Country'],
]);
// The keys that may hold a login's user name, the first non-blank one wins.
const PROTON_USER_KEYS = ['itemUsername', 'username', 'itemEmail', 'email'];

const isProtonSection = (value) => isObject(value) && Array.isArray(value.sectionFields);
const isProtonExtraField = (value) => isObject(value) && (Object.hasOwn(value, 'fieldName') || isObject(value.data));

// Proton Pass's marks on an extra field, by its type: text and a date are shown, a
// hidden one and a TOTP seed are not. A field of any other type is not marked: it
// goes by its name.
const PROTON_FIELD_HIDDEN = new Map([
  ['text', false],
  ['timestamp', false],
  ['hidden', true],
  ['totp', true],
]);

// One of Proton Pass's extra fields ({ fieldName, type, data }), or null for one
// without name and value. Its value is in `content`, `totpUri`, or (a date)
// elsewhere in `data`.
function protonExtraField(value) {
  const field = asObject(value);
  const data = asObject(field.data);
  const label = toText(field.fieldName);
  const text =
    toText(data.content) ||
    toText(data.totpUri) ||
    nestedValues(data)
      .map((leaf) => leaf.value)
      .join(' ');
  if (label.trim() === '' && text.trim() === '') return null;
  const type = toText(field.type);
  return PROTON_FIELD_HIDDEN.has(type) ? markedField(label, text, PROTON_FIELD_HIDDEN.get(type)) : namedField(label, text);
}

// Adds to `fields` those of a list of extra fields, or of sections of them, else
// of any list.
function addProtonListFields(fields, key, list) {
  for (let i = 0; i < list.length; i += 1) {
    const el = list[i];
    const extras = isProtonSection(el) ? el.sectionFields : isProtonExtraField(el) ? [el] : null;
    if (extras === null) {
      addProtonValueFields(fields, key, el, i === 0 ? '' : String(i + 1));
      continue;
    }
    for (const extra of extras) {
      const field = protonExtraField(extra);
      if (field !== null) fields.push(field);
    }
  }
}

// Adds to `fields` those of one key of an item's content: one per value inside it,
// named by its key (the file marks none of them), Proton Pass's secret keys hidden.
function addProtonValueFields(fields, key, value, place = '') {
  const hidden = PROTON_SECRET_KEYS.has(key);
  for (const leaf of nestedValues(value, place === '' ? key : `${key} ${place}`)) {
    const label = leaf.key === key && PROTON_LABELS.has(key) ? PROTON_LABELS.get(key) : prettifyLabel(leaf.key);
    fields.push(namedField(label, leaf.value, hidden || leaf.hidden));
  }
}

// An item's `data.content`, whatever its kind (login, note, alias, card, identity,
// Wi-Fi, SSH key, custom, …): the user name, password, addresses and TOTP go to
// their places, every other value becomes a field.
function readProtonContent(draft, content) {
  const userKey = PROTON_USER_KEYS.find((key) => toText(content[key]).trim() !== '');
  if (userKey !== undefined) draft.username = toText(content[userKey]);
  for (const [key, value] of Object.entries(content)) {
    if (key === userKey) continue;
    if (key === 'password' && draft.password === '' && toText(value) !== '') {
      draft.password = toText(value);
    } else if (key === 'urls' && Array.isArray(value)) {
      const urls = value.map(normalizeUrl).filter((url) => url !== '');
      if (draft.url === '' && urls.length > 0) draft.url = urls[0];
      moreUrls(draft, urls);
    } else if (key === 'totpUri' && typeof value === 'string') {
      addTotp(draft, value);
    } else if (key === 'passkeys') {
      addPasskeyFields(draft, Array.isArray(value) ? value : [value]);
    } else if (Array.isArray(value)) {
      addProtonListFields(draft.fields, key, value);
    } else {
      addProtonValueFields(draft.fields, key, value);
    }
  }
}

// Proton Pass marks an item in the trash with this state.
const PROTON_TRASHED = 2;

// Proton Pass's JSON export: one vault per group, an item's name and note in
// `data.metadata`, its values in `data.content`, its extra fields in
// `data.extraFields`; an alias's address and the pin mark beside `data`. An item in
// the trash is left out, and the summary says how many were; one of a name alone is
// kept (a note of an empty body).
export function importProtonPassJson(doc) {
  const drafts = new DraftList();
  let trashed = 0;
  for (const vault of Object.values(asObject(doc.vaults))) {
    const group = toText(asObject(vault).name);
    for (const el of asArray(asObject(vault).items)) {
      const item = asObject(el);
      if (item.state === PROTON_TRASHED) {
        trashed += 1;
        continue;
      }
      const data = asObject(item.data);
      const metadata = asObject(data.metadata);
      const draft = newDraft();
      draft.group = group;
      draft.name = toText(metadata.name);
      draft.notes = toText(metadata.note);
      draft.favorite = item.pinned === true;
      readProtonContent(draft, asObject(data.content));
      const alias = toText(item.aliasEmail);
      if (alias.trim() !== '') {
        if (draft.username === '') draft.username = alias;
        else draft.fields.push(namedField('Alias e-mail', alias));
      }
      addProtonListFields(draft.fields, 'extraFields', asArray(data.extraFields));
      drafts.add(draft, isTitled(draft) || undefined);
    }
  }
  return drafts.result('Proton Pass (JSON)', trashedWarnings(trashed));
}
