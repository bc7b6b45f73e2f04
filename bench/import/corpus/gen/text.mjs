// Text exports made of "Label: value" lines: Kaspersky Password Manager's text file
// (section headings, entries parted by "---"), KeePassX 0.4's text export, and a
// dump of a pass-like store (entry path, the password on the first line, then keys).
export default function write(add) {
  add(
    'text/kaspersky-en.txt',
    `Websites

Website name: Harbour Savings
Website URL: https://online.harbour.example/
Login name: Joint
Login: cust77120
Password: Anch0r!Tide
Comment: branch Quay Street

---

Website name: Example Mail
Website URL: https://mail.example.org/
Login name: 
Login: helen@example.org
Password: Mailb0x!Fern
Comment: 

---

Applications

Application: Matrix
Login name: 
Login: @helen:example.org
Password: m4trix-Sparrow!
Comment: 

---

Other Accounts

Account name: Router
Link: http://192.168.1.1/
Login name: 
Login: admin
Password: Rout3r-Admin!Q
Comment: WPA key is on the sticker

---

Notes

Name: Alarm
Text: Alarm code 7731#0 (master)

---
`,
    { entries: 5, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'm4trix-Sparrow!', 'Rout3r-Admin!Q'] },
    { eol: '\r\n', encoding: 'utf-8-bom' },
  );
  add(
    'text/kaspersky-de.txt',
    `Websites

Name der Website: Deutsche Bahn
Website-URL: https://www.bahn.example/
Anmeldename: 
Anmeldung: helen@example.org
Passwort: Zugfahrt-ÄÖÜ9
Kommentar: BahnCard 50

---

Anwendungen

Anwendung: Steuer-Software
Anmeldename: 
Anmeldung: hmarsh
Passwort: Elster#Fuchs22
Kommentar: 

---

Notizen

Name: Tresor
Text: Kombination steht im Ordner

---
`,
    { entries: 3, passwords: ['Zugfahrt-ÄÖÜ9', 'Elster#Fuchs22'] },
    { eol: '\r\n', encoding: 'utf-8-bom' },
  );
  add(
    'text/keepassx-text.txt',
    `*** Group: Internet ***

  Title:    Forge
  Username: helen
  Url:      https://forge.example.dev/
  Password: F0rge-Anvil#3
  Comment:  dev account

  Title:    Example Cloud
  Username: helen@example.org
  Url:      https://id.example-cloud.com
  Password: Cl0ud-Drift#22
  Comment:  

*** Group: eMail ***

  Title:    Example Mail
  Username: helen@example.org
  Url:      https://mail.example.org/
  Password: Mailb0x!Fern
  Comment:  IMAP too
`,
    { entries: 3, passwords: ['F0rge-Anvil#3', 'Cl0ud-Drift#22', 'Mailb0x!Fern'] },
  );
  add(
    'text/pass-dump.txt',
    `Email/mail.example.org
Mailb0x!Fern
login: helen@example.org
url: https://mail.example.org/

Dev/forge.example.dev
F0rge-Anvil#3
login: helen
otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge

Home/router
Rout3r-Admin!Q
user: admin
wpa key: tidal-OWL-84-lantern
`,
    { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ', 'tidal-OWL-84-lantern'], passwords: ['Mailb0x!Fern', 'F0rge-Anvil#3', 'Rout3r-Admin!Q'] },
  );
  add(
    'text/label-value-blocks.txt',
    `Title: Harbour Savings
Username: cust77120
Password: Anch0r!Tide
URL: https://online.harbour.example/
PIN: 6402
Memorable word: lighthouse

Title: Tax portal
Username: HM445812C
Password: Ledger#Owl58
Security answer: Bramble Lane
`,
    { entries: 2, secrets: ['6402', 'lighthouse', 'Bramble Lane'], passwords: ['Anch0r!Tide', 'Ledger#Owl58'] },
  );
}
