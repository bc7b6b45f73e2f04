// CSV shapes that trip a reader: quoted passwords with blanks at their edges, a file
// parted by `|`, a numeric id column, a title line holding the master password above
// the header, a KeePass CSV whose comments hold `Host:`/`User:`/`Password:` lines, a
// headerless file whose first title begins with `[`, Bitwarden `fields` cells whose
// values run over several lines, LastPass notes with labels their kind does not list,
// and headerless label/value sheets (one entry a row, or one value a row).
const KEY = `-----BEGIN OPENSSH PRIVATE KEY-----
b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW
QyNTUxOQAAACDk2wq8sXgYkTfa1nQ0cV7rE2dLh5uZb9KxMjo4pQyTNAAAAJiHq0QZh6tE
-----END OPENSSH PRIVATE KEY-----`;

export default function write(add) {
  add(
    'csv/quoted-blanks.csv',
    `name,url,username,password,note
Allotment,https://a.example.com/,helen,"  lead-and-trail  ",
Library,https://b.example.com/,helen,"\tTabbed1",
Gym,https://c.example.com/,helen,"Trail-Owl9 ",
Council,https://d.example.com/,helen,"two  blanks inside",
`,
    { entries: 4, passwords: ['  lead-and-trail  ', '\tTabbed1', 'Trail-Owl9 ', 'two  blanks inside'] },
  );
  add(
    'csv/pipe.csv',
    `Title|Username|Password|URL|Notes
Harbour Savings|cust77120|Anch0r!Tide|https://online.harbour.example/|joint, Quay Street
Example Mail|helen@example.org|Mailb0x!Fern|https://mail.example.org/|
Forge|helen|F0rge-Anvil#3|https://forge.example.dev/|dev; ssh too
`,
    { entries: 3, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'], kept: ['joint, Quay Street'] },
  );
  add(
    'csv/numeric-id.csv',
    `id,title,login,password,url
1,Harbour Savings,cust77120,Anch0r!Tide,https://online.harbour.example/
2,Example Mail,helen@example.org,Mailb0x!Fern,https://mail.example.org/
3,Forge,helen,F0rge-Anvil#3,https://forge.example.dev/
`,
    { entries: 3, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'], kept: ['cust77120', 'helen@example.org'] },
  );
  add(
    'csv/title-line-master.csv',
    `Helen's passwords (master: Tannenbaum#1977);;;
Name;User;Password;URL
Sparkasse;hmarsh;Grüße#Köln7;https://www.sparkasse.example/
Bahn;helen@example.org;Zugfahrt-ÄÖÜ9;https://www.bahn.example/
`,
    { entries: 2, secrets: ['Tannenbaum#1977'], passwords: ['Grüße#Köln7', 'Zugfahrt-ÄÖÜ9'] },
    { eol: '\r\n' },
  );
  add(
    'csv/keepass-comment-lines.csv',
    `"Account","Login Name","Password","Web Site","Comments"
"db1","postgres","Pg-Adm1n!Rook","postgres://db1.internal/","Host: db1.internal
User: postgres
Password: Pg-Adm1n!Rook"
"Build server","ci","Bu1ld-Crane#4","https://ci.acme.example/","Host: ci.acme.example
User: deploy
Password: D3ploy-Heron!9"
"NAS","admin","N4s-Shelf!Oak","http://nas.home/","Host: nas.home
User: root
Password: R00t-Cellar#2
Port: 22"
`,
    { entries: 3, secrets: ['D3ploy-Heron!9', 'R00t-Cellar#2'], passwords: ['Pg-Adm1n!Rook', 'Bu1ld-Crane#4', 'N4s-Shelf!Oak'] },
  );
  add(
    'csv/headerless-bracket.csv',
    `[Work] VPN,hmarsh,Vpn#Tunnel42,https://vpn.acme.example/
[Home] Router,admin,Rout3r-Admin!Q,http://192.168.1.1/
[Home] NAS,admin,N4s-Shelf!Oak,http://nas.home/
`,
    { entries: 3, secrets: ['Vpn#Tunnel42', 'Rout3r-Admin!Q', 'N4s-Shelf!Oak'] },
  );
  add(
    'csv/bitwarden-fields-multiline.csv',
    `folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp
Dev,,login,Forge,,"Recovery codes: 7f3k-9m2q
4h8d-p1x2
9z5c-w6r3
Org: acme",0,https://forge.example.dev/,helen,F0rge-Anvil#3,
Servers,,login,Build box,deploy key below,"SSH key: ${KEY}
Port: 2222",0,ssh://build.acme.example,deploy,Bu1ld-Crane#4,
`,
    {
      entries: 2,
      secrets: ['7f3k-9m2q', '4h8d-p1x2', '9z5c-w6r3', 'QyNTUxOQAAACDk2wq8sXgYkTfa1nQ0cV7rE2dLh5uZb9KxMjo4pQyTNAAAAJiHq0QZh6tE'],
      passwords: ['F0rge-Anvil#3', 'Bu1ld-Crane#4'],
      kept: ['acme', '2222'],
    },
  );
  add(
    'csv/lastpass-extra-labels.csv',
    `url,username,password,totp,extra,name,grouping,fav
http://sn,,,,"NoteType:Credit Card
Language:en-US
Name on Card:Helen Marsh
Type:Visa
Number:4556737586899855
Security Code:731
Start Date:,
Expiration Date:March,2028
Card PIN:2290
Notes:travel card",Visa travel,Wallet,0
http://sn,,,,"NoteType:Bank Account
Language:en-US
Bank Name:Harbour Savings
Account Number:004417239981
Pin:5093
Telephone banking passcode:880142
What was the name of your first school?:St Anne's
Notes:",Harbour,Finance,0
https://online.harbour.example/,cust77120,Anch0r!Tide,,"PIN:4321",Harbour online,Finance,0
`,
    {
      entries: 3,
      secrets: ['4556737586899855', '731', '2290', '004417239981', '5093', '880142', "St Anne's", '4321'],
      passwords: ['Anch0r!Tide'],
    },
  );
  // One entry a row: its title, then labels each followed by its value.
  add(
    'csv/label-value-rows.csv',
    `Harbour Savings,Username,cust77120,Password,Anch0r!Tide,URL,https://online.harbour.example/,PIN,6402
Example Mail,Username,helen@example.org,Password,Mailb0x!Fern,URL,https://mail.example.org/
Forge,Username,helen,Password,F0rge-Anvil#3,Recovery code,7f3k-9m2q-4h8d
`,
    { entries: 3, secrets: ['6402', '7f3k-9m2q-4h8d'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'] },
  );
  // One value a row, an entry's rows under each other.
  add(
    'csv/label-value-vertical.csv',
    `Title,Harbour Savings
Username,cust77120
Password,Anch0r!Tide
URL,https://online.harbour.example/
Title,Example Mail
Username,helen@example.org
Password,Mailb0x!Fern
URL,https://mail.example.org/
Title,Forge
Username,helen
Password,F0rge-Anvil#3
`,
    { entries: 3, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'] },
  );
  // Columns that look like bookkeeping but hold what a person wrote.
  add(
    'csv/kept-columns.csv',
    `name,url,username,password,type,timezone,timeout,scope,window title,created,id
Harbour Savings,https://online.harbour.example/,cust77120,Anch0r!Tide,Bank login,Europe/London,15 minutes,read-only,Harbour Online Banking - Login,2023-01-04,7f3a9c
Build server,https://ci.acme.example/,deploy,Bu1ld-Crane#4,Server,UTC,none,org:acme,Jenkins [ci],2022-11-30,8b41d2
`,
    {
      entries: 2,
      passwords: ['Anch0r!Tide', 'Bu1ld-Crane#4'],
      kept: ['Bank login', 'Europe/London', '15 minutes', 'read-only', 'Harbour Online Banking - Login', 'org:acme', 'Jenkins [ci]'],
    },
  );
}
