// A text file of one-time passwords' addresses, one a line, as authenticators and
// scripts write them: otpauth:// URIs, and the otpauth-migration:// addresses of an
// authenticator's "transfer accounts" code, each a list of accounts.

import { columnTarget } from './columns.js';
import { DraftList, namedLines, newDraft } from './common.js';
import { labelLine } from './labelLines.js';
import { OTPAUTH, OTPAUTH_MIGRATION, namesSecret, percentDecoded, toText } from './names.js';
import {
  base32OfBytes,
  base32Seed,
  base64Bytes,
  buildOtpauthUri,
  isUsualOtp,
  normalizeTotp,
  otpauthParts,
  seedAsWritten,
  titleAndAccount,
} from './otp.js';

export const OTPAUTH_LINES_FORMAT = 'otpauth (TXT)';

const isAddress = (line) => OTPAUTH.test(line) || OTPAUTH_MIGRATION.test(line);
const isSkipped = (line) => line === '' || line.startsWith('#');

// Whether a text is a list of one-time passwords' addresses: most of its lines (blank
// lines and "#" comments aside) are otpauth or otpauth-migration URIs.
export function isOtpauthLines(text) {
  const body = toText(text);
  // most files name no otpauth address at all: they are not split into lines for it
  if (!/otpauth/i.test(body)) return false;
  let addresses = 0;
  let others = 0;
  for (const raw of body.split('\n')) {
    const line = raw.trim();
    if (isSkipped(line)) continue;
    if (isAddress(line)) addresses += 1;
    else others += 1;
  }
  return addresses > others;
}

// The item of an otpauth URI: its seed in the TOTP slot when the vault computes its
// codes, else the URI whole in a hidden field "TOTP".
function draftOfUri(uri) {
  const { label, params } = otpauthParts(uri);
  const issuer = toText(params.get('issuer')).trim();
  const { title, account } = titleAndAccount(percentDecoded(label, false, label), issuer);
  const draft = newDraft();
  draft.name = title;
  draft.username = account;
  const seed = normalizeTotp(uri);
  if (seed !== '') draft.totp = seed;
  else draft.fields.push({ label: 'TOTP', value: uri, hidden: true });
  return draft;
}

// The protocol-buffer message of a migration address (every field optional):
//   MigrationPayload { repeated OtpParameters otp_parameters = 1; int32 version = 2;
//     int32 batch_size = 3; int32 batch_index = 4; int32 batch_id = 5; }
//   OtpParameters { bytes secret = 1; string name = 2; string issuer = 3;
//     Algorithm algorithm = 4; DigitCount digits = 5; OtpType type = 6;
//     int64 counter = 7; }
// with the enumerations' 0 meaning "unspecified" (the usual setting).
const ALGORITHMS = ['', 'SHA1', 'SHA256', 'SHA512', 'MD5'];
const DIGIT_COUNTS = ['', '6', '8'];
const OTP_TYPES = ['', 'hotp', 'totp'];
// A value the enumeration does not list: a setting the vault does not know.
const UNKNOWN = '?';
// No seed is longer: a longer one is no account.
const MAX_SECRET_BYTES = 1024;

const WIRE_VARINT = 0;
const WIRE_FIXED64 = 1;
const WIRE_BYTES = 2;
const WIRE_FIXED32 = 5;

// A reader of a protocol-buffer message in `bytes[start, end)`. Every read stays
// within its bounds; a malformed message sets `failed`, and reads after it give
// nothing.
class ProtoReader {
  constructor(bytes, start = 0, end = bytes.length) {
    this.bytes = bytes;
    this.at = start;
    this.end = end;
    this.failed = false;
  }

  get done() {
    return this.failed || this.at >= this.end;
  }

  // A varint as a BigInt (at most 10 bytes), or null when the message ends first.
  varint() {
    let value = 0n;
    for (let shift = 0n; shift < 70n; shift += 7n) {
      if (this.at >= this.end) break;
      const byte = this.bytes[this.at];
      this.at += 1;
      value |= BigInt(byte & 0x7f) << shift;
      if ((byte & 0x80) === 0) return value;
    }
    this.failed = true;
    return null;
  }

  // The next field: { field, wire, value } with `value` a BigInt for a varint, the
  // bounds { start, end } of a length-delimited one, null for a fixed one (skipped);
  // null at the end or on a malformed field.
  next() {
    if (this.done) return null;
    const key = this.varint();
    if (key === null) return null;
    const field = Number(key >> 3n);
    const wire = Number(key & 7n);
    if (field === 0) return this.fail();
    if (wire === WIRE_VARINT) {
      const value = this.varint();
      return value === null ? null : { field, wire, value };
    }
    if (wire === WIRE_BYTES) {
      const length = this.varint();
      if (length === null || length > BigInt(this.end - this.at)) return this.fail();
      const start = this.at;
      this.at += Number(length);
      return { field, wire, value: { start, end: this.at } };
    }
    const size = wire === WIRE_FIXED64 ? 8 : wire === WIRE_FIXED32 ? 4 : -1;
    if (size === -1 || this.end - this.at < size) return this.fail();
    this.at += size;
    return { field, wire, value: null };
  }

  fail() {
    this.failed = true;
    return null;
  }
}

const UTF8 = new TextDecoder('utf-8', { fatal: true });

// The account of one OtpParameters message, or null when it does not read.
function readOtpParameters(bytes, { start, end }) {
  const reader = new ProtoReader(bytes, start, end);
  const account = { secret: null, name: '', issuer: '', algorithm: 0, digits: 0, type: 0, counter: 0n };
  const wires = [null, WIRE_BYTES, WIRE_BYTES, WIRE_BYTES, WIRE_VARINT, WIRE_VARINT, WIRE_VARINT, WIRE_VARINT];
  for (let part = reader.next(); part !== null; part = reader.next()) {
    const { field, wire, value } = part;
    if (field >= wires.length) continue;
    if (wire !== wires[field]) return null;
    if (field === 1) account.secret = bytes.subarray(value.start, value.end);
    else if (field === 2 || field === 3) {
      let text;
      try {
        text = UTF8.decode(bytes.subarray(value.start, value.end));
      } catch {
        return null;
      }
      account[field === 2 ? 'name' : 'issuer'] = text;
    } else if (field === 7) account.counter = BigInt.asIntN(64, value);
    else account[['', '', '', '', 'algorithm', 'digits', 'type'][field]] = value > 100n ? 100 : Number(value);
  }
  if (reader.failed || account.secret === null || account.secret.length === 0) return null;
  if (account.secret.length > MAX_SECRET_BYTES) return null;
  return account;
}

// The accounts of a MigrationPayload, with its batch ({ size, index, id }), or null when
// it does not read or holds none.
function readMigrationPayload(bytes) {
  const reader = new ProtoReader(bytes);
  const accounts = [];
  const batch = { size: 0, index: 0, id: 0 };
  for (let part = reader.next(); part !== null; part = reader.next()) {
    const { field, wire, value } = part;
    if (field === 1) {
      if (wire !== WIRE_BYTES) return null;
      const account = readOtpParameters(bytes, value);
      if (account === null) return null;
      accounts.push(account);
    } else if (field >= 3 && field <= 5) {
      if (wire !== WIRE_VARINT) return null;
      batch[['', '', '', 'size', 'index', 'id'][field]] = Number(BigInt.asIntN(32, value));
    }
  }
  return reader.failed || accounts.length === 0 ? null : { accounts, batch };
}

// The bytes of the `data` parameter of a migration address, or null.
function migrationData(uri) {
  const queryAt = uri.indexOf('?');
  if (queryAt === -1) return null;
  for (const pair of uri.slice(queryAt + 1).split('&')) {
    if (pair.slice(0, 5).toLowerCase() !== 'data=') continue;
    const text = percentDecoded(pair.slice(5));
    if (text === null) return null;
    // a "+" the address left unescaped may have been read as a blank on its way here
    return base64Bytes(text.replace(/ /g, '+'));
  }
  return null;
}

// The item of a migration payload's account: its seed in the TOTP slot when the vault
// computes its codes, else an otpauth URI of the seed and its settings in a hidden
// field "TOTP".
function draftOfAccount(account) {
  const { title, account: user } = titleAndAccount(account.name, account.issuer.trim());
  const settings = {
    issuer: account.issuer.trim(),
    account: user !== '' || account.issuer.trim() !== '' ? user : title,
    type: OTP_TYPES[account.type] ?? UNKNOWN,
    algorithm: ALGORITHMS[account.algorithm] ?? UNKNOWN,
    digits: DIGIT_COUNTS[account.digits] ?? UNKNOWN,
    counter: String(account.counter),
  };
  const seed = base32Seed(base32OfBytes(account.secret));
  const draft = newDraft();
  draft.name = title;
  draft.username = user;
  if (isUsualOtp(settings)) draft.totp = seed;
  else draft.fields.push({ label: 'TOTP', value: buildOtpauthUri({ ...settings, seed }), hidden: true });
  return draft;
}

function unreadWarning(lines) {
  if (lines.length === 1) {
    return `Line ${lines[0]} holds an otpauth-migration address that could not be read; it was kept whole in a hidden field.`;
  }
  return `${lines.length} lines hold otpauth-migration addresses that could not be read; each was kept whole in a hidden field (lines ${namedLines(lines)}).`;
}
const batchWarning = ({ size, parts, line }) =>
  `The file holds ${parts.size} of the ${size} parts of an authenticator's transfer (line ${line}); the accounts of the other parts are not in it.`;

// The title of the item that keeps a migration address that does not read.
const UNREAD_TRANSFER_TITLE = 'Authenticator transfer';

// The items of a text of one-time passwords' addresses: an item per otpauth URI, an
// item per account of an otpauth-migration address. A migration address that does
// not read is still its accounts' seeds, of no one account it can name: it is kept
// whole as a hidden field "TOTP" of an item of its own, "Authenticator transfer", and
// the summary names its line. A line of anything else is kept as a hidden field
// "Line" of the item above it (else of the first item, else of an item of its own):
// it may be a seed.
export function importOtpauthLines(text) {
  const drafts = [];
  const warnings = [];
  const unread = [];
  // the parts of each transfer split over several addresses: id → { size, parts, line }
  const batches = new Map();
  const stray = [];
  const keep = (field) => {
    if (drafts.length > 0) drafts[drafts.length - 1].fields.push(field);
    else stray.push(field);
  };
  const lines = toText(text).split('\n');
  for (let i = 0; i < lines.length; i += 1) {
    const line = lines[i].trim();
    if (isSkipped(line)) continue;
    if (OTPAUTH.test(line)) {
      drafts.push(draftOfUri(line));
    } else if (OTPAUTH_MIGRATION.test(line)) {
      const data = migrationData(line);
      const payload = data === null ? null : readMigrationPayload(data);
      if (payload === null) {
        // a payload that does not read is still the accounts' seeds: kept whole
        const transfer = newDraft();
        transfer.name = UNREAD_TRANSFER_TITLE;
        transfer.fields.push({ label: 'TOTP', value: line, hidden: true });
        drafts.push(transfer);
        unread.push(i + 1);
        continue;
      }
      for (const account of payload.accounts) drafts.push(draftOfAccount(account));
      const { size, index, id } = payload.batch;
      if (size > 1) {
        if (!batches.has(id)) batches.set(id, { size, parts: new Set(), line: i + 1 });
        batches.get(id).parts.add(index);
      }
    } else {
      keep({ label: 'Line', value: line, hidden: true });
    }
  }
  if (stray.length > 0) {
    if (drafts.length === 0) drafts.push(newDraft());
    drafts[0].fields = stray.concat(drafts[0].fields);
  }
  if (unread.length > 0) warnings.push(unreadWarning(unread));
  for (const batch of batches.values()) if (batch.parts.size < batch.size) warnings.push(batchWarning(batch));
  const list = new DraftList();
  for (const draft of drafts) list.add(draft);
  return list.result(OTPAUTH_LINES_FORMAT, warnings);
}

export const SEED_LINES_FORMAT = 'One-time password seeds (TXT)';
// At most so many of a label's last words name a one-time password ("2FA", "MFA seed",
// "Google Authenticator key").
const MAX_OTP_WORDS = 3;
const BLANKS = /\s+/;

// What a line of a list of seeds says of one account: { name, seed } for a seed
// ("GitHub 2FA: JBSW Y3DP EHPK 3PXP": its label, whole, when its last words name a
// one-time password, see the column table, after words of the account's, and its
// value a seed as written, see `seedAsWritten`), { name, value } for another secret of
// an account ("Okta backup code: 8842-1937", "Slack 2FA: not-a-seed": a label of more
// than one word that names a secret), { uri } for an otpauth URI; else null.
function seedLine(line) {
  if (OTPAUTH.test(line)) return { uri: line };
  const found = labelLine(line);
  if (found === null || found.label === '') return null;
  const words = found.label.split(BLANKS);
  if (words.length < 2) return null;
  const value = found.rest.trim();
  const seed = seedAsWritten(value);
  if (seed !== '') {
    for (let k = 1; k <= MAX_OTP_WORDS && k < words.length; k += 1) {
      if (columnTarget(words.slice(-k).join(' ')) === 'totp') return { name: found.label, seed };
    }
  }
  return value !== '' && namesSecret(found.label) ? { name: found.label, value } : null;
}

// The accounts of a text that lists seeds an account a line (see `seedLine`): two
// lines or more, each of an account of its own, a seed on one of them at least, blank
// lines aside; else null. A text stops being read at its first line of anything else.
function seedLines(text) {
  const lines = [];
  const names = new Set();
  let seeds = 0;
  for (let start = 0; start < text.length; ) {
    let end = text.indexOf('\n', start);
    if (end < 0) end = text.length;
    const line = text.slice(start, end).trim();
    start = end + 1;
    if (line === '') continue;
    const found = seedLine(line);
    if (found === null) return null;
    if (found.uri === undefined) {
      const name = found.name.toLowerCase();
      if (names.has(name)) return null;
      names.add(name);
    }
    if (found.seed !== undefined) seeds += 1;
    lines.push(found);
  }
  return lines.length >= 2 && seeds > 0 ? lines : null;
}

// A list of seeds, an account a line ("GitHub 2FA: JBSW Y3DP EHPK 3PXP"): an item each,
// named by its line's label, its seed in the TOTP slot (another secret in a hidden
// field under its label, an otpauth URI's item as a list of them gives it); null for
// any other text.
export function importSeedLines(text) {
  const lines = seedLines(toText(text));
  if (lines === null) return null;
  const drafts = new DraftList();
  for (const { name, seed, value, uri } of lines) {
    if (uri !== undefined) {
      drafts.add(draftOfUri(uri));
      continue;
    }
    const draft = newDraft();
    draft.name = name;
    if (seed !== undefined) draft.totp = seed;
    else draft.fields.push({ label: name, value, hidden: true });
    drafts.add(draft);
  }
  return drafts.result(SEED_LINES_FORMAT);
}
