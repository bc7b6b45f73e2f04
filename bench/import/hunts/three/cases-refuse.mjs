// Files that look encrypted but are not (must be read), and files really encrypted or not exports (must be refused).
import { noise, zip } from './lib.mjs';

export default function (add) {
  // --- must be read ---
  const gen = ['kR7#vQ2m!Lx9pZ4wT1yB8nC3', 'Hq5$Wd0tJ6rF2sK9mP4xV7zA', 'e3Nf8@Gc1Yu6Bo4Lq9Ti2Rw5', 'Zp2^Xm7kD4vS9hQ1jW6cF3nB', 'u9Lb4!Pe6Ry1Ka8Sd3Mz5Tq2', 'Ob7&Vn2Ic5Xg9Ef4Ha1Jt6Ws'];
  add('generated-passwords.txt', gen.join('\n') + '\n', { secrets: gen });

  add('BitLocker Recovery Key 1A2B3C4D-5E6F-7A8B-9C0D-1E2F3A4B5C6D.TXT', `BitLocker Drive Encryption recovery key \r
\r
To verify that this is the correct recovery key, compare the start of the following identifier with the identifier value displayed on your PC.\r
\r
Identifier:\r
\r
\t1A2B3C4D-5E6F-7A8B-9C0D-1E2F3A4B5C6D\r
\r
If the above identifier matches the one displayed by your PC, then use the following key to unlock your drive.\r
\r
Recovery Key:\r
\r
\t408364-521191-073260-645139-292017-616792-183546-550231\r
\r
If the above identifier doesn't match the one displayed by your PC, then this isn't the right key to unlock your drive.\r
Try another recovery key, or refer to https://go.microsoft.com/fwlink/?LinkID=260589 for additional assistance.\r
`, { enc: 'utf16le', secrets: ['408364-521191-073260-645139-292017-616792-183546-550231'], keep: ['1A2B3C4D-5E6F-7A8B-9C0D-1E2F3A4B5C6D'] });

  add('secrets.txt', `Tax documents archive
archive password: Tx!Archive-2023

Encrypted note (openssl enc -aes-256-cbc -a):
U2FsdGVkX1+3Fh2qv9ZKc0l7wH2F5j8mLx4pQ9zR1sT6uV0wY3bN5cD7eE8fG2hI
`, { secrets: ['Tx!Archive-2023'], keep: ['U2FsdGVkX1+3Fh2qv9ZKc0l7wH2F5j8mLx4pQ9zR1sT6uV0wY3bN5cD7eE8fG2hI', 'Tax documents archive'] });

  add('team-login.txt', `-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

Shared server login for the team:
host: build.acme.internal
user: ci
password: Ci!Build-Server-42
-----BEGIN PGP SIGNATURE-----

iQEzBAEBCAAdFiEEq7hX3m9K2pL4vT8nW1zR6yP3sB5cH0dJAmXk3QwACgkQW1zR6yP3
sB5cH0dJ2gA4eF9k
=Xq2k
-----END PGP SIGNATURE-----
`, { secrets: ['Ci!Build-Server-42'], keep: ['build.acme.internal'] });

  add('drives.csv', [
    'Device,Encrypted,Recovery Key ID,Recovery Key',
    'ThinkPad T14,Yes,8F2A1C3D,108427-339856-472103-611924-205873-739016-864220-031597',
    'Backup disk,Yes,4B7E9D0A,552019-874630-119287-640352-378811-902564-217743-486009',
    'Old desktop,No,,',
  ].join('\r\n') + '\r\n', { secrets: ['108427-339856-472103-611924-205873-739016-864220-031597', '552019-874630-119287-640352-378811-902564-217743-486009'], keep: ['ThinkPad T14', '8F2A1C3D'] });

  add('age-key.txt', `# created: 2024-01-05T10:00:00+01:00
# public key: age1ql3z7hjy54pw3hyww5ayyfg7zqgvc7w3j2elw8zmrj2kg5sfn9aqmcac8p
AGE-SECRET-KEY-1QFWZAJ6T7Z4M9PCGZ0LV2R5K8XJ4H6DW9N3Y0SEQ7TUB2CVA5LMKP8FGE
`, { secrets: ['AGE-SECRET-KEY-1QFWZAJ6T7Z4M9PCGZ0LV2R5K8XJ4H6DW9N3Y0SEQ7TUB2CVA5LMKP8FGE'], keep: ['age1ql3z7hjy54pw3hyww5ayyfg7zqgvc7w3j2elw8zmrj2kg5sfn9aqmcac8p'] });

  add('paper-wallet.txt', `Paper wallet (printed 2017)
Address: 1Jq6MksXQVWzrznvZzxkV6oY57oWXD9TXB
Encrypted private key (BIP38): 6PRVWUbkzzsbcVac2qwfssoUJAN1Xhrg6bNk8J7Nzm5H7kxEbn2Nh2ZoGg
Passphrase: Owl-Night-1912
`, { secrets: ['6PRVWUbkzzsbcVac2qwfssoUJAN1Xhrg6bNk8J7Nzm5H7kxEbn2Nh2ZoGg', 'Owl-Night-1912'], keep: ['1Jq6MksXQVWzrznvZzxkV6oY57oWXD9TXB'] });

  add('bitwarden_export_unencrypted.json', JSON.stringify({
    encrypted: false, passwordProtected: false, folders: [],
    items: [{ id: 'u1', organizationId: null, folderId: null, type: 1, reprompt: 0, name: 'Signal PIN', notes: 'Registration lock PIN: 730518', favorite: false, login: { uris: [], username: null, password: null, totp: null }, collectionIds: null }],
  }, null, 2), { secrets: ['730518'], keep: ['Signal PIN'], count: 1 });

  add('wifi.conf', `network={
    ssid="Berg-Home-5G"
    psk="Sunset-Over-Rhine-2023"
    key_mgmt=WPA-PSK
}
network={
    ssid="eduroam"
    key_mgmt=WPA-EAP
    identity="aberg@uni-bonn.de"
    password="Edu!Roam-Bonn-7"
}
`, { secrets: ['Sunset-Over-Rhine-2023', 'Edu!Roam-Bonn-7'], keep: ['Berg-Home-5G', 'aberg@uni-bonn.de'] });

  add('passwords-nobom-utf16.txt', 'Sparkasse: aberg / Spk!Utf16-Kein-BOM\r\nGMX: alice@gmx.de / Gmx#Utf16-Regen\r\n',
    { enc: 'utf16le-raw', secrets: ['Spk!Utf16-Kein-BOM', 'Gmx#Utf16-Regen'], keep: ['alice@gmx.de'] });

  // --- must be refused ---
  const kdbx = Buffer.concat([Buffer.from([0x03, 0xd9, 0xa2, 0x9a, 0x67, 0xfb, 0x4b, 0xb5, 0x01, 0x00, 0x04, 0x00]), Buffer.from([0x02, 0x10, 0x00, 0x00, 0x00, 0xd6, 0x03, 0x8a, 0x2b, 0x8b, 0x6f, 0x4c, 0xb5, 0xa5, 0x24, 0x33, 0x9a, 0x31, 0xdb, 0xb5, 0x9a]), noise(2000, 11)]);
  add('Passwords.kdbx', kdbx, { refuse: true });

  const gpgBin = Buffer.concat([Buffer.from([0x8c, 0x0d, 0x04, 0x09, 0x03, 0x08]), noise(8, 5), Buffer.from([0xff, 0xd2, 0xc0, 0x3a, 0x01]), noise(1500, 6)]);
  add('passwords.csv.gpg', gpgBin, { refuse: true });

  const armor = b => b.toString('base64').match(/.{1,64}/g).join('\n');
  add('passwords.txt.asc', `-----BEGIN PGP MESSAGE-----

${armor(Buffer.concat([Buffer.from([0x8c, 0x0d, 0x04, 0x09, 0x03, 0x08]), noise(700, 7)]))}
=nX3k
-----END PGP MESSAGE-----
`, { refuse: true });

  add('passwords.csv.enc', Buffer.concat([Buffer.from('Salted__'), noise(1200, 9)]), { refuse: true });

  add('bitwarden_encrypted_export_20240301.json', JSON.stringify({
    encrypted: true, encKeyValidation_DO_NOT_EDIT: '2.ZmFrZWl2ZmFrZWl2ZmFrZQ==|c29tZWNpcGhlcnRleHRzb21lY2lwaGVydGV4dA==|bWFjbWFjbWFjbWFjbWFjbWFjbWFjbWFjbWFjbWE=',
    folders: [{ id: 'f1', name: '2.aXZpdml2aXZpdml2aXY=|Rm9sZGVyTmFtZUNpcGhlcg==|bWFjMW1hYzFtYWMxbWFjMQ==' }],
    items: [{ id: 'e1', organizationId: null, folderId: 'f1', type: 1, reprompt: 0, name: '2.YWFhYWFhYWFhYWFhYWFhYQ==|TmFtZUNpcGhlclRleHQ=|bWFjMm1hYzJtYWMybWFjMg==', notes: null, favorite: false, login: { uris: [{ match: null, uri: '2.YmJiYmJiYmJiYmJiYmJiYg==|VXJpQ2lwaGVy|bWFjM21hYzM=' }], username: '2.Y2NjY2NjY2NjY2NjY2NjYw==|VXNlckNpcGhlcg==|bWFjNG1hYzQ=', password: '2.ZGRkZGRkZGRkZGRkZGRkZA==|UGFzc0NpcGhlcg==|bWFjNW1hYzU=', totp: null }, collectionIds: null }],
  }, null, 2), { refuse: true });

  add('bitwarden_export_protected.json', JSON.stringify({ encrypted: true, passwordProtected: true, salt: 'c2FsdHNhbHRzYWx0c2FsdA==', kdfType: 0, kdfIterations: 600000, kdfMemory: null, kdfParallelism: null, encKeyValidation_DO_NOT_EDIT: '2.aXZpdml2aXY=|Y3Q=|bWFj', data: '2.aXZpdml2aXZpdml2aXY=|' + noise(600, 13).toString('base64') + '|bWFjbWFjbWFjbWFjbWFj' }, null, 2), { refuse: true });

  add('Proton Pass_export_2024-03-01_1709288100.pgp', `-----BEGIN PGP MESSAGE-----

${armor(Buffer.concat([Buffer.from([0xc3, 0x2e, 0x05, 0x09, 0x03, 0x08]), noise(900, 17)]))}
=Ab9Q
-----END PGP MESSAGE-----
`, { refuse: true });

  add('otp_accounts_2024-03-01.json.aes', noise(1024, 19), { refuse: true });

  add('passwords.zip', zip([{ name: 'passwords.csv', data: 'name,url,username,password\nGmail,https://mail.google.com,alice,Zip!Locked-1\n', encrypted: true }]), { refuse: true });

  add('passwords.csv.age', Buffer.concat([Buffer.from('age-encryption.org/v1\n-> X25519 SVrzdFfkPxf0LPHOUGB1gNb9E5Vr8EUDa9kxk04iQ0o\n0OrTkKHpE7klNLd0k+9Uam5hkQkzMxaqKcIPRIO1sNE\n--- gxhoSa5BciRDt8lOpYNcx4EYtKpS0CJ06F3ZwN82VaM\n'), noise(800, 23)]), { refuse: true });

  const png = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52, 0, 0, 2, 0, 0, 0, 1, 0x40, 8, 6, 0, 0, 0, 0x12, 0x34, 0x56, 0x78]), Buffer.from([0, 0, 0x0f, 0xa0, 0x49, 0x44, 0x41, 0x54]), noise(4000, 29), Buffer.from([0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82])]);
  add('Screenshot 2024-03-01 at 10.15.00.png', png, { refuse: true });

  const pdf = Buffer.concat([Buffer.from('%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n3 0 obj\n<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>\nendobj\n4 0 obj\n<< /Length 1500 /Filter /FlateDecode >>\nstream\n', 'latin1'), noise(1500, 31), Buffer.from('\nendstream\nendobj\nxref\n0 5\ntrailer\n<< /Root 1 0 R /Size 5 >>\nstartxref\n1700\n%%EOF\n', 'latin1')]);
  add('1Password Emergency Kit.pdf', pdf, { refuse: true });
}
