// Cases part 2: authenticator exports, pass/gopass, text files people keep
export const cases = [];
const c = (file, text, expect, enc) => cases.push({ file, text, expect, enc });
const J = (o) => JSON.stringify(o, null, 2);
const b32 = (buf) => { const A = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567'; let bits = 0, v = 0, o = ''; for (const b of buf) { v = (v << 8) | b; bits += 8; while (bits >= 5) { o += A[(v >>> (bits - 5)) & 31]; bits -= 5; } } if (bits) o += A[(v << (5 - bits)) & 31]; return o; };
const fromB32 = (s) => { const A = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567'; let bits = 0, v = 0; const o = []; for (const ch of s.replace(/=/g, '')) { v = (v << 5) | A.indexOf(ch); bits += 5; if (bits >= 8) { o.push((v >>> (bits - 8)) & 255); bits -= 8; } } return Buffer.from(o); };

// ---------- Aegis ----------
const ae = (name, issuer, secret, info = {}, type = 'totp', note = '') => ({ type, uuid: '0000-' + name, name, issuer, note, favorite: false, icon: null, info: { secret, algo: 'SHA1', digits: 6, period: 30, ...info }, groups: [] });
c('aegis_plain.json', J({ version: 1, header: { slots: null, params: null }, db: { version: 3, entries: [
  ae('alice@example.com', 'Google', 'JBSWY3DPEHPK3PXP'),
  ae('alice', 'GitLab', 'KRSXG5CTMVRXEZLU', {}, 'totp', 'recovery codes printed'),
  ae('alice', 'Binance', 'GEZDGNBVGY3TQOJQ', { digits: 8 }),
  ae('alice', 'Okta', 'MFRGGZDFMZTWQ2LK', { algo: 'SHA256' }),
  ae('alice', 'Steam', 'NBSWY3DPO5XXE3DE', { digits: 5 }, 'steam'),
  ae('alice', 'Bank HOTP', 'ONSWG4TFOQYTEMZU', { counter: 12 }, 'hotp'),
  ae('alice', 'Yubico', 'ORSXG5BRGIZTI', { period: 60 }),
], groups: [] } }), { count: 7, kept: [['recovery codes printed', 'notes'], ['Google', 'name'], ['alice@example.com', 'username']],
  seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'KRSXG5CTMVRXEZLU', to: 'totp' }, { seed: 'GEZDGNBVGY3TQOJQ', to: 'hidden' }, { seed: 'MFRGGZDFMZTWQ2LK', to: 'hidden' }, { seed: 'NBSWY3DPO5XXE3DE', to: 'hidden' }, { seed: 'ONSWG4TFOQYTEMZU', to: 'hidden' }, { seed: 'ORSXG5BRGIZTI', to: 'hidden' }] });
c('aegis_encrypted.json', J({ version: 1, header: { slots: [{ type: 1, uuid: 'a5b1', key: '491d44e33c1b2a', key_params: { nonce: '0123456789ab', tag: 'ffeeddccbbaa' }, n: 32768, r: 8, p: 1, salt: '27ea9ae53fa2f08a8dcd201615a8229422647b3058f9f36b08f9457e62888be1', repaired: true }], params: { nonce: '095fd13dee336fc56a3fd7ae', tag: '5db2470edf2d12f82a89ae7f48ccd50d' } }, db: 'HwgnGMydWxqpzPeg0v4VgT2ar+kkW5f9xXlXnBq6h2Jx3D7HTx8PTq3O5XzoC5Fnk3d0bfVjQk0zY0s8uBxPNwzg==' }), { refused: true });
c('aegis_ru.json', J({ version: 1, header: { slots: null, params: null }, db: { version: 2, entries: [
  ae('иван@yandex.ru', 'Яндекс', 'jbsw y3dp ehpk 3pxp'),
  ae('ivan', 'Госуслуги', 'MZXW6YTBOI======'),
] } }), { count: 2, kept: [['Яндекс', 'name'], ['Госуслуги', 'name'], ['иван@yandex.ru', 'username']], seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'MZXW6YTBOI', to: 'totp' }] });

// ---------- 2FAS ----------
const tf = (name, account, secret, otp = {}) => ({ name, secret, updatedAt: 1700000000000, otp: { label: `${name}:${account}`, account, issuer: name, digits: 6, period: 30, algorithm: 'SHA1', tokenType: 'TOTP', source: 'Link', ...otp }, order: { position: 0 }, icon: { selected: 'Label', label: { text: name.slice(0, 2).toUpperCase(), backgroundColor: 'Orange' }, iconCollection: { id: 'a5b3fb65-4ec5-43e6-8ec1-49e24ca9e7ad' } } });
c('2fas_backup.2fas', J({ services: [tf('Microsoft', 'kim@outlook.com', 'NBSWY3DPEB3W64TMMQ'), tf('Kraken', 'kim', 'MNUGC3DMMVXGOZI', { digits: 8 }), tf('Epic Games', 'kim', 'OVZWK4TOMFWWK', { period: 45 })], groups: [], schemaVersion: 4, appVersionCode: 5000014, appVersionName: '5.3.1', appOrigin: 'android' }),
  { count: 3, kept: [['kim@outlook.com', 'username'], ['Kraken', 'name']], seeds: [{ seed: 'NBSWY3DPEB3W64TMMQ', to: 'totp' }, { seed: 'MNUGC3DMMVXGOZI', to: 'hidden' }, { seed: 'OVZWK4TOMFWWK', to: 'hidden' }] });
c('2fas_encrypted.2fas', J({ services: [], groups: [], schemaVersion: 4, appVersionCode: 5000014, appVersionName: '5.3.1', servicesEncrypted: 'aGVsbG8gd29ybGQgdGhpcyBpcyBjaXBoZXJ0ZXh0:c2FsdHNhbHRzYWx0:aXZpdml2aXY=', reference: 'cmVmZXJlbmNlOnNhbHQ6aXY=' }), { refused: true });

// ---------- andOTP ----------
const ao = (label, issuer, secret, o = {}) => ({ secret, issuer, label, digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 1690000000000, used_frequency: 3, period: 30, tags: ['Arbeit'], ...o });
c('otp_accounts.json', J([ao('max@firma.de', 'Microsoft', 'GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ'), ao('max', 'Hetzner', 'MFRGGZDFMZTWQ2LK', { algorithm: 'SHA512' }), ao('max', 'Blizzard', 'JBSWY3DPEHPK3PXQ', { type: 'HOTP', counter: 3 }), ao('max', 'Steam', 'KRSXG5CTMVRXEZLV', { type: 'STEAM', digits: 5 })]),
  { count: 4, kept: [['max@firma.de', 'username'], ['Hetzner', 'name']], seeds: [{ seed: 'GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ', to: 'totp' }, { seed: 'MFRGGZDFMZTWQ2LK', to: 'hidden' }, { seed: 'JBSWY3DPEHPK3PXQ', to: 'hidden' }, { seed: 'KRSXG5CTMVRXEZLV', to: 'hidden' }] });

// ---------- Authenticator Pro ----------
const ap = (Issuer, Username, Secret, o = {}) => ({ Type: 2, Icon: Issuer.toLowerCase(), Issuer, Username, Secret, Pin: null, Algorithm: 0, Digits: 6, Period: 30, Counter: 0, CopyCount: 0, Ranking: 0, ...o });
c('authenticator_pro.authpro', J({ Authenticators: [ap('Proton', 'lu@proton.me', 'ONSWG4TFOQYTEMZU'), ap('Cloudflare', 'lu', 'NZSXQ5DDNRXXKZAA', { Algorithm: 1 }), ap('Yandex', 'lu', 'MZXW6YTBOIZTENA', { Type: 5, Pin: '4455', Digits: 8 }), ap('mOTP', 'lu', 'abcdef0123456789', { Type: 3, Pin: '1357' })], Categories: [{ Id: 'c1', Name: 'Privat', Ranking: 0 }], AuthenticatorCategories: [], CustomIcons: [] }),
  { count: 4, secrets: ['4455', '1357', 'abcdef0123456789'], kept: [['lu@proton.me', 'username'], ['Cloudflare', 'name']], seeds: [{ seed: 'ONSWG4TFOQYTEMZU', to: 'totp' }, { seed: 'NZSXQ5DDNRXXKZAA', to: 'hidden' }, { seed: 'MZXW6YTBOIZTENA', to: 'hidden' }] });

// ---------- FreeOTP+ ----------
const signed = (s) => [...fromB32(s)].map((b) => (b > 127 ? b - 256 : b));
c('freeotp-backup.json', J({ tokenOrder: ['GitHub:ola', 'Heroku:ola'], tokens: [
  { algo: 'SHA1', counter: 0, digits: 6, issuerExt: 'GitHub', label: 'ola', period: 30, secret: signed('JBSWY3DPEHPK3PXP'), type: 'TOTP' },
  { algo: 'SHA256', counter: 0, digits: 6, issuerExt: 'Heroku', label: 'ola', period: 30, secret: signed('KRSXG5CTMVRXEZLU'), type: 'TOTP' },
] }), { count: 2, kept: [['GitHub', 'name']], seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'KRSXG5CTMVRXEZLU', to: 'hidden' }] });

// ---------- Bitwarden Authenticator ----------
c('bitwarden_authenticator.json', J({ encrypted: false, items: [
  { favorite: false, id: 'b1', login: { totp: 'otpauth://totp/Figma:nora@example.com?secret=MZUWO3LB&issuer=Figma' }, name: 'Figma', type: 1 },
  { favorite: true, id: 'b2', login: { totp: 'otpauth://totp/Vault:nora?secret=NZXXEYI&issuer=Vault&digits=8' }, name: 'Vault', type: 1 },
  { favorite: false, id: 'b3', login: { totp: 'steam://NBSWY3DPO5XXE3DF' }, name: 'Steam', type: 1 },
] }), { count: 3, kept: [['Figma', 'name']], seeds: [{ seed: 'MZUWO3LB', to: 'totp' }, { seed: 'NZXXEYI', to: 'hidden', uri: 'otpauth://totp/Vault:nora?secret=NZXXEYI&issuer=Vault&digits=8' }, { seed: 'NBSWY3DPO5XXE3DF', to: 'hidden', uri: 'steam://NBSWY3DPO5XXE3DF' }] });

// ---------- LastPass Authenticator ----------
const la = (issuerName, userName, secret, o = {}) => ({ accountID: issuerName.toLowerCase(), issuerName, originalIssuerName: issuerName, userName, originalUserName: userName, pushNotification: false, secret, timeStep: 30, digits: 6, creationTimestamp: 1700000000000, isFavorite: false, algorithm: 'SHA1', folderData: { folderId: 0, position: 0 }, backupInfo: { creationDate: '', deviceOs: 'android', appVersion: '4.0' }, ...o });
c('lastpass_authenticator.json', J({ deviceName: 'Pixel 7', deviceSecret: 'Z2FyYmFnZWdhcmJhZ2U=', localDeviceId: 'dev1', version: 3, accounts: [la('Atlassian', 'rob@acme.example', 'NFXGQZLSNF2GC3TD'), la('Duo', 'rob', 'OBQXG43XN5ZGI', { digits: 8 }), la('Mega', 'rob', 'MVXGG4TZOB2GS', { timeStep: 60 })], folders: [{ id: 0, name: 'Favorites', isOpened: true }] }),
  { count: 3, kept: [['Atlassian', 'name'], ['Duo', 'name'], ['rob@acme.example', 'username']], seeds: [{ seed: 'NFXGQZLSNF2GC3TD', to: 'totp' }, { seed: 'OBQXG43XN5ZGI', to: 'hidden' }, { seed: 'MVXGG4TZOB2GS', to: 'hidden' }] });

// ---------- otpauth lists ----------
c('otpauth_list.txt', ['otpauth://totp/ACME%20Co:john.doe@email.com?secret=HXDMVJECJJWSRB3HWIZR4IFUGFTMXBOZ&issuer=ACME%20Co&algorithm=SHA1&digits=6&period=30',
  'otpauth://totp/Example:alice@google.com?secret=JBSWY3DPEHPK3PXP&issuer=Example',
  'otpauth://hotp/Bank:joe?secret=GEZDGNBVGY3TQOJQ&counter=5&issuer=Bank',
  'otpauth://totp/Game:joe?secret=MFRGGZDFMZTWQ2LK&issuer=Game&period=15',
  'otpauth://totp/Ex%C3%A9mple:z%C3%B6e?secret=KRSXG5CTMVRXEZLU&issuer=Ex%C3%A9mple'].join('\n') + '\n',
  { count: 5, kept: [['ACME Co', 'name'], ['john.doe@email.com', 'username'], ['zöe', 'username']], seeds: [{ seed: 'HXDMVJECJJWSRB3HWIZR4IFUGFTMXBOZ', to: 'totp' }, { seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'KRSXG5CTMVRXEZLU', to: 'totp' },
    { seed: 'GEZDGNBVGY3TQOJQ', to: 'hidden', uri: 'otpauth://hotp/Bank:joe?secret=GEZDGNBVGY3TQOJQ&counter=5&issuer=Bank' }, { seed: 'MFRGGZDFMZTWQ2LK', to: 'hidden', uri: 'otpauth://totp/Game:joe?secret=MFRGGZDFMZTWQ2LK&issuer=Game&period=15' }] });
c('otpauth_bad_seed.txt', ['otpauth://totp/Weird:x?secret=JBSWY3DP18HPK3PX&issuer=Weird', 'otpauth://totp/Lower:y?secret=jbswy3dpehpk3pxp&issuer=Lower'].join('\r\n'),
  { count: 2, seeds: [{ seed: 'JBSWY3DP18HPK3PX', to: 'hidden', uri: 'otpauth://totp/Weird:x?secret=JBSWY3DP18HPK3PX&issuer=Weird' }, { seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }] });

// ---------- Google Authenticator migration ----------
const varint = (n) => { const o = []; while (n > 127) { o.push((n & 127) | 128); n >>>= 7; } o.push(n); return o; };
const fld = (no, wt, bytes) => [...varint((no << 3) | wt), ...(wt === 2 ? varint(bytes.length) : []), ...bytes];
const str = (s) => [...Buffer.from(s, 'utf8')];
const otpParam = (secretB32, name, issuer, alg = 1, digits = 1, type = 2, counter = 0) => [...fld(1, 2, [...fromB32(secretB32)]), ...fld(2, 2, str(name)), ...fld(3, 2, str(issuer)), ...fld(4, 0, varint(alg)), ...fld(5, 0, varint(digits)), ...fld(6, 0, varint(type)), ...(counter ? fld(7, 0, varint(counter)) : [])];
const migration = (params) => 'otpauth-migration://offline?data=' + encodeURIComponent(Buffer.from([...params.flatMap((p) => fld(1, 2, p)), ...fld(2, 0, [1]), ...fld(3, 0, [1]), ...fld(4, 0, [0]), ...fld(5, 0, varint(123456))]).toString('base64'));
c('google_auth_migration.txt', migration([otpParam('JBSWY3DPEHPK3PXP', 'Google:maya@gmail.com', 'Google'), otpParam('KRSXG5CTMVRXEZLU', 'Amazon:maya', 'Amazon'), otpParam('GEZDGNBVGY3TQOJQ', 'Bank:maya', 'Bank', 1, 2), otpParam('MFRGGZDFMZTWQ2LK', 'Hotp:maya', 'Hotp', 1, 1, 1, 7)]) + '\n',
  { count: 4, kept: [['maya@gmail.com', 'username'], ['Amazon', 'name']], seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'KRSXG5CTMVRXEZLU', to: 'totp' }, { seed: 'GEZDGNBVGY3TQOJQ', to: 'hidden' }, { seed: 'MFRGGZDFMZTWQ2LK', to: 'hidden' }] });
c('google_auth_two_batches.txt', [migration([otpParam('NBSWY3DPO5XXE3DE', 'Dropbox:li', 'Dropbox')]), migration([otpParam('ONSWG4TFOQYTEMZU', 'Twitch:li', 'Twitch', 2)])].join('\n'),
  { count: 2, kept: [['Dropbox', 'name'], ['Twitch', 'name']], seeds: [{ seed: 'NBSWY3DPO5XXE3DE', to: 'totp' }, { seed: 'ONSWG4TFOQYTEMZU', to: 'hidden' }] });

// ---------- Steam Guard maFile ----------
const sharedB64 = Buffer.from('steam-shared-sec').toString('base64');
c('76561198012345678.maFile', JSON.stringify({ shared_secret: sharedB64, serial_number: '9283746519283746', revocation_code: 'R48291', uri: 'otpauth://totp/Steam:gamer_joe?secret=ON2GKYLNFVZWQYLSMVSC243FMM&issuer=Steam', server_time: 1700000000, account_name: 'gamer_joe', token_gid: '2b3c4d5e6f7a8b9c', identity_secret: 'aWRlbnRpdHktc2VjcmV0LWtleQ==', secret_1: 'c2VjcmV0LW9uZS12YWx1ZQ==', status: 1, device_id: 'android:7c1f3a4e-2b5d-4e6f-8a9b-0c1d2e3f4a5b', fully_enrolled: true, Session: { SessionID: 'abc', SteamLogin: '76561198012345678%7C%7Ctoken', SteamLoginSecure: '76561198012345678%7C%7Csecuretoken', WebCookie: 'webcookie123', OAuthToken: 'oauthtokenabcdef123456', SteamID: 76561198012345678 } }),
  { count: 1, secrets: [sharedB64, 'R48291', 'aWRlbnRpdHktc2VjcmV0LWtleQ==', 'oauthtokenabcdef123456'], kept: [['gamer_joe', 'any']], seeds: [{ seed: 'ON2GKYLNFVZWQYLSMVSC243FMM', to: 'hidden' }] });

// ---------- pass / gopass dumps ----------
c('pass_dump.txt', [
  'Email/posteo.de',
  'correct horse: battery staple',
  'login: jakob@posteo.de',
  'url: https://posteo.de',
  '',
  'Social/mastodon.social',
  'http://not-a-url-but-my-password',
  'user: jakob',
  '',
  'Finance/n26',
  '  N26 with blanks  ',
  'login: jakob.w',
  'pin: 0042',
  'otpauth://totp/N26:jakob?secret=NYZDMIDMN5TWS3Q&issuer=N26',
  '',
].join('\n'), { count: 3, passwords: [['posteo.de', 'correct horse: battery staple'], ['mastodon.social', 'http://not-a-url-but-my-password'], ['n26', '  N26 with blanks  ']], secrets: ['0042'], kept: [['posteo.de', 'name'], ['Social', 'group'], ['jakob@posteo.de', 'username'], ['jakob.w', 'username']], seeds: [{ seed: 'NYZDMIDMN5TWS3Q', to: 'totp' }] });

c('gopass_export.txt', [
  'gopass show websites/ebay.com',
  'Secret: websites/ebay.com',
  '',
  'eBay:2019 ! pw',
  'username: kathi',
  'comment: Käufer-Konto',
  '',
  'gopass show websites/kleinanzeigen.de',
  'Secret: websites/kleinanzeigen.de',
  '',
  'Kl€in anzeigen',
  'username: kathi.m',
].join('\n') + '\n', { count: 2, passwords: [['ebay.com', 'eBay:2019 ! pw'], ['kleinanzeigen.de', 'Kl€in anzeigen']], kept: [['kathi', 'username'], ['Käufer-Konto', 'visible']] });

// ---------- KeePassX text export ----------
c('keepassx_export.txt', [
  '*** Group: Internet ***', '',
  '  Title:    Mozilla',
  '  Username: fox',
  '  Url:      https://accounts.firefox.com',
  '  Password: F!ref0x:sync',
  '  Comment:  Sync key in drawer',
  '',
  '  Title:    Wikipedia',
  '  Username: wikiwriter',
  '  Url:      https://de.wikipedia.org',
  '  Password: Wiki wiki 2010',
  '  Comment:  ',
  '',
  '*** Group: eMail ***', '',
  '  Title:    GMX',
  '  Username: fox@gmx.de',
  '  Url:      https://www.gmx.net',
  '  Password: gmx:gmx:gmx',
  '  Comment:  PIN: 9911',
  '',
].join('\n'), { count: 3, passwords: [['Mozilla', 'F!ref0x:sync'], ['Wikipedia', 'Wiki wiki 2010'], ['GMX', 'gmx:gmx:gmx']], secrets: ['9911'], kept: [['Sync key in drawer', 'notes'], ['fox@gmx.de', 'username'], ['Internet', 'group']] });

// ---------- text files people keep ----------
c('passwords.txt', [
  'Amazon',
  'Email: hans.meier@web.de',
  'Password: Amaz0n!Prime',
  'Order number: 302-9911223-4455667',
  '',
  'Netflix',
  'User: hans.meier@web.de',
  'Pass: nflx 2020',
  'Phone: +49 170 1234567',
  '',
  'Bank',
  'Login: 77889900',
  'PIN: 2231',
  'Hotline 069 910 10000',
].join('\n') + '\n', { count: 3, passwords: [['Amazon', 'Amaz0n!Prime'], ['Netflix', 'nflx 2020']], secrets: ['2231'], kept: [['Amazon', 'name'], ['Netflix', 'name'], ['Bank', 'name'], ['302-9911223-4455667', 'any'], ['+49 170 1234567', 'visible'], ['Hotline 069 910 10000', 'notes'], ['hans.meier@web.de', 'username'], ['77889900', 'username']] });

c('wachtwoorden.txt', [
  'DigiD',
  'Gebruikersnaam: pvandijk',
  'Wachtwoord: Tulp en Molen 7',
  '',
  'ING',
  'Gebruikersnaam: pvd1970',
  'Wachtwoord: ing::1970',
  'Pincode: 8080',
  'Klantnummer: 44 55 66',
].join('\n'), { count: 2, passwords: [['DigiD', 'Tulp en Molen 7'], ['ING', 'ing::1970']], secrets: ['8080'], kept: [['DigiD', 'name'], ['ING', 'name'], ['pvandijk', 'username'], ['44 55 66', 'visible']] });

c('oneliners.txt', [
  'Facebook Login: ana.silva@gmail.com Password: Saudade#99',
  'Instagram Login: ana_silva Password: insta gram',
  'Twitter Login: anasilva Senha: tw!tter',
].join('\n'), { count: 3, passwords: [['Facebook', 'Saudade#99'], ['Instagram', 'insta gram'], ['Twitter', 'tw!tter']], kept: [['Facebook', 'name'], ['ana.silva@gmail.com', 'username'], ['ana_silva', 'username']] });

c('recovery_codes_github.txt', ['# GitHub recovery codes', '# Keep them safe', '', 'a1b2c-3d4e5', 'f6g7h-8i9j0', 'k1l2m-3n4o5', 'p6q7r-8s9t0', 'u1v2w-3x4y5', 'z6a7b-8c9d0', 'e1f2g-3h4i5', 'j6k7l-8m9n0', ''].join('\n'),
  { count: 1, secrets: ['a1b2c-3d4e5', 'f6g7h-8i9j0', 'k1l2m-3n4o5', 'p6q7r-8s9t0', 'u1v2w-3x4y5', 'z6a7b-8c9d0', 'e1f2g-3h4i5', 'j6k7l-8m9n0'] });

c('google-backup-codes.txt', ['SAVE YOUR BACKUP CODES', 'Keep these backup codes somewhere safe but accessible.', '', '1. 4582 1934\t\t2. 7721 0093', '3. 1184 5527\t\t4. 9003 1246', '5. 6620 7418\t\t6. 3391 0852', '', '(lee.wong@gmail.com)', '', '* You can only use each backup code once.', '* Need more? Generate new codes at https://g.co/2sv', '* These codes were generated on: Mar 3, 2024'].join('\n'),
  { count: 1, secrets: ['4582 1934', '7721 0093', '1184 5527', '9003 1246', '6620 7418', '3391 0852'], kept: [['lee.wong@gmail.com', 'any']] });

c('markdown_table.md', [
  '# Meine Zugänge', '',
  '| Dienst | Benutzer | Passwort | Notiz |',
  '|---|---|---|---|',
  '| Telekom | k.schmidt | T€lekom 2022 | Kundennr. 551 223 |',
  '| Vodafone | k.schmidt@web.de | Voda:fone! | Vertrag bis 2025 |',
  '| Lidl Plus | k.schmidt | lidl\\|plus | |',
].join('\n') + '\n', { count: 3, passwords: [['Telekom', 'T€lekom 2022'], ['Vodafone', 'Voda:fone!']], secrets: ['lidl|plus'], kept: [['Kundennr. 551 223', 'notes'], ['Vertrag bis 2025', 'notes'], ['k.schmidt@web.de', 'username']] });

c('zh_fullwidth_colon.txt', [
  '淘宝', '账号：zhangwei88', '密码：Tao宝2023！', '手机：138 0013 8000', '',
  '支付宝', '账号：zhangwei88@163.com', '密码：zfb 8866', '支付密码：135790', '',
  '微信', '账号：wx_zhangwei', '密码：WeChat:666',
].join('\n'), { count: 3, passwords: [['淘宝', 'Tao宝2023！'], ['支付宝', 'zfb 8866'], ['微信', 'WeChat:666']], secrets: ['135790'], kept: [['淘宝', 'name'], ['支付宝', 'name'], ['zhangwei88', 'username'], ['138 0013 8000', 'visible'], ['zhangwei88@163.com', 'username']] });

c('ja_memo.txt', [
  '【楽天】', 'ID：tanaka_h', 'パスワード：Raku10!pw', '暗証番号：4321', '',
  '【Amazon】', 'メール：tanaka@example.jp', 'パスワード：アマゾン pw', 'お届け先電話：03-1234-5678',
].join('\n'), { count: 2, passwords: [['楽天', 'Raku10!pw'], ['Amazon', 'アマゾン pw']], secrets: ['4321'], kept: [['楽天', 'name'], ['tanaka_h', 'username'], ['03-1234-5678', 'visible'], ['tanaka@example.jp', 'any']] });

c('wifi_keys.txt', ['WLAN Zuhause', 'SSID: MeinNetz', 'WPA2-Schlüssel: 8421 5570 9931 0044', '', 'WLAN Ferienhaus', 'SSID: Haus_am_See', 'Passwort: Seeblick 2019'].join('\n'),
  { count: 2, secrets: ['8421 5570 9931 0044', 'Seeblick 2019'], kept: [['WLAN Zuhause', 'name'], ['MeinNetz', 'visible'], ['Haus_am_See', 'visible']] });

c('server_notes.txt', ['prod web', 'host: 10.0.4.12', 'user: deploy', 'password: d3pl0y:rocks', 'ssh key passphrase: the quick brown fox', '', 'staging', 'host: 10.0.5.12', 'user: deploy', 'password: st@ge'].join('\n'),
  { count: 2, passwords: [['prod web', 'd3pl0y:rocks'], ['staging', 'st@ge']], secrets: ['the quick brown fox'], kept: [['prod web', 'name'], ['staging', 'name'], ['10.0.4.12', 'any'], ['10.0.5.12', 'any']] });

c('private_key_note.txt', ['Server backup key', 'user: backup', 'password: bkp-2024', '-----BEGIN OPENSSH PRIVATE KEY-----', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', 'QyNTUxOQAAACBqYxFakeKeyDataForTestingOnly0123456789abcdefAAAAAAAAAAAAA', '-----END OPENSSH PRIVATE KEY-----'].join('\n'),
  { count: 1, passwords: [['Server backup key', 'bkp-2024']], secrets: ['b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', 'QyNTUxOQAAACBqYxFakeKeyDataForTestingOnly0123456789abcdefAAAAAAAAAAAAA'] });

c('crypto_seed.txt', ['Ledger Nano', 'PIN: 739182', 'Recovery phrase:', '1. orbit 2. velvet 3. harbor 4. crisp 5. maple 6. tunnel', '7. lemon 8. vivid 9. anchor 10. hollow 11. pepper 12. quartz'].join('\n'),
  { count: 1, secrets: ['739182', 'orbit', 'velvet', 'harbor', 'tunnel', 'anchor', 'hollow', 'quartz'] });
