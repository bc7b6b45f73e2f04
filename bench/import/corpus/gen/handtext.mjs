// Text files people keep by hand: a title line above its labels, Markdown headings and
// tables, INI-like sections, titles ending in a colon, two label/value pairs on one
// line, labels with full-width colons, and the recovery-code files sites hand out
// (GitHub's 16 codes, Google's 10 numbered backup codes under the account's e-mail).
export default function write(add) {
  add(
    'handtext/titles-above-labels.txt',
    `Phone
PIN: 4821
PUK: 71834402

Home WiFi
Network: Casa
Key: Wh1stle-Ferry-22

Bank card
Number: 4111 1111 1111 1111
PIN: 6183
Call at 10:30 tomorrow about the new card
`,
    {
      entries: 3,
      secrets: ['4821', '71834402', 'Wh1stle-Ferry-22', '4111 1111 1111 1111', '6183'],
      kept: ['Casa', 'Call at 10:30 tomorrow about the new card'],
    },
  );
  add(
    'handtext/markdown-headings.md',
    `# Passwords

## Router
- user: admin
- password: R0uter!Ada
- address: http://192.168.0.1/

## Email
- login: ada@mailbox.org
- password: M4il!Box-Ada

## NAS
- user: ada
- password: N4s-Shelf!Ada
- note: backups run at 02:00
`,
    {
      entries: 3,
      passwords: ['R0uter!Ada', 'M4il!Box-Ada', 'N4s-Shelf!Ada'],
      kept: ['ada@mailbox.org', 'backups run at 02:00'],
    },
  );
  add(
    'handtext/ini-sections.txt',
    `[Router]
user: admin
password: R0uter!Ada
ip: 192.168.0.1

[Printer]
user: admin
password: Pr1nt!Ada

[Alarm]
code: 7788
installer: Securitas, call at 10:30 on weekdays
`,
    {
      entries: 3,
      secrets: ['7788'],
      passwords: ['R0uter!Ada', 'Pr1nt!Ada'],
      kept: ['192.168.0.1', 'Securitas, call at 10:30 on weekdays'],
    },
    { eol: '\r\n' },
  );
  add(
    'handtext/colon-titles.txt',
    `Amazon:
email ada@gmail.com
pw Ama!Zon-Uk3

Netflix:
email ada@gmail.com
pw N3tfl1x&Chill
profile Ada, kids

eBay:
user ada_lovelace_1815
pw eB4y-Bid!Ada
`,
    {
      entries: 3,
      passwords: ['Ama!Zon-Uk3', 'N3tfl1x&Chill', 'eB4y-Bid!Ada'],
      kept: ['ada_lovelace_1815', 'Ada, kids'],
    },
  );
  add(
    'handtext/one-line-pairs.txt',
    `Gmail
Login: ada@gmail.com Password: Gm99!!xx

Netflix
Login: ada@gmail.com Password: N3tfl1x&Chill

Office Wi-Fi
Guest: guest Password: Gu99!!xx
`,
    {
      entries: 3,
      passwords: ['Gm99!!xx', 'N3tfl1x&Chill', 'Gu99!!xx'],
      kept: ['ada@gmail.com'],
    },
  );
  add(
    'handtext/markdown-table.md',
    `# Accounts

| Site | Username | Password | Notes |
|------|----------|----------|-------|
| GitHub | ada-lovelace | Gh!Hub-2024 | work + personal |
| Netflix | ada@gmail.com | N3tfl1x&Chill | |
| Bank | 88120334 | Acme#Vault77 | PIN 4821 |
| Wi-Fi | Lovelace-Home | quiet-river-under-moon | router in the hall |
`,
    {
      entries: 4,
      secrets: ['4821'],
      passwords: ['Gh!Hub-2024', 'N3tfl1x&Chill', 'Acme#Vault77', 'quiet-river-under-moon'],
      kept: ['88120334', 'router in the hall', 'work + personal'],
    },
  );
  add(
    'handtext/fullwidth-colon.txt',
    `【楽天】
ID：ada_lovelace
パスワード：Rakuten#Ada2
メモ：ポイントカード連携済み

【三井住友銀行】
店番号：123
口座番号：4417220
パスワード：Mufg!Kin9
暗証番号：6183

【支付宝】
账号：ada@example.cn
登录密码：Zfb-Lan!88
支付密码：482193
`,
    {
      entries: 3,
      secrets: ['4417220', '6183', '482193'],
      passwords: ['Rakuten#Ada2', 'Mufg!Kin9', 'Zfb-Lan!88'],
      kept: ['ada_lovelace', 'ポイントカード連携済み', 'ada@example.cn'],
    },
  );
  const GITHUB = [
    '7c1e9-a3b5d', '2f4e6-a8c0b', '1d3f5-e7a9c', 'b0d2f-4a6c8',
    'e0a1b-3c5d7', '9f1b2-c4d6e', '8a0c1-e3f5a', '6b8d0-f2a4c',
    '5c7e9-a1b3d', '4d6f8-b0c2e', '3e5a7-c9d1f', '2f4b6-d8e0a',
    '1a3c5-e7f9b', '0b2d4-f6a8c', 'f9a1c-3e5b7', 'e8b0d-2f4a6',
  ];
  add('handtext/github-recovery-codes.txt', `${GITHUB.join('\n')}\n`, { entries: 1, secrets: GITHUB });
  const GOOGLE = ['6793 4315', '1130 7271', '5582 0936', '9021 4478', '3367 1902', '7715 6023', '2408 9951', '8864 3107', '4190 5586', '0652 8843'];
  add(
    'handtext/Backup-codes-ada.lovelace.txt',
    `SAVE YOUR BACKUP CODES
Keep these backup codes somewhere safe but accessible.

ada.lovelace@gmail.com

1. ${GOOGLE[0]}\t\t6. ${GOOGLE[5]}
2. ${GOOGLE[1]}\t\t7. ${GOOGLE[6]}
3. ${GOOGLE[2]}\t\t8. ${GOOGLE[7]}
4. ${GOOGLE[3]}\t\t9. ${GOOGLE[8]}
5. ${GOOGLE[4]}\t\t10. ${GOOGLE[9]}

* You can only use each backup code once.
* Need more backup codes? Visit g.co/2sv
* These codes were generated on: Mar 3, 2024
`,
    { entries: 1, secrets: GOOGLE, kept: ['ada.lovelace@gmail.com'] },
  );
  add(
    'handtext/router-card.txt',
    `Router
Model: FRITZ!Box 7590
Network: Casa
Key: Casa-Wlan-2024!
Admin password: Fr1tz!Box-Ada
Setup date 12.03.2024 at 10:30
`,
    {
      entries: 1,
      secrets: ['Casa-Wlan-2024!', 'Fr1tz!Box-Ada'],
      kept: ['FRITZ!Box 7590', 'Casa', 'Setup date 12.03.2024 at 10:30'],
    },
  );
}
