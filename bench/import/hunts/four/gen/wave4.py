from common import add, csvtext, jdump
from managers_json import bw_login

add('mixed-labels.txt', '''Gmail
Email: jane@gmail.com
Gm4il-unlabeled!

Bank
Email: jd@x.com
Password: B@nk-labeled2

Netflix
Account: jane@x.com
Profile PIN: 0917
''', 'Titled blocks: one password written without a label under the e-mail, one labeled, one entry with only a PIN',
    secrets=['Gm4il-unlabeled!', '0917'], keep=['jane@gmail.com', 'jd@x.com'],
    pw=[['Bank', 'B@nk-labeled2']], names=['Gmail', 'Bank', 'Netflix'], count=3)

add('household.json', jdump({
    'encrypted': False, 'folders': [{'id': 'h', 'name': 'Haushalt'}],
    'items': [
        bw_login('h1', 'Apple ID', 'jane@icloud.com', 'Appl3-Hh!', 'https://appleid.apple.com', folder='h',
                 notes='Security questions\nPet: Rex\nCity: Tacoma\nSchool: Lincoln Elementary'),
        bw_login('h2', 'Impots', '1234567890123', 'Imp0ts-Hh!', 'https://impots.gouv.fr', folder='h',
                 notes='Questions secrètes\nAnimal : Médor\nVille : Nantes'),
        bw_login('h3', 'Santander', '12345678Z', 'S4nt-Hh!', 'https://santander.es', folder='h',
                 notes='Preguntas de seguridad\nMascota: Toby\nCiudad: Toledo'),
        bw_login('h4', 'Home', None, None, None, typ=2, folder='h', extra={'secureNote': {'type': 0}},
                 notes="Safe: 12-34-56\nbike lock 4027\nGate: 1379#\nkids' tablet: 1357, TV parental lock 2468"),
        bw_login('h5', 'Family logins', None, None, None, typ=2, folder='h', extra={'secureNote': {'type': 0}},
                 notes='Account 1: jane / J4ne-Acc1!\nAccount 2: tom / T0m-Acc2!'),
        bw_login('h6', 'Volksbank', 'vr-12345', 'V0lks-Hh!', 'https://vr.de', folder='h',
                 notes='Kundennr. 88812231; Geheimzahl 4821; Filiale Marktplatz'),
        bw_login('h7', 'Telekom', 'jane@t-online.de', 'T3lekom-Hh!', 'https://telekom.de', folder='h',
                 notes='Tel. 030 1234567, PIN 5566, Fax 030 1234568'),
        bw_login('h8', 'Chase', 'jdoe77', 'Ch@se-Hh!', 'https://chase.com', folder='h',
                 notes='Online banking: PIN 7190 (changed 2023), card expires 09/26, branch in Main St'),
    ]}), 'Bitwarden JSON of household notes: answers listed under a "security questions" line in three languages, lock codes, two logins on one line each, PINs between other data',
    secrets=['Rex', 'Tacoma', 'Lincoln Elementary', 'Médor', 'Nantes', 'Toby', 'Toledo', '12-34-56', '4027', '1379#', '1357', '2468',
             'J4ne-Acc1!', 'T0m-Acc2!', '4821', '5566', '7190'],
    keep=['88812231', 'Filiale Marktplatz', '030 1234567', 'card expires 09/26', 'Haushalt'],
    pw=[['Apple ID', 'Appl3-Hh!'], ['Volksbank', 'V0lks-Hh!']], count=8)

add('passwords-nul-padded.csv',
    b'name,url,username,password\r\nGmail,https://mail.google.com,jane@gmail.com,Gm4il-Nul!\r\nBank,https://bank.example,jd88,B@nk-Nul!\r\n'
    + bytes(64), 'Chrome-style CSV whose end was padded with NUL bytes after a crash (still a readable export)',
    keep=['jane@gmail.com'], pw=[['Gmail', 'Gm4il-Nul!'], ['Bank', 'B@nk-Nul!']], count=2)

add('sticky-notes-html.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['Chase', 'https://chase.com', 'jdoe77', 'Ch@se-Html!', '<b>PIN</b> 4471<br>card in wallet'],
    ['Wifi', 'http://192.168.1.1', 'admin', 'Adm!n-Html', '<p>Guest key: <i>Gu3st-Html!</i></p>'],
]), 'CSV whose notes were saved with HTML tags around the secrets',
    secrets=['4471', 'Gu3st-Html!'], keep=['card in wallet'],
    pw=[['Chase', 'Ch@se-Html!'], ['Wifi', 'Adm!n-Html']], count=2)

add('accounts-side-by-side.md', '''# Accounts

| | Gmail | Bank |
|---|---|---|
| User | jane@gmail.com | jd88 |
| Password | Gm4il-Side! | B@nk-Side! |
| PIN | | 4821 |
''', 'Markdown table written sideways: one column per account, one row per kind of value',
    secrets=['Gm4il-Side!', 'B@nk-Side!', '4821'], keep=['jane@gmail.com', 'jd88'])

add('accounts-side-by-side.csv', csvtext([
    ['', 'Gmail', 'Bank', 'Netflix'],
    ['User', 'jane@gmail.com', 'jd88', 'jane@gmail.com'],
    ['Password', 'Gm4il-Side2!', 'B@nk-Side2!', 'Flix-Side2!'],
    ['PIN', '', '4821', ''],
]), 'Sheet written sideways: one column per account',
    secrets=['Gm4il-Side2!', 'B@nk-Side2!', 'Flix-Side2!', '4821'], keep=['jane@gmail.com', 'jd88'])

add('recovery-in-table.md', '''| Site | User | Password | Notes |
|---|---|---|---|
| Gmail | jane | Gm4il-Rec! | recovery: 1a2b-3c4d 5e6f-7a8b |
| Router | admin | R0uter-Rec! | wifi: Casa-Rec-Wifi |
| Bank | jd88 | B@nk-Rec! | tel. PIN 8821 |
''', 'Markdown table whose notes column holds recovery codes, a wifi key and a telephone PIN after short labels',
    secrets=['1a2b-3c4d', '5e6f-7a8b', 'Casa-Rec-Wifi', '8821'],
    pw=[['Gmail', 'Gm4il-Rec!'], ['Router', 'R0uter-Rec!'], ['Bank', 'B@nk-Rec!']], count=3)

add('sheet-value-under-label.csv', csvtext([
    ['Site', 'User', 'Password', 'Notes'],
    ['Gmail', 'jane@gmail.com', 'Gm4il-Under!', ''],
    ['Wifi password', '', '', ''],
    ['Casa-Under-Wifi!', '', '', ''],
    ['Alarm code', '', '', ''],
    ['2580', '', '', ''],
]), 'Sheet where a row names a secret and the row below holds it in the first cell',
    secrets=['Casa-Under-Wifi!', '2580'], keep=['Wifi password', 'Alarm code'], pw=[['Gmail', 'Gm4il-Under!']])

add('keepassxc-notes-de.csv', '''"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"
"Root/Bank","Sparkasse","jd88123","Sp4rk-Kx!","https://sparkasse.de","Online-Banking-PIN steht hier nicht.
Telefon-PIN
6631
TAN-Generator im Schrank","","0","2024-01-01T00:00:00Z","2024-01-01T00:00:00Z"
"Root/Bank","ING","jd.ing","Ing-Kx!","https://ing.de","Zugangsnummer 1234567890, Internetbanking-PIN 55019, DiBa-Key 883311","","0","2024-01-01T00:00:00Z","2024-01-01T00:00:00Z"
''', 'KeePassXC CSV with German notes: a PIN on the line under its label, several numbers after labels in one line',
    secrets=['6631', '55019', '883311'], keep=['TAN-Generator im Schrank', '1234567890'],
    pw=[['Sparkasse', 'Sp4rk-Kx!'], ['ING', 'Ing-Kx!']], count=2)

add('pass-multiline-notes.txt', '''==> finance/schwab <==
Schw@b-Pass1
login: jdoe_schwab
security questions:
  pet: Rex
  city: Tacoma
voice id: my voice is my password

==> finance/fidelity <==
F1d-Pass2
login: jdoe_fid
''', 'Password-store dump whose entry holds indented security answers under a heading line',
    secrets=['Rex', 'Tacoma'], keep=['jdoe_schwab', 'jdoe_fid'],
    pw=[['schwab', 'Schw@b-Pass1'], ['fidelity', 'F1d-Pass2']], count=2)

add('andotp-groups-hotp.json', jdump([
    {'secret': 'JBSWY3DPEHPK3PXP', 'issuer': 'Sparkasse', 'label': 'jd88', 'digits': 6, 'type': 'TOTP', 'algorithm': 'SHA1',
     'thumbnail': 'Default', 'last_used': 0, 'used_frequency': 0, 'period': 30, 'tags': ['Banken']},
    {'secret': 'GEZDGNBVGY3TQOJQ', 'issuer': 'Mailbox.org', 'label': 'jane@mailbox.org', 'digits': 6, 'type': 'TOTP',
     'algorithm': 'SHA256', 'thumbnail': 'Default', 'last_used': 0, 'used_frequency': 0, 'period': 30, 'tags': ['E-Mail', 'Privat']},
]), 'andOTP backup with German tags, one token using SHA-256',
    keep=['Banken', 'E-Mail', 'jane@mailbox.org'], totp=[['Sparkasse', 'JBSWY3DPEHPK3PXP']], secrets=['GEZDGNBVGY3TQOJQ'], count=2)
