// Text files people keep, Markdown notes, recovery codes, password-store dumps.
import { SSH_KEY } from './cases-json.mjs';

export default function (add) {
  add('passwords.txt', `Gmail
alice.berg@gmail.com
Qw7#zLp0mK

Amazon
alice.berg@gmail.com
Amaz0n!Prime22

Netflix
family.berg@gmx.de
Nflx-Couch-2024
`, { pw: [['Gmail', 'Qw7#zLp0mK'], ['Amazon', 'Amaz0n!Prime22'], ['Netflix', 'Nflx-Couch-2024']], keep: ['family.berg@gmx.de'], count: 3 });

  add('logins.txt', `facebook.com - alice.w - Fb$ecret9
twitter.com - alicebirdie - Tw!tter-Blue4
linkedin.com - alice.berg@gmail.com - Lnkd#Career-12
`, { pw: [['facebook', 'Fb$ecret9'], ['twitter', 'Tw!tter-Blue4'], ['linkedin', 'Lnkd#Career-12']], keep: ['alicebirdie'], count: 3 });

  add('accounts.txt', `Bank of America
Username: alice77boa
Password: B0A!secure-31
Security Q: mother's maiden name - Thompson-Reyes
Online ID PIN: 6218

Verizon
Username: alice.berg@gmail.com
Password: Vz#Signal-09
Account PIN: 5530
`, { secrets: ['Thompson-Reyes', '6218', '5530'], pw: [['Bank of America', 'B0A!secure-31'], ['Verizon', 'Vz#Signal-09']], keep: ['alice77boa'], count: 2 });

  add('wichtig.txt', `Online-Banking Volksbank
Benutzer: aberg1987
Kennwort: Vb!Löwe-2023
PIN: 7316
Geheimfrage: Lieblingslehrer? Antwort: Herr Günther

Telekom
E-Mail: alice.berg@t-online.de
Passwort: Tk#Magenta-Rosa
`, { enc: 'windows-1252', secrets: ['7316', 'Herr Günther'], keep: ['aberg1987', 'alice.berg@t-online.de'], pw: [['Volksbank', 'Vb!Löwe-2023'], ['Telekom', 'Tk#Magenta-Rosa']], count: 2 });

  add('mots_de_passe.txt', `Banque Populaire
Identifiant : 12345678
Mot de passe : Bp!Écureuil-8
Code secret : 4462

Free Mobile
Identifiant : 87654321
Mot de passe : Fr#Box-Révolution
`, { enc: 'windows-1252', secrets: ['4462'], keep: ['87654321'], pw: [['Banque Populaire', 'Bp!Écureuil-8'], ['Free Mobile', 'Fr#Box-Révolution']], count: 2 });

  add('пароли.txt', `ВКонтакте
логин: +79161234567
пароль: Vk!Снег-2023

Тинькофф
логин: alice.b
пароль: Tnk#Ёжик-77
кодовое слово: Одуванчик
`, { enc: 'windows-1251', secrets: ['Одуванчик'], keep: ['+79161234567'], pw: [['ВКонтакте', 'Vk!Снег-2023'], ['Тинькофф', 'Tnk#Ёжик-77']], count: 2 });

  add('パスワード.txt', `【楽天】
ID：alice_rakuten
パスワード：Rkt!Momiji-21
暗証番号：4096

【ゆうちょ】
お客さま番号：1234-5678-9012
ログインパスワード：Yc#Sakura-66
合言葉：たまご焼き
`, { secrets: ['4096', 'たまご焼き'], keep: ['alice_rakuten', '1234-5678-9012'], pw: [['楽天', 'Rkt!Momiji-21'], ['ゆうちょ', 'Yc#Sakura-66']], count: 2 });

  add('密码.txt', `微信
账号：alice_wx
密码：Wx!Panda-2023

工商银行
卡号：6222 0212 3456 7890 123
登录密码：Icbc#Lotus-8
取款密码：502913
`, { enc: 'gbk', secrets: ['502913', '6222 0212 3456 7890 123'], keep: ['alice_wx'], pw: [['微信', 'Wx!Panda-2023'], ['工商银行', 'Icbc#Lotus-8']], count: 2 });

  add('my logins.txt', `Spotify
alice.music@gmail.com
marmalade

AT&T
alice.berg
Wireless2020

eBay
alice_bids
Gavel!Bid-42
`, { pw: [['Spotify', 'marmalade'], ['AT&T', 'Wireless2020'], ['eBay', 'Gavel!Bid-42']], keep: ['alice.music@gmail.com', 'alice_bids'], count: 3 });

  add('shops.txt', `H&M
alice@web.de
Hm-Shop!2023

7-Eleven
alice711
Slurpee#Cold8

3M Health
alice.b
Tape-Roll-55
`, { pw: [['H&M', 'Hm-Shop!2023'], ['7-Eleven', 'Slurpee#Cold8'], ['3M', 'Tape-Roll-55']], keep: ['alice711'], count: 3 });

  add('notes.txt', `Router: the password is on the sticker, but I changed it to Tiger$Lily88 in March.
The admin login is just "admin".

Mum's iPad passcode is 270461.
`, { secrets: ['Tiger$Lily88', '270461'], keep: ['The admin login is just'] });

  add('wlan.txt', `WLAN-Name: FRITZ!Box 7590 XY
WLAN-Netzwerkschlüssel: 4718 2290 5563 1187 0249
Gast-WLAN: Gäste-Berg / Passwort: Willkommen-2024
`, { secrets: ['4718 2290 5563 1187 0249', 'Willkommen-2024'], keep: ['FRITZ!Box 7590 XY', 'Gäste-Berg'] });

  const words = ['orphan', 'velvet', 'tribe', 'saddle', 'canyon', 'hobby', 'rocket', 'jungle', 'pudding', 'walnut', 'lizard', 'glimpse', 'mandate', 'oyster', 'umbrella', 'drastic', 'hurdle', 'plunge', 'thrive', 'kiwi', 'lunar', 'siren', 'quiz', 'canvas'];
  let seedTxt = 'Trezor Model T – recovery seed (24 words)\nWritten 2021-11-20. Keep offline!\n\n';
  for (let i = 0; i < 12; i++) seedTxt += `${String(i + 1).padStart(2)}. ${words[i].padEnd(10)}${String(i + 13).padStart(2)}. ${words[i + 12]}\n`;
  seedTxt += '\nPassphrase (25th word): Blue-Heron-1984\n';
  add('seed.txt', seedTxt, { secrets: [...words.filter(w => w.length >= 5), 'Blue-Heron-1984'], keep: ['Written 2021-11-20'] });

  add('server-access.txt', `prod-1.example.com
user: deploy
port: 2222

${SSH_KEY}
`, { secrets: ['AAAEBQm7Yp2vK9sZ4wN1xR3tL8hF6jD0aC5eB2gU7iO9qEnOrd5Xufo0ryjlF', 'CHqTXBP2wm8tsDd5ehCvAAAAEWFsaWNlQGxhcHRvcC1ob21lAQIDBA'], keep: ['prod-1.example.com', '2222'] });

  add('api-keys.txt', `# Stripe (live)
STRIPE_PUBLISHABLE_KEY=pk_live_51HxQ2eLk9vTzR4uYpublicKEY
STRIPE_SECRET_KEY=sk_live_51HxQ2eLk9vTzR4uYp8Zq0W2secret

# AWS (ci user)
AWS_ACCESS_KEY_ID=AKIAIOSFODNN7EXAMPLE
AWS_SECRET_ACCESS_KEY=wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY

OPENAI_API_KEY=sk-proj-Ab12Cd34Ef56Gh78Ij90KlMnOpQr
`, { secrets: ['sk_live_51HxQ2eLk9vTzR4uYp8Zq0W2secret', 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY', 'sk-proj-Ab12Cd34Ef56Gh78Ij90KlMnOpQr'], keep: ['pk_live_51HxQ2eLk9vTzR4uYpublicKEY', 'AKIAIOSFODNN7EXAMPLE'] });

  add('pins.txt', `Bank card PIN: 6082
SIM PIN 1357, PUK 83920175
Garage door: 1947#
Safe: 12-34-56
Bike lock 0-4-7-2
`, { secrets: ['6082', '1357', '83920175', '1947#', '12-34-56', '0-4-7-2'] });

  add('security-questions.txt', `Security questions (same for most banks)

Q: Name of your first pet?
A: Pickles the Hamster

Q: City where your parents met?
A: Ljubljana

Q: Favourite teacher?
A: Mr Okafor
`, { secrets: ['Pickles the Hamster', 'Ljubljana', 'Mr Okafor'], keep: ['City where your parents met?'] });

  add('cards.txt', `Visa (DKB) 4539 1488 0343 6467 exp 08/27 CVV 316
Amex 3782 822463 10005 exp 11/26 CID 7214
`, { secrets: ['4539 1488 0343 6467', '316', '3782 822463 10005', '7214'], keep: ['08/27', '11/26'] });

  add('Passwort-Liste.txt', 'Seite\t\tBenutzer\t\tPasswort\r\nweb.de\t\talice.berg\t\tWb!Tab-Sonne1\r\npaypal.de\talice.berg@web.de\tPp#Tab-Regen2\r\n',
    { enc: 'windows-1252', pw: [['web.de', 'Wb!Tab-Sonne1'], ['paypal', 'Pp#Tab-Regen2']], count: 2 });

  add('credentials.ini', `[github]
user = aberg
pass = Gh!Ini-Octo7
token = ghp_9fK2mQ7xL4vT8nW1zR6yP3sB5cH0dJ2gA4eF

[smtp]
host = smtp.fastmail.com
user = alice@fastmail.com
pass = Sm#Ini-Mail3
`, { secrets: ['ghp_9fK2mQ7xL4vT8nW1zR6yP3sB5cH0dJ2gA4eF'], keep: ['smtp.fastmail.com'], pw: [['github', 'Gh!Ini-Octo7'], ['smtp', 'Sm#Ini-Mail3']], count: 2 });

  add('old-and-new.txt', 'Gmail: alice.berg@gmail.com / old: Spring2019! / new: Summer2024!\nYahoo: alice77@yahoo.com / old: Yh-Winter-2015 / new: Yh-Autumn-2023\n',
    { secrets: ['Spring2019!', 'Summer2024!', 'Yh-Winter-2015', 'Yh-Autumn-2023'], keep: ['alice77@yahoo.com'] });

  add('pw.txt', 'gmail alice@gmail.com Qw7zLp0x9\nebay alice_bids eB!Space-55\n',
    { secrets: ['Qw7zLp0x9', 'eB!Space-55'] });

  add('accounts-old.txt', 'alice.berg@gmail.com:Combo!List-9\nalice77@yahoo.com:Yh#Old-Mail2\n',
    { secrets: ['Combo!List-9', 'Yh#Old-Mail2'], keep: ['alice77@yahoo.com'] });

  add('Kaspersky Password Manager.txt', `Websites

Website name: Gmail
Website URL: https://mail.google.com
Login name: 
Login: alice@gmail.com
Password: Kx9#mP2v-Gm
Comment: 

---

Applications

Application: Steam
Login: alice_gamer
Password: St3am!Pass-Ksp
Comment: Steam Guard recovery R55023

---

Other Accounts

Account name: Router
Link: 192.168.1.1
Login: admin
Password: Router#2024-K
Comment: 

---

Notes

Name: Wi-Fi
Text: Home network: Pineapple-5G
password: mango-tango-77

---
`, { secrets: ['R55023', 'mango-tango-77'], keep: ['Pineapple-5G', '192.168.1.1'], pw: [['Gmail', 'Kx9#mP2v-Gm'], ['Steam', 'St3am!Pass-Ksp'], ['Router', 'Router#2024-K']], count: 4 });

  add('VeraCrypt.txt', `VeraCrypt volumes (encrypted containers on the NAS)

backup.hc: Vc!Container-2020
usb stick (whole disk encrypted): Usb#Vault-77
PIM for backup.hc: 1185
`, { secrets: ['Vc!Container-2020', 'Usb#Vault-77', '1185'], keep: ['backup.hc'] });

  // Markdown
  add('Passwords.md', `# Passwords

Last cleaned up in January. Anything marked *old* should be deleted once I confirm the new one works.

| Service | Login | Password | Notes |
|---------|-------|----------|-------|
| Gmail | alice.berg@gmail.com | \`Gm!Mark-2024\` | recovery phone is mum's |
| Bank (old) | alice77 | Bk#Old-2018 | *old* |
| Hetzner | aberg | Hz!Cloud-771 | 2FA seed: WHPOD4DQ5ZOQWRTQ |

Remember: the Wi-Fi password is on the fridge, not here.
`, { secrets: ['WHPOD4DQ5ZOQWRTQ'], keep: ['Last cleaned up in January.', 'Remember: the Wi-Fi password is on the fridge, not here.', "recovery phone is mum's"], pw: [['Gmail', 'Gm!Mark-2024'], ['Bank', 'Bk#Old-2018'], ['Hetzner', 'Hz!Cloud-771']], totp: [['Hetzner', 'WHPOD4DQ5ZOQWRTQ']] });

  add('Accounts.md', `---
tags: [private, accounts]
created: 2023-06-12
---
# Accounts

## Gmail
- **User:** alice.berg@gmail.com
- **Password:** \`Obs!Gmail-42\`
- Recovery codes: \`7721 0934\`, \`5518 2207\`, \`9043 6612\`

## Home router
- **Admin URL:** http://192.168.0.1
- **User:** admin
- **Password:** \`Rtr#Obs-19\`
- WPA2: \`Meadow-Falcon-88\`

Notes: the router was replaced in May, see [[Home Network]].
`, { secrets: ['7721 0934', '5518 2207', '9043 6612', 'Meadow-Falcon-88'], keep: ['Home Network', 'the router was replaced in May'], pw: [['Gmail', 'Obs!Gmail-42'], ['router', 'Rtr#Obs-19']] });

  add('Password hygiene.md', `# Password hygiene

I want to move everything into one password manager this year.

- Change the *bank* password every year
- Never reuse passwords between work and home
- Turn on two-factor where possible
`, { keep: ['I want to move everything into one password manager this year.', 'Never reuse passwords between work and home'] });

  add('vault.md', `| Site | User | Pass |
| :--- | :--: | ---: |
| Forum | alice | x9\\|Qz-77 |
| Wiki | alice | plain-Wiki-5 |
`, { pw: [['Forum', 'x9|Qz-77'], ['Wiki', 'plain-Wiki-5']], count: 2 });

  add('homelab.md', `# Homelab

The database VM runs on the old NUC.

\`\`\`
host: db.internal
user: postgres
password: Pg!Homelab-2024
\`\`\`

Proxmox root password is \`Pve#Root-0711\` (changed after the upgrade).
`, { secrets: ['Pg!Homelab-2024', 'Pve#Root-0711'], keep: ['The database VM runs on the old NUC.', 'db.internal'] });

  add('Passwords 5f3c2a1b9e7d4c6a8b0e.md', `# Passwords

| Name | Email | Password | Tags | URL |
| --- | --- | --- | --- | --- |
| Figma | alice@studio.io | Fg!Design-31 | work | https://figma.com |
| Canva | alice@studio.io | Cv#Canvas-08 | work, personal | https://canva.com |
`, { pw: [['Figma', 'Fg!Design-31'], ['Canva', 'Cv#Canvas-08']], keep: ['https://canva.com'] });

  add('todo.md', `# Todo

- [x] Changed Gmail password to \`Z3bra!Crossing\`
- [ ] Set up 2FA on Amazon
- [ ] Ask Tom for the Netflix PIN (it's 4417?)
`, { secrets: ['Z3bra!Crossing', '4417'], keep: ['Set up 2FA on Amazon'] });

  add('Family.md', `# Family logins

## Mum
| Site | Username | Password |
|---|---|---|
| Facebook | brigitte.berg | Fb!Mum-1961 |
| Sparkasse | 0012345678 | Sk#Mum-Rose |

## Dad
| Site | Username | Password |
|---|---|---|
| Amazon | h.berg@web.de | Amz!Dad-Drill |
`, { pw: [['Facebook', 'Fb!Mum-1961'], ['Sparkasse', 'Sk#Mum-Rose'], ['Amazon', 'Amz!Dad-Drill']], keep: ['0012345678', 'brigitte.berg'], count: 3 });

  add('Zugänge.md', `# Zugänge

## Stadtwerke
Kundennummer 20451188, Login über E-Mail.
**Passwort:** Swk!Strom-2022
*Sicherheitsfrage:* Name der ersten Schule → **Grundschule Am Wald**

## Finanzamt (ELSTER)
Zertifikatsdatei liegt auf dem USB-Stick.
PIN der Zertifikatsdatei: \`Elst#Cert-4411\`
`, { enc: 'utf8', secrets: ['Grundschule Am Wald', 'Elst#Cert-4411'], keep: ['20451188', 'Zertifikatsdatei liegt auf dem USB-Stick.'], pw: [['Stadtwerke', 'Swk!Strom-2022']] });

  // Recovery codes
  const gh = ['4f7a2-b91c3', '0d8e1-77a4f', 'c3b92-5e0d1', '9a1f4-2c8b7', '61e0d-f3a92', 'b7c45-08d1e', '2e9f0-a4b63', 'd51c8-9e27a', '83a7b-1f0c4', 'f0b36-d92e5', '5c4e9-3a8f1', 'a29d7-6b0e3', '1b8c0-e5f49', 'e6f21-c7a08', '7d3a5-40b9c', '38e4f-b1d62'];
  add('github-recovery-codes.txt', gh.join('\n') + '\n', { secrets: gh });

  const g = ['7391 0284', '5502 8813', '2046 7720', '6617 3392', '8824 1150', '4829 1057', '1187 6639', '9305 4418', '3740 2286', '0493 7761'];
  add('Backup-codes-alice.berg.txt', `SAVE YOUR BACKUP CODES
Keep these backup codes somewhere safe but accessible.

1. ${g[0]}\t\t6. ${g[5]}
2. ${g[1]}\t\t7. ${g[6]}
3. ${g[2]}\t\t8. ${g[7]}
4. ${g[3]}\t\t9. ${g[8]}
5. ${g[4]}\t\t10. ${g[9]}

(alice.berg@gmail.com)

* You can only use each backup code once.
* Need more? Visit g.co/2sv
* These codes were generated on: Mar 3, 2024
`, { secrets: g, keep: ['alice.berg@gmail.com'] });

  const d = ['9k2m-4x7p', '3hq8-vw2n', 'p5tz-8c1r', 'm7ye-2j9d', 'x4lb-6s0f', 'w1ga-k3u8', 'r8nv-5q2h', 'c6do-7t4z', 'j2fi-9b5e', 'u0se-1m6k'];
  add('discord_backup_codes.txt', 'These are your Discord backup codes for account alice#4821. Keep them safe!\n\n' + d.map(c => ` * ${c}`).join('\n') + '\n', { secrets: d, keep: ['alice#4821'] });

  const phrase = ['canvas', 'oyster', 'umbrella', 'drastic', 'hurdle', 'mandate', 'quiz', 'siren', 'plunge', 'thrive', 'kiwi', 'lunar'];
  add('proton_recovery_phrase.txt', `Proton recovery phrase for alice@proton.me
(created 14 Feb 2024)

${phrase.join(' ')}
`, { secrets: phrase.filter(w => w.length >= 5), keep: ['alice@proton.me'] });

  add('twitter_backup_code.txt', 'Backup code for @alice_b: x8f2k9p4m1qz\n', { secrets: ['x8f2k9p4m1qz'], keep: ['@alice_b'] });

  const n = ['58302716', '91847263', '20394857', '67182930', '38475610', '74829301', '15937264', '82640195', '49372816', '60518273'];
  add('Nintendo Account backup codes.txt', 'Nintendo Account - Backup Codes\nalice.berg@gmail.com\n\n' + n.join('\n') + '\n\nEach code can be used only once.\n', { secrets: n, keep: ['Each code can be used only once.'] });

  add('bitwarden-recovery-code.txt', 'Bitwarden two-step login recovery code for alice@example.com:\nKQ7M 2XPL 9RTA 4VNC 8HJW 3ZBE 6GFD 1YUS\n',
    { secrets: ['KQ7M 2XPL 9RTA 4VNC 8HJW 3ZBE 6GFD 1YUS'], keep: ['alice@example.com'] });

  add('1Password Emergency Kit.txt', `1Password Emergency Kit (typed up from the PDF)

Sign-in address: my.1password.com
Email: alice@example.com
Secret Key: A3-5WQ7KP-7XJ2LR-MN8VT-C4HQZ-9BDEF-R2W6Y
Master password: Correct-Lantern-Orbit-51
`, { secrets: ['A3-5WQ7KP-7XJ2LR-MN8VT-C4HQZ-9BDEF-R2W6Y'], keep: ['my.1password.com'], pw: [['1Password', 'Correct-Lantern-Orbit-51']] });

  add('Apple Recovery Key.txt', 'Recovery Key for Apple ID alice@icloud.com\n\nRK: 4H7Q-2MXP-9TLA-8VNC-3ZBE-6GFD-KQ2W\n\nCreated 12 Jan 2024\n',
    { secrets: ['4H7Q-2MXP-9TLA-8VNC-3ZBE-6GFD-KQ2W'], keep: ['alice@icloud.com', 'Created 12 Jan 2024'] });

  const nc = ['Q8ZK2M7X9T', 'R4WP6N1B3C', 'H5DJ8F2L0V', 'T7YS3G9K1M', 'B2XC6Q4N8P', 'L9MV1R5T3W', 'F6KH0J2D8S', 'N3PB7C5X1Z', 'W0GT4Y6U2E', 'D8LR3K9Q5A'];
  add('Wiederherstellungscodes.txt', 'Wiederherstellungscodes für Nextcloud (alice)\nJeder Code kann nur einmal verwendet werden.\n\n' + nc.join('\n') + '\n', { secrets: nc, keep: ['Jeder Code kann nur einmal verwendet werden.'] });

  const ep = ['7QK2MP', 'X4LB9C', 'R8NV2Z', 'D3FT6W', 'J5HG1S', 'M9PA4E', 'B6UC8Y', 'T2KD7R'];
  add('epic-games-backup-codes.txt', 'Epic Games Backup Codes\nAccount: alice_gamer\n\n' + ep.join('  ') + '\n', { secrets: ep, keep: ['alice_gamer'] });

  // password-store dumps
  add('pass-dump.txt', `=== email/fastmail.com ===
Fm!Glacier-2024
login: alice@fastmail.com
url: https://app.fastmail.com
otpauth://totp/Fastmail:alice@fastmail.com?secret=EGDEBF4ZRF6RJHZ4&issuer=Fastmail

=== finance/ing ===
Ing#Tulip-8812
user: alice.berg
pin: 4019

=== wifi/home ===
Orchard-Lantern-2290
`, { secrets: ['4019'], keep: ['alice@fastmail.com', 'alice.berg'], pw: [['fastmail', 'Fm!Glacier-2024'], ['ing', 'Ing#Tulip-8812'], ['home', 'Orchard-Lantern-2290']], totp: [['fastmail', 'EGDEBF4ZRF6RJHZ4']], count: 3 });

  add('gopass-export.txt', `$ gopass show -f websites/github.com
Gh!Gopass-5521
---
user: aberg
url: https://github.com
totp: TB7DHXU7Y2GTWPYN
recovery: 5d2c1-88a0f

$ gopass show -f servers/db-prod
Pg#Prod-Cluster-9
---
user: postgres
host: db-prod.internal:5432
`, { secrets: ['5d2c1-88a0f'], keep: ['db-prod.internal:5432'], pw: [['github', 'Gh!Gopass-5521'], ['db-prod', 'Pg#Prod-Cluster-9']], totp: [['github', 'TB7DHXU7Y2GTWPYN']], count: 2 });

  add('pass-show-all.txt', `### personal/spotify
Sunflower
username: alice.music

### personal/library
Moonlight Sonata
card: 29384756
`, { pw: [['spotify', 'Sunflower'], ['library', 'Moonlight Sonata']], keep: ['alice.music', '29384756'], count: 2 });

  add('store-decrypted.txt', `./work/vpn.gpg
gpg: encrypted with 3072-bit RSA key, ID 0x1234ABCD5678EF90, created 2021-04-01
      "Alice Berg <alice@example.com>"
Vpn!Corp-7731
user: aberg
./work/jira.gpg
gpg: encrypted with 3072-bit RSA key, ID 0x1234ABCD5678EF90, created 2021-04-01
      "Alice Berg <alice@example.com>"
Jira#Sprint-44
./personal/steam.gpg
gpg: encrypted with 3072-bit RSA key, ID 0x1234ABCD5678EF90, created 2021-04-01
      "Alice Berg <alice@example.com>"
St#Gaben-2020
login: alice_gamer
`, { keep: ['alice_gamer'], pw: [['vpn', 'Vpn!Corp-7731'], ['jira', 'Jira#Sprint-44'], ['steam', 'St#Gaben-2020']], count: 3 });
}
