// 1Password Interchange Format: one JSON object a line, records parted by a marker
// line; password history, tags, favourite index, and typed sections (address values
// are objects, card and bank values sit in sections).
const SEP = '***5642bee8-a5ff-11dc-8314-0800200c9a66***';
const pif = (records) => records.map((r) => `${JSON.stringify(r)}\n${SEP}\n`).join('');
let n = 0;
const rec = (typeName, title, secureContents, extra = {}) => ({
  uuid: `9F3C1B2A4D5E6F708192A3B4C5D6E7${String((n += 1)).padStart(2, '0')}`,
  updatedAt: 1700000000 + n,
  createdAt: 1600000000 + n,
  securityLevel: 'SL5',
  contentsHash: `a1b2c3${n}`,
  title,
  typeName,
  secureContents,
  ...extra,
});
const f = (k, n_, t, v, a) => ({ k, n: n_, t, v, ...(a ? { a } : {}) });

export default function write(add) {
  add(
    'onepif/logins-history-tags.1pif',
    pif([
      rec('webforms.WebForm', 'Harbour Savings', {
        fields: [
          { value: 'cust77120', name: 'username', type: 'T', designation: 'username' },
          { value: 'Anch0r!Tide', name: 'password', type: 'P', designation: 'password' },
          { value: '6402', name: 'pin', type: 'P' },
        ],
        URLs: [{ label: 'website', url: 'https://online.harbour.example/' }],
        notesPlain: 'Branch: Quay Street',
        passwordHistory: [
          { value: 'Kq8#wLmz2Xa', time: 1614852672 },
          { value: 'Zp4!rTyu7', time: 1641715200 },
        ],
        sections: [
          {
            name: 'Section_1', title: 'Security',
            fields: [
              f('concealed', 'TOTP_5C1A', 'one-time password', 'otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour'),
              f('string', 'q1', 'Security question', 'First school?'),
              f('concealed', 'a1', 'Answer', 'St Mary Redcliffe'),
            ],
          },
        ],
      }, { location: 'https://online.harbour.example/', openContents: { tags: ['finance', 'joint'] }, faveIndex: 1 }),
      rec('webforms.WebForm', 'Example Mail', {
        fields: [
          { value: 'helen@example.org', name: 'email', type: 'E', designation: 'username' },
          { value: 'Mailb0x!Fern', name: 'password', type: 'P', designation: 'password' },
        ],
        passwordHistory: [{ value: 'OldMail#01', time: 1577836800 }],
      }, { location: 'https://mail.example.org/', openContents: { tags: ['email'] } }),
      rec('passwords.Password', 'Alarm panel', { password: '7731#0', notesPlain: 'Master code', passwordHistory: [{ value: '5519#0', time: 1577836800 }] }),
    ]),
    {
      entries: 3,
      secrets: ['6402', 'Kq8#wLmz2Xa', 'Zp4!rTyu7', 'MFRGGZDFMZTWQ2LK', 'St Mary Redcliffe', 'OldMail#01', '5519#0'],
      passwords: ['Anch0r!Tide', 'Mailb0x!Fern', '7731#0'],
    },
  );
  add(
    'onepif/identity-address.1pif',
    pif([
      rec('identities.Identity', 'Helen Marsh', {
        sections: [
          { name: 'name', title: 'Identification', fields: [f('string', 'firstname', 'first name', 'Helen'), f('string', 'lastname', 'last name', 'Marsh'), f('date', 'birthdate', 'birth date', 513734400)] },
          { name: 'address', title: 'Address', fields: [f('address', 'address', 'address', { street: '12 Quay Street', city: 'Bristol', zip: 'BS1 4DJ', country: 'gb', state: '' }), f('phone', 'defphone', 'default phone', '+44 117 496 0123')] },
          { name: 'internet', title: 'Internet Details', fields: [f('string', 'username', 'username', 'hmarsh'), f('string', 'email', 'email', 'helen@example.org')] },
          { name: 'Section_2', title: 'Extra', fields: [f('concealed', 'recpin', 'Recovery PIN', '90417'), f('string', 'nin', 'National Insurance number', 'QQ123456C')] },
        ],
      }, { openContents: { tags: ['me'] }, faveIndex: 2 }),
    ]),
    { entries: 1, secrets: ['90417'] },
  );
  add(
    'onepif/card-bank.1pif',
    pif([
      rec('wallet.financial.CreditCard', 'Visa travel', {
        cardholder: 'Helen Marsh', type: 'visa', ccnum: '4556737586899855', cvv: '731', expiry_mm: '3', expiry_yy: '2028', pin: '2290',
        sections: [
          { name: '', title: '', fields: [f('string', 'cardholder', 'cardholder name', 'Helen Marsh'), f('cctype', 'type', 'type', 'visa'), f('string', 'ccnum', 'number', '4556737586899855'), f('concealed', 'cvv', 'verification number', '731'), f('monthYear', 'expiry', 'expiry date', 202803)] },
          { name: 'details', title: 'Additional Details', fields: [f('concealed', 'pin', 'PIN', '2290'), f('string', 'bank', 'issuing bank', 'Harbour Savings')] },
        ],
      }),
      rec('wallet.financial.BankAccountUS', 'Harbour current account', {
        bankName: 'Harbour Savings', owner: 'Helen Marsh', accountType: 'checking', routingNo: '021000021', accountNo: '004417239981', telephonePin: '5093',
        sections: [
          { name: '', title: '', fields: [f('string', 'bankName', 'bank name', 'Harbour Savings'), f('string', 'owner', 'name on account', 'Helen Marsh'), f('menu', 'accountType', 'type', 'checking'), f('string', 'routingNo', 'routing number', '021000021'), f('string', 'accountNo', 'account number', '004417239981'), f('string', 'swift', 'SWIFT', 'HARBUS33'), f('concealed', 'telephonePin', 'PIN', '5093')] },
        ],
      }),
    ]),
    { entries: 2, secrets: ['4556737586899855', '731', '2290', '004417239981', '5093'] },
  );
  add(
    'onepif/router-license-db.1pif',
    pif([
      rec('wallet.computer.Router', 'Home router', {
        sections: [{ name: '', title: '', fields: [f('string', 'name', 'base station name', 'Marsh-Home'), f('string', 'server', 'server / IP address', '192.168.1.1'), f('concealed', 'password', 'base station password', 'Rout3r-Admin!Q'), f('string', 'network_name', 'network name', 'Marsh-Home-5G'), f('menu', 'wireless_security', 'wireless security', 'wpa2p'), f('concealed', 'wireless_password', 'wireless network password', 'tidal-OWL-84-lantern')] }],
      }),
      rec('wallet.computer.License', 'Inkwell Studio', {
        sections: [{ name: '', title: '', fields: [f('string', 'product_version', 'version', '2024'), f('string', 'reg_code', 'license key', 'KX7P2-9QMRT-H4VWB-3JDYC-8FGLN', { multiline: true })] }, { name: 'customer', title: 'Customer', fields: [f('string', 'reg_name', 'licensed to', 'Helen Marsh'), f('email', 'reg_email', 'registered email', 'helen@example.org')] }],
      }),
      rec('wallet.computer.Database', 'Orders database', {
        sections: [{ name: '', title: '', fields: [f('menu', 'database_type', 'type', 'postgresql'), f('string', 'hostname', 'server', 'db1.internal.example.net'), f('string', 'port', 'port', '5432'), f('string', 'database', 'database', 'orders'), f('string', 'username', 'username', 'orders_app'), f('concealed', 'password', 'password', 'p0stgres-Heron-7')] }],
      }),
    ]),
    { entries: 3, secrets: ['Rout3r-Admin!Q', 'tidal-OWL-84-lantern', 'KX7P2-9QMRT-H4VWB-3JDYC-8FGLN', 'p0stgres-Heron-7'] },
  );
}
