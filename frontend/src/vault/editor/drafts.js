// Whether leaving the editor would lose something the user typed.

// The item's own texts the editor lets the user change.
const TEXT_KEYS = Object.freeze(['name', 'username', 'password', 'url', 'notes', 'totp']);
// Choices under `data` that every new item of a type starts with, typed or not: a
// note's format and the selects of API keys and bank accounts.
const CHOICE_KEYS = Object.freeze(['snippet', 'environment', 'accountType']);

const text = (value) => (value === null || value === undefined ? '' : String(value));

// A note is a code snippet only when it says "true"; any other value is Markdown.
const dataText = (data, key) => {
  const value = text(data?.[key]);
  return key === 'snippet' ? String(value === 'true') : value;
};

// The custom fields as the vault keeps them: a row with neither label nor value is
// dropped when the item is saved, so it is nothing to lose.
const keptFields = (fields) =>
  (fields ?? [])
    .filter((f) => text(f?.label) !== '' || text(f?.value) !== '')
    .map((f) => [text(f.label), text(f.value), Boolean(f.hidden)]);

const sameFields = (a, b) => {
  const left = keptFields(a);
  const right = keptFields(b);
  return left.length === right.length && left.every((row, i) => row.every((cell, j) => cell === right[i][j]));
};

const sameData = (a, b) => {
  const keys = new Set([...Object.keys(a ?? {}), ...Object.keys(b ?? {})]);
  return [...keys].every((key) => dataText(a, key) === dataText(b, key));
};

// Whether `draft` holds something the vault does not have yet. For a stored item
// (`stored`), any difference in what the editor can change: its texts, type, place,
// type-specific values and custom fields. The star is not one of them: a stored
// item's star is saved the moment it is clicked. For a new item (`isNew`), only
// typed values count: a type, a place, a star or a preset choice alone is not worth a
// question.
export function draftDiffers(stored, draft, isNew) {
  if (!draft) return false;
  if (isNew) {
    return (
      TEXT_KEYS.some((key) => text(draft[key]) !== '') ||
      Object.keys(draft.data ?? {}).some((key) => !CHOICE_KEYS.includes(key) && text(draft.data[key]) !== '') ||
      keptFields(draft.fields).length > 0
    );
  }
  if (!stored) return true;
  return (
    TEXT_KEYS.some((key) => text(stored[key]) !== text(draft[key])) ||
    text(stored.type || 'login') !== text(draft.type || 'login') ||
    text(stored.folderId) !== text(draft.folderId) ||
    text(stored.sharedFolderId) !== text(draft.sharedFolderId) ||
    !sameData(stored.data, draft.data) ||
    !sameFields(stored.fields, draft.fields)
  );
}
