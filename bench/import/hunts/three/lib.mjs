// Helpers for building export files: encodings, CSV, zip, base32, protobuf.
import zlib from 'node:zlib';

const revCache = new Map();
function reverseMap(label) {
  if (revCache.has(label)) return revCache.get(label);
  const dec = new TextDecoder(label);
  const map = new Map();
  for (let b = 0; b < 256; b++) {
    const s = dec.decode(new Uint8Array([b]));
    if (s.length === 1 && s !== '\uFFFD' && !map.has(s)) map.set(s, [b]);
  }
  if (['shift_jis', 'gbk', 'euc-kr', 'big5'].includes(label)) {
    for (let a = 0x81; a <= 0xfe; a++) for (let b = 0x40; b <= 0xfe; b++) {
      const s = dec.decode(new Uint8Array([a, b]));
      if (s.length === 1 && s !== '\uFFFD' && !map.has(s)) map.set(s, [a, b]);
    }
  }
  if (label === 'windows-1252') {
    // Node's decoder drops 0x80-0x9F for this label; fill them from the code page.
    const hi = '€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ';
    for (let i = 0; i < 32; i++) map.set(hi[i], [0x80 + i]);
    for (let b = 0xa0; b < 256; b++) map.set(String.fromCharCode(b), [b]);
  }
  revCache.set(label, map);
  return map;
}

export function encode(str, enc = 'utf8') {
  if (enc === 'utf8') return Buffer.from(str, 'utf8');
  if (enc === 'utf8bom') return Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(str, 'utf8')]);
  if (enc === 'utf16le-raw') return Buffer.from(str, 'utf16le');
  if (enc === 'utf16le') return Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(str, 'utf16le')]);
  if (enc === 'utf16be') {
    const le = Buffer.from(str, 'utf16le');
    for (let i = 0; i < le.length; i += 2) { const t = le[i]; le[i] = le[i + 1]; le[i + 1] = t; }
    return Buffer.concat([Buffer.from([0xfe, 0xff]), le]);
  }
  const map = reverseMap(enc);
  const out = [];
  for (const ch of str) {
    const code = ch.codePointAt(0);
    if (code < 0x80) { out.push(code); continue; }
    const m = map.get(ch);
    if (!m) throw new Error(`cannot encode ${JSON.stringify(ch)} in ${enc}`);
    out.push(...m);
  }
  return Buffer.from(out);
}

export function csv(rows, sep = ',', eol = '\n', quoteAll = false) {
  return rows.map(r => r.map(v => {
    v = v ?? '';
    if (quoteAll || v.includes(sep) || v.includes('"') || v.includes('\n') || v.includes('\r') || /^\s|\s$/.test(v)) return '"' + v.replace(/"/g, '""') + '"';
    return v;
  }).join(sep)).join(eol) + eol;
}

const B32 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
export function b32decode(s) {
  s = s.replace(/[\s=-]/g, '').toUpperCase();
  let bits = 0, val = 0; const out = [];
  for (const c of s) { val = (val << 5) | B32.indexOf(c); bits += 5; if (bits >= 8) { out.push((val >>> (bits - 8)) & 255); bits -= 8; } }
  return Buffer.from(out);
}
export function b32encode(buf) {
  let bits = 0, val = 0, out = '';
  for (const b of buf) { val = (val << 8) | b; bits += 8; while (bits >= 5) { out += B32[(val >>> (bits - 5)) & 31]; bits -= 5; } }
  if (bits > 0) out += B32[(val << (5 - bits)) & 31];
  return out;
}

// protobuf writer (just what Google Authenticator's migration payload needs)
function varint(n) { const o = []; n = BigInt(n); do { let b = Number(n & 0x7fn); n >>= 7n; if (n) b |= 0x80; o.push(b); } while (n); return Buffer.from(o); }
function fieldBytes(no, buf) { return Buffer.concat([varint((no << 3) | 2), varint(buf.length), buf]); }
function fieldInt(no, n) { return Buffer.concat([varint(no << 3), varint(n)]); }
export function gaMigration(entries) {
  const parts = entries.map(e => fieldBytes(1, Buffer.concat([
    fieldBytes(1, b32decode(e.secret)), fieldBytes(2, Buffer.from(e.name)), fieldBytes(3, Buffer.from(e.issuer)),
    fieldInt(4, 1), fieldInt(5, 1), fieldInt(6, 2),
  ])));
  const payload = Buffer.concat([...parts, fieldInt(2, 1), fieldInt(3, 1), fieldInt(4, 0), fieldInt(5, 1848291)]);
  return 'otpauth-migration://offline?data=' + encodeURIComponent(payload.toString('base64'));
}

let CRC;
function crc32(buf) {
  if (!CRC) { CRC = new Int32Array(256); for (let n = 0; n < 256; n++) { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; CRC[n] = c; } }
  let c = -1; for (const b of buf) c = CRC[(c ^ b) & 255] ^ (c >>> 8); return (c ^ -1) >>> 0;
}
// files: [{name, data(Buffer|string), encrypted?}]
export function zip(files) {
  const locals = [], centrals = []; let off = 0;
  for (const f of files) {
    const raw = Buffer.isBuffer(f.data) ? f.data : Buffer.from(f.data, 'utf8');
    const name = Buffer.from(f.name);
    let body, method, flags = 0x0800;
    if (f.encrypted) { body = Buffer.concat([Buffer.from(Array.from({ length: 12 }, (_, i) => (i * 73 + 19) & 255)), Buffer.from(zlib.deflateRawSync(raw).map((b, i) => b ^ ((i * 151 + 7) & 255)))]); method = 8; flags |= 1; }
    else { body = zlib.deflateRawSync(raw); method = 8; }
    const crc = crc32(raw);
    const lh = Buffer.alloc(30); lh.writeUInt32LE(0x04034b50, 0); lh.writeUInt16LE(20, 4); lh.writeUInt16LE(flags, 6); lh.writeUInt16LE(method, 8);
    lh.writeUInt16LE(0x6000, 10); lh.writeUInt16LE(0x5862, 12); lh.writeUInt32LE(crc, 14); lh.writeUInt32LE(body.length, 18); lh.writeUInt32LE(raw.length, 22);
    lh.writeUInt16LE(name.length, 26); lh.writeUInt16LE(0, 28);
    const ch = Buffer.alloc(46); ch.writeUInt32LE(0x02014b50, 0); ch.writeUInt16LE(20, 4); ch.writeUInt16LE(20, 6); ch.writeUInt16LE(flags, 8); ch.writeUInt16LE(method, 10);
    ch.writeUInt16LE(0x6000, 12); ch.writeUInt16LE(0x5862, 14); ch.writeUInt32LE(crc, 16); ch.writeUInt32LE(body.length, 20); ch.writeUInt32LE(raw.length, 24);
    ch.writeUInt16LE(name.length, 28); ch.writeUInt32LE(off, 42);
    locals.push(lh, name, body); centrals.push(ch, name);
    off += 30 + name.length + body.length;
  }
  const cd = Buffer.concat(centrals);
  const end = Buffer.alloc(22); end.writeUInt32LE(0x06054b50, 0); end.writeUInt16LE(files.length, 8); end.writeUInt16LE(files.length, 10);
  end.writeUInt32LE(cd.length, 12); end.writeUInt32LE(off, 16);
  return Buffer.concat([...locals, cd, end]);
}

// deterministic "random" bytes
export function noise(n, seed = 1) {
  const out = Buffer.alloc(n); let x = seed >>> 0 || 1;
  for (let i = 0; i < n; i++) { x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0; out[i] = x & 255; }
  return out;
}
