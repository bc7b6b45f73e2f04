// Third round: Markdown notes with prose, headings and lists around tables; notes holding 2FA words; Proton notes.
import { csv } from './lib.mjs';

const J = o => JSON.stringify(o, null, 2);

export default function (add) {
  add('Haushalt.md', `# Haushalt

Die Alarmanlage geht mit 2580 aus, der Ersatzschlüssel liegt bei Frau Odum.

| Dienst | Benutzer | Passwort |
|---|---|---|
| Stadtwerke | 20451188 | Swk!Md-Haus-1 |
| Telekom | alice.berg@t-online.de | Tk!Md-Haus-2 |

Tresor:
- 12-30-07
`, { secrets: ['2580', '12-30-07'], keep: ['der Ersatzschlüssel liegt bei Frau Odum', '20451188'], pw: [['Stadtwerke', 'Swk!Md-Haus-1'], ['Telekom', 'Tk!Md-Haus-2']] });

  add('Home network.md', `# Home network

## Router (admin / Rt!Heading-9)

| Device | User | Password | URL |
|---|---|---|---|
| NAS | alice | Nas!Md-Net-4 | https://nas.home.arpa:5001 |
| Printer | admin | Prn!Md-Net-6 | http://10.0.0.55 |
`, { secrets: ['Rt!Heading-9'], keep: ['https://nas.home.arpa:5001'], pw: [['NAS', 'Nas!Md-Net-4'], ['Printer', 'Prn!Md-Net-6']] });

  add('Shared logins.md', `# Shared logins

Use these only from the office PC.

| Service | Login | Password | Notes |
|---|---|---|---|
| Mailchimp | marketing / Mc!InLogin-7 | | ask Jo before sending |
| Canva | design@acme.io | Cv!Md-Share-2 | backup codes: 8391 2047<br>5512 9983 |
| Zoom | it@acme.io | Zm!Md-Share-3 | host key 482913 |
`, { secrets: ['Mc!InLogin-7', '8391 2047', '5512 9983', '482913'], keep: ['ask Jo before sending', 'Use these only from the office PC.'], pw: [['Canva', 'Cv!Md-Share-2'], ['Zoom', 'Zm!Md-Share-3']] });

  add('2FA and logins.md', `# Logins

| Site | Email | Password |
|------|-------|----------|
| Google | alice.berg@gmail.com | Gg!Md-Codes-1 |
| GitHub | alice@berg.dev | Gh!Md-Codes-2 |

### Google backup codes
- 7391 0284
- 5502 8813
- 2046 7720

### GitHub recovery codes
- 4f7a2-b91c3
- 0d8e1-77a4f
`, { secrets: ['7391 0284', '5502 8813', '2046 7720', '4f7a2-b91c3', '0d8e1-77a4f'], pw: [['Google', 'Gg!Md-Codes-1'], ['GitHub', 'Gh!Md-Codes-2']] });

  add('Family vault.md', `# Family vault

The safe combination is 12-34-56, Dad knows it too.
Guest Wi-Fi for visitors:

> Berg-Guest / Guest!Quote-8

| Who | Service | User | Password |
|---|---|---|---|
| Mum | iCloud | brigitte@icloud.com | Ic!Md-Fam-1961 |
| Dad | Amazon | h.berg@web.de | Amz!Md-Fam-Drill |

[^1]: Dad's old Amazon password was Amz!Md-Fam-Old
`, { secrets: ['12-34-56', 'Guest!Quote-8', 'Amz!Md-Fam-Old'], keep: ['Dad knows it too', 'Berg-Guest'], pw: [['iCloud', 'Ic!Md-Fam-1961'], ['Amazon', 'Amz!Md-Fam-Drill']] });

  add('Server notes.md', `# Servers

| Host | User | Password |
|---|---|---|
| web-1.acme.io | deploy | Dp!Md-Srv-1 |
| db-1.acme.io | postgres | Pg!Md-Srv-2 |

Root on both is the same:

    root / Root!Indented-Code-3

Backup encryption passphrase is in the safe, hint: "blue door".
`, { secrets: ['Root!Indented-Code-3'], keep: ['Root on both is the same', 'blue door'], pw: [['web-1', 'Dp!Md-Srv-1'], ['db-1', 'Pg!Md-Srv-2']] });

  add('Cards.md', `# Cards

| Card | Number | Expires | PIN |
|---|---|---|---|
| Visa (DKB) | 4539 1488 0343 6467 | 08/27 | 6082 |
| Girocard | DE89 3704 0044 0532 0130 00 | 12/26 | 1357 |

Call 116 116 to block a card.
`, { secrets: ['4539 1488 0343 6467', '6082', '1357'], keep: ['Call 116 116 to block a card.', '08/27'] });

  add('Konten.md', `# Konten

| Bank | Login | Passwort | Sicherheitsfrage | Antwort |
|---|---|---|---|---|
| Commerzbank | aberg | Cb!Md-Konto-1 | Lieblingsessen | Rouladen |
| DKB | 1234567890 | Dkb!Md-Konto-2 | Geburtsort Vater | Wuppertal |

Meine PIN für alle Karten: 8246
`, { secrets: ['Rouladen', 'Wuppertal', '8246'], keep: ['Lieblingsessen', 'Geburtsort Vater'], pw: [['Commerzbank', 'Cb!Md-Konto-1'], ['DKB', 'Dkb!Md-Konto-2']] });

  add('Crypto.md', `# Crypto

| Wallet | Address |
|---|---|
| Ledger | bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq |

Seed (Ledger):
lobster quantum fabric meteor harbor pencil
orchard velvet summit galaxy tribute noodle
`, { secrets: ['lobster', 'quantum', 'fabric', 'meteor', 'harbor', 'pencil', 'orchard', 'summit', 'galaxy', 'tribute', 'noodle'], keep: ['bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq'] });

  add('Streaming.md', `Streaming accounts (shared with the Müllers)

| Service | Email | Password | Profile PIN |
|:--|:--|:--|:--|
| Netflix | family@berg.de | Nfx!Md-Stream-1 | 5150 |
| Disney+ | family@berg.de | Dsn!Md-Stream-2 | 7731 |

If Netflix asks for a code, it goes to Mum's phone.
`, { secrets: ['5150', '7731'], keep: ['shared with the Müllers', "If Netflix asks for a code, it goes to Mum's phone."], pw: [['Netflix', 'Nfx!Md-Stream-1'], ['Disney', 'Dsn!Md-Stream-2']] });

  // 2FA words in notes
  add('chrome-2fa-notes.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['accounts.google.com', 'https://accounts.google.com/', 'alice.berg@gmail.com', 'Gg!Note-2fa-1', 'TOTP: Google Authenticator'],
    ['www.amazon.de', 'https://www.amazon.de/', 'alice@web.de', 'Amz!Note-2fa-2', '2FA: enabled via Authy'],
    ['www.dropbox.com', 'https://www.dropbox.com/', 'alice@web.de', 'Dbx!Note-2fa-3', 'TOTP: 492 817'],
    ['id.heroku.com', 'https://id.heroku.com/', 'alice@berg.dev', 'Hk!Note-2fa-4', '2FA secret: O3BH MG2G ZA5Z PDTF'],
    ['github.com', 'https://github.com/', 'aberg', 'Gh!Note-2fa-5', 'TOTP: O3BH MG2G ZA5Z PDTF (added 2023, phone: Pixel)'],
  ]), { keep: ['Google Authenticator', 'enabled via Authy', '492 817', '(added 2023, phone: Pixel)'], pw: [['google', 'Gg!Note-2fa-1'], ['heroku', 'Hk!Note-2fa-4']], secrets: ['O3BH MG2G ZA5Z PDTF'], totp: [['google', ''], ['amazon', ''], ['dropbox', ''], ['heroku', 'O3BHMG2GZA5ZPDTF']], count: 5 });

  add('Passwords-with-backup-seed.csv', csv([
    ['Title', 'URL', 'Username', 'Password', 'Notes', 'OTPAuth'],
    ['gitlab.com (aberg)', 'https://gitlab.com/', 'aberg', 'Gl!Safari-Seed-1', 'TOTP backup: DHEB 53L5 LREP AIPO', 'otpauth://totp/GitLab:aberg?secret=TCDJ4YGTLT75Z4XH&issuer=GitLab'],
  ]), { secrets: ['DHEB 53L5 LREP AIPO'], pw: [['gitlab', 'Gl!Safari-Seed-1']], totp: [['gitlab', 'TCDJ4YGTLT75Z4XH']], count: 1 });

  const pp = (n, note, type = 'note', content = {}) => ({ itemId: n + '==', shareId: 'v1==', state: 1, aliasEmail: null, contentFormatVersion: 6, createTime: 1700000000, modifyTime: 1700000000, pinned: false, data: { metadata: { name: n, note, itemUuid: n }, extraFields: [], type, content } });
  add('proton-pass-data.json', J({
    version: '1.17.4', userId: 'q1w2e3r4t5==', encrypted: false,
    vaults: {
      'v1==': {
        name: 'Personal', description: '', display: { color: 0, icon: 0 },
        items: [
          pp('Chase', 'Bank: Chase\nOnline ID: alice77\nThe safe opens with 12 30 07\nMeeting at 10:30\nhttps://chase.com/help'),
          pp('PIN', 'My PIN for everything is 7392.'),
          pp('Wi-Fi', 'Wi-Fi: Berg-Home\nKey: Sunny-Meadow-4417\nRouter at http://192.168.1.1 (admin / Rt!Admin-5)'),
          pp('Ledger', 'Seed: ripple meadow cousin ginger tomato wrestle'),
          pp('Outlook', 'Recovery codes:\n8391-2047\n5512-9983', 'login', { itemEmail: 'alice@outlook.com', password: 'Ol!Proton-Note-1', urls: ['https://outlook.live.com'], totpUri: '', passkeys: [], itemUsername: '' }),
        ],
      },
    },
  }), { secrets: ['12 30 07', '7392', 'Sunny-Meadow-4417', 'Rt!Admin-5', 'ripple', 'meadow', 'cousin', 'ginger', 'tomato', 'wrestle', '8391-2047', '5512-9983'], keep: ['alice77', 'Meeting at 10:30', 'https://chase.com/help', 'Berg-Home'], pw: [['Outlook', 'Ol!Proton-Note-1']], count: 5 });
  add('bitwarden_export_two_seeds.csv', csv([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
    ['', '', 'login', 'Kraken', '2FA secret: O3BH MG2G ZA5Z PDTF', '', '0', 'https://www.kraken.com', 'alice', 'Kr!Two-Seeds-1', 'TCDJ4YGTLT75Z4XH'],
    ['', '', 'login', 'Bitstamp', 'old TOTP: DHEB 53L5 LREP AIPO\nnew TOTP: WHPO D4DQ 5ZOQ WRTQ', '', '0', 'https://www.bitstamp.net', 'alice', 'Bs!Two-Seeds-2', ''],
    ['', '', 'login', 'Gemini', 'TOTP: ZVTF VE6M P3XQ U4RP', 'TOTP: M4SVQCHERMSGE54T', '0', 'https://exchange.gemini.com', 'alice', 'Gm!Two-Seeds-3', ''],
  ]), { secrets: ['O3BH MG2G ZA5Z PDTF', 'DHEB 53L5 LREP AIPO', 'WHPO D4DQ 5ZOQ WRTQ', 'ZVTF VE6M P3XQ U4RP', 'M4SVQCHERMSGE54T'], pw: [['Kraken', 'Kr!Two-Seeds-1'], ['Bitstamp', 'Bs!Two-Seeds-2'], ['Gemini', 'Gm!Two-Seeds-3']], totp: [['Kraken', 'TCDJ4YGTLT75Z4XH'], ['Bitstamp', ['WHPOD4DQ5ZOQWRTQ', '']]], count: 3 });

  add('gopass-yaml-keys.txt', `$ gopass show -f web/ebay
Eb!Gopass-First-1
---
user: alice_bids
password_old: Eb!Gopass-Old-0
pin: 7719
comment: auctions since 2008

$ gopass show -f web/paypal
---
user: alice@web.de
password: Pp!Gopass-Yaml-2
`, { secrets: ['Eb!Gopass-Old-0', '7719'], keep: ['auctions since 2008', 'alice_bids'], pw: [['ebay', 'Eb!Gopass-First-1'], ['paypal', 'Pp!Gopass-Yaml-2']], count: 2 });

  add('アカウント.txt', `【Amazon】
メール：alice@example.jp
パスワード：Amz!Jp-Text-1
メモ：プライム会員、暗証番号 5521

【銀行】
支店番号：123
口座番号：4567890
第二暗証：8842
`, { secrets: ['5521', '8842'], keep: ['プライム会員', '4567890'], pw: [['Amazon', 'Amz!Jp-Text-1']], count: 2 });
}
