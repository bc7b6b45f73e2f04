from common import add, csvtext

add('My passwords 2024.csv', csvtext([
    ['My passwords (updated Jan 2024)', '', '', ''],
    ['Site', 'User', 'Password', 'Notes'],
    ['Gmail', 'jane@gmail.com', 'Gm4il-Sheet!', ''],
    ['Amazon', 'jane@gmail.com', 'Amz!Sheet-2', 'Prime until May'],
    ['', '', '', ''],
    ['Work', '', '', ''],
    ['VPN', 'jdoe', 'Vpn!Sheet-3', 'token PIN 6027'],
    ['Jira', 'jdoe@corp.example', 'J1ra!Sheet-4', ''],
]), 'Sheet with a title line above the header and a "Work" heading row further down',
    secrets=['6027'], keep=['Prime until May', 'jdoe@corp.example'],
    pw=[['Gmail', 'Gm4il-Sheet!'], ['Amazon', 'Amz!Sheet-2'], ['VPN', 'Vpn!Sheet-3'], ['Jira', 'J1ra!Sheet-4']], count=4)

add('logins-and-cards.csv', csvtext([
    ['Login details', '', '', 'Card', '', ''],
    ['Site', 'User', 'Password', 'Number', 'CVV', 'PIN'],
    ['Chase', 'jdoe77', 'Ch@se-2hdr', '4147 2020 1234 5678', '662', '1954'],
    ['Amazon', 'jane@x.com', 'Amz!2hdr-2', '', '', ''],
]), 'Sheet with a row of column groups ("Login details", "Card") above the real header',
    secrets=['4147 2020 1234 5678', '662', '1954'], keep=['jdoe77', 'jane@x.com'],
    pw=[['Chase', 'Ch@se-2hdr'], ['Amazon', 'Amz!2hdr-2']], count=2)

add('Zugangsdaten Familie.csv', csvtext([
    ['Zugangsdaten', '', '', '', ''],
    ['Name', 'Mitgliedsnummer', 'Benutzer', 'Passwort', 'Notiz'],
    ['ADAC', '123 456 789', 'jdoe', 'Adac!2024', 'Plus-Mitgliedschaft'],
    ['Bahn', '7081 4100 1122 3344', 'jane@web.de', 'B@hn-Card1', 'BahnCard 25'],
    ['Versicherungen', '', '', '', ''],
    ['HUK', 'VN 55-12345-6', 'jdoe_huk', 'Huk!Vers-1', 'Kfz und Hausrat'],
], sep=';'), 'German sheet: title line, member-number column, a heading row "Versicherungen"',
    keep=['123 456 789', '7081 4100 1122 3344', 'VN 55-12345-6', 'Plus-Mitgliedschaft', 'Kfz und Hausrat'],
    pw=[['ADAC', 'Adac!2024'], ['Bahn', 'B@hn-Card1'], ['HUK', 'Huk!Vers-1']], count=3)

add('numbered rows.csv', csvtext([
    ['ID', 'Site', 'Username', 'Password'],
    ['1', 'Gmail', 'jane@gmail.com', 'Gm4il-Id!'],
    ['2', 'Yahoo', 'jdoe@yahoo.com', 'Yah00-Id!'],
    ['3', 'Bank', 'jd88', 'B@nk-Id-3'],
]), 'Sheet whose first column is a running ID number',
    keep=['jane@gmail.com'], pw=[['Gmail', 'Gm4il-Id!'], ['Yahoo', 'Yah00-Id!'], ['Bank', 'B@nk-Id-3']], count=3)

add('bank accounts.csv', csvtext([
    ['Bank', 'Account #', 'Routing #', 'Online ID', 'Password', 'PIN', 'Security word'],
    ['Chase', '000123456789', '021000021', 'jdoe77', 'Ch@se-Acct1', '9902', 'Bluebird'],
    ['Ally', '2100334455', '124003116', 'jdoe_ally', 'Ally!Acct-2', '', 'Marmalade'],
]), 'Sheet with account and routing number columns, a PIN and a security word column',
    secrets=['9902', 'Bluebird', 'Marmalade'], keep=['000123456789', '021000021', '2100334455', 'jdoe77'],
    pw=[['Chase', 'Ch@se-Acct1'], ['Ally', 'Ally!Acct-2']], count=2)

add('passwords by category.csv', csvtext([
    ['*** BANKING ***', '', ''],
    ['Chase', 'jdoe77', 'Ch@se-Cat1'],
    ['Ally', 'jdoe_ally', 'Ally!Cat-2'],
    ['*** EMAIL ***', '', ''],
    ['Gmail', 'jane@gmail.com', 'Gm4il-Cat3'],
]), 'Sheet without a header, grouped under "*** BANKING ***" style heading rows',
    secrets=['Ch@se-Cat1', 'Ally!Cat-2', 'Gm4il-Cat3'], keep=['jdoe77', 'jane@gmail.com', 'BANKING', 'EMAIL'], count=3)

add('row-numbers.csv', csvtext([
    ['', 'Site', 'User', 'Password'],
    ['1', 'Twitter', 'jdoe', 'Tw!tter-Rn1'],
    ['2', 'Reddit', 'throwaway_jd', 'R3ddit-Rn2'],
]), 'Sheet with an empty first header cell and row numbers in that column',
    keep=['throwaway_jd'], pw=[['Twitter', 'Tw!tter-Rn1'], ['Reddit', 'R3ddit-Rn2']], count=2)

add('mixed-logins-cards.csv', csvtext([
    ['Name', 'Username', 'Password', 'URL', 'Card number', 'Exp', 'CVV', 'Notes'],
    ['Chase login', 'jdoe77', 'Ch@se-Mix1', 'https://chase.com', '', '', '', ''],
    ['Chase Freedom', '', '', '', '4266 8412 3456 7890', '11/27', '419', 'PIN 5521'],
    ['Netflix', 'jane@x.com', 'N3tfl!x-Mix', 'https://netflix.com', '', '', '', 'family plan'],
]), 'Sheet mixing login rows and card rows in one table',
    secrets=['4266 8412 3456 7890', '419', '5521'], keep=['11/27', 'family plan'],
    pw=[['Chase login', 'Ch@se-Mix1'], ['Netflix', 'N3tfl!x-Mix']], count=3)

add('email-and-pass-in-one.csv', csvtext([
    ['Service', 'E-mail / Login', 'Notes'],
    ['Hulu', 'jane@x.com pw: Hulu!One-22', 'shared'],
    ['Spotify', 'janed  /  Sp0t!One-33', ''],
    ['Zoom', 'jane@x.com', 'uses Google sign-in'],
]), 'Sheet without a password column: the login cell carries the password after it',
    secrets=['Hulu!One-22', 'Sp0t!One-33'], keep=['jane@x.com', 'janed', 'uses Google sign-in', 'shared'], count=3)

add('addresses.csv', csvtext([
    ['Place', 'Address', 'Contact', 'Code'],
    ['Mom', '12 Oak St, Springfield, gate code 4471', '555-0101', ''],
    ['Storage unit', '400 Industrial Pkwy', 'office 555-0177', 'unit lock 9-27-13'],
    ['Office', '1 Corporate Plaza', 'reception', 'badge PIN 3082'],
]), 'Address book sheet where the address and code columns hold gate, lock and badge codes',
    secrets=['4471', '9-27-13', '3082'], keep=['12 Oak St, Springfield', '400 Industrial Pkwy', 'office 555-0177', '1 Corporate Plaza'], count=3)

add('see-notes.csv', csvtext([
    ['Title', 'Website', 'Username', 'Password', 'Notes'],
    ['Old bank', 'see notes', 'jdoe', '', 'https://old.bank.example  password was Old!Bank-99'],
    ['Printer', 'http://192.168.1.50', 'admin', 'Prn!ter-55', ''],
]), 'Sheet whose website cell says "see notes" and whose note holds the address and a password',
    secrets=['Old!Bank-99'], keep=['see notes', 'https://old.bank.example'], pw=[['Printer', 'Prn!ter-55']], count=2)

add('finance.csv', csvtext([
    ['Title', 'Login', 'Password', 'Website', 'Comments'],
    ['FINANCE', '', '', '', ''],
    ['Vanguard', 'jdoe_inv', 'V@ng-Fin1', 'https://investor.vanguard.com', ''],
    ['Fidelity', 'jdoe_fid', 'F1d-Fin2', 'https://fidelity.com', 'PIN 4417'],
    ['SOCIAL', '', '', '', ''],
    ['Facebook', 'jane.doe', 'Fb!Fin-3', 'https://facebook.com', ''],
]), 'Sheet with heading rows that fill only the first cell',
    secrets=['4417'], keep=['jdoe_inv', 'jane.doe'],
    pw=[['Vanguard', 'V@ng-Fin1'], ['Fidelity', 'F1d-Fin2'], ['Facebook', 'Fb!Fin-3']], count=3)

add('Konten.csv', csvtext([
    ['Bezeichnung', 'Benutzername', 'Kennwort', 'Bemerkungen'],
    ['Postbank', 'jd.postbank', 'P0stb@nk!', 'Telebanking-PIN:\n7731\nKarte im Safe'],
    ['Amazon', 'jane@web.de', 'Amz!Konten-2', 'Prime'],
], sep=';'), 'German sheet where a multi-line remark puts the PIN on the line under its label',
    secrets=['7731'], keep=['Karte im Safe', 'Prime'],
    pw=[['Postbank', 'P0stb@nk!'], ['Amazon', 'Amz!Konten-2']], count=2)

add('2fa column.csv', csvtext([
    ['Service', 'Login', 'Password', '2FA'],
    ['GitHub', 'jdoe', 'Gh!2fa-col', 'JBSW Y3DP EHPK 3PXP'],
    ['Bank', 'jd88', 'B@nk-2fa-col', 'SMS'],
    ['Google', 'jane@gmail.com', 'G00g-2fa-col', 'authenticator app'],
]), 'Sheet with a 2FA column holding a seed, "SMS", or a sentence',
    keep=['SMS', 'authenticator app'],
    pw=[['GitHub', 'Gh!2fa-col'], ['Bank', 'B@nk-2fa-col'], ['Google', 'G00g-2fa-col']], totp=[['GitHub', 'JBSWY3DPEHPK3PXP']], count=3)

add('cards.csv', csvtext([
    ['Bank', 'Card', 'Number', 'Expiry', 'Security code', 'PIN', 'Online user', 'Online password'],
    ['Barclays', 'Visa Debit', '4659 4300 1234 5678', '02/27', '331', '8061', 'jdoe_barc', 'B@rc-Card1'],
    ['Monzo', 'Mastercard', '5355 2200 1234 5678', '09/28', '774', '2345', '', ''],
]), 'Sheet of bank cards with online-banking login columns',
    secrets=['4659 4300 1234 5678', '331', '8061', '5355 2200 1234 5678', '774', '2345', 'B@rc-Card1'],
    keep=['02/27', 'jdoe_barc', 'Visa Debit'], count=2)

add('wachtwoorden.csv', csvtext([
    ['Website', 'Gebruikersnaam', 'Wachtwoord', 'Opmerking'],
    ['Bol.com', 'jdevries@ziggo.nl', 'B0l!com-nl', ''],
    ['ABN AMRO', '123456789', 'Abn!Amro-nl', 'Identificatiecode e.dentifier 12345, pincode 0815'],
], sep=';'), 'Dutch sheet; a remark holds an identifier number and a pincode after a comma',
    secrets=['0815'], keep=['jdevries@ziggo.nl', '12345'],
    pw=[['Bol.com', 'B0l!com-nl'], ['ABN AMRO', 'Abn!Amro-nl']], count=2)

add('sheet-utf8-bom-semicolon.csv', csvtext([
    ['Compte', 'Identifiant', 'Mot de passe', 'Adresse', 'Remarque'],
    ['Orange', 'jean.dupont@orange.fr', '0range!Fr', 'https://www.orange.fr', 'Code PUK 84629173'],
    ['EDF', '004512345678', 'Edf!Client-1', 'https://particulier.edf.fr', 'Référence client 6011223344'],
], sep=';', eol='\r\n'), 'French Excel sheet (UTF-8 with BOM, semicolons) with a SIM PUK in the remark and a client reference',
    bom=True, secrets=['84629173'], keep=['6011223344', 'jean.dupont@orange.fr', 'https://particulier.edf.fr'],
    pw=[['Orange', '0range!Fr'], ['EDF', 'Edf!Client-1']], count=2)
