// Cases part 1: password-manager exports (UTF-8)
export const cases = [];
const c = (file, text, expect, enc) => cases.push({ file, text, expect, enc });
export { c };
const q = (v) => /[",\n\r]|^\s|\s$/.test(v) ? '"' + v.replace(/"/g, '""') + '"' : v;
export const csv = (rows, sep = ',') => rows.map((r) => r.map(q).join(sep)).join('\r\n') + '\r\n';
const qa = (v) => '"' + v.replace(/"/g, '""') + '"';
export const csvAll = (rows, sep = ',') => rows.map((r) => r.map(qa).join(sep)).join('\n') + '\n';
const J = (o) => JSON.stringify(o, null, 2);

// ---------- Chrome ----------
c('chrome_basic.csv', csv([
  ['name', 'url', 'username', 'password', 'note'],
  ['accounts.google.com', 'https://accounts.google.com/signin', 'maria.lopez@gmail.com', 'Girasol#2019', ''],
  ['amazon.de', 'https://www.amazon.de/ap/signin', 'maria.lopez@gmail.com', ' leading blank', ''],
  ['github.com', 'https://github.com/session', 'mlopez', 'trailing blank  ', 'Bestellnummer 302-5566121-0043311'],
  ['192.168.1.1', 'http://192.168.1.1/', 'admin', 'a:b:c::d', ''],
  ['bank.example', 'https://bank.example/login', '1234567890', 'Ünïcödé–Pässwörd€', 'Tel. Hotline 0800 123 4567'],
]), { count: 5, passwords: [['accounts.google.com', 'Girasol#2019'], ['amazon.de', ' leading blank'], ['github.com', 'trailing blank  '], ['192.168.1.1', 'a:b:c::d'], ['bank.example', 'Ünïcödé–Pässwörd€']],
  kept: [['Bestellnummer 302-5566121-0043311', 'notes'], ['Tel. Hotline 0800 123 4567', 'notes'], ['maria.lopez@gmail.com', 'username'], ['1234567890', 'username']] });

c('chrome_note_secrets.csv', csv([
  ['name', 'url', 'username', 'password', 'note'],
  ['netflix.com', 'https://www.netflix.com/login', 'family@example.org', 'Popcorn!77', 'Profile PIN: 4821\nKids profile has no PIN'],
  ['paypal.com', 'https://www.paypal.com/signin', 'family@example.org', 'Pp$2024spring', 'Security question: name of first school?\nAnswer: Lindenhof\nOrder no. 88412'],
  ['router', 'http://fritz.box', 'admin', 'fritz!box9', 'WLAN Key: 4711 0815 2342 6677 8899\nSSID: FRITZ!Box 7590 KL'],
]), { count: 3, passwords: [['netflix.com', 'Popcorn!77'], ['paypal.com', 'Pp$2024spring'], ['router', 'fritz!box9']],
  secrets: ['4821', 'Lindenhof', '4711 0815 2342 6677 8899'], kept: [['Kids profile has no PIN', 'notes'], ['Order no. 88412', 'notes'], ['Security question: name of first school?', 'any'], ['FRITZ!Box 7590 KL', 'any']] });

c('chrome_dup_and_empty.csv', csv([
  ['name', 'url', 'username', 'password', 'note'],
  ['login.live.com', 'https://login.live.com/', 'jan@outlook.com', '"quoted" pass', ''],
  ['login.live.com', 'https://login.live.com/ppsecure', 'jan@outlook.com', 'other,comma', ''],
  ['android://x@com.spotify.music/', 'android://x@com.spotify.music/', 'jan', 'sp0tify ', ''],
]), { count: 3, passwords: [['login.live.com', '"quoted" pass'], ['login.live.com', 'other,comma'], ['', 'sp0tify ']] });

// ---------- Firefox ----------
c('firefox_logins.csv', csvAll([
  ['url', 'username', 'password', 'httpRealm', 'formActionOrigin', 'guid', 'timeCreated', 'timeLastUsed', 'timePasswordChanged'],
  ['https://www.ebay.co.uk', 'tom_h', 'Eb@y£2020', '', 'https://signin.ebay.co.uk', '{7f1e0e9a-8c3e-4b6e-9e1c-1a2b3c4d5e6f}', '1588000000000', '1700000000000', '1588000000000'],
  ['https://intranet.corp.example', 'thompson', 'Winter 2023 ', 'Corp Intranet', '', '{0a1b2c3d-1111-2222-3333-444455556666}', '1600000000000', '1600000000000', '1600000000000'],
  ['ftp://files.example.net', 'upload', 'ftp:pass//x', '', '', '{99999999-aaaa-bbbb-cccc-dddddddddddd}', '1600000000000', '1600000000000', '1600000000000'],
]), { count: 3, passwords: [['', 'Eb@y£2020'], ['', 'Winter 2023 '], ['', 'ftp:pass//x']], kept: [['tom_h', 'username'], ['https://www.ebay.co.uk', 'url'], ['Corp Intranet', 'any']] });

// ---------- Safari ----------
c('safari_passwords.csv', csv([
  ['Title', 'URL', 'Username', 'Password', 'Notes', 'OTPAuth'],
  ['apple.com (anna@icloud.com)', 'https://appleid.apple.com/', 'anna@icloud.com', 'Äpfel&Birnen7', '', ''],
  ['dropbox.com (anna)', 'https://www.dropbox.com/login', 'anna', 'Dr0pb0x!', 'Backup codes in safe', 'otpauth://totp/Dropbox:anna?secret=GEZDGNBVGY3TQOJQ&issuer=Dropbox'],
  ['vpn.work (a.k)', 'https://vpn.work.example', 'a.k', 'vpnVPN123', '', 'otpauth://totp/Work%20VPN:a.k?secret=MFRGGZDFMZTWQ2LK&issuer=Work%20VPN&algorithm=SHA256&digits=6&period=30'],
]), { count: 3, passwords: [['apple.com (anna@icloud.com)', 'Äpfel&Birnen7'], ['dropbox.com (anna)', 'Dr0pb0x!'], ['vpn.work (a.k)', 'vpnVPN123']],
  seeds: [{ seed: 'GEZDGNBVGY3TQOJQ', to: 'totp' }, { seed: 'MFRGGZDFMZTWQ2LK', to: 'hidden', uri: 'otpauth://totp/Work%20VPN:a.k?secret=MFRGGZDFMZTWQ2LK&issuer=Work%20VPN&algorithm=SHA256&digits=6&period=30' }], kept: [['Backup codes in safe', 'notes']] });

// ---------- Bitwarden CSV ----------
c('bitwarden_export.csv', csv([
  ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
  ['Social', '1', 'login', 'Twitter', 'Recovery email: old@mail.example', 'Backup code: 8392-1102\nNickname: @birdy', '0', 'https://twitter.com', 'birdy', 'tw!tt3r:pass', 'JBSWY3DPEHPK3PXP'],
  ['', '', 'note', 'WiFi home', 'SSID: Casa_Garcia\nPassword: Sol y Sombra 2021', '', '0', '', '', '', ''],
  ['Finance', '', 'login', 'Sparkasse', '', 'PIN: 5309\nKontonummer: DE44 5001 0517 5407 3249 31', '0', 'https://www.sparkasse.de', '55012345', 'Sp@rk€nto', 'otpauth://totp/Sparkasse:55012345?secret=KRSXG5CTMVRXEZLU&period=60'],
]), { count: 3, passwords: [['Twitter', 'tw!tt3r:pass'], ['Sparkasse', 'Sp@rk€nto']],
  secrets: ['8392-1102', 'Sol y Sombra 2021', '5309'], kept: [['old@mail.example', 'notes'], ['@birdy', 'visible'], ['Casa_Garcia', 'any'], ['DE44 5001 0517 5407 3249 31', 'any'], ['Social', 'group']],
  seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'KRSXG5CTMVRXEZLU', to: 'hidden', uri: 'otpauth://totp/Sparkasse:55012345?secret=KRSXG5CTMVRXEZLU&period=60' }] });

// ---------- Bitwarden JSON ----------
const bwItem = (o) => ({ passwordHistory: null, revisionDate: '2024-03-01T10:00:00.000Z', creationDate: '2023-01-01T10:00:00.000Z', deletedDate: null, id: o.id, organizationId: null, folderId: o.folderId ?? null, type: o.type, reprompt: 0, name: o.name, notes: o.notes ?? null, favorite: !!o.favorite, fields: o.fields, login: o.login, card: o.card, identity: o.identity, secureNote: o.secureNote, collectionIds: null });
c('bitwarden_full.json', J({ encrypted: false, folders: [{ id: 'f1', name: 'Banken' }, { id: 'f2', name: 'Arbeit/Server' }], items: [
  bwItem({ id: 'a1', type: 1, folderId: 'f1', name: 'Volksbank', notes: 'Kundennummer 4455667\nTAN-Liste im Tresor', fields: [{ name: 'PIN', value: '7731', type: 1, linkedId: null }, { name: 'Filiale', value: 'Mainz Süd', type: 0, linkedId: null }], login: { uris: [{ match: null, uri: 'https://www.volksbank.de' }], username: 'k4455667', password: 'Vb!2023 mai', totp: null, passwordRevisionDate: null } }),
  bwItem({ id: 'a2', type: 1, folderId: 'f2', name: 'prod-db', notes: null, fields: [{ name: 'API token', value: 'ghp_9fK2mQ7xL0pA3sD8vB1nC4zR6tY5uW2eI0oP', type: 1 }, { name: 'Port', value: '5432', type: 0 }], login: { uris: [{ match: 3, uri: 'postgres://db.internal:5432' }], username: 'postgres', password: '  spaces both sides  ', totp: 'otpauth://totp/prod-db?secret=ONSWG4TFOQ======' } }),
  bwItem({ id: 'a3', type: 3, name: 'Mastercard Gold', notes: 'Limit 5000', card: { cardholderName: 'Klaus Becker', brand: 'Mastercard', number: '5500 0055 5555 5559', expMonth: '11', expYear: '2027', code: '947' } }),
  bwItem({ id: 'a4', type: 2, name: 'Recovery codes Google', notes: 'rk3p-9m2x\nq8z4-1vbt\nw7yn-5hcd', secureNote: { type: 0 } }),
  bwItem({ id: 'a5', type: 4, name: 'Pass', identity: { title: 'Mr', firstName: 'Klaus', middleName: null, lastName: 'Becker', address1: 'Hauptstr. 5', city: 'Mainz', postalCode: '55116', country: 'DE', phone: '+49 6131 998877', email: 'k.becker@example.de', ssn: '12 345678 B 901', username: null, passportNumber: 'C01X00T47', licenseNumber: 'B072RRE2I55' } }),
] }), { count: 5, passwords: [['Volksbank', 'Vb!2023 mai'], ['prod-db', '  spaces both sides  ']],
  secrets: ['7731', 'ghp_9fK2mQ7xL0pA3sD8vB1nC4zR6tY5uW2eI0oP', '5500 0055 5555 5559', '947', '12 345678 B 901', 'C01X00T47'],
  kept: [['Kundennummer 4455667', 'notes'], ['Mainz Süd', 'visible'], ['5432', 'visible'], ['Limit 5000', 'notes'], ['Klaus Becker', 'visible'], ['+49 6131 998877', 'any'], ['Banken', 'group'], ['Hauptstr. 5', 'any'], ['rk3p-9m2x', 'any']],
  seeds: [{ seed: 'ONSWG4TFOQ', to: 'totp' }] });

c('bitwarden_history.json', J({ encrypted: false, folders: [], items: [
  { ...bwItem({ id: 'h1', type: 1, name: 'Mail', fields: [], login: { uris: [{ uri: 'https://mail.example' }], username: 'z', password: 'new:Pass 3', totp: 'jbsw y3dp ehpk 3pxp' } }), passwordHistory: [{ lastUsedDate: '2023-05-01T00:00:00Z', password: 'old:Pass 2' }, { lastUsedDate: '2022-05-01T00:00:00Z', password: 'older Pass1' }] },
] }), { count: 1, passwords: [['Mail', 'new:Pass 3']], secrets: ['old:Pass 2', 'older Pass1'], seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }] });

c('bitwarden_encrypted.json', J({ encrypted: true, passwordProtected: true, salt: 'c2FsdHlzYWx0c2FsdHk=', kdfType: 0, kdfIterations: 600000, kdfMemory: null, kdfParallelism: null, encKeyValidation_DO_NOT_EDIT: '2.AAAAAAAAAAAAAAAAAAAAAA==|BBBBBBBBBBBBBBBBBBBBBBBB|CCCCCCCCCCCCCCCCCCCCCCCCCCCC=', data: '2.xyzxyzxyzxyzxyzxyzxyzw==|q1w2e3r4t5y6u7i8o9p0q1w2e3r4t5y6u7i8o9p0|zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz=' }), { refused: true });
c('bitwarden_account_encrypted.json', J({ encrypted: true, encKeyValidation_DO_NOT_EDIT: '2.QUFBQUFBQUFBQUFBQUFBQQ==|Zm9vYmFyYmF6|YmF6YmFy', folders: [{ id: 'x', name: '2.abc==|def|ghi' }], items: [{ id: 'i', type: 1, name: '2.bmFtZQ==|ZW5j|bWFj', login: { username: '2.dXNlcg==|ZW5j|bWFj', password: '2.cGFzcw==|ZW5j|bWFj' } }] }), { refused: true });

// ---------- LastPass ----------
c('lastpass_export.csv', csv([
  ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
  ['https://www.dropbox.com/login', 'pete@example.com', 'Dr0p:B0x 99', '', 'Backup code: 44551-88221', 'Dropbox', 'Cloud', '0'],
  ['http://sn', '', '', '', 'NoteType:Credit Card\nLanguage:en-US\nName on Card:Peter Novak\nType:Visa\nNumber:4929 1234 5678 9012\nSecurity Code:318\nStart Date:,\nExpiration Date:June,2028\nNotes:Use for travel only', 'Visa travel', 'Finance', '1'],
  ['http://sn', '', '', '', 'NoteType:Wi-Fi Password\nLanguage:en-US\nSSID:NovakHome5G\nPassword:blue-river-42 lamp\nConnection Type:WPA2\nConnection Mode:Auto\nAuthentication:\nEncryption:\nUse 802.1X:\nFIPS Mode:\nKey Type:\nProtected:\nKey Index:\nNotes:Router in hallway', 'Home WiFi', 'Home', '0'],
  ['http://sn', '', '', '', 'Gym locker combination 17-32-05\nMembership no. GYM-2291', 'Gym', '', '0'],
  ['https://github.com/login', 'pnovak', 'gh#Pass', 'GEZDGNBVGY3TQOJQ', '', 'GitHub', 'Dev\\Personal', '0'],
]), { count: 5, passwords: [['Dropbox', 'Dr0p:B0x 99'], ['GitHub', 'gh#Pass']],
  secrets: ['44551-88221', '4929 1234 5678 9012', '318', 'blue-river-42 lamp'],
  kept: [['Peter Novak', 'visible'], ['Use for travel only', 'notes'], ['NovakHome5G', 'visible'], ['Router in hallway', 'notes'], ['Membership no. GYM-2291', 'notes'], ['Gym locker combination 17-32-05', 'any'], ['Cloud', 'group']],
  seeds: [{ seed: 'GEZDGNBVGY3TQOJQ', to: 'totp' }] });

c('lastpass_notes_mixed.csv', csv([
  ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
  ['http://sn', '', '', '', 'NoteType:Bank Account\nLanguage:de-DE\nBank Name:Commerzbank\nAccount Type:Giro\nRouting Number:\nAccount Number:4455 1122 00\nSWIFT Code:COBADEFFXXX\nIBAN Number:DE89 3704 0044 0532 0130 00\nPin:6621\nBranch Address:Mainz\nBranch Phone:06131 12345\nNotes:', 'Commerzbank', 'Banken', '0'],
  ['http://sn', '', '', '', 'NoteType:Server\nLanguage:en-US\nHostname:vps1.example.net\nUsername:root\nPassword:r00t:Tr0ub4dor &3\nNotes:ssh port 2222', 'VPS', 'Servers', '0'],
  ['https://login.example.org', 'anna', 'ann@2021', '', 'Login: anna  Password: ann@2021', 'Example Org', '', '0'],
]), { count: 3, passwords: [['Example Org', 'ann@2021']], secrets: ['6621', 'r00t:Tr0ub4dor &3', 'ann@2021'],
  kept: [['Commerzbank', 'any'], ['DE89 3704 0044 0532 0130 00', 'any'], ['COBADEFFXXX', 'any'], ['vps1.example.net', 'any'], ['ssh port 2222', 'notes'], ['06131 12345', 'any']] });

// ---------- KeePassXC ----------
c('keepassxc.csv', csvAll([
  ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP', 'Icon', 'Last Modified', 'Created'],
  ['Root/Email', 'Posteo', 'lena@posteo.de', 'Po$teo:2024', 'https://posteo.de', 'Recovery code: 7H2K-PQ9X-LL3M', 'otpauth://totp/Posteo:lena?secret=NBSWY3DPO5XXE3DE&period=30&digits=6&issuer=Posteo', '0', '2024-02-01T10:00:00Z', '2023-02-01T10:00:00Z'],
  ['Root/Server', 'NAS', 'admin', 'na$ nas', 'https://nas.local:5001', '', 'otpauth://totp/NAS:admin?secret=NBSWY3DPO5XXE3DF&period=30&digits=8&issuer=NAS', '0', '2024-02-01T10:00:00Z', '2023-02-01T10:00:00Z'],
  ['Root', 'Telefon', '', '0815', '', 'SIM PUK: 12345678', '', '0', '2024-02-01T10:00:00Z', '2023-02-01T10:00:00Z'],
]), { count: 3, passwords: [['Posteo', 'Po$teo:2024'], ['NAS', 'na$ nas'], ['Telefon', '0815']], secrets: ['7H2K-PQ9X-LL3M', '12345678'],
  seeds: [{ seed: 'NBSWY3DPO5XXE3DE', to: 'totp' }, { seed: 'NBSWY3DPO5XXE3DF', to: 'hidden', uri: 'otpauth://totp/NAS:admin?secret=NBSWY3DPO5XXE3DF&period=30&digits=8&issuer=NAS' }], kept: [['lena@posteo.de', 'username']] });

c('keepass2.csv', csvAll([
  ['Account', 'Login Name', 'Password', 'Web Site', 'Comments'],
  ['Steuer ELSTER', 'ELSTER-Zertifikat', 'Elster#Kennwort 1', 'https://www.elster.de', 'Zertifikats-PIN: 90210\nSteuer-ID 12 345 678 901'],
  ['Arbeitsplatz', 'mmueller', 'Hund;Katze;Maus', '', ''],
]), { count: 2, passwords: [['Steuer ELSTER', 'Elster#Kennwort 1'], ['Arbeitsplatz', 'Hund;Katze;Maus']], secrets: ['90210'], kept: [['Steuer-ID 12 345 678 901', 'notes']] });

// ---------- 1Password CSV ----------
c('1password8.csv', csv([
  ['Title', 'Url', 'Username', 'Password', 'OTPAuth', 'Favorite', 'Archived', 'Tags', 'Notes'],
  ['Slack', 'https://acme.slack.com', 'jo@acme.example', 'Sl@ck it', 'otpauth://totp/Slack:jo?secret=ORSXG5A=&issuer=Slack', 'false', 'false', 'work', ''],
  ['Coinbase', 'https://www.coinbase.com', 'jo', 'C0in:base', 'otpauth://totp/Coinbase:jo?secret=ORSXG5BR&algorithm=SHA512&issuer=Coinbase', 'true', 'false', 'crypto', 'seed phrase: ribbon alpha quartz winter mango planet sugar orbit violin lunar crisp ember'],
]), { count: 2, passwords: [['Slack', 'Sl@ck it'], ['Coinbase', 'C0in:base']], secrets: ['ribbon alpha quartz winter mango planet sugar orbit violin lunar crisp ember'],
  seeds: [{ seed: 'ORSXG5A', to: 'totp' }, { seed: 'ORSXG5BR', to: 'hidden', uri: 'otpauth://totp/Coinbase:jo?secret=ORSXG5BR&algorithm=SHA512&issuer=Coinbase' }] });

// ---------- 1PIF ----------
const SEP = '***5642bee8-a5ff-11dc-8314-0800200c9a66***';
const pif = (objs) => objs.map((o) => JSON.stringify(o)).join('\n' + SEP + '\n') + '\n' + SEP + '\n';
c('1password.1pif', pif([
  { uuid: 'A1', updatedAt: 1600000000, typeName: 'webforms.WebForm', title: 'Etsy', location: 'https://www.etsy.com', secureContents: { fields: [{ designation: 'username', name: 'email', type: 'E', value: 'crafty@example.com' }, { designation: 'password', name: 'password', type: 'P', value: 'Knit 2 purl 2' }], notesPlain: 'Shop id 99120', sections: [{ name: 'extra', title: 'Extra', fields: [{ k: 'concealed', n: 'TOTP_1', t: 'one-time password', v: 'otpauth://totp/Etsy:crafty?secret=MZXW6YTBOI&issuer=Etsy' }, { k: 'string', n: 's1', t: 'shop name', v: 'Woolly Wonders' }, { k: 'concealed', n: 'c1', t: 'PIN', v: '2580' }] }] }, openContents: { tags: ['shops'] } },
  { uuid: 'A2', typeName: 'wallet.financial.CreditCard', title: 'Amex', secureContents: { cardholder: 'Jo Crafty', type: 'amex', ccnum: '378282246310005', cvv: '4521', expiry_mm: '09', expiry_yy: '2026', notesPlain: '' } },
  { uuid: 'A3', typeName: 'passwords.Password', title: 'Garage door', secureContents: { password: '8 2 6 4 #' } },
  { uuid: 'A4', typeName: 'wallet.computer.Router', title: 'Home router', secureContents: { name: 'Netz-42', wireless_password: 'Elefanten laufen leise', network_name: 'Netz-42', notesPlain: 'Admin at 192.168.0.1' } },
]), { count: 4, passwords: [['Etsy', 'Knit 2 purl 2'], ['Garage door', '8 2 6 4 #']], secrets: ['2580', '378282246310005', '4521', 'Elefanten laufen leise'],
  kept: [['Shop id 99120', 'notes'], ['Woolly Wonders', 'visible'], ['Jo Crafty', 'visible'], ['Admin at 192.168.0.1', 'notes'], ['crafty@example.com', 'username']], seeds: [{ seed: 'MZXW6YTBOI', to: 'totp' }] });

// ---------- Dashlane ----------
c('dashlane_credentials.csv', csv([
  ['username', 'username2', 'username3', 'title', 'password', 'note', 'url', 'category', 'otpUrl'],
  ['claire@exemple.fr', '', '', 'Leboncoin', 'Bon!coin 33', 'Numéro client: 8812-44', 'https://www.leboncoin.fr', 'Shopping', ''],
  ['claire.d', 'claire@exemple.fr', '', 'Impots.gouv', 'Impôts€2023', 'Numéro fiscal 30 12 345 678 901', 'https://www.impots.gouv.fr', 'Administration', 'otpauth://totp/Impots:claire?secret=KRUGS4ZANFZSAYJA'],
]), { count: 2, passwords: [['Leboncoin', 'Bon!coin 33'], ['Impots.gouv', 'Impôts€2023']], kept: [['Numéro client: 8812-44', 'notes'], ['Numéro fiscal 30 12 345 678 901', 'notes'], ['claire@exemple.fr', 'any'], ['Shopping', 'any']],
  seeds: [{ seed: 'KRUGS4ZANFZSAYJA', to: 'totp' }] });

c('dashlane_payments.csv', csv([
  ['type', 'account_name', 'account_holder', 'cc_number', 'code', 'expiration_month', 'expiration_year', 'routing_number', 'account_number', 'country', 'issuing_bank', 'note', 'name'],
  ['payment_card', '', 'Claire Dubois', '4970 1012 3456 7890', '552', '03', '2027', '', '', 'FR', 'BNP Paribas', 'Carte principale', 'Carte Bleue'],
  ['bank', 'Compte courant', 'Claire Dubois', '', '', '', '', '', 'FR76 3000 4000 0312 3456 7890 143', 'FR', 'BNP Paribas', '', 'BNP'],
]), { count: 2, secrets: ['4970 1012 3456 7890', '552'], kept: [['Claire Dubois', 'visible'], ['Carte principale', 'notes'], ['FR76 3000 4000 0312 3456 7890 143', 'any']] });

// ---------- Keeper ----------
c('keeper_export.csv', csv([
  ['Cloud', 'Nextcloud', 'olga', 'Nxt:cloud 5', 'https://cloud.example.ru', 'Backup key: 7f3c9a2e1b', '', 'TFC:Keeper', 'otpauth://totp/Nextcloud:olga?secret=NZSXQ5DDNRXXKZA', 'Phone', '+7 912 555 12 34'],
  ['Work\\HR', 'Personio', 'o.ivanova', 'P3rs0nio!', 'https://acme.personio.de', '', 'Shared HR', 'Employee ID', 'E-44120'],
]), { count: 2, passwords: [['Nextcloud', 'Nxt:cloud 5'], ['Personio', 'P3rs0nio!']], secrets: ['7f3c9a2e1b'], kept: [['+7 912 555 12 34', 'visible'], ['E-44120', 'visible']],
  seeds: [{ seed: 'NZSXQ5DDNRXXKZA', to: 'totp' }] });

c('keeper.json', J({ shared_folders: [], records: [
  { uid: 'r1', title: 'Ozon', login: 'olga@example.ru', password: 'Озон-пароль 1', login_url: 'https://www.ozon.ru', notes: 'номер заказа 45-1122-7788', custom_fields: { 'Кодовое слово': 'Ромашка', 'TFC:Keeper': 'otpauth://totp/Ozon:olga?secret=N5SG63Q&issuer=Ozon' }, folders: [{ folder: 'Магазины' }] },
  { uid: 'r2', '$type': 'bankCard', title: 'Сбер карта', notes: '', custom_fields: { '$paymentCard': { cardNumber: '2202 2000 1234 5678', cardExpirationDate: '08/2028', cardSecurityCode: '773' }, '$pinCode': '9140', '$text:cardholderName': 'OLGA IVANOVA' } },
] }), { count: 2, passwords: [['Ozon', 'Озон-пароль 1']], secrets: ['2202 2000 1234 5678', '773', '9140'], kept: [['номер заказа 45-1122-7788', 'notes'], ['Магазины', 'group'], ['OLGA IVANOVA', 'visible']],
  seeds: [{ seed: 'N5SG63Q', to: 'totp' }] });

// ---------- Enpass ----------
const ef = (label, type, value, sensitive = 0) => ({ label, type, value, sensitive, deleted: 0, history: [], order: 1, uid: Math.floor(label.length * 7), value_updated_at: 0, updated_at: 0 });
c('enpass.json', J({ folders: [{ title: 'Privat', uuid: 'fo1' }], items: [
  { uuid: 'e1', title: 'Zalando', subtitle: 'pia@example.de', note: 'Kundennr. 700 123 456', category: 'login', favorite: 1, folders: ['fo1'], fields: [ef('Username', 'username', 'pia'), ef('E-mail', 'email', 'pia@example.de'), ef('Password', 'password', 'Zal@ndo 2022 ', 1), ef('Website', 'url', 'https://www.zalando.de'), ef('One-time code', 'totp', 'NBSWY3DPEB3W64TMMQ', 1), ef('Sicherheitsfrage', 'text', 'Lieblingsfarbe?'), ef('Antwort', 'password', 'Türkis', 1)] },
  { uuid: 'e2', title: 'Girokonto', subtitle: '', note: '', category: 'finance', fields: [ef('IBAN', 'text', 'DE02 1203 0000 0000 2020 51'), ef('PIN', 'pin', '3344', 1), ef('Online-Banking Passwort', 'password', 'Giro&Konto!', 1)] },
] }), { count: 2, passwords: [['Zalando', 'Zal@ndo 2022 ']], secrets: ['Türkis', '3344', 'Giro&Konto!'], kept: [['Kundennr. 700 123 456', 'notes'], ['Lieblingsfarbe?', 'visible'], ['DE02 1203 0000 0000 2020 51', 'any'], ['pia@example.de', 'any']],
  seeds: [{ seed: 'NBSWY3DPEB3W64TMMQ', to: 'totp' }] });

// ---------- Proton Pass ----------
const pp = (name, note, content, extra = [], type = 'login') => ({ itemId: name.replace(/\W/g, ''), shareId: 's1', data: { metadata: { name, note, itemUuid: 'u' + name.length }, extraFields: extra, type, content }, state: 1, aliasEmail: null, contentFormatVersion: 1, createTime: 1700000000, modifyTime: 1700000000, pinned: false });
c('proton_pass.json', J({ version: '1.17.0', userId: 'uid', encrypted: false, vaults: { v1: { name: 'Personal', description: '', display: { color: 0, icon: 0 }, items: [
  pp('Reddit', 'karma 1200', { itemEmail: 'sam@proton.me', itemUsername: 'sam_r', password: 'R3dd:it !', urls: ['https://www.reddit.com/'], totpUri: 'otpauth://totp/Reddit:sam?secret=OJSWIZDJOQ&algorithm=SHA1&digits=6&period=30', passkeys: [] }, [{ fieldName: 'Backup code', type: 'hidden', data: { content: '5512 9981' } }, { fieldName: 'Member since', type: 'text', data: { content: '2015' } }]),
  pp('Tesla', '', { itemEmail: 'sam@proton.me', itemUsername: '', password: 'T3sla', urls: [], totpUri: 'otpauth://totp/Tesla:sam?secret=ORSXG3DB&algorithm=SHA1&digits=6&period=60', passkeys: [] }),
  pp('Wallet card', 'travel card', { cardholderName: 'Sam Reed', cardType: 0, number: '6011000990139424', verificationNumber: '215', expirationDate: '2027-05', pin: '8642' }, [], 'creditCard'),
] } } }), { count: 3, passwords: [['Reddit', 'R3dd:it !'], ['Tesla', 'T3sla']], secrets: ['5512 9981', '6011000990139424', '215', '8642'], kept: [['karma 1200', 'notes'], ['2015', 'visible'], ['Sam Reed', 'visible'], ['sam_r', 'any']],
  seeds: [{ seed: 'OJSWIZDJOQ', to: 'totp' }, { seed: 'ORSXG3DB', to: 'hidden', uri: 'otpauth://totp/Tesla:sam?secret=ORSXG3DB&algorithm=SHA1&digits=6&period=60' }] });

c('proton_pass.csv', csv([
  ['type', 'name', 'url', 'email', 'username', 'password', 'note', 'totp', 'createTime', 'modifyTime', 'vault'],
  ['login', 'Discord', 'https://discord.com', 'kai@proton.me', 'kai#1234', 'D1sc:ord  ', 'server invite code XK9-22', 'otpauth://totp/Discord:kai?secret=MRUXGY3POJSA', '1700000000', '1700000000', 'Personal'],
  ['note', 'Bike lock', '', '', '', '', 'Combination: 3-7-1-9', '', '1700000000', '1700000000', 'Personal'],
]), { count: 2, passwords: [['Discord', 'D1sc:ord  ']], secrets: ['3-7-1-9'], kept: [['server invite code XK9-22', 'notes'], ['kai#1234', 'visible']], seeds: [{ seed: 'MRUXGY3POJSA', to: 'totp' }] });

// ---------- NordPass ----------
c('nordpass.csv', csv([
  ['name', 'url', 'additional_urls', 'username', 'password', 'note', 'cardholdername', 'cardnumber', 'cvc', 'pin', 'expirydate', 'zipcode', 'folder', 'full_name', 'phone_number', 'email', 'address1', 'address2', 'city', 'country', 'state', 'type', 'custom_fields'],
  ['Spotify', 'https://accounts.spotify.com', '', 'ines@correo.es', 'Música:2023', 'Plan familiar', '', '', '', '', '', '', 'Ocio', '', '', '', '', '', '', '', '', 'password', ''],
  ['Tarjeta BBVA', '', '', '', '', '', 'INES GARCIA', '4000 0000 0000 0002', '611', '2468', '10/27', '28001', 'Banco', '', '', '', '', '', '', '', '', 'credit_card', ''],
  ['Vecinos', '', '', '', '', 'Portero: 3B\nClave alarma: 7079', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'note', ''],
]), { count: 3, passwords: [['Spotify', 'Música:2023']], secrets: ['4000 0000 0000 0002', '611', '2468', '7079'], kept: [['Plan familiar', 'notes'], ['INES GARCIA', 'visible'], ['Portero: 3B', 'notes'], ['Ocio', 'group'], ['28001', 'any']] });

// ---------- RoboForm ----------
c('roboform.csv', csv([
  ['Name', 'Url', 'MatchUrl', 'Login', 'Pwd', 'Note', 'Folder', 'RfFieldsV2'],
  ['Chase', 'https://www.chase.com/', 'https://secure.chase.com/', 'dgreen77', 'Ch@se 4 life', 'Card ending 4417', '/Finance', ''],
  ['Costco', 'https://www.costco.com/', '', 'dgreen@example.com', 'Cost$co', '', '/Shopping/Retail', ''],
]), { count: 2, passwords: [['Chase', 'Ch@se 4 life'], ['Costco', 'Cost$co']], kept: [['Card ending 4417', 'notes'], ['dgreen77', 'username']] });

// ---------- Zoho Vault ----------
c('zoho_vault.csv', csv([
  ['Password Name', 'Password URL', 'Description', 'Notes', 'Favorite', 'Tags', 'Classification', 'SecretData', 'ChamberName', 'TOTP'],
  ['Jira', 'https://acme.atlassian.net', 'team tracker', 'Project key ACME', '0', 'work', 'P', 'User Name:raj.k\nPassword:J1ra pass:2', 'Work', ''],
  ['AWS root', 'https://console.aws.amazon.com', '', '', '1', '', 'P', 'User Name:root@acme.example\nPassword:AwsR00t!!\nAccess key:AKIAIOSFODNN7EXAMPLE\nSecret key:wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY', 'Work', 'otpauth://totp/AWS:root?secret=IFBEGRCFIZDUQSKK'],
]), { count: 2, passwords: [['Jira', 'J1ra pass:2'], ['AWS root', 'AwsR00t!!']], secrets: ['wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY'], kept: [['raj.k', 'username'], ['Project key ACME', 'visible'], ['AKIAIOSFODNN7EXAMPLE', 'any'], ['team tracker', 'any']],
  seeds: [{ seed: 'IFBEGRCFIZDUQSKK', to: 'totp' }] });

// ---------- Sticky Password CSV ----------
c('sticky_password.csv', csv([
  ['Name', 'URL', 'Login', 'Password', 'Description', 'Group'],
  ['Booking', 'https://www.booking.com', 'petra.s', 'Bo0king:', 'Genius level 2', 'Travel'],
]), { count: 1, passwords: [['Booking', 'Bo0king:']], kept: [['Genius level 2', 'notes'], ['petra.s', 'username']] });

// ---------- Password Safe text export ----------
const pwsHead = ['Group/Title', 'Username', 'Password', 'URL', 'AutoType', 'Created Time', 'Password Modified Time', 'Last Access Time', 'Password Expiry Date', 'Password Expiry Interval', 'Record Modified Time', 'Password Policy', 'Password Policy Name', 'History', 'Run Command', 'DCA', 'Shift+DCA', 'e-mail', 'Protected', 'Symbols', 'Keyboard Shortcut', 'Notes'];
c('passwordsafe.txt', [pwsHead.join('\t'),
  ['Banking.Online.ING', 'tvd', 'ING pass 77', 'https://www.ing.nl', '', '2021/01/02 10:00:00', '2021/01/02 10:00:00', '', '', '', '', '', '', '1 03 00', '', '', '', 'tvd@example.nl', 'N', '', '', '"Klantnummer 99881\u00bbPIN: 5522"'].join('\t'),
  ['Email.Gmail', 'tvd.mail', 'gm\u00e1il:pw', 'https://mail.google.com', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'N', '', '', ''].join('\t'),
].join('\r\n') + '\r\n', { count: 2, passwords: [['ING', 'ING pass 77'], ['Gmail', 'gmáil:pw']], secrets: ['5522'], kept: [['Klantnummer 99881', 'notes'], ['tvd', 'username']] });
