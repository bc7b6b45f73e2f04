// The rows of a CSV file: its separator, its quoting and its line ends, read as
// spreadsheets and scripts write them. What the rows mean is csv.js's business.
//
// Two readers differ only in how a quoted cell is written inside its quotes: the
// doubled-quote reader (spreadsheets, most exporters) takes "" for one quote; the
// backslash reader (KeePass 1.x) takes \" for one quote and \\ for one backslash.
// Every other rule is the same for both:
//
// - A quote opens a quoted cell only at the start of a cell (blanks before it are
//   dropped); anywhere else it is an ordinary character (`My"Secret1`).
// - A quoted cell ends at its closing quote, which a separator, a line end or the end
//   of the file follows (blanks between are dropped). Inside it, separators and line
//   ends are part of the value as written.
// - A quoted cell that never closes, or whose closing quote has more of its cell
//   after it (`"a"b`), was no quoted cell: it is read up to its separator or line
//   end as it stands, its quotes ordinary characters, and nothing after it is lost.
// - A line ends at LF, at CR LF, or at CR alone (classic Mac).
// - Rows whose cells are all blank are dropped.
//
// Each reading takes time in proportion to the text's length, whatever quotes and
// backslashes it holds, and copies slices rather than characters.

const QUOTE = 34;
const BACKSLASH = 92;
const CR = 13;
const LF = 10;
const SPACE = 32;
const TAB = 9;

// How the doubled-quote reader reads a quoted cell: `closeOf(open)` is where the cell
// that opens at `open` closes (the index of its closing quote), or -1 when it never
// closes; `valueOf(open, close)` is its value. "" is one quote: in a run of quotes,
// pairs are quotes of the value and an odd one out closes the cell.
function doubledQuotes(text) {
  const n = text.length;
  // The end of the run of quotes that starts at `q`.
  const runEnd = (q) => {
    let end = q + 1;
    while (end < n && text.charCodeAt(end) === QUOTE) end += 1;
    return end;
  };
  return {
    closeOf(open) {
      for (let from = open + 1; ; ) {
        const q = text.indexOf('"', from);
        if (q < 0) return -1;
        from = runEnd(q);
        if ((from - q) % 2 === 1) return from - 1;
      }
    },
    valueOf(open, close) {
      const parts = [];
      let from = open + 1;
      for (let q = text.indexOf('"', from); q < close; q = from < close ? text.indexOf('"', from) : close) {
        const end = runEnd(q);
        parts.push(text.slice(from, q), '"'.repeat((end - q) >> 1));
        from = end;
      }
      parts.push(text.slice(from, close));
      return parts.length === 1 ? parts[0] : parts.join('');
    },
  };
}

// The index of the next `ch` at or after a position, or the text's length when there
// is none. The answer holds for every position up to it, so a text asked about from
// left to right is searched once over, however often it is asked.
function nextOf(text, ch) {
  let from = 0;
  let at = -1;
  return (i) => {
    if (i < from || i > at) {
      const found = text.indexOf(ch, i);
      from = i;
      at = found < 0 ? text.length : found;
    }
    return at;
  };
}

// How the backslash reader reads a quoted cell (see `doubledQuotes`): \" is one quote
// and \\ one backslash; a backslash before any other character stays. A quote closes
// the cell when the run of backslashes before it is even. The next quote and the next
// backslash are each remembered, so no cell searches the text past its end again.
function backslashEscapes(text) {
  const nextQuote = nextOf(text, '"');
  const nextBackslash = nextOf(text, '\\');
  return {
    closeOf(open) {
      for (let from = open + 1; ; ) {
        const q = nextQuote(from);
        if (q >= text.length) return -1;
        let b = q;
        while (b > from && text.charCodeAt(b - 1) === BACKSLASH) b -= 1;
        if ((q - b) % 2 === 0) return q;
        from = q + 1;
      }
    },
    valueOf(open, close) {
      const parts = [];
      let from = open + 1;
      for (let b = nextBackslash(from); b < close; b = nextBackslash(b)) {
        let end = b + 1;
        while (text.charCodeAt(end) === BACKSLASH) end += 1;
        const run = end - b;
        parts.push(text.slice(from, b), '\\'.repeat(run >> 1));
        const escapesQuote = run % 2 === 1 && text.charCodeAt(end) === QUOTE;
        if (escapesQuote) parts.push('"');
        // A backslash left over before another character stays, read with it.
        from = escapesQuote ? end + 1 : end - (run % 2);
        b = end;
      }
      parts.push(text.slice(from, close));
      return parts.length === 1 ? parts[0] : parts.join('');
    },
  };
}

// What the reader notes about a quoted cell (see `scanCsv`): that it was quoted, and
// whether blanks stood between its separator and its opening quote.
export const QUOTED = 1;
export const BLANK_BEFORE = 2;

// A row's marks are one small integer while its quoted cells are all in its first
// columns, two bits a column (QUOTED, BLANK_BEFORE), and a list of them by column
// past those.
const MARK_BITS = 2;
const MARK_MASK = 3;
const PACKED_COLUMNS = 15;

// The marks of a row with `mark` added at column `col`: the row's marks so far are
// null (none), a small integer or a list.
function addMark(rowMarks, col, mark) {
  if (col < PACKED_COLUMNS && (rowMarks === null || typeof rowMarks === 'number')) {
    return (rowMarks ?? 0) | (mark << (MARK_BITS * col));
  }
  let list = rowMarks;
  if (list === null || typeof list === 'number') {
    list = [];
    for (let c = 0; c < PACKED_COLUMNS && rowMarks !== null; c += 1) {
      const packed = (rowMarks >>> (MARK_BITS * c)) & MARK_MASK;
      if (packed !== 0) list[c] = packed;
    }
  }
  list[col] = mark;
  return list;
}

// What the reader noted about the cell of row `r` in column `col` (see `scanCsv`):
// QUOTED, with BLANK_BEFORE or not; 0 for a cell that was not quoted.
export function markAt(marks, r, col) {
  const rowMarks = marks?.[r];
  if (rowMarks === null || rowMarks === undefined) return 0;
  if (typeof rowMarks === 'number') return col < PACKED_COLUMNS ? (rowMarks >>> (MARK_BITS * col)) & MARK_MASK : 0;
  return rowMarks[col] ?? 0;
}

// Whether the cell of row `r` in column `col` was quoted, by the marks `scanCsv`
// keeps (none for a row without a quoted cell).
export const quotedAt = (marks, r, col) => (markAt(marks, r, col) & QUOTED) === QUOTED;

// The rows of `text` (see the rules above) read with `quotes`, and `strayQuote`:
// whether a quote at the start of a cell did not make a quoted cell (it never closed,
// or more of its cell followed it), which no writer of such quotes does. `maxRows`
// stops reading after that many rows. With `withMarks`, `marks` holds for each row
// null when none of its cells was quoted, else the marks of its quoted cells (read
// them with `markAt`): QUOTED, with BLANK_BEFORE added when blanks stood before its
// quote. An unquoted cell keeps its blanks in its text, a quoted one loses those
// around its quotes.
function scanCsv(text, separator, quotes, maxRows = Infinity, withMarks = false) {
  const SEPARATOR = separator.charCodeAt(0);
  const isBlank = (c) => (c === SPACE || c === TAB) && c !== SEPARATOR;
  const n = text.length;
  const rows = [];
  const marks = [];
  let row = [];
  let rowMarks = null;
  let strayQuote = false;
  let i = 0;
  while (rows.length < maxRows) {
    // At the start of a cell.
    let cell = null;
    let j = i;
    while (j < n && isBlank(text.charCodeAt(j))) j += 1;
    if (j < n && text.charCodeAt(j) === QUOTE) {
      const close = quotes.closeOf(j);
      if (close >= 0) {
        let k = close + 1;
        while (k < n && isBlank(text.charCodeAt(k))) k += 1;
        const c = text.charCodeAt(k);
        if (k >= n || c === SEPARATOR || c === CR || c === LF) {
          cell = quotes.valueOf(j, close);
          if (withMarks) rowMarks = addMark(rowMarks, row.length, j > i ? QUOTED | BLANK_BEFORE : QUOTED);
          i = k;
        }
      }
      if (cell === null) strayQuote = true;
    }
    if (cell === null) {
      j = i;
      while (j < n) {
        const c = text.charCodeAt(j);
        if (c === SEPARATOR || c === CR || c === LF) break;
        j += 1;
      }
      cell = text.slice(i, j);
      i = j;
    }
    row.push(cell);
    // At the cell's end: a separator, a line end or the end of the text.
    if (i >= n) break;
    const c = text.charCodeAt(i);
    i += c === CR && text.charCodeAt(i + 1) === LF ? 2 : 1;
    if (c !== SEPARATOR) {
      rows.push(row);
      marks.push(rowMarks);
      row = [];
      rowMarks = null;
      if (i >= n) break;
    }
  }
  if (row.length > 0 && rows.length < maxRows) {
    rows.push(row);
    marks.push(rowMarks);
  }
  // Rows whose cells are all blank are dropped, and their marks with them.
  const kept = [];
  const keptMarks = [];
  for (let r = 0; r < rows.length; r += 1) {
    if (!rows[r].some((cellText) => cellText.trim() !== '')) continue;
    kept.push(rows[r]);
    keptMarks.push(marks[r]);
  }
  return { rows: kept, marks: withMarks ? keptMarks : null, strayQuote };
}

// The doubled-quote reader's rows, or with `backslash` the backslash reader's (see
// the top of this file). `maxRows` stops reading after that many rows.
export function readCsv(text, { separator = ',', backslash = false, maxRows = Infinity } = {}) {
  const quotes = backslash ? backslashEscapes(text) : doubledQuotes(text);
  return scanCsv(text, separator, quotes, maxRows).rows;
}

// A first line "sep=;" (in any case, quoted or not), as Excel reads and some scripts
// write it: it names the separator and is no row.
const SEPARATOR_LINE = /^"?sep=([^"\r\n])"?[ \t]*(\r\n|\r|\n|$)/i;

// The first line of mSecure's export ("mSecure6 CSV export file"), as a cell's text.
export const MSECURE_FIRST_LINE = /^msecure\d*\s+csv\s+export\s+file$/i;
// The same line at the start of a file, quoted or not, commas after it or not: its
// cells are parted by commas whatever they hold, and they hold bars of their own
// ("Website|2|https://…") that would split its rows more evenly than its commas.
const NAMED_COMMA_EXPORT = /^[ \t]*"?msecure\d*[ \t]+csv[ \t]+export[ \t]+file"?[ \t,]*(?:\r\n|\r|\n|$)/i;

// The separators a file's cells may be parted by, in the order that settles a tie.
export const SEPARATORS = Object.freeze([',', ';', '\t', '|']);
const SAMPLE_ROWS = 5;
const SAMPLE_LENGTH = 64 * 1024;

// The start of a file that the separator is told by: its first 64 KiB, cut at their
// last line end, so a huge first cell or a file without line ends costs no more.
function sampleOf(text) {
  if (text.length <= SAMPLE_LENGTH) return text;
  const sample = text.slice(0, SAMPLE_LENGTH);
  const end = Math.max(sample.lastIndexOf('\n'), sample.lastIndexOf('\r'));
  return end > 0 ? sample.slice(0, end) : sample;
}

// The separator of a file: the one its "sep=" line names, or a comma under a first
// line that names mSecure's export; otherwise, of comma, semicolon, tab and bar, the
// one that splits its first rows into the same number of cells, more than one. A line
// of one cell (a title above the header, a ">>>" under it) is passed over, as long as
// most lines split. Of two separators that do, the one that leaves fewer of its rows
// whole (a note's table in a quoted cell splits by its bars, but its file's header
// does not), then the one that splits more lines, then the one that gives more cells,
// then the first in SEPARATORS. Comma when none does.
export function detectSeparator(text) {
  const line = SEPARATOR_LINE.exec(text);
  if (line !== null) return line[1];
  if (NAMED_COMMA_EXPORT.test(text)) return ',';
  const sample = sampleOf(text);
  let best = ',';
  let bestRank = null;
  for (const separator of SEPARATORS) {
    const rows = readCsv(sample, { separator, maxRows: SAMPLE_ROWS });
    const split = rows.filter((r) => r.length > 1);
    if (split.length * 2 <= rows.length) continue;
    const width = split[0].length;
    if (!split.every((r) => r.length === width)) continue;
    const rank = [rows.length - split.length, split.length, width];
    if (bestRank === null || rank[0] < bestRank[0] || (rank[0] === bestRank[0] && (rank[1] > bestRank[1] || (rank[1] === bestRank[1] && rank[2] > bestRank[2])))) {
      best = separator;
      bestRank = rank;
    }
  }
  return best;
}

// KeePass 1.x's header, every cell quoted as it writes them. KeePass 1.x writes \"
// for a quote inside a cell and \\ for a backslash, so a file under this header that
// shows such escapes is read with them whenever that reading holds together; a file
// under it written with "" for a quote breaks that reading at its first "" and is read
// with "" (see `readCsvTable`).
const KEEPASS1_HEADER = /^"Account","Login Name","Password","Web Site","Comments"(,"[^"\r\n]*")*[ \t]*(\r|\n|$)/;

// A backslash before a quote or another backslash: the only sign that a file may
// have been written with backslash escapes. A file without one reads the same both
// ways.
const SHOWS_ESCAPES = /\\["\\]/;

const ESCAPES = '(\\" for a quote, \\\\ for a backslash)';
export const KEEPASS1_ESCAPES_WARNING = `The file was read with backslash escapes ${ESCAPES}, as KeePass 1.x writes them; read without them, some of its cells would differ.`;
export const NO_ESCAPES_WARNING = `The file was read with "" for a quote and its backslashes as written; read with backslash escapes ${ESCAPES}, some of its cells would differ.`;

const sameWidth = (rows) => rows.every((r) => r.length === rows[0].length);

function sameRows(a, b) {
  if (a.length !== b.length) return false;
  for (let r = 0; r < a.length; r += 1) {
    if (a[r].length !== b[r].length) return false;
    for (let c = 0; c < a[r].length; c += 1) if (a[r][c] !== b[r][c]) return false;
  }
  return true;
}

// The rows of a CSV file as its writer meant them, its "sep=" line left out, with
// the marks of its quoted cells (see `scanCsv`) and the warnings of how it was read.
//
// The doubled-quote reader reads every file that shows no backslash escapes (no \"
// and no \\ in it): both readers would read it alike. A file that shows them may have
// been written either way. Read with "", a backslash writer's cell ends at its \"
// with more of the cell after (`"10\" wide"`) or never closes, so its rows come out of
// different widths, with a stray quote or fewer than the backslash reader finds. The
// backslash reading is taken when it holds together (no stray quote, rows of one
// width) and the file is under KeePass 1.x's header or its doubled-quote reading does
// not hold together; otherwise the doubled-quote reading. When the reading not taken
// holds together too and gives other cells (KeePass 1.x's header above a \\, a UNC
// path written "\\nas\docs" in a file of doubled quotes), the warnings say which
// one was taken.
export function readCsvTable(text) {
  const line = SEPARATOR_LINE.exec(text);
  const body = line === null ? text : text.slice(line[0].length);
  const keepass = KEEPASS1_HEADER.test(body);
  const separator = keepass ? ',' : line === null ? detectSeparator(text) : line[1];
  const plain = scanCsv(body, separator, doubledQuotes(body), Infinity, true);
  if (!SHOWS_ESCAPES.test(body)) return { rows: plain.rows, marks: plain.marks, warnings: [] };
  const escaped = scanCsv(body, separator, backslashEscapes(body), Infinity, true);
  const escapedHolds = !escaped.strayQuote && sameWidth(escaped.rows);
  const plainHolds = !plain.strayQuote && sameWidth(plain.rows) && plain.rows.length >= escaped.rows.length;
  const takeEscaped = escapedHolds && (keepass || !plainHolds);
  const [taken, other] = takeEscaped ? [escaped, plain] : [plain, escaped];
  const otherHolds = takeEscaped ? plainHolds : escapedHolds;
  const warnings = [];
  if (otherHolds && !sameRows(taken.rows, other.rows)) {
    // Only a file under KeePass 1.x's header is read with escapes while the other
    // reading holds together.
    warnings.push(takeEscaped ? KEEPASS1_ESCAPES_WARNING : NO_ESCAPES_WARNING);
  }
  return { rows: taken.rows, marks: taken.marks, warnings };
}

// The rows of a CSV file as its writer meant them (see `readCsvTable`).
export function readCsvRows(text) {
  return readCsvTable(text).rows;
}
