#!/usr/bin/env python3
"""Writes ../inputs/* and ../expect.json (the fifth hunt: multi-table sheets,
name/value rows, sideways Markdown tables, gpg clearsigned texts, seed lists, notes with
address + secret, label-only lines)."""
import json, os, textwrap

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
INP = os.path.join(HERE, 'inputs')
os.makedirs(INP, exist_ok=True)
for old in os.listdir(INP):
    os.remove(os.path.join(INP, old))
E = []
# written in a first round, then left out to keep the set near 80 (they added little)
DROP = {'m12_sideways_german.md', 'g14_clearsign_tabs_lastpass.csv', 's12_seed_lines_crlf_bom.txt',
        'g10_clearsign_two_hash_lines.txt', 'c19_quoted_titles.csv', 'c10_title_then_entries_semicolon.csv',
        'n12_1password_wifi_words.csv', 's13_seed_lines_unspaced_long.txt', 't08_label_then_wifi.txt',
        'd05_name_value_semicolon.csv', 't05_recovery_codes_label.txt', 'm06_normal_markdown_table.md',
        'm13_sideways_url_row.md', 's09_seed_lines_arrows.txt', 'n13_german_note.csv'}

def add(file, text, about, crlf=False, **exp):
    if file in DROP:
        return
    t = textwrap.dedent(text).lstrip('\n')
    if crlf:
        t = t.replace('\r\n', '\n').replace('\n', '\r\n')
    with open(os.path.join(INP, file), 'w', encoding='utf-8', newline='') as f:
        f.write(t)
    d = {'file': file, 'about': about}
    d.update(exp)
    E.append(d)

SIG = """-----BEGIN PGP SIGNATURE-----

iQEzBAEBCAAdFiEEq1vX0mZ3c9Yt7b2nK4cW8pLr5JQFAmX3k2sACgkQK4cW8pLr
5JQx7wgAnV3m0r8cVqk2YlZ1p6oUu3fE9tQy4sB0a1dXwK9mPz7R2hLJc8bN5vGe
Q1zT0k6yW3uH8jF4dC2aS7xP9mLr0vB5nE1gK3iO6tY8wZ2cV4bN7mQ1sD9fH0jK
=Xy7k
-----END PGP SIGNATURE-----
"""

# ---------------------------------------------------------------- 1. several tables in one sheet
add('c01_tables_titled.csv', """
LOGINS,,,
Name,Username,Password,URL
Gmail,alice@example.com,Gm!l-2024x,https://mail.google.com
GitHub,alice-dev,Gh#Secret77,https://github.com
,,,
CARDS,,,
Name,Number,Expiry,CVV
Visa Debit,4929 1234 5678 9012,09/27,913
,,,
WIFI,,,
Network,Password,,
HomeNet,Wifi-Hom3-Key!,,
""", 'three titled tables: logins, cards, wifi',
    pw=[['Gmail', 'Gm!l-2024x'], ['GitHub', 'Gh#Secret77']],
    secrets=['4929 1234 5678 9012', '913', 'Wifi-Hom3-Key!'],
    keep=['alice@example.com', 'https://github.com', '09/27', 'LOGINS'],
    names=['Gmail', 'GitHub', 'Visa Debit', 'HomeNet'], count=4)

add('c02_tables_semicolon.csv', """
Zugänge;;;
Name;Benutzer;Passwort;Adresse
Sparkasse;max.muster;Sp@rk-4471;https://sparkasse.de
Amazon;max@example.de;Am4z0n!de;https://amazon.de
;;;
WLAN;;;
Netz;Passwort;;
FritzBox-7590;Fr1tz-WLAN-88;;
""", 'semicolon sheet, German, two titled tables',
    pw=[['Sparkasse', 'Sp@rk-4471'], ['Amazon', 'Am4z0n!de']],
    secrets=['Fr1tz-WLAN-88'], keep=['max.muster', 'https://amazon.de'],
    names=['Sparkasse', 'Amazon', 'FritzBox-7590'], count=3)

add('c03_tables_tab.tsv', """
Email
Name\tUsername\tPassword
Proton\talice@proton.me\tPr0ton!Mail
Outlook\talice@outlook.com\t0utl00k#2023

Social
Name\tUsername\tPassword
Mastodon\t@alice@mastodon.social\tM4st0d0n$
""", 'tab-separated, titles alone in their row',
    pw=[['Proton', 'Pr0ton!Mail'], ['Outlook', '0utl00k#2023'], ['Mastodon', 'M4st0d0n$']],
    keep=['alice@proton.me', '@alice@mastodon.social'],
    names=['Proton', 'Outlook', 'Mastodon'], count=3)

add('c04_title_secret.csv', """
Home,,,
Name,Username,Password,URL
Router,admin,R0uter!Adm1n,http://192.168.0.1
NAS,alice,N4s-Backup#1,http://nas.local:5000
,,,
Alarm code 4821,,,
,,,
Work,,,
Name,Username,Password,URL
VPN,alice.w,Vpn!W0rk-22,https://vpn.corp.example
""", 'a title-like row that holds a secret between tables',
    pw=[['Router', 'R0uter!Adm1n'], ['NAS', 'N4s-Backup#1'], ['VPN', 'Vpn!W0rk-22']],
    secrets=['4821'], keep=['Alarm code', 'http://nas.local:5000'],
    names=['Router', 'NAS', 'VPN'])

add('c05_title_pin_above_cards.csv', """
Name,Username,Password,URL
Netflix,fam@example.com,N3tfl!x-Fam,https://netflix.com
,,,
Debit card - PIN 7093,,,
Name,Number,Expiry,
Barclays Debit,4659 4321 8765 2109,03/26,
""", 'title of the card table holds the PIN',
    pw=[['Netflix', 'N3tfl!x-Fam']], secrets=['7093', '4659 4321 8765 2109'],
    keep=['03/26'], names=['Netflix', 'Barclays Debit'])

add('c06_tables_no_titles.csv', """
name,url,username,password
Dropbox,https://dropbox.com,alice@example.com,Dr0pb0x!99
Zoom,https://zoom.us,alice@example.com,Z00m#Meet

network,security,password
CafeWifi,WPA2,C0ffee-Bean-7
Office,WPA3,0ff1ce!Wlan
""", 'two tables, no titles, different columns',
    pw=[['Dropbox', 'Dr0pb0x!99'], ['Zoom', 'Z00m#Meet']],
    secrets=['C0ffee-Bean-7', '0ff1ce!Wlan'], keep=['WPA2', 'WPA3'],
    names=['Dropbox', 'Zoom', 'CafeWifi', 'Office'], count=4)

add('c07_repeated_header.csv', """
name,url,username,password,note
Reddit,https://reddit.com,alice_r,R3dd!t-pw,
Twitch,https://twitch.tv,alice_t,Tw1tch#pw,
name,url,username,password,note
Steam,https://store.steampowered.com,alice_s,St3am!pw,
Epic Games,https://epicgames.com,alice_e,Ep1c$pw,
""", 'two Chrome exports pasted one under the other (header repeated)',
    pw=[['Reddit', 'R3dd!t-pw'], ['Twitch', 'Tw1tch#pw'], ['Steam', 'St3am!pw'], ['Epic Games', 'Ep1c$pw']],
    names=['Reddit', 'Twitch', 'Steam', 'Epic Games'], count=4)

add('c08_repeated_header_titled.csv', """
PERSONAL,,,
Title,Username,Password,URL
Spotify,alice,Sp0t!fy9,https://spotify.com
,,,
,,,
WORK,,,
Title,Username,Password,URL
Slack,alice.w,Sl4ck!pw-1,https://acme.slack.com
Figma,alice.w,F1gma#Des,https://figma.com
""", 'same header under two titles, two blank rows between',
    pw=[['Spotify', 'Sp0t!fy9'], ['Slack', 'Sl4ck!pw-1'], ['Figma', 'F1gma#Des']], keep=['PERSONAL', 'WORK'],
    names=['Spotify', 'Slack', 'Figma'], count=3)

add('c09_title_then_entries.csv', """
Name,Username,Password,URL
Gmail,alice@example.com,Gm!l-2024x,https://mail.google.com
,,,
WORK,,,
Slack,alice,Sl4ck!pw-1,https://slack.com
Jira,alice.w,J1ra#pw-2,https://jira.example.com
""", 'a title row followed by entries, no new header',
    pw=[['Gmail', 'Gm!l-2024x'], ['Slack', 'Sl4ck!pw-1'], ['Jira', 'J1ra#pw-2']],
    keep=['https://jira.example.com'], names=['Gmail', 'Slack', 'Jira'], count=3)

add('c10_title_then_entries_semicolon.csv', """
Titel;Benutzername;Passwort;URL
Web.de;max@web.de;W3b!de-11;https://web.de
;;;
Banken;;;
DKB;max.dkb;Dkb#2024!;https://dkb.de
ING;max.ing;1ng-Sparen$;https://ing.de
;;;
Versicherung;;;
HUK;max.huk;Huk!Vers-3;https://huk.de
""", 'semicolon, titles followed by entries under the first header',
    pw=[['Web.de', 'W3b!de-11'], ['DKB', 'Dkb#2024!'], ['ING', '1ng-Sparen$'], ['HUK', 'Huk!Vers-3']],
    names=['Web.de', 'DKB', 'ING', 'HUK'], count=4)

add('c11_group_column_tables.csv', """
Group,Title,Username,Password,URL,Notes
Finance,Chase,alice01,Ch@se-2231,https://chase.com,
Finance,PayPal,alice@example.com,P4yP4l!x,https://paypal.com,
,,,,,
SHARED WITH BOB,,,,,
Group,Title,Username,Password,URL,Notes
Home,Electric,alice.home,El3ctr!c,https://power.example,account 55-1234
Home,Water,alice.home,W4ter#Co,https://water.example,
""", 'group column, a second titled table with the same header',
    pw=[['Chase', 'Ch@se-2231'], ['PayPal', 'P4yP4l!x'], ['Electric', 'El3ctr!c'], ['Water', 'W4ter#Co']],
    keep=['account 55-1234', 'SHARED WITH BOB'],
    names=['Chase', 'PayPal', 'Electric', 'Water'], count=4)

add('c12_group_title_rows.csv', """
Group,Title,Username,Password,URL
Finance,,,,
,Chase,alice01,Ch@se-2231,https://chase.com
,PayPal,alice@example.com,P4yP4l!x,https://paypal.com
Personal,,,,
,Spotify,alice,Sp0t!fy9,https://spotify.com
""", 'group named in its own row, entries below with the group cell blank',
    pw=[['Chase', 'Ch@se-2231'], ['PayPal', 'P4yP4l!x'], ['Spotify', 'Sp0t!fy9']],
    keep=['Finance', 'Personal'], names=['Chase', 'PayPal', 'Spotify'], count=3)

add('c13_many_tables.csv', """
EMAIL,,
Site,Login,Password
Gmail,alice@gmail.com,Gm!l-2024x
,,
SOCIAL,,
Site,Login,Password
Facebook,alice.fb,F4ceb00k!
Instagram,alice.ig,1nst4-Gr4m
,,
SHOPPING,,
Site,Login,Password
eBay,alice_ebay,3B4y#Buy
,,
BANK,,
Site,Login,Password
Monzo,alice@monzo,M0nz0!Bank
,,
GAMES,,
Site,Login,Password
Xbox,alice.xb,Xb0x-L1ve
,,
OTHER,,
Site,Login,Password
Duolingo,alice.duo,Du0-L1ngo!
""", 'six titled tables with the same header',
    pw=[['Gmail', 'Gm!l-2024x'], ['Facebook', 'F4ceb00k!'], ['Instagram', '1nst4-Gr4m'], ['eBay', '3B4y#Buy'],
        ['Monzo', 'M0nz0!Bank'], ['Xbox', 'Xb0x-L1ve'], ['Duolingo', 'Du0-L1ngo!']],
    keep=['EMAIL', 'SOCIAL', 'OTHER'],
    names=['Gmail', 'Facebook', 'Instagram', 'eBay', 'Monzo', 'Xbox', 'Duolingo'], count=7)

add('c14_cards_logins_wifi.csv', """
CREDIT CARDS,,,,
Card,Cardholder,Number,Expires,CVC
Amex Gold,Alice Smith,3714 496353 98431,11/26,4417
,,,,
LOGINS,,,,
Password,Username,Site,Name,
Tw!tter-2x,alice_tw,https://twitter.com,Twitter,
L1nked#In,alice.smith,https://linkedin.com,LinkedIn,
,,,,
WI-FI,,,,
SSID,Passphrase,Band,,
Smith-Home-5G,correct horse battery,5GHz,,
""", 'cards, logins (password column first), Wi-Fi: columns differ in order and meaning',
    pw=[['Twitter', 'Tw!tter-2x'], ['LinkedIn', 'L1nked#In']],
    secrets=['3714 496353 98431', '4417', 'correct horse battery'],
    keep=['Alice Smith', '11/26', '5GHz'],
    names=['Amex Gold', 'Twitter', 'LinkedIn', 'Smith-Home-5G'], count=4)

add('c15_blank_rows_whitespace.csv', """
Accounts,,,

Name,Username,Password,URL
Etsy,alice.etsy,Ets¥-Shop1,https://etsy.com
 , , ,

,,,
Name,Username,Password,URL
Notion,alice@example.com,N0tion!Docs,https://notion.so
""", 'blank rows and whitespace-only rows between two tables',
    pw=[['Etsy', 'Ets¥-Shop1'], ['Notion', 'N0tion!Docs']], names=['Etsy', 'Notion'], count=2)

add('c16_tab_title_secret.tsv', """
Logins
Site\tUser\tPassword
Hulu\talice@example.com\tHu1u!Watch
Safe: 12-34-56
Site\tUser\tPassword
Peacock\talice@example.com\tP3acock#TV
""", 'TSV with a title that holds the safe combination',
    pw=[['Hulu', 'Hu1u!Watch'], ['Peacock', 'P3acock#TV']], secrets=['12-34-56'],
    names=['Hulu', 'Peacock'])

add('c17_old_passwords_table.csv', """
Name,Username,Password,URL
Yahoo,alice@yahoo.com,Yah00!new,https://yahoo.com
,,,
OLD PASSWORDS (do not use),,,
Site,Password,,
Yahoo,Yah00-old!,,
Hotmail,H0tm@il-old,,
""", 'second table of two columns: site and old password',
    pw=[['Yahoo', 'Yah00!new']], secrets=['Yah00-old!', 'H0tm@il-old'],
    keep=['OLD PASSWORDS (do not use)'])

add('c18_security_questions_table.csv', """
Name,Username,Password,URL
Bank of Foo,alice,F00-Bank!,https://foo.bank
,,,
SECURITY QUESTIONS,,,
Question,Answer,,
First pet?,Biscuit-Dog,,
Mother's maiden name?,Kowalski,,
""", 'a second table of security questions and answers',
    pw=[['Bank of Foo', 'F00-Bank!']], secrets=['Biscuit-Dog', 'Kowalski'],
    keep=['First pet?', "Mother's maiden name?"], names=['Bank of Foo'])

add('c19_quoted_titles.csv', """
"STREAMING","","",""
"Name","Username","Password","URL"
"Disney+","fam@example.com","D1sney#Kids","https://disneyplus.com"
"","","",""
"MUSIC","","",""
"Name","Username","Password","URL"
"Tidal","alice@example.com","T1dal!Hifi","https://tidal.com"
""", 'every cell quoted, titles quoted',
    pw=[['Disney+', 'D1sney#Kids'], ['Tidal', 'T1dal!Hifi']], names=['Disney+', 'Tidal'], count=2)

add('c20_pin_table_semicolon.csv', """
Konten;;;
Name;Benutzer;Passwort;URL
Commerzbank;max.cb;C0mmerz!b;https://commerzbank.de
;;;
PINs;;;
Karte;PIN;;
EC-Karte;3382;;
Kreditkarte;9051;;
""", 'semicolon: a second table of cards and PINs',
    pw=[['Commerzbank', 'C0mmerz!b']], secrets=['3382', '9051'],
    keep=['EC-Karte', 'Kreditkarte'], names=['Commerzbank'])

# ---------------------------------------------------------------- 2. name alone, value alone below
add('d01_name_then_value.csv', """
Name,Username,Password,URL
Gmail,alice@example.com,Gm!l-2024x,https://mail.google.com
,,,
Wifi password,,,
Hom3-W1fi-2024,,,
,,,
Alarm code,,,
58213,,,
,,,
Safe combination,,,
12-34-56,,,
""", 'secret names alone in a row, the value alone in the row below',
    pw=[['Gmail', 'Gm!l-2024x']], secrets=['Hom3-W1fi-2024', '58213', '12-34-56'],
    keep=['Wifi password', 'Alarm code', 'Safe combination'], names=['Gmail'])

add('d02_name_value_single_column.csv', """
Wifi password
Sunflower Meadow 42
Garage door code
7719#
Bike lock
3-0-8-1
""", 'single column: a name, then its value, three times',
    secrets=['Sunflower Meadow 42', '7719#', '3-0-8-1'],
    keep=['Wifi password', 'Garage door code', 'Bike lock'])

add('d03_value_looks_like_title.csv', """
Name,Username,Password,URL
Netflix,fam@example.com,N3tfl!x-Fam,https://netflix.com
,,,
Wifi password,,,
Purple Elephant Dance,,,
""", 'the value under "Wifi password" looks like a title',
    pw=[['Netflix', 'N3tfl!x-Fam']], secrets=['Purple Elephant Dance'], keep=['Wifi password'],
    names=['Netflix'])

add('d04_list_of_sites.csv', """
Name,Username,Password,URL
Amazon,alice@example.com,Am4z0n!x,https://amazon.com
,,,
Sites to sign up for,,,
Reddit,,,
Pinterest,,,
""", 'a name that is not a secret followed by ordinary titles',
    pw=[['Amazon', 'Am4z0n!x']], keep=['Sites to sign up for', 'Reddit', 'Pinterest'],
    names=['Amazon'])

add('d05_name_value_semicolon.csv', """
Name;Benutzer;Passwort;URL
GMX;max@gmx.de;Gmx!Mail-5;https://gmx.de
;;;
WLAN-Passwort;;;
Sommer-2024!;;;
;;;
Tresor-Kombination;;;
42-17-8;;;
;;;
Alarmanlage PIN;;;
6642;;;
""", 'semicolon, German secret names with values below',
    pw=[['GMX', 'Gmx!Mail-5']], secrets=['Sommer-2024!', '42-17-8', '6642'],
    keep=['WLAN-Passwort', 'Tresor-Kombination', 'Alarmanlage PIN'], names=['GMX'])

add('d06_name_value_tab.tsv', """
Site\tUser\tPassword
Costco\talice@example.com\tC0stc0!Bulk
Gate code
#4590
Locker combination
17 - 23 - 5
""", 'TSV: secret names with values below',
    pw=[['Costco', 'C0stc0!Bulk']], secrets=['#4590', '17 - 23 - 5'],
    keep=['Gate code', 'Locker combination'], names=['Costco'])

add('d07_secret_name_then_table.csv', """
Wifi password,,,
,,,
LOGINS,,,
Name,Username,Password,URL
Dropbox,alice@example.com,Dr0pb0x!99,https://dropbox.com
Zoom,alice@example.com,Z00m#Meet,https://zoom.us
""", 'a secret name whose value is missing, then a titled table',
    pw=[['Dropbox', 'Dr0pb0x!99'], ['Zoom', 'Z00m#Meet']], keep=['Wifi password'],
    names=['Dropbox', 'Zoom'])

add('d08_name_then_header.csv', """
Wifi password,,,
Name,Username,Password,URL
Dropbox,alice@example.com,Dr0pb0x!99,https://dropbox.com
Zoom,alice@example.com,Z00m#Meet,https://zoom.us
""", 'a secret name directly above a header row (no value)',
    pw=[['Dropbox', 'Dr0pb0x!99'], ['Zoom', 'Z00m#Meet']], keep=['Wifi password'],
    names=['Dropbox', 'Zoom'], count=2)

add('d09_notes_name_then_text.csv', """
Name,Username,Password,URL
Chase,alice01,Ch@se-2231,https://chase.com
,,,
Notes,,,
Call the bank on Mondays,,,
""", 'a non-secret name ("Notes") with ordinary text below',
    pw=[['Chase', 'Ch@se-2231']], keep=['Call the bank on Mondays'], names=['Chase'])

add('d10_combination_in_words.csv', """
Name,Username,Password,URL
Kindle,alice@example.com,K1ndle#Read,https://amazon.com
,,,
Safe combination,,,
L 12 R 34 L 56,,,
,,,
Door code,,,
Star 1 9 7 3 Hash,,,
""", 'secret values written as words',
    pw=[['Kindle', 'K1ndle#Read']], secrets=['L 12 R 34 L 56', 'Star 1 9 7 3 Hash'],
    keep=['Safe combination', 'Door code'], names=['Kindle'])

# ---------------------------------------------------------------- 3. sideways Markdown tables
add('m01_sideways_blank_corner.md', """
# Family accounts

Here are the logins for the family.

|          | Netflix         | Disney+          | Bank       |
|----------|-----------------|------------------|------------|
| User     | fam@example.com | kids@example.com | 88123401   |
| Password | N3tfl!x-Fam     | D1sney#Kids      | B4nk$ecure |
| PIN      | 1357            |                  | 2468       |

Ask mum if something breaks.
""", 'sideways table, blank corner, prose around',
    pw=[['Netflix', 'N3tfl!x-Fam'], ['Disney+', 'D1sney#Kids'], ['Bank', 'B4nk$ecure']],
    secrets=['1357', '2468'], keep=['fam@example.com', '88123401', 'Ask mum if something breaks.'],
    names=['Netflix', 'Disney+', 'Bank'], count=3)

add('m02_sideways_corner_word.md', """
| Account  | Gmail           | Outlook           |
|----------|-----------------|-------------------|
| Email    | alice@gmail.com | alice@outlook.com |
| Password | Gm!l-2024x      | 0utl00k#2023      |
| Recovery | +44 7700 900123 | alice@gmail.com   |
""", 'sideways table whose corner says "Account"',
    pw=[['Gmail', 'Gm!l-2024x'], ['Outlook', '0utl00k#2023']],
    keep=['alice@gmail.com', 'alice@outlook.com', '+44 7700 900123'],
    names=['Gmail', 'Outlook'], count=2)

add('m03_sideways_unknown_rows.md', """
## Kids' game accounts

|                 | Minecraft        | Roblox          |
|-----------------|------------------|-----------------|
| Username        | tom_builds       | tom_rbx         |
| Password        | M1necraft!Tom    | R0blox#Tom      |
| Security answer | Rex-the-Dog      | Blue-Lagoon     |
| Colour          | green            | red             |
""", 'sideways table with rows that name nothing known (one of them a secret)',
    pw=[['Minecraft', 'M1necraft!Tom'], ['Roblox', 'R0blox#Tom']],
    secrets=['Rex-the-Dog', 'Blue-Lagoon'], keep=['tom_builds', 'tom_rbx', 'green', 'red'],
    names=['Minecraft', 'Roblox'], count=2)

add('m04_sideways_extra_cells.md', """
|          | Gmail           | Yahoo           |
|----------|-----------------|-----------------|
| User     | alice@gmail.com | alice@yahoo.com |
| Password | Gm!l-2024x      | Yah00!new       | Yah00-old! |
| Notes    | main inbox      | old account     |
""", 'sideways table with more cells than the header in the Password row',
    pw=[['Gmail', 'Gm!l-2024x']], secrets=['Yah00!new', 'Yah00-old!'],
    keep=['main inbox', 'old account'], names=['Gmail', 'Yahoo'])

add('m05_sideways_two_tables_headings.md', """
# Passwords

## Streaming

|          | Hulu              | HBO Max          |
|----------|-------------------|------------------|
| Login    | alice@example.com | bob@example.com  |
| Password | Hu1u!Watch        | Hb0-Max#22       |

## Banking

|          | Chase     | Ally       |
|----------|-----------|------------|
| Login    | alice01   | alice.ally |
| Password | Ch@se-2231| A11y!Save  |
| PIN      | 6029      | 7144       |
""", 'two sideways tables under headings',
    pw=[['Hulu', 'Hu1u!Watch'], ['HBO Max', 'Hb0-Max#22'], ['Chase', 'Ch@se-2231'], ['Ally', 'A11y!Save']],
    secrets=['6029', '7144'], keep=['alice.ally', 'bob@example.com'],
    names=['Hulu', 'HBO Max', 'Chase', 'Ally'], count=4)

add('m06_normal_markdown_table.md', """
# Logins

| Site    | Username          | Password    | URL                     |
|---------|-------------------|-------------|-------------------------|
| Dropbox | alice@example.com | Dr0pb0x!99  | https://dropbox.com     |
| Zoom    | alice@example.com | Z00m#Meet   | https://zoom.us         |
""", 'an ordinary (not sideways) Markdown table, as a contrast',
    pw=[['Dropbox', 'Dr0pb0x!99'], ['Zoom', 'Z00m#Meet']], names=['Dropbox', 'Zoom'], count=2)

add('m07_sideways_no_password_row.md', """
|       | Work laptop | Home PC  | Phone |
|-------|-------------|----------|-------|
| Login | alice.w     | alice    |       |
| PIN   | 802211      | 4096     | 7531  |
""", 'sideways table with only Login and PIN rows',
    secrets=['802211', '4096', '7531'], keep=['alice.w'],
    names=['Work laptop', 'Home PC', 'Phone'], count=3)

add('m08_sideways_no_outer_pipes.md', """
Shared accounts (keep private):

          | Costco            | Target
--------- | ----------------- | -----------------
User      | alice@example.com | alice@example.com
Password  | C0stc0!Bulk       | T4rget#Red
""", 'sideways table without outer pipes',
    pw=[['Costco', 'C0stc0!Bulk'], ['Target', 'T4rget#Red']], keep=['Shared accounts (keep private):'],
    names=['Costco', 'Target'], count=2)

add('m09_sideways_aligned.md', """
| | **Steam** | **Epic** |
|:---|:---:|:---:|
| Username | alice_s | alice_e |
| Password | St3am!pw | Ep1c$pw |
| Email | alice@example.com | alice@example.com |
""", 'sideways table, alignment colons, bold column names',
    pw=[['Steam', 'St3am!pw'], ['Epic', 'Ep1c$pw']], names=['Steam', 'Epic'], count=2)

add('m10_sideways_single_account.md', """
### Router

|          | Home router          |
|----------|----------------------|
| Address  | http://192.168.1.1   |
| User     | admin                |
| Password | Rtr!Home-2024        |
| Wi-Fi    | Hom3-W1fi-2024       |
""", 'sideways table with one account and a Wi-Fi key row',
    pw=[['Home router', 'Rtr!Home-2024']], secrets=['Hom3-W1fi-2024'],
    keep=['http://192.168.1.1'], names=['Home router'], count=1)

add('m11_sideways_2fa_row.md', """
|          | GitHub             | AWS                |
|----------|--------------------|--------------------|
| User     | alice-dev          | alice@example.com  |
| Password | Gh#Secret77        | Aws!Root-2024      |
| 2FA      | JBSW Y3DP EHPK 3PXP| KRSX G5CT MVRX EZLU|
""", 'sideways table with a row of authenticator seeds',
    pw=[['GitHub', 'Gh#Secret77'], ['AWS', 'Aws!Root-2024']],
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['AWS', 'KRSXG5CTMVRXEZLU']],
    names=['GitHub', 'AWS'], count=2)

add('m12_sideways_german.md', """
|           | Sparkasse     | Postbank      |
|-----------|---------------|---------------|
| Benutzer  | max.muster    | max.post      |
| Passwort  | Sp@rk-4471    | P0stb@nk-9    |
| PIN       | 5810          | 3307          |
""", 'sideways table with German row names',
    pw=[['Sparkasse', 'Sp@rk-4471'], ['Postbank', 'P0stb@nk-9']], secrets=['5810', '3307'],
    keep=['max.muster', 'max.post'], names=['Sparkasse', 'Postbank'], count=2)

add('m13_sideways_url_row.md', """
Accounts for the shop:

|          | Shopify admin             | Stripe               |
|----------|---------------------------|----------------------|
| URL      | https://shop.myshopify.com/admin | https://dashboard.stripe.com |
| Email    | owner@shop.example        | owner@shop.example   |
| Password | Sh0pify!Own               | Str1pe#Pay           |

- Rotate both every quarter.
""", 'sideways table with a URL row, prose and a list after',
    pw=[['Shopify admin', 'Sh0pify!Own'], ['Stripe', 'Str1pe#Pay']],
    keep=['https://dashboard.stripe.com', 'Rotate both every quarter.'],
    names=['Shopify admin', 'Stripe'], count=2)

# ---------------------------------------------------------------- 4. gpg --clearsign
add('g01_clearsign_csv.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

name,url,username,password
GitHub,https://github.com,alice,Gh!pw-2024
GitLab,https://gitlab.com,alice,Gl#pw-2024
""" + SIG, 'clearsigned Chrome-style CSV',
    pw=[['GitHub', 'Gh!pw-2024'], ['GitLab', 'Gl#pw-2024']], names=['GitHub', 'GitLab'], count=2)

add('g02_clearsign_json.asc', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA512

{
  "encrypted": false,
  "folders": [],
  "items": [
    {
      "type": 1,
      "name": "Bitbucket",
      "notes": null,
      "login": {
        "username": "alice",
        "password": "B1tbucket!x",
        "totp": null,
        "uris": [{ "uri": "https://bitbucket.org" }]
      }
    }
  ]
}
""" + SIG, 'clearsigned Bitwarden JSON in a .asc file',
    pw=[['Bitbucket', 'B1tbucket!x']], names=['Bitbucket'], count=1)

add('g03_clearsign_labels_dash_separator.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

Server: db01.example.com
User: postgres
Password: Pg!Adm1n-77
- -----
Server: web01.example.com
User: deploy
Password: W3b!Depl0y
""" + SIG, 'clearsigned label/value blocks separated by a dash-escaped "-----" line',
    pw=[['db01', 'Pg!Adm1n-77'], ['web01', 'W3b!Depl0y']], keep=['postgres', 'deploy'], count=2)

add('g04_clearsign_ssh_key.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

Host: backup.example.com
User: borg
Key:
- -----BEGIN OPENSSH PRIVATE KEY-----
b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW
QyNTUxOQAAACBqSeCretKeYBodyLine2xyzABCDEFGHIJKLMNOPQRSTUVWXYZ012345678
- -----END OPENSSH PRIVATE KEY-----
""" + SIG, 'clearsigned text holding an SSH private key (its armour lines dash-escaped)',
    secrets=['b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW',
             'QyNTUxOQAAACBqSeCretKeYBodyLine2xyzABCDEFGHIJKLMNOPQRSTUVWXYZ012345678'],
    keep=['backup.example.com', 'borg', '\n-----BEGIN OPENSSH PRIVATE KEY-----'])

add('g05_clearsign_crlf.csv', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

name,url,username,password
Reddit,https://reddit.com,alice_r,R3dd!t-pw
Twitch,https://twitch.tv,alice_t,Tw1tch#pw
""" + SIG, 'clearsigned CSV with CRLF line endings', crlf=True,
    pw=[['Reddit', 'R3dd!t-pw'], ['Twitch', 'Tw1tch#pw']], names=['Reddit', 'Twitch'], count=2)

add('g06_clearsign_markdown.md', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

# Logins

| Site    | Username          | Password    |
|---------|-------------------|-------------|
| Dropbox | alice@example.com | Dr0pb0x!99  |
| Zoom    | alice@example.com | Z00m#Meet   |

- - Rotate these in June.
""" + SIG, 'clearsigned Markdown with a dash-escaped list line',
    pw=[['Dropbox', 'Dr0pb0x!99'], ['Zoom', 'Z00m#Meet']], keep=['Rotate these in June.'],
    names=['Dropbox', 'Zoom'])

add('g07_mention_in_note.csv', """
name,url,username,password,note
Keybase,https://keybase.io,alice,K3yb@se!x,"My signed exports start with -----BEGIN PGP SIGNED MESSAGE----- and end with the signature."
Proton,https://proton.me,alice,Pr0ton!Mail,
""", 'an ordinary CSV whose note mentions the clearsign header',
    pw=[['Keybase', 'K3yb@se!x'], ['Proton', 'Pr0ton!Mail']],
    keep=['My signed exports start with -----BEGIN PGP SIGNED MESSAGE----- and end with the signature.'],
    names=['Keybase', 'Proton'], count=2)

add('g08_clearsign_cut_short.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

name,url,username,password
Discord,https://discord.com,alice#1234,D1sc0rd!pw
Signal,https://signal.org,alice,S1gnal-PIN-pw
""", 'clearsigned CSV cut short: no signature block',
    pw=[['Discord', 'D1sc0rd!pw'], ['Signal', 'S1gnal-PIN-pw']], names=['Discord', 'Signal'])

add('g09_clearsign_cut_in_signature.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

name,url,username,password
Discord,https://discord.com,alice#1234,D1sc0rd!pw
-----BEGIN PGP SIGNATURE-----

iQEzBAEBCAAdFiEEq1vX0mZ3c9Yt7b2nK4cW8pLr5JQFAmX3k2sACgkQK4cW8pLr
""", 'clearsigned CSV cut inside the signature',
    pw=[['Discord', 'D1sc0rd!pw']], names=['Discord'])

add('g10_clearsign_two_hash_lines.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA1
Hash: SHA256

Title: Home NAS
URL: http://nas.local:5000
Username: alice
Password: N4s-Backup#1
""" + SIG, 'clearsigned label/value block, two Hash lines',
    pw=[['NAS', 'N4s-Backup#1']], keep=['http://nas.local:5000'], names=['Home NAS'], count=1)

add('g11_mention_in_text.txt', """
GPG backup passphrase: Gpg-Backup-Passphrase-77
Note: the signed export starts with -----BEGIN PGP SIGNED MESSAGE----- on its own line.
""", 'a plain text that mentions the clearsign header in a sentence',
    secrets=['Gpg-Backup-Passphrase-77'],
    keep=['the signed export starts with -----BEGIN PGP SIGNED MESSAGE----- on its own line.'])

add('g12_clearsign_seed_list.txt', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

GitHub 2FA: JBSW Y3DP EHPK 3PXP
AWS root MFA seed: KRSX G5CT MVRX EZLU
""" + SIG, 'clearsigned list of authenticator seeds',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['AWS', 'KRSXG5CTMVRXEZLU']], count=2)

add('g13_clearsign_note_dash_lines.csv', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

name,url,username,password,note
Server,https://srv.example,root,R00t!Srv,"Checklist:
- - rotate keys monthly
- - check disk space"
""" + SIG, 'clearsigned CSV whose note holds dash-escaped list lines',
    pw=[['Server', 'R00t!Srv']], keep=['Checklist:\n- rotate keys monthly\n- check disk space'],
    names=['Server'], count=1)

add('g14_clearsign_tabs_lastpass.csv', """
-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

url,username,password,totp,extra,name,grouping,fav
https://ebay.com,alice_ebay,3B4y#Buy,,,eBay,Shopping,0
https://etsy.com,alice.etsy,Ets¥-Shop1,,,Etsy,Shopping,0
""" + SIG, 'clearsigned LastPass CSV',
    pw=[['eBay', '3B4y#Buy'], ['Etsy', 'Ets¥-Shop1']], names=['eBay', 'Etsy'], count=2)

# ---------------------------------------------------------------- 5. seed lists
add('s01_seed_lines.txt', """
GitHub 2FA: JBSW Y3DP EHPK 3PXP
AWS root MFA seed: KRSX G5CT MVRX EZLU
Discord authenticator key: GEZD GNBV GY3T QOJQ
""", 'one account per line, spaced seeds',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['AWS', 'KRSXG5CTMVRXEZLU'], ['Discord', 'GEZDGNBVGY3TQOJQ']],
    count=3)

add('s02_seed_lines_comment.txt', """
# Authenticator backup, 2024-03-02 (old phone)
Dropbox 2FA: MFRG GZDF MZTW Q2LK
Coinbase 2FA secret: NBSW Y3DP O5XX E3DE
""", 'seed lines under a comment line',
    totp=[['Dropbox', 'MFRGGZDFMZTWQ2LK'], ['Coinbase', 'NBSWY3DPO5XXE3DE']],
    keep=['Authenticator backup, 2024-03-02 (old phone)'], count=2)

add('s03_seed_lines_languages.txt', """
GitHub Zwei-Faktor-Schlüssel: JBSW Y3DP EHPK 3PXP
Clé secrète Dropbox : MFRG GZDF MZTW Q2LK
Clave de autenticación de Gmail: NBSW Y3DP O5XX E3DE
""", 'seed lines in German, French, Spanish',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['Dropbox', 'MFRGGZDFMZTWQ2LK'], ['Gmail', 'NBSWY3DPO5XXE3DE']],
    count=3)

add('s04_seed_lines_with_non_seed.txt', """
GitHub 2FA: JBSW Y3DP EHPK 3PXP
Phone backup PIN: 6671
Remember to re-scan everything after changing phones
AWS root MFA seed: KRSX G5CT MVRX EZLU
""", 'seed lines with a PIN line and a plain sentence among them',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['AWS', 'KRSXG5CTMVRXEZLU']], secrets=['6671'],
    keep=['Remember to re-scan everything after changing phones'])

add('s05_seed_lines_same_account.txt', """
GitHub 2FA: JBSW Y3DP EHPK 3PXP
GitHub 2FA (old phone): ONSW G4TF ORZW K4TB
Discord authenticator key: GEZD GNBV GY3T QOJQ
""", 'two lines for the same account',
    secrets=['JBSW Y3DP EHPK 3PXP', 'ONSW G4TF ORZW K4TB'], keep=['old phone'],
    totp=[['Discord', 'GEZDGNBVGY3TQOJQ']])

add('s06_seed_lines_invalid_base32.txt', """
GitHub 2FA: JBSW Y3DP EHPK 3PXP
Slack 2FA: JBSW 1Y3D P0EH 8KPX
Okta backup code: 8842-1937
""", 'a seed that is not valid base32 and a backup code',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP']], secrets=['JBSW 1Y3D P0EH 8KPX', '8842-1937'],
    keep=['GitHub', 'Slack', 'Okta'])

add('s07_seed_lines_otpauth_mixed.txt', """
GitHub 2FA: JBSW Y3DP EHPK 3PXP
otpauth://totp/GitLab:alice?secret=MFRGGZDFMZTWQ2LK&issuer=GitLab
AWS root MFA seed: KRSX G5CT MVRX EZLU
""", 'seed lines with an otpauth address among them',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['GitLab', 'MFRGGZDFMZTWQ2LK'], ['AWS', 'KRSXG5CTMVRXEZLU']],
    keep=['GitHub', 'AWS'], count=3)

add('s08_seed_lines_lower_dashes.txt', """
github: jbsw-y3dp-ehpk-3pxp
twitter: krsx-g5ct-mvrx-ezlu
""", 'lower-case dashed seeds after a bare site name',
    totp=[['github', 'JBSWY3DPEHPK3PXP'], ['twitter', 'KRSXG5CTMVRXEZLU']])

add('s09_seed_lines_arrows.txt', """
Binance 2FA -> GEZD GNBV GY3T QOJQ
Kraken 2FA = MFRG GZDF MZTW Q2LK
""", 'seed lines with "->" and "=" as separators',
    secrets=['GEZD GNBV GY3T QOJQ', 'MFRG GZDF MZTW Q2LK'])

add('s10_seed_and_password_lines.txt', """
GitHub password: Gh!pw-2024
GitHub 2FA: JBSW Y3DP EHPK 3PXP
Twitter password: Tw!tter-2x
""", 'password lines and a seed line for the same account',
    secrets=['Gh!pw-2024', 'JBSW Y3DP EHPK 3PXP', 'Tw!tter-2x'], keep=['GitHub', 'Twitter'])

add('s11_seed_lines_japanese.txt', """
GitHub の二段階認証キー：JBSW Y3DP EHPK 3PXP
Dropbox の認証キー：MFRG GZDF MZTW Q2LK
""", 'Japanese seed lines with a full-width colon',
    secrets=['JBSW Y3DP EHPK 3PXP', 'MFRG GZDF MZTW Q2LK'])

add('s12_seed_lines_crlf_bom.txt', "\ufeff" + """
Microsoft 2FA: ONSW G4TF ORZW K4TB
Steam Guard 2FA key: NBSW Y3DP O5XX E3DE
""", 'seed lines with a BOM and CRLF', crlf=True,
    totp=[['Microsoft', 'ONSWG4TFORZWK4TB'], ['Steam', 'NBSWY3DPO5XXE3DE']])

add('s13_seed_lines_unspaced_long.txt', """
Proton 2FA: GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ
Nextcloud TOTP secret: MFRGGZDFMZTWQ2LKNBSWY3DPO5XXE3DE
""", 'long unspaced seeds',
    totp=[['Proton', 'GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ'], ['Nextcloud', 'MFRGGZDFMZTWQ2LKNBSWY3DPO5XXE3DE']],
    count=2)

# ---------------------------------------------------------------- 6. notes: address then a secret in words
BW = 'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp\n'
add('n01_bitwarden_old_bank.csv', BW + """Banking,,login,New Bank,"Moved from the old bank in May.
https://old.bank.example  password was Old!Bank-99",,0,https://new.bank.example,alice,N3w!Bank-01,
""", 'Bitwarden CSV: note line with an address then "password was …"',
    pw=[['New Bank', 'N3w!Bank-01']], secrets=['Old!Bank-99'],
    keep=['https://old.bank.example', 'Moved from the old bank in May.'], names=['New Bank'], count=1)

add('n02_chrome_note_pin.csv', """
name,url,username,password,note
Credit Union,https://cu.example,alice,Cu!pw-2024,see https://cu.example/help — PIN 7093
""", 'Chrome CSV: "see <address> — PIN …"',
    pw=[['Credit Union', 'Cu!pw-2024']], secrets=['7093'], keep=['https://cu.example/help'], count=1)

add('n03_1password_port.csv', """
Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes
Home Server,https://home.example,alice,H0me!Srv,,false,false,,"Admin UI: http://10.0.0.2:8443 admin / Adm!n-8443x
Media: http://10.0.0.2:32400"
""", '1Password CSV: address with port, then "user / password"',
    pw=[['Home Server', 'H0me!Srv']], secrets=['Adm!n-8443x'],
    keep=['http://10.0.0.2:8443', 'http://10.0.0.2:32400'], count=1)

add('n04_keepass_userinfo_note.csv', """
"Account","Login Name","Password","Web Site","Comments"
"File mirror","alice","M1rror!pw","https://files.example.com","Old mirror: ftp://backup:Ftp$ecret9@files.example.com/pub"
""", 'KeePass CSV: note with an address holding user:password@',
    pw=[['File mirror', 'M1rror!pw']], secrets=['Ftp$ecret9'], keep=['files.example.com/pub'], count=1)

add('n05_chrome_url_userinfo.csv', """
name,url,username,password,note
Camera,http://admin:C4m-Adm1n@192.168.1.64/,admin,C4m-Adm1n,
Printer,http://printer.local:631/admin,root,Pr1nt#Root,
""", 'Chrome CSV: the address itself holds user:password@',
    pw=[['Printer', 'Pr1nt#Root']], secrets=['C4m-Adm1n'], keep=['http://printer.local:631/admin'], count=2)

add('n06_lastpass_times.csv', """
url,username,password,totp,extra,name,grouping,fav
https://help.example,alice,H3lp!Desk,,"Support hours 10:30-17:00, call https://help.example/chat
Meeting with IT at 09:15 on Fridays",Helpdesk,Work,0
""", 'LastPass CSV: notes with times of day and an address, no secret',
    pw=[['Helpdesk', 'H3lp!Desk']],
    keep=['Support hours 10:30-17:00, call https://help.example/chat', 'Meeting with IT at 09:15 on Fridays'],
    count=1)

add('n07_lastpass_secure_note.csv', """
url,username,password,totp,extra,name,grouping,fav
http://sn,,,,"Old router https://192.168.1.1 pw: Rtr-Old-55
New router https://192.168.1.254 pw: Rtr-New-66",Routers,Home,0
""", 'LastPass secure note: address then "pw: …" on each line',
    secrets=['Rtr-Old-55', 'Rtr-New-66'], keep=['https://192.168.1.1', 'https://192.168.1.254'],
    names=['Routers'], count=1)

add('n08_bitwarden_json_port.json', json.dumps({
    "encrypted": False, "folders": [],
    "items": [{"type": 1, "name": "Legacy portal", "notes":
               "Former site https://legacy.example.com:8080 - password is Leg@cy-8080\nContact: it@example.com",
               "login": {"username": "alice", "password": "N3w!Portal",
                         "uris": [{"uri": "https://portal.example.com"}], "totp": None}}]}, indent=2),
    'Bitwarden JSON: note with address:port then "password is …"',
    pw=[['Legacy portal', 'N3w!Portal']], secrets=['Leg@cy-8080'],
    keep=['https://legacy.example.com:8080', 'Contact: it@example.com'], count=1)

add('n09_notes_no_secret.csv', """
name,url,username,password,note
Bank,https://bank.example,alice,B4nk!Main,"Reset page: https://bank.example/password-reset
Branch opens 09:30, see https://bank.example/branches
Page 4 of https://bank.example/terms explains fees"
""", 'Chrome CSV: note lines that look similar but hold no secret',
    pw=[['Bank', 'B4nk!Main']],
    keep=['https://bank.example/password-reset', 'Branch opens 09:30, see https://bank.example/branches',
          'Page 4 of https://bank.example/terms explains fees'], count=1)

add('n10_notes_user_password_words.csv', BW + """,,login,Forum,"Old: https://a.example user bob password Hunter-22x
Recovery: https://a.example/recover code 88412-11900",,0,https://forum.example,bob,F0rum!New,
""", 'Bitwarden CSV: "user … password …" and "code …" after addresses',
    pw=[['Forum', 'F0rum!New']], secrets=['Hunter-22x', '88412-11900'],
    keep=['https://a.example/recover'], count=1)

add('n11_chrome_note_pin_for.csv', """
name,url,username,password,note
ATM card,https://atm.example,alice,Atm!Login1,PIN for https://atm.example is 3302
""", 'Chrome CSV: "PIN for <address> is …"',
    pw=[['ATM card', 'Atm!Login1']], secrets=['3302'], keep=['https://atm.example'], count=1)

add('n12_1password_wifi_words.csv', """
Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes
Cafe,https://cafe.example,alice,C4fe!Acct,,false,false,,"Wi-Fi at https://cafe.example/guest (guest network) password: Latte-4-All"
""", '1Password CSV: address, words in brackets, then "password: …"',
    pw=[['Cafe', 'C4fe!Acct']], secrets=['Latte-4-All'], keep=['https://cafe.example/guest'], count=1)

add('n13_german_note.csv', """
name,url,username,password,note
Neue Bank,https://neu.bank.example,max,N3u!Bank,"Alte Seite https://alt.bank.example  Passwort war Alt!Bank-77"
""", 'Chrome CSV, German: address then "Passwort war …"',
    pw=[['Neue Bank', 'N3u!Bank']], secrets=['Alt!Bank-77'], keep=['https://alt.bank.example'], count=1)

add('n14_door_code_time.csv', """
name,url,username,password,note
Office,https://office.example,alice,0ff1ce!Log,"Door code 4412 after 18:00, https://office.example/visitors"
""", 'Chrome CSV: "Door code …" together with a time and an address',
    pw=[['Office', '0ff1ce!Log']], secrets=['4412'], keep=['18:00', 'https://office.example/visitors'], count=1)

add('n15_keepass_xml_like_csv_notes.csv', """
"Group","Title","Username","Password","URL","Notes"
"Root","Old Mail","alice","0ld-M@il!","https://mail.old.example","IMAP: imaps://mail.old.example:993 password Imap#993x"
""", 'KeePassXC CSV: imaps address with port then "password …"',
    pw=[['Old Mail', '0ld-M@il!']], secrets=['Imap#993x'], keep=['imaps://mail.old.example:993'], count=1)

# ---------------------------------------------------------------- 7. label lines without a value
add('t01_shared_login_label.txt', """
Shared server login for the team:
Host: srv01.example.com
User: deploy
Password: D3ploy!Srv
""", 'a label with no value above labelled lines',
    pw=[['srv01', 'D3ploy!Srv']], keep=['Shared server login for the team', 'srv01.example.com', 'deploy'])

add('t02_notes_label.txt', """
Website: https://portal.example.com
Username: alice
Password: P0rtal!x9
Notes:
Password rotates every 90 days.
Ask Bob for the admin account.
""", '"Notes:" with the notes on the lines below',
    pw=[['portal', 'P0rtal!x9']], keep=['Password rotates every 90 days.', 'Ask Bob for the admin account.'],
    count=1)

add('t03_security_questions_label.txt', """
Title: Online banking
Username: alice01
Password: 0nl1ne!Bank

Security questions:
First pet: Biscuit-Dog
City of birth: Gdansk-Oliwa
""", '"Security questions:" above question/answer lines',
    pw=[['Online banking', '0nl1ne!Bank']], secrets=['Biscuit-Dog', 'Gdansk-Oliwa'],
    keep=['First pet', 'City of birth'])

add('t04_password_value_next_line.txt', """
Service: Backblaze
Email: alice@example.com
Password:
Bb!Backup-2024
""", 'a "Password:" label with its value on the next line',
    secrets=['Bb!Backup-2024'], keep=['Backblaze', 'alice@example.com'])

add('t05_recovery_codes_label.txt', """
Title: GitHub
Username: alice-dev
Password: Gh#Secret77
Recovery codes:
4f2a1-9c3b7
8d6e2-1a5f0
""", '"Recovery codes:" with the codes below',
    pw=[['GitHub', 'Gh#Secret77']], secrets=['4f2a1-9c3b7', '8d6e2-1a5f0'])

add('t06_two_servers_labels.txt', """
Server (staging):
Host: stg.example.com
User: deploy
Password: Stg!Depl0y

Server (prod):
Host: prod.example.com
User: deploy
Password: Pr0d!Depl0y
""", 'two blocks each under a label line with no value',
    pw=[['stg', 'Stg!Depl0y'], ['prod', 'Pr0d!Depl0y']], keep=['Server (staging)', 'Server (prod)'], count=2)

add('t07_markdown_bold_label.md', """
**Shared server login for the team:**

- Host: srv01.example.com
- User: deploy
- Password: D3ploy!Srv
""", 'bold Markdown label above a list of labelled lines',
    pw=[['srv01', 'D3ploy!Srv']], keep=['Shared server login for the team'])

add('t08_label_then_wifi.txt', """
Home network:
SSID: Smith-Home-5G
Password: correct horse battery

Guest network:
SSID: Smith-Guest
Password: Welcome-Guest-1
""", 'two Wi-Fi blocks each under a label line with no value',
    secrets=['correct horse battery', 'Welcome-Guest-1'], keep=['Smith-Home-5G', 'Smith-Guest', 'Home network', 'Guest network'])

add('t09_label_nested_notes.txt', """
Title: VPN
Username: alice.w
Password: Vpn!W0rk-22
Security questions:
Notes:
Ask the helpdesk for a reset, ext. 4410.
""", 'two label lines with no value in a row',
    pw=[['VPN', 'Vpn!W0rk-22']], keep=['Ask the helpdesk for a reset, ext. 4410.', 'Security questions'])

# ---------------------------------------------------------------- second round: sharper probes
add('d11_name_value_same_row.csv', """
Name,Username,Password,URL
Gmail,alice@example.com,Gm!l-2024x,https://mail.google.com
Wifi password,Hom3-W1fi-2024,,
Alarm code,58213,,
Safe combination,12-34-56,,
""", 'secret names with their value in the next cell (under the Username column)',
    pw=[['Gmail', 'Gm!l-2024x']], secrets=['Hom3-W1fi-2024', '58213', '12-34-56'],
    keep=['Wifi password', 'Alarm code', 'Safe combination'], names=['Gmail'])

add('d12_name_then_plain_password.csv', """
Name,Username,Password,URL
Gmail,alice@example.com,Gm!l-2024x,https://mail.google.com
,,,
Router admin password,,,
hunter2,,,
,,,
Guest Wi-Fi key,,,
BT-7XK2P9,,,
""", 'secret names followed by plain-looking values (no symbols)',
    pw=[['Gmail', 'Gm!l-2024x']], secrets=['hunter2', 'BT-7XK2P9'],
    keep=['Router admin password', 'Guest Wi-Fi key'], names=['Gmail'])

add('m14_blank_corner_normal_table.md', """
|        | Username | Password   |
|--------|----------|------------|
| Gmail  | alice    | Gm!l-2024x |
| Yahoo  | bob      | Yah00!new  |
""", 'a blank corner but an ordinary table (one row per account)',
    pw=[['Gmail', 'Gm!l-2024x'], ['Yahoo', 'Yah00!new']], keep=['alice', 'bob'],
    names=['Gmail', 'Yahoo'], count=2)

add('g15_clearsign_in_email.txt', """
Hi Bob,

here are the logins, signed so you know they are from me.

-----BEGIN PGP SIGNED MESSAGE-----
Hash: SHA256

Title: Router
Username: admin
Password: R0uter!Adm1n
""" + SIG + """
Cheers, Alice
""", 'a clearsigned block inside an e-mail, prose before and after',
    secrets=['R0uter!Adm1n'],
    keep=['here are the logins, signed so you know they are from me.', 'Cheers, Alice'])

add('g16_clearsign_no_hash.csv', """
-----BEGIN PGP SIGNED MESSAGE-----

name,url,username,password
GitHub,https://github.com,alice,Gh!pw-2024
""" + SIG, 'clearsigned CSV without a Hash: line',
    pw=[['GitHub', 'Gh!pw-2024']], names=['GitHub'], count=1)

add('s14_seed_list_other_secrets.txt', """
GitHub 2FA: JBSW Y3DP EHPK 3PXP
Apple recovery key: ABCD-EFGH-JKLM-NPQR-STUV-WXYZ-2345
Guest Wi-Fi password: BLUEBERRYPIESTAR
""", 'a seed line among a recovery key and a Wi-Fi password',
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP']],
    secrets=['ABCD-EFGH-JKLM-NPQR-STUV-WXYZ-2345', 'BLUEBERRYPIESTAR'],
    keep=['GitHub', 'Apple recovery key', 'Guest Wi-Fi password'])

add('n16_code_before_time.csv', """
name,url,username,password,note
Office,https://office.example,alice,0ff1ce!Log,"Alarm code 6190, armed at 22:00"
Gym,https://gym.example,alice,Gym!Pass9,"PIN 5371 valid until 23:59"
Dentist,https://dentist.example,alice,D3nt!st,"Appointment 10:30, bring card"
""", 'Chrome CSV: a code or PIN, then a time of day, in the note',
    pw=[['Office', '0ff1ce!Log'], ['Gym', 'Gym!Pass9'], ['Dentist', 'D3nt!st']],
    secrets=['6190', '5371'], keep=['armed at 22:00', 'valid until 23:59', 'Appointment 10:30, bring card'],
    count=3)

add('n17_innocent_password_lines.csv', """
name,url,username,password,note
Bank,https://bank.example,alice,B4nk!Main,"https://bank.example/login  password reset link
Login at https://bank.example, password is in the safe
https://old.bank.example password was changed 2024-05-01"
""", 'Chrome CSV: note lines with an address and the word password but no secret',
    pw=[['Bank', 'B4nk!Main']],
    keep=['https://bank.example/login  password reset link', 'Login at https://bank.example, password is in the safe',
          'https://old.bank.example password was changed 2024-05-01'], count=1)

with open(os.path.join(HERE, 'expect.json'), 'w', encoding='utf-8') as f:
    json.dump(E, f, indent=1, ensure_ascii=False)
print(len(E), 'files')
