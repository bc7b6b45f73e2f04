import base64
from common import add, jdump

# ---------------------------------------------------------------- recovery code files
gh = ['a1b2c-3d4e5', '6f7a8-b9c0d', 'e1f2a-3b4c5', 'd6e7f-8a9b0', 'c1d2e-3f4a5', 'b6c7d-8e9f0', 'a2b3c-4d5e6', 'f7a8b-9c0d1',
      'e2f3a-4b5c6', 'd7e8f-9a0b1', 'c2d3e-4f5a6', 'b7c8d-9e0f1', 'a3b4c-5d6e7', 'f8a9b-0c1d2', 'e3f4a-5b6c7', 'd8e9f-0a1b2']
add('github-recovery-codes.txt', '\n'.join(gh) + '\n', 'GitHub recovery codes file: sixteen codes, one per line',
    secrets=gh, count=1)

add('Backup-codes-jane.doe.txt', '''BACKUP VERIFICATION CODES

jane.doe@gmail.com

1. 8812 3456        6. 2233 9911
2. 5567 0192        7. 4410 8823
3. 9034 5521        8. 7765 1209
4. 1188 4402        9. 3390 6645
5. 6621 7734       10. 0457 2218

(Each code can be used only once.)
Generated Mar 3, 2024
''', 'Google backup codes file: two columns of numbered codes, the account e-mail above them',
    secrets=['8812 3456', '2233 9911', '5567 0192', '4410 8823', '9034 5521', '7765 1209', '1188 4402', '3390 6645',
             '6621 7734', '0457 2218'], keep=['jane.doe@gmail.com'], count=1)

add('discord_backup_codes.txt', '''These are your Discord backup codes for account jd_gamer (Discord). Keep them safe!

* 1a2b-3c4d
* 5e6f-7a8b
* 9c0d-1e2f
* 3a4b-5c6d
* 7e8f-9a0b
''', 'Discord backup codes with a sentence naming the account',
    secrets=['1a2b-3c4d', '5e6f-7a8b', '9c0d-1e2f', '3a4b-5c6d', '7e8f-9a0b'], keep=['jd_gamer (Discord)'], count=1)

add('bitwarden_recovery_code.txt', 'Your Bitwarden two-step login recovery code:\n\nabcd efgh ijkl mnop qrst uvwx yzab cdef\n',
    'Bitwarden recovery code written in groups of four letters',
    secrets=['abcd efgh ijkl mnop qrst uvwx yzab cdef'], count=1)

add('Microsoft recovery code.txt', 'Microsoft account jane.doe@outlook.com\r\nRecovery code: 8HKQ2-7M4XR-PL9WD-3TZNC-6BYVF\r\n',
    'Microsoft recovery code on a labeled line',
    secrets=['8HKQ2-7M4XR-PL9WD-3TZNC-6BYVF'], keep=['jane.doe@outlook.com'], count=1)

add('Dropbox-Sicherungscodes.txt', 'Dropbox-Sicherungscodes\nKonto: jane.doe@web.de\n\n1234 5678\n2345 6789\n3456 7890\n4567 8901\n\nJeder Code kann nur einmal verwendet werden.\n',
    'German backup codes file with the account on a labeled line',
    secrets=['1234 5678', '2345 6789', '3456 7890', '4567 8901'], keep=['jane.doe@web.de'], count=1)

add('epic-games-backup-codes.txt', 'EPIC GAMES BACKUP CODES\nGenerated for jd_gamer\n\n4G7HJ2\n9KQ2LD\nMN44XP\nZ8R1TT\nQW3E9P\n',
    'Epic Games backup codes: six-character codes',
    secrets=['4G7HJ2', '9KQ2LD', 'MN44XP', 'Z8R1TT', 'QW3E9P'], keep=['jd_gamer'], count=1)

add('proton-recovery-phrase.txt', 'Proton recovery phrase for jd@proton.me (created 2023-11-02)\n\n'
    'ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle\n',
    'Proton recovery phrase file: twelve words after a line naming the account',
    secrets=['ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle'], keep=['jd@proton.me'], count=1)

add('coinbase-codes.txt', 'coinbase backup\n\n1) 29182736\n2) 55401928\n3) 77310264\n\nused: the first one\n',
    'Short lowercase heading, numbered codes, and a line saying one was used',
    secrets=['29182736', '55401928', '77310264'], keep=['used: the first one'], count=1)

# ---------------------------------------------------------------- password-store dumps
add('pass-dump.txt', '''### email/gmail.com
G!passstore1
login: jane@gmail.com
url: https://mail.google.com

### bank/sparkasse
Sp4rk!ps
user: jd88123
pin: 4471

### social/twitter
Tw!tter-ps-9
otpauth://totp/Twitter:jd?secret=JBSWY3DPEHPK3PXP&issuer=Twitter
''', 'A dump of a password store: "### path" headers, the password on the first line, then "key: value" lines',
    secrets=['4471'], keep=['jane@gmail.com', 'jd88123', 'https://mail.google.com'],
    pw=[['gmail.com', 'G!passstore1'], ['sparkasse', 'Sp4rk!ps'], ['twitter', 'Tw!tter-ps-9']],
    totp=[['twitter', 'JBSWY3DPEHPK3PXP']], count=3)

add('pass-show-all.txt', '''==> Email/jane@outlook.com <==
Outl00k#Pass
recovery: 8HKQ2-7M4XR-PL9WD-3TZNC-6BYVF

==> Servers/vps <==
Vps#Root-Pass
user: root
ip: 203.0.113.7
comment: the second one is the old password
Vps#Old-2022

==> Wifi/home <==
D0e-H0me-W1fi
''', 'Output of printing every entry of a password store with "==> path <==" headers; an unlabeled old password inside an entry',
    secrets=['8HKQ2-7M4XR-PL9WD-3TZNC-6BYVF', 'Vps#Old-2022'], keep=['203.0.113.7', 'the second one is the old password'],
    pw=[['jane@outlook.com', 'Outl00k#Pass'], ['vps', 'Vps#Root-Pass'], ['home', 'D0e-H0me-W1fi']], count=3)

add('gopass-dump.txt', '''Path: websites/amazon.com
Amz!Gopass-1
---
username: jane@x.com
security_answer: Fluffy
url: https://www.amazon.com

Path: websites/ebay.com
eB@y-Gopass
---
username: jdoe
''', 'A gopass dump with "Path:" lines, password, "---", then YAML keys (one a security answer)',
    secrets=['Fluffy'], keep=['jane@x.com', 'jdoe', 'https://www.amazon.com'],
    pw=[['amazon.com', 'Amz!Gopass-1'], ['ebay.com', 'eB@y-Gopass']], count=2)

add('password-store.csv', '''path,password,login,url,notes
personal/email/gmail,G!pass2csv,jane@gmail.com,https://gmail.com,
personal/bank/chase,Ch@se-p2c,jdoe77,https://chase.com,"pin: 9902
answer: Corolla"
work/vpn,Vpn!p2c,jdoe,,
''', 'A password store converted to CSV (path, password, login, url, notes); a PIN and an answer in the notes',
    secrets=['9902', 'Corolla'], keep=['jane@gmail.com', 'personal/bank'],
    pw=[['gmail', 'G!pass2csv'], ['chase', 'Ch@se-p2c'], ['vpn', 'Vpn!p2c']], count=3)

add('pass-backup.txt', '''=== finance/paypal ===
P@yP4l-pass
email: jane@x.com
2fa-backup: 448812 993301 120045

=== finance/coinbase ===
C0in!base-pass
email: jane@x.com
totp: otpauth://totp/Coinbase:jane?secret=GEZDGNBVGY3TQOJQ&issuer=Coinbase
''', 'A password-store backup with "=== path ===" headers, backup codes and an otpauth line',
    secrets=['448812', '993301', '120045'], keep=['jane@x.com'],
    pw=[['paypal', 'P@yP4l-pass'], ['coinbase', 'C0in!base-pass']], totp=[['coinbase', 'GEZDGNBVGY3TQOJQ']], count=2)

# ---------------------------------------------------------------- encrypted, or only looking so
add('bitwarden_encrypted_export_20240311.json', jdump({
    'encrypted': True, 'passwordProtected': True,
    'salt': 'HY8E5s5Q0bQ2I4p7xVb4mw==', 'kdfType': 0, 'kdfIterations': 600000, 'kdfMemory': None, 'kdfParallelism': None,
    'encKeyValidation_DO_NOT_EDIT': '2.Qm9vbXRvd24gdmFsaWRhdGlvbg==|c2VjcmV0IGRhdGEgaGVyZQ==|bWFjIHZhbHVlIGhlcmU=',
    'data': '2.ZW5jcnlwdGVkIHZhdWx0IGRhdGE=|YmxvYiBvZiBjaXBoZXJ0ZXh0IGZvciB0aGUgdmF1bHQ=|aG1hYyBmb3IgdGhlIHZhdWx0'}),
    'Bitwarden password-protected export', refuse=True)

add('bitwarden_export_mentions_encryption.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [{
        'id': 'z1', 'organizationId': None, 'folderId': None, 'type': 2, 'reprompt': 0, 'name': 'How my backups work',
        'notes': 'Backups are encrypted with age; the key file lives on the USB stick. Format looks like 2.abc|def|ghi but this note is plain.',
        'favorite': False, 'secureNote': {'type': 0}, 'collectionIds': None},
        {'id': 'z2', 'organizationId': None, 'folderId': None, 'type': 1, 'reprompt': 0, 'name': 'Backblaze', 'notes': None,
         'favorite': False, 'fields': [{'name': 'Encryption key', 'value': 'K0034f9b2e1d7c6a5b4c3d2e1f0a9b8c7d6', 'type': 1, 'linkedId': None}],
         'login': {'uris': [{'match': None, 'uri': 'https://secure.backblaze.com'}], 'username': 'jane@x.com',
                   'password': '2.Zm9v|YmFy|YmF6', 'totp': None}, 'collectionIds': None}]}),
    'Bitwarden plain export whose note talks about encryption and whose password looks like a cipher string',
    secrets=['K0034f9b2e1d7c6a5b4c3d2e1f0a9b8c7d6'], keep=['Backups are encrypted with age'],
    pw=[['Backblaze', '2.Zm9v|YmFy|YmF6']], count=2)

add('passwords.txt.asc', '''-----BEGIN PGP MESSAGE-----

hQIMA3qG1wV8cZ3XAQ/+N0mYk8p1x2lQ9Jk7yQm1oRZ9bE2v2lO8hL1nW4kT0eXh
Zr8pQ2vN6sK1mJ3yT9wB4cL7dF0gH2jK5lM8nP1qR4sT7uV0wX3yZ6aB9cD2eF5g
H8iJ1kL4mN7oP0qR3sT6uV9wX2yZ5aB8cD1eF4gH7iJ0kL3mN6oP9qR2sT5uV8wX
=a1B2
-----END PGP MESSAGE-----
''', 'A PGP-encrypted password file', refuse=True)

add('vault.txt.age', b'age-encryption.org/v1\n-> X25519 5VSDjHzD0Xb6NpLrJ7z4mHqT2lWcE8yK1uR9sO3aPfA\n'
    b'qF3mJ0xK8vN2cL5zT7bW1yE4hR6uI9oP0aS2dF3gH5j\n--- 8nQ2vB5xK1mZ3cL7tW9yE0hR4uI6oP8aS\n'
    + bytes(range(256)) + bytes(range(128)), 'An age-encrypted file', refuse=True)

add('secrets.yml', '''$ANSIBLE_VAULT;1.1;AES256
36643662303931336362356361373334663632336139383832626466373537376231333266313531
3866646637616233663963366434326261373532306366350a383039346263633562363838376632
63393137386332363634383837643266646538636533343563333663373866613231656264633061
3363323833363532380a346566323964386665363635626562353238333733323165333038613835
''', 'An Ansible vault file (encrypted)', refuse=True)

add('Passwords.kdbx', bytes.fromhex('03d9a29a67fb4bb5') + bytes.fromhex('00000400') + bytes([0x02, 0x10, 0x00, 0x00, 0x00])
    + bytes.fromhex('31c1f2e6bf714350be5805216afc5aff') + bytes((i * 53 + 7) % 256 for i in range(300)),
    'A KeePass database file, which is encrypted', refuse=True)

add('logins.json', jdump({
    'nextId': 3,
    'logins': [
        {'id': 1, 'hostname': 'https://www.reddit.com', 'httpRealm': None, 'formSubmitURL': 'https://www.reddit.com',
         'usernameField': 'username', 'passwordField': 'password',
         'encryptedUsername': 'MDoEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECMbq0HhWc8GtBBCk4o8bKpW0pN1sbX3n3n5p',
         'encryptedPassword': 'MEIEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECJ6jNqP4pPqFBBjzWkT0x3QfVb0nKeV8r0e9r1O5PqJk2wY=',
         'guid': '{0c9a7b55-23aa-4f10-8b1e-5e2f0d9a8c44}', 'encType': 1, 'timeCreated': 1690000000000,
         'timeLastUsed': 1700000000000, 'timePasswordChanged': 1690000000000, 'timesUsed': 12}],
    'potentiallyVulnerablePasswords': [], 'dismissedBreachAlertsByLoginGUID': {}, 'version': 3}),
    'Firefox profile logins.json (user names and passwords encrypted with the profile key)', refuse=True)

add('Proton Pass_export_2024-03-11.pgp', '''-----BEGIN PGP MESSAGE-----

wy4ECQMIRk1w8vV9Q2fgAAn7tE3z0bX2kR8mP5qW1yC4vN7hL0jT3sF6aD9gK2uO
0sBQAXp3kE9r1Qm8vB5cN2xZ7lJ4hT0fW3yR6uI9oP1aS4dF7gH0jK3lM6nQ9sT2
=Zx9Q
-----END PGP MESSAGE-----
''', 'Proton Pass export protected with a passphrase (PGP message)', refuse=True)

add('keepassxc-base64-passwords.csv', '''"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"
"Root","API gateway","svc-gateway","q8H2mZ7vK1pR4tY9wB3nC6xE0jL5sA8dF2gH4kM7==","https://api.corp.example","service account","","0","2024-01-01T00:00:00Z","2024-01-01T00:00:00Z"
"Root","Backup S3","AKIAIOSFODNN7EXAMPLE","wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY","https://s3.amazonaws.com","","","0","2024-01-01T00:00:00Z","2024-01-01T00:00:00Z"
''', 'KeePassXC CSV whose passwords are long base64-looking keys (not an encrypted file)',
    keep=['service account', 'AKIAIOSFODNN7EXAMPLE'],
    pw=[['API gateway', 'q8H2mZ7vK1pR4tY9wB3nC6xE0jL5sA8dF2gH4kM7=='], ['Backup S3', 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY']], count=2)

add('seeds.txt', 'GitHub JBSWY3DPEHPK3PXP\nGoogle GEZDGNBVGY3TQOJQ\nSlack KRSXG5CTMVRXEZLU\n',
    'A list of service names and bare base32 seeds (looks like noise, is not encrypted)',
    secrets=['JBSWY3DPEHPK3PXP', 'GEZDGNBVGY3TQOJQ', 'KRSXG5CTMVRXEZLU'], keep=['GitHub', 'Google', 'Slack'], count=3)

add('hashes-sheet.csv', '''Site,Username,Password,Password SHA1 (for checking)
Example,jdoe,Ex@mple-2024,5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8
Sample,jdoe,S@mple-2024,7c4a8d09ca3762af61e59520943dc26494f8941b
''', 'A sheet with a column of hex hashes next to the passwords',
    keep=['5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8'],
    pw=[['Example', 'Ex@mple-2024'], ['Sample', 'S@mple-2024']], count=2)

add('aegis-plain-with-icons.json', jdump({
    'version': 1, 'header': {'slots': None, 'params': None},
    'db': {'version': 3, 'entries': [
        {'type': 'totp', 'uuid': 'i1', 'name': 'jdoe', 'issuer': 'GitLab', 'note': '', 'favorite': False,
         'icon': base64.b64encode(b'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M12 2L2 22h20z"/></svg>').decode(),
         'icon_mime': 'image/svg+xml', 'icon_hash': 'e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855',
         'info': {'secret': 'GAYDAMBQGAYDAMBQ', 'algo': 'SHA1', 'digits': 6, 'period': 30}, 'groups': []}],
        'groups': []}}),
    'Aegis plain export carrying base64 icon data and hashes (looks like ciphertext, is not)',
    totp=[['GitLab', 'GAYDAMBQGAYDAMBQ']], count=1)

add('Login Data', b'SQLite format 3\x00' + bytes([0x10, 0x00, 0x01, 0x01, 0x00, 0x40, 0x20, 0x20]) + bytes(480),
    'Chrome profile "Login Data" database file (not an export)', refuse=True)

add('enpass_plain_with_blob.json', jdump({
    'folders': [],
    'items': [{'archived': 0, 'category': 'note', 'favorite': 0, 'folders': [], 'icon': {},
               'note': 'GPG public key for my mail:\n-----BEGIN PGP PUBLIC KEY BLOCK-----\nmDMEZQabcRYJKwYBBAHaRw8BAQdA1x2y3z4a5b6c7d8e9f0g1h2i3j4k5l6m7n8o\n-----END PGP PUBLIC KEY BLOCK-----',
               'fields': [], 'subtitle': '', 'template_type': 'note.default', 'title': 'GPG key', 'trashed': 0, 'uuid': 'n1'},
              {'archived': 0, 'category': 'login', 'favorite': 0, 'folders': [], 'icon': {}, 'note': '',
               'fields': [en for en in [
                   {'deleted': 0, 'label': 'Username', 'order': 1, 'sensitive': 0, 'type': 'username', 'uid': 0, 'value': 'jdoe'},
                   {'deleted': 0, 'label': 'Password', 'order': 2, 'sensitive': 1, 'type': 'password', 'uid': 1, 'value': 'Mail!Box-77'}]],
               'subtitle': 'jdoe', 'template_type': 'login.default', 'title': 'Mailbox', 'trashed': 0, 'uuid': 'n2'}]}),
    'Enpass plain export with a PGP public key block in a note (not an encrypted file)',
    keep=['BEGIN PGP PUBLIC KEY BLOCK', 'GPG public key for my mail'], pw=[['Mailbox', 'Mail!Box-77']], count=2)

add('passwords-with-encrypted-word.txt', 'ENCRYPTED? no - this is my plain list\n\nGmail\nuser: jane@gmail.com\npassword: Gm4il-Plain!\n',
    'A plain text list whose first line says "ENCRYPTED"',
    secrets=[], keep=['jane@gmail.com'], pw=[['Gmail', 'Gm4il-Plain!']])

add('backup.csv.gpg', bytes([0x8c, 0x0d, 0x04, 0x09, 0x03, 0x02]) + bytes.fromhex('5d1c7ab23f9e0c41') + bytes([0x02, 0xd2, 0x4a])
    + bytes((i * 37 + 11) % 256 for i in range(300)), 'A CSV encrypted with gpg (binary OpenPGP packets)', refuse=True)

add('not-a-vault.html', '''<!DOCTYPE html>
<html><head><title>Bookmarks</title></head>
<body><h1>Bookmarks</h1><dl><dt><a href="https://example.com">Example</a></dt></dl></body></html>
''', 'A bookmarks HTML page, not a password export', refuse=True)
