// JSON as small tools and hand-edited files write it: a `null` in the list of
// entries, numbers too long for a float, entries keyed by their titles, objects one
// after another as `jq '.[]'` prints them, `//` comments, a LastPass record whose
// note keeps its `NoteType:` form, Enpass items with a user name marked sensitive,
// an Ansible Vault file, passwords inside addresses and private keys of several
// tools in notes.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
const PUTTY = `PuTTY-User-Key-File-3: ssh-ed25519
Encryption: none
Comment: helen@laptop
Public-Lines: 2
AAAAC3NzaC1lZDI1NTE5AAAAIOq3Wq8sXgYkTfa1nQ0cV7rE2dLh5uZb9KxMjo4pQyTN
Private-Lines: 1
AAAAIFk2wq8sXgYkTfa1nQ0cV7rE2dLh5uZb9KxMjo4pQyTNrEhX
Private-MAC: 5b0f6c7e9d2a4b3c1e8f7a6d5c4b3a291807f6e5d4c3b2a1908f7e6d5c4b3a29`;
const SSH2 = `---- BEGIN SSH2 ENCRYPTED PRIVATE KEY ----
Comment: "helen@workstation"
P2/56wAAAi4AAAA3aWYtbW9kbntzaWdue3JzYS1wa2NzMS1zaGExfSxlbmNyeXB0e3JzYS1w
a2NzMXYyLW9hZXB9fQAAAARub25lAAAB3wAAAdsAAAARAQABAAAH/3K9fQ2wLm4Tz7KcVb0a
---- END SSH2 ENCRYPTED PRIVATE KEY ----`;
const AGE = 'AGE-SECRET-KEY-1QQPZRY9X8GF2TVDW0S3JN54KHCE6MUA7LQPZRY9X8GF2TVDW0S3JN54KH';
const WG_KEY = 'yAnz5TF+lXXJte14tji3zlMNq+hd2rYUIgJBgB3fBmk=';

export default function write(add) {
  add(
    'json-more/null-in-list.json',
    json({
      entries: [
        { title: 'Harbour Savings', username: 'cust77120', password: 'Anch0r!Tide', url: 'https://online.harbour.example/' },
        null,
        { title: 'Example Mail', username: 'helen@example.org', password: 'Mailb0x!Fern', url: 'https://mail.example.org/' },
        'deleted',
        { title: 'Forge', username: 'helen', password: 'F0rge-Anvil#3', url: 'https://forge.example.dev/' },
      ],
    }),
    { entries: 3, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'] },
  );
  add(
    'json-more/big-numbers.json',
    `[
  {"title": "Phone", "username": "helen@example.org", "password": "Ph0ne-Cloud!7", "imei": 356938035643809, "customer_number": 12345678901234567890, "app_version": 1.10},
  {"title": "Electricity", "username": "220117", "password": "Strom&Wasser4", "meter": 900719925474099312, "tariff": 2.50},
  {"title": "Safe", "username": "", "password": "", "pin": 48213, "combination": 81726354}
]
`,
    {
      entries: 3,
      secrets: ['48213', '81726354'],
      passwords: ['Ph0ne-Cloud!7', 'Strom&Wasser4'],
      kept: ['356938035643809', '12345678901234567890', '1.10', '900719925474099312', '2.50'],
    },
  );
  add(
    'json-more/keyed-by-title.json',
    json({
      Gmail: { username: 'helen.marsh@gmail.example', password: 'G-Mail!Heron7', url: 'https://mail.google.example/' },
      'Harbour Savings': { username: 'cust77120', password: 'Anch0r!Tide', url: 'https://online.harbour.example/', pin: '6402' },
      Forge: { username: 'helen', password: 'F0rge-Anvil#3', url: 'https://forge.example.dev/' },
    }),
    { entries: 3, secrets: ['6402'], passwords: ['G-Mail!Heron7', 'Anch0r!Tide', 'F0rge-Anvil#3'], kept: ['Gmail', 'Harbour Savings'] },
  );
  add(
    'json-more/jq-objects.json',
    [
      { name: 'Harbour Savings', login: 'cust77120', password: 'Anch0r!Tide', url: 'https://online.harbour.example/' },
      { name: 'Example Mail', login: 'helen@example.org', password: 'Mailb0x!Fern', url: 'https://mail.example.org/' },
      { name: 'Forge', login: 'helen', password: 'F0rge-Anvil#3', url: 'https://forge.example.dev/', otp: 'GEZDGNBVGY3TQOJQ' },
    ]
      .map((o) => json(o))
      .join(''),
    { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'], totps: { GEZDGNBVGY3TQOJQ: 'slot' } },
  );
  add(
    'json-more/comments.json',
    `// exported by hand from the old notebook, 2024-03
[
  // bank
  {"title": "Harbour Savings", "username": "cust77120", "password": "Anch0r!Tide", "url": "https://online.harbour.example/"},
  // mail
  {"title": "Example Mail", "username": "helen@example.org", "password": "Mailb0x!Fern", "url": "https://mail.example.org/"}
]
`,
    { entries: 2, passwords: ['Anch0r!Tide', 'Mailb0x!Fern'] },
  );
  add(
    'json-more/lastpass-record.json',
    json([
      { url: 'https://online.harbour.example/', username: 'cust77120', password: 'Anch0r!Tide', totp: '', extra: '', name: 'Harbour online', grouping: 'Finance', fav: '0' },
      {
        url: 'http://sn',
        username: '',
        password: '',
        totp: '',
        extra: 'NoteType:Credit Card\nLanguage:en-US\nName on Card:Helen Marsh\nType:Visa\nNumber:4556737586899855\nSecurity Code:731\nStart Date:,\nExpiration Date:March,2028\nPIN:2290\nNotes:travel card',
        name: 'Visa travel',
        grouping: 'Wallet',
        fav: '0',
      },
    ]),
    { entries: 2, secrets: ['4556737586899855', '731', '2290'], passwords: ['Anch0r!Tide'] },
  );
  add(
    'json-more/enpass-sensitive-user.json',
    json({
      folders: [],
      items: [
        {
          archived: 0, auto_submit: 1, category: 'login', favorite: 0, note: '', subtitle: '', template_type: 'login.default', title: 'Tax portal', trashed: 0, uuid: 'e1',
          fields: [
            { deleted: 0, label: 'Username', order: 1, sensitive: 1, type: 'username', uid: 10, value: 'HM445812C' },
            { deleted: 0, label: 'E-mail', order: 2, sensitive: 0, type: 'email', uid: 11, value: 'helen@example.org' },
            { deleted: 0, label: 'Password', order: 3, sensitive: 1, type: 'password', uid: 12, value: 'Ledger#Owl58' },
            { deleted: 0, label: 'Website', order: 4, sensitive: 0, type: 'url', uid: 13, value: 'https://tax.example.gov/' },
          ],
        },
        {
          archived: 0, auto_submit: 1, category: 'login', favorite: 0, note: '', subtitle: '', template_type: 'login.default', title: 'Admin panel', trashed: 0, uuid: 'e2',
          fields: [
            { deleted: 0, label: 'Username', order: 1, sensitive: 0, type: 'username', uid: 10, value: 'admin' },
            { deleted: 0, label: 'Password', order: 2, sensitive: 1, type: 'password', uid: 12, value: 'Adm1n-Gate#5' },
            { deleted: 0, label: 'Website', order: 3, sensitive: 1, type: 'url', uid: 13, value: 'https://hidden-admin-7f3k.example.com/' },
          ],
        },
      ],
    }),
    { entries: 2, secrets: ['HM445812C', 'https://hidden-admin-7f3k.example.com/'], passwords: ['Ledger#Owl58', 'Adm1n-Gate#5'] },
  );
  add(
    'json-more/ansible-vault.yml',
    `$ANSIBLE_VAULT;1.1;AES256
61626364656666303132333435363738396162636465666630313233343536373839616263
3031323334353637383961626364656666303132333435363738396162636465666630310a
64656666303132333435363738396162636465666630313233343536373839616263646566
6630313233343536373839616263646566663031323334353637383961626364656666300a
`,
    { entries: 0 },
  );
  add(
    'json-more/address-userinfo.json',
    json([
      { title: 'Router', url: 'https://admin:Rout3r-Admin!Q@192.168.1.1/', username: 'admin', password: '' },
      { title: 'Analytics DB', url: 'postgres://report:R3port-Lynx7@db1.internal:5432/stats', username: '', password: '' },
      { title: 'Printer', url: 'http://admin:Pr1nt-Jam42@printer.home/', username: 'admin', password: 'Pr1nt-Tray!8' },
    ]),
    { entries: 3, secrets: ['Rout3r-Admin!Q', 'R3port-Lynx7', 'Pr1nt-Jam42'], passwords: ['Rout3r-Admin!Q', 'R3port-Lynx7', 'Pr1nt-Tray!8'] },
  );
  add(
    'json-more/keys-in-notes.json',
    json([
      { title: 'Laptop key (PuTTY)', username: 'helen', password: '', notes: PUTTY },
      { title: 'Workstation key', username: 'helen', password: '', notes: `old commercial ssh\n${SSH2}` },
      { title: 'Backups (age)', username: '', password: '', notes: `# created: 2024-01-02T10:00:00Z\n# public key: age1qqpzry9x8gf2tvdw0s3jn54khce6mua7lqpzry9x8gf2tvdw0s3jqq\n${AGE}` },
      { title: 'VPN (WireGuard)', username: '', password: '', notes: `[Interface]\nPrivateKey = ${WG_KEY}\nAddress = 10.8.0.2/24\n\n[Peer]\nPublicKey = xTIBA5rboUvnH4htodjb6e697QjLERt1NAB4mZqp8Dg=\nEndpoint = vpn.acme.example:51820` },
    ]),
    {
      entries: 4,
      secrets: ['AAAAIFk2wq8sXgYkTfa1nQ0cV7rE2dLh5uZb9KxMjo4pQyTNrEhX', 'a2NzMXYyLW9hZXB9fQAAAARub25lAAAB3wAAAdsAAAARAQABAAAH/3K9fQ2wLm4Tz7KcVb0a', AGE, WG_KEY],
      kept: ['10.8.0.2/24'],
    },
  );
}
