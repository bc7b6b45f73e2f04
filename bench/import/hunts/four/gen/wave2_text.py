from common import add

# More hand-kept text files: blocks with and without titles, INI-like, dumps, signed lists.

add('passwords-signed.txt', '''-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

Gmail
user: jane@gmail.com
password: Gm4il-Signed!

Bank
user: jd88
password: B@nk-Signed-2
-----BEGIN PGP SIGNATURE-----

iHUEARYIAB0WIQTz5b2Xq1f0a9P6yR2xH3k4z5v6wAUCZe8abcAKCRCx
=AbCd
-----END PGP SIGNATURE-----
''', 'A plain password list signed with gpg --clearsign (signed, not encrypted)',
    keep=['jane@gmail.com', 'jd88'], pw=[['Gmail', 'Gm4il-Signed!'], ['Bank', 'B@nk-Signed-2']])

add('gpg-decrypt-all.txt', '''email/gmail.com.gpg
gpg: encrypted with 4096-bit RSA key, ID 3AA5C34371567BD2, created 2021-02-01
      "Jane Doe <jane@example.com>"
G!gpgdump-1
login: jane@gmail.com

bank/chase.gpg
gpg: encrypted with 4096-bit RSA key, ID 3AA5C34371567BD2, created 2021-02-01
      "Jane Doe <jane@example.com>"
Ch@se-gpgdump
login: jdoe77
pin: 9902
''', 'Every password-store file decrypted into one text with gpg messages mixed in (plain text, not encrypted)',
    secrets=['9902'], keep=['jane@gmail.com', 'jdoe77'],
    pw=[['gmail.com', 'G!gpgdump-1'], ['chase', 'Ch@se-gpgdump']], count=2)

add('pass-paths.txt', '''email/gmail.com:
G!paths-1
user: jane@gmail.com

email/outlook.com:
Outl00k!paths
user: jane@outlook.com
recovery code: 8HKQ2-7M4XR-PL9WD-3TZNC-6BYVF

shopping/amazon:
Amz!paths-3
''', 'Password-store dump with "path:" header lines, the password on the next line',
    secrets=['8HKQ2-7M4XR-PL9WD-3TZNC-6BYVF'], keep=['jane@gmail.com', 'jane@outlook.com'],
    pw=[['gmail.com', 'G!paths-1'], ['outlook.com', 'Outl00k!paths'], ['amazon', 'Amz!paths-3']], count=3)

add('accounts.ini', '''; my accounts
[Gmail]
user=jane@gmail.com
pass=Gm4il-Ini!
url=https://mail.google.com

[Router]
user=admin
pass=R0uter-Ini#
wifi_key=Casa-Ini-2020
''', 'INI-style file: [section] titles and key=value lines (pass, wifi_key)',
    secrets=['Casa-Ini-2020'], keep=['jane@gmail.com', 'https://mail.google.com'],
    pw=[['Gmail', 'Gm4il-Ini!'], ['Router', 'R0uter-Ini#']], count=2)

add('netflix-etc.txt', '''Netflix
https://www.netflix.com
jane@x.com
N3tfl!x-4line

Disney+
https://www.disneyplus.com
jane@x.com
D1sney+plus!
''', 'Unlabeled blocks of four lines: title, address, e-mail, password',
    secrets=['N3tfl!x-4line', 'D1sney+plus!'], keep=['Netflix', 'https://www.netflix.com', 'Disney+', 'jane@x.com'], count=2)

add('Account info.txt', '''Chase
Username - jdoe77
Password - Ch@se-dash-1
Security question - name of first pet
Answer - Whiskers

Citi
Username - jdoe_citi
Password - C1ti-dash-2
''', 'Blocks whose labels are separated from values by " - "',
    secrets=['Whiskers'], keep=['jdoe77', 'name of first pet', 'jdoe_citi'],
    pw=[['Chase', 'Ch@se-dash-1'], ['Citi', 'C1ti-dash-2']], count=2)

add('credenziali.txt', '''Poste Italiane
Nome utente: mario.rossi
Password: P0ste!It-txt
PIN: 1987
Codice PosteID: 554433

Fineco
Codice utente: 12345678
Password: F1neco#txt
''', 'Italian blocks with a title line, user code, PIN and PosteID code',
    secrets=['1987', '554433'], keep=['mario.rossi', '12345678'],
    pw=[['Poste Italiane', 'P0ste!It-txt'], ['Fineco', 'F1neco#txt']], count=2)

add('hesla.txt', '''Seznam
Uživatelské jméno: jan.novak@seznam.cz
Heslo: Sezn@m-cz1

Fio banka
Uživatelské jméno: 55881122
Heslo: F1o!banka
PIN ke kartě: 3306
''', 'Czech blocks with a card PIN',
    secrets=['3306'], keep=['jan.novak@seznam.cz', '55881122'],
    pw=[['Seznam', 'Sezn@m-cz1'], ['Fio banka', 'F1o!banka']], count=2)

add('numbered.txt', '''1. Gmail
   email: jane@gmail.com
   password: Gm4il-Num1!

2. Facebook
   email: jane@gmail.com
   password: Fb!Num-22

3. Bank
   login: jd88
   password: B@nk-Num3
   PIN: 4471
''', 'Numbered titles with indented labeled lines',
    secrets=['4471'], keep=['jane@gmail.com', 'jd88'],
    pw=[['Gmail', 'Gm4il-Num1!'], ['Facebook', 'Fb!Num-22'], ['Bank', 'B@nk-Num3']], count=3)

add('old-and-new.txt', '''Yahoo
email: jdoe@yahoo.com
password: Yah00!new-txt
old password: Yah00!old-txt

Dropbox
email: jdoe@yahoo.com
password: Dr0p!new-txt
previous: Dr0p!prev-txt
''', 'Blocks with the current password and an old one',
    secrets=['Yah00!old-txt', 'Dr0p!prev-txt'], keep=['jdoe@yahoo.com'],
    pw=[['Yahoo', 'Yah00!new-txt'], ['Dropbox', 'Dr0p!new-txt']], count=2)

add('bank-security.txt', '''Wells Fargo
Username: jdoe_wf
Password: W3lls-txt!
Security question: What was the make of your first car?
Answer: Plymouth
Security question: In what city did your parents meet?
Answer: Duluth
''', 'One block with two security questions and their answers',
    secrets=['Plymouth', 'Duluth'], keep=['jdoe_wf', 'What was the make of your first car?', 'In what city did your parents meet?'],
    pw=[['Wells Fargo', 'W3lls-txt!']], count=1)

add('pins.txt', '''Card PIN
4821

Phone unlock
739104

Locker
19-33-07
''', 'Heading lines naming a code, the code on the line below',
    secrets=['4821', '739104', '19-33-07'], keep=['Card PIN', 'Phone unlock', 'Locker'])

add('emoji-titles.txt', '''🏦 Bank
user: jd88
pass: B@nk-emoji1

📧 Mail
user: jane@x.com
pass: M@il-emoji2
''', 'Blocks whose titles start with an emoji, "pass:" labels',
    keep=['jd88', 'jane@x.com'], pw=[['Bank', 'B@nk-emoji1'], ['Mail', 'M@il-emoji2']], count=2)

add('logins-no-blank-lines.txt', '''--- Gmail ---
user: jane@gmail.com
password: Gm4il-NoBlank
--- Amazon ---
user: jane@gmail.com
password: Amz!NoBlank
--- Router ---
user: admin
password: R0uter!NoBlank
''', 'Blocks separated only by "--- title ---" lines, no blank lines',
    keep=['jane@gmail.com', 'admin'],
    pw=[['Gmail', 'Gm4il-NoBlank'], ['Amazon', 'Amz!NoBlank'], ['Router', 'R0uter!NoBlank']], count=3)

add('seed phrases.txt', '''Ledger
witch collapse practice feed shame open despair creek road again ice least

Trezor (passphrase wallet)
ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle
passphrase: Tr3zor-Hidden-25th
''', 'Seed phrases under a wallet title with no label; a passphrase line',
    secrets=['witch collapse practice feed shame open despair creek road again ice least',
             'ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle', 'Tr3zor-Hidden-25th'],
    keep=['Ledger', 'Trezor'])

add('wlan.txt', 'WLAN zu Hause\nSSID: FRITZ!Box 7590 XY\nWLAN-Schlüssel: 4711 0815 2233 4455 6677\n\nGäste-WLAN\nSSID: Gastzugang\nKennwort: Gast-2024!\n',
    'German wifi blocks: a network key in groups of digits, a guest password',
    secrets=['4711 0815 2233 4455 6677', 'Gast-2024!'], keep=['FRITZ!Box 7590 XY', 'Gastzugang'], count=2)

add('work.txt', '''VPN
vpn.corp.example
jdoe
Vpn!Work-txt

Jira
https://corp.atlassian.net
jdoe@corp.example
J1ra!Work-txt
API token: ATATT3xFfGF0aBcDeFgHiJkLmNoPqRsTuVwXyZ012345
''', 'Unlabeled blocks (title, host, user, password) and a labeled API token',
    secrets=['Vpn!Work-txt', 'J1ra!Work-txt', 'ATATT3xFfGF0aBcDeFgHiJkLmNoPqRsTuVwXyZ012345'],
    keep=['vpn.corp.example', 'jdoe@corp.example', 'https://corp.atlassian.net'], count=2)
