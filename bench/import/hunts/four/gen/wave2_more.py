import json
from common import add, csvtext, jdump
from managers_json import bw_login, pp_item

# ---------------------------------------------------------------- Markdown
add('Passwords (Notion export).md', '''# Netflix

Email: jane@x.com
Password: N3tfl!x-Notion
Tags: streaming

Shared with the family. Profile PIN is 0917.
''', 'A Notion page exported as Markdown: properties lines, then prose with a profile PIN',
    secrets=['0917'], keep=['jane@x.com', 'Shared with the family.', 'streaming'], pw=[[0, 'N3tfl!x-Notion']], count=1)

add('home-network.md', '''# Home network

Everything about the flat's network. The router sits behind the TV.

| Device | Address | User | Password | Notes |
|---|---|---|---|---|
| Router | 192.168.1.1 | admin | R0uter!Md-net | wifi key is Casa-Md-Wifi, guest key Gast-Md-22 |
| NAS | 192.168.1.20 | jane | N@s-Md-net | disk encryption passphrase: Disk-Pass-Phrase-7 |

If the internet is down, call the provider at 0800 330 1000.
''', 'Markdown with prose, a table whose notes column holds wifi keys and a passphrase in clauses',
    secrets=['Casa-Md-Wifi', 'Gast-Md-22', 'Disk-Pass-Phrase-7'],
    keep=['The router sits behind the TV.', 'call the provider at 0800 330 1000', '192.168.1.20'],
    pw=[['Router', 'R0uter!Md-net'], ['NAS', 'N@s-Md-net']], count=2)

add('comptes.md', '''# Mes comptes

| Site | Identifiant | Mot de passe | Remarques |
|------|-------------|--------------|-----------|
| Ameli | 2850175123456 | Am3li!Md | |
| Impots | 1234567890123 | Imp0ts!Md | code confidentiel 8891 |
''', 'French Markdown table with a confidential code in the remarks column',
    secrets=['8891'], keep=['2850175123456', '1234567890123'],
    pw=[['Ameli', 'Am3li!Md'], ['Impots', 'Imp0ts!Md']], count=2)

add('accounts-two-tables.md', '''# Accounts

## Logins

| Site | User | Password |
|------|------|----------|
| GitHub | jdoe | Gh!Two-Tab1 |
| Slack | jdoe@corp.example | Sl@ck-Two2 |

## Cards

| Card | Number | Expiry | CVV | PIN |
|------|--------|--------|-----|-----|
| Visa | 4556 7375 8689 9855 | 01/27 | 381 | 7714 |
''', 'Markdown with a logins table and a cards table under separate headings',
    secrets=['4556 7375 8689 9855', '381', '7714'], keep=['jdoe@corp.example', '01/27'],
    pw=[['GitHub', 'Gh!Two-Tab1'], ['Slack', 'Sl@ck-Two2']], count=3)

add('server-notes.md', '''# Servers

The staging box is rebuilt every Monday.

```
host: staging.corp.example
user: deploy
pass: St@ging-Md-1
```

Production uses keys only; the root password for the console is `Pr0d-Console!` (break glass).
''', 'Markdown with credentials inside a code block and a root password in a sentence',
    secrets=['St@ging-Md-1', 'Pr0d-Console!'], keep=['staging.corp.example', 'deploy', 'rebuilt every Monday'])

add('bold-labels.md', '''## Bank of America

**Online ID**: jdoe77  
**Passcode**: BoA!Md-bold  
**ATM PIN**: 8820

## Verizon

**User**: jdoe.vz  
**Password**: Vz!Md-bold  
**Account PIN**: 4419
''', 'Markdown sections with bold labels and hard line breaks; PINs',
    secrets=['8820', '4419'], keep=['jdoe77', 'jdoe.vz'],
    pw=[['Bank of America', 'BoA!Md-bold'], ['Verizon', 'Vz!Md-bold']], count=2)

add('cards-and-prose.md', '''# Cards

| Card | Number | Expiry | PIN |
|------|--------|--------|-----|
| Visa | 4024 0071 9896 4305 | 09/26 | 6612 |

The Visa's online-shopping code is 553201, and the Amex PIN is 9090.
''', 'Markdown cards table with a PIN column, then prose holding two more codes',
    secrets=['4024 0071 9896 4305', '6612', '553201', '9090'], keep=['09/26'])

add('zugang.md', '''# Zugänge

| Dienst | Zugang |
|---|---|
| Telekom | jane.doe@t-online.de / T3lekom!Md |
| Sky | jdoe, Passwort Sky#Md-2024 |
''', 'German Markdown table with a single "Zugang" column holding user and password',
    secrets=['T3lekom!Md', 'Sky#Md-2024'], keep=['jane.doe@t-online.de'], count=2)

# ---------------------------------------------------------------- notes and custom fields
add('bitwarden_label_above.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [
        bw_login('l1', 'Volksbank', 'vr-12345', 'V0lks!Above', 'https://www.vr.de', notes='PIN\n4821\n\nKarte läuft 2027 ab'),
        bw_login('l2', 'Orange', 'jean.dupont', '0range!Above', 'https://www.orange.fr', notes='Code PUK :\n84629173'),
        bw_login('l3', 'Movistar', 'ana.garcia', 'Mv!Above', 'https://www.movistar.es', notes='Clave de la tarjeta\n3391\nllamar al 1004 si se pierde'),
        bw_login('l4', 'NAS', 'admin', 'N@s-Above', 'http://192.168.1.20', notes='Encryption passphrase (on the line below):\nDisk-Above-Phrase-7'),
        bw_login('l5', 'Wifi', None, None, None, notes='Network\nDoeHome\nKey\nD0e-Above-W1fi'),
    ]}), 'Bitwarden JSON: notes whose secret sits on the line under its label, in German, French, Spanish and English',
    secrets=['4821', '84629173', '3391', 'Disk-Above-Phrase-7', 'D0e-Above-W1fi'],
    keep=['Karte läuft 2027 ab', 'llamar al 1004 si se pierde', 'DoeHome'],
    pw=[['Volksbank', 'V0lks!Above'], ['Orange', '0range!Above'], ['Movistar', 'Mv!Above'], ['NAS', 'N@s-Above']], count=5)

add('bitwarden_security_questions.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
    ['', '', 'login', 'Citi', 'Q: mother\'s maiden name A: Kowalski\nQ: first school A: Lincoln', '', '0', 'https://citi.com', 'jdoe_citi', 'C1ti!Sq-1', ''],
    ['', '', 'login', 'IRS', 'What city were you born in? - Tacoma', '', '0', 'https://irs.gov', 'jdoe_irs', 'Irs!Sq-2', ''],
    ['', '', 'login', 'SSA', 'security q/a: favorite teacher = Mrs Ambrose', '', '0', 'https://ssa.gov', 'jdoe_ssa', 'Ss@!Sq-3', ''],
    ['', '', 'login', 'Verizon', 'Security questions:\nFirst pet? Rex\nStreet? Elm', '', '0', 'https://verizon.com', 'jdoe.vz', 'Vz!Sq-4', ''],
]), 'Bitwarden CSV: security questions and answers written in four different ways in notes',
    secrets=['Kowalski', 'Lincoln', 'Tacoma', 'Mrs Ambrose', 'Rex', 'Elm'],
    keep=['mother\'s maiden name', 'What city were you born in?', 'favorite teacher', 'First pet?'],
    pw=[['Citi', 'C1ti!Sq-1'], ['IRS', 'Irs!Sq-2'], ['SSA', 'Ss@!Sq-3'], ['Verizon', 'Vz!Sq-4']], count=4)

add('lastpass_seed_notes.csv', csvtext([
    ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
    ['http://sn', '', '', '', 'abandon ability able about above absent absorb abstract absurd abuse access accident', 'Wallet words', 'Crypto', '0'],
    ['http://sn', '', '', '', 'Exodus backup (12 words):\nribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle', 'Exodus', 'Crypto', '0'],
    ['https://www.coinbase.com', 'jane@x.com', 'C0in!Seed', '', 'recovery codes\n1111-2222\n3333-4444', 'Coinbase', 'Crypto', '0'],
]), 'LastPass secure notes holding seed phrases with and without a label, recovery codes under a heading line',
    secrets=['abandon ability able about above absent absorb abstract absurd abuse access accident',
             'ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle', '1111-2222', '3333-4444'],
    keep=['Wallet words', 'Exodus'], pw=[['Coinbase', 'C0in!Seed']], count=3)

add('Chrome Passwords notes-zh-ar.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['weibo.com', 'https://weibo.com', '13800138000', 'Wb!Note-zh', '旧密码是 Weibo@2019，已经不用了'],
    ['alrajhibank.com.sa', 'https://www.alrajhibank.com.sa', 'ahmed.k', 'R@jhi-Note', 'كلمة المرور القديمة Rajhi2020! والرقم السري 7731'],
    ['naver.com', 'https://nid.naver.com', 'hong123', 'Nv!Note-ko', '예전 비밀번호: Naver2018!, 2차 비밀번호 5521'],
]), 'Chrome export with Chinese, Arabic and Korean notes naming an old password and a PIN inside sentences',
    secrets=['Weibo@2019', 'Rajhi2020!', '7731', 'Naver2018!', '5521'], keep=['已经不用了'],
    pw=[['weibo.com', 'Wb!Note-zh'], ['alrajhibank.com.sa', 'R@jhi-Note'], ['naver.com', 'Nv!Note-ko']], count=3)

add('Proton Pass_export_es.json', jdump({
    'version': '1.17.0', 'userId': 'uid', 'encrypted': False,
    'vaults': {'s1': {'name': 'Personal', 'description': '', 'display': {}, 'items': [
        pp_item('itm-cccc-0001', 'login', 'CaixaBank', 'Tarjeta de coordenadas en el cajón',
                {'itemEmail': 'ana.garcia@gmail.com', 'itemUsername': '12345678Z', 'password': 'Caixa!Pp-es',
                 'urls': ['https://www.caixabank.es'], 'totpUri': '', 'passkeys': []},
                [{'fieldName': 'Respuesta', 'type': 'text', 'data': {'content': 'Albacete'}},
                 {'fieldName': 'Frase de recuperación', 'type': 'text', 'data': {'content': 'luna sol mar cielo tierra fuego agua viento nube roca arena hoja'}},
                 {'fieldName': 'Número de cliente', 'type': 'text', 'data': {'content': 'CB-0099887'}}]),
    ]}}}), 'Proton Pass JSON in Spanish: text extra fields with an answer and a recovery phrase',
    secrets=['Albacete', 'luna sol mar cielo tierra fuego agua viento nube roca arena hoja'],
    keep=['CB-0099887', 'Tarjeta de coordenadas en el cajón', 'ana.garcia@gmail.com', '12345678Z'],
    pw=[['CaixaBank', 'Caixa!Pp-es']], count=1)

add('keeper_notes.json', jdump({
    'shared_folders': [],
    'records': [
        {'uid': 'k1', 'title': 'Comcast', '$type': 'login', 'login': 'jdoe_xf', 'password': 'Xf!Keeper-2',
         'login_url': 'https://login.xfinity.com',
         'notes': 'Account PIN for phone support is 4417, account number 8499 0522 1133 4455.\nOld router password: Netgear!2019',
         'custom_fields': {'Answer': 'Poughkeepsie', 'Question': 'City of birth', 'text:Account holder': 'Jane Doe'}},
    ]}), 'Keeper JSON: notes with a support PIN and an old router password in sentences; plain custom fields "Question"/"Answer"',
    secrets=['4417', 'Netgear!2019', 'Poughkeepsie'], keep=['8499 0522 1133 4455', 'City of birth', 'Jane Doe'],
    pw=[['Comcast', 'Xf!Keeper-2']], count=1)

add('bitwarden_fields_multi.csv', csvtext([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
    ['', '', 'login', 'Deutsche Bank', '', 'Filiale: Berlin Mitte\nKontonummer: 1234567\nPIN Karte: 5519\nphoneTAN-Passwort: Tan!Pw-77\nBerater: Herr Schulz',
     '0', 'https://meine.deutsche-bank.de', 'jd_db', 'Db!Fields-1', ''],
    ['', '', 'login', 'Crédit Agricole', '', 'Agence: Lyon\nCode personnel: 662210\nNuméro de compte: 00012345678',
     '0', 'https://www.credit-agricole.fr', '01234567890', 'Ca!Fields-2', ''],
]), 'Bitwarden CSV whose fields column holds many "name: value" lines mixing secrets and plain data',
    secrets=['5519', 'Tan!Pw-77', '662210'], keep=['Berlin Mitte', '1234567', 'Herr Schulz', 'Lyon', '00012345678'],
    pw=[['Deutsche Bank', 'Db!Fields-1'], ['Crédit Agricole', 'Ca!Fields-2']], count=2)

add('1Password-notes-codes.csv', csvtext([
    ['Title', 'Url', 'Username', 'Password', 'OTPAuth', 'Favorite', 'Archived', 'Tags', 'Notes'],
    ['Twitter', 'https://twitter.com', 'jdoe', 'Tw!1p-codes', '', 'false', 'false', '',
     'Backup code\nx8k2m9p4q7r3\n(only one, regenerate after use)'],
    ['Epic Games', 'https://www.epicgames.com', 'jd_gamer', 'Ep1c!1p-codes', '', 'false', 'false', '',
     'Codes de secours :\n4G7HJ2\n9KQ2LD\nMN44XP'],
]), '1Password CSV with backup codes under heading lines in English and French',
    secrets=['x8k2m9p4q7r3', '4G7HJ2', '9KQ2LD', 'MN44XP'], keep=['regenerate after use'],
    pw=[['Twitter', 'Tw!1p-codes'], ['Epic Games', 'Ep1c!1p-codes']], count=2)

# ---------------------------------------------------------------- authenticators with groups
add('2fas-groups-de.2fas', jdump({
    'services': [
        {'name': 'Sparkasse', 'secret': 'JBSWY3DPEHPK3PXP', 'updatedAt': 1700000000000,
         'otp': {'label': 'Sparkasse:jd88', 'account': 'jd88', 'issuer': 'Sparkasse', 'digits': 6, 'period': 30,
                 'algorithm': 'SHA1', 'tokenType': 'TOTP', 'source': 'Link'},
         'order': {'position': 0}, 'icon': {'selected': 'Label', 'label': {'text': 'SP', 'backgroundColor': 'Red'}},
         'groupId': 'g-bank'},
        {'name': 'Nextcloud', 'secret': 'GEZDGNBVGY3TQOJQ', 'updatedAt': 1700000000000,
         'otp': {'label': 'Nextcloud:jane', 'account': 'jane', 'issuer': 'Nextcloud', 'digits': 6, 'period': 30,
                 'algorithm': 'SHA1', 'tokenType': 'TOTP', 'source': 'Link'},
         'order': {'position': 1}, 'icon': {'selected': 'Label', 'label': {'text': 'NC', 'backgroundColor': 'Blue'}},
         'groupId': 'g-missing'},
    ],
    'groups': [{'id': 'g-bank', 'name': 'Banken & Versicherungen', 'isExpanded': True, 'updatedAt': 1700000000000}],
    'updatedAt': 1700000000000, 'schemaVersion': 4, 'appVersionCode': 5000012, 'appVersionName': '5.3.0', 'appOrigin': 'android'}),
    '2FAS backup with a German group name and an entry pointing at a group that is not in the file',
    keep=['Banken & Versicherungen', 'jd88'], totp=[['Sparkasse', 'JBSWY3DPEHPK3PXP'], ['Nextcloud', 'GEZDGNBVGY3TQOJQ']], count=2)

add('aegis-groups-notes.json', jdump({
    'version': 1, 'header': {'slots': None, 'params': None},
    'db': {'version': 3, 'entries': [
        {'type': 'totp', 'uuid': 'u1', 'name': 'jdoe', 'issuer': 'Binance', 'note': 'anti-phishing code BlueMoon77', 'favorite': True,
         'icon': None, 'info': {'secret': 'IFBEGRCFIZDUQSKK', 'algo': 'SHA1', 'digits': 6, 'period': 30}, 'groups': ['g1']},
        {'type': 'totp', 'uuid': 'u2', 'name': 'jane@proton.me', 'issuer': 'Proton', 'note': 'Wiederherstellungsphrase liegt im Safe',
         'favorite': False, 'icon': None, 'info': {'secret': 'KRSXG5CTMVRXEZLU', 'algo': 'SHA1', 'digits': 6, 'period': 30}, 'groups': ['g2']},
        {'type': 'totp', 'uuid': 'u3', 'name': 'jdoe', 'issuer': 'Kraken', 'note': 'master key Kr-MK-99xq-ppL2', 'favorite': False,
         'icon': None, 'info': {'secret': 'MFRGGZDFMZTWQ2LK', 'algo': 'SHA256', 'digits': 6, 'period': 30}, 'groups': ['g1']},
    ], 'groups': [{'uuid': 'g1', 'name': 'Krypto'}, {'uuid': 'g2', 'name': 'E-Mail'}]}}),
    'Aegis plain export with groups; entry notes hold an anti-phishing code and a master key',
    secrets=['BlueMoon77', 'Kr-MK-99xq-ppL2'], keep=['Krypto', 'E-Mail', 'Wiederherstellungsphrase liegt im Safe'],
    totp=[['Binance', 'IFBEGRCFIZDUQSKK'], ['Proton', 'KRSXG5CTMVRXEZLU']], count=3)

add('bitwarden_totp_folders.json', jdump({
    'encrypted': False,
    'folders': [{'id': 'fa', 'name': 'Authenticator/Work'}, {'id': 'fb', 'name': 'Authenticator/Home'}],
    'items': [
        bw_login('t1', 'Okta', 'jdoe@corp.example', None, None, folder='fa',
                 totp='otpauth://totp/Okta:jdoe%40corp.example?secret=GEZDGNBVGY3TQOJQ&issuer=Okta'),
        bw_login('t2', 'Nintendo', 'jd_switch', None, None, folder='fb', totp='KRSX G5CT MVRX EZLU'),
    ]}), 'Bitwarden JSON with only one-time-code items in nested folders',
    keep=['Authenticator/Work', 'Authenticator/Home', 'jd_switch'],
    totp=[['Okta', 'GEZDGNBVGY3TQOJQ'], ['Nintendo', 'KRSXG5CTMVRXEZLU']], count=2)

# ---------------------------------------------------------------- encrypted or only looking so
add('bitwarden_export_account_encrypted.json', jdump({
    'encrypted': True,
    'encKeyValidation_DO_NOT_EDIT': '2.AAAAAAAAAAAAAAAAAAAAAA==|BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB|CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC=',
    'folders': [{'id': 'f', 'name': '2.ZmFrZWZvbGRlcg==|Y2lwaGVydGV4dA==|bWFjbWFjbWFj'}],
    'items': [{'id': 'i', 'organizationId': None, 'folderId': 'f', 'type': 1, 'reprompt': 0,
               'name': '2.bmFtZWNpcGhlcg==|Y2lwaGVydGV4dA==|bWFjbWFjbWFj', 'notes': None, 'favorite': False,
               'login': {'uris': [{'match': None, 'uri': '2.dXJpY2lwaGVy|Y2lwaGVydGV4dA==|bWFjbWFjbWFj'}],
                         'username': '2.dXNlcmNpcGhlcg==|Y2lwaGVydGV4dA==|bWFjbWFjbWFj',
                         'password': '2.cGFzc2NpcGhlcg==|Y2lwaGVydGV4dA==|bWFjbWFjbWFj', 'totp': None}}]}),
    'Bitwarden export encrypted with the account key (every value is a cipher string)', refuse=True)

add('openssl-salted.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['Vault A', 'https://a.example', 'jdoe', 'U2FsdGVkX1+8Qm9vb3N0ZXJTdHJpbmc=', 'each password is encrypted with my own script'],
    ['Vault B', 'https://b.example', 'jdoe', 'U2FsdGVkX19hbm90aGVyT25lSGVyZQ==', ''],
]), 'Chrome-style CSV whose passwords were each encrypted by the user (the file itself is plain)',
    keep=['each password is encrypted with my own script'],
    pw=[['Vault A', 'U2FsdGVkX1+8Qm9vb3N0ZXJTdHJpbmc='], ['Vault B', 'U2FsdGVkX19hbm90aGVyT25lSGVyZQ==']], count=2)

add('secrets.enc', b'Salted__' + bytes.fromhex('a1b2c3d4e5f60718') + bytes((i * 91 + 3) % 256 for i in range(320)),
    'A file encrypted with openssl enc (binary, "Salted__" header)', refuse=True)

add('keepassxc-pgp-note.csv', '''"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"
"Root","Mail","jdoe","M@il-Pgp-1","https://mail.example","-----BEGIN PGP MESSAGE-----

hQEMA3qG1wV8cZ3XAQf/aB1cD2eF3gH4iJ5kL6mN7oP8qR9sT0uV1wX2yZ3aB4cD
=XyZ1
-----END PGP MESSAGE-----","","0","2024-01-01T00:00:00Z","2024-01-01T00:00:00Z"
"Root","Bank","jd88","B@nk-Pgp-2","https://bank.example","","","0","2024-01-01T00:00:00Z","2024-01-01T00:00:00Z"
''', 'KeePassXC CSV with an encrypted PGP message pasted into one note (the file itself is plain)',
    keep=['BEGIN PGP MESSAGE'], pw=[['Mail', 'M@il-Pgp-1'], ['Bank', 'B@nk-Pgp-2']], count=2)

add('export-with-encrypted-column.csv', csvtext([
    ['name', 'url', 'username', 'password', 'encrypted', 'notes'],
    ['Dropbox', 'https://dropbox.com', 'jane@x.com', 'Dr0p!Col-1', 'false', ''],
    ['Box', 'https://box.com', 'jane@x.com', 'B0x!Col-2', 'false', 'work files'],
]), 'CSV with a column named "encrypted" holding false',
    keep=['work files'], pw=[['Dropbox', 'Dr0p!Col-1'], ['Box', 'B0x!Col-2']], count=2)

add('aegis-export-empty-slots.json', jdump({
    'version': 1, 'header': {'slots': None, 'params': None},
    'db': {'version': 3, 'entries': [
        {'type': 'totp', 'uuid': 'e1', 'name': 'jdoe', 'issuer': 'Encrypted Mail Co', 'note': 'encrypted: no',
         'favorite': False, 'icon': None, 'info': {'secret': 'NBSWY3DPO5XXE3DE', 'algo': 'SHA1', 'digits': 6, 'period': 30},
         'groups': []}], 'groups': []}}),
    'Aegis plain export whose only entry is called "Encrypted Mail Co"',
    totp=[['Encrypted Mail Co', 'NBSWY3DPO5XXE3DE']], count=1)
