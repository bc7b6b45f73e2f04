// Spreadsheets people keep: many languages and character sets, headings, odd layouts, address columns.
import { csv } from './lib.mjs';

export default function (add) {
  const L = (file, enc, sep, header, rows, exp) => add(file, csv([header, ...rows], sep, '\r\n'), { enc, ...exp });

  L('Passwörter.csv', 'windows-1252', ';', ['Dienst', 'Benutzername', 'Passwort', 'Webseite', 'Bemerkung'], [
    ['Sparkasse', 'alice1987', 'Spk!Eiche-42', 'https://www.sparkasse-koelnbonn.de', 'Geheimfrage: Mädchenname der Mutter – Antwort: Schröder'],
    ['DB Navigator', 'alice.berg@web.de', 'Bahn#Ärger-2023', 'https://www.bahn.de', 'BahnCard-Nr. 7081 4101 2345 6789'],
    ['GMX', 'alice.berg@gmx.de', 'Gmx€Sonne99', 'https://www.gmx.net', ''],
  ], { secrets: ['Schröder'], keep: ['7081 4101 2345 6789'], pw: [['Sparkasse', 'Spk!Eiche-42'], ['DB Navigator', 'Bahn#Ärger-2023'], ['GMX', 'Gmx€Sonne99']], count: 3 });

  L('mots de passe.csv', 'windows-1252', ';', ['Site', 'Identifiant', 'Mot de passe', 'Remarques'], [
    ['Impots.gouv', '1234567890123', 'Fisc@lité-2024', 'Numéro fiscal de référence'],
    ['Crédit Agricole', '98765432101', 'Ca#Pomme-88', 'Code secret carte bancaire : 2749'],
    ['Ameli', '1 84 12 75 123 456 78', 'Sécu!Rité7', ''],
  ], { secrets: ['2749'], keep: ['Numéro fiscal de référence'], pw: [['Impots', 'Fisc@lité-2024'], ['Crédit Agricole', 'Ca#Pomme-88'], ['Ameli', 'Sécu!Rité7']], count: 3 });

  L('contraseñas.csv', 'utf8bom', ',', ['Sitio', 'Usuario', 'Contraseña', 'Notas'], [
    ['BBVA', 'alice.berg', 'Bbva$Toro-17', 'Clave de firma: 836412'],
    ['Movistar', '612345678', 'Mv!Azul-2020', 'PUK: 41938277'],
  ], { secrets: ['836412', '41938277'], pw: [['BBVA', 'Bbva$Toro-17'], ['Movistar', 'Mv!Azul-2020']], count: 2 });

  L('пароли.csv', 'windows-1251', ';', ['Сайт', 'Логин', 'Пароль', 'Примечание'], [
    ['Сбербанк Онлайн', 'alice_b', 'Sb3r!Медведь', 'ПИН-код карты: 5821'],
    ['Госуслуги', '+79161234567', 'Gos#Услуги-2022', 'Ответ на контрольный вопрос: Барсик'],
    ['Яндекс', 'alice.berg@yandex.ru', 'Yndx-Лиса-41', ''],
  ], { secrets: ['5821', 'Барсик'], pw: [['Сбербанк', 'Sb3r!Медведь'], ['Госуслуги', 'Gos#Услуги-2022'], ['Яндекс', 'Yndx-Лиса-41']], count: 3 });

  L('パスワード一覧.csv', 'shift_jis', ',', ['サイト名', 'ID', 'パスワード', 'メモ'], [
    ['楽天', 'alice_rakuten', 'Rkt!Sakura-33', '暗証番号 4096'],
    ['三井住友銀行', '12345678', 'Smbc#Fuji-2021', '第2暗証番号：7315'],
  ], { secrets: ['4096', '7315'], pw: [['楽天', 'Rkt!Sakura-33'], ['三井住友銀行', 'Smbc#Fuji-2021']], count: 2 });

  L('密码.csv', 'gbk', ',', ['网站', '用户名', '密码', '备注'], [
    ['支付宝', '13812345678', 'Zfb@Panda-66', '支付密码：739155'],
    ['淘宝', 'alice_tb', 'Tb!Bamboo-08', ''],
  ], { secrets: ['739155'], pw: [['支付宝', 'Zfb@Panda-66'], ['淘宝', 'Tb!Bamboo-08']], count: 2 });

  L('비밀번호.csv', 'euc-kr', ',', ['사이트', '아이디', '비밀번호', '메모'], [
    ['네이버', 'alice_nv', 'Nvr!Kimchi-12', '2차 비밀번호: 3381'],
    ['국민은행', 'alicekb', 'Kb#Hanok-74', '공인인증서 암호: Cert!Hanbok-5'],
  ], { secrets: ['3381', 'Cert!Hanbok-5'], pw: [['네이버', 'Nvr!Kimchi-12'], ['국민은행', 'Kb#Hanok-74']], count: 2 });

  L('senhas.csv', 'utf8', ';', ['Serviço', 'Usuário', 'Senha', 'Observações'], [
    ['Nubank', '123.456.789-09', 'Nu!Roxo-2023', 'Senha do cartão: 6612'],
    ['Gov.br', '123.456.789-09', 'Gov#Brasil-55', ''],
  ], { secrets: ['6612'], pw: [['Nubank', 'Nu!Roxo-2023'], ['Gov.br', 'Gov#Brasil-55']], count: 2 });

  L('password-personali.csv', 'windows-1252', ';', ['Sito', 'Nome utente', 'Password', 'Note'], [
    ['Poste Italiane', 'alice.berg', 'Pst!Gondola-4', 'Codice PosteID: 905531'],
    ['Intesa Sanpaolo', '12345678', 'Isp#Vespa-90', 'Conto cointestato con Marco'],
  ], { secrets: ['905531'], keep: ['Conto cointestato con Marco'], pw: [['Poste', 'Pst!Gondola-4'], ['Intesa', 'Isp#Vespa-90']], count: 2 });

  L('wachtwoorden.csv', 'utf8', ';', ['Website', 'Gebruikersnaam', 'Wachtwoord', 'Opmerkingen'], [
    ['DigiD', 'aberg', 'DgD!Tulp-2024', 'Sms-controle staat aan'],
    ['Rabobank', 'NL91RABO0123456789', 'Rb#Molen-33', 'Pincode: 4156'],
  ], { secrets: ['4156'], keep: ['NL91RABO0123456789'], pw: [['DigiD', 'DgD!Tulp-2024'], ['Rabobank', 'Rb#Molen-33']], count: 2 });

  L('hasła.csv', 'windows-1250', ';', ['Strona', 'Login', 'Hasło', 'Uwagi'], [
    ['mBank', '12345678', 'mB@nk-Żubr-7', 'PIN do karty: 7402'],
    ['Allegro', 'alice_pl', 'Alg!Łódź-2019', ''],
  ], { secrets: ['7402'], pw: [['mBank', 'mB@nk-Żubr-7'], ['Allegro', 'Alg!Łódź-2019']], count: 2 });

  L('şifreler.csv', 'windows-1254', ';', ['Site', 'Kullanıcı adı', 'Şifre', 'Notlar'], [
    ['Garanti BBVA', '12345678901', 'Grnt!Çay-55', 'Kart şifresi: 3906'],
    ['e-Devlet', '12345678901', 'eDvlt#Ğüneş8', ''],
  ], { secrets: ['3906'], pw: [['Garanti', 'Grnt!Çay-55'], ['e-Devlet', 'eDvlt#Ğüneş8']], count: 2 });

  L('κωδικοί.csv', 'windows-1253', ';', ['Ιστότοπος', 'Όνομα χρήστη', 'Κωδικός', 'Σημειώσεις'], [
    ['Τράπεζα Πειραιώς', 'alice_gr', 'Prs!Ελιά-21', 'PIN κάρτας: 8827'],
    ['Taxisnet', 'aberg', 'Tx#Ακρόπολη9', ''],
  ], { secrets: ['8827'], pw: [['Πειραιώς', 'Prs!Ελιά-21'], ['Taxisnet', 'Tx#Ακρόπολη9']], count: 2 });

  L('סיסמאות.csv', 'windows-1255', ',', ['אתר', 'שם משתמש', 'סיסמה', 'הערות'], [
    ['בנק לאומי', 'ab123', 'Lmi!Zayit-40', 'קוד סודי לכרטיס: 6140'],
    ['כללית', '012345678', 'Clt#Tamar-9', ''],
  ], { secrets: ['6140'], pw: [['לאומי', 'Lmi!Zayit-40'], ['כללית', 'Clt#Tamar-9']], count: 2 });

  L('كلمات المرور.csv', 'utf8', ',', ['الموقع', 'اسم المستخدم', 'كلمة المرور', 'ملاحظات'], [
    ['بنك الراجحي', 'alice_rj', 'Rjh!Nakhla-3', 'الرقم السري للبطاقة: 2093'],
    ['أبشر', '1012345678', 'Abs#Sahra-61', ''],
  ], { secrets: ['2093'], pw: [['الراجحي', 'Rjh!Nakhla-3'], ['أبشر', 'Abs#Sahra-61']], count: 2 });

  add('lösenord.txt', ['Tjänst\tAnvändarnamn\tLösenord\tAnteckningar', 'BankID\t19870412-1234\tBid!Älg-2022\tSäkerhetskod: 615204', 'Swish\t0701234567\tSw#Sill-77\t'].join('\r\n') + '\r\n',
    { enc: 'utf16le', secrets: ['615204'], pw: [['BankID', 'Bid!Älg-2022'], ['Swish', 'Sw#Sill-77']], count: 2 });

  L('mật khẩu.csv', 'utf8', ',', ['Trang web', 'Tên đăng nhập', 'Mật khẩu', 'Ghi chú'], [
    ['Vietcombank', 'alice_vcb', 'Vcb!Sen-2023', 'Mã PIN thẻ: 5573'],
    ['Zalo', '0912345678', 'Zl#Phở-88', ''],
  ], { secrets: ['5573'], pw: [['Vietcombank', 'Vcb!Sen-2023'], ['Zalo', 'Zl#Phở-88']], count: 2 });

  L('รหัสผ่าน.csv', 'utf8', ',', ['เว็บไซต์', 'ชื่อผู้ใช้', 'รหัสผ่าน', 'หมายเหตุ'], [
    ['กสิกรไทย', 'alice_k', 'Ksk!Chang-19', 'รหัส ATM: 3047'],
    ['Lazada', 'alice.th@gmail.com', 'Lzd#Tuk-42', ''],
  ], { secrets: ['3047'], pw: [['กสิกรไทย', 'Ksk!Chang-19'], ['Lazada', 'Lzd#Tuk-42']], count: 2 });

  L('jelszavak.csv', 'windows-1250', ';', ['Oldal', 'Felhasználónév', 'Jelszó', 'Megjegyzés'], [
    ['OTP Bank', 'alice_hu', 'Otp!Gulyás-6', 'Kártya PIN: 1769'],
    ['Ügyfélkapu', 'aberg', 'Ugy#Tőzsde-30', ''],
  ], { secrets: ['1769'], pw: [['OTP Bank', 'Otp!Gulyás-6'], ['Ügyfélkapu', 'Ugy#Tőzsde-30']], count: 2 });

  L('salasanat.csv', 'utf8', ';', ['Palvelu', 'Käyttäjätunnus', 'Salasana', 'Lisätiedot'], [
    ['Nordea', '12345678', 'Nrd!Sauna-88', 'Tunnuslukusovelluksen PIN: 20481'],
    ['Kela', 'aberg', 'Kla#Järvi-5', ''],
  ], { secrets: ['20481'], pw: [['Nordea', 'Nrd!Sauna-88'], ['Kela', 'Kla#Järvi-5']], count: 2 });

  L('kata sandi.csv', 'utf8', ',', ['Situs', 'Nama pengguna', 'Kata sandi', 'Catatan'], [
    ['BCA', 'alicebca', 'Bca!Komodo-5', 'PIN m-BCA: 640918'],
    ['Tokopedia', 'alice.id@gmail.com', 'Tkp#Batik-27', ''],
  ], { secrets: ['640918'], pw: [['BCA', 'Bca!Komodo-5'], ['Tokopedia', 'Tkp#Batik-27']], count: 2 });

  L('паролі.csv', 'utf8', ';', ['Сервіс', 'Логін', 'Пароль', 'Нотатки'], [
    ['Приват24', '+380501234567', 'Pr24!Калина', 'ПІН картки: 2530'],
    ['Дія', 'aberg', 'Dia#Соняшник-1', ''],
  ], { secrets: ['2530'], pw: [['Приват24', 'Pr24!Калина'], ['Дія', 'Dia#Соняшник-1']], count: 2 });

  L('पासवर्ड.csv', 'utf8', ',', ['वेबसाइट', 'उपयोगकर्ता नाम', 'पासवर्ड', 'टिप्पणी'], [
    ['SBI', 'alice_sbi', 'Sbi!Tiger-26', 'एटीएम पिन: 8814'],
    ['IRCTC', 'aliceberg', 'Irc#Rail-1853', ''],
  ], { secrets: ['8814'], pw: [['SBI', 'Sbi!Tiger-26'], ['IRCTC', 'Irc#Rail-1853']], count: 2 });

  L('passord.csv', 'utf8', ';', ['Tjeneste', 'Brukernavn', 'Passord', 'Notater'], [
    ['DNB', '12345678901', 'Dnb!Fjord-12', 'BankID-passord: Fjell#Vann-9'],
    ['Vipps', '91234567', 'Vp#Elg-2020', ''],
  ], { secrets: ['Fjell#Vann-9'], pw: [['DNB', 'Dnb!Fjord-12'], ['Vipps', 'Vp#Elg-2020']], count: 2 });

  L('hesla.csv', 'windows-1250', ';', ['Služba', 'Uživatelské jméno', 'Heslo', 'Poznámka'], [
    ['ČSOB', 'aberg', 'Csob!Pivo-31', 'PIN: 4402'],
    ['Seznam', 'alice@seznam.cz', 'Szn#Šťastný-7', ''],
  ], { secrets: ['4402'], pw: [['ČSOB', 'Csob!Pivo-31'], ['Seznam', 'Szn#Šťastný-7']], count: 2 });

  L('Bankzugänge.csv', 'windows-1252', ';', ['Bank', 'Benutzer', 'Kennwort', 'Geheimzahl', 'Kundennummer'], [
    ['Commerzbank', 'aberg', 'Cb!Koeln-21', '3382', '4711000123'],
    ['ING-DiBa', '1234567890', 'Ing#Löwe-55', '9017', '5500123'],
  ], { secrets: ['3382', '9017'], keep: ['4711000123', '5500123'], pw: [['Commerzbank', 'Cb!Koeln-21'], ['ING', 'Ing#Löwe-55']], count: 2 });

  L('accounts-uk.csv', 'utf8', ',', ['Site', 'Login', 'Pass phrase', 'Secret answer', 'Memorable word', 'Account no.'], [
    ['Barclays', 'aberg77', 'Barc!Eagle-Wing-5', 'Tottenham', 'marzipan', '40-11-62 31926819'],
    ['Nationwide', '1234567890', 'Nw#Building-Soc-2', 'Blackpool', 'lighthouse', '07-01-16 12345678'],
  ], { secrets: ['Tottenham', 'marzipan', 'Blackpool', 'lighthouse'], keep: ['40-11-62 31926819'], pw: [['Barclays', 'Barc!Eagle-Wing-5'], ['Nationwide', 'Nw#Building-Soc-2']], count: 2 });

  // headings in sheets
  add('Passwörter Familie.csv', csv([
    ['Passwörter Familie Berg – Stand März 2024', '', '', ''],
    ['', '', '', ''],
    ['Dienst', 'Benutzer', 'Passwort', 'Notiz'],
    ['Netflix', 'familie.berg@gmx.de', 'Nfx!Sofa-2024', 'Profil-PIN 5150'],
    ['Disney+', 'familie.berg@gmx.de', 'Dsn#Micky-8', ''],
  ], ';'), { secrets: ['5150'], keep: ['Passwörter Familie Berg – Stand März 2024'], pw: [['Netflix', 'Nfx!Sofa-2024'], ['Disney', 'Dsn#Micky-8']] });

  add('passwords.csv', csv([
    ['Website', 'Username', 'Password', 'Notes'],
    ['BANKING', '', '', ''],
    ['Chase', 'alice77', 'Ch!Oak-2024', ''],
    ['Ally', 'aberg', 'Ally#Pine-17', 'joint account'],
    ['SOCIAL MEDIA', '', '', ''],
    ['Instagram', 'alice.b', 'Ig!Fern-55', ''],
    ['Reddit', 'throwaway_ab', 'Rd#Moss-03', ''],
  ]), { keep: ['BANKING', 'SOCIAL MEDIA', 'joint account'], pw: [['Chase', 'Ch!Oak-2024'], ['Ally', 'Ally#Pine-17'], ['Instagram', 'Ig!Fern-55'], ['Reddit', 'Rd#Moss-03']] });

  add('My accounts.csv', csv([
    ['My accounts', '', '', '', '', ''],
    ['Last updated 2023-11-02', '', '', '', '', ''],
    ['', '', '', '', '', ''],
    ['Account', 'Email', 'Password', 'PIN', 'Security Question', 'Answer'],
    ['Verizon', 'alice@gmail.com', 'Vz!Red-2023', '4410', 'Favorite color', 'Teal-ish'],
    ['Comcast', 'alice@gmail.com', 'Xf#Wave-71', '', 'Street you grew up on', 'Maplewood Ave'],
    ['', '', '', '', '', ''],
  ]), { secrets: ['4410', 'Teal-ish', 'Maplewood Ave'], keep: ['Last updated 2023-11-02', 'Favorite color'], pw: [['Verizon', 'Vz!Red-2023'], ['Comcast', 'Xf#Wave-71']] });

  add('list.csv', 'gmail.com,alice.berg@gmail.com,Hx8!kdL02q\namazon.com,alice.berg@gmail.com,Amz#Lantern5\n',
    { secrets: ['Hx8!kdL02q', 'Amz#Lantern5'], keep: ['gmail.com', 'amazon.com'] });

  add('logins-by-column.csv', csv([
    ['', 'Gmail', 'Bank', 'Wi-Fi'],
    ['User', 'alice@gmail.com', 'alice01', ''],
    ['Password', 'Gm!Trans-1', 'Bk#Trans-2', 'Wf-Trans-3'],
    ['Notes', '', 'PIN 8106', ''],
  ]), { secrets: ['Gm!Trans-1', 'Bk#Trans-2', 'Wf-Trans-3', '8106'], keep: ['alice01'], pw: [['Gmail', 'Gm!Trans-1'], ['Bank', 'Bk#Trans-2']] });

  add('Zugangsdaten.csv', 'sep=;\r\n' + csv([
    ['Name', 'Benutzername', 'Passwort', 'URL'],
    ['Amazon', 'alice@web.de', 'Amz;Semi-9', 'https://www.amazon.de'],
    ['Otto', 'alice@web.de', 'Otto#Versand-3', 'https://www.otto.de'],
  ], ';', '\r\n'), { enc: 'windows-1252', pw: [['Amazon', 'Amz;Semi-9'], ['Otto', 'Otto#Versand-3']], count: 2 });

  add('accounts.tsv', ['Service\tEmail\tPassword\t2FA secret\tRecovery codes', 'GitHub\talice@berg.dev\tGh!Tab-2024\tEGDEBF4ZRF6RJHZ4\ta1b2c-3d4e5 f6a7b-8c9d0', 'npm\talice@berg.dev\tNpm#Tab-31\t\t'].join('\n') + '\n',
    { secrets: ['a1b2c-3d4e5', 'f6a7b-8c9d0'], pw: [['GitHub', 'Gh!Tab-2024'], ['npm', 'Npm#Tab-31']], totp: [['GitHub', 'EGDEBF4ZRF6RJHZ4']], count: 2 });

  add('old-accounts.csv', csv([
    ['Name', 'URL', 'Username', 'Password', 'Notes'],
    ['Old forum', 'https://forum.example.net', 'alice', '', 'pw: Forum!Old-11 (changed 2019)'],
    ['Library card', '', '', '', 'Card 29384756, PIN 1122'],
  ]), { secrets: ['Forum!Old-11', '1122'], keep: ['29384756'], count: 2 });

  // address columns holding other things
  add('home-network.csv', csv([
    ['Device', 'IP Address', 'MAC Address', 'User', 'Password', 'Notes'],
    ['FritzBox', '192.168.178.1', '3C:A6:2F:11:22:33', 'admin', 'Fb!Router-2024', 'WLAN key: 8472 9163 5520 7788 1034'],
    ['NAS', '192.168.178.20', '00:11:32:AA:BB:CC', 'alice', 'Nas#Disk-88', ''],
  ]), { secrets: ['8472 9163 5520 7788 1034'], keep: ['192.168.178.20', '00:11:32:AA:BB:CC'], pw: [['FritzBox', 'Fb!Router-2024'], ['NAS', 'Nas#Disk-88']], count: 2 });

  add('wallets.csv', csv([
    ['Wallet', 'Address', 'Private Key', 'Seed words'],
    ['Electrum', 'bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq', 'L1aW4aubDFB7yfras2S1mN3bqg9nwySY8nkoLmJebSLD5BWv3ENZ', 'pudding walnut lizard glimpse orphan velvet tribe saddle canyon hobby rocket jungle'],
    ['MetaMask', '0x71C7656EC7ab88b098defB751B7401B5f6d8976F', '', ''],
  ]), { secrets: ['L1aW4aubDFB7yfras2S1mN3bqg9nwySY8nkoLmJebSLD5BWv3ENZ', 'pudding', 'walnut', 'glimpse', 'orphan', 'velvet', 'saddle', 'canyon', 'jungle'], keep: ['bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq', '0x71C7656EC7ab88b098defB751B7401B5f6d8976F'], count: 2 });

  add('servers.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['NAS FTP', 'ftp://alice:FtpN4s!Otter@nas.local:21/', 'alice', 'FtpN4s!Otter', ''],
    ['Grafana', 'https://admin:Gr4f!Panel@grafana.home.arpa/', 'admin', '', ''],
  ]), { secrets: ['FtpN4s!Otter', 'Gr4f!Panel'], keep: ['nas.local', 'grafana.home.arpa'], pw: [['NAS FTP', 'FtpN4s!Otter']], count: 2 });

  add('email-accounts.csv', csv([
    ['Provider', 'Email address', 'Password', 'Recovery email'],
    ['Posteo', 'alice@posteo.de', 'Pst!Green-40', 'alice.backup@web.de'],
    ['Tutanota', 'alice@tuta.io (recovery code: 7f3a 91bc 22de 4f08 aa61 93c2 0b7e 5d14)', 'Tt#Shield-22', ''],
  ]), { secrets: ['7f3a 91bc 22de 4f08 aa61 93c2 0b7e 5d14'], keep: ['alice.backup@web.de'], pw: [['Posteo', 'Pst!Green-40'], ['Tutanota', 'Tt#Shield-22']], count: 2 });

  add('websites.csv', csv([
    ['Title', 'Website', 'Login', 'Password'],
    ['Wi-Fi at office', 'SSID AcmeGuest, key Acme-Guest-2024!', '', ''],
    ['Printer', 'http://10.0.0.55', 'admin', 'Pr1nt#Toner'],
  ]), { secrets: ['Acme-Guest-2024!'], keep: ['AcmeGuest'], pw: [['Printer', 'Pr1nt#Toner']], count: 2 });

  add('contacts-and-codes.csv', csv([
    ['Name', 'Address', 'Phone', 'Gate code', 'Notes'],
    ['Grandma', 'Am Markt 3, 50667 Köln', '+49 221 123456', '#4471*', 'key under the pot'],
    ['Holiday flat', 'Via Roma 12, Bari', '+39 080 555 1234', '2580', 'Wi-Fi: Casa-Sole / Sole2023!'],
  ]), { secrets: ['#4471*', '2580', 'Sole2023!'], keep: ['Am Markt 3, 50667 Köln', 'key under the pot'], count: 2 });
}
