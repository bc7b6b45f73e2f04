from common import add, csvtext

# ---------------------------------------------------------------- Chrome / Edge
add('Chrome Passwords.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['accounts.google.com', 'https://accounts.google.com/signin/v2', 'jane.doe@gmail.com', 'Gx7!pq2Lm', ''],
    ['192.168.0.1', 'http://192.168.0.1/login.html', 'admin', 'R0uter#55',
     'Wifi key is pumpkin-Orbit-77, guest network key is Lemon9Tree'],
    ['banking.sparkasse.de', 'https://banking.sparkasse.de/', 'jd88123', 'Sp4rk!2024',
     'Telefon-PIN: 58213, TAN-Liste im Schrank'],
]), 'Chrome export whose notes hold a wifi key and a phone PIN inside sentences',
    secrets=['pumpkin-Orbit-77', 'Lemon9Tree', '58213'],
    keep=['jane.doe@gmail.com', 'guest network', 'TAN-Liste im Schrank', 'http://192.168.0.1/login.html'],
    pw=[['accounts.google.com', 'Gx7!pq2Lm'], ['192.168.0.1', 'R0uter#55'], ['banking.sparkasse.de', 'Sp4rk!2024']],
    count=3)

add('Chrome Passwords (ru).csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['online.sberbank.ru', 'https://online.sberbank.ru/', 'ivanov77', 'Sb3r!2023x',
     'Кодовое слово для звонка в банк: Ромашка77\nПИН-код карты 6620, карта в синем кошельке'],
    ['gosuslugi.ru', 'https://esia.gosuslugi.ru/', '+79161234567', 'G0sU$lugi1', 'СНИЛС 112-233-445 95'],
]), 'Chrome export, notes in Russian: a code word after a colon and a card PIN in a clause',
    secrets=['Ромашка77', '6620'],
    keep=['карта в синем кошельке', '112-233-445 95', '+79161234567'],
    pw=[['online.sberbank.ru', 'Sb3r!2023x'], ['gosuslugi.ru', 'G0sU$lugi1']], count=2)

add('Chrome Passwords tr.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['turkiye.gov.tr', 'https://giris.turkiye.gov.tr/', '12345678901', 'Edevlet!06',
     'e-Devlet şifresi değişti, yeni PIN kodu 3306, eski şifre Kızılay1923'],
    ['ziraatbank.com.tr', 'https://www.ziraatbank.com.tr/', 'ayse.k', 'Z1raat#tr', 'Kart şifresi: 9051'],
]), 'Chrome export, Turkish notes with a PIN and an old password in clauses after commas',
    secrets=['3306', 'Kızılay1923', '9051'], keep=['e-Devlet', '12345678901'],
    pw=[['turkiye.gov.tr', 'Edevlet!06'], ['ziraatbank.com.tr', 'Z1raat#tr']], count=2)

# ---------------------------------------------------------------- Firefox
add('logins.csv', csvtext([
    ['url', 'username', 'password', 'httpRealm', 'formActionOrigin', 'guid', 'timeCreated', 'timeLastUsed',
     'timePasswordChanged'],
    ['https://nas.home.arpa:5001', 'jane', 'Syn0logy!nas', 'Synology DiskStation', '', '{6d0b4a1c-3f0e-4a8e-9d62-1b2f2c0f3e11}',
     '1699000000000', '1700000000000', '1699000000000'],
    ['https://www.reddit.com', 'throwaway_jd', 'r3ddit-Throw!', '', 'https://www.reddit.com', '{0c9a7b55-23aa-4f10-8b1e-5e2f0d9a8c44}',
     '1690000000000', '1700000000000', '1690000000000'],
    ['https://login.live.com', 'jane.doe@outlook.com', 'Outl00k#Live', '', 'https://login.live.com', '{91e4f2d3-6a1b-4c5d-8e7f-0a1b2c3d4e5f}',
     '1680000000000', '1700000000000', '1680000000000'],
], quote_all=True, eol='\r\n'), 'Firefox export with an HTTP realm entry',
    keep=['Synology DiskStation', 'throwaway_jd', 'https://nas.home.arpa:5001'],
    pw=[[0, 'Syn0logy!nas'], [1, 'r3ddit-Throw!'], [2, 'Outl00k#Live']], count=3)

# ---------------------------------------------------------------- Bitwarden CSV
add('bitwarden_export_20240311.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username',
     'login_password', 'login_totp'],
    ['Finance', '1', 'login', 'Chase',
     'Security questions:\nFirst car? Corolla1998\nStreet you grew up on: Maplewood Ave',
     'Account no: 000123456789\nPIN: 9902', '0', 'https://secure.chase.com', 'jdoe77', 'Ch@se-Me-2!', ''],
    ['Finance', '', 'login', 'Vanguard', 'Recovery key:\nK7RD-9QXB-22MF-P0LW\n\nalso printed, in the safe',
     '', '0', 'https://investor.vanguard.com', 'jdoe_invest', 'V@ngu4rd!', ''],
    ['', '', 'note', 'Home', 'Garage door code 8841#\nAlarm disarm 2580\nNeighbour Tom 555-0182', '', '0',
     '', '', '', ''],
]), 'Bitwarden CSV: answers to security questions on the lines of a note, a recovery key on the line after its label, door and alarm codes in a note',
    secrets=['Corolla1998', 'Maplewood Ave', '9902', 'K7RD-9QXB-22MF-P0LW', '8841#', '2580'],
    keep=['000123456789', 'also printed, in the safe', 'Neighbour Tom 555-0182', 'First car?'],
    pw=[['Chase', 'Ch@se-Me-2!'], ['Vanguard', 'V@ngu4rd!']], count=3)

add('bitwarden_export_de.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username',
     'login_password', 'login_totp'],
    ['Bank', '', 'login', 'Volksbank', 'Karte liegt im Tresor',
     'Geheimzahl: 4410\nKundennummer: 88812231\nSicherheitsfrage: Lieblingsessen\nAntwort: Spätzle mit Soß',
     '0', 'https://www.vr.de', 'VR-88812231', 'V0lks!bank', ''],
    ['Bank', '', 'login', 'PayPal', 'Altes Passwort: Sommer2019!\nNeues seit 03/2024', '', '0',
     'https://www.paypal.com/de', 'jane.doe@web.de', 'P@yP4l-neu', 'JBSWY3DPEHPK3PXP'],
]), 'Bitwarden CSV in German: custom fields with PIN and security answer, an old password in the note',
    secrets=['4410', 'Spätzle mit Soß', 'Sommer2019!'],
    keep=['88812231', 'Karte liegt im Tresor', 'Lieblingsessen', 'Neues seit 03/2024'],
    pw=[['Volksbank', 'V0lks!bank'], ['PayPal', 'P@yP4l-neu']], totp=[['PayPal', 'JBSWY3DPEHPK3PXP']], count=2)

add('bitwarden_seed_note.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username',
     'login_password', 'login_totp'],
    ['Crypto', '', 'note', 'Ledger Nano X',
     'Bought Dec 2022. Recovery phrase (24 words):\n'
     'witch collapse practice feed shame open despair creek road again ice least '
     'rural verify tail exact gown spoon dune bicycle bulk crater moral hybrid\n'
     'Device PIN is 5 8 2 9 0 1', '', '0', '', '', '', ''],
    ['Crypto', '', 'login', 'Kraken', 'Master key (for support calls): Kr-MK-99xq-ppL2', '', '0',
     'https://www.kraken.com', 'jd_kraken', 'Kr@ken-2024!', ''],
]), 'Bitwarden CSV: a hardware-wallet seed phrase and a spaced device PIN in a note, a support master key after a colon',
    secrets=['witch collapse practice feed shame open despair creek road again ice least rural verify tail exact gown spoon dune bicycle bulk crater moral hybrid',
             '5 8 2 9 0 1', 'Kr-MK-99xq-ppL2'],
    keep=['Bought Dec 2022'], pw=[['Kraken', 'Kr@ken-2024!']], count=2)

add('bitwarden_ssh_key.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username',
     'login_password', 'login_totp'],
    ['Servers', '', 'note', 'deploy key (unencrypted)',
     '-----BEGIN OPENSSH PRIVATE KEY-----\n'
     'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\n'
     'QyNTUxOQAAACB3kq0hF6Nq0u6uYv8xq5o0ZVh6nR0m7cR0zZK1Yb9kqwAAAJj0x9pP9Mfa\n'
     'TwAAAAtzc2gtZWQyNTUxOQAAACB3kq0hF6Nq0u6uYv8xq5o0ZVh6nR0m7cR0zZK1Yb9kqw\n'
     '-----END OPENSSH PRIVATE KEY-----\n', '', '0', '', '', '', ''],
    ['Servers', '', 'login', 'vps root', 'IPv4 203.0.113.7, passphrase for the key above: Dep!oyKey-77',
     '', '0', 'ssh://203.0.113.7', 'root', 'Vps#Root-2024', ''],
]), 'Bitwarden CSV: a note holding a plain private key and its passphrase in a clause',
    secrets=['b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', 'Dep!oyKey-77'],
    keep=['203.0.113.7', 'BEGIN OPENSSH PRIVATE KEY'], pw=[['vps root', 'Vps#Root-2024']], count=2)

# ---------------------------------------------------------------- LastPass
add('lastpass_export.csv', csvtext([
    ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
    ['https://www.amazon.com', 'jane.doe@gmail.com', 'Amz!2024pw', '', 'Recovery codes:\n8f2k-9d3m\n7hq1-x0pa\nzz31-lk9e', 'Amazon', 'Shopping', '0'],
    ['http://sn', '', '', '',
     'NoteType:Credit Card\nLanguage:en-US\nName on Card:Jane Doe\nType:Visa\nNumber:4556737586899855\nSecurity Code:381\n'
     'Start Date:,\nExpiration Date:January,2027\nNotes:PIN 7714 - only for ATM', 'Visa Platinum', 'Wallet', '0'],
    ['http://sn', '', '', '',
     'NoteType:Bank Account\nLanguage:en-US\nBank Name:First Federal\nAccount Type:Checking\nRouting Number:011000015\n'
     'Account Number:7766554433\nSWIFT Code:FFEDUS33\nIBAN Number:\nPin:2290\nBranch Address:12 Main St, Springfield\n'
     'Branch Phone:555-0100\nNotes:', 'Checking', 'Wallet', '0'],
    ['http://sn', '', '', '', 'Wifi at mom\'s: the network is "Casa", key is Blue-Heron-44', 'Mom wifi', '', '1'],
]), 'LastPass CSV: recovery codes in extra, credit card and bank account secure notes, a wifi key in a sentence',
    secrets=['8f2k-9d3m', '7hq1-x0pa', 'zz31-lk9e', '4556737586899855', '381', '7714', '2290', 'Blue-Heron-44'],
    keep=['Jane Doe', 'First Federal', '011000015', '7766554433', '12 Main St, Springfield', 'only for ATM'],
    pw=[['Amazon', 'Amz!2024pw']], count=4)

add('lastpass_export_de.csv', csvtext([
    ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
    ['https://www.dkb.de', 'jd.dkb', 'Dkb!Pw-2023', '', 'Geheimfrage: Name des ersten Haustiers\nAntwort: Bello123\nTelefon-Banking-PIN steht unten\n6631',
     'DKB', 'Finanzen\\Banken', '0'],
    ['https://www.elster.de', 'jane.doe', 'Elst3r#Zert', '', 'Zertifikatsdatei passwort: Zert-Pw-4488, Datei liegt auf dem USB-Stick',
     'ELSTER', 'Finanzen\\Steuer', '0'],
]), 'LastPass CSV in German: answer on its own line, a PIN on the line under its label, a certificate password after a lowercase label',
    secrets=['Bello123', '6631', 'Zert-Pw-4488'],
    keep=['Name des ersten Haustiers', 'Datei liegt auf dem USB-Stick'],
    pw=[['DKB', 'Dkb!Pw-2023'], ['ELSTER', 'Elst3r#Zert']], count=2)

add('lastpass_export_ja.csv', csvtext([
    ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
    ['https://www.rakuten-bank.co.jp', 'taro.y', 'Rak#Bank88', '', '暗証番号：4826\n秘密の質問の答え：さくら色', '楽天銀行', '銀行', '0'],
    ['https://www.mufg.jp', 'ty_mufg', 'Mufg!2024x', '', '合言葉は「やまびこ」です。カードは財布。', '三菱UFJ', '銀行', '0'],
]), 'LastPass CSV with Japanese notes: a PIN, an answer, a passphrase in a sentence',
    secrets=['4826', 'さくら色', 'やまびこ'], keep=['カードは財布'],
    pw=[['楽天銀行', 'Rak#Bank88'], ['三菱UFJ', 'Mufg!2024x']], count=2)

# ---------------------------------------------------------------- 1Password 8 CSV
add('1PasswordExport-2024-03-11.csv', csvtext([
    ['Title', 'Url', 'Username', 'Password', 'OTPAuth', 'Favorite', 'Archived', 'Tags', 'Notes'],
    ['Google', 'https://accounts.google.com', 'jane.doe@gmail.com', 'G00gle!1p',
     'otpauth://totp/Google:jane.doe%40gmail.com?secret=GEZDGNBVGY3TQOJQ&issuer=Google', 'true', 'false', 'email',
     'Backup codes (used ones crossed off):\n1. 3816 2204\n2. 9921 0034\n3. 5562 7781'],
    ['ING', 'https://mijn.ing.nl', 'jdoe_ing', 'Ing!Bank-nl', '', 'false', 'false', 'bank',
     'Pincode bankpas: 3391. Wachtwoord van de router staat op de sticker: kL9-mmX2-Qp'],
]), '1Password CSV: numbered backup codes in notes, Dutch PIN and router password in sentences',
    secrets=['3816 2204', '9921 0034', '5562 7781', '3391', 'kL9-mmX2-Qp'],
    keep=['used ones crossed off'],
    pw=[['Google', 'G00gle!1p'], ['ING', 'Ing!Bank-nl']], totp=[['Google', 'GEZDGNBVGY3TQOJQ']], count=2)

# ---------------------------------------------------------------- Apple Passwords / Safari
add('Passwords.csv', csvtext([
    ['Title', 'URL', 'Username', 'Password', 'Notes', 'OTPAuth'],
    ['github.com (jdoe)', 'https://github.com/', 'jdoe', 'Gh!Safari-77', 'work laptop SSH key passphrase: gh-ssh-Pass9',
     'otpauth://totp/GitHub:jdoe?secret=JBSWY3DPEHPK3PXP&algorithm=SHA1&digits=6&period=30&issuer=GitHub'],
    ['bankofamerica.com (jdoe77)', 'https://secure.bankofamerica.com/', 'jdoe77', 'BoA!2024$', 'app PIN 731904', ''],
    ['icloud.com (jane@icloud.com)', 'https://www.icloud.com/', 'jane@icloud.com', 'iCl0ud#Me', '', ''],
]), 'Apple Passwords export: passphrase and app PIN in short notes, TOTP address column',
    secrets=['gh-ssh-Pass9', '731904'], keep=['work laptop'],
    pw=[['github.com (jdoe)', 'Gh!Safari-77'], ['bankofamerica.com (jdoe77)', 'BoA!2024$'], ['icloud.com (jane@icloud.com)', 'iCl0ud#Me']],
    totp=[['github.com (jdoe)', 'JBSWY3DPEHPK3PXP']], count=3)

# ---------------------------------------------------------------- KeePassXC / KeePass
add('KeePassXC-export.csv', csvtext([
    ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP', 'Icon', 'Last Modified', 'Created'],
    ['Root/Banking', 'mBank', 'jan.kowalski', 'mB@nk-PL1', 'https://online.mbank.pl',
     'PIN do karty: 4410\nHasło do aplikacji mobilnej: Mob!le55', '', '0', '2024-01-05T10:00:00Z', '2022-03-01T09:00:00Z'],
    ['Root/Poczta', 'Onet', 'jan.kowalski@onet.pl', 'On3t#Mail', 'https://poczta.onet.pl', 'odpowiedź na pytanie: Burek',
     'otpauth://totp/Onet:jan?secret=MFRGGZDFMZTWQ2LK&period=30&digits=6&issuer=Onet', '0', '2024-01-05T10:00:00Z', '2022-03-01T09:00:00Z'],
], quote_all=True), 'KeePassXC CSV with Polish notes: card PIN, app password, answer to a question',
    secrets=['4410', 'Mob!le55', 'Burek'],
    pw=[['mBank', 'mB@nk-PL1'], ['Onet', 'On3t#Mail']], totp=[['Onet', 'MFRGGZDFMZTWQ2LK']], count=2)

add('KeePass-fr.csv', csvtext([
    ['Account', 'Login Name', 'Password', 'Web Site', 'Comments'],
    ['Impots', '1234567890123', 'Imp0ts!2024', 'https://www.impots.gouv.fr',
     'Code confidentiel : 2291\nQuestion secrète : nom de jeune fille de ma mère ? Réponse : Lefèvre'],
    ['Ameli', '2850175123456', 'Am3li#Secu', 'https://assure.ameli.fr', 'numéro de sécurité sociale = identifiant'],
], quote_all=True, eol='\r\n'), 'KeePass 1 style CSV (UTF-8 with BOM) with French notes: a code and an answer on the same line as its question',
    bom=True, secrets=['2291', 'Lefèvre'], keep=['numéro de sécurité sociale = identifiant', '1234567890123'],
    pw=[['Impots', 'Imp0ts!2024'], ['Ameli', 'Am3li#Secu']], count=2)

# ---------------------------------------------------------------- Dashlane
add('credentials.csv', csvtext([
    ['username', 'username2', 'username3', 'title', 'password', 'note', 'url', 'category', 'otpSecret'],
    ['jane.doe@gmail.com', 'janed', '', 'Spotify', 'Sp0t!fy-99', 'Answer to security question: Rex the dog',
     'https://www.spotify.com', 'Entertainment', ''],
    ['jdoe@corp.example', '', '', 'Okta', 'Okt@Corp-1', 'helpdesk verification word - marmalade',
     'https://corp.okta.com', 'Business', 'GEZD GNBV GY3T QOJQ GEZD GNBV GY3T QOJQ'],
]), 'Dashlane credentials: answers in notes, a seed written in groups of four',
    secrets=['Rex the dog', 'marmalade'], keep=['janed', 'helpdesk verification word'],
    pw=[['Spotify', 'Sp0t!fy-99'], ['Okta', 'Okt@Corp-1']],
    totp=[['Okta', 'GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ']], count=2)

# ---------------------------------------------------------------- NordPass
add('nordpass_2024-03-11.csv', csvtext([
    ['name', 'url', 'additional_urls', 'username', 'password', 'note', 'cardholdername', 'cardnumber', 'cvc', 'pin',
     'expirydate', 'zipcode', 'folder', 'full_name', 'phone_number', 'email', 'address1', 'address2', 'city',
     'country', 'state', 'type', 'custom_fields'],
    ['Netflix', 'https://www.netflix.com', '', 'jane.doe@gmail.com', 'N3tfl!x&Chill', 'profile PIN 0917', '', '', '', '',
     '', '', 'Streaming', '', '', '', '', '', '', '', '', 'password',
     '[{"label":"Member ID","type":"text","value":"NF-22981"},{"label":"Parental code","type":"text","value":"6024"}]'],
    ['Amex Gold', '', '', '', '', 'call 1-800-528-4800 if lost', 'JANE DOE', '371449635398431', '4421', '8130',
     '08/27', '10001', 'Cards', '', '', '', '', '', '', '', '', 'credit_card', ''],
    ['Me', '', '', '', '', 'passport in the drawer', '', '', '', '', '', '', 'Identity', 'Jane Doe', '+1 212 555 0199',
     'jane.doe@gmail.com', '5 Elm St', 'Apt 2', 'New York', 'US', 'NY', 'identity', ''],
]), 'NordPass CSV: login with JSON custom fields (one a parental code), a card with CVC and PIN, an identity',
    secrets=['0917', '6024', '371449635398431', '4421', '8130'],
    keep=['NF-22981', 'JANE DOE', '08/27', 'call 1-800-528-4800 if lost', '5 Elm St', 'New York', '+1 212 555 0199'],
    pw=[['Netflix', 'N3tfl!x&Chill']], count=3)

# ---------------------------------------------------------------- Proton Pass CSV
add('Proton Pass_export_2024-03-11.csv', csvtext([
    ['type', 'name', 'url', 'email', 'username', 'password', 'note', 'totp', 'createTime', 'modifyTime', 'vault'],
    ['login', 'Movistar router', 'http://192.168.1.1', '', '1234', 'Mv!Rout3r',
     'Clave del wifi: Casa-Azul-2020, la del router de invitados es Inv1tad0s!', '', '1700000000', '1700000000', 'Casa'],
    ['login', 'BBVA', 'https://www.bbva.es', 'ana.garcia@gmail.com', '12345678Z', 'Bbv@2024es',
     'Firma digital\n551903', 'otpauth://totp/BBVA:ana?secret=ONSWG4TFOQYTEMZU&issuer=BBVA', '1700000000', '1700000000', 'Banco'],
    ['note', 'Códigos de la alarma', '', '', '', '', 'Entrada 4455\nPanico 9911', '', '1700000000', '1700000000', 'Casa'],
]), 'Proton Pass CSV with Spanish notes: wifi keys in clauses, a signing code under its label, alarm codes',
    secrets=['Casa-Azul-2020', 'Inv1tad0s!', '551903', '4455', '9911'],
    keep=['ana.garcia@gmail.com', '12345678Z', 'Firma digital'],
    pw=[['Movistar router', 'Mv!Rout3r'], ['BBVA', 'Bbv@2024es']], totp=[['BBVA', 'ONSWG4TFOQYTEMZU']], count=3)

# ---------------------------------------------------------------- RoboForm
add('RoboForm Export 2024-03-11.csv', csvtext([
    ['Name', 'Url', 'MatchUrl', 'Login', 'Pwd', 'Note', 'Folder', 'RfFieldsV2'],
    ['Comcast', 'https://login.xfinity.com', 'https://login.xfinity.com', 'jdoe_xf', 'Xf!nity-24',
     'Old password was Winter2019!, changed in March; account PIN for phone support 4417', '/Utilities', ''],
    ['Con Edison', 'https://www.coned.com', 'https://www.coned.com', 'jdoe@gmail.com', 'C0nEd#nyc', 'acct 4455-1122-3344',
     '/Utilities', ''],
]), 'RoboForm CSV: an old password and a support PIN inside one sentence, an account number in a note',
    secrets=['Winter2019!', '4417'], keep=['4455-1122-3344', 'changed in March'],
    pw=[['Comcast', 'Xf!nity-24'], ['Con Edison', 'C0nEd#nyc']], count=2)

# ---------------------------------------------------------------- Zoho Vault
add('Zoho Vault Export.csv', csvtext([
    ['Password Name', 'Password URL', 'Description', 'Notes', 'Favorite', 'Tags', 'SecretData', 'ChamberName', 'Classification'],
    ['AWS root', 'https://console.aws.amazon.com', 'prod account', 'MFA device is the Yubikey', '1', 'cloud',
     'SecretType:Web Account\nUser Name:ops@corp.example\nPassword:Aws#R00t-Pr0d\n', 'Infra', 'E'],
    ['Office wifi', '', 'guest + staff', '', '0', 'wifi',
     'SecretType:Wifi\nSSID:CORP-STAFF\nPassword:St@ff-W1fi-24\n', 'Infra', 'E'],
]), 'Zoho Vault CSV: user and password inside a multi-line SecretData cell',
    secrets=['Aws#R00t-Pr0d', 'St@ff-W1fi-24'], keep=['ops@corp.example', 'CORP-STAFF', 'MFA device is the Yubikey', 'prod account'],
    count=2)

# ---------------------------------------------------------------- Enpass CSV (no header; pairs)
add('enpass_export.csv', csvtext([
    ['Gmail', 'Username', 'jane.doe', 'Email', 'jane.doe@gmail.com', 'Password', 'Gm@il-Enp4ss', 'Website',
     'https://accounts.google.com', 'One-time code', 'otpauth://totp/Google:jane?secret=KRSXG5CTMVRXEZLU&issuer=Google',
     'Security question', 'City of birth', 'Security answer', 'Poughkeepsie', 'Recovery phone 555-0142'],
    ['Visa Card', 'Cardholder', 'Jane Doe', 'Number', '4929421139553521', 'CVC', '552', 'PIN', '3390', 'Expiry date',
     '11/2026', ''],
], quote_all=True), 'Enpass CSV without header: label/value pairs, a security answer and card secrets',
    secrets=['Poughkeepsie', '4929421139553521', '552', '3390'],
    keep=['jane.doe@gmail.com', 'City of birth', 'Recovery phone 555-0142', '11/2026', 'Jane Doe'],
    pw=[['Gmail', 'Gm@il-Enp4ss']], totp=[['Gmail', 'KRSXG5CTMVRXEZLU']], count=2)

# ---------------------------------------------------------------- Keeper CSV (no header)
add('keeper.csv', csvtext([
    ['Personal', 'Amazon', 'jd@example.com', 'Amz#Keep24', 'https://www.amazon.com', 'Gift card code 7X2Q-PLMN-88RT unused', '',
     'TFA', 'otpauth://totp/Amazon:jd?secret=NBSWY3DPO5XXE3DE&issuer=Amazon', 'Security Answer', 'Fluffy McFluff'],
    ['Work', 'VPN', 'jdoe', 'Vpn!Corp-1', 'https://vpn.corp.example', '', 'Shared-IT', 'Employee ID', 'E-40922'],
]), 'Keeper CSV: custom fields as trailing label/value pairs, a gift card code in the note',
    secrets=['7X2Q-PLMN-88RT', 'Fluffy McFluff', 'Amz#Keep24', 'Vpn!Corp-1'], keep=['E-40922', 'jd@example.com'],
    totp=[['Amazon', 'NBSWY3DPO5XXE3DE']], count=2)

# ---------------------------------------------------------------- Passbolt
add('passbolt-export.csv', csvtext([
    ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP'],
    ['Ufficio', 'Intesa Sanpaolo', 'mrossi', 'Int3sa!SP', 'https://www.intesasanpaolo.com',
     'PIN della carta: 0934, codice dispositivo 771204. La risposta alla domanda segreta è Topolino', ''],
], quote_all=True), 'Passbolt CSV with Italian note: PIN, device code and a secret answer in one paragraph',
    secrets=['0934', '771204', 'Topolino'], pw=[['Intesa Sanpaolo', 'Int3sa!SP']], count=1)

# ---------------------------------------------------------------- Avira
add('Avira_Passwords.csv', csvtext([
    ['name', 'website', 'login', 'login_secondary', 'password', 'notes'],
    ['Steam', 'https://store.steampowered.com', 'jd_gamer', 'jane.doe@gmail.com', 'St3am!!pw', 'Steam Guard rescue code R58213'],
    ['Epic Games', 'https://www.epicgames.com', 'jd_gamer', '', 'Ep1c#Games', 'backup codes: 4G7HJ2 9KQ2LD MN44XP'],
]), 'Avira CSV: a rescue code and backup codes in notes',
    secrets=['R58213', '4G7HJ2', '9KQ2LD', 'MN44XP'], keep=['jane.doe@gmail.com'],
    pw=[['Steam', 'St3am!!pw'], ['Epic Games', 'Ep1c#Games']], count=2)

# ---------------------------------------------------------------- Bitwarden CSV, Chinese + Korean notes
add('bitwarden_zh.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username',
     'login_password', 'login_totp'],
    ['银行', '', 'login', '招商银行', '查询密码 662104\n取款密码在纸条上：883019', '', '0', 'https://www.cmbchina.com',
     '13800138000', 'Zs!Bank-88', ''],
    ['', '', 'login', '네이버', '2단계 인증 백업코드\n1234 5678\n8765 4321', '', '0', 'https://nid.naver.com', 'hong123',
     'Nv!2024pw', ''],
]), 'Bitwarden CSV with Chinese and Korean notes: query and withdrawal PINs, backup codes under a heading line',
    secrets=['662104', '883019', '1234 5678', '8765 4321'], keep=['13800138000', 'hong123'],
    pw=[['招商银行', 'Zs!Bank-88'], ['네이버', 'Nv!2024pw']], count=2)

# ---------------------------------------------------------------- Chrome CSV: notes with prose only (nothing secret)
add('Chrome Passwords plain notes.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['nytimes.com', 'https://myaccount.nytimes.com', 'jane.doe@gmail.com', 'Nyt!mes-2024',
     'Subscription renews in June, cancel before the 1st.\nShared with Tom.'],
    ['duolingo.com', 'https://www.duolingo.com', 'janed', 'Du0lingo#es', 'Streak 412 days, learning Spanish and Welsh'],
]), 'Chrome export whose notes hold plain prose and numbers that are not secrets',
    keep=['Subscription renews in June, cancel before the 1st.', 'Shared with Tom.', 'Streak 412 days, learning Spanish and Welsh'],
    pw=[['nytimes.com', 'Nyt!mes-2024'], ['duolingo.com', 'Du0lingo#es']], count=2)
