// One-time-password settings in every shape exports give them: sheet columns, a
// `totp_digits` key beside `totp`, Authenticator Pro's numeric types and algorithms,
// LastPass Authenticator's folders, Bitwarden Authenticator's otpauth addresses,
// Steam Guard's .maFile, an `otpauth-migration://` line that does not decode, an `otp`
// object, a passphrase under `secret` beside `account` (a password, no seed), and 2FA
// columns written in prose. The vault computes SHA-1, 6-digit, 30-second codes only:
// any other setting keeps the seed whole in a hidden field.
import { base32 } from './otp.mjs';

const json = (o) => `${JSON.stringify(o, null, 2)}\n`;

const S = {
  github: 'OHUXNXTEX2MBCPNWV4PRB2I2DEKGD7AO',
  binance: 'AW6RHYPVN2LDFWEADDPL6BQ7MZ3JRV7L',
  google: 'EWGNI2LF7LHEGCVJK2VVTVQEUTL4MJVW',
  okta: 'Y3X3WAB6HWBC6AVLLU4DNFYNZ3WXTYHI',
  kraken: 'M2ZLWHBBZYTTCO6X3C3Y6GNICDTEDYJM',
  steam: 'S46R2QLJN63RMZHHQ7D5EYL6JPHLLI3L',
  vpn: 'L2Q6YJWD5ETZ4OKMMJA26V5OLTFDDS2H',
  bank: 'YI4WGGZGKTAQVDZCBSXRRMQYHKBOZPD4',
  dropbox: 'SEE4LAAYL2LXQYIZ33WBB7LZIO6LYJSJ',
  aws: 'ORNUHX6XZCQO6KGNZPFAMCIC25USVB2K',
};

export default function write(add) {
  add(
    'totpshapes/settings-columns.csv',
    `name,totp secret,digits,period,algorithm
GitHub,${S.github},6,30,SHA1
Binance,${S.binance},8,60,SHA256
Google,${S.google},6,30,SHA1
Okta,${S.okta},8,30,SHA1
Kraken,${S.kraken},6,60,SHA1
`,
    {
      entries: 5,
      secrets: [S.github, S.binance, S.google, S.okta, S.kraken],
      totps: { [S.github]: 'slot', [S.binance]: 'hidden', [S.google]: 'slot', [S.okta]: 'hidden', [S.kraken]: 'hidden' },
    },
  );
  add(
    'totpshapes/totp-digits.json',
    json([
      { name: 'GitHub', username: 'ada-lovelace', password: 'Gh!Hub-2024', url: 'https://github.com/', totp: S.github, totp_digits: 6 },
      { name: 'Okta', username: 'ada@acme.example', password: 'Okta#Acme-1', url: 'https://acme.okta.example/', totp: S.okta, totp_digits: 8 },
      { name: 'Dropbox', username: 'ada@gmail.com', password: 'Dr0p!Box-Ada', url: 'https://www.dropbox.com/', totp: S.dropbox, totp_digits: 6, totp_period: 30 },
    ]),
    {
      entries: 3,
      secrets: [S.github, S.okta, S.dropbox],
      passwords: ['Gh!Hub-2024', 'Okta#Acme-1', 'Dr0p!Box-Ada'],
      totps: { [S.github]: 'slot', [S.okta]: 'hidden', [S.dropbox]: 'slot' },
    },
  );
  // Authenticator Pro's backup: Type 1 HOTP, 2 TOTP, 4 Steam; Algorithm 0 SHA-1,
  // 1 SHA-256, 2 SHA-512; categories joined to accounts by their secret.
  const ap = (Type, Issuer, Username, Secret, Algorithm, Digits, Period, Counter = 0, Ranking = 0) => ({
    Type, Icon: Issuer.toLowerCase(), Issuer, Username, Secret, Pin: null, Algorithm, Digits, Period, Counter, CopyCount: 0, Ranking,
  });
  add(
    'totpshapes/authenticator-pro.authpro',
    json({
      Authenticators: [
        ap(2, 'GitHub', 'ada-lovelace', S.github, 0, 6, 30, 0, 0),
        ap(2, 'Binance', 'ada@gmail.com', S.binance, 1, 6, 30, 0, 1),
        ap(1, 'Acme VPN', 'alovelace', S.vpn, 0, 6, 30, 5, 2),
        ap(4, 'Steam', 'ada_games', S.steam, 0, 5, 30, 0, 3),
        ap(2, 'Kraken', 'ada@gmail.com', S.kraken, 2, 8, 60, 0, 4),
      ],
      Categories: [
        { Id: '3f9a01c2', Name: 'Work', Ranking: 0 },
        { Id: '7b2e44d0', Name: 'Money', Ranking: 1 },
      ],
      AuthenticatorCategories: [
        { CategoryId: '3f9a01c2', AuthenticatorSecret: S.github, Ranking: 0 },
        { CategoryId: '3f9a01c2', AuthenticatorSecret: S.vpn, Ranking: 1 },
        { CategoryId: '7b2e44d0', AuthenticatorSecret: S.binance, Ranking: 0 },
        { CategoryId: '7b2e44d0', AuthenticatorSecret: S.kraken, Ranking: 1 },
      ],
      CustomIcons: [],
    }),
    {
      entries: 5,
      secrets: [S.github, S.binance, S.vpn, S.steam, S.kraken],
      kept: ['ada-lovelace', 'alovelace', 'ada_games'],
      totps: { [S.github]: 'slot', [S.binance]: 'hidden', [S.vpn]: 'hidden', [S.steam]: 'hidden', [S.kraken]: 'hidden' },
    },
  );
  const lp = (accountID, issuerName, userName, secret, digits, timeStep, algorithm, folderId, position) => ({
    accountID, lmiUserId: '', issuerName, originalIssuerName: issuerName, userName, originalUserName: userName, pushNotification: false,
    secret, timeStep, digits, creationTimestamp: 1709460000000, isFavorite: folderId === 0, algorithm, folderData: { folderId, position },
  });
  add(
    'totpshapes/lastpass-authenticator.json',
    json({
      version: 3,
      accounts: [
        lp('9c1e4f0a-1', 'Google', 'ada@gmail.com', S.google, 6, 30, 'SHA1', 0, 0),
        lp('9c1e4f0a-2', 'Okta', 'ada@acme.example', S.okta, 8, 30, 'SHA1', 2, 0),
        lp('9c1e4f0a-3', 'Kraken', 'ada@gmail.com', S.kraken, 6, 60, 'SHA1', 1, 0),
        lp('9c1e4f0a-4', 'AWS', 'ada-admin', S.aws, 6, 30, 'SHA1', 2, 1),
      ],
      folders: [
        { id: 0, name: 'Favorites', isOpened: true },
        { id: 1, name: 'Other Accounts', isOpened: true },
        { id: 2, name: 'Work', isOpened: true },
      ],
    }),
    {
      entries: 4,
      secrets: [S.google, S.okta, S.kraken, S.aws],
      kept: ['ada-admin', 'ada@acme.example'],
      totps: { [S.google]: 'slot', [S.okta]: 'hidden', [S.kraken]: 'hidden', [S.aws]: 'slot' },
    },
  );
  const bw = (id, name, totp) => ({ id, name, folderId: null, organizationId: null, collectionIds: null, notes: null, type: 1, login: { totp }, favorite: false });
  add(
    'totpshapes/bitwarden-authenticator.json',
    json({
      encrypted: false,
      items: [
        bw('5e0b8c1a-0001', 'GitHub', `otpauth://totp/GitHub:ada-lovelace?secret=${S.github}&algorithm=SHA1&digits=6&period=30&issuer=GitHub`),
        bw('5e0b8c1a-0002', 'Binance', `otpauth://totp/Binance:ada%40gmail.com?secret=${S.binance}&algorithm=SHA256&digits=6&period=30&issuer=Binance`),
        bw('5e0b8c1a-0003', 'Dropbox', `otpauth://totp/Dropbox:ada%40gmail.com?secret=${S.dropbox}&algorithm=SHA1&digits=6&period=30&issuer=Dropbox`),
        bw('5e0b8c1a-0004', 'Kraken', `otpauth://totp/Kraken:ada?secret=${S.kraken}&algorithm=SHA1&digits=6&period=60&issuer=Kraken`),
        bw('5e0b8c1a-0005', 'Steam', `steam://${S.steam}`),
      ],
    }),
    {
      entries: 5,
      secrets: [S.github, S.binance, S.dropbox, S.kraken, S.steam],
      kept: ['ada-lovelace'],
      totps: { [S.github]: 'slot', [S.binance]: 'hidden', [S.dropbox]: 'slot', [S.kraken]: 'hidden', [S.steam]: 'hidden' },
    },
  );
  // Steam Desktop Authenticator's account file: the seed as base64 and in an otpauth
  // address, the revocation code, and the session's tokens.
  const steamBytes = Buffer.from('steam-ada-games-2024', 'latin1');
  const steam32 = base32(steamBytes);
  add(
    'totpshapes/76561198012345678.maFile',
    JSON.stringify({
      shared_secret: steamBytes.toString('base64'),
      serial_number: '4412094418390211937',
      revocation_code: 'R58213',
      uri: `otpauth://totp/Steam:ada_games?secret=${steam32}&issuer=Steam`,
      server_time: 1709460000,
      account_name: 'ada_games',
      token_gid: '2b9e0f41a7c3d5e6',
      identity_secret: 'q0Xk3Zp9LmN2vB7cR4tY1wE8uI6=',
      secret_1: 'Hn5Jc2Wq8Rt0Yp3Lk7Mz1Bv4Xs9=',
      status: 1,
      device_id: 'android:1f6c1b2e-9a7d-4c3e-8b5a-0d2f4e6a8c10',
      fully_enrolled: true,
      Session: {
        SessionID: '7c1e9a3b5d2f4e6a8c0b1d3f',
        SteamLogin: '76561198012345678%7C%7CA1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E7F8A9B0',
        SteamLoginSecure: '76561198012345678%7C%7CF0E1D2C3B4A5968778695A4B3C2D1E0F1A2B3C4D',
        WebCookie: 'B3C4D5E6F7A8B9C0D1E2F3A4B5C6D7E8F9A0B1C2',
        OAuthToken: 'c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4',
        SteamID: 76561198012345678,
      },
    }),
    {
      entries: 1,
      secrets: [steam32, 'R58213', 'q0Xk3Zp9LmN2vB7cR4tY1wE8uI6=', 'Hn5Jc2Wq8Rt0Yp3Lk7Mz1Bv4Xs9=', 'c9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4', '76561198012345678%7C%7CF0E1D2C3B4A5968778695A4B3C2D1E0F1A2B3C4D'],
      kept: ['ada_games'],
      totps: { [steam32]: 'hidden' },
    },
  );
  // A transfer line whose data is no transfer payload (a field of wire type 7 at its
  // start): nothing can be read from it, so it is kept whole, out of sight.
  const junk = Buffer.from([0x0f, 0x93, 0x11, 0xe2, 0x4a, 0x07, 0xbe, 0x52, 0x90, 0x3c, 0xd1, 0x66, 0x0b, 0x8f, 0x27, 0xa4, 0xf9, 0x1d, 0x30, 0x58, 0xc7, 0x6e, 0x02, 0xab]);
  const data = encodeURIComponent(junk.toString('base64'));
  add(
    'totpshapes/migration-undecodable.txt',
    `otpauth://totp/Google:ada%40gmail.com?secret=${S.google}&issuer=Google
otpauth-migration://offline?data=${data}
`,
    {
      entries: 2,
      secrets: [S.google, data],
      totps: { [S.google]: 'slot', [data]: 'hidden' },
    },
  );
  add(
    'totpshapes/otp-object.json',
    json([
      { title: 'Bank', username: 'ada.lovelace', password: 'Acme#Vault77', url: 'https://online.acmebank.example/', otp: { secret: S.bank, period: 30, digits: 6, algorithm: 'SHA1' } },
      { title: 'Exchange', username: 'ada@gmail.com', password: 'Kr4ken!Ada', url: 'https://www.kraken.example/', otp: { secret: S.kraken, period: 30, digits: 8, algorithm: 'SHA256' } },
      { title: 'AWS root', username: 'ada@acme.example', password: 'Aws-R00t#Ada', url: 'https://console.aws.example/', otp: { secret: S.aws, period: 60, digits: 6, algorithm: 'SHA1' } },
    ]),
    {
      entries: 3,
      secrets: [S.bank, S.kraken, S.aws],
      passwords: ['Acme#Vault77', 'Kr4ken!Ada', 'Aws-R00t#Ada'],
      totps: { [S.bank]: 'slot', [S.kraken]: 'hidden', [S.aws]: 'hidden' },
    },
  );
  // `secret` beside `account` holding a passphrase: the account's password.
  add(
    'totpshapes/passphrase-secret.json',
    json({
      accounts: [
        { service: 'Proton', account: 'ada@proton.me', secret: 'correct horse battery staple' },
        { service: 'Laptop disk', account: 'ada', secret: 'purple Tiger eats 7 lemons' },
        { service: 'Wi-Fi', account: 'Lovelace-Home', secret: 'quiet-river-under-moon' },
      ],
    }),
    {
      entries: 3,
      passwords: ['correct horse battery staple', 'purple Tiger eats 7 lemons', 'quiet-river-under-moon'],
      kept: ['ada@proton.me', 'Lovelace-Home'],
    },
  );
  // A 2FA column where people wrote how they log in, not a seed.
  add(
    'totpshapes/2fa-prose.csv',
    `Site,Username,Password,2FA,Notes
Google,ada@gmail.com,Gm99!!xx,Google Authenticator,
Amazon,ada@gmail.com,Ama!Zon-Uk3,SMS to mobile,Prime till June
GitHub,ada-lovelace,Gh!Hub-2024,${S.github},
Microsoft,ada@outlook.com,Ms0ft#Ada-9,Authenticator app on old phone,
`,
    {
      entries: 4,
      secrets: [S.github, 'Google Authenticator', 'SMS to mobile', 'Authenticator app on old phone'],
      passwords: ['Gm99!!xx', 'Ama!Zon-Uk3', 'Gh!Hub-2024', 'Ms0ft#Ada-9'],
      kept: ['Prime till June'],
      totps: { [S.github]: 'slot', 'Google Authenticator': 'hidden', 'SMS to mobile': 'hidden', 'Authenticator app on old phone': 'hidden' },
    },
  );
}
