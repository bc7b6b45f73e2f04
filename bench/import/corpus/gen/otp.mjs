// One-time passwords with every setting: authenticator apps' plain exports (Aegis,
// andOTP, FreeOTP+, 2FAS, a home-made list with its own key names), files of otpauth
// URIs and Google Authenticator's `otpauth-migration://` transfer lines. The vault
// computes SHA-1, 6-digit, 30-second time-based codes only: a seed with any other
// setting must stay out of the TOTP slot and be kept whole in a hidden field
// (`totps` in the manifest says which).
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';

// The base32 text (no padding) of some bytes, and back.
export function base32(bytes) {
  let out = '';
  let buffer = 0;
  let bits = 0;
  for (const b of bytes) {
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 5) {
      out += ALPHABET[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
    buffer &= 0xff;
  }
  if (bits > 0) out += ALPHABET[(buffer << (5 - bits)) & 31];
  return out;
}
function unbase32(text) {
  const out = [];
  let buffer = 0;
  let bits = 0;
  for (const c of text) {
    buffer = ((buffer << 5) | ALPHABET.indexOf(c)) & 0xffff;
    bits += 5;
    if (bits >= 8) {
      out.push((buffer >> (bits - 8)) & 0xff);
      bits -= 8;
    }
  }
  return out;
}
// A seed of its own for each account: the base32 of a phrase made twenty bytes long,
// 32 letters as most sites hand them out.
const seed = (phrase) => base32(Buffer.from(phrase.padEnd(20, '.').slice(0, 20), 'latin1'));

// Google Authenticator's transfer payload: MigrationPayload { 1 repeated
// OtpParameters { 1 secret, 2 name, 3 issuer, 4 algorithm, 5 digits, 6 type,
// 7 counter }, 2 version, 3 batch_size, 4 batch_index }.
function varint(n) {
  const out = [];
  let v = n;
  while (v > 127) {
    out.push((v & 127) | 128);
    v = Math.floor(v / 128);
  }
  out.push(v);
  return out;
}
const tagged = (field, wire) => varint(field * 8 + wire);
const number = (field, n) => [...tagged(field, 0), ...varint(n)];
const bytesField = (field, bytes) => [...tagged(field, 2), ...varint(bytes.length), ...bytes];
const text = (field, s) => bytesField(field, [...Buffer.from(s, 'utf8')]);
const ALGORITHMS = { SHA1: 1, SHA256: 2, SHA512: 3, MD5: 4 };
function otpParameters({ secret, name, issuer, algorithm = 'SHA1', digits = 6, type = 'totp', counter = 0 }) {
  return [
    ...bytesField(1, unbase32(secret)),
    ...text(2, name),
    ...(issuer ? text(3, issuer) : []),
    ...number(4, ALGORITHMS[algorithm]),
    ...number(5, digits === 8 ? 2 : 1),
    ...number(6, type === 'hotp' ? 1 : 2),
    ...(type === 'hotp' ? number(7, counter) : []),
  ];
}
function migration(accounts, { batchSize = 1, batchIndex = 0 } = {}) {
  const payload = [
    ...accounts.flatMap((a) => bytesField(1, otpParameters(a))),
    ...number(2, 1),
    ...number(3, batchSize),
    ...number(4, batchIndex),
    ...number(5, 738214),
  ];
  return `otpauth-migration://offline?data=${encodeURIComponent(Buffer.from(payload).toString('base64'))}`;
}

// FreeOTP+ keeps a seed as a list of signed bytes.
const signed = (secret) => unbase32(secret).map((b) => (b > 127 ? b - 256 : b));

const S = {
  forge: seed('forge-helen'),
  cloud: seed('cloud-helen'),
  bank: seed('harbour-cust77'),
  vpn: seed('acme-vpn-token'),
  steam: seed('steam-hm-games'),
  sso: seed('acme-sso-hmar'),
  mail: seed('posteo-helen'),
  tax: seed('tax-portal-hm'),
  shop: seed('bookshop-hm01'),
  wiki: seed('wiki-helen-dev'),
  ci: seed('ci-server-hmsh'),
  dns: seed('dns-provider-h'),
  long: seed('exchange-api-account'),
  game: seed('battle-net-helen'),
};

export default function write(add) {
  add(
    'otp/aegis-settings.json',
    json({
      version: 1,
      header: { slots: null, params: null },
      db: {
        version: 3,
        entries: [
          { type: 'totp', uuid: 'a1', name: 'helen', issuer: 'Forge', note: '', favorite: false, icon: null, info: { secret: S.forge, algo: 'SHA1', digits: 6, period: 30 }, groups: ['g1'] },
          { type: 'totp', uuid: 'a2', name: 'helen@example.org', issuer: 'ExampleCloud', note: '', icon: null, info: { secret: S.cloud, algo: 'SHA256', digits: 6, period: 30 }, groups: [] },
          { type: 'totp', uuid: 'a3', name: 'cust77120', issuer: 'Harbour', note: 'bank app', icon: null, info: { secret: S.bank, algo: 'SHA1', digits: 8, period: 30 }, groups: ['g2'] },
          { type: 'totp', uuid: 'a4', name: 'hmarsh', issuer: 'Acme SSO', note: '', icon: null, info: { secret: S.sso, algo: 'SHA512', digits: 6, period: 60 }, groups: ['g1'] },
          { type: 'hotp', uuid: 'a5', name: 'vpn', issuer: 'Acme VPN', note: '', icon: null, info: { secret: S.vpn, algo: 'SHA1', digits: 6, counter: 41 }, groups: ['g1'] },
          { type: 'steam', uuid: 'a6', name: 'hm_games', issuer: 'Steam', note: '', icon: null, info: { secret: S.steam, algo: 'SHA1', digits: 5, period: 30 }, groups: [] },
        ],
        groups: [{ uuid: 'g1', name: 'Work' }, { uuid: 'g2', name: 'Money' }],
      },
    }),
    {
      entries: 6,
      secrets: [S.forge, S.cloud, S.bank, S.sso, S.vpn, S.steam],
      totps: { [S.forge]: 'slot', [S.cloud]: 'hidden', [S.bank]: 'hidden', [S.sso]: 'hidden', [S.vpn]: 'hidden', [S.steam]: 'hidden' },
    },
  );
  add(
    'otp/andotp-settings.json',
    json([
      { secret: S.mail, issuer: 'Posteo', label: 'helen@posteo.de', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1700000000000, used_frequency: 9, period: 30, tags: [] },
      { secret: S.tax, issuer: 'Tax portal', label: 'HM445812C', digits: 6, type: 'TOTP', algorithm: 'SHA512', thumbnail: 'Default', last_used: 1700000000000, used_frequency: 1, period: 30, tags: ['money'] },
      { secret: S.ci, issuer: 'CI', label: 'hmarsh', digits: 7, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1700000000000, used_frequency: 0, period: 30, tags: ['work'] },
      { secret: S.vpn, issuer: 'Acme VPN', label: 'vpn', digits: 6, type: 'HOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1700000000000, used_frequency: 4, counter: 12, tags: ['work'] },
      { secret: S.steam, issuer: 'Steam', label: 'hm_games', digits: 5, type: 'STEAM', algorithm: 'SHA1', thumbnail: 'Steam', last_used: 1700000000000, used_frequency: 2, period: 30, tags: [] },
    ]),
    {
      entries: 5,
      secrets: [S.mail, S.tax, S.ci, S.vpn, S.steam],
      totps: { [S.mail]: 'slot', [S.tax]: 'hidden', [S.ci]: 'hidden', [S.vpn]: 'hidden', [S.steam]: 'hidden' },
    },
  );
  add(
    'otp/freeotp-plus.json',
    json({
      tokenOrder: ['Forge:helen', 'Bookshop:hm01', 'DNS:helen', 'Acme VPN:vpn'],
      tokens: [
        { algo: 'SHA1', counter: 0, digits: 6, issuerExt: 'Forge', issuerInt: 'Forge', label: 'helen', period: 30, secret: signed(S.forge), type: 'TOTP' },
        { algo: 'SHA1', counter: 0, digits: 8, issuerExt: 'Bookshop', issuerInt: 'Bookshop', label: 'hm01', period: 30, secret: signed(S.shop), type: 'TOTP' },
        { algo: 'SHA256', counter: 0, digits: 6, issuerExt: 'DNS', issuerInt: 'DNS', label: 'helen', period: 60, secret: signed(S.dns), type: 'TOTP' },
        { algo: 'SHA1', counter: 7, digits: 6, issuerExt: 'Acme VPN', issuerInt: 'Acme VPN', label: 'vpn', period: 30, secret: signed(S.vpn), type: 'HOTP' },
      ],
    }),
    {
      entries: 4,
      secrets: [S.forge, S.shop, S.dns, S.vpn],
      totps: { [S.forge]: 'slot', [S.shop]: 'hidden', [S.dns]: 'hidden', [S.vpn]: 'hidden' },
    },
  );
  add(
    'otp/2fas-settings.2fas',
    json({
      services: [
        { name: 'Wiki', secret: S.wiki, updatedAt: 1700000000000, otp: { label: 'Wiki:helen', account: 'helen', issuer: 'Wiki', digits: 6, period: 30, algorithm: 'SHA1', counter: 0, tokenType: 'TOTP', source: 'Link' }, order: { position: 0 } },
        { name: 'Exchange', secret: S.long, updatedAt: 1700000000001, otp: { account: 'helen.marsh', issuer: 'Exchange', digits: 8, period: 30, algorithm: 'SHA512', tokenType: 'TOTP', source: 'Manual' }, order: { position: 1 } },
        { name: 'Acme VPN', secret: S.vpn, updatedAt: 1700000000002, otp: { account: 'vpn', issuer: 'Acme VPN', digits: 6, algorithm: 'SHA1', counter: 19, tokenType: 'HOTP', source: 'Manual' }, order: { position: 2 } },
        { name: 'Steam', secret: S.steam, updatedAt: 1700000000003, otp: { account: 'hm_games', issuer: 'Steam', digits: 5, period: 30, algorithm: 'SHA1', tokenType: 'STEAM', source: 'Link' }, order: { position: 3 } },
        { name: 'Battle', secret: S.game, updatedAt: 1700000000004, otp: { account: 'helen#2817', issuer: 'Battle', digits: 8, period: 30, algorithm: 'SHA1', tokenType: 'TOTP', source: 'Manual' }, order: { position: 4 } },
      ],
      groups: [],
      updatedAt: 1700000000005,
      schemaVersion: 4,
      appVersionCode: 5020011,
      appVersionName: '5.4.1',
      appOrigin: 'ios',
    }),
    {
      entries: 5,
      secrets: [S.wiki, S.long, S.vpn, S.steam, S.game],
      totps: { [S.wiki]: 'slot', [S.long]: 'hidden', [S.vpn]: 'hidden', [S.steam]: 'hidden', [S.game]: 'hidden' },
    },
  );
  // A list written by a small authenticator app with key names of its own.
  add(
    'otp/generic-timer.json',
    json({
      app: 'Keyring OTP',
      exported: '2024-11-02T18:20:00Z',
      accounts: [
        { issuerExt: 'Posteo', account: 'helen@posteo.de', key: S.mail, algo: 'sha1', digits: 6, timer: 30, kind: 'totp' },
        { issuerExt: 'Harbour', account: 'cust77120', key: S.bank, algo: 'sha256', digits: 6, timer: 30, kind: 'totp' },
        { issuerExt: 'DNS', account: 'helen', key: S.dns, algo: 'sha1', digits: 6, timer: 60, kind: 'totp' },
        { issuerExt: 'CI', account: 'hmarsh', key: S.ci, algo: 'sha1', digits: 8, timer: 30, kind: 'totp' },
      ],
    }),
    {
      entries: 4,
      secrets: [S.mail, S.bank, S.dns, S.ci],
      totps: { [S.mail]: 'slot', [S.bank]: 'hidden', [S.dns]: 'hidden', [S.ci]: 'hidden' },
    },
  );
  add(
    'otp/uri-digits.txt',
    `otpauth://totp/Forge:helen?secret=${S.forge}&issuer=Forge&digits=6
otpauth://totp/CI:hmarsh?secret=${S.ci}&issuer=CI&digits=7
otpauth://totp/Bookshop:hm01?secret=${S.shop}&issuer=Bookshop&digits=8
`,
    { entries: 3, secrets: [S.forge, S.ci, S.shop], totps: { [S.forge]: 'slot', [S.ci]: 'hidden', [S.shop]: 'hidden' } },
  );
  add(
    'otp/uri-algorithms.txt',
    `otpauth://totp/ExampleCloud:helen%40example.org?secret=${S.cloud}&issuer=ExampleCloud&algorithm=SHA1
otpauth://totp/Tax%20portal:HM445812C?secret=${S.tax}&issuer=Tax%20portal&algorithm=SHA256
otpauth://totp/Exchange:helen.marsh?secret=${S.long}&issuer=Exchange&algorithm=SHA512&digits=6&period=30
`,
    { entries: 3, secrets: [S.cloud, S.tax, S.long], totps: { [S.cloud]: 'slot', [S.tax]: 'hidden', [S.long]: 'hidden' } },
    { eol: '\r\n' },
  );
  add(
    'otp/uri-periods-hotp-steam.txt',
    `otpauth://totp/Wiki:helen?secret=${S.wiki}&issuer=Wiki&period=30
otpauth://totp/DNS:helen?secret=${S.dns}&issuer=DNS&period=60
otpauth://hotp/Acme%20VPN:vpn?secret=${S.vpn}&issuer=Acme%20VPN&counter=41
otpauth://totp/Steam:hm_games?secret=${S.steam}&issuer=Steam&encoder=steam
`,
    { entries: 4, secrets: [S.wiki, S.dns, S.vpn, S.steam], totps: { [S.wiki]: 'slot', [S.dns]: 'hidden', [S.vpn]: 'hidden', [S.steam]: 'hidden' } },
  );
  // Labels without an issuer parameter, upper-case parameters and a lower-case seed.
  add(
    'otp/uri-label-only.txt',
    `\ufeffotpauth://totp/Posteo%3Ahelen%40posteo.de?secret=${S.mail.toLowerCase()}
otpauth://totp/helen@battle?SECRET=${S.game}&ALGORITHM=SHA1&DIGITS=6&PERIOD=30
otpauth://totp/Harbour:cust77120?secret=${S.bank}&issuer=Harbour&algorithm=SHA1&digits=8&period=30
`,
    { entries: 3, secrets: [S.mail, S.game, S.bank], totps: { [S.mail]: 'slot', [S.game]: 'slot', [S.bank]: 'hidden' } },
    { eol: '\r\n' },
  );
  add(
    'otp/migration-one.txt',
    `${migration([
      { secret: S.forge, name: 'Forge:helen', issuer: 'Forge' },
      { secret: S.cloud, name: 'helen@example.org', issuer: 'ExampleCloud' },
      { secret: S.wiki, name: 'Wiki:helen', issuer: 'Wiki' },
    ])}
`,
    { entries: 3, secrets: [S.forge, S.cloud, S.wiki], totps: { [S.forge]: 'slot', [S.cloud]: 'slot', [S.wiki]: 'slot' } },
  );
  add(
    'otp/migration-batches.txt',
    `${migration(
      [
        { secret: S.mail, name: 'helen@posteo.de', issuer: 'Posteo' },
        { secret: S.tax, name: 'HM445812C', issuer: 'Tax portal', algorithm: 'SHA256' },
      ],
      { batchSize: 2, batchIndex: 0 },
    )}
${migration(
      [
        { secret: S.shop, name: 'hm01', issuer: 'Bookshop', digits: 8 },
        { secret: S.vpn, name: 'vpn', issuer: 'Acme VPN', type: 'hotp', counter: 41 },
      ],
      { batchSize: 2, batchIndex: 1 },
    )}
`,
    {
      entries: 4,
      secrets: [S.mail, S.tax, S.shop, S.vpn],
      totps: { [S.mail]: 'slot', [S.tax]: 'hidden', [S.shop]: 'hidden', [S.vpn]: 'hidden' },
    },
  );
  // A transfer line cut short when it was copied: that line reads as no account and
  // is kept whole as an item of its own, the other one reads.
  const cut = migration([{ secret: S.dns, name: 'helen', issuer: 'DNS' }]).slice(0, 60);
  const cutData = cut.slice(cut.indexOf('data=') + 'data='.length);
  add(
    'otp/migration-cut.txt',
    `${migration([{ secret: S.ci, name: 'hmarsh', issuer: 'CI' }])}
${cut}
`,
    { entries: 2, secrets: [S.ci, cutData], totps: { [S.ci]: 'slot', [cutData]: 'hidden' } },
  );
  // otpauth URIs inside a password manager's CSV: the TOTP column.
  add(
    'otp/csv-totp-column.csv',
    `name,url,username,password,totp
Forge,https://forge.example.dev/,helen,F0rge-Anvil#3,otpauth://totp/Forge:helen?secret=${S.forge}&issuer=Forge
Exchange,https://exchange.example.com/,helen.marsh,Ex-Ch4nge!Kite,otpauth://totp/Exchange:helen.marsh?secret=${S.long}&issuer=Exchange&algorithm=SHA512
Bookshop,https://books.example.com/,hm01,B00k-Worm!Owl,otpauth://totp/Bookshop:hm01?secret=${S.shop}&issuer=Bookshop&digits=8
Acme VPN,https://vpn.acme.example/,vpn,Vpn#Tunnel42,otpauth://hotp/Acme%20VPN:vpn?secret=${S.vpn}&issuer=Acme%20VPN&counter=3
`,
    {
      entries: 4,
      secrets: [S.forge, S.long, S.shop, S.vpn],
      passwords: ['F0rge-Anvil#3', 'Ex-Ch4nge!Kite', 'B00k-Worm!Owl', 'Vpn#Tunnel42'],
      totps: { [S.forge]: 'slot', [S.long]: 'hidden', [S.shop]: 'hidden', [S.vpn]: 'hidden' },
    },
  );
  // A JSON entry whose one-time password has a title of its own beside its code.
  add(
    'otp/json-totp-title.json',
    json({
      entries: [
        { title: 'Forge', login: 'helen', password: 'F0rge-Anvil#3', url: 'https://forge.example.dev/', totp_title: 'FORGE2FA', totp_code: S.forge, totp_digits: 6 },
        { title: 'Posteo', login: 'helen@posteo.de', password: 'Kr4ut-Feld!Posteo', url: 'https://posteo.de/', totp_title: 'POSTEO', totp_code: S.mail, totp_digits: 6 },
      ],
    }),
    { entries: 2, secrets: [S.forge, S.mail], passwords: ['F0rge-Anvil#3', 'Kr4ut-Feld!Posteo'], totps: { [S.forge]: 'slot', [S.mail]: 'slot' } },
  );
}
