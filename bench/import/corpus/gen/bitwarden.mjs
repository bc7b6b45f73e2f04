// Bitwarden: an organization's JSON export with several collections and every item
// kind, and CSV files whose `fields` column holds "name: value" lines.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
const base = (id, type, name, extra) => ({
  passwordHistory: null, revisionDate: '2024-05-01T10:00:00.000Z', creationDate: '2023-01-01T10:00:00.000Z', deletedDate: null,
  id, organizationId: 'org-7f3a', folderId: null, type, reprompt: 0, name, notes: null, favorite: false, fields: [], collectionIds: ['col-fin'], ...extra,
});
const SSH = '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\nQyNTUxOQAAACBqR9xQ2wLm4Tz7KcVb0aJ1nQ0cV7rE2dLh5uZb9KxMjo4p\n-----END OPENSSH PRIVATE KEY-----';

export default function write(add) {
  add(
    'bitwarden/org-collections.json',
    json({
      encrypted: false,
      collections: [
        { id: 'col-fin', organizationId: 'org-7f3a', name: 'Finance', externalId: null },
        { id: 'col-ops', organizationId: 'org-7f3a', name: 'Ops/Servers', externalId: null },
        { id: 'col-all', organizationId: 'org-7f3a', name: 'Everyone', externalId: null },
      ],
      items: [
        base('i1', 1, 'Harbour Savings', {
          collectionIds: ['col-fin', 'col-all'],
          notes: 'Joint account',
          fields: [
            { name: 'Memorable word', value: 'lighthouse', type: 1, linkedId: null },
            { name: 'Branch', value: 'Quay Street', type: 0, linkedId: null },
            { name: 'Phone PIN', value: '6402', type: 0, linkedId: null },
            { name: 'Remember me', value: 'true', type: 2, linkedId: null },
          ],
          login: { uris: [{ match: null, uri: 'https://online.harbour.example/' }], username: 'cust77120', password: 'Anch0r!Tide', totp: 'otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour', fido2Credentials: [] },
          passwordHistory: [{ lastUsedDate: '2022-01-09T08:00:00.000Z', password: 'Zp4!rTyu7' }, { lastUsedDate: '2021-03-04T10:11:12.000Z', password: 'Kq8#wLmz2Xa' }],
        }),
        base('i2', 3, 'Company card', {
          collectionIds: ['col-fin'],
          card: { cardholderName: 'Helen Marsh', brand: 'Visa', number: '4556737586899855', expMonth: '3', expYear: '2028', code: '731' },
          fields: [{ name: 'PIN', value: '2290', type: 1, linkedId: null }],
        }),
        base('i3', 4, 'Helen (ID)', {
          collectionIds: ['col-all'],
          identity: { title: 'Ms', firstName: 'Helen', middleName: null, lastName: 'Marsh', address1: '12 Quay Street', address2: null, address3: null, city: 'Bristol', state: null, postalCode: 'BS1 4DJ', country: 'GB', company: 'Acme', email: 'helen@example.org', phone: '+44 117 496 0123', ssn: '078-05-1120', username: 'hmarsh', passportNumber: '533380006', licenseNumber: 'MARSH804126HM9IJ' },
        }),
        base('i4', 5, 'Build box key', {
          collectionIds: ['col-ops'],
          sshKey: { privateKey: SSH, publicKey: 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIGpH3FDbAubhPPspxVvRonWd helen@laptop', keyFingerprint: 'SHA256:m2QWJx0tF1b3c4d5e6f7g8h9i0j1k2l3m4n5o6p7q8r' },
        }),
        base('i5', 2, 'Alarm', { collectionIds: ['col-ops', 'col-all'], secureNote: { type: 0 }, notes: 'Panel in the hall', fields: [{ name: 'Master code', value: '7731#0', type: 1, linkedId: null }] }),
        base('i6', 1, 'db1 root', {
          collectionIds: ['col-ops'],
          login: { uris: [{ match: 3, uri: 'ssh://db1.internal.example.net' }], username: 'root', password: 'Gr4nite#Quarry', totp: null },
          fields: [{ name: 'sudo', value: 'Gr4nite#Quarry', type: 0, linkedId: null }],
        }),
      ],
    }),
    {
      entries: 6,
      secrets: ['lighthouse', '6402', 'MFRGGZDFMZTWQ2LK', 'Zp4!rTyu7', 'Kq8#wLmz2Xa', '4556737586899855', '731', '2290', '078-05-1120', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', '7731#0'],
      passwords: ['Anch0r!Tide', 'Gr4nite#Quarry'],
    },
  );
  add(
    'bitwarden/fields-lines.csv',
    `folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp
Home,1,login,Garage,,"Door code: 4821
Gate: north side
Alarm PIN: 7731",0,https://garage.example.net,helen,Garag3-Door!,
Finance,,login,Harbour Savings,Joint,"Memorable word: lighthouse
Security answer: Bramble Lane",0,https://online.harbour.example/,cust77120,Anch0r!Tide,otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour
,,note,Wi-Fi,"Guest network",WPA key: Pine&Lake2024,0,,,,
`,
    { entries: 3, secrets: ['4821', '7731', 'lighthouse', 'Bramble Lane', 'MFRGGZDFMZTWQ2LK', 'Pine&Lake2024'], passwords: ['Garag3-Door!', 'Anch0r!Tide'] },
  );
  add(
    'bitwarden/org-collections.csv',
    `collections,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp
"Finance,Everyone",login,Harbour Savings,,"Phone PIN: 6402",0,https://online.harbour.example/,cust77120,Anch0r!Tide,
Ops/Servers,login,db1 root,,"Recovery key: 8H2K-4M9P-7Q3R-1T6V",0,ssh://db1.internal.example.net,root,Gr4nite#Quarry,
Ops/Servers,note,Build box key,"-----BEGIN OPENSSH PRIVATE KEY-----
b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW
QyNTUxOQAAACBqR9xQ2wLm4Tz7KcVb0aJ1nQ0cV7rE2dLh5uZb9KxMjo4p
-----END OPENSSH PRIVATE KEY-----",,0,,,,
`,
    { entries: 3, secrets: ['6402', '8H2K-4M9P-7Q3R-1T6V', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW'], passwords: ['Anch0r!Tide', 'Gr4nite#Quarry'] },
  );
  add(
    'bitwarden/nested-folders.json',
    json({
      encrypted: false,
      folders: [
        { id: 'f1', name: 'Work' },
        { id: 'f2', name: 'Work/Clients' },
      ],
      items: [
        base('j1', 1, 'Acme VPN', {
          organizationId: null, collectionIds: null, folderId: 'f2',
          login: { uris: [{ match: null, uri: 'vpn.acme.example' }], username: 'hmarsh', password: 'Acme-VPN»Key1', totp: 'GNBVGY3TQOJQGEZD' },
          fields: [{ name: 'Pre-shared key', value: 'psk-9Rw2-Lm7x', type: 0, linkedId: null }, { name: '', value: 'Tx5-unnamed-Qz', type: 1, linkedId: null }],
        }),
        base('j2', 1, 'Jira', { organizationId: null, collectionIds: null, folderId: 'f1', login: { uris: [], username: 'helen.marsh@acme.example', password: 'J1ra-Tickets!', totp: null } }),
      ],
    }),
    { entries: 2, secrets: ['GNBVGY3TQOJQGEZD', 'psk-9Rw2-Lm7x', 'Tx5-unnamed-Qz'], passwords: ['Acme-VPN»Key1', 'J1ra-Tickets!'] },
  );
  // Fields marked as text whose names say they hold secrets.
  add(
    'bitwarden/text-fields-secret-names.json',
    json({
      encrypted: false,
      folders: [],
      items: [
        base('t1', 1, 'Crypto wallet', {
          organizationId: null,
          collectionIds: null,
          fields: [
            { name: 'Recovery phrase', value: 'orbit velvet canyon mosaic ladder pepper', type: 0, linkedId: null },
            { name: 'Seed words', value: 'tundra whisper falcon ribbon', type: 0, linkedId: null },
            { name: 'xprv', value: 'xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi', type: 0, linkedId: null },
            { name: 'Wallet', value: 'hardware, drawer', type: 0, linkedId: null },
          ],
          login: { uris: [], username: 'helen', password: 'W4llet-Moth!3', totp: null },
        }),
        base('t2', 1, 'Office suite', {
          organizationId: null,
          collectionIds: null,
          fields: [
            { name: 'Serial number', value: 'QX7RM-2KD9P-H4TWB-8VNCJ', type: 0, linkedId: null },
            { name: 'Activation code', value: 'ACT-5530-9912-7781', type: 0, linkedId: null },
            { name: 'Licence key', value: 'LK-88Q2-ZP41-7MWE', type: 0, linkedId: null },
            { name: 'Edition', value: 'Home and Student', type: 0, linkedId: null },
          ],
          login: { uris: [{ match: null, uri: 'https://office.example.com/' }], username: 'helen@example.org', password: '0ffice-Kite#2', totp: null },
        }),
        base('t3', 1, 'Online banking', {
          organizationId: null,
          collectionIds: null,
          fields: [
            { name: 'TAN', value: '551902', type: 0, linkedId: null },
            { name: 'Backup codes', value: '8812-0041 7730-2219', type: 0, linkedId: null },
            { name: 'PINs', value: '4417 / 8826', type: 0, linkedId: null },
            { name: 'Two-factor', value: 'r7tq-0m2x-kk41', type: 0, linkedId: null },
            { name: 'First pet', value: 'Biscuit-Tabby', type: 0, linkedId: null },
            { name: 'City of birth', value: 'Lower Wick', type: 0, linkedId: null },
          ],
          login: { uris: [{ match: null, uri: 'https://online.harbour.example/' }], username: 'cust77120', password: 'Anch0r!Tide', totp: null },
        }),
        base('t4', 1, 'House', {
          organizationId: null,
          collectionIds: null,
          fields: [
            { name: 'WLAN-Schlüssel', value: 'Wh1stle-Ferry-22', type: 0, linkedId: null },
            { name: 'Door code', value: '4821#', type: 0, linkedId: null },
            { name: 'Gate code', value: '1990*', type: 0, linkedId: null },
            { name: 'Alarm code', value: '7731', type: 0, linkedId: null },
            { name: 'Unlock code', value: '246810', type: 0, linkedId: null },
            { name: 'Combination', value: '12-34-56', type: 0, linkedId: null },
            { name: 'Street', value: 'Quay Street', type: 0, linkedId: null },
          ],
          login: { uris: [], username: '', password: '', totp: null },
        }),
      ],
    }),
    {
      entries: 4,
      secrets: [
        'orbit velvet canyon mosaic ladder pepper', 'tundra whisper falcon ribbon',
        'xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi',
        'QX7RM-2KD9P-H4TWB-8VNCJ', 'ACT-5530-9912-7781', 'LK-88Q2-ZP41-7MWE', '551902', '8812-0041 7730-2219', '4417 / 8826',
        'r7tq-0m2x-kk41', 'Biscuit-Tabby', 'Lower Wick', 'Wh1stle-Ferry-22', '4821#', '1990*', '7731', '246810', '12-34-56',
      ],
      passwords: ['W4llet-Moth!3', '0ffice-Kite#2', 'Anch0r!Tide'],
      kept: ['hardware, drawer', 'Home and Student', 'Quay Street'],
    },
  );
}
