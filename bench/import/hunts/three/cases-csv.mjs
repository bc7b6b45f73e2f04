// Manager and browser CSV exports, odd CSV shapes.
import { csv } from './lib.mjs';

export default function (add) {
  add('Chrome Passwords.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['accounts.google.com', 'https://accounts.google.com/signin/v2/identifier', 'alice.berg@gmail.com', 'vT9#qLm2!xWe', 'Backup codes:\n8391 2047\n5512 9983\n6620 1174'],
    ['www.paypal.com', 'https://www.paypal.com/signin', 'alice.berg@gmail.com', 'Pp$2024-Kiwi', 'Security question: name of first pet?\nAnswer: Biscotti'],
    ['github.com', 'https://github.com/login', 'aberg', 'gh_Hx72!mQpa', ''],
  ]), { secrets: ['8391 2047', '5512 9983', '6620 1174', 'Biscotti'], pw: [['accounts.google.com', 'vT9#qLm2!xWe'], ['paypal', 'Pp$2024-Kiwi'], ['github', 'gh_Hx72!mQpa']], count: 3 });

  add('logins.csv',
    '"url","username","password","httpRealm","formActionOrigin","guid","timeCreated","timeLastUsed","timePasswordChanged"\n' +
    '"https://www.amazon.de","alice@web.de","Am,az""on;2023",,"https://www.amazon.de","{6f2c1d0e-8a1b-4c3d-9e2f-0a1b2c3d4e5f}","1672531200000","1704067200000","1672531200000"\n' +
    '"https://192.168.178.1","","fritz7590box",,"https://192.168.178.1","{0b9a8c7d-6e5f-4a3b-2c1d-0e9f8a7b6c5d}","1650000000000","1700000000000","1650000000000"\n' +
    '"ftp://files.example.org","deploy"," lead and trail ","files.example.org Login",,"{9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a}","1600000000000","1600000000000","1600000000000"\n',
    { pw: [['amazon', 'Am,az"on;2023'], ['192.168.178.1', 'fritz7590box'], ['files.example.org', ' lead and trail ']], keep: ['alice@web.de', 'deploy'], count: 3 });

  add('Passwords.csv', csv([
    ['Title', 'URL', 'Username', 'Password', 'Notes', 'OTPAuth'],
    ['dropbox.com (alice@icloud.com)', 'https://www.dropbox.com/', 'alice@icloud.com', 'Dr0pb0x!Sea', 'Phone support PIN 7730-19', 'otpauth://totp/Dropbox:alice%40icloud.com?secret=TCDJ4YGTLT75Z4XH&issuer=Dropbox'],
    ['twitter.com', 'https://twitter.com/', 'alicebirdie', 'Tw33t*Sparrow', '', ''],
  ]), { secrets: ['7730-19'], pw: [['dropbox', 'Dr0pb0x!Sea'], ['twitter', 'Tw33t*Sparrow']], totp: [['dropbox', 'TCDJ4YGTLT75Z4XH']], count: 2 });

  add('bitwarden_export_20240311.csv', csv([
    ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
    ['Finance', '1', 'login', 'Sparkasse', '', 'PIN: 4471\nSicherheitsantwort: Okonkwo\nKontotyp: Giro', '0', 'https://www.sparkasse.de', 'alice1987', 'Sp@rk-88-Lake', ''],
    ['', '', 'note', 'Home Wi-Fi', 'SSID: Berg-Home\nWi-Fi password: correct-horse-staple-77', '', '0', '', '', '', ''],
    ['Work', '0', 'login', 'Jira', '', '', '0', 'https://acme.atlassian.net', 'alice@acme.com', 'Jr!a-Work-2024', 'ZVTFVE6MP3XQU4RP'],
  ]), { secrets: ['4471', 'Okonkwo', 'correct-horse-staple-77'], keep: ['Giro', 'Berg-Home'], pw: [['Sparkasse', 'Sp@rk-88-Lake'], ['Jira', 'Jr!a-Work-2024']], totp: [['Jira', 'ZVTFVE6MP3XQU4RP']], count: 3 });

  add('lastpass_export.csv', csv([
    ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
    ['https://www.netflix.com/login', 'alice@gmail.com', 'Nflx&Chill42', '', '', 'Netflix', 'Entertainment', '0'],
    ['http://sn', '', '', '', 'NoteType:Credit Card\nLanguage:en-US\nName on Card:Alice Berg\nType:Visa\nNumber:4539148803436467\nSecurity Code:918\nStart Date:,\nExpiration Date:August,2027\nNotes:', 'Visa Card', 'Finance', '0'],
    ['http://sn', '', '', '', 'NoteType:Bank Account\nLanguage:en-US\nBank Name:Chase\nAccount Type:Checking\nRouting Number:021000021\nAccount Number:483920175\nSWIFT Code:\nIBAN Number:\nPin:2684\nBranch Address:\nBranch Phone:\nNotes:', 'Chase Checking', 'Finance', '0'],
    ['http://sn', '', '', '', 'NoteType:Server\nLanguage:en-US\nHostname:vps.berg.dev\nUsername:root\nPassword:Tr0ub4dor&3-vps\nNotes:', 'VPS', 'Servers', '0'],
    ['https://aws.amazon.com', 'alice-admin', 'AwS#Root-2023', 'M4SVQCHERMSGE54T', '', 'AWS Console', 'Servers', '1'],
  ]), { secrets: ['4539148803436467', '918', '483920175', '2684'], keep: ['Alice Berg', 'vps.berg.dev', '021000021'], pw: [['Netflix', 'Nflx&Chill42'], ['VPS', 'Tr0ub4dor&3-vps'], ['AWS Console', 'AwS#Root-2023']], totp: [['AWS Console', 'M4SVQCHERMSGE54T']], count: 5 });

  add('1PasswordExport-4KQZ7XJ2.csv', csv([
    ['Title', 'Url', 'Username', 'Password', 'OTPAuth', 'Favorite', 'Archived', 'Tags', 'Notes'],
    ['Apple ID', 'https://appleid.apple.com', 'alice@icloud.com', 'Ap!Orchard-2024', '', 'true', 'false', 'Personal', 'Recovery key for the old laptop:\nA3-H7KQ2P-9ZXW4M-TR8NB-6YCVE-2LDFG-JK3MP'],
    ['Cloudflare', 'https://dash.cloudflare.com', 'alice@berg.dev', 'Cf#Edge-Worker-5', 'otpauth://totp/Cloudflare:alice%40berg.dev?secret=O3BHMG2GZA5ZPDTF&issuer=Cloudflare', 'false', 'false', 'Work', ''],
  ], ',', '\n', true), { secrets: ['A3-H7KQ2P-9ZXW4M-TR8NB-6YCVE-2LDFG-JK3MP'], pw: [['Apple ID', 'Ap!Orchard-2024'], ['Cloudflare', 'Cf#Edge-Worker-5']], totp: [['Cloudflare', 'O3BHMG2GZA5ZPDTF']], count: 2 });

  add('KeePassXC-export.csv', csv([
    ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP', 'Icon', 'Last Modified', 'Created'],
    ['Root/Banking', 'ING', 'alice.berg', 'Ing#Lion-404', 'https://mijn.ing.nl', 'Card PUK: 39204817\nDebit card PIN 0582', 'otpauth://totp/ING:alice.berg?secret=WHPOD4DQ5ZOQWRTQ&period=30&digits=6&issuer=ING', '0', '2024-01-10T09:12:33Z', '2022-03-01T10:00:00Z'],
    ['Root/Email', 'Fastmail', 'alice@fastmail.com', 'Fm!Sparrow-77', 'https://app.fastmail.com', '', '', '1', '2023-05-02T11:00:00Z', '2021-08-14T18:30:00Z'],
  ], ',', '\n', true), { secrets: ['39204817', '0582'], pw: [['ING', 'Ing#Lion-404'], ['Fastmail', 'Fm!Sparrow-77']], totp: [['ING', 'WHPOD4DQ5ZOQWRTQ']], count: 2 });

  add('KeePass.csv', csv([
    ['Account', 'Login Name', 'Password', 'Web Site', 'Comments'],
    ['Steam', 'alice_gamer', 'St3am!Valve#9', 'https://store.steampowered.com', 'Steam Guard rescue code R48291'],
    ['Router', 'admin', 'Rt-Admin!556', 'http://192.168.0.1', 'WPA2 key: Orchid-Maple-Stone-31'],
  ], ',', '\r\n', true), { secrets: ['R48291', 'Orchid-Maple-Stone-31'], pw: [['Steam', 'St3am!Valve#9'], ['Router', 'Rt-Admin!556']], count: 2 });

  add('credentials.csv', csv([
    ['username', 'username2', 'username3', 'title', 'password', 'note', 'url', 'category', 'otpSecret'],
    ['alice@outlook.com', '', '', 'Outlook', '0utl00k!Rain', '', 'https://outlook.live.com', 'Email', 'O3BHMG2GZA5ZPDTF'],
    ['alice.berg', '', '', 'Coinbase', 'Cb$Moon-2021', '2FA backup: 5KC5 M3Q7 F7ZW AWL2\nWithdrawal PIN 771903', 'https://www.coinbase.com', 'Finance', ''],
  ]), { secrets: ['5KC5 M3Q7 F7ZW AWL2', '771903'], pw: [['Outlook', '0utl00k!Rain'], ['Coinbase', 'Cb$Moon-2021']], totp: [['Outlook', 'O3BHMG2GZA5ZPDTF']], count: 2 });

  add('nordpass_2024-03-02.csv', csv([
    ['name', 'url', 'additional_urls', 'username', 'password', 'note', 'cardholdername', 'cardnumber', 'cvc', 'pin', 'expirydate', 'zipcode', 'folder', 'full_name', 'phone_number', 'email', 'address1', 'address2', 'city', 'country', 'state', 'type', 'custom_fields'],
    ['Revolut', 'https://app.revolut.com', '', '+4915112345678', 'Rv!Pass-2208', '', '', '', '', '', '', '', 'Finance', '', '', '', '', '', '', '', '', 'password', ''],
    ['Revolut Card', '', '', '', '', '', 'Alice Berg', '5355226512340019', '836', '9051', '11/28', '10115', 'Finance', '', '', '', '', '', '', '', '', 'credit_card', ''],
    ['Home', '', '', '', '', 'Alarm code 4-8-1-5-9', '', '', '', '', '', '', '', 'Alice Berg', '+4915112345678', 'alice@web.de', 'Lindenstraße 12', '', 'Berlin', 'DE', '', 'identity', ''],
  ]), { secrets: ['5355226512340019', '836', '9051', '4-8-1-5-9'], keep: ['Lindenstraße 12', 'Berlin', '11/28'], pw: [['Revolut', 'Rv!Pass-2208']], count: 3 });

  add('Proton Pass_export_2024-03-02.csv', csv([
    ['type', 'name', 'url', 'email', 'username', 'password', 'note', 'totp', 'createTime', 'modifyTime', 'vault'],
    ['login', 'Proton Mail', 'https://account.proton.me', 'alice@proton.me', '', 'Pr0ton!Glacier', '', 'otpauth://totp/Proton:alice%40proton.me?secret=MNIPDCDG7PEFES6S&issuer=Proton&algorithm=SHA1&digits=6&period=30', '1700000000', '1700000500', 'Personal'],
    ['note', 'Passport', '', '', '', '', 'Passport no. C4X9R7T21, expires 2031', '', '1700000000', '1700000000', 'Personal'],
    ['login', 'Hetzner', 'https://accounts.hetzner.com', 'alice@proton.me', 'aberg', 'Hz#Falcon-312', 'Rescue system root pw: Hr-Rescue-8841', '', '1700000000', '1700000000', 'Work'],
  ]), { secrets: ['Hr-Rescue-8841'], keep: ['C4X9R7T21', 'alice@proton.me'], pw: [['Proton Mail', 'Pr0ton!Glacier'], ['Hetzner', 'Hz#Falcon-312']], totp: [['Proton Mail', 'MNIPDCDG7PEFES6S']], count: 3 });

  add('RoboForm-Export.csv', csv([
    ['Name', 'Url', 'MatchUrl', 'Login', 'Pwd', 'Note', 'Folder', 'RfFieldsV2'],
    ['Chase', 'https://secure.chase.com', 'https://secure.chase.com', 'alice77', 'Ch@se-Lynx-19', "Mother's maiden name: Kowalczyk", '/Banking', ''],
    ['Telekom', 'https://www.telekom.de', '', 'alice.berg@t-online.de', 'Tk#Magenta-6', 'Kundenkennwort: Wolke7Regen', '/Telco', ''],
  ]), { secrets: ['Kowalczyk', 'Wolke7Regen'], pw: [['Chase', 'Ch@se-Lynx-19'], ['Telekom', 'Tk#Magenta-6']], count: 2 });

  add('keeper.csv', csv([
    ['Banking', 'Wells Fargo', 'alice.berg', 'Wf!Stage-Coach9', 'https://connect.secure.wellsfargo.com', 'Opened 2015', '', 'Security Question', 'Name of your first school?', 'Security Answer', 'Ridgemont'],
    ['Social', 'Facebook', 'alice.berg@gmail.com', 'Fb#Blue-Heron5', 'https://www.facebook.com', '', ''],
  ]), { secrets: ['Ridgemont'], keep: ['Name of your first school?', 'Opened 2015'], pw: [['Wells Fargo', 'Wf!Stage-Coach9'], ['Facebook', 'Fb#Blue-Heron5']], count: 2 });

  add('enpass_export.csv',
    '"Title","Field","Value","Field","Value","Field","Value","Field","Value","Field","Value","Field","Value","Field","Value","Note"\n' +
    '"Gmail","Username","alice","E-mail","alice.berg@gmail.com","Password","Gm!Otter-55","Website","https://accounts.google.com","One-time code","NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K","Security question","Favourite teacher","Security answer","Mrs Papadopoulos","Personal mail since 2009"\n',
    { secrets: ['Papadopoulos'], keep: ['Personal mail since 2009', 'Favourite teacher'], pw: [['Gmail', 'Gm!Otter-55']], totp: [['Gmail', 'NXT664B6JGYGT6ZATSO3ZX2VGRDSVZ6K']], count: 1 });

  add('passbolt-export.csv', csv([
    ['Title', 'Username', 'URL', 'Password', 'Description'],
    ['Staging DB', 'app_rw', 'postgres://db.staging.acme.io:5432', 'Stg!Pg-Owl-44', 'TOTP backup secret: K3HT DR2Y 2HAD DVCQ LBSO SEHZ J6JE BNEB'],
    ['Grafana', 'admin', 'https://grafana.acme.io', 'Gf#Panel-Kite-2', 'Shared with ops'],
  ], ',', '\n', true), { secrets: ['K3HT DR2Y 2HAD DVCQ LBSO SEHZ J6JE BNEB'], keep: ['Shared with ops'], pw: [['Staging DB', 'Stg!Pg-Owl-44'], ['Grafana', 'Gf#Panel-Kite-2']], count: 2 });

  add('Google Passwords.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['formula.example', 'https://formula.example/', 'u1', '=SUM(A1:A9)', ''],
    ['zeros.example', 'https://zeros.example/', 'u2', '000123', ''],
    ['spaces.example', 'https://spaces.example/', 'u3', ' padded pass ', ''],
    ['emoji.example', 'https://emoji.example/', 'u4', '🔑Key-2024🌙', ''],
    ['quote.example', 'https://quote.example/', 'u5', 'he said "hi"; ok', ''],
    ['multi.example', 'https://multi.example/', 'u6', 'line1\nline2', ''],
    ['plus.example', 'https://plus.example/', 'u7', '+49-Tel!Pass', ''],
  ]), { pw: [['formula.example', '=SUM(A1:A9)'], ['zeros.example', '000123'], ['spaces.example', ' padded pass '], ['emoji.example', '🔑Key-2024🌙'], ['quote.example', 'he said "hi"; ok'], ['multi.example', 'line1\nline2'], ['plus.example', '+49-Tel!Pass']], count: 7 });

  add('lastpass_export_2019.csv', csv([
    ['url', 'username', 'password', 'extra', 'name', 'grouping', 'fav'],
    ['https://www.barnesandnoble.com/account?src=nav&amp;ref=hdr', 'alice.reads', 'Bn!Nook-Page7', '', 'Barnes &amp; Noble', 'Shopping', '0'],
    ['https://www.att.com/my/', 'alice.berg', 'Att#Phone-1876', 'Passcode for store visits: 4821', 'AT&amp;T', 'Utilities', '0'],
  ]), { secrets: ['4821'], keep: ['Barnes', 'Noble'], pw: [['Barnes', 'Bn!Nook-Page7'], ['AT', 'Att#Phone-1876']], count: 2 });

  add('accounts-export.csv', csv([
    ['Site', 'User', 'Password', 'Old password', 'Changed'],
    ['Etsy', 'alice.makes', 'Ets!Knit-2024', 'Ets!Knit-2021', '2024-02-11'],
    ['Zoom', 'alice@berg.dev', 'Zm#Call-Fox-9', 'Zm#Call-Fox-8', '2023-10-01'],
  ]), { secrets: ['Ets!Knit-2021', 'Zm#Call-Fox-8'], pw: [['Etsy', 'Ets!Knit-2024'], ['Zoom', 'Zm#Call-Fox-9']], count: 2 });

  add('Microsoft Edge Passwords.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['login.live.com', 'https://login.live.com/', 'alice@outlook.com', 'Ms!Edge-Window-3', 'old password was Ms!Edge-Window-2\nrecovery code: H7QK-2MXP-9TLA-8VNC-3ZBE'],
    ['com.instagram.android', 'android://sDxtaF_sQYh8DqU_yk8DpZIzIjkxpHYXqjyE8ijo2sNN6qRpqyPjcyz6YX-yUiIoMVw6kSfiLQPeuaxmcAj-dg==@com.instagram.android/', 'alice.b', 'Insta!Gram-9', ''],
  ]), { secrets: ['Ms!Edge-Window-2', 'H7QK-2MXP-9TLA-8VNC-3ZBE'], keep: ['com.instagram.android'], pw: [['login.live.com', 'Ms!Edge-Window-3'], ['instagram', 'Insta!Gram-9']], count: 2 });

  add('service-accounts.csv', csv([
    ['name', 'username', 'password', 'url'],
    ['ci-runner', 'svc-ci', 'q8Zr3tV1mK0xN6bY2wP5sA9dF4gH7jL0cE=', 'https://ci.acme.io'],
    ['backup-bot', 'svc-backup', 'U2FsdGVkX19pbGVfYmFja3VwX2JvdF9rZXk=', 'https://backup.acme.io'],
    ['metrics', 'svc-metrics', 'c2VjcmV0LW1ldHJpY3MtdG9rZW4tMjAyNA==', 'https://metrics.acme.io'],
  ]), { pw: [['ci-runner', 'q8Zr3tV1mK0xN6bY2wP5sA9dF4gH7jL0cE='], ['backup-bot', 'U2FsdGVkX19pbGVfYmFja3VwX2JvdF9rZXk='], ['metrics', 'c2VjcmV0LW1ldHJpY3MtdG9rZW4tMjAyNA==']], count: 3 });

  add('KeePassXC-notes-with-pgp.csv', csv([
    ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP', 'Icon', 'Last Modified', 'Created'],
    ['Root', 'Keybase', 'aberg', 'Kb!Paper-Key-12', 'https://keybase.io', 'My public key:\n-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmQINBGB3k2QBEADcq8n0yVt2m1u4Q7pZ\n=Xq2k\n-----END PGP PUBLIC KEY BLOCK-----', '', '0', '2024-01-01T00:00:00Z', '2020-01-01T00:00:00Z'],
    ['Root', 'Message to lawyer', '', '', '', '-----BEGIN PGP MESSAGE-----\n\nhQEMA7tK2f3a9J1HAQf/YmJ4n2vQ8s\n=pL3o\n-----END PGP MESSAGE-----', '', '0', '2024-01-01T00:00:00Z', '2020-01-01T00:00:00Z'],
    ['Root', 'Tutanota', 'alice@tuta.io', 'Tt!Mail-Shield-4', 'https://app.tuta.com', '', '', '0', '2024-01-01T00:00:00Z', '2020-01-01T00:00:00Z'],
  ], ',', '\n', true), { keep: ['mQINBGB3k2QBEADcq8n0yVt2m1u4Q7pZ', 'hQEMA7tK2f3a9J1HAQf/YmJ4n2vQ8s'], pw: [['Keybase', 'Kb!Paper-Key-12'], ['Tutanota', 'Tt!Mail-Shield-4']], count: 3 });

  add('export-utf16be.csv', csv([
    ['name', 'url', 'username', 'password', 'note'],
    ['Booking.com', 'https://account.booking.com', 'alice.berg@gmail.com', 'Bk!Hôtel-Été-9', 'Genius level 2'],
  ]), { enc: 'utf16be', keep: ['Genius level 2'], pw: [['Booking', 'Bk!Hôtel-Été-9']], count: 1 });
}
