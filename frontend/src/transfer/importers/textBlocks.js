// Text exports of "Label: value" blocks, one block an entry, as Kaspersky Password
// Manager writes them:
//
//   Websites
//
//   Website name: Mail
//   Website URL: https://mail.example
//   Login: ada
//   Password: …
//   Comment: first line
//   second line
//
//   ---
//
// Entries are parted by lines of dashes, or by blank lines in a file that has none; a
// line without a label goes on with the value above it; a line alone before a block
// (after a blank line, a line of dashes or nothing) heads the section of the blocks
// under it.

import { columnTarget, foldName } from './columns.js';
import { labelLine } from './labelLines.js';
import { DraftList, namedField, newDraft, setColumnValue } from './common.js';

const SEPARATOR = /^(-{3,}|={3,})$/;
// A section's heading: a few words without a colon.
const HEADING = /^[^:,;\t]{1,40}$/;
const MAX_HEADING_WORDS = 4;

// Labels the column table does not know, and the ones these files use otherwise.
const TEXT_LABELS = new Map([
  ['website name', 'name'],
  ['application', 'name'],
  ['website url', 'url'],
  ['website', 'url'],
  ['login', 'username'],
  ['comment', 'notes'],
  ['text', 'notes'],
]);

// The section headings Kaspersky Password Manager writes.
const KASPERSKY_SECTIONS = new Set(['websites', 'applications', 'other accounts']);

// "Label: value" (or "Label:" alone) not indented, its colon followed by a blank or
// the line's end, so a time ("10:30") starts no label here either.
const labelOf = (line) => {
  const found = labelLine(line);
  return found === null || /^\s/.test(line) || !/^(\s|$)/.test(found.rest) ? null : found.label;
};
const isHeading = (text) => HEADING.test(text) && text.split(/\s+/).length <= MAX_HEADING_WORDS;

// The file's blocks: { heading, values: [{ label, lines }] }.
function readBlocks(lines) {
  const dashed = lines.some((line) => SEPARATOR.test(line.trim()));
  const blocks = [];
  let heading = '';
  let block = null;
  let afterBreak = true;
  const nextLabelled = (from) => {
    for (let i = from; i < lines.length; i += 1) {
      if (lines[i].trim() !== '') return labelOf(lines[i]) !== null;
    }
    return false;
  };
  lines.forEach((line, i) => {
    const text = line.trim();
    if (SEPARATOR.test(text) || (text === '' && !dashed)) {
      block = null;
      afterBreak = true;
      return;
    }
    if (text === '') {
      if (block !== null) block.values[block.values.length - 1].lines.push('');
      afterBreak = true;
      return;
    }
    const label = labelOf(line);
    if (label === null && afterBreak && isHeading(text) && nextLabelled(i + 1)) {
      heading = text;
      block = null;
    } else if (label !== null || block === null) {
      if (block === null) {
        block = { heading, values: [] };
        blocks.push(block);
      }
      block.values.push(label === null ? { label: '', lines: [line] } : { label, lines: [line.slice(line.indexOf(':') + 1)] });
    } else {
      block.values[block.values.length - 1].lines.push(line);
    }
    afterBreak = false;
  });
  return blocks;
}

// How many non-blank lines from the top the recognition reads: such an export shows
// its shape from its first block, and a large CSV file is not read twice for it.
const SAMPLE_LINES = 200;

// Whether the text is such an export: no CSV separator splits its first lines into
// the same number of cells, and of its first non-blank lines at least four in five
// are labelled lines, headings or lines of dashes, with two labels at least naming
// known columns (a user name and a password, say).
export function isTextBlocks(text) {
  const lines = firstLines(text, SAMPLE_LINES);
  if (lines.length < 2 || splitsEvenly(lines.slice(0, 5))) return false;
  let fitting = 0;
  const targets = new Set();
  for (const line of lines) {
    const text = line.trim();
    const label = labelOf(line);
    if (label !== null) targets.add(labelTarget(label));
    if (label !== null || SEPARATOR.test(text) || isHeading(text)) fitting += 1;
  }
  targets.delete(null);
  targets.delete('ignore');
  return targets.size >= 2 && fitting * 5 >= lines.length * 4;
}

// The first `count` non-blank lines, read without splitting the whole text.
function firstLines(text, count) {
  const lines = [];
  let at = 0;
  while (lines.length < count && at < text.length) {
    const end = text.indexOf('\n', at);
    const line = text.slice(at, end < 0 ? text.length : end).replace(/\r$/, '');
    if (line.trim() !== '') lines.push(line);
    at = end < 0 ? text.length : end + 1;
  }
  return lines;
}

// Whether one of the CSV separators is in every one of the lines, as often in each.
function splitsEvenly(lines) {
  return [',', ';', '\t'].some((separator) => {
    const counts = lines.map((line) => line.split(separator).length);
    return counts[0] > 1 && counts.every((n) => n === counts[0]);
  });
}

const labelTarget = (label) => TEXT_LABELS.get(foldName(label)) ?? columnTarget(label);

// Slots a label fills while they are empty; notes add up.
const SLOTS = new Set(['name', 'username', 'password', 'url', 'totp', 'group']);

// Each block an entry: a label the table names fills that slot while it is free
// ("Website name", then "Login name", the name), any other label is a field under
// the hiding rule; the section's heading is a visible field "Kind" (a category such
// as "Websites", not a folder the person made).
export function importTextBlocks(text) {
  const blocks = readBlocks(text.split(/\r?\n/));
  const drafts = new DraftList();
  for (const { heading, values } of blocks) {
    const draft = newDraft();
    if (heading !== '') draft.fields.push({ label: 'Kind', value: heading, hidden: false });
    for (const { label, lines } of values) {
      const value = lines.join('\n').trim();
      if (value === '') continue;
      const target = labelTarget(label);
      if (target === 'notes' && setColumnValue(draft, target, value)) continue;
      if (SLOTS.has(target) && draft[target] === '' && setColumnValue(draft, target, value)) continue;
      draft.fields.push(namedField(label, value, target === 'password' || target === 'totp'));
    }
    drafts.add(draft);
  }
  const kaspersky = blocks.some((b) => KASPERSKY_SECTIONS.has(foldName(b.heading)));
  return drafts.result(kaspersky ? 'Kaspersky (TXT)' : 'Text (label: value)');
}
