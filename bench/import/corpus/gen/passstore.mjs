// `pass` and `gopass` stores printed entry by entry by the small loops people write
// (`== path`, `path:`, `[path]` and bare `a/b` path lines), where the line under the
// path is the password whatever it holds: colons, `://`, blanks at its edges or
// inside, quotes, and letters outside ASCII. A store's top-level entry has no `/` in
// its path (`github.com`).
const SEED_GH = 'LHVAX4WBQVMKIVSOQRKP4D55M3T2NRIG';

export default function write(add) {
  // for f in $(cd ~/.password-store && find . -name '*.gpg' | sort); do p=${f#./}; echo "== ${p%.gpg}"; pass show "${p%.gpg}"; echo; done
  add(
    'passstore/eq-paths-every-password.txt',
    `== github.com
correct:horse:battery:staple
login: ada-lovelace
url: https://github.com/
otpauth://totp/GitHub:ada-lovelace?secret=${SEED_GH}&issuer=GitHub

== web/forum.example.net
Kite://Rain7
login: ada_l
url: https://forum.example.net/

== email/mailbox.org
 two words  inside
login: ada@mailbox.org
url: https://login.mailbox.org/

== shop/backerei-huber
Größe€Preis£§
login: ada.l@example.org
comment: Brötchen-Abo, Lieferung Di und Fr

== bank/otp-bank
"Kőszeg ß 41"
login: 88120334
pin: 4821
`,
    {
      entries: 5,
      secrets: [SEED_GH, '4821'],
      passwords: ['correct:horse:battery:staple', 'Kite://Rain7', ' two words  inside', 'Größe€Preis£§', '"Kőszeg ß 41"'],
      kept: ['ada-lovelace', 'ada_l', 'ada@mailbox.org', '88120334', 'Brötchen-Abo, Lieferung Di und Fr'],
      totps: { [SEED_GH]: 'slot' },
    },
  );
  // gopass ls --flat | while read p; do echo "$p:"; gopass show -f "$p"; echo; done
  add(
    'passstore/gopass-colon-every-password.txt',
    `github.com:
Gh:Colon:Pass9
login: ada-lovelace

social/mastodon.social:
my cat's name is "Pixel"
login: @ada@mastodon.social
url: https://mastodon.social/

work/acme/vpn:
€uro-Pfund£-§3
login: alovelace
url: https://vpn.acme.example/
note: token on the keyring

finance/budapest-bank:
Őrség:ß§:2024
login: ada.lovelace
url: https://netbank.example.hu/
`,
    {
      entries: 4,
      passwords: ['Gh:Colon:Pass9', `my cat's name is "Pixel"`, '€uro-Pfund£-§3', 'Őrség:ß§:2024'],
      kept: ['@ada@mastodon.social', 'token on the keyring'],
    },
  );
  // for e in $(pass git ls-files | grep gpg$); do echo "[${e%.gpg}]"; pass show "${e%.gpg}"; echo; done
  add(
    'passstore/bracket-every-password.txt',
    `[github.com]
[x]Bracketed-9
login: ada-lovelace

[web/news.example.com]
ftp://anon:Ada@2020
login: ada

[home/router]
  Router-Leading-Blanks
user: admin
url: http://192.168.0.1/

[home/wifi]
Straße ő € £ § 17
ssid: Lovelace-Home
`,
    {
      entries: 4,
      passwords: ['[x]Bracketed-9', 'ftp://anon:Ada@2020', '  Router-Leading-Blanks', 'Straße ő € £ § 17'],
      kept: ['Lovelace-Home'],
    },
    { eol: '\r\n' },
  );
  // tree -fi --noreport | grep gpg | while read f; do echo "${f%.gpg}"; pass show "${f%.gpg}"; echo; done
  add(
    'passstore/bare-paths-every-password.txt',
    `github.com
Hub/Lab:Ada-7
login: ada-lovelace

email/posteo.de
Tide://Moon42
login: ada@posteo.de
url: https://posteo.de/

shop/books.example.com
'single quoted' pass
login: ada01

bank/sparkasse
Süß€sauer§ß
login: 4417 2299
pin: 6183
`,
    {
      entries: 4,
      secrets: ['6183'],
      passwords: ['Hub/Lab:Ada-7', 'Tide://Moon42', "'single quoted' pass", 'Süß€sauer§ß'],
      kept: ['ada-lovelace', 'ada@posteo.de', 'ada01', '4417 2299'],
    },
  );
  // Top-level entries only: no path holds a `/`, and some passwords hold nothing else
  // but the password line.
  add(
    'passstore/top-level-only.txt',
    `== github.com
Octo:Cat:2024!
login: ada-lovelace

== gitlab.com
gl pass with blanks

== wikipedia.org
£ondon§Fog€1
login: AdaL
`,
    {
      entries: 3,
      passwords: ['Octo:Cat:2024!', 'gl pass with blanks', '£ondon§Fog€1'],
      kept: ['ada-lovelace', 'AdaL'],
    },
  );
}
