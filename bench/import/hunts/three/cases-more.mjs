// Second round: more languages, Markdown and text variants, store dumps, notes, seeds, refusals.
import { csv, noise } from './lib.mjs';

const J = o => JSON.stringify(o, null, 2);

export default function (add) {
  const L = (file, enc, sep, header, rows, exp) => add(file, csv([header, ...rows], sep, '\r\n'), { enc, ...exp });

  // more languages in sheets
  L('adgangskoder.csv', 'utf8', ';', ['Tjeneste', 'Brugernavn', 'Adgangskode', 'Noter'], [
    ['MitID', 'aberg', 'Mid!Hygge-44', 'Pinkode til kort: 5092'], ['e-Boks', 'aberg', 'Ebk#Post-12', ''],
  ], { secrets: ['5092'], pw: [['MitID', 'Mid!Hygge-44'], ['e-Boks', 'Ebk#Post-12']], count: 2 });
  L('parole.csv', 'windows-1250', ',', ['Site', 'Utilizator', 'Parolă', 'Observaţii'], [
    ['BCR', 'alice_ro', 'Bcr!Carpaţi-6', 'Cod PIN card: 4127'], ['eMAG', 'alice@yahoo.ro', 'Emg#Braşov-9', ''],
  ], { secrets: ['4127'], pw: [['BCR', 'Bcr!Carpaţi-6'], ['eMAG', 'Emg#Braşov-9']], count: 2 });
  L('lozinke.csv', 'utf8', ';', ['Stranica', 'Korisničko ime', 'Lozinka', 'Bilješke'], [
    ['Zagrebačka banka', 'aberg', 'Zaba!Jadran-3', 'PIN kartice: 6358'], ['Njuškalo', 'alice.hr', 'Nju#Škola-70', ''],
  ], { secrets: ['6358'], pw: [['Zagrebačka', 'Zaba!Jadran-3'], ['Njuškalo', 'Nju#Škola-70']], count: 2 });
  L('пароли-bg.csv', 'windows-1251', ';', ['Сайт', 'Потребителско име', 'Парола', 'Бележки'], [
    ['ДСК Банк', 'alice_bg', 'Dsk!Роза-17', 'ПИН на картата: 8390'], ['Еконт', 'aberg', 'Ekt#Балкан-4', ''],
  ], { secrets: ['8390'], pw: [['ДСК', 'Dsk!Роза-17'], ['Еконт', 'Ekt#Балкан-4']], count: 2 });
  L('contrasenyes.csv', 'utf8', ',', ['Lloc', "Nom d'usuari", 'Contrasenya', 'Notes'], [
    ['CaixaBank', 'aberg', 'Cxb!Sardana-8', 'PIN targeta: 7756'], ['Gencat', 'aberg', 'Gct#Montserrat-2', ''],
  ], { secrets: ['7756'], pw: [['CaixaBank', 'Cxb!Sardana-8'], ['Gencat', 'Gct#Montserrat-2']], count: 2 });
  L('رمزها.csv', 'utf8', ',', ['سایت', 'نام کاربری', 'رمز عبور', 'یادداشت'], [
    ['بانک ملت', 'alice_ir', 'Mlt!Anar-1402', 'رمز دوم کارت: 518273'], ['دیجی‌کالا', '09121234567', 'Dgk#Pars-55', ''],
  ], { secrets: ['518273'], pw: [['ملت', 'Mlt!Anar-1402'], ['دیجی‌کالا', 'Dgk#Pars-55']], count: 2 });
  L('পাসওয়ার্ড.csv', 'utf8', ',', ['ওয়েবসাইট', 'ইউজারনেম', 'পাসওয়ার্ড', 'নোট'], [
    ['bKash', '01712345678', 'Bk!Padma-52', 'পিন: 80461'], ['Daraz', 'alice.bd', 'Drz#Ilish-3', ''],
  ], { secrets: ['80461'], pw: [['bKash', 'Bk!Padma-52'], ['Daraz', 'Drz#Ilish-3']], count: 2 });
  L('கடவுச்சொற்கள்.csv', 'utf8', ',', ['இணையதளம்', 'பயனர் பெயர்', 'கடவுச்சொல்', 'குறிப்பு'], [
    ['Indian Bank', 'alice_tn', 'Ib!Kolam-19', 'ஏடிஎம் பின்: 2865'], ['Swiggy', '9876543210', 'Swg#Dosa-77', ''],
  ], { secrets: ['2865'], pw: [['Indian Bank', 'Ib!Kolam-19'], ['Swiggy', 'Swg#Dosa-77']], count: 2 });
  L('密碼表.csv', 'big5', ',', ['網站', '帳號', '密碼', '備註'], [
    ['玉山銀行', 'alice_tw', 'Esun!Yushan-8', '提款密碼：240617'], ['蝦皮', 'alice.tw', 'Shp#Boba-21', ''],
  ], { secrets: ['240617'], pw: [['玉山銀行', 'Esun!Yushan-8'], ['蝦皮', 'Shp#Boba-21']], count: 2 });
  L('palavras-passe.csv', 'windows-1252', ';', ['Serviço', 'Utilizador', 'Palavra-passe', 'Notas'], [
    ['Millennium BCP', 'aberg', 'Mbcp!Tejo-30', 'Código multicanal: 583014'], ['Portal das Finanças', '123456789', 'Fin#Lisboa-5', ''],
  ], { secrets: ['583014'], pw: [['Millennium', 'Mbcp!Tejo-30'], ['Finanças', 'Fin#Lisboa-5']], count: 2 });
  L('paroolid.csv', 'utf8', ';', ['Teenus', 'Kasutajanimi', 'Parool', 'Märkmed'], [
    ['Swedbank', 'aberg', 'Swb!Tallinn-2', 'PIN1: 4830, PIN2: 59127'], ['eesti.ee', '38001010000', 'Ee#Saar-81', ''],
  ], { secrets: ['4830', '59127'], pw: [['Swedbank', 'Swb!Tallinn-2'], ['eesti', 'Ee#Saar-81']], count: 2 });
  L('slaptažodžiai.csv', 'windows-1257', ';', ['Svetainė', 'Vartotojo vardas', 'Slaptažodis', 'Pastabos'], [
    ['Luminor', 'aberg', 'Lmn!Gintaras-7', 'Kortelės PIN: 3371'], ['Elektroninė valdžia', 'aberg', 'Evv#Ąžuolas-4', ''],
  ], { secrets: ['3371'], pw: [['Luminor', 'Lmn!Gintaras-7'], ['Elektroninė', 'Evv#Ąžuolas-4']], count: 2 });
  L('kata-laluan.csv', 'utf8', ',', ['Laman', 'Nama pengguna', 'Kata laluan', 'Nota'], [
    ['Maybank2u', 'alice_my', 'M2u!Durian-63', 'Kod keselamatan: 914402'], ['Shopee MY', 'alice.my', 'Spm#Rambutan-1', ''],
  ], { secrets: ['914402'], pw: [['Maybank2u', 'M2u!Durian-63'], ['Shopee', 'Spm#Rambutan-1']], count: 2 });
  L('nenosiri.csv', 'utf8', ',', ['Tovuti', 'Jina la mtumiaji', 'Nenosiri', 'Maelezo'], [
    ['M-Pesa', '0712345678', 'Mp!Simba-2024', 'PIN ya M-Pesa: 7318'], ['KCB', 'aberg', 'Kcb#Twiga-9', ''],
  ], { secrets: ['7318'], pw: [['M-Pesa', 'Mp!Simba-2024'], ['KCB', 'Kcb#Twiga-9']], count: 2 });
  L('heslá.csv', 'windows-1250', ';', ['Stránka', 'Používateľské meno', 'Heslo', 'Poznámky'], [
    ['Tatra banka', 'aberg', 'Tb!Tatry-Ľad-5', 'PIN ku karte: 9264'], ['Slovensko.sk', 'aberg', 'Sk#Dunaj-38', ''],
  ], { secrets: ['9264'], pw: [['Tatra', 'Tb!Tatry-Ľad-5'], ['Slovensko', 'Sk#Dunaj-38']], count: 2 });

  // address / URL columns holding other things
  add('router-list.csv', csv([
    ['Name', 'Address', 'Login', 'Password'],
    ['Office router', '192.168.10.1 (admin/Adm!n-Office-3)', '', ''],
    ['Home NAS', 'https://nas.home.arpa:5001', 'alice', 'Nas!Home-5001'],
    ['Parents', '12 Oak Lane, Leeds — alarm 4-7-2-9', '', ''],
  ]), { secrets: ['Adm!n-Office-3', '4-7-2-9'], keep: ['12 Oak Lane, Leeds'], pw: [['Home NAS', 'Nas!Home-5001']], count: 3 });
  add('sites.csv', csv([
    ['Title', 'URL', 'Username', 'Password', 'Notes'],
    ['Library', 'PIN 4829 for the self-checkout', '29384756', '', ''],
    ['Hosting', 'https://panel.example-host.net', 'alice', 'Hst!Panel-22', ''],
  ]), { secrets: ['4829'], keep: ['29384756'], pw: [['Hosting', 'Hst!Panel-22']], count: 2 });

  // notes with secrets over several lines
  add('chrome-notes-de.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['sparkasse.de', 'https://www.sparkasse.de/', 'aberg1987', 'Spk!Note-Linde-3', 'Kennwort alt: Spk!Note-Linde-2\nPIN: 8822\nTAN-Liste im Ordner Bank'],
    ['router.local', 'http://router.local/', 'admin', 'Rt!Note-Wlan-8', 'WLAN-Schlüssel:\n7731 4402 9915 2268 0043'],
  ]), { secrets: ['Spk!Note-Linde-2', '8822', '7731 4402 9915 2268 0043'], keep: ['TAN-Liste im Ordner Bank'], pw: [['sparkasse', 'Spk!Note-Linde-3'], ['router', 'Rt!Note-Wlan-8']], count: 2 });
  add('bitwarden_export_notes.json', J({
    encrypted: false, folders: [],
    items: [
      { id: 'n1', organizationId: null, folderId: null, type: 2, reprompt: 0, name: 'Chase details', notes: 'Bank: Chase\nOnline ID: alice77\nPassword: Ch!Note-55\nPIN: 2244\nAnswers:\n  pet - Rexford\n  city - Lagos', favorite: false, secureNote: { type: 0 }, collectionIds: null },
      { id: 'n2', organizationId: null, folderId: null, type: 2, reprompt: 0, name: 'House', notes: 'The garage code is 7741 and the alarm is 2209#.\nBins go out on Tuesday.', favorite: false, secureNote: { type: 0 }, collectionIds: null },
      { id: 'n3', organizationId: null, folderId: null, type: 2, reprompt: 0, name: 'Exodus wallet', notes: 'Recovery phrase:\nharvest oxygen tunnel\nmarble cricket fossil\nwhisper nephew gallery\nsketch pioneer laundry\n\nSupport page: https://www.exodus.com/support/article/recovery', favorite: false, secureNote: { type: 0 }, collectionIds: null },
    ],
  }), { secrets: ['Ch!Note-55', '2244', 'Rexford', 'Lagos', '7741', '2209#', 'harvest', 'oxygen', 'tunnel', 'marble', 'cricket', 'fossil', 'whisper', 'nephew', 'gallery', 'sketch', 'pioneer', 'laundry'], keep: ['alice77', 'Bins go out on Tuesday.', 'https://www.exodus.com/support/article/recovery'], count: 3 });
  add('lastpass_generic_notes.csv', csv([
    ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
    ['http://sn', '', '', '', 'Work laptop\nBitLocker PIN: 40213377\nBIOS password: Bios!Lenovo-1\nAsset tag: ACME-LT-0442', 'Laptop', 'Work', '0'],
    ['http://sn', '', '', '', 'NoteType:Wi-Fi Password\nLanguage:en-US\nSSID:Berg-5G\nPassword:Wifi!Berg-Five\nConnection Type:WPA2\nConnection Mode:\nAuthentication:\nEncryption:AES\nUse 802.1X:\nFIPS Mode:\nKey Type:\nProtected:\nKey Index:\nNotes:', 'Home Wi-Fi', 'Home', '0'],
    ['http://sn', '', '', '', 'NoteType:Passport\nLanguage:en-US\nType:P\nName:Alice Berg\nCountry:DEU\nNumber:C01X00T47\nSex:F\nNationality:DEU\nIssuing Authority:Stadt Bonn\nDate of Birth:April,12,1987\nIssued Date:May,3,2019\nExpiration Date:May,2,2029\nNotes:', 'Passport', 'ID', '0'],
  ]), { secrets: ['40213377', 'Bios!Lenovo-1', 'Wifi!Berg-Five'], keep: ['ACME-LT-0442', 'Berg-5G', 'C01X00T47', 'Stadt Bonn'], pw: [['Home Wi-Fi', 'Wifi!Berg-Five']], count: 3 });
  add('1PasswordExport-notes.csv', csv([
    ['Title', 'Url', 'Username', 'Password', 'OTPAuth', 'Favorite', 'Archived', 'Tags', 'Notes'],
    ['Synology', 'https://quickconnect.to/berg', 'admin', 'Syn!Disk-Station-4', '', 'false', 'false', 'Home', 'Emergency codes\n  Q7KD-2MXP\n  9TLA-8VNC\n  3ZBE-6GFD\nSupport: https://kb.synology.com/en-global'],
  ], ',', '\n', true), { secrets: ['Q7KD-2MXP', '9TLA-8VNC', '3ZBE-6GFD'], keep: ['https://kb.synology.com/en-global', 'Emergency codes'], pw: [['Synology', 'Syn!Disk-Station-4']], count: 1 });
  add('KeePassXC-notes-urls.csv', csv([
    ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP', 'Icon', 'Last Modified', 'Created'],
    ['Root', 'Mail server', 'postmaster', 'Pm!Dovecot-31', 'imaps://mail.berg.dev:993', 'Admin panel: https://mail.berg.dev/admin?tab=users\nDKIM selector: s2024\nSSH: deploy@mail.berg.dev:2222\nRoot password: Root!Mail-Box-7', '', '0', '2024-01-01T00:00:00Z', '2020-01-01T00:00:00Z'],
  ], ',', '\n', true), { secrets: ['Root!Mail-Box-7'], keep: ['https://mail.berg.dev/admin?tab=users', 'deploy@mail.berg.dev:2222', 's2024'], pw: [['Mail server', 'Pm!Dovecot-31']], count: 1 });

  // seeds in odd places
  add('bitwarden_totp_spaced.csv', csv([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
    ['', '', 'login', 'Gandi', '', '', '0', 'https://account.gandi.net', 'aberg', 'Gnd!Domain-41', 'jbsw y3dp ehpk 3pxp'],
    ['', '', 'login', 'OVH', '', '', '0', 'https://www.ovh.com/manager', 'ab12345-ovh', 'Ovh#Cloud-19', 'otpauth://totp/OVH:ab12345-ovh?secret=tcdj4ygtlt75z4xh&issuer=OVH'],
    ['', '', 'login', 'Steam', '', '', '0', 'https://store.steampowered.com', 'alice_gamer', 'St!Deck-2023', 'steam://ZVTFVE6MP3XQU4RP'],
  ]), { pw: [['Gandi', 'Gnd!Domain-41'], ['OVH', 'Ovh#Cloud-19'], ['Steam', 'St!Deck-2023']], totp: [['Gandi', 'JBSWY3DPEHPK3PXP'], ['OVH', 'TCDJ4YGTLT75Z4XH']], secrets: ['ZVTFVE6MP3XQU4RP'], count: 3 });
  add('chrome-notes-totp.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['id.atlassian.com', 'https://id.atlassian.com/login', 'alice@acme.com', 'Atl!Confluence-6', 'TOTP: O3BH MG2G ZA5Z PDTF'],
    ['app.slack.com', 'https://acme.slack.com', 'alice@acme.com', 'Slk#Channel-12', 'authenticator key = dheb-53l5-lrep-aipo\nbackup codes: 482913, 774018, 302256'],
  ]), { secrets: ['O3BH MG2G ZA5Z PDTF', 'dheb-53l5-lrep-aipo', '482913', '774018', '302256'], pw: [['atlassian', 'Atl!Confluence-6'], ['slack', 'Slk#Channel-12']], totp: [['atlassian', 'O3BHMG2GZA5ZPDTF'], ['slack', 'DHEB53L5LREPAIPO']], count: 2 });

  // JSON custom fields, more shapes
  add('keeper-export-v2.json', J({
    shared_folders: [],
    records: [{
      uid: 'k2', title: 'Schwab', $type: 'login', login: 'aberg', password: 'Sw!Keeper-V2-5', login_url: 'https://client.schwab.com', notes: '',
      custom_fields: { '$pinCode::1': '4455', '$text:Favorite color': 'teal', '$secret:Backup': 'Kp-Backup-88ZX', '$text:Branch': 'San Francisco', '$oneTimeCode::1': 'otpauth://totp/Schwab:aberg?secret=MNIPDCDG7PEFES6S&issuer=Schwab' },
      folders: [{ shared_folder: 'Family', folder: 'Money' }],
    }],
  }), { secrets: ['4455', 'Kp-Backup-88ZX'], keep: ['teal', 'San Francisco'], pw: [['Schwab', 'Sw!Keeper-V2-5']], totp: [['Schwab', 'MNIPDCDG7PEFES6S']], count: 1 });
  add('bitwarden_export_fields2.json', J({
    encrypted: false, folders: [],
    items: [{
      id: 'f2', organizationId: null, folderId: null, type: 1, reprompt: 0, name: 'Ledger Live', notes: null, favorite: false, collectionIds: null,
      fields: [
        { name: 'Recovery phrase', value: 'ripple meadow cousin ginger tomato wrestle', type: 0, linkedId: null },
        { name: 'Wallet address', value: 'bc1q9h6tqdr3lx0wz2kq4f7c8e5yv6n0m3s2p8u4aa', type: 0, linkedId: null },
        { name: '', value: 'hidden-no-label-7Q2', type: 1, linkedId: null },
        { name: 'Contraseña de respaldo', value: 'Resp!Aldo-2020', type: 0, linkedId: null },
        { name: 'Mot de passe de secours', value: 'Sec!Ours-77', type: 0, linkedId: null },
      ],
      login: { uris: [{ match: null, uri: 'https://alice:Ll!UriPass-9@sync.ledger.example/' }], username: 'alice', password: 'Ll!Main-Pass-1', totp: null },
    }],
  }), { secrets: ['ripple', 'meadow', 'cousin', 'ginger', 'tomato', 'wrestle', 'hidden-no-label-7Q2', 'Resp!Aldo-2020', 'Sec!Ours-77', 'Ll!UriPass-9'], keep: ['bc1q9h6tqdr3lx0wz2kq4f7c8e5yv6n0m3s2p8u4aa'], pw: [['Ledger', 'Ll!Main-Pass-1']], count: 1 });
  add('enpass_export_de.json', J({
    folders: [],
    items: [{
      archived: 0, auto_submit: 1, category: 'login', createdAt: 1700000000, favorite: 0, folders: [], note: '', subtitle: 'aberg', template_type: 'login.default', title: 'Postbank', trashed: 0, updated_at: 1700000000, uuid: 'e2',
      fields: [
        { deleted: 0, label: 'Benutzername', order: 1, sensitive: 0, type: 'username', uid: 10, value: 'aberg', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Passwort', order: 2, sensitive: 1, type: 'password', uid: 11, value: 'Pb!Enpass-Gelb-2', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Geheimzahl', order: 3, sensitive: 0, type: 'text', uid: 12, value: '6640', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Telefon-Banking-PIN', order: 4, sensitive: 0, type: 'text', uid: 13, value: '31907', value_updated_at: 1700000000 },
        { deleted: 0, label: 'Filiale', order: 5, sensitive: 0, type: 'text', uid: 14, value: 'Bonn Hbf', value_updated_at: 1700000000 },
      ],
    }],
  }), { secrets: ['6640', '31907'], keep: ['Bonn Hbf'], pw: [['Postbank', 'Pb!Enpass-Gelb-2']], count: 1 });

  // Markdown variants
  add('Logins.md', `# Logins

Most of these are shared with Tom. Ask before changing anything.

Service | User | Passwort | Notizen
--- | --- | --- | ---
[Gmail](https://mail.google.com) | alice.berg@gmail.com | Gm!NoPipe-7 | 
Sparkasse | aberg1987 | Spk#NoPipe-3 | PIN 6019
Strom (EnBW) | 100234556 |  | Passwort vergessen, siehe Brief

Stand: Februar 2024
`, { secrets: ['6019'], keep: ['Most of these are shared with Tom. Ask before changing anything.', 'Passwort vergessen, siehe Brief', 'Stand: Februar 2024', '100234556'], pw: [['Gmail', 'Gm!NoPipe-7'], ['Sparkasse', 'Spk#NoPipe-3']] });
  add('shopping-and-logins.md', `# Weekend

## Shopping
| Item | Price |
|------|-------|
| Coffee beans | 12.99 |
| Oat milk | 2.49 |

## Logins I need
| Site | Login | Password |
|------|-------|----------|
| Rewe | alice@web.de | Rewe!Basket-5 |
`, { keep: ['Coffee beans', '12.99', 'Oat milk', '2.49'], pw: [['Rewe', 'Rewe!Basket-5']] });
  add('accounts-nested.md', `# Accounts

- Gmail
  - user: alice.berg@gmail.com
  - pass: Gm!Nested-41
- Dropbox
  - user: alice.berg@gmail.com
  - pass: Dbx#Nested-8
  - 2fa backup: 5566 7788

> Tip: update the Dropbox password after the trip.
<!-- old gmail pass: Gm!Nested-40 -->
`, { secrets: ['5566 7788', 'Gm!Nested-40'], keep: ['Tip: update the Dropbox password after the trip.'], pw: [['Gmail', 'Gm!Nested-41'], ['Dropbox', 'Dbx#Nested-8']] });
  add('api.md', `# API keys

| Service | Key | Note |
|---|---|---|
| Mapbox | pk.eyJ1IjoiYWJlcmciLCJhIjoiY2x4In0.public | public token, fine to share |
| Sendgrid | SG.x8Kq2mQ7xL4vT8nW1zR6yP.3sB5cH0dJ2gA4eF9kLmN | secret |
| Twilio | SK2b8f4c1e9d7a3b5c6d8e0f1a2b3c4d5e | auth token |
`, { secrets: ['SG.x8Kq2mQ7xL4vT8nW1zR6yP.3sB5cH0dJ2gA4eF9kLmN', 'SK2b8f4c1e9d7a3b5c6d8e0f1a2b3c4d5e'], keep: ['pk.eyJ1IjoiYWJlcmciLCJhIjoiY2x4In0.public', 'fine to share'] });
  add('Passwords (FR).md', `# Mots de passe

| Site | Identifiant | Mot de passe | Remarques |
|---|---|---|---|
| Ameli | 1841275123456 | Am!Sécu-2024 | |
| La Poste | aberg | Lp#Colis-9 | code PIN : 5270 |
`, { secrets: ['5270'], pw: [['Ameli', 'Am!Sécu-2024'], ['La Poste', 'Lp#Colis-9']] });

  // text variants: labels, separators, hints, old passwords
  add('logins-labels.txt', `GitHub
Username / Password: aberg / Gh!Slash-Pair-3

Netflix
PW=Nfx!Equals-5
email=family.berg@gmx.de

Steam
Pass : St!Spaced-Colon-8
Login : alice_gamer
`, { pw: [['GitHub', 'Gh!Slash-Pair-3'], ['Netflix', 'Nfx!Equals-5'], ['Steam', 'St!Spaced-Colon-8']], keep: ['family.berg@gmx.de', 'alice_gamer'], count: 3 });
  add('hints.txt', `Amazon
Email: alice.berg@gmail.com
Password: Amz!Real-Pass-6
Password hint: dog + year we moved

Online banking
Login: alice77
Password: Bnk!Current-4
Old password: Bnk!Previous-3
`, { secrets: ['Bnk!Previous-3'], keep: ['dog + year we moved', 'alice77'], pw: [['Amazon', 'Amz!Real-Pass-6'], ['Online banking', 'Bnk!Current-4']], count: 2 });
  add('internet.txt', `Amazon — alice@gmail.com — Amz!EmDash-22
Steam | alice_gamer | St!Pipe-88
PayPal\talice@gmail.com\tPp!Tab-Sep-4
`, { pw: [['Amazon', 'Amz!EmDash-22'], ['Steam', 'St!Pipe-88'], ['PayPal', 'Pp!Tab-Sep-4']], keep: ['alice_gamer'], count: 3 });
  add('versorger.txt', `1&1
alice.berg
Liverpool

E.ON
kd-4471102
Eon!Strom-23

O2
01761234567
Barcelona92
`, { pw: [['1&1', 'Liverpool'], ['E.ON', 'Eon!Strom-23'], ['O2', 'Barcelona92']], keep: ['kd-4471102', '01761234567'], count: 3 });
  add('streaming.txt', `Netflix
CouchPotato2024

Hulu
Hulu!Stream-7

Disney+
Mickey#Mouse-1928
`, { pw: [['Netflix', 'CouchPotato2024'], ['Hulu', 'Hulu!Stream-7'], ['Disney', 'Mickey#Mouse-1928']], count: 3 });
  add('site-passwords.txt', 'Gmail: Qw7zLp0xGm\nYahoo: Yh!Colon-Only-2\nAOL: aol-Old-1999\n', { secrets: ['Qw7zLp0xGm', 'Yh!Colon-Only-2', 'aol-Old-1999'] });
  add('비밀번호.txt', `네이버
아이디: alice_nv
비밀번호: Nvr!Text-Kimchi-4
2차 비밀번호: 5512

카카오
아이디: alice@kakao.com
비밀번호: Kko#Text-Ryan-9
`, { secrets: ['5512'], keep: ['alice_nv'], pw: [['네이버', 'Nvr!Text-Kimchi-4'], ['카카오', 'Kko#Text-Ryan-9']], count: 2 });
  add('كلمات السر.txt', `جيميل
البريد: alice.ar@gmail.com
كلمة المرور: Gm!Arabic-Text-3

البنك الأهلي
اسم المستخدم: alice_ahli
كلمة المرور: Ahli#Text-Nile-8
الرقم السري: 6093
`, { secrets: ['6093'], keep: ['alice.ar@gmail.com', 'alice_ahli'], pw: [['جيميل', 'Gm!Arabic-Text-3'], ['الأهلي', 'Ahli#Text-Nile-8']], count: 2 });
  add('mật khẩu.txt', `Vietcombank
Tên đăng nhập: alice_vcb
Mật khẩu: Vcb!Text-Sen-5
Mã PIN: 7731

Shopee
Tên đăng nhập: alice.vn
Mật khẩu: Shp#Text-Pho-2
`, { secrets: ['7731'], keep: ['alice_vcb', 'alice.vn'], pw: [['Vietcombank', 'Vcb!Text-Sen-5'], ['Shopee', 'Shp#Text-Pho-2']], count: 2 });
  add('contraseñas.txt', `BBVA
usuario: alice.berg
contraseña: Bbva!Texto-Toro-3
clave de operaciones: 4409

Correos
usuario: aberg
contraseña: Crr#Texto-Sello-6
`, { enc: 'windows-1252', secrets: ['4409'], keep: ['alice.berg', 'aberg'], pw: [['BBVA', 'Bbva!Texto-Toro-3'], ['Correos', 'Crr#Texto-Sello-6']], count: 2 });

  // recovery codes, more shapes
  add('gitlab-recovery-codes.txt', ['4a8f2c9e1b7d3f05', 'b39e7d1c0a6f24e8', '7c0d5e9f3a1b8c62', 'e1f6a3b9d2c5078f', '90b2d8e4f1a7c3e6', '3d7a1c5e9b0f2d84', 'f4c8e2a6b0d9173e', '6e9b3f7d1a5c0b28', 'a2d6f0c4e8b1935d', '1b5f9d3a7e2c6f40'].join('\n') + '\n',
    { secrets: ['4a8f2c9e1b7d3f05', 'b39e7d1c0a6f24e8', '7c0d5e9f3a1b8c62', 'e1f6a3b9d2c5078f', '90b2d8e4f1a7c3e6', '3d7a1c5e9b0f2d84', 'f4c8e2a6b0d9173e', '6e9b3f7d1a5c0b28', 'a2d6f0c4e8b1935d', '1b5f9d3a7e2c6f40'] });
  add('microsoft-recovery-code.txt', 'Microsoft account alice@outlook.com\nRecovery code: 8KXM2-7QWPL-4TZRB-9NVCH-3YJDF\n',
    { secrets: ['8KXM2-7QWPL-4TZRB-9NVCH-3YJDF'], keep: ['alice@outlook.com'] });
  add('slack-backup-codes.txt', 'Slack backup codes (acme.slack.com): 29481736, 58203947, 71039462, 40918273, 86325017\n',
    { secrets: ['29481736', '58203947', '71039462', '40918273', '86325017'], keep: ['acme.slack.com'] });
  add('Dropbox backup code.txt', 'Dropbox emergency backup code\nkqzw mxpv tnrb hjyd\n', { secrets: ['kqzw mxpv tnrb hjyd'] });

  // store dumps, more shapes
  add('gopass-multiline.txt', `$ gopass show -f crypto/ledger
Lgr!Gopass-Pin-70
---
user: alice
seed: |
  lobster quantum fabric
  meteor harbor pencil
notes: bought 2021, firmware 2.1

$ gopass show -f web/hn
Hn!Gopass-Yc-3
---
user: aberg
`, { secrets: ['lobster', 'quantum', 'fabric', 'meteor', 'harbor', 'pencil'], keep: ['bought 2021, firmware 2.1'], pw: [['ledger', 'Lgr!Gopass-Pin-70'], ['hn', 'Hn!Gopass-Yc-3']], count: 2 });
  add('pass-tree-and-entries.txt', `Password Store
├── mail
│   └── posteo
└── shop
    └── ikea

--- mail/posteo ---
Pst!Store-Tree-1
login: alice@posteo.de

--- shop/ikea ---
Ikea#Store-Tree-2
login: alice@web.de
2fa: otpauth://totp/IKEA:alice?secret=F4MM6KJ6BCXY4B5LXIBZTZLJTZ6NHLC4
`, { keep: ['alice@posteo.de'], pw: [['posteo', 'Pst!Store-Tree-1'], ['ikea', 'Ikea#Store-Tree-2']], totp: [['ikea', 'F4MM6KJ6BCXY4B5LXIBZTZLJTZ6NHLC4']] });
  add('pass-empty-first-line.txt', `=== work/jenkins ===

password: Jnk!Second-Line-4
user: ci-admin

=== work/sonar ===
Snr!First-Line-5
user: sonar
`, { keep: ['ci-admin'], pw: [['jenkins', 'Jnk!Second-Line-4'], ['sonar', 'Snr!First-Line-5']], count: 2 });

  // refusals: really encrypted text formats, and look-alikes that must be read
  add('vault.yml', `$ANSIBLE_VAULT;1.1;AES256
62313365396662343061393464336163383764373764613633653634306231386433626436623361
6539663339663930363530353862623735353865386166340a393565363430656565393361613739
36643535316137663663353732323466303838653739383037613933396531643164373264663563
3664303539636231310a343833346239396239653365383261376138303264336366626136396236
`, { refuse: true });
  add('passwords.txt.enc', `U2FsdGVkX1+vupppZksvRf5pq5g5XjFRIipRkwB0K1Y96Qsv2Lm+31cmzaAILwyt
jB8Yd3nMwVqq4a3c6vP0Zx5bqQ7r9Yk2mW8sT1uE6oLhJ0iC3fG5dN7pR4tA2vB9
xK6yL1zM8nQ3wE5rT7yU0iO2pA4sD6fG8hJ1kL3zX5cV7bN9mQ0wE2rT4yU6iO8p
`, { refuse: true });
  add('secrets.enc.yaml', `db_password: ENC[AES256_GCM,data:Yk2mW8sT1uE6oLhJ,iv:0iC3fG5dN7pR4tA2vB9xK6yL1zM8nQ3w=,tag:E5rT7yU0iO2pA4sD6fG8hA==,type:str]
api_key: ENC[AES256_GCM,data:kL3zX5cV7bN9mQ0wE2rT4yU6,iv:iO8pA1sD3fG5hJ7kL9zX2cV4=,tag:bN6mQ8wE0rT2yU4iO6pA8s==,type:str]
sops:
    kms: []
    age:
        - recipient: age1ql3z7hjy54pw3hyww5ayyfg7zqgvc7w3j2elw8zmrj2kg5sfn9aqmcac8p
          enc: |
            -----BEGIN AGE ENCRYPTED FILE-----
            YWdlLWVuY3J5cHRpb24ub3JnL3YxCi0+IFgyNTUxOSBTVnJ6ZEZma1B4ZjBMUEhP
            -----END AGE ENCRYPTED FILE-----
    lastmodified: "2024-03-01T10:15:00Z"
    mac: ENC[AES256_GCM,data:abc123def456,iv:ghi789=,tag:jkl012==,type:str]
    version: 3.8.1
`, { refuse: true });
  add('Passwords.kdb', Buffer.concat([Buffer.from([0x03, 0xd9, 0xa2, 0x9a, 0x65, 0xfb, 0x4b, 0xb5, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00]), noise(1500, 41)]), { refuse: true });
  add('ENCRYPTED DRIVES.txt', `ENCRYPTED DRIVES – PASSWORDS
(all drives use AES-256, encrypted with VeraCrypt)

Samsung T7: T7!Vera-Crypt-2022
WD Passport: Wd#Passport-Blue-9
`, { secrets: ['T7!Vera-Crypt-2022', 'Wd#Passport-Blue-9'], keep: ['Samsung T7', 'WD Passport'] });
  add('id_rsa_backup.txt', `Backup of the old deploy key (passphrase below)

-----BEGIN ENCRYPTED PRIVATE KEY-----
MIIFHDBOBgkqhkiG9w0BBQ0wQTApBgkqhkiG9w0BBQwwHAQIx3m9K2pL4vT8AgIIAD
AMBggqhkiG9w0CCQUAMBQGCCqGSIb3DQMHBAj8nW1zR6yP3sASCBMgQ9kLmNpQrSt
-----END ENCRYPTED PRIVATE KEY-----

passphrase: Key!Pass-Phrase-2019
`, { secrets: ['Key!Pass-Phrase-2019'], keep: ['MIIFHDBOBgkqhkiG9w0BBQ0wQTApBgkqhkiG9w0BBQwwHAQIx3m9K2pL4vT8AgIIAD', 'Backup of the old deploy key'] });
  add('random-looking.txt', 'aGVsbG8gd29ybGQgdGhpcyBpcyBub3QgZW5jcnlwdGVk\nZ2l0aHViIHRva2VuIGdocF85ZksybVE3eEw0dlQ4bg==\nc3RyaXBlIHNrX2xpdmVfNTFIeFEyZUxrOXZUelI0dVk=\n',
    { secrets: ['aGVsbG8gd29ybGQgdGhpcyBpcyBub3QgZW5jcnlwdGVk', 'Z2l0aHViIHRva2VuIGdocF85ZksybVE3eEw0dlQ4bg==', 'c3RyaXBlIHNrX2xpdmVfNTFIeFEyZUxrOXZUelI0dVk='] });
}
