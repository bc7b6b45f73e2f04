// A Markdown note kept as a list of logins: headings, a few lines of prose, tables.
//
//   # Passwords
//
//   Last updated: 2024-04-02
//
//   | Site | User | Password |
//   |------|------|----------|
//   | Mail | ada  | Mailb0x! |
//
// A table's header row names its columns as a CSV file's first row does, and each row
// under the rule is an entry: the rows are handed to the CSV reader as a table of
// cells; a table ends at a blank line. The headings above a table are the group of its
// entries, each one that may be shown as a group (see `readsAsHeading`); any other
// ("## Alarm code 2580") is kept whole, hidden, with the first entry under it. The
// text under a heading, up to the next one, is a section. A line outside the tables
// belongs to the entry above it in its section, else to the next entry below it, and
// is kept whole in a hidden field of that entry: prose around a table of passwords
// names what it holds in words no rule can read ("the alarm goes off with 2580", "the
// safe: 12-30-07"), and nothing of the file marks it as a note. So are the lines of a
// block of code, fenced by ``` or ~~~: no heading nor row stands in one. Lines that
// no entry is below are an item of their own, titled by their section's heading.

import { DraftList, MAX_GROUP_CHARS, MAX_GROUP_FOLDERS, NO_ROWS_WARNING, newDraft, remembering, splitUnescaped } from './common.js';
import { columnTarget } from './columns.js';
import { namesSecret } from './names.js';
import { importCsv } from './csv.js';
import { readsAsHeading } from './headings.js';

// A cell of the rule under the header: dashes, a colon at either end or not.
const RULE_CELL = /^:?-+:?$/;
// What a rule's line holds: bars, dashes, colons and blanks.
const RULE_LINE = /^[\s|:-]+$/;
// How long a table's header row may be.
const MAX_HEADER_LENGTH = 4096;
// How many lines (headings, prose) may stand above the first table: a title and a
// paragraph or two. A longer text that holds a table further down is some other
// kind of file.
const MAX_LINES_ABOVE = 10;
// A heading is one to six "#" and a blank.
const HEADING_LEVELS = 6;
const BLANK = /\s/;
// The fence that opens a block of code: three backticks or more, or three tildes or
// more, as Markdown writes them; a backtick fence's words after it hold no backtick
// ("```sh"; "```a```" is a span of code). The block ends at a line of its sign alone,
// at least as long, or at the text's end.
const FENCE = /^(?:`{3,}(?=[^`]*$)|~{3,})/;
// A line that may close a block of code: its fence's sign alone.
const FENCE_SIGNS = /^(?:`+|~+)$/;
// The hidden field the lines outside the tables are kept in: a column the column
// table names nothing, so that the CSV reader keeps its cell hidden.
const TEXT_LABEL = 'Text';
// The label of a line of cells that no table's header names.
const CELLS_LABEL = 'Field';

// The spans of code in a row's text ("`a | b`"), as their starts and ends one after
// the other: a run of backticks opens one that the next run of as many backticks
// closes; a run that none closes is text.
function codeSpans(text) {
  const starts = [];
  const lengths = [];
  for (let at = text.indexOf('`'); at >= 0; ) {
    let end = at;
    while (text[end] === '`') end += 1;
    starts.push(at);
    lengths.push(end - at);
    at = text.indexOf('`', end);
  }
  // each run's next run of its length, found from the end back
  const closing = [];
  const nextOfLength = [];
  for (let k = starts.length - 1; k >= 0; k -= 1) {
    closing.push(nextOfLength[lengths[k]] ?? -1);
    nextOfLength[lengths[k]] = k;
  }
  closing.reverse();
  const spans = [];
  for (let k = 0; k < starts.length; ) {
    const close = closing[k];
    if (close < 0) {
      k += 1;
      continue;
    }
    spans.push(starts[k], starts[close] + lengths[close]);
    k = close + 1;
  }
  return spans;
}

// The bars of a row's text that part its cells: neither escaped ("\|") nor inside a
// span of code.
function cellBars(text) {
  const spans = codeSpans(text);
  const bars = [];
  let span = 0;
  for (let at = text.indexOf('|'); at >= 0; at = text.indexOf('|', at + 1)) {
    if (at > 0 && text[at - 1] === '\\') continue;
    while (span < spans.length && spans[span + 1] <= at) span += 2;
    if (span < spans.length && spans[span] < at) continue;
    bars.push(at);
  }
  return bars;
}

// A row's cells without the empty one after a bar that ends the row.
function closeRow(text, cells) {
  if (cells.length > 1 && cells[cells.length - 1].trim() === '' && text.endsWith('|') && !text.endsWith('\\|')) cells.pop();
  return cells;
}

// A cell's text, trimmed; a cell that is one span of code whole ("`Gm:99*x`") is the
// code it holds, as Markdown shows it: its backticks (a run at each end, as long, and
// none as long inside) and one blank inside each of them left out.
function cellText(cell) {
  const text = cell.trim();
  if (text[0] !== '`') return text;
  let ticks = 0;
  while (text[ticks] === '`') ticks += 1;
  let closing = 0;
  while (closing <= ticks && text[text.length - 1 - closing] === '`') closing += 1;
  if (closing !== ticks || text.length <= 2 * ticks) return text;
  const code = text.slice(ticks, text.length - ticks);
  for (let at = code.indexOf('`'); at >= 0; ) {
    let end = at;
    while (code[end] === '`') end += 1;
    if (end - at === ticks) return text;
    at = code.indexOf('`', end);
  }
  return code.length > 2 && code[0] === ' ' && code[code.length - 1] === ' ' && code.trim() !== '' ? code.slice(1, -1) : code;
}

// The cells of a table's line: the text between its bars; a bar at the line's start
// and one at its end close the row, and "\|" is a bar inside a cell. A row of a table
// of `columns` cells that holds more is read again with the bars inside spans of code
// kept in their cells ("`a | b`"), and is so read when that gives it the table's cells.
function rowCells(line, columns = 0) {
  let text = line.trim();
  if (text.startsWith('|')) text = text.slice(1);
  let cells = closeRow(text, splitUnescaped(text, '|'));
  if (columns > 0 && cells.length > columns && text.includes('`')) {
    const bars = cellBars(text);
    // a bar that ends the row closes it and parts no cell
    const closed = text.endsWith('|') && !text.endsWith('\\|');
    if (bars.length + (closed ? 0 : 1) === columns) {
      cells = [];
      let start = 0;
      for (const at of bars) {
        cells.push(text.slice(start, at).replaceAll('\\|', '|'));
        start = at + 1;
      }
      if (!closed) cells.push(text.slice(start).replaceAll('\\|', '|'));
    }
  }
  return cells.map(cellText);
}

// The header's cells when a line is a table's header row: it begins with a bar and
// the line under it (`next`) is the rule, a cell of dashes under each of its cells;
// else null.
function tableHeader(line, next) {
  if (line[0] !== '|' || line.length > MAX_HEADER_LENGTH || !RULE_LINE.test(next) || !next.includes('-')) return null;
  const rule = rowCells(next);
  if (!rule.every((cell) => RULE_CELL.test(cell))) return null;
  const header = rowCells(line, rule.length);
  return header.length === rule.length ? header : null;
}

// A Markdown heading ("## Home", "# Accounts #"): its level and text, else null.
function headingOf(line) {
  let level = 0;
  while (line[level] === '#') level += 1;
  if (level === 0 || level > HEADING_LEVELS || !BLANK.test(line[level] ?? '')) return null;
  let end = line.length;
  while (end > level && line[end - 1] === '#') end -= 1;
  const text = line.slice(level, end).trim();
  return text === '' ? null : { level, text };
}

// The fence a line opens a block of code with (see FENCE), else null.
const fenceOf = (line) => FENCE.exec(line)?.[0] ?? null;
// Whether a line closes the block of code `fence` opened.
const closesFence = (line, fence) => line[0] === fence[0] && line.length >= fence.length && FENCE_SIGNS.test(line);

// Where the line that begins at `at` ends.
function lineEnd(text, at) {
  const end = text.indexOf('\n', at);
  return end < 0 ? text.length : end;
}

// Whether the text is a Markdown note of tables: a table's header row (see
// `tableHeader`) under a few lines or none.
export function isMarkdownTable(text) {
  let above = 0;
  for (let at = 0; at < text.length && above <= MAX_LINES_ABOVE; ) {
    const end = lineEnd(text, at);
    const next = Math.min(end + 1, text.length);
    if (end - at <= MAX_HEADER_LENGTH) {
      const line = text.slice(at, end).trim();
      if (line === '') {
        at = next;
        continue;
      }
      const nextEnd = lineEnd(text, next);
      if (nextEnd - next <= MAX_HEADER_LENGTH && tableHeader(line, text.slice(next, nextEnd).trim()) !== null) return true;
    }
    above += 1;
    at = next;
  }
  return false;
}

// A heading's words as a group shows them: each, its brackets and end marks aside,
// letters, marks and digits, joined inside by a hyphen, an apostrophe, a dot or an
// ampersand ("Wi-Fi", "AT&T", "Dad's"), or a lone dash or slash between words. A word
// of other signs ("Rt!Heading-9") may be a password written into the heading.
const HEADING_WORD = /^[\p{L}\p{M}\p{N}]+(?:['’.&-][\p{L}\p{M}\p{N}]+)*$|^[-–—/|&]$/u;
const WORD_EDGES = /^[([{"'“‘«]+|[)\]}"'”’»,.:;!?]+$/gu;
const plainHeading = (text) => text.split(/\s+/).every((word) => HEADING_WORD.test(word.replace(WORD_EDGES, '')) || word.replace(WORD_EDGES, '') === '');

// A CSV cell: quoted, its quotes doubled.
const csvCell = (cell) => `"${cell.replaceAll('"', '""')}"`;

// The reading of a note, line by line: its tables (a header, rows of cells, the lines
// each row takes to its note, the group of the headings above it) and the items of
// its own, in the order they stand.
class MarkdownReading {
  constructor() {
    // the headings above the line read, the outermost first: { level, text, written,
    // used, path, lines, at }, `lines` the lines that waited for an entry when it
    // opened, its own to come from `at` on
    this.headings = [];
    this.parts = [];
    this.own = new DraftList();
    this.section = this.newSection([]);
  }

  // The section under the innermost heading; `pending` the lines above it that no
  // entry took yet.
  newSection(pending) {
    const top = this.headings[this.headings.length - 1];
    const parent = this.headings.length > 1 ? this.headings[this.headings.length - 2].path : '';
    return { title: top?.text ?? '', path: top?.path ?? '', parent, table: null, lastRow: null, pending, cells: [] };
  }

  // An item of the note's own, in its place: lines that no entry took (`text`), lines
  // of cells that no header names, each hidden, or a heading alone.
  addOwn(name, group, text = [], cells = []) {
    const draft = newDraft();
    draft.name = name;
    draft.group = group;
    if (text.length > 0) draft.fields.push({ label: TEXT_LABEL, value: text.join('\n'), hidden: true });
    for (const line of cells) draft.fields.push({ label: CELLS_LABEL, value: line, hidden: true });
    this.own.add(draft, true);
    this.parts.push({ item: draft });
  }

  // Every heading above the line read has something under it.
  markUsed() {
    for (let k = this.headings.length - 1; k >= 0 && !this.headings[k].used; k -= 1) this.headings[k].used = true;
  }

  // A heading closes the section above it and the headings of its level or deeper
  // that have something under them. One with nothing under it stays, the new one under
  // it ("# Passwords" right above "# Work"), so that its text is kept. The lines of the
  // section that no entry took wait for the next entry, after the line of its heading
  // when that heading closes; a section of lines of cells is an item of its own. A
  // heading that may not be shown as a group (see `readsAsHeading`, `plainHeading`)
  // closes as one does and opens none: it is a line of the headings above it, whole,
  // that waits for the next entry. False for a heading that would make a group longer
  // than a group may be: it is a line of text.
  heading({ level, text }, written) {
    const shown = plainHeading(text) && readsAsHeading(text);
    if (shown && this.groupLength(level, text) > MAX_GROUP_CHARS) return false;
    this.endTable();
    const open = this.headings.filter((h) => h.level < level || !h.used);
    const kept = !shown || open.length < MAX_GROUP_FOLDERS ? open : open.slice(1);
    const { pending, cells, title, parent } = this.section;
    let waiting = pending;
    if (cells.length > 0) {
      this.addOwn(title, parent, pending, cells);
      waiting = [];
    } else {
      // each heading that closes goes above its lines that wait, the innermost first
      for (let k = this.headings.length - 1; k >= 0; k -= 1) {
        const h = this.headings[k];
        if (!kept.includes(h) && h.lines === waiting && waiting.length > h.at) waiting.splice(h.at, 0, h.written);
      }
    }
    // a heading left out of the group, with nothing under it, is an item of its own
    if (kept !== open && !open[0].used) this.addOwn(open[0].text, '');
    this.headings = shown ? [...kept, { level, text, written, used: false, path: '', lines: waiting, at: waiting.length }] : kept;
    let path = '';
    for (const h of this.headings) {
      path = path === '' ? h.text : `${path}/${h.text}`;
      h.path = path;
    }
    this.section = this.newSection(waiting);
    if (!shown) this.line(written, false);
    return true;
  }

  // How long the group of a heading of `level` that reads `text` would be.
  groupLength(level, text) {
    const open = this.headings.filter((h) => h.level < level || !h.used);
    const kept = open.length < MAX_GROUP_FOLDERS ? open : open.slice(1);
    let chars = text.length;
    for (const h of kept) chars += h.text.length + 1;
    return chars;
  }

  // A table's header row (`written`): the rows under it, in this section, are its rows.
  table(header, written) {
    this.endTable();
    const table = { header, written, rows: [], group: this.section.path };
    this.section.table = table;
    this.parts.push({ table });
  }

  // The section's table ends: at a blank line, a heading, the next table or the text's
  // end. A header without rows under it may be a row written over a rule ("| HomeNet |
  // Sunny-Day-42 |"): it is kept whole, hidden, as a line of cells that no header names.
  endTable() {
    const { table } = this.section;
    if (table !== null && table.rows.length === 0) this.line(table.written, true);
    this.section.table = null;
  }

  // A line of cells (one that holds a bar): a row of the section's table, with the
  // lines that no entry took yet; false when the section has no table.
  row(line) {
    const { table } = this.section;
    if (table === null) return false;
    this.markUsed();
    const row = { cells: rowCells(line, table.header.length), before: this.section.pending, after: [] };
    this.section.pending = [];
    this.section.lastRow = row;
    table.rows.push(row);
    return true;
  }

  // A line outside the tables: the entry above it in its section takes it, else the
  // next entry below it; a line of cells (one that begins with a bar) that no header
  // names is kept whole, hidden.
  line(written, cells) {
    this.markUsed();
    if (cells) this.section.cells.push(written);
    else if (this.section.lastRow !== null) this.section.lastRow.after.push(written);
    else this.section.pending.push(written);
  }

  // Lines that no entry took at the end are an item of their own, titled by their
  // section's heading, and so is a heading at the end with nothing under it.
  end() {
    this.endTable();
    const { pending, cells, title, parent } = this.section;
    const top = this.headings[this.headings.length - 1];
    if (pending.length > 0 || cells.length > 0 || (top !== undefined && !top.used)) this.addOwn(title, parent, pending, cells);
  }
}

// A table's rows as a CSV file's text, under its header. The lines a row takes go to
// a column of their own after the table's (see `TEXT_LABEL`).
function tableCsv({ header, rows }) {
  const taking = rows.some((row) => row.before.length > 0 || row.after.length > 0);
  const lines = [(taking ? [...header, TEXT_LABEL] : header).map(csvCell).join(',')];
  for (const { cells, before, after } of rows) {
    let written = cells;
    if (taking) {
      // the row's cells, its blank ones too, then the lines it takes
      written = cells.slice(0, header.length);
      while (written.length < header.length) written.push('');
      written.push([...before, ...after].filter((text) => text.trim() !== '').join('\n'), ...cells.slice(header.length));
    }
    lines.push(written.map(csvCell).join(','));
  }
  return lines.join('\n');
}

// The column a table written sideways names its entries in once turned (see
// `turnedTable`); a name the column table knows for the title.
const TURNED_TITLE = 'Title';

// How many cells a turned table may hold for each cell the table writes: a table
// written sideways by hand has a value in most of its cells, a few blank.
const MAX_TURNED_BLANKS = 4;

// Whether a table is written sideways, one column an entry and one row a kind of value
// ("| | Gmail | Bank |" over "| Password | … | … |"). Sideways only on the evidence of
// its cells: the header's first cell blank, no other header cell a name of a column or
// of a secret, the first cell of each of two rows or more one of them, a secret's among
// them, no row longer than the header, and cells enough (see MAX_TURNED_BLANKS).
const namesColumn = (cell) => columnTarget(cell) !== null || namesSecret(cell);
const namesSecretColumn = (cell) => columnTarget(cell) === 'password' || namesSecret(cell);
function isSideways({ header, rows }) {
  if (header.length < 2 || header[0] !== '' || rows.length < 2) return false;
  // turned, the table holds a cell for every entry in every row: as many as a table
  // as full as a person writes one holds of its own, not the entries times the rows
  // of a table of near-empty rows ("| PIN |" under seven hundred entries)
  let cells = header.length;
  for (const row of rows) cells += row.cells.length;
  if ((header.length - 1) * rows.length > MAX_TURNED_BLANKS * cells) return false;
  if (header.slice(1).some(namesColumn)) return false;
  // the rows' names repeat ("PIN", "PIN", …): each different one is read once
  const names = remembering(namesColumn);
  const secrets = remembering(namesSecretColumn);
  if (rows.some((row) => row.cells.length > header.length || row.cells[0] === undefined || !names(row.cells[0]))) return false;
  return rows.some((row) => secrets(row.cells[0]));
}

// A table written sideways (see `isSideways`) turned so that each row is an entry whose
// first cell is its title; else the table as it is. The lines the rows take go to the
// first entry and the last.
function turnedTable(table) {
  if (!isSideways(table)) return table;
  const { header, rows } = table;
  const turned = header.slice(1).map((title, at) => ({ cells: [title, ...rows.map((row) => row.cells[at + 1] ?? '')], before: [], after: [] }));
  turned[0].before = rows.flatMap((row) => row.before);
  turned[turned.length - 1].after = rows.flatMap((row) => row.after);
  return { ...table, header: [TURNED_TITLE, ...rows.map((row) => row.cells[0])], rows: turned };
}

// The note's tables, each read as a CSV file's rows (see `importCsv`) under its header
// row, which the rule under it marks as one, and the items of its own, in order. The
// headings above a table are the group of its entries that have none.
export function importMarkdownTable(text) {
  const reading = new MarkdownReading();
  const lines = text.split(/\r?\n/);
  // the fence of the block of code the line read stands in
  let fence = null;
  for (let i = 0; i < lines.length; i += 1) {
    const line = lines[i].trim();
    if (line === '') {
      // a table ends at a blank line: a line of cells under it is a row of none
      if (fence === null) reading.endTable();
      continue;
    }
    if (fence !== null) {
      if (closesFence(line, fence)) fence = null;
      reading.line(lines[i], false);
      continue;
    }
    fence = fenceOf(line);
    if (fence !== null) {
      reading.line(lines[i], false);
      continue;
    }
    const heading = headingOf(line);
    if (heading !== null && reading.heading(heading, lines[i])) continue;
    if (line[0] === '|') {
      const header = i + 1 < lines.length ? tableHeader(line, lines[i + 1].trim()) : null;
      if (header !== null) {
        reading.table(header, lines[i]);
        i += 1;
        continue;
      }
    }
    // a line of cells, a bar at its start or not
    if (line.includes('|') && reading.row(line)) continue;
    reading.line(lines[i], line[0] === '|');
  }
  reading.end();
  const items = [];
  const warnings = new Set();
  // each entry without a group of its own takes its heading's; the guard reads the
  // finished result, groups included
  const grouped = (entry, group) => {
    if (entry.group === '' && group !== '') entry.group = group;
    return entry;
  };
  let skipped = 0;
  let rows = 0;
  for (const { item, table } of reading.parts) {
    if (item !== undefined) {
      items.push(item);
      continue;
    }
    if (table.rows.length === 0) continue;
    rows += table.rows.length;
    const read = importCsv(tableCsv(turnedTable(table)), { firstRowIsHeader: true });
    for (const entry of read.items) items.push(grouped(entry, table.group));
    for (const warning of read.warnings) warnings.add(warning);
    skipped += read.skipped;
  }
  const own = reading.own.result('Markdown table');
  for (const warning of own.warnings) warnings.add(warning);
  // tables without rows: as a CSV file of a header alone
  if (rows === 0 && items.length === 0) warnings.add(NO_ROWS_WARNING);
  return { format: 'Markdown table', items, warnings: [...warnings], skipped: skipped + own.skipped };
}
