import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { RULE_FILES } from '../../test/ruleFiles.js';
import { parseImportText } from './index.js';

// The import's rule, over files of every reader (see ruleFiles.js): a token the file
// gives no open name lands in a place the vault keeps hidden (the password, the TOTP,
// a hidden field, the password history) and in no place a person sees (the title, user
// name, address, notes, group, a field's label, a shown field's value or a warning);
// a note's lines that give nothing away stay in the notes as written; a value the
// file holds stays whole; a seed is in the TOTP slot exactly when the vault computes
// its codes.

// Where each token of a result is: shown, kept, or nowhere.
function placesOf(result) {
  const seen = [...result.warnings];
  const kept = [];
  for (const d of result.items) {
    seen.push(d.name, d.username, d.url, d.notes, d.group);
    kept.push(d.password, d.totp);
    for (const f of d.fields) {
      seen.push(f.label);
      (f.hidden ? kept : seen).push(f.value);
    }
    for (const h of d.passwordHistory ?? []) kept.push(typeof h === 'string' ? h : h?.password);
    kept.push(...Object.values(d.data ?? {}));
  }
  return { seen: seen.map(String).join('\n'), kept: kept.map(String).join('\n') };
}

// What breaks the rule for the file: tokens shown and tokens lost, note lines moved,
// values changed, seeds out of their place.
function breaches({ text, tokens, notes = [], kept: whole = [], slots = {} }) {
  const result = parseImportText(text);
  const { seen, kept } = placesOf(result);
  const noteText = result.items.map((d) => d.notes).join('\n');
  const values = [seen, kept].join('\n').split('\n');
  const inSlot = (s) => result.items.some((d) => d.totp === s);
  return {
    shown: tokens.filter((t) => seen.includes(t)),
    lost: tokens.filter((t) => !seen.includes(t) && !kept.includes(t)),
    moved: notes.filter((line) => !noteText.split('\n').includes(line)),
    changed: whole.filter((v) => !values.includes(v)),
    misplaced: Object.entries(slots).filter(([s, slot]) => inSlot(s) !== slot).map(([s]) => s),
  };
}

const RUNS = 100;

describe('no token the file gives no open name is shown or lost', () => {
  it.each(RULE_FILES)('%s', (_, files) =>
    fc.assert(
      fc.property(files, (f) => {
        expect(breaches(f)).toEqual({ shown: [], lost: [], moved: [], changed: [], misplaced: [] });
      }),
      { numRuns: RUNS },
    ),
  );
});
