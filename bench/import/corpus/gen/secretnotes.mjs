// Notes that hold secret lines beside ordinary ones, in the export of every kind of
// reader: a labelled password, `PIN=4821`, Chinese and Japanese PIN lines with
// full-width colons, two label/value pairs on one line, a line repeating the item's
// own password, a card line with its CVV, an otpauth address whose label holds blanks.
// The ordinary lines around them (`Call at 10:30 tomorrow`) are kept whole. Also
// addresses that carry a user name and password in their query.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
const SEED_BANK = '2TZNRDZIYEVP4IHX4MS3IQE765WVLXHB';
const SEED_SHOP = 'Z447WOE27JP2NCWJ2FQNDDJTC3ANYQZ4';
const SEED_MAIL = 'CO6Z53CXGW5O4OYAX3VCRDE54CIZQNVG';
const OTP_BANK = `otpauth://totp/ACME Bank:ada lovelace?secret=${SEED_BANK}&issuer=ACME Bank`;
const OTP_SHOP = `otpauth://totp/Book Nook:ada l?secret=${SEED_SHOP}&issuer=Book Nook`;
const OTP_MAIL = `otpauth://totp/Mail Box:ada at home?secret=${SEED_MAIL}&issuer=Mail Box`;

const SEP = '***5642bee8-a5ff-11dc-8314-0800200c9a66***';

export default function write(add) {
  add(
    'secretnotes/bitwarden.json',
    json({
      encrypted: false,
      folders: [{ id: 'f0c1a2b3-0000-4000-8000-000000000001', name: 'Home' }],
      items: [
        {
          id: 'b1e2c3d4-0000-4000-8000-000000000011', organizationId: null, folderId: 'f0c1a2b3-0000-4000-8000-000000000001', type: 1, reprompt: 0,
          name: 'Home router', notes: 'Password: R0uter!Ada\nGuest: guest Password: Gu99!!xx\nCall at 10:30 tomorrow', favorite: false,
          login: { uris: [{ match: null, uri: 'http://192.168.0.1/' }], username: 'admin', password: 'R0uter!Ada', totp: null },
          collectionIds: null,
        },
        {
          id: 'b1e2c3d4-0000-4000-8000-000000000012', organizationId: null, folderId: null, type: 2, reprompt: 0,
          name: 'Visa debit', notes: 'Ada Lovelace\n4111 1111 1111 1111 exp 01/27 CVV: 123\nPIN=4821\nLost card line: 0800 89 0011',
          favorite: false, secureNote: { type: 0 }, collectionIds: null,
        },
        {
          id: 'b1e2c3d4-0000-4000-8000-000000000013', organizationId: null, folderId: null, type: 1, reprompt: 0,
          name: 'ACME Bank', notes: `${OTP_BANK}\nOnline banking since 2019`, favorite: true,
          login: { uris: [{ match: null, uri: 'https://online.acmebank.example/' }], username: 'ada.lovelace', password: 'Acme#Vault77', totp: null },
          collectionIds: null,
        },
      ],
    }),
    {
      entries: 3,
      secrets: ['Gu99!!xx', '4111 1111 1111 1111', '123', '4821', SEED_BANK],
      passwords: ['R0uter!Ada', 'Acme#Vault77'],
      kept: ['Call at 10:30 tomorrow', 'Online banking since 2019', '0800 89 0011', '01/27'],
      totps: { [SEED_BANK]: 'slot' },
    },
  );
  // A home-made JSON list, notes in the languages of the accounts.
  add(
    'secretnotes/generic.json',
    json([
      { title: '支付宝', username: 'ada@example.cn', password: 'Zfb-Lan!88', url: 'https://www.alipay.example/', notes: '支付密码：482193\n客服电话 95188' },
      { title: 'ゆうちょ銀行', username: '10170-88120334', password: 'Yucho#Sakura5', url: 'https://direct.jp-bank.example/', notes: '暗証番号：4821\n窓口は9:00〜15:00' },
      { title: 'Office Wi-Fi', username: 'staff', password: 'St4ff-Only!', url: '', notes: 'Guest: guest Password: Gu99!!xx\nMeeting room B at 14:00' },
    ]),
    {
      entries: 3,
      secrets: ['482193', '4821', 'Gu99!!xx'],
      passwords: ['Zfb-Lan!88', 'Yucho#Sakura5', 'St4ff-Only!'],
      kept: ['客服电话 95188', '窓口は9:00〜15:00', 'Meeting room B at 14:00'],
    },
  );
  add(
    'secretnotes/onepif.1pif',
    [
      { uuid: '6A1F0C2D9E8B4A7C8D1E2F3A4B5C6D01', updatedAt: 1700000000, securityLevel: 'SL5', contentsHash: 'a1b2c3d4', title: 'Server notes', secureContents: { notesPlain: 'staging box\nPassword: St4ge!Box-22\nCall at 10:30 tomorrow\nroot login disabled' }, createdAt: 1690000000, typeName: 'securenotes.SecureNote' },
      {
        uuid: '6A1F0C2D9E8B4A7C8D1E2F3A4B5C6D02', updatedAt: 1700000000, securityLevel: 'SL5', contentsHash: 'b2c3d4e5', title: 'Office Wi-Fi', location: 'http://10.0.0.1/', locationKey: '10.0.0.1',
        secureContents: {
          fields: [
            { value: 'admin', name: 'username', type: 'T', designation: 'username' },
            { value: 'Off1ce-Net#7', name: 'password', type: 'P', designation: 'password' },
          ],
          URLs: [{ url: 'http://10.0.0.1/' }],
          notesPlain: 'Guest: guest Password: Gu99!!xx\nrepeat: Off1ce-Net#7',
        },
        createdAt: 1690000000, typeName: 'webforms.WebForm',
      },
      { uuid: '6A1F0C2D9E8B4A7C8D1E2F3A4B5C6D03', updatedAt: 1700000000, securityLevel: 'SL5', contentsHash: 'c3d4e5f6', title: 'Book Nook', secureContents: { notesPlain: `2FA: ${OTP_SHOP}\nloyalty no. 77 1204 55` }, createdAt: 1690000000, typeName: 'securenotes.SecureNote' },
    ]
      .map((o) => `${JSON.stringify(o)}\n${SEP}\n`)
      .join(''),
    {
      entries: 3,
      secrets: ['St4ge!Box-22', 'Gu99!!xx', SEED_SHOP],
      passwords: ['Off1ce-Net#7'],
      kept: ['Call at 10:30 tomorrow', 'root login disabled', '77 1204 55'],
      totps: { [SEED_SHOP]: 'slot' },
    },
  );
  add(
    'secretnotes/keeper.json',
    json({
      shared_folders: [],
      records: [
        {
          uid: 'Kq1w2E3r4T5y6U7i8O9p0A', title: 'Visa debit', $type: 'encryptedNotes',
          custom_fields: { '$note::1': 'Card for travel\n4111 1111 1111 1111 exp 01/27 CVV: 123\nPIN=4821' },
          folders: [{ folder: 'Money' }],
        },
        {
          uid: 'Kq1w2E3r4T5y6U7i8O9p0B', title: 'Alipay', $type: 'login', login: 'ada@example.cn', password: 'Zfb-Lan!88', login_url: 'https://www.alipay.example/',
          notes: '支付密码：482193\nCall at 10:30 tomorrow', folders: [{ folder: 'Money' }],
        },
        {
          uid: 'Kq1w2E3r4T5y6U7i8O9p0C', title: 'Mail Box', $type: 'login', login: 'ada@mailbox.example', password: 'M4il!Box-Ada', login_url: 'https://mailbox.example/',
          notes: `${OTP_MAIL}\nold password: Ma1l-Old#2019`,
        },
      ],
    }),
    {
      entries: 3,
      secrets: ['4111 1111 1111 1111', '123', '4821', '482193', SEED_MAIL, 'Ma1l-Old#2019'],
      passwords: ['Zfb-Lan!88', 'M4il!Box-Ada'],
      kept: ['Card for travel', 'Call at 10:30 tomorrow', '01/27'],
      totps: { [SEED_MAIL]: 'slot' },
    },
  );
  let uid = 0;
  const fld = (label, type, value, sensitive = 0) => ({ deleted: 0, label, order: (uid += 1), sensitive, type, uid, updated_at: 1700000000, value, value_updated_at: 1700000000 });
  const item = (title, category, fields, note) => ({
    archived: 0, auto_submit: 1, category, createdAt: 1690000000, favorite: 0, fields, icon: { fav: '', image: { file: '' }, type: 1, uuid: '' }, note, subtitle: '', template_type: `${category}.default`, title, trashed: 0, updated_at: 1700000000, uuid: `9d0e${(uid += 1)}`,
  });
  add(
    'secretnotes/enpass.json',
    json({
      folders: [],
      items: [
        item('Japan Post Bank', 'note', [], '暗証番号：4821\n窓口は9:00〜15:00'),
        item('Home router', 'login', [
          fld('Username', 'username', 'admin'),
          fld('Password', 'password', 'R0uter!Ada', 1),
          fld('Website', 'url', 'http://192.168.0.1/'),
        ], 'Guest: guest Password: Gu99!!xx\nsame as above: R0uter!Ada\nCall at 10:30 tomorrow'),
      ],
    }),
    {
      entries: 2,
      secrets: ['4821', 'Gu99!!xx'],
      passwords: ['R0uter!Ada'],
      kept: ['窓口は9:00〜15:00', 'Call at 10:30 tomorrow'],
    },
  );
  const proton = (name, note, type, content, extraFields = []) => ({
    itemId: `pI${name.length}x${note.length}==`, shareId: 'pS7rT2==',
    data: { metadata: { name, note, itemUuid: `u${name.length}${note.length}` }, extraFields, type, content },
    state: 1, aliasEmail: null, contentFormatVersion: 1, createTime: 1700000000, modifyTime: 1700000000, pinned: false,
  });
  add(
    'secretnotes/protonpass.json',
    json({
      version: '1.21.2',
      userId: 'pU1aB2cD3==',
      encrypted: false,
      vaults: {
        'pS7rT2==': {
          name: 'Personal',
          description: 'Personal vault',
          display: { color: 0, icon: 0 },
          items: [
            proton('Visa debit', 'Ada Lovelace\n4111 1111 1111 1111 exp 01/27 CVV: 123\nCall at 10:30 tomorrow', 'note', {}),
            proton('ACME Bank', `${OTP_BANK}\nPIN=4821`, 'login', { itemEmail: '', itemUsername: 'ada.lovelace', password: 'Acme#Vault77', urls: ['https://online.acmebank.example/'], totpUri: '', passkeys: [] }),
            proton('Office Wi-Fi', 'Guest: guest Password: Gu99!!xx', 'login', { itemEmail: '', itemUsername: 'staff', password: 'St4ff-Only!', urls: [], totpUri: '', passkeys: [] }),
          ],
        },
      },
    }),
    {
      entries: 3,
      secrets: ['4111 1111 1111 1111', '123', SEED_BANK, '4821', 'Gu99!!xx'],
      passwords: ['Acme#Vault77', 'St4ff-Only!'],
      kept: ['Call at 10:30 tomorrow', '01/27'],
      totps: { [SEED_BANK]: 'slot' },
    },
  );
  add(
    'secretnotes/lastpass-notes.csv',
    `url,username,password,totp,extra,name,grouping,fav
http://sn,,,,"Guest: guest Password: Gu99!!xx
Call at 10:30 tomorrow",Office Wi-Fi,Work,0
http://sn,,,,"4111 1111 1111 1111 exp 01/27 CVV: 123
PIN=4821",Visa debit,Money,0
https://www.alipay.example/,ada@example.cn,Zfb-Lan!88,,"支付密码：482193
客服电话 95188",Alipay,Money,0
https://mailbox.example/,ada@mailbox.example,M4il!Box-Ada,,"${OTP_MAIL}",Mail Box,,1
`,
    {
      entries: 4,
      secrets: ['Gu99!!xx', '4111 1111 1111 1111', '123', '4821', '482193', SEED_MAIL],
      passwords: ['Zfb-Lan!88', 'M4il!Box-Ada'],
      kept: ['Call at 10:30 tomorrow', '客服电话 95188', '01/27'],
      totps: { [SEED_MAIL]: 'slot' },
    },
  );
  const HEAD =
    'Group/Title\tUsername\tPassword\tURL\tAutoType\tCreated Time\tPassword Modified Time\tLast Access Time\tPassword Expiry Date\tPassword Expiry Interval\tRecord Modified Time\tPassword Policy\tPassword Policy Name\tHistory\tRun Command\tDCA\tShift+DCA\te-mail\tProtected\tSymbols\tKeyboard Shortcut\tNotes\n';
  const row = (group, user, pw, url, notes) => `${[group, user, pw, url, '', '', '', '', '', '0', '', '', '', '0 03 00', '', '-1', '-1', '', 'N', '', '', notes].join('\t')}\n`;
  add(
    'secretnotes/passwordsafe.txt',
    HEAD +
      row('Home/Router', 'admin', 'R0uter!Ada', 'http://192.168.0.1/', 'Guest: guest Password: Gu99!!xx»Call at 10:30 tomorrow') +
      row('Money/Visa debit', 'Ada Lovelace', '4821', '', '4111 1111 1111 1111 exp 01/27 CVV: 123»PIN is the password') +
      row('Money/ACME Bank', 'ada.lovelace', 'Acme#Vault77', 'https://online.acmebank.example/', `${OTP_BANK}»Password: Acme#Vault77`),
    {
      entries: 3,
      secrets: ['Gu99!!xx', '4111 1111 1111 1111', '123', SEED_BANK],
      passwords: ['R0uter!Ada', '4821', 'Acme#Vault77'],
      kept: ['Call at 10:30 tomorrow', 'PIN is the password'],
      totps: { [SEED_BANK]: 'slot' },
    },
    { eol: '\r\n' },
  );
  // Enpass's CSV: the title, then label/value pairs as many as the item has, the note
  // in the last cell of each row.
  add(
    'secretnotes/enpass-label-value.csv',
    `"Title","Field","Value","Field","Value","Field","Value","Field","Value","Note"
"Gmail","Username","ada.lovelace","E-mail","ada@gmail.com","Password","Gm99!!xx","Website","https://accounts.google.com/","Recovery phone ends 0417
Call at 10:30 tomorrow"
"Visa debit","Cardholder","Ada Lovelace","Number","4111111111111111","CVC","123","PIN=4821"
"Office Wi-Fi","Password","St4ff-Only!","Guest: guest Password: Gu99!!xx"
`,
    {
      entries: 3,
      secrets: ['4111111111111111', '123', '4821', 'Gu99!!xx'],
      passwords: ['Gm99!!xx', 'St4ff-Only!'],
      kept: ['Call at 10:30 tomorrow', 'Recovery phone ends 0417'],
    },
  );
  add(
    'secretnotes/plain-notes.csv',
    `name,url,username,password,note
Home router,http://192.168.0.1/,admin,R0uter!Ada,"Guest: guest Password: Gu99!!xx
Call at 10:30 tomorrow"
Visa debit,,,,"4111 1111 1111 1111 exp 01/27 CVV: 123
PIN=4821"
ゆうちょ銀行,https://direct.jp-bank.example/,10170-88120334,Yucho#Sakura5,"暗証番号：4821
窓口は9:00〜15:00"
Book Nook,https://booknook.example/,ada01,B00k-N00k!,"${OTP_SHOP}
password again: B00k-N00k!"
`,
    {
      entries: 4,
      secrets: ['Gu99!!xx', '4111 1111 1111 1111', '123', '4821', SEED_SHOP],
      passwords: ['R0uter!Ada', 'Yucho#Sakura5', 'B00k-N00k!'],
      kept: ['Call at 10:30 tomorrow', '窓口は9:00〜15:00', '10170-88120334', '01/27'],
      totps: { [SEED_SHOP]: 'slot' },
    },
  );
  // Addresses saved with the log-in in their query, as routers' and NAS pages take it.
  add(
    'secretnotes/query-passwords.csv',
    `name,url,username,password,note
NAS,https://nas.local:5001/webman/index.cgi?username=admin&password=Nas!Pw42,admin,Nas!Pw42,
Camera,http://192.168.0.40/cgi-bin/login.cgi?user=viewer&pwd=C4m-View!9,viewer,,garden camera
Printer,http://192.168.0.50/?username=admin&password=Pr1nt%21Ada,admin,Pr1nt!Ada,
`,
    {
      entries: 3,
      // an address keeps its query without the password, which is stored decoded
      secrets: ['Nas!Pw42', 'C4m-View!9', 'Pr1nt!Ada'],
      passwords: ['Nas!Pw42', 'Pr1nt!Ada'],
      kept: [
        'garden camera',
        'https://nas.local:5001/webman/index.cgi?username=admin',
        'http://192.168.0.40/cgi-bin/login.cgi?user=viewer',
        'http://192.168.0.50/?username=admin',
      ],
    },
  );
  add(
    'secretnotes/query-passwords.json',
    json({
      encrypted: false,
      folders: [],
      items: [
        {
          id: '3d5f7a9b-2c4e-4f61-8a0b-1c2d3e4f5a61', organizationId: null, folderId: null, type: 1, reprompt: 0, name: 'Router', notes: null, favorite: false,
          login: { uris: [{ match: null, uri: 'http://192.168.0.1/login.htm?username=admin&password=R0uter!Ada' }], username: 'admin', password: 'R0uter!Ada', totp: null },
          collectionIds: null,
        },
        {
          id: '3d5f7a9b-2c4e-4f61-8a0b-1c2d3e4f5a62', organizationId: null, folderId: null, type: 1, reprompt: 0, name: 'Webmail', notes: null, favorite: false,
          login: { uris: [{ match: null, uri: 'https://webmail.example.org/?_user=ada&_pass=W3bm4il-Ada' }], username: 'ada', password: '', totp: null },
          collectionIds: null,
        },
      ],
    }),
    {
      entries: 2,
      secrets: ['R0uter!Ada', 'W3bm4il-Ada'],
      passwords: ['R0uter!Ada', 'W3bm4il-Ada'],
      kept: ['http://192.168.0.1/login.htm?username=admin', 'https://webmail.example.org/?_user=ada'],
    },
  );
}
