import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from '../index.js';
import onePifKept from '../fixtures/onepassword-kept.1pif?raw';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const json = (doc) => JSON.stringify(doc);
const bitwarden = (...items) =>
  json({
    encrypted: false,
    folders: [{ id: 'f-1', name: 'Work' }],
    collections: [
      { id: 'c-1', name: 'Team' },
      { id: 'c-2', name: 'Ops' },
    ],
    items,
  });
const proton = (...items) => json({ encrypted: false, vaults: { v: { name: 'V', items } } });
const protonItem = (content, extraFields = []) => ({
  itemId: 'i',
  data: { metadata: { name: 'P', note: '' }, extraFields, type: 'login', content },
});
const enpass = (...fields) => json({ folders: [], items: [{ title: 'E', category: 'login', note: '', fields }] });
const keeper = (customFields) => json({ records: [{ title: 'K', password: 'pw', login_url: '', custom_fields: customFields }] });
const SEPARATOR = '***5642bee8-a5ff-11dc-8314-0800200c9a66***';
const onePif = (...entries) => entries.map((entry) => `${json(entry)}\n${SEPARATOR}\n`).join('');

// Where a file marks whether a value is shown, the mark stands: a value it shows is
// shown unless its name reads as a secret, a value it hides is hidden. A name the
// file gives without a mark is shown only when it is known to hold no secret.
describe('marks the file gives', () => {
  it.each([
    [
      'Bitwarden: text and boolean fields are shown, hidden and linked ones hidden, an unmarked one by its name',
      bitwarden({
        type: 1,
        name: 'N',
        fields: [
          { name: 'Colour', value: 'blue', type: 0 },
          { name: 'Locker', value: '12', type: 1 },
          { name: 'Newsletter', value: 'true', type: 2 },
          { name: 'Sign-in', value: null, type: 3, linkedId: 101 },
          { name: 'Recovery PIN', value: '2468', type: 0 },
          { name: 'Member', value: 'M-1' },
        ],
      }),
      [
        f('Colour', 'blue'),
        f('Locker', '12', true),
        f('Newsletter', 'true'),
        f('Sign-in', '', true),
        f('Recovery PIN', '2468', true),
        f('Member', 'M-1', true),
      ],
    ],
    [
      'Proton Pass: text fields are shown, hidden and TOTP ones hidden',
      proton(
        protonItem({}, [
          { fieldName: 'Colour', type: 'text', data: { content: 'blue' } },
          { fieldName: 'E-mail', type: 'hidden', data: { content: 'a@x' } },
          { fieldName: 'Backup', type: 'totp', data: { totpUri: 'KRUGS4ZANFZSAYLO' } },
          { fieldName: 'Recovery PIN', type: 'text', data: { content: '2468' } },
        ]),
      ),
      [f('Colour', 'blue'), f('E-mail', 'a@x', true), f('Backup', 'KRUGS4ZANFZSAYLO', true), f('Recovery PIN', '2468', true)],
    ],
    [
      "Enpass: a field's type hides it whatever its label, a shown type or sensitive 0 shows it",
      enpass(
        { label: 'Phone', type: 'pin', value: '1234', sensitive: 0 },
        { label: 'Note', type: 'ccCvc', value: '321', sensitive: 0 },
        { label: 'Memo', type: 'ccTxnpassword', value: 'tx-1', sensitive: 0 },
        { label: 'Pet', type: 'text', value: 'rex' },
        { label: 'Issuer', type: 'ccBankname', value: 'First Bank', sensitive: 0 },
        { label: 'Member', type: 'numeric', value: '77', sensitive: 0 },
        { label: 'Locker', type: 'numeric', value: '12' },
        { label: 'Pet', type: 'text', value: 'tom', sensitive: 1 },
      ),
      [
        f('Phone', '1234', true),
        f('Note', '321', true),
        f('Memo', 'tx-1', true),
        f('Pet', 'rex'),
        f('Issuer', 'First Bank'),
        f('Member', '77'),
        f('Locker', '12', true),
        f('Pet', 'tom', true),
      ],
    ],
    [
      "Keeper: a typed field's type shows or hides it; an untyped one goes by its name",
      keeper({
        '$text:Colour': 'blue',
        '$email:Backup': 'b@x',
        '$name': { first: 'Ada', last: 'Lovelace' },
        '$secret:Locker': '12',
        '$pinCode:Phone': '1234',
        '$paymentCard': { cardExpirationDate: '12/2030' },
        '$mystery:Thing': 'x',
        Colour: 'green',
        'E-mail': 'a@x',
      }),
      [
        f('Colour', 'blue'),
        f('Backup', 'b@x'),
        f('Name First', 'Ada'),
        f('Name Last', 'Lovelace'),
        f('Locker', '12', true),
        f('Phone', '1234', true),
        f('Payment Card Card Expiration Date', '12/2030', true),
        f('Thing', 'x', true),
        f('Colour', 'green', true),
        f('E-mail', 'a@x'),
      ],
    ],
    [
      '1PIF: form and section fields are shown unless marked concealed or a password',
      onePif({
        title: 'N',
        typeName: 'webforms.WebForm',
        secureContents: {
          fields: [
            { name: 'colour', value: 'blue', type: 'T' },
            { name: 'e_mail', value: 'a@x', type: 'P' },
            { name: 'remember', value: '✓', type: 'C' },
          ],
          URLs: [
            { label: 'website', url: 'https://a.example' },
            { label: 'help', url: 'https://help.a.example' },
          ],
          sections: [
            {
              fields: [
                { k: 'string', n: 'c', v: 'green', t: 'colour' },
                { k: 'concealed', n: 'm', v: 'b@x', t: 'e-mail' },
              ],
            },
          ],
        },
      }),
      [
        f('Colour', 'blue'),
        f('E mail', 'a@x', true),
        f('Remember', '✓'),
        f('help', 'https://help.a.example'),
        f('colour', 'green'),
        f('e-mail', 'b@x', true),
      ],
    ],
  ])('%s', (_, text, fields) => {
    expect(parseImportText(text).items[0].fields).toEqual(fields);
  });
});

// Values a source keys by its own names (a card's, an identity's) go by those names:
// shown only when they are known to hold no secret.
describe('names the source gives', () => {
  it('Proton Pass: an identity and a card', () => {
    const identity = protonItem({
      fullName: 'Ada Lovelace',
      streetAddress: '12 Analytical Row',
      zipOrPostalCode: 'N1 9GU',
      stateOrProvince: 'Greater London',
      countryOrRegion: 'GB',
      passportNumber: 'P1234567',
    });
    const card = protonItem({ cardholderName: 'Ada', number: '4111111111111111', verificationNumber: '321', pin: '9876' });
    expect(parseImportText(proton(identity, card)).items.map((x) => x.fields)).toEqual([
      [
        f('Full Name', 'Ada Lovelace'),
        f('Street Address', '12 Analytical Row'),
        f('Postal code', 'N1 9GU'),
        f('State', 'Greater London'),
        f('Country', 'GB'),
        f('Passport Number', 'P1234567', true),
      ],
      [f('Cardholder Name', 'Ada'), f('Number', '4111111111111111', true), f('Verification Number', '321', true), f('Pin', '9876', true)],
    ]);
  });
});

// Each of an item's Bitwarden collections is kept: the first is the group when no
// folder took it, every other one a field.
describe('Bitwarden collections', () => {
  it.each([
    ['no folder: the first collection is the group', { collectionIds: ['c-1', 'c-2', 'c-gone'] }, { group: 'Team', fields: [f('Collection 2', 'Ops')] }],
    [
      'a folder: every collection is a field',
      { folderId: 'f-1', collectionIds: ['c-1', 'c-2'] },
      { group: 'Work', fields: [f('Collection', 'Team'), f('Collection 2', 'Ops')] },
    ],
    ['a folder and one collection', { folderId: 'f-1', collectionIds: ['c-2'] }, { group: 'Work', fields: [f('Collection', 'Ops')] }],
  ])('%s', (_, extra, want) => {
    const text = bitwarden({ type: 1, name: 'N', login: { password: 'pw' }, ...extra });
    expect(parseImportText(text).items).toEqual([d({ name: 'N', password: 'pw', ...want })]);
  });
});

// A 1PIF entry's old passwords, tags, favourite mark and the parts of an address.
describe('1PIF keeps what the entry holds', () => {
  it('an entry of every such value', () => {
    expect(parseImportText(onePifKept).items).toEqual([
      d({
        name: 'Home',
        username: 'ada',
        password: 'pw-3',
        favorite: true,
        fields: [
          f('Tags', 'family, bills'),
          f('address street', '12 Analytical Row'),
          f('address city', 'London'),
          f('address zip', 'N1 9GU'),
          f('address country', 'gb'),
        ],
        passwordHistory: [
          { password: 'pw-2', changedAt: '1600000000000' },
          { password: 'pw-1', changedAt: '0' },
        ],
      }),
      d({ name: 'Plain', password: 'pw' }),
    ]);
  });

  it("an older wallet item's own keys, and a second password, are kept", () => {
    const card = {
      typeName: 'wallet.financial.CreditCard',
      title: 'Visa',
      secureContents: { cardholder: 'Ada', ccnum: '4111111111111111', cvv: '737', expiry_mm: '3', htmlForm: { htmlMethod: 'post' } },
    };
    const login = {
      typeName: 'webforms.WebForm',
      title: 'Mail',
      secureContents: { fields: [{ designation: 'password', value: 'form-pw' }], password: 'other-pw' },
    };
    expect(parseImportText(onePif(card, login)).items).toEqual([
      d({
        name: 'Visa',
        fields: [f('Cardholder', 'Ada'), f('Ccnum', '4111111111111111', true), f('Cvv', '737', true), f('Expiry mm', '3')],
      }),
      d({ name: 'Mail', password: 'form-pw', fields: [f('Password', 'other-pw', true)] }),
    ]);
  });
});

describe("a manager's entry of a title alone is an item (a note of an empty body)", () => {
  it.each([
    [
      'Keeper',
      json({ records: [{ title: 'Garage code list', login: '', password: '', login_url: '', notes: '' }] }),
      'Keeper (JSON)',
      '',
    ],
    [
      'Proton Pass',
      proton({ itemId: 'n', data: { metadata: { name: 'Garage code list', note: '' }, type: 'note', content: {} } }),
      'Proton Pass (JSON)',
      'V',
    ],
    [
      '1PIF',
      `${json({ uuid: 'u-1', typeName: 'securenotes.SecureNote', title: 'Garage code list', secureContents: { notesPlain: '' } })}\n***5642bee8-a5ff-11dc-8314-0800200c9a66***\n`,
      'JSON',
      '',
    ],
  ])('%s', (_, text, format, group) => {
    const items = [d({ name: 'Garage code list', group })];
    expect(parseImportText(text)).toEqual({ format, items, warnings: [], skipped: 0 });
  });
});
