from common import add, csvtext, jdump
from managers_json import bw_login

# ---------------------------------------------------------------- text blocks: titles, and entries without a password
add('accounts-sso.txt', '''Zoom
Email: jane@x.com
Note: sign in with Google

Gmail
Email: jane@gmail.com
Password: Gm4il-Sso!

Slack
Email: jdoe@corp.example
Note: company SSO, no password

Amazon
Email: jane@x.com
Password: Amz!Sso-22
''', 'Titled blocks where some accounts have no password (single sign-on)',
    keep=['jane@x.com', 'sign in with Google', 'company SSO, no password'],
    pw=[['Zoom', ''], ['Gmail', 'Gm4il-Sso!'], ['Slack', ''], ['Amazon', 'Amz!Sso-22']],
    names=['Zoom', 'Gmail', 'Slack', 'Amazon'], count=4)

add('Zugangsdaten Bank.txt', '''Sparkasse
Anmeldename: jd88123
Anmeldepasswort: Sp4rk!Anm

DKB
Login: jd.dkb
Zugangscode: Dkb-Zug-77

Comdirect
Zugangsnummer: 1234567
PIN: 55012
''', 'German titled blocks: a login password called "Anmeldepasswort", an access code, a PIN',
    secrets=['Dkb-Zug-77', '55012'], keep=['jd88123', 'jd.dkb', '1234567'],
    pw=[['Sparkasse', 'Sp4rk!Anm']], names=['Sparkasse', 'DKB', 'Comdirect'], count=3)

add('bank-passcodes.txt', '''Bank of America
Online ID: jdoe77
Passcode: BoA!Pc-1

USAA
Username: jdoe_usaa
PIN: 4409
Access code: Usaa-Ac-22
''', 'English titled blocks using "Passcode" and "Access code" instead of "Password"',
    secrets=['4409', 'Usaa-Ac-22'], keep=['jdoe77', 'jdoe_usaa'],
    pw=[['Bank of America', 'BoA!Pc-1']], names=['Bank of America', 'USAA'], count=2)

add("codes d'accès.txt", '''Crédit Mutuel
Identifiant : 1234567
Code d'accès : Cm!Acc-33

La Poste
Identifiant : 0123456789
Code confidentiel : 1357
''', "French titled blocks with a \"Code d'accès\" and a confidential code",
    secrets=['Cm!Acc-33', '1357'], keep=['1234567', '0123456789'],
    names=['Crédit Mutuel', 'La Poste'], count=2)

add('dostęp.txt', '''ING Bank Śląski
Login: jkowal
Kod dostępu: Ing!Kod-44

Orange
Login: 501234567
Hasło: Or@nge-pl
''', 'Polish titled blocks: an access code in one, a password in the other',
    secrets=['Ing!Kod-44'], keep=['jkowal', '501234567'],
    pw=[['Orange', 'Or@nge-pl']], names=['ING Bank Śląski', 'Orange'], count=2)

add('acesso.txt', '''Banco do Brasil
Usuário: 12345-6
Senha de acesso: Bb!Ac-55

Netflix
Email: ana@x.com
Senha: N3t-br!
''', 'Portuguese titled blocks: "Senha de acesso" and "Senha"',
    keep=['12345-6', 'ana@x.com'],
    pw=[['Banco do Brasil', 'Bb!Ac-55'], ['Netflix', 'N3t-br!']], names=['Banco do Brasil', 'Netflix'], count=2)

add('accesso.txt', '''Intesa Sanpaolo
Codice titolare: 12345678
Codice di accesso: Int!Acc-66

Gmail
Utente: mario@gmail.com
Password: Gm4il-it!
''', 'Italian titled blocks: holder code and access code, then an ordinary login',
    secrets=['Int!Acc-66'], keep=['12345678', 'mario@gmail.com'],
    pw=[['Gmail', 'Gm4il-it!']], names=['Intesa Sanpaolo', 'Gmail'], count=2)

add('toegang.txt', '''ASN Bank
Gebruikersnaam: jdevries
Toegangscode: Asn!Tg-77

Ziggo
E-mail: j@ziggo.nl
Wachtwoord: Z1ggo-nl!
''', 'Dutch titled blocks: an access code, then a password',
    secrets=['Asn!Tg-77'], keep=['jdevries', 'j@ziggo.nl'],
    pw=[['Ziggo', 'Z1ggo-nl!']], names=['ASN Bank', 'Ziggo'], count=2)

add('games.txt', '''Steam
Account: jd_gamer
Steam Guard: mobile app

Epic Games
Account: jd_gamer
Password: Ep1c-Games!

Battle.net
Account: JDoe.2231
Authenticator: serial EU-1234-5678-9012, restore code 7QXK2M9PLR
''', 'Game accounts: one with only a user and a note, one with a password, one with an authenticator restore code',
    secrets=['7QXK2M9PLR'], keep=['jd_gamer', 'mobile app', 'JDoe.2231', 'EU-1234-5678-9012'],
    pw=[['Steam', ''], ['Epic Games', 'Ep1c-Games!']], names=['Steam', 'Epic Games', 'Battle.net'], count=3)

add('Firmenkonten.txt', '''Slack (SSO)
E-Mail: jdoe@corp.example
Anmeldung über Okta

Okta
E-Mail: jdoe@corp.example
Passwort: Okta-Firma-3!
''', 'German titled blocks: a sign-in-through-Okta account with no password, then the Okta login',
    keep=['Anmeldung über Okta', 'jdoe@corp.example'],
    pw=[['Slack (SSO)', ''], ['Okta', 'Okta-Firma-3!']], names=['Slack (SSO)', 'Okta'], count=2)

add('shopping.txt', '''Amazon
Email: jane@x.com
Password: see Gmail

Gmail
Email: jane@x.com
Password: Gm4il-Shop!

Netflix
jane@x.com
shared with mom
''', 'Titled blocks: a password cell that says "see Gmail", an unlabeled block with a note',
    keep=['see Gmail', 'shared with mom'], pw=[['Gmail', 'Gm4il-Shop!']], names=['Amazon', 'Gmail', 'Netflix'], count=3)

# ---------------------------------------------------------------- Markdown shapes
add('pipe-less.md', '''Site | User | Password
--- | --- | ---
Gmail | jane@gmail.com | Gm4il-Md-c!
Bank | jd88 | B@nk-Md-c!
''', 'Markdown table written without outer pipes',
    keep=['jane@gmail.com'], pw=[['Gmail', 'Gm4il-Md-c!'], ['Bank', 'B@nk-Md-c!']], count=2)

add('bold-headers.md', '''# Passwords

Netflix password: Flix-Md-d!
Wifi: Casa-Md-d!

| **Site** | **User** | **Password** |
|:--|:--:|--:|
| Gmail | jane@gmail.com | Gm4il-Md-d! |
''', 'Markdown with labeled lines of prose and a table whose header cells are bold',
    secrets=['Flix-Md-d!', 'Casa-Md-d!'], keep=['jane@gmail.com'], pw=[['Gmail', 'Gm4il-Md-d!']], names=['Gmail'])

add('credentials.md', '''# Work

| Website | Credentials |
|---|---|
| Jira | jdoe / J1ra-Md-e! |
| Confluence | jdoe / C0nf-Md-e! |
| VPN | jdoe / Vpn-Md-e! |
''', 'Markdown table with a "Credentials" column holding "user / password"',
    secrets=['J1ra-Md-e!', 'C0nf-Md-e!', 'Vpn-Md-e!'], keep=['jdoe'], names=['Jira', 'Confluence', 'VPN'], count=3)

add('account-email-pw.md', '''| Account | Email | PW | Notes |
|---|---|---|---|
| Gmail | jane@gmail.com | Gm4il-Md-b! | old pw Gm4il-Old-b |
| Router | | R0uter-Md-b! | admin / R0uter-Md-b! |
''', 'Markdown table with "Account", "Email", "PW" headers; notes repeat and recall passwords',
    secrets=['Gm4il-Old-b'], keep=['jane@gmail.com'],
    pw=[['Gmail', 'Gm4il-Md-b!'], ['Router', 'R0uter-Md-b!']], names=['Gmail', 'Router'], count=2)

add('logins-slash.md', '''# Forums

| Site | Login |
|------|-------|
| Reddit | throwaway_jd / r3ddit-Slash! |
| Hacker News | jdoe / hnpass2024 |
| Stack Overflow | jane@x.com / So-Slash#9 |
| Old forum | jd99 / letmein |
''', 'Markdown table whose "Login" column holds "user / password" with passwords of different shapes',
    secrets=['r3ddit-Slash!', 'hnpass2024', 'So-Slash#9', 'letmein'], keep=['throwaway_jd', 'jane@x.com', 'jd99'], count=4)

# ---------------------------------------------------------------- notes that all read poorly so far
add('Chrome Passwords sentences.csv', csvtext([
    ['name', 'url', 'username', 'password', 'note'],
    ['visa.example', 'https://visa.example', 'jdoe', 'V!sa-Sent-1', 'Card in wallet. PIN is 4821.'],
    ['alarm.example', 'https://alarm.example', 'jdoe', 'Al@rm-Sent-2', 'The code for the door is 7731 and the alarm is 2580'],
    ['isp.example', 'https://isp.example', 'jdoe', 'Isp!Sent-3', 'SSID DoeHome, WPA2 key D0e-Sent-W1fi'],
    ['free.fr', 'https://free.fr', 'jdupont', 'Fr33!Sent-4', 'le mot de passe est Chien-Chat-7'],
    ['dropbox.com', 'https://dropbox.com', 'jane@web.de', 'Dr0p!Sent-5', 'Sicherungscodes: 11223344, 55667788'],
    ['hsbc.co.uk', 'https://hsbc.co.uk', 'jdoe_hsbc', 'Hsbc!Sent-6', 'memorable information - Hedgehog'],
    ['bt.com', 'https://bt.com', 'jdoe_bt', 'Bt!Sent-7', 'phone password Sunflower'],
    ['orange.fr', 'https://orange.fr', 'jdupont', '0range!Sent-8', 'ancien mot de passe Hunter2-fr!'],
]), 'Chrome export whose notes put secrets in plain sentences in English, French and German',
    secrets=['4821', '7731', '2580', 'D0e-Sent-W1fi', 'Chien-Chat-7', '11223344', '55667788', 'Hedgehog', 'Sunflower', 'Hunter2-fr!'],
    keep=['Card in wallet.', 'DoeHome'],
    pw=[['visa.example', 'V!sa-Sent-1'], ['free.fr', 'Fr33!Sent-4']], count=8)

add('bitwarden_secret_first.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [
        bw_login('s1', 'Home wifi', None, None, None, typ=2, notes='Tr0ub4dor&3 is the wifi password', extra={'secureNote': {'type': 0}}),
        bw_login('s2', 'Visa', None, None, None, typ=2, notes='PIN for Visa ending 1234 is 4821', extra={'secureNote': {'type': 0}}),
        bw_login('s3', 'Router', None, None, None, typ=2, notes='Router login\nadmin\nR0uter-55!', extra={'secureNote': {'type': 0}}),
        bw_login('s4', 'Twitter 2FA', None, None, None, typ=2, notes='authenticator secret\nJBSWY3DPEHPK3PXP', extra={'secureNote': {'type': 0}}),
        bw_login('s5', 'Wallet', None, None, None, typ=2,
                 notes='Wallet seed is witch collapse practice feed shame open despair creek road again ice least.',
                 extra={'secureNote': {'type': 0}}),
        bw_login('s6', 'Me', None, None, None, typ=2, notes='SSN 078-05-1120', extra={'secureNote': {'type': 0}}),
        bw_login('s7', 'Bank questions', None, None, None, typ=2,
                 notes='Q1 Where were you born? Tacoma\nQ2 Favourite food? Pizza', extra={'secureNote': {'type': 0}}),
    ]}), 'Bitwarden secure notes where the secret comes first, sits on a line of its own, or follows a question mark',
    secrets=['Tr0ub4dor&3', '4821', 'R0uter-55!', 'JBSWY3DPEHPK3PXP', 'witch collapse practice feed shame open despair creek road again ice least',
             '078-05-1120', 'Tacoma', 'Pizza'],
    keep=['Where were you born?', 'Favourite food?'], count=7)

# ---------------------------------------------------------------- sheets
add('logins-then-cards.csv', csvtext([
    ['Site', 'User', 'Password', 'Notes'],
    ['Chase', 'jdoe_chase', 'Ch@se-LtC1', ''],
    ['Citi', 'jdoe_citi', 'C1ti-LtC2', 'PIN 8840'],
    ['', '', '', ''],
    ['Card', 'Number', 'Expiry', 'CVV'],
    ['Chase Sapphire', '4147 2020 1234 5678', '03/27', '662'],
    ['Citi Double', '5424 1802 7979 1732', '10/26', '071'],
]), 'One sheet: a logins table, a blank line, then a cards table with its own header row',
    secrets=['8840', '4147 2020 1234 5678', '662', '5424 1802 7979 1732', '071'], keep=['03/27', '10/26'],
    pw=[['Chase', 'Ch@se-LtC1'], ['Citi', 'C1ti-LtC2']], count=4)

add('logins-slash.csv', csvtext([
    ['Site', 'Login'],
    ['Reddit', 'throwaway_jd / r3ddit-Slash!'],
    ['Hacker News', 'jdoe / hnpass2024'],
    ['Stack Overflow', 'jane@x.com / So-Slash#9'],
    ['Old forum', 'jd99 / letmein'],
]), 'Sheet whose "Login" column holds "user / password"',
    secrets=['r3ddit-Slash!', 'hnpass2024', 'So-Slash#9', 'letmein'], keep=['throwaway_jd', 'jane@x.com', 'jd99'],
    names=['Reddit', 'Hacker News', 'Stack Overflow', 'Old forum'], count=4)
