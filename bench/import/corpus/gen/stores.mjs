// Text dumps people make of their password stores, and text files written by hand:
// `pass`/`gopass` stores printed entry by entry by a small script (a path line, the
// password on the first line under it, then `login:`, `url:`, an otpauth line and
// free lines), KeePassX 0.4's text export with groups and comments of several lines,
// label/value entries parted by paragraphs of their own, blocks whose first line is
// the password, headings above blocks, and labels written without a blank after the
// colon or as whole security questions.
const TOTP_MAIL = 'OBXXG5DFN4WWQZLMMVXC4LROFYXC4LRO';
const TOTP_FORGE = 'MZXXEZ3FFVUGK3DFNYXC4LROFYXC4LRO';

export default function write(add) {
  // for f in $(find ~/.password-store -name '*.gpg'); do echo "== ${f%.gpg}"; pass show ...; done
  add(
    'stores/pass-show-all.txt',
    `== email/posteo.de
Kr4ut-Feld!Posteo
login: helen@posteo.de
url: https://posteo.de/
otpauth://totp/Posteo:helen%40posteo.de?secret=${TOTP_MAIL}&issuer=Posteo

== dev/forge.example.dev
F0rge-Anvil#3
login: helen
url: https://forge.example.dev/
tidal-OWL-84-lantern
recovery codes in the safe

== home/router
Rout3r-Admin!Q
user: admin
url: http://192.168.1.1/
wpa: Wh1stle-Ferry-22

== finance/harbour
Anch0r!Tide
login: cust77120
pin: 6402
`,
    {
      entries: 4,
      secrets: [TOTP_MAIL, 'tidal-OWL-84-lantern', 'Wh1stle-Ferry-22', '6402'],
      passwords: ['Kr4ut-Feld!Posteo', 'F0rge-Anvil#3', 'Rout3r-Admin!Q', 'Anch0r!Tide'],
      totps: { [TOTP_MAIL]: 'slot' },
    },
  );
  // gopass ls -f | while read p; do echo "$p:"; gopass show -o ... ; done
  add(
    'stores/gopass-colon-paths.txt',
    `email/posteo.de:
Kr4ut-Feld!Posteo
login: helen@posteo.de
url: https://posteo.de/

shop/bookshop:
B00k-Worm!Owl
login: hm01
url: https://books.example.com/
comment: gift cards in the account

work/acme/vpn:
Vpn#Tunnel42
login: hmarsh
url: https://vpn.acme.example/
otpauth://totp/Forge:helen?secret=${TOTP_FORGE}&issuer=Forge
`,
    {
      entries: 3,
      secrets: [TOTP_FORGE],
      passwords: ['Kr4ut-Feld!Posteo', 'B00k-Worm!Owl', 'Vpn#Tunnel42'],
      kept: ['gift cards in the account'],
      totps: { [TOTP_FORGE]: 'slot' },
    },
  );
  add(
    'stores/pass-bracket-paths.txt',
    `[email/posteo.de]
Kr4ut-Feld!Posteo
login: helen@posteo.de
url: https://posteo.de/

[social/mastodon]
T00t-Heron!Bay
login: @helen@mastodon.example
url: https://mastodon.example/
email: helen@example.org

[server/db1]
Pg-Adm1n!Rook
user: postgres
url: postgres://db1.internal:5432/
`,
    { entries: 3, passwords: ['Kr4ut-Feld!Posteo', 'T00t-Heron!Bay', 'Pg-Adm1n!Rook'] },
    { eol: '\r\n' },
  );
  // Blocks whose first line is the password, as `pass show` prints them, without paths.
  add(
    'stores/password-first.txt',
    `Kr4ut-Feld!Posteo
login: helen@posteo.de
url: https://posteo.de/

Ledger#Owl58
login: HM445812C
url: https://tax.example.gov/
the old login was HM4458

B00k-Worm!Owl
login: hm01
url: https://books.example.com/
`,
    { entries: 3, passwords: ['Kr4ut-Feld!Posteo', 'Ledger#Owl58', 'B00k-Worm!Owl'], kept: ['the old login was HM4458'] },
  );
  add(
    'stores/keepassx-comments.txt',
    `*** Group: Internet ***

  Title:    Forge
  Username: helen
  Url:      https://forge.example.dev/
  Password: F0rge-Anvil#3
  Comment:  dev account
            moved from the old server in May
            ask Tom for the org invite

  Title:    Bookshop
  Username: hm01
  Url:      https://books.example.com/
  Password: B00k-Worm!Owl
  Comment:  

*** Group: Banking ***

  Title:    Harbour Savings
  Username: cust77120
  Url:      https://online.harbour.example/
  Password: Anch0r!Tide
  Comment:  joint account
            branch Quay Street

*** Group: Backup ***

  Title:    Restic repository
  Username: backup
  Url:      sftp://nas.home/restic
  Password: R3stic-Vault!Moss
  Comment:  
`,
    {
      entries: 4,
      passwords: ['F0rge-Anvil#3', 'B00k-Worm!Owl', 'Anch0r!Tide', 'R3stic-Vault!Moss'],
      kept: ['moved from the old server in May', 'ask Tom for the org invite', 'branch Quay Street'],
    },
  );
  // Entries parted by paragraphs of their own: the paragraph goes with the entry above.
  add(
    'stores/paragraphs-between.txt',
    `Title: Harbour Savings
Username: cust77120
Password: Anch0r!Tide
URL: https://online.harbour.example/

PIN 4821

Title: Tax portal
Username: HM445812C
Password: Ledger#Owl58
URL: https://tax.example.gov/

Gate 7731#

Title: Example Mail
Username: helen@example.org
Password: Mailb0x!Fern
Notes: IMAP and SMTP

also on the tablet

Title: Bookshop
Username: hm01
Password: B00k-Worm!Owl
`,
    {
      entries: 4,
      secrets: ['4821', '7731#'],
      passwords: ['Anch0r!Tide', 'Ledger#Owl58', 'Mailb0x!Fern', 'B00k-Worm!Owl'],
      kept: ['also on the tablet'],
    },
  );
  // Headings above the blocks: some name a kind of item, others are anything.
  add(
    'stores/headings.txt',
    `Login
Title: Forge
Username: helen
Password: F0rge-Anvil#3
URL: https://forge.example.dev/

Credit card
Title: Visa travel
Cardholder: Helen Marsh
Card number: 4556 7375 8689 9855
CVV: 731
Expiry: 03/28

Wi-Fi
Title: Home
SSID: Marsh-5G
Password: Wh1stle-Ferry-22

Rosebud-Kettle-91
Title: Allotment shed
Username: plot14
Password: Sh3d-Rake!Plot
`,
    {
      entries: 4,
      secrets: ['4556 7375 8689 9855', '731', 'Rosebud-Kettle-91'],
      passwords: ['F0rge-Anvil#3', 'Wh1stle-Ferry-22', 'Sh3d-Rake!Plot'],
    },
  );
  // Labels typed without a blank after the colon, and whole security questions.
  add(
    'stores/unspaced-long-labels.txt',
    `Title: Harbour Savings
Username: cust77120
Password: Anch0r!Tide
PIN:4321
What was the name of your first pet?: Biscuit-Tabby
In which city did your parents meet?: Lower Wick
URL: https://online.harbour.example/

Title: Tax portal
Username:HM445812C
Password:Ledger#Owl58
Memorable word:lighthouse
Name of the street you grew up in: Bramble Lane
`,
    {
      entries: 2,
      secrets: ['4321', 'Biscuit-Tabby', 'Lower Wick', 'lighthouse', 'Bramble Lane'],
      passwords: ['Anch0r!Tide', 'Ledger#Owl58'],
    },
  );
  // A block whose labelled password is followed by unlabelled lines: recovery codes
  // under a hidden value go on with it, a line after the address is one of its own.
  add(
    'stores/continuation-lines.txt',
    `Title: Forge
Username: helen
Password: F0rge-Anvil#3
Recovery codes: 7f3k-9m2q
  4h8d-p1x2
  9z5c-w6r3
URL: https://forge.example.dev/
Vx7-Cellar-Q4
Notes: dev account
  second laptop too

Title: Example Mail
Username: helen@example.org
Password: Mailb0x!Fern
URL: https://mail.example.org/
otpauth://totp/Mail:helen?secret=${TOTP_MAIL}&issuer=Mail
`,
    {
      entries: 2,
      secrets: ['7f3k-9m2q', '4h8d-p1x2', '9z5c-w6r3', 'Vx7-Cellar-Q4', TOTP_MAIL],
      passwords: ['F0rge-Anvil#3', 'Mailb0x!Fern'],
      kept: ['second laptop too'],
      totps: { [TOTP_MAIL]: 'slot' },
    },
  );
}
