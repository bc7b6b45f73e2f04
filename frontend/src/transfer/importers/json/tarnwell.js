// Our own JSON export.

import {
  DraftList,
  ITEM_TYPES,
  asArray,
  asObject,
  emptyResult,
  hasContent,
  isFavoriteValue,
  isObject,
  newDraft,
  toText,
} from '../common.js';

const DECIMAL = /^[0-9]+$/;

// The old passwords of our own export, newest first as written: the entries whose
// password is a text and whose time is decimal digits (Unix milliseconds); any
// other entry is dropped.
function readPasswordHistory(value) {
  return asArray(value)
    .filter((h) => isObject(h) && typeof h.password === 'string' && typeof h.changedAt === 'string' && DECIMAL.test(h.changedAt))
    .map((h) => ({ password: h.password, changedAt: h.changedAt }));
}

// Our own export. Every value comes back as it was written; the item's kind when it
// is one the vault knows (else a login), of its type-specific values only texts, and
// its password history. An item is kept when it has a name, any content or any
// type-specific value.
export function importTarnwellJson(doc) {
  if (!Array.isArray(doc.items)) return emptyResult('Tarnwell (JSON)', 'Could not find a list of entries in the JSON.');
  // the user's own items come back as they were: nothing is moved or hidden
  const drafts = new DraftList({ guard: false });
  for (const el of doc.items) {
    const o = asObject(el);
    const draft = newDraft();
    draft.name = toText(o.name);
    draft.username = toText(o.username);
    draft.password = toText(o.password);
    draft.url = toText(o.url);
    draft.notes = toText(o.notes);
    draft.totp = toText(o.totp);
    draft.favorite = o.favorite === true || isFavoriteValue(o.favorite);
    draft.group = toText(o.folder);
    draft.fields = asArray(o.fields)
      .filter(isObject)
      .map((f) => ({ label: toText(f.label), value: toText(f.value), hidden: f.hidden === true }));
    draft.type = ITEM_TYPES.includes(o.type) ? o.type : 'login';
    draft.data = Object.fromEntries(Object.entries(asObject(o.data)).filter(([, v]) => typeof v === 'string'));
    draft.passwordHistory = readPasswordHistory(o.passwordHistory);
    const keep =
      draft.name.trim() !== '' || hasContent(draft) || Object.values(draft.data).some((v) => v !== '');
    drafts.add(draft, keep);
  }
  return drafts.result('Tarnwell (JSON)');
}
