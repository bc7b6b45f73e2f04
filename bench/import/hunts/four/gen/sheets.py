from common import add, csvtext

# Spreadsheets people keep, saved as CSV / text from Excel, LibreOffice, Numbers, Google Sheets.

add('Passwörter.csv', csvtext([
    ['Dienst', 'Benutzername', 'Passwort', 'Webseite', 'Bemerkung'],
    ['Bank', '', '', '', ''],
    ['Sparkasse', 'jd88123', 'Sp4rk!2024', 'https://www.sparkasse.de', 'PIN 4471'],
    ['Commerzbank', 'jdoe', 'C0mm#99', 'www.commerzbank.de', 'Telefon-Banking Geheimzahl 889922'],
    ['E-Mail', '', '', '', ''],
    ['GMX', 'jane@gmx.de', 'Gmx!Mail7', 'gmx.net', ''],
    ['Web.de', 'jane.doe@web.de', 'W3b-de-55', '', 'alte Adresse, nicht mehr benutzt'],
], sep=';', eol='\r\n'), 'German Excel sheet (Windows-1252, semicolons) with heading rows "Bank" and "E-Mail" between the entries',
    encoding='cp1252', secrets=['4471', '889922'], keep=['alte Adresse, nicht mehr benutzt', 'jane@gmx.de', 'gmx.net'],
    pw=[['Sparkasse', 'Sp4rk!2024'], ['Commerzbank', 'C0mm#99'], ['GMX', 'Gmx!Mail7'], ['Web.de', 'W3b-de-55']], count=4)

add('accounts - Sheet1.csv', csvtext([
    ['Site', 'Member #', 'Email', 'Password', 'Notes'],
    ['Lufthansa Miles&More', '992200114455', 'jd@example.com', 'Lh!Miles1', 'Senator until 2025'],
    ['Marriott Bonvoy', '118822334', 'jd@example.com', 'B0nv0y#m', ''],
    ['Costco', '111 222 333 444', '', '', 'card in wallet'],
    ['AAA', '429 012 345678 9', 'jd@example.com', 'AAA-Road!9', 'roadside: 1-800-222-4357'],
]), 'Google Sheets export with a member-number column (not secret) and some rows without a password',
    keep=['992200114455', '118822334', '111 222 333 444', '429 012 345678 9', 'Senator until 2025', 'card in wallet',
          'roadside: 1-800-222-4357'],
    pw=[['Lufthansa Miles&More', 'Lh!Miles1'], ['Marriott Bonvoy', 'B0nv0y#m'], ['AAA', 'AAA-Road!9']], count=4)

add('My Accounts.csv', csvtext([
    ['Account', 'Username', 'Password', 'PIN', 'Security Q', 'Security A', 'Card Number', 'Exp', 'CVV', 'Phone'],
    ['Wells Fargo', 'jdoe_wf', 'W3lls!Fargo', '6612', 'Mother maiden name', 'Hutchinson', '4024007198964305', '09/26', '219', '800-869-3557'],
    ['Target RedCard', 'jane.doe@gmail.com', 'T@rget-Red1', '', '', '', '5105105105105100', '01/27', '808', ''],
    ['T-Mobile', '2125550199', 'TMob!le-22', '90210', 'First school', 'Lincoln Elementary', '', '', '', '611'],
]), 'Excel sheet with PIN, security answer, card number and CVV columns',
    secrets=['6612', 'Hutchinson', '4024007198964305', '219', '5105105105105100', '808', '90210', 'Lincoln Elementary'],
    keep=['Mother maiden name', '09/26', '800-869-3557', 'First school'],
    pw=[['Wells Fargo', 'W3lls!Fargo'], ['Target RedCard', 'T@rget-Red1'], ['T-Mobile', 'TMob!le-22']], count=3)

add('mots de passe.txt', ('Site\tIdentifiant\tMot de passe\tCode PIN\tRemarques\r\n'
                          'Crédit Agricole\t01234567890\tCr3dit#Agri\t5528\tcarte bleue perdue en 2022\r\n'
                          'Free\tjdupont\tFr33box!\t\tcode wifi : Freebox-Ab12Cd\r\n'
                          'SNCF Connect\tjean.dupont@free.fr\tSncf!Voyage\t\tcarte Avantage n° 290011223344\r\n'),
    'Excel "Unicode text" (UTF-16 with BOM, tabs) with French headers, a PIN column and a wifi code in remarks',
    encoding='utf-16-le', bom=True, secrets=['5528', 'Freebox-Ab12Cd'],
    keep=['01234567890', 'carte bleue perdue en 2022', '290011223344', 'jean.dupont@free.fr'],
    pw=[['Crédit Agricole', 'Cr3dit#Agri'], ['Free', 'Fr33box!'], ['SNCF Connect', 'Sncf!Voyage']], count=3)

add('пароли.csv', csvtext([
    ['Сайт', 'Логин', 'Пароль', 'Примечание'],
    ['Госуслуги', 'ivanov@mail.ru', 'G0sU$lugi1', 'кодовое слово Берёза'],
    ['Тинькофф', '+79161234567', 'Tink0ff!', 'ПИН 8031'],
    ['Яндекс', 'ivanov.i', 'Ya!ndex-77', 'почта и диск'],
], sep=';', eol='\r\n'), 'Russian sheet in Windows-1251 with a code word and a PIN in notes',
    encoding='cp1251', secrets=['Берёза', '8031'], keep=['почта и диск', 'ivanov@mail.ru', 'Госуслуги'],
    pw=[['Госуслуги', 'G0sU$lugi1'], ['Тинькофф', 'Tink0ff!'], ['Яндекс', 'Ya!ndex-77']], count=3)

add('パスワード一覧.csv', csvtext([
    ['サイト名', 'ID', 'パスワード', 'メモ'],
    ['楽天市場', 'taro@example.jp', 'Rakuten#88', '暗証番号 8252'],
    ['Amazon.co.jp', 'taro@example.jp', 'Amzn!jp-33', 'プライム会員'],
    ['ゆうちょ', '1234-5678-9012', 'Yucho!2024', '合言葉：ふじさん'],
], eol='\r\n'), 'Japanese sheet in Shift_JIS with PIN and passphrase in the memo column',
    encoding='shift_jis', secrets=['8252', 'ふじさん'], keep=['プライム会員', '1234-5678-9012', '楽天市場'],
    pw=[['楽天市場', 'Rakuten#88'], ['Amazon.co.jp', 'Amzn!jp-33'], ['ゆうちょ', 'Yucho!2024']], count=3)

add('密码.csv', csvtext([
    ['网站', '用户名', '密码', '备注'],
    ['支付宝', '13800138000', 'Zfb@2023x', '支付密码 665201'],
    ['淘宝', 'xiaoming88', 'Tb!Shop-66', '绑定手机 13800138000'],
    ['微信', 'wxid_abc123', 'Wx#Chat-99', ''],
], eol='\r\n'), 'Chinese sheet in GBK with a payment PIN in the note',
    encoding='gbk', secrets=['665201'], keep=['绑定手机 13800138000', 'xiaoming88', '支付宝'],
    pw=[['支付宝', 'Zfb@2023x'], ['淘宝', 'Tb!Shop-66'], ['微信', 'Wx#Chat-99']], count=3)

add('비밀번호.csv', csvtext([
    ['사이트', '아이디', '비밀번호', '메모'],
    ['국민은행', 'kim1234', 'Kb!Bank-12', '공인인증서 비밀번호 Cert!2023ko'],
    ['카카오', 'kim@kakao.com', 'Kak@o-77', '보안카드는 서랍에'],
], eol='\r\n'), 'Korean sheet in EUC-KR with a certificate password in the memo',
    encoding='euc-kr', secrets=['Cert!2023ko'], keep=['보안카드는 서랍에', 'kim1234'],
    pw=[['국민은행', 'Kb!Bank-12'], ['카카오', 'Kak@o-77']], count=2)

add('hasla.csv', csvtext([
    ['Strona', 'Login', 'Hasło', 'Uwagi'],
    ['PKO BP', '12345678', 'Pk0!Bp-pl', 'PIN do karty 7702, karta w portfelu'],
    ['Allegro', 'jan.kowalski', 'Allegr0!2024', 'zakupy'],
    ['ePUAP', 'jkowalski', 'ePuap#Gov1', 'profil zaufany'],
], sep=';', eol='\r\n'), 'Polish sheet in Windows-1250 with a card PIN in a clause',
    encoding='cp1250', secrets=['7702'], keep=['karta w portfelu', 'profil zaufany', 'jan.kowalski'],
    pw=[['PKO BP', 'Pk0!Bp-pl'], ['Allegro', 'Allegr0!2024'], ['ePUAP', 'ePuap#Gov1']], count=3)

add('κωδικοί.csv', csvtext([
    ['Ιστότοπος', 'Όνομα χρήστη', 'Κωδικός', 'Σημειώσεις'],
    ['Eurobank', 'gpapadopoulos', 'Eur0!bank', 'PIN κάρτας 4519'],
    ['Cosmote', '6971234567', 'C0smote#gr', 'λογαριασμός κινητού'],
], eol='\r\n'), 'Greek sheet in ISO-8859-7 with a card PIN in notes',
    encoding='iso8859_7', secrets=['4519'], keep=['λογαριασμός κινητού', 'gpapadopoulos'],
    pw=[['Eurobank', 'Eur0!bank'], ['Cosmote', 'C0smote#gr']], count=2)

add('סיסמאות.csv', csvtext([
    ['אתר', 'שם משתמש', 'סיסמה', 'הערות'],
    ['בנק לאומי', 'yossi.c', 'Leum!2024', 'קוד סודי 3107'],
    ['כללית', '012345678', 'Clalit!1x', 'תעודת זהות כשם משתמש'],
], eol='\r\n'), 'Hebrew sheet in Windows-1255 with a secret code in notes',
    encoding='cp1255', secrets=['3107'], keep=['תעודת זהות כשם משתמש', 'yossi.c'],
    pw=[['בנק לאומי', 'Leum!2024'], ['כללית', 'Clalit!1x']], count=2)

add('logins-combined.csv', csvtext([
    ['Site', 'Login', 'Password'],
    ['Chase', 'jane@x.com / PIN 5561', 'Ch4se!!x'],
    ['Hulu', 'jdoe (pw same as gmail: Gm!1l-2020)', ''],
    ['Old forum', 'user: jd99 pass: Qq!88ww', ''],
    ['Verizon', 'jdoe.vz', 'Vz!2024net'],
]), 'Sheet whose Login cells hold more than a user name: a PIN, a password in parentheses, "user: pass:"',
    secrets=['5561', 'Gm!1l-2020', 'Qq!88ww'], keep=['jane@x.com', 'jd99', 'jdoe.vz', 'same as gmail'],
    pw=[['Chase', 'Ch4se!!x'], ['Verizon', 'Vz!2024net']], count=4)

add('home-it.csv', csvtext([
    ['Name', 'Address', 'User', 'Password'],
    ['Router', '10.0.0.1 (web login root / Tz9#kk-r00t)', 'admin', 'Adm!nRout3r'],
    ['Gym', '12 Rose Lane, door code 3321', 'jdoe', 'Gym!Pass1'],
    ['Printer', 'app only', '', 'Pr1nt#er'],
    ['Bank app', 'https://app.bank.example', 'jd', 'B@nkApp-9'],
]), 'Sheet whose address column holds a login with a password, a street with a door code, and text',
    secrets=['Tz9#kk-r00t', '3321'], keep=['10.0.0.1', '12 Rose Lane', 'app only', 'https://app.bank.example'],
    pw=[['Router', 'Adm!nRout3r'], ['Gym', 'Gym!Pass1'], ['Printer', 'Pr1nt#er'], ['Bank app', 'B@nkApp-9']], count=4)

add('wallet-and-logins.csv', csvtext([
    ['CARDS', '', '', '', ''],
    ['Card', 'Number', 'Expiry', 'CVV', 'PIN'],
    ['Chase Sapphire', '4147 2020 1234 5678', '03/27', '662', '1954'],
    ['Citi Double', '5424 1802 7979 1732', '10/26', '071', '8840'],
    ['', '', '', '', ''],
    ['LOGINS', '', '', '', ''],
    ['Site', 'User', 'Password', '', ''],
    ['Chase', 'jdoe_chase', 'Ch@se!Login', '', ''],
    ['Citi', 'jdoe_citi', 'C1ti#Login', '', ''],
]), 'One sheet with two tables under headings CARDS and LOGINS, each with its own header row',
    secrets=['4147 2020 1234 5678', '662', '1954', '5424 1802 7979 1732', '071', '8840'],
    keep=['03/27', '10/26', 'jdoe_chase', 'jdoe_citi'],
    pw=[['Chase', 'Ch@se!Login'], ['Citi', 'C1ti#Login']], count=4)

add('contraseñas.tsv', ('Sitio\tUsuario\tContraseña\tNotas\n'
                        'Categoría: Bancos\t\t\t\n'
                        'Santander\t12345678Z\tS4nt!89es\tfirma electrónica 442211\n'
                        'ING\t12345678Z\tIng#es-01\t\n'
                        'Categoría: Compras\t\t\t\n'
                        'El Corte Inglés\tana.garcia@gmail.com\tEci!Compra2\ttarjeta cliente 0099887766\n'),
    'Spanish tab-separated sheet with "Categoría:" heading rows and a signing code in a note',
    secrets=['442211'], keep=['0099887766', 'ana.garcia@gmail.com'],
    pw=[['Santander', 'S4nt!89es'], ['ING', 'Ing#es-01'], ['El Corte Inglés', 'Eci!Compra2']], count=3)

add('password_casa.csv', csvtext([
    ['Servizio', 'Codice cliente', 'Utente', 'Password', 'PIN', 'Note'],
    ['Enel Energia', '0012345678', 'mario.rossi@libero.it', 'En3l!Luce', '', 'bolletta ogni due mesi'],
    ['Poste Italiane', '', 'mrossi', 'P0ste#It', '1987', 'codice PosteID 554433'],
    ['Fastweb', 'FW-9988776', 'mrossi.fw', 'F@stweb1', '', ''],
], sep=';'), 'Italian sheet with a customer-code column, a PIN column and a PosteID code in the note',
    secrets=['1987', '554433'], keep=['0012345678', 'FW-9988776', 'bolletta ogni due mesi'],
    pw=[['Enel Energia', 'En3l!Luce'], ['Poste Italiane', 'P0ste#It'], ['Fastweb', 'F@stweb1']], count=3)

add('senhas.csv', csvtext([
    ['Site', 'Usuário', 'Senha', 'Observações'],
    ['Nubank', '123.456.789-09', 'Nub@nk-22', "senha do cartão 4432 e frase secreta 'gato preto'"],
    ['Itaú', 'ag 1234 cc 56789-0', 'It@u!2024', 'token no celular'],
]), 'Brazilian sheet: card password and passphrase inside one sentence, agency/account in the user cell',
    secrets=['4432', 'gato preto'], keep=['123.456.789-09', 'ag 1234 cc 56789-0', 'token no celular'],
    pw=[['Nubank', 'Nub@nk-22'], ['Itaú', 'It@u!2024']], count=2)

add('list.csv', csvtext([
    ['Gmail', 'jane@gmail.com', 'Gm4il!x-22'],
    ['Netflix', 'jane@gmail.com', 'Flix#2023nf'],
    ['Spotify', 'janed', 'Sp0t-Ify!9'],
]), 'Sheet without a header row: name, user, password',
    secrets=['Gm4il!x-22', 'Flix#2023nf', 'Sp0t-Ify!9'], keep=['jane@gmail.com', 'janed'], count=3)

add('2fa-accounts.csv', csvtext([
    ['Website', 'Email', 'Password', '2FA backup codes', 'Recovery email', 'Phone'],
    ['GitHub', 'jane@x.com', 'Gh!Back-22', '7f3a1-b9c2d 0e4f8-a7b6c 93d2e-1f0a4', 'jane.alt@y.com', '555-0110'],
    ['Twitter', 'jane@x.com', 'Tw!tter-22', 'x8k2m9p4q7r3', '', '555-0110'],
]), 'Sheet with a "2FA backup codes" column',
    secrets=['7f3a1-b9c2d', '0e4f8-a7b6c', '93d2e-1f0a4', 'x8k2m9p4q7r3'], keep=['jane.alt@y.com', '555-0110'],
    pw=[['GitHub', 'Gh!Back-22'], ['Twitter', 'Tw!tter-22']], count=2)

add('Lösenord.csv', csvtext([
    ['Tjänst', 'Användarnamn', 'Lösenord', 'Kommentar'],
    ['Swedbank', '198001011234', 'Swed!bank8', 'Bankdosa-kod 5530'],
    ['Skatteverket', '198001011234', '', 'logga in med BankID'],
], sep=';', eol='\r\n'), 'Swedish sheet in Latin-1 with a code in the comment',
    encoding='latin-1', secrets=['5530'], keep=['logga in med BankID', '198001011234'],
    pw=[['Swedbank', 'Swed!bank8']], count=2)

add('salasanat.csv', csvtext([
    ['Palvelu', 'Käyttäjätunnus', 'Salasana', 'Lisätiedot'],
    ['Nordea', '12345678', 'N0rdea!fi', 'Tunnusluku 8802'],
    ['Kela', '010180-123A', 'K3la#fi', 'henkilötunnus tunnuksena'],
], sep=';'), 'Finnish sheet with a key number in the extra-info column',
    secrets=['8802'], keep=['henkilötunnus tunnuksena', '010180-123A'],
    pw=[['Nordea', 'N0rdea!fi'], ['Kela', 'K3la#fi']], count=2)

add('jelszavak.csv', csvtext([
    ['Oldal', 'Felhasználónév', 'Jelszó', 'Megjegyzés'],
    ['OTP Bank', 'kovacs.janos', 'Otp!Bank-hu', 'kártya PIN kód: 6170'],
    ['Ügyfélkapu', 'kovacsj', 'Ugyf3l#kapu', ''],
], sep=';', eol='\r\n'), 'Hungarian sheet in Windows-1250 with a card PIN in the remark',
    encoding='cp1250', secrets=['6170'], keep=['kovacs.janos'],
    pw=[['OTP Bank', 'Otp!Bank-hu'], ['Ügyfélkapu', 'Ugyf3l#kapu']], count=2)

add('matkhau.csv', csvtext([
    ['Trang web', 'Tên đăng nhập', 'Mật khẩu', 'Ghi chú'],
    ['Vietcombank', 'nguyenvana', 'Vcb!2024vn', 'Mã PIN: 6612'],
    ['Shopee', '0912345678', 'Sh0pee#vn', 'ví điện tử'],
]), 'Vietnamese sheet with a PIN after a label in the note',
    secrets=['6612'], keep=['ví điện tử', '0912345678'],
    pw=[['Vietcombank', 'Vcb!2024vn'], ['Shopee', 'Sh0pee#vn']], count=2)

add('كلمات المرور.csv', csvtext([
    ['الموقع', 'اسم المستخدم', 'كلمة المرور', 'ملاحظات'],
    ['مصرف الراجحي', 'ahmed.k', 'R@jhi-2024', 'الرقم السري للبطاقة 7731'],
    ['أبشر', '1012345678', 'Absh3r!sa', 'رقم الهوية'],
]), 'Arabic sheet with the card PIN in the notes',
    secrets=['7731'], keep=['رقم الهوية', 'ahmed.k'],
    pw=[['مصرف الراجحي', 'R@jhi-2024'], ['أبشر', 'Absh3r!sa']], count=2)

add('rahasia.csv', csvtext([
    ['Situs', 'Nama pengguna', 'Kata sandi', 'Catatan'],
    ['BCA', 'budi1234', 'Bca!Klik-88', 'PIN ATM 2290, m-BCA pin 551122'],
    ['Tokopedia', 'budi@gmail.com', 'T0ko#pedia', ''],
]), 'Indonesian sheet with two PINs in one note',
    secrets=['2290', '551122'], keep=['budi1234'],
    pw=[['BCA', 'Bca!Klik-88'], ['Tokopedia', 'T0ko#pedia']], count=2)

add('thai-passwords.csv', csvtext([
    ['เว็บไซต์', 'ชื่อผู้ใช้', 'รหัสผ่าน', 'หมายเหตุ'],
    ['กสิกรไทย', 'somchai.k', 'Kbank!th-1', 'รหัส ATM 4098'],
    ['Lazada', 'somchai@gmail.com', 'L@zada-th', 'ที่อยู่จัดส่งบ้าน'],
], eol='\r\n'), 'Thai sheet in Windows-874 with an ATM code in notes',
    encoding='cp874', secrets=['4098'], keep=['ที่อยู่จัดส่งบ้าน', 'somchai.k'],
    pw=[['กสิกรไทย', 'Kbank!th-1'], ['Lazada', 'L@zada-th']], count=2)

add('паролі.csv', csvtext([
    ['Сайт', 'Логін', 'Пароль', 'Примітки'],
    ['Приват24', '+380671234567', 'Pr1vat!24', 'ПІН картки 5082'],
    ['Дія', 'petrenko', 'Diia#2024', 'підпис у смартфоні'],
], sep=';'), 'Ukrainian sheet in KOI8-U with a card PIN in notes',
    encoding='koi8_u', secrets=['5082'], keep=['підпис у смартфоні', 'petrenko'],
    pw=[['Приват24', 'Pr1vat!24'], ['Дія', 'Diia#2024']], count=2)

add('logins-old-and-new.csv', csvtext([
    ['Site', 'Username', 'Password', 'Password (old)', 'Changed'],
    ['Yahoo', 'jdoe@yahoo.com', 'Yah00!new', 'Yah00!old-2019', '2024-01-10'],
    ['Dropbox', 'jdoe@yahoo.com', 'Dr0pb0x#new', 'Dr0pb0x#2018', '2023-06-01'],
]), 'Sheet with current and old password columns',
    secrets=['Yah00!old-2019', 'Dr0pb0x#2018'], keep=['2024-01-10'],
    pw=[['Yahoo', 'Yah00!new'], ['Dropbox', 'Dr0pb0x#new']], count=2)

add('cards-notes.csv', csvtext([
    ['Name', 'Website', 'Login', 'Password', 'Notes'],
    ['Discover', 'https://www.discover.com', 'jdoe_disc', 'D1sc0ver!', 'Card PIN:\n0419\nreplace card in 2026'],
    ['Amex', 'https://www.americanexpress.com', 'jdoe_amex', 'Am3x!Gold', 'CID on front\n4421'],
]), 'Sheet whose notes cells put the PIN / CID on the line under its label',
    secrets=['0419', '4421'], keep=['replace card in 2026'],
    pw=[['Discover', 'D1sc0ver!'], ['Amex', 'Am3x!Gold']], count=2)

add('insurance and ids.csv', csvtext([
    ['Provider', 'Customer ID', 'Policy number', 'Account number', 'IBAN', 'Login', 'Password'],
    ['Allianz', 'C-77120', 'POL-2024-55831', '', '', 'jdoe', 'All!anz-24'],
    ['N26', '', '', '7766554433', 'DE89 3704 0044 0532 0130 00', 'jane@n26.example', 'N26#Mobile'],
]), 'Sheet with customer, policy, account and IBAN columns (kept, not secret)',
    keep=['C-77120', 'POL-2024-55831', '7766554433', 'DE89 3704 0044 0532 0130 00'],
    pw=[['Allianz', 'All!anz-24'], ['N26', 'N26#Mobile']], count=2)

add('pwds.csv', csvtext([
    ['Site', 'Username/Email', 'Password/PIN', 'Comment'],
    ['Apple ID', 'jane@icloud.com', 'Appl3!D-22', ''],
    ['Phone unlock', '', '482913', 'the work phone'],
    ['Garage', '', '7741', 'keypad outside'],
]), 'Sheet with a combined "Password/PIN" column',
    secrets=['482913', '7741'], keep=['keypad outside', 'the work phone'],
    pw=[['Apple ID', 'Appl3!D-22'], ['Phone unlock', '482913'], ['Garage', '7741']], count=3)
