// Enpass JSON: items with typed field lists; a field's `sensitive` mark is 0 on card
// codes and PINs as often as not, its type (ccCvc, ccPin, pin, password) says more.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
let uid = 0;
const fld = (label, type, value, sensitive = 0) => ({ deleted: 0, label, order: (uid += 1), sensitive, type, uid, updated_at: 1700000000, value, value_updated_at: 1700000000 });
const item = (title, category, fields, extra = {}) => ({
  archived: 0, auto_submit: 1, category, createdAt: 1690000000, favorite: 0, fields, icon: { fav: '', image: { file: '' }, type: 1, uuid: '' }, note: '', subtitle: '', template_type: `${category}.default`, title, trashed: 0, updated_at: 1700000000, uuid: `e${(uid += 1)}`, ...extra,
});

export default function write(add) {
  add(
    'enpass/typed-fields.json',
    json({
      folders: [{ icon: '1008', parent_uuid: '', title: 'Finance', updated_at: 1700000000, uuid: 'fold-1' }],
      items: [
        item('Visa travel', 'creditcard', [
          fld('Cardholder', 'ccName', 'Helen Marsh'),
          fld('Type', 'ccType', 'Visa'),
          fld('Number', 'ccNumber', '4556737586899855'),
          fld('CVC', 'ccCvc', '731'),
          fld('PIN', 'ccPin', '2290'),
          fld('Expiry date', 'ccExpiry', '03/28'),
          fld('Login PIN', 'pin', '90417'),
          fld('Website', 'url', 'https://cards.harbour.example'),
        ], { folders: ['fold-1'] }),
        item('Harbour Savings', 'login', [
          fld('Username', 'username', 'cust77120'),
          fld('Password', 'password', 'Anch0r!Tide', 1),
          fld('Website', 'url', 'https://online.harbour.example/'),
          fld('One-time code', 'totp', 'MFRGGZDFMZTWQ2LK', 1),
          fld('Telephone PIN', 'pin', '6402'),
          fld('Security answer', 'text', 'Bramble Lane'),
        ], { folders: ['fold-1'], favorite: 1 }),
        item('Home Wi-Fi', 'computer', [
          fld('SSID', 'text', 'Marsh-Home-5G'),
          fld('Password', 'password', 'tidal-OWL-84-lantern', 0),
          fld('Security', 'text', 'WPA2'),
        ]),
      ],
    }),
    { entries: 3, secrets: ['4556737586899855', '731', '2290', '90417', 'MFRGGZDFMZTWQ2LK', '6402', 'Bramble Lane', 'tidal-OWL-84-lantern'], passwords: ['Anch0r!Tide'] },
  );
  add(
    'enpass/license-bank.json',
    json({
      folders: [],
      items: [
        item('Inkwell Studio', 'software', [fld('License key', 'text', 'KX7P2-9QMRT-H4VWB-3JDYC-8FGLN'), fld('Version', 'text', '2024'), fld('Licensed to', 'text', 'Helen Marsh')]),
        item('Harbour current account', 'finance', [
          fld('Bank name', 'text', 'Harbour Savings'),
          fld('Account holder', 'text', 'Helen Marsh'),
          fld('Account number', 'text', '004417239981'),
          fld('Sort code', 'text', '40-11-62'),
          fld('IBAN', 'text', 'GB29NWBK60161331926819'),
          fld('Transaction password', 'password', 'Tr4ns-Fer!77', 1),
          fld('Phone banking PIN', 'pin', '5093'),
        ]),
      ],
    }),
    { entries: 2, secrets: ['KX7P2-9QMRT-H4VWB-3JDYC-8FGLN', '004417239981', 'Tr4ns-Fer!77', '5093'] },
  );
}
