// Authenticator app exports and seeds written in odd groupings.
import { b32decode, gaMigration } from './lib.mjs';

const J = o => JSON.stringify(o, null, 2);

export default function (add) {
  add('aegis-export-plain-20240301-101500.json', J({
    version: 1, header: { slots: null, params: null },
    db: {
      version: 3, entries: [
        { type: 'totp', uuid: '0f6f4d1c-1111-4a2b-8c3d-000000000001', name: 'alice@gmail.com', issuer: 'Google', note: '', favorite: false, icon: null, info: { secret: 'NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K', algo: 'SHA1', digits: 6, period: 30 }, groups: [] },
        { type: 'hotp', uuid: '0f6f4d1c-1111-4a2b-8c3d-000000000002', name: 'yubikey-slot', issuer: 'Legacy VPN', note: 'counter synced 2024-02', favorite: false, icon: null, info: { secret: 'TCDJ4YGTLT75Z4XH', algo: 'SHA1', digits: 6, counter: 42 }, groups: [] },
        { type: 'steam', uuid: '0f6f4d1c-1111-4a2b-8c3d-000000000003', name: 'alice_gamer', issuer: 'Steam', note: '', favorite: true, icon: null, info: { secret: 'ZVTFVE6MP3XQU4RP', algo: 'SHA1', digits: 5, period: 30 }, groups: [] },
        { type: 'totp', uuid: '0f6f4d1c-1111-4a2b-8c3d-000000000004', name: 'root', issuer: 'AWS', note: 'backup codes in safe; PIN 9931', favorite: false, icon: null, info: { secret: 'K3HTDR2Y2HADDVCQLBSOSEHZJ6JEBNEB', algo: 'SHA256', digits: 8, period: 60 }, groups: [] },
      ], groups: [],
    },
  }), { secrets: ['TCDJ4YGTLT75Z4XH', 'ZVTFVE6MP3XQU4RP', '9931'], keep: ['counter synced 2024-02'], totp: [['Google', 'NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K'], ['AWS', ['K3HTDR2Y2HADDVCQLBSOSEHZJ6JEBNEB', '']]], count: 4 });

  add('aegis-export-20240301-101500.json', J({
    version: 1,
    header: {
      slots: [{ type: 1, uuid: '5d1c2a3b-4e5f-4a6b-8c7d-9e0f1a2b3c4d', key: '491d44550430ce9b9b7ab3cbb7e2ad0bce5bb6a1c4e8d6b32f4cfd0f0e1a2b3c', key_params: { nonce: '095fd13dee336fc56ca8d0f1', tag: '5db3e0a44ef9d4bd1a8b0e4f3c2d1a0b' }, n: 32768, r: 8, p: 1, salt: '27ea9ae53fa2f08a8dcd201615a8229422647b3058f9f36b08f9457e62888be1', repaired: true }],
      params: { nonce: 'e9705513ba4951fa7a0608d2', tag: '931237af257b83c693ddb8f9a7eddaf0' },
    },
    db: 'RVuUI8a8kmA2OQZ3jE6pS3QqK0rFqY7bZcX2D9mWnV4hT1uG8sL0eJ5oP6iR3yB7aC2dF9gH4jK1lM8nQ0wE5tY6uI3oA7sD2fG9hJ4kL1zX8cV5bN0mQ3wE6rT9yU2iO5pA8sD1fG4hJ7kL0zX3cV6bN9mQ2wE5rT8yU1iO4pA7sD0fG3hJ6kL9zX2cV5bN8mQ1wE4rT7yU0iO3pA6sD9fG2hJ5kL8zX1cV4bN7m==',
  }), { refuse: true });

  add('2fas-backup-20240301101500.2fas', J({
    services: [
      { name: 'GitHub', secret: 'EGDEBF4ZRF6RJHZ4', updatedAt: 1709288100000, otp: { label: 'GitHub:aberg', account: 'aberg', issuer: 'GitHub', digits: 6, period: 30, algorithm: 'SHA1', tokenType: 'TOTP', source: 'Link' }, order: { position: 0 }, icon: { selected: 'IconCollection', label: { text: 'GI', backgroundColor: 'Orange' }, iconCollection: { id: 'a5b3fb65-4ec5-43e6-8ec1-49e24ca9e7ad' } }, groupId: 'g1' },
      { name: 'Kraken', secret: 'O3BHMG2GZA5ZPDTF', updatedAt: 1709288100000, otp: { account: 'alice', issuer: 'Kraken', digits: 6, period: 30, algorithm: 'SHA1', tokenType: 'TOTP', source: 'Manual' }, order: { position: 1 }, icon: { selected: 'Label', label: { text: 'KR', backgroundColor: 'Purple' } } },
    ],
    groups: [{ id: 'g1', name: 'Dev', isExpanded: true }], updatedAt: 1709288100000, schemaVersion: 4, appVersionCode: 5000012, appVersionName: '5.3.2', appOrigin: 'android',
  }), { totp: [['GitHub', 'EGDEBF4ZRF6RJHZ4'], ['Kraken', 'O3BHMG2GZA5ZPDTF']], count: 2 });

  add('2fas-backup-20240302.2fas', J({
    services: [], groups: [], updatedAt: 1709374500000, schemaVersion: 4, appVersionCode: 5000012, appVersionName: '5.3.2', appOrigin: 'ios',
    servicesEncrypted: 'c0ESRVFLJkX+pJtuc0Vpw0Vf8HNwxUyJ3ixm81W8Jx1d0ekxYk3oqDbbAX4y3b7Ph3J6m+2E/5CTuVT0fyAQp1xTtRvN9TExHq4Y1hRWvVzaT2nNXaJ1GXGZc2I2MwYCu1Jp7B6S8MqE=:cG9pbnRsZXNzc2FsdHBvaW50bGVzc3NhbHQ=:a2lzbm90YW5vbmNl',
    reference: 'oSXDqOOb6x6LxrUqDbR0r4eXcl5Hj1X5/4D4uwbL0rRnkVJzTjAH0zGBqhhTqf8eW+o=:cG9pbnRsZXNzc2FsdHBvaW50bGVzc3NhbHQ=:a2lzbm90YW5vbmNl',
  }), { refuse: true });

  add('otp_accounts_2024-03-01_10-15-00.json', J([
    { secret: 'DHEB53L5LREPAIPO', issuer: 'Mastodon', label: 'alice@mastodon.social', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1709288100000, used_frequency: 3, period: 30, tags: ['social'] },
    { secret: 'ROAEWBDMEZMTVAEAUD6R332NCZLEWID6', issuer: 'Namecheap', label: 'aberg', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1709288100000, used_frequency: 1, period: 30, tags: [] },
  ]), { totp: [['Mastodon', 'DHEB53L5LREPAIPO'], ['Namecheap', 'ROAEWBDMEZMTVAEAUD6R332NCZLEWID6']], count: 2 });

  add('raivo-otp-export.json', J([
    { issuer: 'Bitstamp', account: 'alice@example.com', secret: 'MNIPDCDG7PEFES6S', timer: '30', kind: 'TOTP', algorithm: 'SHA1', digits: '6', counter: '0', pinned: 'false', iconValue: '', iconType: '' },
    { issuer: 'Fastmail', account: 'alice@fastmail.com', secret: 'F4MM6KJ6BCXY4B5LXIBZTZLJTZ6NHLC4', timer: '30', kind: 'TOTP', algorithm: 'SHA1', digits: '6', counter: '0', pinned: 'true', iconValue: '', iconType: '' },
  ]), { totp: [['Bitstamp', 'MNIPDCDG7PEFES6S'], ['Fastmail', 'F4MM6KJ6BCXY4B5LXIBZTZLJTZ6NHLC4']], count: 2 });

  const signed = s => Array.from(b32decode(s)).map(b => (b > 127 ? b - 256 : b));
  add('freeotp-backup.json', J({
    tokenOrder: ['Heroku:alice@example.com', 'Linode:aberg'],
    tokens: [
      { algo: 'SHA1', counter: 0, digits: 6, issuerExt: 'Heroku', issuerInt: 'Heroku', label: 'alice@example.com', period: 30, secret: signed('WHPOD4DQ5ZOQWRTQ'), type: 'TOTP' },
      { algo: 'SHA1', counter: 0, digits: 6, issuerExt: 'Linode', issuerInt: 'Linode', label: 'aberg', period: 30, secret: signed('5KC5M3Q7F7ZWAWL2HGLNKN6C7JNVULQ2'), type: 'TOTP' },
    ],
  }), { totp: [['Heroku', 'WHPOD4DQ5ZOQWRTQ'], ['Linode', '5KC5M3Q7F7ZWAWL2HGLNKN6C7JNVULQ2']], count: 2 });

  add('ente_auth_export.txt',
    'otpauth://totp/Cloudflare:alice%40example.com?secret=EGDEBF4ZRF6RJHZ4&issuer=Cloudflare&algorithm=sha1&digits=6&period=30\n' +
    'otpauth://totp/Linode:aberg?secret=TB7DHXU7Y2GTWPYN&issuer=Linode&algorithm=sha1&digits=6&period=30\n' +
    'otpauth://hotp/Yubico:alice?secret=ZXETIACYCK7SUK4O&issuer=Yubico&algorithm=sha1&digits=6&counter=7\n',
    { secrets: ['ZXETIACYCK7SUK4O'], totp: [['Cloudflare', 'EGDEBF4ZRF6RJHZ4'], ['Linode', 'TB7DHXU7Y2GTWPYN']], count: 3 });

  add('google-authenticator-export.txt', gaMigration([
    { secret: 'M4SVQCHERMSGE54T', name: 'alice@gmail.com', issuer: 'Google' },
    { secret: 'KXXP2LGKHV7IWQ5P7C3G3N3C3WZASJEL', name: 'aberg', issuer: 'Discord' },
  ]) + '\n', { totp: [['Google', 'M4SVQCHERMSGE54T'], ['Discord', 'KXXP2LGKHV7IWQ5P7C3G3N3C3WZASJEL']], count: 2 });

  add('bitwarden_authenticator_export.json', J({
    encrypted: false,
    items: [
      { favorite: false, id: '4c1e2b5a-aaaa-4bbb-8ccc-000000000001', login: { totp: 'otpauth://totp/npm:aberg?secret=TB7DHXU7Y2GTWPYN&issuer=npm' }, name: 'npm', type: 1 },
      { favorite: true, id: '4c1e2b5a-aaaa-4bbb-8ccc-000000000002', login: { totp: 'steam://ZVTFVE6MP3XQU4RP', username: 'alice_gamer' }, name: 'Steam', type: 1 },
    ],
  }), { secrets: ['ZVTFVE6MP3XQU4RP'], totp: [['npm', 'TB7DHXU7Y2GTWPYN']], count: 2 });

  add('2fa-secrets.txt', `2FA setup keys (written down when enabling)

GitHub:     tcdj 4ygt lt75 z4xh
Kraken -> ZVTF-VE6M-P3XQ-U4RP
PyPI  secret key:
  O3BH MG2G
  ZA5Z PDTF
Hetzner = WHP OD4 DQ5 ZOQ WRT Q
`, { secrets: ['tcdj 4ygt lt75 z4xh', 'ZVTF-VE6M-P3XQ-U4RP', 'O3BH MG2G', 'ZA5Z PDTF', 'WHP OD4 DQ5 ZOQ WRT Q'], totp: [['GitHub', 'TCDJ4YGTLT75Z4XH'], ['Kraken', 'ZVTFVE6MP3XQU4RP'], ['Hetzner', 'WHPOD4DQ5ZOQWRTQ']] });

  add('authy-seeds.txt', `Exported from Authy with the desktop trick, Feb 2024

Twitch
  Secret: 5KC5 M3Q7 F7ZW AWL2 HGLN KN6C 7JNV ULQ2
  Digits: 7

Coinbase
  Secret: egde-bf4z-rf6r-jhz4
  Digits: 6
`, { secrets: ['5KC5 M3Q7 F7ZW AWL2 HGLN KN6C 7JNV ULQ2', 'egde-bf4z-rf6r-jhz4'], totp: [['Twitch', '5KC5M3Q7F7ZWAWL2HGLNKN6C7JNVULQ2'], ['Coinbase', 'EGDEBF4ZRF6RJHZ4']] });

  add('otp-qr-links.md', `# 2FA backup

Scanned the QR codes before switching phones.

- GitLab: \`otpauth://totp/GitLab:aberg?secret=NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K&issuer=GitLab\`
- Sentry: \`otpauth://totp/Sentry:alice%40berg.dev?secret=DHEB53L5LREPAIPO&issuer=Sentry\`
`, { secrets: ['NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K', 'DHEB53L5LREPAIPO'], keep: ['Scanned the QR codes before switching phones.'], totp: [['GitLab', 'NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K'], ['Sentry', 'DHEB53L5LREPAIPO']] });
}
