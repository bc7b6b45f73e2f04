// LastPass CSV: logins, and secure notes (url http://sn) whose `extra` column holds
// "NoteType:..." followed by "Label:value" lines of the note's template.
const HEAD = 'url,username,password,totp,extra,name,grouping,fav\n';
const SSH_KEY = `-----BEGIN OPENSSH PRIVATE KEY-----
b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAGYmNyeXB0AAAAGAAAABBqR9xQ2w
Lm4Tz7KcVb0aJ1AAAAEAAAAAEAAAAzAAAAC3NzaC1lZDI1NTE5AAAAIPm3Wq8sXgYkTfa1
nQ0cV7rE2dLh5uZb9KxMjo4pQyTNAAAAoGm5W0b3xq2E8YhTqv7dK9sRgnX1fZpL0wMcA3
-----END OPENSSH PRIVATE KEY-----`;

export default function write(add) {
  add(
    'lastpass/card-notes.csv',
    HEAD +
      `http://sn,,,,"NoteType:Credit Card
Language:en-US
Name on Card:Helen Marsh
Type:Visa
Number:4556 7375 8689 9855
Security Code:731
Start Date:,
Expiration Date:March,2028
Notes:Travel card, keep abroad",Visa travel,Wallet,1
http://sn,,,,"NoteType:Credit Card
Language:en-US
Name on Card:Helen Marsh
Type:Mastercard
Number:5425233430109903
Security Code:084
Start Date:January,2023
Expiration Date:January,2027
Notes:",Mastercard household,Wallet,0
https://accounts.example-bank.com/login,hmarsh,Qw7!veR-Bank2,,,Example Bank online,Finance,0
`,
    { entries: 3, secrets: ['4556 7375 8689 9855', '731', '5425233430109903', '084'], passwords: ['Qw7!veR-Bank2'] },
  );
  add(
    'lastpass/bank-notes.csv',
    HEAD +
      `http://sn,,,,"NoteType:Bank Account
Language:en-US
Bank Name:Harbour Savings
Account Type:Checking
Routing Number:021000021
Account Number:004417239981
SWIFT Code:HARBUS33
IBAN Number:GB29NWBK60161331926819
Pin:5093
Branch Address:12 Quay Street, Bristol
Branch Phone:+44 117 496 0123
Notes:Joint account with Tom",Harbour joint account,Finance\\Banks,0
http://sn,,,,"NoteType:Bank Account
Language:en-GB
Bank Name:Northfield Building Society
Account Type:Savings
Routing Number:
Account Number:77120455
SWIFT Code:
IBAN Number:
Pin:8826
Branch Address:
Branch Phone:
Notes:",Northfield ISA,Finance\\Banks,0
`,
    { entries: 2, secrets: ['5093', '8826', '004417239981', '77120455'] },
  );
  add(
    'lastpass/wifi-notes.csv',
    HEAD +
      `http://sn,,,,"NoteType:Wi-Fi Password
Language:en-US
SSID:Marsh-Home-5G
Password:tidal-OWL-84-lantern
Connection Type:WPA2
Connection Mode:
Authentication:
Encryption:AES
Use 802.1X:
FIPS Mode:
Key Type:
Protected:
Key Index:
Notes:Router in the hall cupboard",Home Wi-Fi,Home,0
http://sn,,,,"NoteType:Wi-Fi Password
Language:en-US
SSID:Cabin-Guest
Password:Pine&Lake2024
Connection Type:WPA
Notes:",Cabin guest network,Home,0
`,
    { entries: 2, secrets: ['tidal-OWL-84-lantern', 'Pine&Lake2024'] },
  );
  add(
    'lastpass/ssh-key-note.csv',
    HEAD +
      `http://sn,,,,"NoteType:SSH Key
Language:en-US
Bit Strength:256
Format:OpenSSH
Passphrase:correct-mule-Battery-91
Private Key:${SSH_KEY}
Public Key:ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIPm3Wq8sXgYkTfa1nQ0cV7rE2dLh5uZb9KxMjo4pQyTN helen@laptop
Hostname:build.example.org
Date:2024-02-11
Notes:Deploy key for the build box",Build box key,Servers,0
`,
    { entries: 1, secrets: ['correct-mule-Battery-91', 'b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAGYmNyeXB0AAAAGAAAABBqR9xQ2w'] },
  );
  add(
    'lastpass/server-database-notes.csv',
    HEAD +
      `http://sn,,,,"NoteType:Server
Language:en-US
Hostname:db1.internal.example.net
Username:root
Password:Gr4nite#Quarry
Notes:Ubuntu 22.04",db1 root,Servers,0
http://sn,,,,"NoteType:Database
Language:en-US
Type:PostgreSQL
Hostname:db1.internal.example.net
Port:5432
Database:orders
Username:orders_app
Password:p0stgres-Heron-7
SID:
Alias:orders-prod
Notes:",Orders database,Servers,0
http://sn,,,,"NoteType:Email Account
Language:en-US
Username:helen@example.org
Password:Mailb0x!Fern
Server:imap.example.org
Port:993
Type:IMAP
SMTP Server:smtp.example.org
SMTP Port:587
Notes:",Work mail,Email,0
`,
    { entries: 3, secrets: ['Gr4nite#Quarry', 'p0stgres-Heron-7', 'Mailb0x!Fern'] },
  );
  add(
    'lastpass/license-and-ids.csv',
    HEAD +
      `http://sn,,,,"NoteType:Software License
Language:en-US
License Key:KX7P2-9QMRT-H4VWB-3JDYC-8FGLN
Licensee:Helen Marsh
Version:2024
Publisher:Inkwell Software
Support Email:support@inkwell.example
Website:https://inkwell.example
Price:89.00
Purchase Date:2024-01-05
Order Number:INK-204118
Number of Licenses:1
Order Total:89.00
Notes:",Inkwell Studio licence,Software,0
http://sn,,,,"NoteType:Instant Messenger
Language:en-US
Type:Matrix
Username:@helen:example.org
Password:m4trix-Sparrow!
Server:matrix.example.org
Port:443
Notes:",Matrix account,Chat,0
http://sn,,,,"NoteType:Insurance
Language:en-US
Company:Sterling Mutual
Policy Type:Home
Policy Number:SM-4471-0092
Expiration:2025-09-30
Agent Name:Ravi Patel
Agent Phone:+44 20 7946 0011
URL:https://sterling.example
Notes:",Home insurance,Insurance,0
`,
    { entries: 3, secrets: ['KX7P2-9QMRT-H4VWB-3JDYC-8FGLN', 'm4trix-Sparrow!'] },
  );
  add(
    'lastpass/totp-and-notes.csv',
    HEAD +
      `https://github.com/login,hmarsh,Octo-Cat!Lantern5,JBSWY3DPEHPK3PXPJBSWY3DP,"Recovery codes kept on paper",GitHub,Dev,1
https://id.example-cloud.com,helen@example.org,Cl0ud-Drift#22,,"otpauth://totp/ExampleCloud:helen@example.org?secret=KRSXG5CTMVRXEZLU&issuer=ExampleCloud",Example Cloud,Dev,0
https://shop.example.com,helen@example.org,Basket!Mango91,,"Card on file: 4916338506082832 exp 04/27",Example Shop,Shopping,0
http://sn,,,,"Alarm panel code is on the fridge magnet",Alarm,Home,0
`,
    {
      entries: 4,
      secrets: ['JBSWY3DPEHPK3PXPJBSWY3DP', 'KRSXG5CTMVRXEZLU', '4916338506082832'],
      passwords: ['Octo-Cat!Lantern5', 'Cl0ud-Drift#22', 'Basket!Mango91'],
    },
  );
  add(
    'lastpass/old-export-no-totp.csv',
    `url,username,password,extra,name,grouping,fav
https://forum.example.net,hm_writes,"Quill,Ink;42",,Writers forum,Hobbies,0
https://photos.example.net,helen.marsh,"She said ""hi""7",,Photo site,Hobbies,0
http://sn,,,"NoteType:Passport
Language:en-US
Type:Standard
Name:Helen Marsh
Country:United Kingdom
Number:533380006
Sex:F
Nationality:British
Issuing Authority:HMPO
Date of Birth:April,12,1986
Issued Date:May,2,2019
Expiration Date:May,2,2029
Notes:",Passport,Documents,0
`,
    { entries: 3, passwords: ['Quill,Ink;42', 'She said "hi"7'] },
  );
}
