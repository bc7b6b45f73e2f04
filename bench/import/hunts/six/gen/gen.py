#!/usr/bin/env python3
"""Writes ../inputs/* and ../expect.json (the sixth hunt: headings and sheet titles that
hold a secret, fenced code in notes, one-cell group rows over entries, a value a blank
line under its label, a lone table row, secrets shaped as a time of day, text outside a
clear-signed message, known exports whose note holds a Markdown table, pass entries with
another thing's password, blocks with a lone title line)."""
import json, os, textwrap

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
INP = os.path.join(HERE, 'inputs')
os.makedirs(INP, exist_ok=True)
for old in os.listdir(INP):
    os.remove(os.path.join(INP, old))
E = []
# written in a first round, then left out to keep the set near 60 (they added little)
DROP = {'h10_md_voicemail_pin.md', 'e06_1password_md_table.csv', 'b03_pass_show_single.txt',
        'p03_pass_show_wifi_password.txt'}


def add(file, text, about, crlf=False, **exp):
    if file in DROP:
        return
    t = textwrap.dedent(text).lstrip('\n')
    if crlf:
        t = t.replace('\r\n', '\n').replace('\n', '\r\n')
    for s in exp.get('secrets', []) + [p[1] for p in exp.get('pw', [])]:
        assert s in t, (file, s)
    for s in exp.get('keep', []):
        assert s in t, (file, s)
    with open(os.path.join(INP, file), 'w', encoding='utf-8', newline='') as f:
        f.write(t)
    d = {'file': file, 'about': about}
    d.update(exp)
    E.append(d)


SIG = """-----BEGIN PGP SIGNATURE-----

iQEzBAEBCAAdFiEEq1vXmZcYtbnKcWpLrJQFAmXkWsACgkQKcWpLrJQxwgAnVmr
cVqkYlZpoUufEtQysBaXwKmPzRhLJcbNvGeQzTkyWuHjFdCaSxPmLrvBnEgKiOtY
wZcVbNmQsDfHjKpLmNbVcXzAsDfGhJkLqWeRtYuIoPaSdFgHjKlZxCvBnMqWeRtY
=XyKq
-----END PGP SIGNATURE-----
"""

PUBKEY = """-----BEGIN PGP PUBLIC KEY BLOCK-----

mDMEZeRwhhYJKwYBBAHaRw8BAQdAqLmVbXcZnKpTrWsYfGhJkLmNbVcXzAsDfGhJ
kLqWeRtYuIoPaSdFgHjKlZxCvBnMqWeRtYtBlBbGljZSBTbWl0aCA8YWxpY2VAZ
=QwEr
-----END PGP PUBLIC KEY BLOCK-----
"""


def signed(body, hash_line='Hash: SHA256', sig=SIG):
    body = textwrap.dedent(body).lstrip('\n')
    return '-----BEGIN PGP SIGNED MESSAGE-----\n' + hash_line + '\n\n' + body + sig


# ------------------------------------------------------- 1. Markdown headings holding a secret
add('h01_md_bank_pin_heading.md', """
# Household

## Banking

| Account | Username | Password |
|---------|----------|----------|
| Lloyds online | alice.smith | Ll0yds!Online |
| Monzo | alice@example.com | M0nzo-Card-x |

### Bank PIN 4921

Debit card kept in the blue wallet.

## Email

| Account | Username | Password |
|---------|----------|----------|
| Gmail | alice@gmail.com | Gm4il!Home |
""", 'Markdown note: tables under plain headings, and a heading "Bank PIN 4921" with prose under it',
    pw=[['Lloyds online', 'Ll0yds!Online'], ['Monzo', 'M0nzo-Card-x'], ['Gmail', 'Gm4il!Home']],
    secrets=['4921'], keep=['Bank PIN 4921', 'Debit card kept in the blue wallet.', 'alice.smith'],
    names=['Lloyds online', 'Monzo', 'Gmail'])

add('h02_md_wifi_heading_colon.md', """
# Home network

## Wifi password: Sunny-Day-2024

- Network name: SunnyHome
- Router admin page: http://192.168.1.1
- Router admin password: R0uter-Adm!n

## Guest network

- Network name: SunnyGuest
- Password: Guest-Welcome-5
""", 'Markdown: a heading "Wifi password: <key>" over a bullet list, then a plain heading',
    secrets=['Sunny-Day-2024', 'R0uter-Adm!n', 'Guest-Welcome-5'],
    keep=['Wifi password', 'SunnyHome', 'http://192.168.1.1', 'SunnyGuest'])

add('h03_md_gate_code_hash.md', """
# Cottage

Key safe by the back door.

## Gate code 1234#

Press the bell button after the code.

## Bins

Collected Tuesday, green lid is recycling.
""", 'Markdown: a heading "Gate code 1234#" (the # is part of the code)',
    secrets=['1234#'], keep=['Gate code 1234#', 'Key safe by the back door.',
                             'Press the bell button after the code.', 'Collected Tuesday, green lid is recycling.'])

add('h04_md_alarm_after_prose.md', """
Notes for the house sitter

The heating timer is in the utility room; please leave it on the Away setting.
Feed the cat twice a day, food is in the pantry.

## Alarm code 2580

Set it when you leave: the panel is next to the front door.

## Vet

Riverside Vets, phone 01632 960555.
""", 'Markdown: prose, then a heading "Alarm code 2580", then a plain heading',
    secrets=['2580'], keep=['Alarm code 2580', 'The heating timer is in the utility room',
                            'Feed the cat twice a day, food is in the pantry.',
                            'Set it when you leave: the panel is next to the front door.',
                            'Riverside Vets, phone 01632 960555.'])

add('h05_md_plain_groups.md', """
# Passwords

## Banking

| Site | Username | Password | URL |
|------|----------|----------|-----|
| HSBC | alice.h | Hs8c!Secure | https://hsbc.co.uk |
| Nationwide | alice.nw | N4tion!Wide | https://nationwide.co.uk |

## Wi-Fi passwords

| Network | Password |
|---------|----------|
| SunnyHome | Wh0me-Wifi-11 |

## Shopping

| Site | Username | Password | URL |
|------|----------|----------|-----|
| Amazon | alice@example.com | Amaz0n!Shop | https://amazon.co.uk |
""", 'Markdown note of tables under plain headings ("Passwords", "Banking", "Wi-Fi passwords", "Shopping")',
    pw=[['HSBC', 'Hs8c!Secure'], ['Nationwide', 'N4tion!Wide'], ['Amazon', 'Amaz0n!Shop']],
    secrets=['Wh0me-Wifi-11'], keep=['Banking', 'Shopping', 'https://nationwide.co.uk', 'SunnyHome'],
    names=['HSBC', 'Nationwide', 'Amazon'], count=4)

add('h06_md_heading_wifi_no_digit.md', """
# Flat

## Wifi password: Sunflower

| Device | Username | Password |
|---|---|---|
| Router | admin | Fl4t-R0uter! |
| Printer | admin | Pr1nt-Flat-x |
""", 'Markdown: a heading "Wifi password: Sunflower" (no digit) over a table of entries',
    pw=[['Router', 'Fl4t-R0uter!'], ['Printer', 'Pr1nt-Flat-x']],
    secrets=['Sunflower'], keep=['Wifi password: Sunflower'], names=['Router', 'Printer'])

add('h07_md_setext_secret.md', """
Garage door code 7731
=====================

Remote is in the kitchen drawer.

Email
-----

| Name | Username | Password |
|---|---|---|
| Fastmail | alice@fastmail.com | F4st!Mail-2 |
""", 'Markdown: an underlined (setext) heading "Garage door code 7731", then an underlined "Email" over a table',
    pw=[['Fastmail', 'F4st!Mail-2']], secrets=['7731'],
    keep=['Garage door code 7731', 'Remote is in the kitchen drawer.'], names=['Fastmail'])

add('h08_md_heading_year.md', """
# 2024 renewals

| Service | Username | Password | Renews |
|---|---|---|---|
| Netflix | fam@example.com | N3tflix!Fam | 2024-09-01 |
| Spotify | alice | Sp0tify#Duo | 2024-11-15 |
""", 'Markdown: a heading with a digit but no secret ("2024 renewals") over a table',
    pw=[['Netflix', 'N3tflix!Fam'], ['Spotify', 'Sp0tify#Duo']],
    keep=['2024 renewals', '2024-09-01', '2024-11-15'], names=['Netflix', 'Spotify'], count=2)

add('h09_md_heading_closing_hashes.md', """
## Safe combination 31-07-19 ##

Bedroom wardrobe, bottom shelf.

## Insurance ##

| Company | Policy | Username | Password |
|---|---|---|---|
| Aviva | PX-2201 | alice.a | Av1va!Home |
""", 'Markdown: headings closed with "##", the first one holding a safe combination',
    pw=[['Aviva', 'Av1va!Home']], secrets=['31-07-19'],
    keep=['Safe combination 31-07-19', 'Bedroom wardrobe, bottom shelf.', 'PX-2201'], names=['Aviva'])

add('h10_md_voicemail_pin.md', """
# Phone

### Voicemail PIN 8642

- Carrier: Vodafone
- Number: 07700 900123
- Account login: alice.v@example.com
- Account password: V0da!Phone
""", 'Markdown: a heading "Voicemail PIN 8642" over a labelled bullet list',
    secrets=['8642', 'V0da!Phone'], keep=['Voicemail PIN 8642', 'Vodafone', '07700 900123', 'alice.v@example.com'])

add('h11_md_heading_label_value_under.md', """
# Bank

## Card PIN

3318

## Online banking

- user: alice77
- password: B4nk-Onl!ne
""", 'Markdown: a heading "Card PIN" (no digit, names a secret) with the PIN alone on the next paragraph',
    secrets=['3318', 'B4nk-Onl!ne'], keep=['Card PIN', 'alice77'])

add('h12_md_alarm_heading_before_table.md', """
Some notes for the flat.

Bins go out on Tuesday evening.

## Alarm code 2580

| Service | Username | Password |
|---|---|---|
| Octopus Energy | alice@example.com | 0ct0pus!Power |
| Thames Water | alice.tw | Th4mes!Water |
""", 'Markdown: prose, then a heading "Alarm code 2580" right over a table of entries',
    pw=[['Octopus Energy', '0ct0pus!Power'], ['Thames Water', 'Th4mes!Water']], secrets=['2580'],
    keep=['Alarm code 2580', 'Bins go out on Tuesday evening.'], names=['Octopus Energy', 'Thames Water'])

add('h13_md_gate_code_list.md', """
# Cottage

## Gate code 1234#

- Wifi network: CottageNet
- Wifi password: Stone-Wall-88

## Booking site

- URL: https://cottages.example
- Login: alice@example.com
- Password: C0ttage!Book
""", 'Markdown: a heading "Gate code 1234#" over a labelled list, then a plain heading over a login',
    secrets=['1234#', 'Stone-Wall-88', 'C0ttage!Book'],
    keep=['Gate code 1234#', 'CottageNet', 'https://cottages.example', 'alice@example.com'])

# ------------------------------------------------------- 1, 3, 8. sheet titles and group rows
add('c01_title_wifi_is_sunflower.csv', """
Wifi password is Sunflower,,,
Name,Username,Password,URL
Gmail,alice@gmail.com,Gm4il!Home,https://mail.google.com
Amazon,alice@example.com,Amaz0n!Shop,https://amazon.co.uk
""", 'sheet whose title row says the wifi password, over a table of entries',
    pw=[['Gmail', 'Gm4il!Home'], ['Amazon', 'Amaz0n!Shop']], secrets=['Sunflower'],
    keep=['Wifi password is Sunflower', 'https://mail.google.com'], names=['Gmail', 'Amazon'])

add('c02_file_title_wifi_tables.csv', """
Wifi password: Sunflower,,,
Email,,,
Name,Username,Password,URL
Gmail,alice@gmail.com,Gm4il!Home,https://mail.google.com
Proton,alice@proton.me,Pr0ton!Mail,https://proton.me
,,,
Shopping,,,
Name,Username,Password,URL
Amazon,alice@example.com,Amaz0n!Shop,https://amazon.co.uk
eBay,alice_e,3bay#Bids,https://ebay.co.uk
""", 'file title "Wifi password: Sunflower" over the first of two titled tables',
    pw=[['Gmail', 'Gm4il!Home'], ['Proton', 'Pr0ton!Mail'], ['Amazon', 'Amaz0n!Shop'], ['eBay', '3bay#Bids']],
    secrets=['Sunflower'], keep=['Wifi password: Sunflower', 'Email', 'Shopping'],
    names=['Gmail', 'Proton', 'Amazon', 'eBay'])

add('c03_group_rows_router_password.csv', """
Site,Login,Password,Notes
Home,,,
Router,admin,password,in the hallway cupboard
Printer,admin,Pr1nt!Home,
Network,,,
Switch,admin,Sw1tch#88,rack 2
NAS,alice,N4s-Backup#1,
""", 'sheet with a header, one-cell group rows, and a router whose password is the word "password"',
    pw=[['Router', 'password'], ['Printer', 'Pr1nt!Home'], ['Switch', 'Sw1tch#88'], ['NAS', 'N4s-Backup#1']],
    keep=['in the hallway cupboard', 'rack 2', 'Home', 'Network'],
    names=['Router', 'Printer', 'Switch', 'NAS'], count=4)

add('c04_group_rows_no_header.csv', """
Home
Router,admin,password
Laptop,alice,L4ptop!Home

Network
Switch,admin,Sw1tch#88
Access point,admin,AP-Ceiling-4
""", 'sheet without a header: one-cell group rows over name,user,password rows (first one "Router,admin,password")',
    secrets=['L4ptop!Home', 'Sw1tch#88', 'AP-Ceiling-4'],
    keep=['admin', 'alice', 'Router', 'Laptop', 'Access point', 'Home', 'Network'])

add('c05_group_rows_repeat_header.csv', """
Site,Login,Password,Notes
Home,,,
Router,admin,password,
Work,,,
Site,Login,Password,Notes
VPN,alice.w,Vpn!W0rk-22,
Jira,alice.w,J1ra#Tick,
""", 'group rows; under the second one the header is repeated (it names columns) before more entries',
    pw=[['Router', 'password'], ['VPN', 'Vpn!W0rk-22'], ['Jira', 'J1ra#Tick']],
    names=['Router', 'VPN', 'Jira'], count=3)

add('c06_group_rows_secret_row.csv', """
Name,Username,Password,URL
Home,,,
Router,admin,R0ut3r!Home,http://192.168.0.1
Alarm code 2580,,,
Work,,,
VPN,alice.w,Vpn!W0rk-22,https://vpn.example.com
""", 'one-cell rows under a header: group rows and one that holds an alarm code',
    pw=[['Router', 'R0ut3r!Home'], ['VPN', 'Vpn!W0rk-22']], secrets=['2580'],
    keep=['Alarm code 2580', 'http://192.168.0.1'], names=['Router', 'VPN'])

add('c07_first_title_folder_column.csv', """
Family,,,,
Folder,Name,Username,Password,URL
Streaming,Netflix,fam@example.com,N3tflix!Fam,https://netflix.com
Shopping,Tesco,alice@example.com,T3sco!Club,https://tesco.com
,,,,
Work,,,,
Folder,Name,Username,Password,URL
Tools,Jira,alice.w,J1ra#Tick,https://acme.atlassian.net
""", 'two titled tables, each with a Folder column; the first title must be kept',
    pw=[['Netflix', 'N3tflix!Fam'], ['Tesco', 'T3sco!Club'], ['Jira', 'J1ra#Tick']],
    keep=['Family', 'Work', 'Streaming', 'Tools'], names=['Netflix', 'Tesco', 'Jira'], count=3)

add('c08_first_title_gruppe_semicolon.csv', """
Privat;;;;
Gruppe;Titel;Benutzer;Passwort;URL
Banken;Sparkasse;max.muster;Sp@rk-4471;https://sparkasse.de
Einkaufen;Otto;max@example.de;0tto!Shop;https://otto.de
;;;;
Arbeit;;;;
Gruppe;Titel;Benutzer;Passwort;URL
IT;GitLab;m.muster;G1tL4b#Work;https://gitlab.example.de
""", 'German semicolon sheet: two titled tables with a Gruppe column',
    pw=[['Sparkasse', 'Sp@rk-4471'], ['Otto', '0tto!Shop'], ['GitLab', 'G1tL4b#Work']],
    keep=['Privat', 'Arbeit', 'Banken', 'Einkaufen'], names=['Sparkasse', 'Otto', 'GitLab'], count=3)

add('c09_first_title_category_secret.csv', """
Safe code 31-07-19,,,,
Category,Name,Login,Password,Website
Email,Gmail,alice@gmail.com,Gm4il!Home,https://mail.google.com
,,,,
Work,,,,
Category,Name,Login,Password,Website
Dev,GitHub,alice-dev,Gh#Secret77,https://github.com
""", 'a first title holding a safe code over a table with a Category column; a second titled table',
    pw=[['Gmail', 'Gm4il!Home'], ['GitHub', 'Gh#Secret77']], secrets=['31-07-19'],
    keep=['Safe code 31-07-19', 'Work'], names=['Gmail', 'GitHub'], count=2)

add('c10_wifi_title_ssid.csv', """
LOGINS,,
Name,Username,Password
Gmail,alice@gmail.com,Gm4il!Home
,,
WI-FI,,
SSID,Passphrase,
SunnyHome,Wh0me-Wifi-11,
SunnyGuest,Guest-Welcome-5,
""", 'ordinary titled sheet: LOGINS table, then a WI-FI title over SSID,Passphrase',
    pw=[['Gmail', 'Gm4il!Home']], secrets=['Wh0me-Wifi-11', 'Guest-Welcome-5'],
    keep=['LOGINS', 'WI-FI', 'SunnyHome', 'SunnyGuest'], names=['Gmail'], count=3)

add('c11_one_cell_secret_no_digit.csv', """
Name,Username,Password,URL
Wifi password is Sunflower,,,
Gmail,alice@gmail.com,Gm4il!Home,https://mail.google.com
Amazon,alice@example.com,Amaz0n!Shop,https://amazon.co.uk
""", 'a one-cell row under the header that says the wifi password (words, no digit), over entries',
    pw=[['Gmail', 'Gm4il!Home'], ['Amazon', 'Amaz0n!Shop']], secrets=['Sunflower'],
    keep=['Wifi password is Sunflower'], names=['Gmail', 'Amazon'])

# ------------------------------------------------------- 2. fenced code in Markdown
add('f01_md_fence_root_password.md', """
# Servers

| Host | User | Password |
|---|---|---|
| web-01 | deploy | D3ploy!Web01 |

## Setup notes

```bash
# root password: T0or!Secret-9
ssh root@10.0.0.5
sudo systemctl restart nginx
```
""", 'Markdown: a table, then a fenced shell block whose comment line holds the root password',
    pw=[['web-01', 'D3ploy!Web01']], secrets=['T0or!Secret-9'],
    keep=['# root password: T0or!Secret-9', 'ssh root@10.0.0.5', 'sudo systemctl restart nginx'],
    names=['web-01'])

add('f02_md_tilde_fence_table_lines.md', """
# Database

~~~
| env     | user  | password     |
|---------|-------|--------------|
| staging | app   | Stg-Db!2231  |
## prod
| prod    | app   | Prd-Db!8870  |
~~~

Ask Sam before touching prod.
""", 'Markdown: a ~~~ fence holding table-like lines and a heading-like line',
    secrets=['Stg-Db!2231', 'Prd-Db!8870'],
    keep=['| staging | app   | Stg-Db!2231  |', '## prod', 'Ask Sam before touching prod.'])

add('f03_md_fence_env.md', """
# Billing service

Deployed on Fly.io, app name billing-prod.

```env
DATABASE_URL=postgres://billing:Pg-Bill!7731@db.internal:5432/billing
STRIPE_SECRET_KEY=sk_live_51HxQ2eK7pL9mN3vB8cD4fG6
# admin password: Adm1n-Bill!ng
```
""", 'Markdown: an .env fence with a database address holding a password, an API key and a commented password',
    secrets=['Pg-Bill!7731', 'sk_live_51HxQ2eK7pL9mN3vB8cD4fG6', 'Adm1n-Bill!ng'],
    keep=['Deployed on Fly.io, app name billing-prod.'])

add('f04_md_fence_four_backticks.md', """
# Snippets

````markdown
Example note:
```
# wifi password: Hedgehog-Lantern-7
```
## Not a heading
````

## Real heading

Nothing secret here.
""", 'Markdown: a four-backtick fence with a three-backtick fence inside it (the inner one does not close it)',
    secrets=['Hedgehog-Lantern-7'], keep=['## Not a heading', 'Nothing secret here.'])

add('f05_md_fence_unclosed.md', """
# Pi setup

```
# pi password: Rasp-Berry!42
sudo raspi-config
| ssid | HomeNet |
""", 'Markdown: a fence never closed (runs to the end of the note)',
    secrets=['Rasp-Berry!42'], keep=['sudo raspi-config', '| ssid | HomeNet |'])

# ------------------------------------------------------- 4. a value a blank line under its label
add('l01_blocks_value_under_label.txt', """
Gmail
Username: alice@gmail.com
Password:

Sunny Meadow

Bank
Username: alice77
Password: B4nk-Onl!ne
""", 'labelled blocks: the first password written a blank line under "Password:"',
    pw=[['Gmail', 'Sunny Meadow'], ['Bank', 'B4nk-Onl!ne']], names=['Gmail', 'Bank'], count=2)

add('l02_blocks_pin_under_label_crlf.txt', """
Website: Nationwide
Customer number: 40771234
PIN:

77190

Website: Octopus Energy
Email: alice@example.com
Password: 0ct0pus!Power
""", 'labelled blocks (CRLF): a PIN a blank line under "PIN:"', crlf=True,
    pw=[['Octopus', '0ct0pus!Power']], secrets=['77190'], keep=['Nationwide', '40771234', 'Octopus Energy'],
    count=2)

add('l03_blocks_value_under_label_last.txt', """
Amazon
Email: alice@example.com
Password: Amaz0n!Shop

Netflix
Email: fam@example.com
Password:

N3tflix Fam Plan
""", 'labelled blocks: the last password a blank line under its label at the end of the file',
    pw=[['Amazon', 'Amaz0n!Shop'], ['Netflix', 'N3tflix Fam Plan']], names=['Amazon', 'Netflix'], count=2)

add('l04_blocks_empty_password_then_title.txt', """
Gmail
Username: alice@gmail.com
Password:

Amazon
Username: alice@example.com
Password: Amaz0n!Shop
""", 'labelled blocks: an empty "Password:" and then a new block whose title has labelled lines under it',
    pw=[['Amazon', 'Amaz0n!Shop']], names=['Gmail', 'Amazon'], count=2)

# ------------------------------------------------------- 5. a lone row after a Markdown table
add('t01_md_table_lone_row.md', """
# Passwords

| Site | Username | Password |
|------|----------|----------|
| Gmail | alice@gmail.com | Gm4il!Home |
| Amazon | alice@example.com | Amaz0n!Shop |

| Home router | Sunny-Day-42 |
""", 'Markdown: a table, a blank line, then one row standing alone',
    pw=[['Gmail', 'Gm4il!Home'], ['Amazon', 'Amaz0n!Shop']], secrets=['Sunny-Day-42'],
    keep=['Home router'], names=['Gmail', 'Amazon'])

add('t02_md_table_lone_row_three.md', """
## Work

| Service | Login | Password |
| --- | --- | --- |
| Slack | alice.w | Sl4ck!Team |
| Zoom | alice.w@acme.com | Z00m#Meet |

| Garage | 7731 | side door |

Lunch on Fridays at the canteen.
""", 'Markdown: a table, then a lone three-cell row with a garage code, then prose',
    pw=[['Slack', 'Sl4ck!Team'], ['Zoom', 'Z00m#Meet']], secrets=['7731'],
    keep=['Garage', 'side door', 'Lunch on Fridays at the canteen.'], names=['Slack', 'Zoom'])

add('t03_md_two_tables_blank.md', """
| Site | Username | Password |
|---|---|---|
| GitHub | alice-dev | Gh#Secret77 |

| Network | Password |
|---|---|
| SunnyHome | Wh0me-Wifi-11 |
""", 'Markdown: two tables with their own headers split by a blank line',
    pw=[['GitHub', 'Gh#Secret77']], secrets=['Wh0me-Wifi-11'], keep=['SunnyHome'], names=['GitHub'], count=2)

# ------------------------------------------------------- 6. a secret shaped as a time of day
add('x01_note_time_secret.txt', """
Codes for the cottage

Mot de passe - 10:20:30
Alarm code 12:34
Check-out by 10:00, keys in the box.
""", 'text note: a password and an alarm code shaped as times of day, and a real time',
    secrets=['10:20:30', '12:34'], keep=['Mot de passe', 'Alarm code', 'Check-out by 10:00, keys in the box.'])

add('x02_chrome_note_time.csv', """
name,url,username,password,note
Villa,https://villa-rentals.example,alice,V1lla!Rent,"Alarm code 12:34
Check-in after 15:00"
Gym,https://gym.example,alice,Gym!Pass9,"Locker code - 09:41:07"
""", 'Chrome CSV: an alarm code and a locker code shaped as times in the notes',
    pw=[['Villa', 'V1lla!Rent'], ['Gym', 'Gym!Pass9']], secrets=['12:34', '09:41:07'],
    keep=['Check-in after 15:00', 'Alarm code', 'Locker code'], count=2)

add('x03_md_time_secret.md', """
# Holiday flat

- Address: 4 Rue des Lilas, Nice
- Mot de passe wifi - 10:20:30
- Code porte 12:34
- Check-out 11:00
""", 'French Markdown list: wifi password and door code shaped as times, and a check-out time',
    secrets=['10:20:30', '12:34'], keep=['4 Rue des Lilas, Nice', 'Check-out 11:00'])

add('x04_chrome_note_mot_de_passe.csv', """
name,url,username,password,note
Box internet,http://192.168.1.254,admin,B0x!Admin,"Mot de passe - 10:20:30"
Maison,https://alarme.example,alice,Al4rme!x,"Alarm code 12:34"
""", 'Chrome CSV: a French password and an alarm code shaped as times, each alone in a note',
    pw=[['Box internet', 'B0x!Admin'], ['Maison', 'Al4rme!x']], secrets=['10:20:30', '12:34'],
    keep=['Mot de passe', 'Alarm code'], count=2)

# ------------------------------------------------------- 7. text outside a clear-signed message
add('g01_sig_then_text.txt', signed("""
Title: Home router
Username: admin
Password: R0uter!Signed-1
URL: http://192.168.1.1
""") + """
Backup wifi password: Hedgehog-Lantern-7
Landlord phone: 01632 960777
""", 'clear-signed labelled block, then two lines after the signature',
    pw=[['Home router', 'R0uter!Signed-1']], secrets=['Hedgehog-Lantern-7'],
    keep=['01632 960777', 'Backup wifi password'], names=['Home router'])

add('g02_two_signed.txt', signed("""
Title: Gmail
Username: alice@gmail.com
Password: Gm4il!Home
""") + '\n' + signed("""
Title: GitHub
Username: alice-dev
Password: Gh#Secret77
"""), 'two clear-signed messages one after the other',
    pw=[['Gmail', 'Gm4il!Home'], ['GitHub', 'Gh#Secret77']], keep=['alice-dev'],
    names=['Gmail', 'GitHub'], count=2)

add('g03_signed_csv_rows_appended.csv', signed("""
name,url,username,password,note
Gmail,https://mail.google.com,alice@gmail.com,Gm4il!Home,
Amazon,https://amazon.co.uk,alice@example.com,Amaz0n!Shop,
""", 'Hash: SHA512') + """Netflix,https://netflix.com,fam@example.com,N3tflix!Fam,
Steam,https://store.steampowered.com,alice_s,St3am!pw,added later
""", 'clear-signed Chrome CSV with two rows appended after the signature',
    pw=[['Gmail', 'Gm4il!Home'], ['Amazon', 'Amaz0n!Shop']], secrets=['N3tflix!Fam', 'St3am!pw'],
    keep=['Netflix', 'Steam', 'added later', 'fam@example.com'], names=['Gmail', 'Amazon'])

add('g04_signed_ps_line.txt', signed("""
Title: Nationwide
Username: alice.nw
Password: N4tion!Wide
""") + """
PS the safe code is 5530
""", 'clear-signed block, then a "PS" line with a safe code',
    pw=[['Nationwide', 'N4tion!Wide']], secrets=['5530'], keep=['PS the safe code is'], names=['Nationwide'])

add('g05_pubkey_then_lines.txt', signed("""
Title: Fastmail
Username: alice@fastmail.com
Password: F4st!Mail-2
""") + '\n' + PUBKEY + """
vault: personal
recovery passphrase: amber-orbit-violet-canyon
""", 'clear-signed block, the signer\'s public key, then labelled lines with a passphrase',
    pw=[['Fastmail', 'F4st!Mail-2']], secrets=['amber-orbit-violet-canyon'],
    keep=['personal', 'recovery passphrase'], names=['Fastmail'])

add('g06_sig_no_end.txt', signed("""
Title: Octopus Energy
Username: alice@example.com
Password: 0ct0pus!Power
""", sig=SIG.replace('-----END PGP SIGNATURE-----\n', '')) + """
Spare key code: 8812
""", 'clear-signed block whose signature has no END line, then a line with a code',
    pw=[['Octopus Energy', '0ct0pus!Power']], secrets=['8812'], keep=['Spare key code'])

add('g07_comment_header.txt', signed("""
Title: Vault
Username: alice
Password: V4ult!Main-3
""", sig=SIG.replace('-----BEGIN PGP SIGNATURE-----\n', '-----BEGIN PGP SIGNATURE-----\nComment: vault PIN 4821\n')),
    'clear-signed block whose signature carries an armour header "Comment: vault PIN 4821"',
    pw=[['Vault', 'V4ult!Main-3']], secrets=['4821'], keep=['vault PIN 4821'])

add('g08_signed_bitwarden_csv.csv', signed("""
folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp
Email,,login,Proton,,,0,https://proton.me,alice@proton.me,Pr0ton!Mail,
Dev,1,login,GitHub,,,0,https://github.com,alice-dev,Gh#Secret77,
"""), 'ordinary clear-signed Bitwarden CSV',
    pw=[['Proton', 'Pr0ton!Mail'], ['GitHub', 'Gh#Secret77']], names=['Proton', 'GitHub'], count=2)

add('g09_signed_labels.txt', signed("""
Title: Spotify
Username: alice
Password: Sp0tify#Duo

Title: Tesco
Username: alice@example.com
Password: T3sco!Club
"""), 'ordinary clear-signed text of two labelled blocks',
    pw=[['Spotify', 'Sp0tify#Duo'], ['Tesco', 'T3sco!Club']], names=['Spotify', 'Tesco'], count=2)

add('g10_comment_in_message_header.txt', signed("""
Title: Alarm company
Username: alice.a
Password: Al4rm!Co-2
""", hash_line='Hash: SHA256\nComment: door code 6047'),
    'clear-signed block with "Comment: door code 6047" among the armour headers of the message',
    pw=[['Alarm company', 'Al4rm!Co-2']], secrets=['6047'], keep=['door code 6047'])

# ------------------------------------------------------- 9. known exports whose note holds a Markdown table
add('e01_lastpass_md_table.csv', """
url,username,password,totp,extra,name,grouping,fav
https://mail.google.com,alice@gmail.com,Gm4il!Home,,"Recovery:
| Method | Value |
|---|---|
| Phone | 07700 900456 |
| Email | alice.backup@example.com |",Gmail,Email,0
https://github.com,alice-dev,Gh#Secret77,,,GitHub,Dev,1
http://sn,,,,"| Bank | Sort code | Account |
|---|---|---|
| Lloyds | 30-94-21 | 12345678 |",Bank details,Finance,0
""", 'LastPass CSV whose extra fields hold Markdown tables',
    pw=[['Gmail', 'Gm4il!Home'], ['GitHub', 'Gh#Secret77']],
    keep=['07700 900456', 'alice.backup@example.com', '30-94-21', '12345678'],
    names=['Gmail', 'GitHub', 'Bank details'], count=3)

add('e02_chrome_md_table.csv', """
name,url,username,password,note
Router,http://192.168.1.1,admin,R0ut3r!Home,"| Port | Service |
|---|---|
| 22 | ssh |
| 443 | https |"
NAS,http://nas.local:5000,alice,N4s-Backup#1,
""", 'Chrome CSV whose note holds a Markdown table of ports',
    pw=[['Router', 'R0ut3r!Home'], ['NAS', 'N4s-Backup#1']], keep=['| 22 | ssh |'],
    names=['Router', 'NAS'], count=2)

add('e03_bitwarden_md_table.csv', """
folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp
Work,,login,Jira,"| Project | Key |
|---|---|
| Billing | BILL |
| Payments | PAY |",,0,https://acme.atlassian.net,alice.w,J1ra#Tick,
Work,,login,Slack,,,0,https://acme.slack.com,alice.w,Sl4ck!Team,
,,note,Office,"| Floor | Door code |
|---|---|
| 3 | 5190 |",,0,,,,
""", 'Bitwarden CSV: notes with Markdown tables, one holding a door code',
    pw=[['Jira', 'J1ra#Tick'], ['Slack', 'Sl4ck!Team']], secrets=['5190'], keep=['Billing', 'Payments'],
    names=['Jira', 'Slack', 'Office'], count=3)

add('e04_keepassxc_md_table.csv', """
"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"
"Root/Email","Fastmail","alice@fastmail.com","F4st!Mail-2","https://fastmail.com","| Alias | Use |
|---|---|
| shop@alice.example | shopping |
| news@alice.example | newsletters |","","0","2024-03-11T10:15:00Z","2023-01-02T09:00:00Z"
"Root/Dev","GitHub","alice-dev","Gh#Secret77","https://github.com","","otpauth://totp/GitHub:alice-dev?secret=JBSWY3DPEHPK3PXP&issuer=GitHub","0","2024-03-11T10:15:00Z","2023-01-02T09:00:00Z"
""", 'KeePassXC CSV whose note holds a Markdown table of aliases',
    pw=[['Fastmail', 'F4st!Mail-2'], ['GitHub', 'Gh#Secret77']], totp=[['GitHub', 'JBSWY3DPEHPK3PXP']],
    keep=['shop@alice.example', 'news@alice.example'], names=['Fastmail', 'GitHub'], count=2)

add('e05_dashlane_md_table.csv', """
username,username2,username3,title,password,note,url,category,otpSecret
alice@example.com,,,Booking.com,B00king!Trip,"| Trip | Ref |
|---|---|
| Lisbon | BK-22391 |
| Rome | BK-22874 |",https://booking.com,Travel,
alice77,,,Ryanair,Ry4n!Air-x,,https://ryanair.com,Travel,
""", 'Dashlane credentials CSV whose note holds a Markdown table of bookings',
    pw=[['Booking.com', 'B00king!Trip'], ['Ryanair', 'Ry4n!Air-x']], keep=['BK-22391', 'BK-22874'],
    names=['Booking.com', 'Ryanair'], count=2)

add('e06_1password_md_table.csv', """
Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes
AWS root,https://console.aws.amazon.com,alice@example.com,Aws!R00t-Acct,,false,false,cloud,"| Region | Account |
|---|---|
| eu-west-2 | 123456789012 |"
Hetzner,https://accounts.hetzner.com,alice77,H3tzner#Cloud,,false,false,cloud,
""", '1Password CSV whose note holds a Markdown table',
    pw=[['AWS root', 'Aws!R00t-Acct'], ['Hetzner', 'H3tzner#Cloud']], keep=['eu-west-2', '123456789012'],
    names=['AWS root', 'Hetzner'], count=2)

add('e07_kaspersky_md_table.txt', """
Websites

Website name: Gmail
Website URL: https://mail.google.com
Login name: 
Login: alice@gmail.com
Password: Gm4il!Home
Comment: | Device | Signed in |
|---|---|
| Pixel 7 | yes |
| iPad | no |

---

Website name: Amazon
Website URL: https://amazon.co.uk
Login name: 
Login: alice@example.com
Password: Amaz0n!Shop
Comment: 

---

Notes

Name: Wifi
Text: | Network | Key |
|---|---|
| SunnyHome | Wh0me-Wifi-11 |

---
""", 'Kaspersky Password Manager text export whose comment and note hold Markdown tables (one a wifi key)',
    pw=[['Gmail', 'Gm4il!Home'], ['Amazon', 'Amaz0n!Shop']], secrets=['Wh0me-Wifi-11'],
    keep=['Pixel 7', 'SunnyHome'], names=['Gmail', 'Amazon'])

add('e08_lastpass_md_heading_note.csv', """
url,username,password,totp,extra,name,grouping,fav
https://example.com,alice,Ex4mple!Pw,,"## Recovery codes
| Code | Used |
|---|---|
| 3821-0912 | no |
| 7734-1180 | yes |",Example,Work,0
https://bank.example,alice77,B4nk-Onl!ne,,,Bank,Finance,0
""", 'LastPass CSV whose extra holds a heading and a Markdown table of recovery codes',
    pw=[['Example', 'Ex4mple!Pw'], ['Bank', 'B4nk-Onl!ne']], secrets=['3821-0912', '7734-1180'],
    names=['Example', 'Bank'], count=2)

# ------------------------------------------------------- 10. pass entries with another thing's password
add('p01_pass_show_db_password.txt', """
Xk9#mP2vL!q7
login: alice
url: https://admin.example.com
db password: Pg-Adm1n-55
""", 'one entry as pass show prints it; a later line is the database password',
    pw=[[0, 'Xk9#mP2vL!q7']], secrets=['Pg-Adm1n-55'], keep=['https://admin.example.com', 'alice'], count=1)

add('p02_pass_show_recovery_password.txt', """
correct-horse-battery-staple
user: alice@proton.me
recovery password: Rec0very!Phr4se-88
2fa: enabled
""", 'one pass entry: a passphrase first, then a labelled recovery password',
    pw=[[0, 'correct-horse-battery-staple']], secrets=['Rec0very!Phr4se-88'],
    keep=['alice@proton.me'], count=1)

add('p03_pass_show_wifi_password.txt', """
R0ut3r-Adm1n!Pw
username: admin
url: http://192.168.1.1
wifi password: Sunny-Day-2024
guest wifi password: Guest-Welcome-5
""", 'one pass entry for a router: admin password first, then two wifi passwords',
    pw=[[0, 'R0ut3r-Adm1n!Pw']], secrets=['Sunny-Day-2024', 'Guest-Welcome-5'],
    keep=['http://192.168.1.1'], count=1)

add('p04_pass_dump_db_password.txt', """
### work/postgres
Xk9#mP2vL!q7
login: app
db password: Pg-Adm1n-55
url: db.internal:5432

### personal/email
Fm!2024-pass
login: alice@fastmail.com
recovery password: Rec0very!Phr4se-88
""", 'pass dump with "### path" headers; entries hold another labelled password',
    pw=[['postgres', 'Xk9#mP2vL!q7'], ['email', 'Fm!2024-pass']], secrets=['Pg-Adm1n-55', 'Rec0very!Phr4se-88'],
    keep=['db.internal:5432', 'alice@fastmail.com'], count=2)

add('p05_pass_show_otp.txt', """
Tr0ub4dor&3-x
otpauth://totp/Google:alice?secret=JBSWY3DPEHPK3PXP&issuer=Google
login: alice@gmail.com
""", 'ordinary pass entry: password, otpauth line, login',
    pw=[[0, 'Tr0ub4dor&3-x']], totp=[[0, 'JBSWY3DPEHPK3PXP']], keep=['alice@gmail.com'], count=1)

# ------------------------------------------------------- 11. a lone first line over labelled lines
add('b01_blocks_doctor_netflix.txt', """
Doctor
phone: 01632 960123
address: 12 High Street, Leeds

Netflix
login: fam@example.com
PIN: 0415

Gym
member number: 55120
password: Gym!Pass9
""", 'blocks: a title line over lowercase labelled lines (contact, a PIN, a password)',
    pw=[['Gym', 'Gym!Pass9']], secrets=['0415'],
    keep=['01632 960123', '12 High Street, Leeds', 'fam@example.com', '55120'],
    names=['Doctor', 'Netflix', 'Gym'], count=3)

add('b02_blocks_dentist_card.txt', """
Dentist
Phone: 01632 960444
Address: 3 Mill Lane, York

Bank card
PIN: 6620
Expires: 09/27
""", 'two blocks, each a title line over labelled lines; the second holds a card PIN',
    secrets=['6620'], keep=['01632 960444', '3 Mill Lane, York', '09/27'],
    names=['Dentist', 'Bank card'], count=2)

add('b03_pass_show_single.txt', """
Sunflower-Meadow-42
login: alice
url: https://shop.example.com
""", 'one entry as pass show prints it (the first line the password)',
    pw=[[0, 'Sunflower-Meadow-42']], keep=['https://shop.example.com', 'alice'], count=1)

add('b04_blocks_password_first_lines.txt', """
Xk9#mP2vL!q7
login: alice
url: github.com

Tr0ub4dor&3-x
login: alice@example.com
url: bank.example
""", 'two blocks whose lone first line is shaped like a password, not a title',
    secrets=['Xk9#mP2vL!q7', 'Tr0ub4dor&3-x'], keep=['github.com', 'bank.example'], count=2)

with open(os.path.join(HERE, 'expect.json'), 'w', encoding='utf-8') as f:
    json.dump(E, f, indent=1, ensure_ascii=False)
print(len(E), 'files')
