// JSON exports of managers (custom fields), KeePass XML, 1Password formats.
import { zip } from './lib.mjs';

const J = o => JSON.stringify(o, null, 2);
const SSH_KEY = '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\nQyNTUxOQAAACDq3uV7n0xK8R5f2mYzZcN4pQh6k1wT9sJvLbA3eXoQrwAAAJhJd2kXSXdp\nFwAAAAtzc2gtZWQyNTUxOQAAACDq3uV7n0xK8R5f2mYzZcN4pQh6k1wT9sJvLbA3eXoQrw\nAAAEBQm7Yp2vK9sZ4wN1xR3tL8hF6jD0aC5eB2gU7iO9qEnOrd5Xufo0ryjlF/aZjNlzdyl\nCHqTXBP2wm8tsDd5ehCvAAAAEWFsaWNlQGxhcHRvcC1ob21lAQIDBA==\n-----END OPENSSH PRIVATE KEY-----';
export { SSH_KEY };

export default function (add) {
  const bwItem = (o) => ({ passwordHistory: null, revisionDate: '2024-03-15T08:00:00.000Z', creationDate: '2021-01-02T10:00:00.000Z', deletedDate: null, id: o.id, organizationId: null, folderId: o.folderId ?? null, reprompt: 0, favorite: false, collectionIds: null, ...o });

  add('bitwarden_export_20240315081200.json', J({
    encrypted: false,
    folders: [{ id: 'f1a0c3e2-0000-4000-8000-000000000001', name: 'Finance' }],
    items: [
      bwItem({
        id: '3b5b0000-0000-4000-8000-0000000000a1', folderId: 'f1a0c3e2-0000-4000-8000-000000000001', type: 1, name: 'Deutsche Bank', notes: 'Branch: Köln Neumarkt', favorite: true,
        passwordHistory: [{ lastUsedDate: '2023-05-01T10:00:00.000Z', password: 'Old!Bank-2022' }],
        fields: [
          { name: 'PIN', value: '5590', type: 0, linkedId: null },
          { name: 'Security answer', value: 'Marigold', type: 0, linkedId: null },
          { name: 'API key', value: 'sk_live_51HxQ2eLk9vTzR4uYp8AbCdEf', type: 1, linkedId: null },
          { name: 'Paperless', value: 'true', type: 2, linkedId: null },
          { name: 'Login name', value: null, type: 3, linkedId: 100 },
          { name: '', value: 'X7-99-KQ-31', type: 0, linkedId: null },
          { name: 'Branch number', value: '380 700 59', type: 0, linkedId: null },
        ],
        login: { fido2Credentials: [], uris: [{ match: null, uri: 'https://meine.deutsche-bank.de' }], username: 'alice.berg', password: 'Db#Tower-2024', totp: 'otpauth://totp/Deutsche%20Bank:alice.berg?secret=DHEB53L5LREPAIPO&issuer=Deutsche%20Bank' },
      }),
      bwItem({
        id: '3b5b0000-0000-4000-8000-0000000000a2', type: 1, name: 'Namecheap', notes: null,
        login: { uris: [{ match: null, uri: 'https://www.namecheap.com' }], username: 'aberg', password: 'Nc!Domain-7788', totp: 'ROAE WBDM EZMT VAEA UD6R 332N CZLE WID6' },
      }),
    ],
  }), { secrets: ['5590', 'Marigold', 'sk_live_51HxQ2eLk9vTzR4uYp8AbCdEf', 'X7-99-KQ-31'], keep: ['Old!Bank-2022', 'Köln Neumarkt', '380 700 59'], pw: [['Deutsche Bank', 'Db#Tower-2024'], ['Namecheap', 'Nc!Domain-7788']], totp: [['Deutsche Bank', 'DHEB53L5LREPAIPO'], ['Namecheap', 'ROAEWBDMEZMTVAEAUD6R332NCZLEWID6']], count: 2 });

  add('bitwarden_export_cards.json', J({
    encrypted: false, folders: [],
    items: [
      bwItem({ id: 'c1', type: 3, name: 'Mastercard Gold', notes: 'Travel insurance included', card: { cardholderName: 'Alice Berg', brand: 'Mastercard', number: '5425233430109903', expMonth: '4', expYear: '2028', code: '271' } }),
      bwItem({ id: 'c2', type: 4, name: 'Me', notes: null, identity: { title: 'Ms', firstName: 'Alice', middleName: null, lastName: 'Berg', address1: '12 Linden St', address2: null, address3: null, city: 'Portland', state: 'OR', postalCode: '97201', country: 'US', company: null, email: 'alice@example.com', phone: '+15035550100', ssn: '532-41-7789', username: 'aberg', passportNumber: 'X48210973', licenseNumber: 'B7731052' } }),
      bwItem({ id: 'c3', type: 2, name: 'Ledger seed', notes: 'Ledger backup\n1 orphan 2 velvet 3 tribe 4 saddle 5 canyon 6 hobby 7 rocket 8 jungle 9 pudding 10 walnut 11 lizard 12 glimpse', secureNote: { type: 0 } }),
    ],
  }), { secrets: ['5425233430109903', '271', '532-41-7789', 'orphan', 'velvet', 'saddle', 'canyon', 'jungle', 'pudding', 'walnut', 'glimpse'], keep: ['Travel insurance included', '12 Linden St', 'Portland', 'X48210973', 'B7731052', 'Alice'], count: 3 });

  add('bitwarden_export_de.json', J({
    encrypted: false, folders: [],
    items: [bwItem({
      id: 'd1', type: 1, name: 'Volksbank', notes: 'Filiale Bonn-Beuel',
      fields: [
        { name: 'Geheimzahl', value: '2217', type: 0, linkedId: null },
        { name: 'Sicherheitsfrage', value: 'Name des ersten Haustiers', type: 0, linkedId: null },
        { name: 'Antwort', value: 'Flocke', type: 0, linkedId: null },
        { name: 'Kundennummer', value: '88001234', type: 0, linkedId: null },
        { name: 'Respuesta de seguridad', value: 'Gaviota', type: 0, linkedId: null },
        { name: 'Clave de firma', value: '639104', type: 0, linkedId: null },
      ],
      login: { uris: [{ match: null, uri: 'https://www.vb-rb.de' }], username: 'aberg1987', password: 'Vb!Eule-2023', totp: null },
    })],
  }), { secrets: ['2217', 'Flocke', 'Gaviota', '639104'], keep: ['Name des ersten Haustiers', '88001234', 'Filiale Bonn-Beuel'], pw: [['Volksbank', 'Vb!Eule-2023']], count: 1 });

  add('bitwarden_export_keys.json', J({
    encrypted: false, folders: [],
    items: [
      bwItem({
        id: 'k1', type: 1, name: 'webauthn.io', notes: null,
        login: {
          fido2Credentials: [{ credentialId: '6a1d7e2f-0b3c-4d5e-8f90-a1b2c3d4e5f6', keyType: 'public-key', keyAlgorithm: 'ECDSA', keyCurve: 'P-256', keyValue: 'MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgQ7pL2vR8sN4kX1mT9yF3hZ6wJ0cD5eA2bU8iO7gK4nOhRANCAATx', rpId: 'webauthn.io', userHandle: 'YWxpY2U', userName: 'alice', counter: '0', rpName: 'webauthn.io', userDisplayName: 'alice', discoverable: 'true', creationDate: '2024-02-01T10:00:00.000Z' }],
          uris: [{ match: null, uri: 'https://webauthn.io' }], username: 'alice', password: null, totp: null,
        },
      }),
      bwItem({ id: 'k2', type: 5, name: 'deploy key', notes: 'used by CI', sshKey: { privateKey: SSH_KEY, publicKey: 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOre5XufTErxHl/aZjNlw3ilCHqTXBP2wm8tsDd5ehCv alice@laptop-home', keyFingerprint: 'SHA256:n3Dx0pY1b8oG7vL2qT5hK9wE4rZ6cF0sJ1mA8uB3xQ' } }),
    ],
  }), { secrets: ['QQgQ7pL2vR8sN4kX1mT9yF3hZ6wJ0cD5eA2bU8iO7gK4n', 'AAAEBQm7Yp2vK9sZ4wN1xR3tL8hF6jD0aC5eB2gU7iO9qEnOrd5Xufo0ryjlF'], keep: ['used by CI', 'webauthn.io'], count: 2 });

  add('bitwarden_org_export.json', J({
    encrypted: false,
    collections: [{ id: 'col1', organizationId: 'org1', name: 'Ops/Shared', externalId: null }],
    items: [bwItem({
      id: 'o1', organizationId: 'org1', collectionIds: ['col1'], type: 1, name: 'AWS root (company)', notes: 'Only for billing emergencies.',
      fields: [
        { name: 'Recovery codes', value: 'aws-8K2M-Q7XP\naws-3HT9-LW4N\naws-6RZB-V1CE', type: 1, linkedId: null },
        { name: 'Account ID', value: '123456789012', type: 0, linkedId: null },
        { name: 'MFA serial', value: 'arn:aws:iam::123456789012:mfa/root', type: 0, linkedId: null },
      ],
      login: { uris: [{ match: null, uri: 'https://console.aws.amazon.com' }, { match: 3, uri: 'https://signin.aws.amazon.com' }], username: 'aws-root@acme.io', password: 'Aws!Root-Vault-88', totp: 'otpauth://totp/AWS:root?secret=KXXP2LGKHV7IWQ5P7C3G3N3C3WZASJEL' },
    })],
  }), { secrets: ['aws-8K2M-Q7XP', 'aws-3HT9-LW4N', 'aws-6RZB-V1CE'], keep: ['123456789012', 'https://signin.aws.amazon.com', 'Only for billing emergencies.'], pw: [['AWS root', 'Aws!Root-Vault-88']], totp: [['AWS root', 'KXXP2LGKHV7IWQ5P7C3G3N3C3WZASJEL']], count: 1 });

  add('data.json', J({
    version: '1.17.4', userId: 'q1w2e3r4t5==', encrypted: false,
    vaults: {
      'vlt1==': {
        name: 'Personal', description: 'Personal vault', display: { color: 0, icon: 0 },
        items: [
          {
            itemId: 'i1==', shareId: 'vlt1==', state: 1, aliasEmail: null, contentFormatVersion: 6, createTime: 1700000000, modifyTime: 1700000100, pinned: false,
            data: {
              metadata: { name: 'Binance', note: 'Anti-phishing code: BRN-4471', itemUuid: 'u1' },
              extraFields: [
                { fieldName: 'PIN', type: 'text', data: { content: '660129' } },
                { fieldName: 'Withdrawal whitelist', type: 'text', data: { content: 'enabled' } },
                { fieldName: 'Backup code', type: 'hidden', data: { content: 'BNB-7Q2X-99KD' } },
                { fieldName: '2FA', type: 'totp', data: { totpUri: 'otpauth://totp/Binance:alice?secret=TB7DHXU7Y2GTWPYN&issuer=Binance' } },
              ],
              type: 'login',
              content: { itemEmail: 'alice@proton.me', password: 'Bnc!Gold-1977', urls: ['https://accounts.binance.com/'], totpUri: '', passkeys: [], itemUsername: '' },
            },
          },
          {
            itemId: 'i2==', shareId: 'vlt1==', state: 1, aliasEmail: null, contentFormatVersion: 6, createTime: 1700000000, modifyTime: 1700000100, pinned: false,
            data: {
              metadata: { name: 'Visa Debit', note: '', itemUuid: 'u2' }, extraFields: [], type: 'creditCard',
              content: { cardholderName: 'Alice Berg', cardType: 0, number: '4916338506082832', verificationNumber: '604', expirationDate: '2027-09', pin: '3318' },
            },
          },
          {
            itemId: 'i3==', shareId: 'vlt1==', state: 1, aliasEmail: null, contentFormatVersion: 6, createTime: 1700000000, modifyTime: 1700000100, pinned: false,
            data: { metadata: { name: 'Locker', note: 'Gym locker combination 31-07-22, row B', itemUuid: 'u3' }, extraFields: [], type: 'note', content: {} },
          },
        ],
      },
    },
  }), { secrets: ['660129', 'BNB-7Q2X-99KD', '4916338506082832', '604', '3318', '31-07-22'], keep: ['BRN-4471', 'enabled', 'Alice Berg', 'row B'], pw: [['Binance', 'Bnc!Gold-1977']], totp: [['Binance', 'TB7DHXU7Y2GTWPYN']], count: 3 });

  add('enpass_export.json', J({
    folders: [{ icon: '1008', parent_uuid: '', title: 'Banking', updated_at: 1700000000, uuid: 'fld1' }],
    items: [{
      archived: 0, auto_submit: 1, category: 'login', createdAt: 1700000000, favorite: 0,
      fields: [
        { deleted: 0, label: 'Username', order: 1, sensitive: 0, type: 'username', uid: 10, updated_at: 1700000000, value: 'alice_hsbc', value_updated_at: 1700000000 },
        { deleted: 0, label: 'E-mail', order: 2, sensitive: 0, type: 'email', uid: 11, updated_at: 1700000000, value: 'alice@outlook.com', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Password', order: 3, sensitive: 1, type: 'password', uid: 12, updated_at: 1700000000, value: 'Hsbc!Lion-2023', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Website', order: 4, sensitive: 0, type: 'url', uid: 13, updated_at: 1700000000, value: 'https://www.hsbc.co.uk', value_updated_at: 1700000000 },
        { deleted: 0, label: 'One-time code', order: 5, sensitive: 1, type: 'totp', uid: 14, updated_at: 1700000000, value: 'F4MM6KJ6BCXY4B5LXIBZTZLJTZ6NHLC4', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Digital Secure Key PIN', order: 6, sensitive: 1, type: 'pin', uid: 15, updated_at: 1700000000, value: '190274', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Memorable answer', order: 7, sensitive: 0, type: 'text', uid: 16, updated_at: 1700000000, value: 'Nightingale', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Recovery codes', order: 8, sensitive: 0, type: 'multiline', uid: 17, updated_at: 1700000000, value: 'hs-7731-aa\nhs-8842-bb\nhs-9953-cc', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Sort code', order: 9, sensitive: 0, type: 'text', uid: 18, updated_at: 1700000000, value: '40-11-62', value_updated_at: 1700000000 },
      ],
      folders: ['fld1'], icon: { fav: 'www.hsbc.co.uk', image: { file: 'web/hsbc.png' }, type: 1, uuid: '' },
      note: 'Telephone banking security number: 5 1 9 0 7', subtitle: 'alice_hsbc', template_type: 'login.default', title: 'HSBC UK', trashed: 0, updated_at: 1700000000, uuid: 'e1',
    }],
  }), { secrets: ['190274', 'Nightingale', 'hs-7731-aa', 'hs-8842-bb', 'hs-9953-cc', '5 1 9 0 7'], keep: ['40-11-62', 'alice@outlook.com'], pw: [['HSBC', 'Hsbc!Lion-2023']], totp: [['HSBC', 'F4MM6KJ6BCXY4B5LXIBZTZLJTZ6NHLC4']], count: 1 });

  add('keeper.json', J({
    shared_folders: [],
    records: [
      { uid: 'r1', title: 'Vanguard', $type: 'login', login: 'alice.berg', password: 'Vg!Ship-1975', login_url: 'https://investor.vanguard.com', notes: 'Call-in PIN: 48213', custom_fields: { $oneTimeCode: 'otpauth://totp/Vanguard:alice.berg?secret=ZXETIACYCK7SUK4O&issuer=Vanguard', 'Security Question & Answer': 'Street you grew up on? Larchmont', 'Account number': '88-1234-5678' }, folders: [{ folder: 'Finance' }] },
      { uid: 'r2', title: 'Office door', $type: 'encryptedNotes', notes: 'Alarm disarm code 7 7 0 2 #', custom_fields: {} },
    ],
  }), { secrets: ['48213', 'Larchmont', '7 7 0 2'], keep: ['88-1234-5678', 'Office door'], pw: [['Vanguard', 'Vg!Ship-1975']], totp: [['Vanguard', 'ZXETIACYCK7SUK4O']], count: 2 });

  const onepux = {
    accounts: [{
      attrs: { accountName: 'Alice', name: 'Alice Berg', avatar: '', email: 'alice@example.com', uuid: 'ACC1', domain: 'https://my.1password.com/' },
      vaults: [{
        attrs: { uuid: 'v1', desc: '', avatar: '', name: 'Private', type: 'P' },
        items: [
          {
            uuid: 'it1', favIndex: 0, createdAt: 1600000000, updatedAt: 1700000000, state: 'active', categoryUuid: '001',
            details: {
              loginFields: [
                { value: 'alice.berg', id: '', name: 'username', fieldType: 'T', designation: 'username' },
                { value: 'Sch!Wab-3381', id: '', name: 'password', fieldType: 'P', designation: 'password' },
              ],
              notesPlain: 'Voice ID enrolled.',
              sections: [{
                title: 'Security', name: 'sec1', fields: [
                  { title: 'verbal password', id: 'f1', value: { concealed: 'Heron-Lake-04' }, indexAtSource: 0, guarded: false, multiline: false, dontGenerate: false, inputTraits: { keyboard: 'default', correction: 'default', capitalization: 'default' } },
                  { title: 'recovery code', id: 'f2', value: { string: 'RC-88X2-KQ71-PL09' }, indexAtSource: 1, guarded: false, multiline: false, dontGenerate: false, inputTraits: { keyboard: 'default', correction: 'default', capitalization: 'default' } },
                  { title: 'one-time password', id: 'TOTP_x', value: { totp: 'otpauth://totp/Schwab:alice.berg?secret=K3HTDR2Y2HADDVCQLBSOSEHZJ6JEBNEB&issuer=Schwab' }, indexAtSource: 2, guarded: false, multiline: false, dontGenerate: false, inputTraits: { keyboard: 'default', correction: 'default', capitalization: 'default' } },
                  { title: 'account type', id: 'f4', value: { string: 'Brokerage' }, indexAtSource: 3, guarded: false, multiline: false, dontGenerate: false, inputTraits: { keyboard: 'default', correction: 'default', capitalization: 'default' } },
                ],
              }],
              passwordHistory: [{ value: 'Sch!Old-2019', time: 1600000000 }],
            },
            overview: { subtitle: 'alice.berg', urls: [{ label: 'website', url: 'https://client.schwab.com' }], title: 'Charles Schwab', url: 'https://client.schwab.com', ps: 0, pbe: 0, pgrng: false, tags: ['Finance'] },
          },
          {
            uuid: 'it2', favIndex: 0, createdAt: 1600000000, updatedAt: 1700000000, state: 'active', categoryUuid: '002',
            details: {
              loginFields: [], notesPlain: '', passwordHistory: [],
              sections: [{
                title: '', name: '', fields: [
                  { title: 'cardholder name', id: 'cardholder', value: { string: 'Alice Berg' } },
                  { title: 'type', id: 'type', value: { creditCardType: 'visa' } },
                  { title: 'number', id: 'ccnum', value: { creditCardNumber: '4485275742308327' } },
                  { title: 'verification number', id: 'cvv', value: { concealed: '552' } },
                  { title: 'expiry date', id: 'expiry', value: { monthYear: 202711 } },
                  { title: 'PIN', id: 'pin', value: { concealed: '0419' } },
                ],
              }],
            },
            overview: { subtitle: '4485 **** 8327', title: 'Visa (DKB)', url: '', ps: 0, pbe: 0, pgrng: false },
          },
        ],
      }],
    }],
  };
  add('1PasswordExport-ACC1-20240301-101500.1pux', zip([
    { name: 'export.attributes', data: J({ version: 3, description: '1Password Unencrypted Export', createdAt: 1709288100 }) },
    { name: 'export.data', data: J(onepux) },
  ]), { secrets: ['Heron-Lake-04', 'RC-88X2-KQ71-PL09', '4485275742308327', '552', '0419'], keep: ['Voice ID enrolled.', 'Brokerage', 'Sch!Old-2019'], pw: [['Schwab', 'Sch!Wab-3381']], totp: [['Schwab', 'K3HTDR2Y2HADDVCQLBSOSEHZJ6JEBNEB']], count: 2 });

  const SEP = '***5642bee8-a5ff-11dc-8314-0800200c9a66***';
  const pif = [
    { uuid: 'A1B2C3D4E5F60718293A4B5C6D7E8F90', updatedAt: 1600000000, securityLevel: 'SL5', contentsHash: 'a1b2c3d4', title: 'Dropbox', location: 'https://www.dropbox.com', secureContents: { fields: [{ value: 'alice@gmail.com', name: 'login_email', type: 'E', designation: 'username' }, { value: 'Dbx!Cloud-9', name: 'login_password', type: 'P', designation: 'password' }], notesPlain: 'Emergency code: DBX-4410-7752', sections: [{ name: '', title: '', fields: [{ k: 'concealed', n: 'TOTP_1', t: 'one-time password', v: 'otpauth://totp/Dropbox:alice?secret=KXXP2LGKHV7IWQ5P7C3G3N3C3WZASJEL' }, { k: 'string', n: 'pin1', t: 'PIN', v: '8124' }] }] }, typeName: 'webforms.WebForm', createdAt: 1500000000, locationKey: 'dropbox.com' },
    { uuid: 'B1B2C3D4E5F60718293A4B5C6D7E8F91', updatedAt: 1600000000, securityLevel: 'SL5', contentsHash: 'b1b2c3d4', title: 'Home alarm', secureContents: { notesPlain: 'Master code 9 3 1 7\nDuress code 9 3 1 8' }, typeName: 'securenotes.SecureNote', createdAt: 1500000000 },
  ];
  add('data.1pif', pif.map(o => JSON.stringify(o) + '\n' + SEP + '\n').join(''),
    { secrets: ['DBX-4410-7752', '8124', '9 3 1 7', '9 3 1 8'], pw: [['Dropbox', 'Dbx!Cloud-9']], totp: [['Dropbox', 'KXXP2LGKHV7IWQ5P7C3G3N3C3WZASJEL']], count: 2 });

  add('passwords.json', J([
    { site: 'github.com', login: 'aberg', pass: 'Gh!Json-77', pin: '3320', recovery: ['11aa-22bb', '33cc-44dd'] },
    { site: 'gitlab.com', login: 'aberg', pass: 'Gl#Json-Fox-2', notes: 'work account' },
  ]), { secrets: ['3320', '11aa-22bb', '33cc-44dd'], keep: ['work account'], pw: [['github', 'Gh!Json-77'], ['gitlab', 'Gl#Json-Fox-2']], count: 2 });

  add('Database.xml', `<?xml version="1.0" encoding="utf-8" standalone="yes"?>
<KeePassFile>
	<Meta>
		<Generator>KeePass</Generator>
		<DatabaseName>Alice</DatabaseName>
	</Meta>
	<Root>
		<Group>
			<UUID>AAAAAAAAAAAAAAAAAAAAAA==</UUID>
			<Name>Database</Name>
			<Group>
				<UUID>BBBBBBBBBBBBBBBBBBBBBB==</UUID>
				<Name>eMail</Name>
				<Entry>
					<UUID>CCCCCCCCCCCCCCCCCCCCCC==</UUID>
					<String><Key>Notes</Key><Value>Recovery phone: +49 151 1234567</Value></String>
					<String><Key>Password</Key><Value ProtectInMemory="True">Kp!Xml-Mail-&amp;-7</Value></String>
					<String><Key>PIN</Key><Value ProtectInMemory="True">8841</Value></String>
					<String><Key>Title</Key><Value>Web.de</Value></String>
					<String><Key>URL</Key><Value>https://web.de</Value></String>
					<String><Key>UserName</Key><Value>alice.berg@web.de</Value></String>
					<String><Key>otp</Key><Value>otpauth://totp/Web.de:alice?secret=EGDEBF4ZRF6RJHZ4&amp;issuer=Web.de</Value></String>
					<String><Key>Sicherheitsfrage</Key><Value>Geburtsort der Oma: Quedlinburg</Value></String>
				</Entry>
			</Group>
		</Group>
	</Root>
</KeePassFile>
`, { secrets: ['8841', 'Quedlinburg'], keep: ['Recovery phone: +49 151 1234567'], pw: [['Web.de', 'Kp!Xml-Mail-&-7']], totp: [['Web.de', 'EGDEBF4ZRF6RJHZ4']], count: 1 });

  add('export.json', J({
    exported_at: '2024-02-20T12:00:00Z',
    entries: [
      { title: 'Wi-Fi Home', fields: [{ name: 'Network', type: 'text', value: 'Berg-5G' }, { name: 'Password', type: 'password', value: 'Wlan!Berg-5G-2024' }] },
      { title: 'Credit Card', fields: [{ name: 'Number', type: 'number', value: '4024007134564842' }, { name: 'Expires', type: 'expiry', value: '03/26' }, { name: 'CVV', type: 'pin', value: '482' }, { name: 'Owner', type: 'text', value: 'Alice Berg' }] },
    ],
  }), { secrets: ['4024007134564842', '482'], keep: ['Berg-5G', '03/26'], pw: [['Wi-Fi Home', 'Wlan!Berg-5G-2024']], count: 2 });
}
