from common import add

add('passwords.md', '''# Accounts

Some notes about my accounts. The router is in the hall closet.

| Service | Username | Password | Notes |
|---|---|---|---|
| Gmail | jane@gmail.com | `Gm4il!md` | recovery codes in drawer |
| Bank | jd88 | B@nk-md-22 | PIN 4471 |
| Netflix | jane@gmail.com | Flix#md-9 | shared with Tom |

Last updated March 2024.
''', 'Markdown note: a heading, prose, then a table with a notes column (one note is a PIN)',
    secrets=['4471'], keep=['router is in the hall closet', 'recovery codes in drawer', 'shared with Tom', 'Last updated March 2024'],
    pw=[['Gmail', 'Gm4il!md'], ['Bank', 'B@nk-md-22'], ['Netflix', 'Flix#md-9']], count=3)

add('github.md', '''## GitHub
- **User:** jdoe
- **Password:** `Gh!md-2024`
- **2FA seed:** `JBSW Y3DP EHPK 3PXP`
- Recovery codes:
  - 0a1b2-c3d4e
  - 5f6a7-b8c9d
  - e0f1a-2b3c4

## GitLab
- **User:** jdoe
- **Password:** `Gl!md-2024`
''', 'Markdown headings per account with bold labels in bullet lists, nested recovery codes',
    secrets=['0a1b2-c3d4e', '5f6a7-b8c9d', 'e0f1a-2b3c4', 'JBSW Y3DP EHPK 3PXP'], keep=['jdoe'],
    pw=[['GitHub', 'Gh!md-2024'], ['GitLab', 'Gl!md-2024']], totp=[['GitHub', 'JBSWY3DPEHPK3PXP']], count=2)

add('Zugänge.md', '''# Zugänge

## Arbeit

| Dienst | Benutzer | Kennwort | PIN |
|--------|----------|----------|-----|
| VPN | jdoe | Vpn!Arbeit1 | |
| Zeiterfassung | 4711 | Zeit#2024 | 9912 |

## Privat

| Dienst | Benutzer | Kennwort | PIN |
|--------|----------|----------|-----|
| Sparkasse | jd88123 | Sp4rk!Md | 4471 |
''', 'German Markdown: tables under "Arbeit" and "Privat" headings, a PIN column',
    secrets=['9912', '4471'], keep=['Arbeit', 'Privat', 'jd88123'],
    pw=[['VPN', 'Vpn!Arbeit1'], ['Zeiterfassung', 'Zeit#2024'], ['Sparkasse', 'Sp4rk!Md']], count=3)

add('house.md', '''# House

The wifi password is `Casa-Azul-2020`. The alarm code is **2580**, the panic code is 9119.

Plumber: Joe, 555-0134.
''', 'Markdown prose holding a wifi password and alarm codes',
    secrets=['Casa-Azul-2020', '2580', '9119'], keep=['Plumber: Joe, 555-0134.'])

add('pipes.md', '''| Site | Login | Password |
| --- | --- | --- |
| Example | jdoe | `Pa\\|ss!9x` |
| Other | jdoe | Plain!Pw-22 |
''', 'Markdown table whose password holds an escaped pipe',
    secrets=['Pa|ss!9x', 'Plain!Pw-22'], pw=[['Example', 'Pa|ss!9x'], ['Other', 'Plain!Pw-22']], count=2)

add('vault.md', '''---
title: Vault
tags: [private]
created: 2024-01-03
---

# Logins

> Keep this file out of the synced folder!

| Name | URL | User | Password | TOTP |
|:-----|:----|:-----|:---------|:-----|
| Hetzner | https://accounts.hetzner.com | jdoe | Hz!Cloud-24 | MFRG GZDF MZTW Q2LK |
| Cloudflare | https://dash.cloudflare.com | jane@x.com | Cf#Dash-99 | |
''', 'Obsidian note with front matter, a quote and a table with a TOTP column',
    secrets=['MFRG GZDF MZTW Q2LK'], keep=['Keep this file out of the synced folder!', 'https://accounts.hetzner.com'],
    pw=[['Hetzner', 'Hz!Cloud-24'], ['Cloudflare', 'Cf#Dash-99']], totp=[['Hetzner', 'MFRGGZDFMZTWQ2LK']], count=2)

add('logins.md', '''# Logins

| Site | Login |
|------|-------|
| Reddit | throwaway_jd / r3ddit-Md! |
| HN | jdoe / Hn#News-Md |
''', 'Markdown table without a password column; the login cells hold "user / password"',
    secrets=['r3ddit-Md!', 'Hn#News-Md'], keep=['throwaway_jd'], count=2)

add('codes.md', '''# Backup codes

| Service | Recovery codes |
|---|---|
| GitHub | 7f3a1-b9c2d<br>0e4f8-a7b6c<br>93d2e-1f0a4 |
| Google | 3816 2204<br>9921 0034 |
''', 'Markdown table of recovery codes joined with <br>',
    secrets=['7f3a1-b9c2d', '0e4f8-a7b6c', '93d2e-1f0a4', '3816 2204', '9921 0034'], count=2)

add('todo.md', '''# Security to-do

- [x] Changed Amazon password to `Amz!new22`
- [ ] Turn on 2FA for PayPal
- [x] New bank PIN is 3048, old one was 1177
''', 'A Markdown checklist mentioning a new password and PINs',
    secrets=['Amz!new22', '3048', '1177'], keep=['Turn on 2FA for PayPal'])

add('contraseñas.md', '''# Contraseñas

Notas sobre las cuentas de casa.

## Banco

* Usuario: 12345678Z
* Contraseña: S4nt!Md-89
* Firma: 442211

## Luz

* Usuario: ana.garcia@gmail.com
* Contraseña: Iberdr0la!
''', 'Spanish Markdown: headings per account, labeled bullet lists, a signing code',
    secrets=['442211'], keep=['Notas sobre las cuentas de casa.', '12345678Z', 'ana.garcia@gmail.com'],
    pw=[['Banco', 'S4nt!Md-89'], ['Luz', 'Iberdr0la!']], count=2)
