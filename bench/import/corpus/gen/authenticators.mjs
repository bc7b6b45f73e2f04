// Authenticator apps' plain exports: 2FAS (services with secret and otp object), an
// Aegis-like plain vault, an andOTP-like list, and a list of otpauth URIs.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
export default function write(add) {
  add(
    'authenticators/2fas.2fas',
    json({
      services: [
        { name: 'Forge', secret: 'GEZDGNBVGY3TQOJQ', updatedAt: 1700000000000, otp: { label: 'Forge:helen', account: 'helen', issuer: 'Forge', digits: 6, period: 30, algorithm: 'SHA1', counter: 0, tokenType: 'TOTP', source: 'Link' }, order: { position: 0 }, icon: { selected: 'Label', label: { text: 'FO', backgroundColor: 'Orange' } } },
        { name: 'Example Cloud', secret: 'KRSXG5CTMVRXEZLU', updatedAt: 1700000000001, otp: { account: 'helen@example.org', issuer: 'ExampleCloud', digits: 6, period: 30, algorithm: 'SHA1', tokenType: 'TOTP' }, order: { position: 1 } },
        { name: 'Harbour', secret: 'MFRG GZDF MZTW Q2LK', updatedAt: 1700000000002, otp: { account: 'cust77120', digits: 8, period: 60, algorithm: 'SHA256', tokenType: 'TOTP' }, order: { position: 2 } },
      ],
      groups: [],
      updatedAt: 1700000000003,
      schemaVersion: 4,
      appVersionCode: 5000012,
      appVersionName: '5.2.0',
      appOrigin: 'android',
    }),
    { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ', 'KRSXG5CTMVRXEZLU', 'MFRGGZDFMZTWQ2LK'] },
  );
  add(
    'authenticators/2fas-groups.2fas',
    json({
      services: [
        { name: 'Work SSO', secret: 'ONSWG4TFOQZTEMBR', otp: { account: 'hmarsh@acme.example', issuer: 'Acme', digits: 6, period: 30, algorithm: 'SHA1', tokenType: 'TOTP' }, order: { position: 0 }, groupId: 'g-work' },
        { name: 'Steam', secret: 'JBSWY3DPEHPK3PXQ', otp: { account: 'hm_games', issuer: 'Steam', digits: 5, period: 30, algorithm: 'SHA1', tokenType: 'STEAM' }, order: { position: 1 } },
      ],
      groups: [{ id: 'g-work', name: 'Work', isExpanded: true }],
      schemaVersion: 4,
    }),
    { entries: 2, secrets: ['ONSWG4TFOQZTEMBR', 'JBSWY3DPEHPK3PXQ'] },
  );
  add(
    'authenticators/aegis-plain.json',
    json({
      version: 1,
      header: { slots: null, params: null },
      db: {
        version: 3,
        entries: [
          { type: 'totp', uuid: '01a2-1', name: 'helen@example.org', issuer: 'ExampleCloud', note: '', favorite: true, icon: null, info: { secret: 'KRSXG5CTMVRXEZLU', algo: 'SHA1', digits: 6, period: 30 }, groups: [] },
          { type: 'hotp', uuid: '01a2-2', name: 'vpn', issuer: 'Acme VPN', note: 'token 2', icon: null, info: { secret: 'GNBVGY3TQOJQGEZD', algo: 'SHA1', digits: 6, counter: 14 }, groups: [] },
        ],
        groups: [],
      },
    }),
    { entries: 2, secrets: ['KRSXG5CTMVRXEZLU', 'GNBVGY3TQOJQGEZD'] },
  );
  add(
    'authenticators/andotp.json',
    json([
      { secret: 'GEZDGNBVGY3TQOJQ', issuer: 'Forge', label: 'helen', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1700000000000, used_frequency: 3, period: 30, tags: ['dev'] },
      { secret: 'ONSWG4TFOQZTEMBR', issuer: 'Acme', label: 'hmarsh@acme.example', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', period: 30, tags: ['work'] },
    ]),
    { entries: 2, secrets: ['GEZDGNBVGY3TQOJQ', 'ONSWG4TFOQZTEMBR'] },
  );
  add(
    'authenticators/otpauth-list.txt',
    `otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge
otpauth://totp/ExampleCloud:helen%40example.org?secret=KRSXG5CTMVRXEZLU&issuer=ExampleCloud&digits=6
otpauth://hotp/Acme%20VPN:vpn?secret=GNBVGY3TQOJQGEZD&issuer=Acme%20VPN&counter=14
`,
    { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ', 'KRSXG5CTMVRXEZLU', 'GNBVGY3TQOJQGEZD'] },
  );
}
