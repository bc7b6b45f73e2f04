// Sheets people keep by hand and export from note and table apps: a Japanese sheet
// whose ID column holds log-in names and numbers alike (all of them user names), a
// Notion table with a 2FA column of Yes/No, old and new passwords side by side, card
// sheets with PIN/CVV columns, a Québec sheet with a NIP column, a title line above
// the header that holds a password, and a row holding a title alone.
export default function write(add) {
  const sheet = (path, text, meta, options = {}) => add(`sheetshapes/${path}`, text, meta, { eol: '\r\n', ...options });

  sheet('ja-id-mixed.csv', `\ufeffサイト名,URL,ID,パスワード,メモ
三菱UFJ銀行,https://direct.bank.example.jp/,0012345678,Mufg!Kin9,店番号は別
楽天,https://www.rakuten.example.jp/,ada_lovelace,Rakuten#Ada2,
JR東日本,https://www.jreast.example.jp/,88120334,Suica-Eki7,定期券
Amazon,https://www.amazon.example.jp/,ada@example.jp,Ama!Zon-Jp4,
ドコモ,https://www.docomo.example.jp/,09012345678,Docomo#Keitai1,
ヤフー,https://www.yahoo.example.jp/,ada.l,Yahoo-Jp!8,
`, {
    entries: 6,
    passwords: ['Mufg!Kin9', 'Rakuten#Ada2', 'Suica-Eki7', 'Ama!Zon-Jp4', 'Docomo#Keitai1', 'Yahoo-Jp!8'],
    kept: ['0012345678', 'ada_lovelace', '88120334', 'ada@example.jp', '09012345678', 'ada.l', '店番号は別'],
  });

  // Notion's "Export as CSV" of a table database: the title column first.
  sheet('notion-2fa.csv', `\ufeffName,2FA,Category,Password,URL,Username,Created
GitHub,Yes,Work,Gh!Hub-2024,https://github.com/,ada-lovelace,"March 3, 2024 10:12 AM"
Netflix,No,Fun,N3tfl1x&Chill,https://www.netflix.com/,ada@gmail.com,"March 3, 2024 10:14 AM"
Google,Yes,Personal,Gm99!!xx,https://accounts.google.com/,ada@gmail.com,"March 4, 2024 9:02 PM"
`, {
    entries: 3,
    // "Created" is a timestamp column: bookkeeping, not kept
    passwords: ['Gh!Hub-2024', 'N3tfl1x&Chill', 'Gm99!!xx'],
  }, { eol: '\n' });

  sheet('de-passwort-alt-neu.csv', `Dienst;Benutzername;Passwort alt;Passwort neu;Webseite;geändert am
GMX;ada.lovelace@gmx.example;Sommer2019!;Herbst#2024gmx;https://www.gmx.example/;02.10.2024
Sparkasse;4417220;Alt-Spk-11;Neu&Spk-24;https://www.sparkasse.example/;15.09.2024
Amazon;ada@example.de;Ama-Alt-3;Ama!Neu-9;https://www.amazon.example.de/;01.08.2024
`, {
    entries: 3,
    secrets: ['Sommer2019!', 'Alt-Spk-11', 'Ama-Alt-3'],
    passwords: ['Herbst#2024gmx', 'Neu&Spk-24', 'Ama!Neu-9'],
    kept: ['02.10.2024', '4417220'],
  }, { encoding: 'CP1252' });

  sheet('cards-pin-cvv.csv', `Card,Name on card,Card number,Expiry,CVV,PIN,Bank phone
Visa debit,Ada Lovelace,4111 1111 1111 1111,01/27,123,4821,0345 300 0000
Mastercard,Ada Lovelace,5500 0055 5555 5559,09/26,884,6402,0800 161 5153
Amex,A Lovelace,3714 496353 98431,11/28,7723,,0800 917 8047
`, {
    entries: 3,
    secrets: ['4111 1111 1111 1111', '123', '4821', '5500 0055 5555 5559', '884', '6402', '3714 496353 98431', '7723'],
    kept: ['0345 300 0000', '0800 161 5153', '01/27', '09/26'],
  });

  sheet('fr-ca-nip.csv', `Nom;Utilisateur;Mot de passe;Site;NIP;Remarques
Desjardins;ada.lovelace;Érable#Sirop7;https://www.desjardins.example.ca/;4821;caisse du Plateau
Hydro-Québec;client 77120;Hydro!Froid9;https://www.hydro.example.ca/;;
Carte Interac;Ada Lovelace;;;6183;
`, {
    entries: 3,
    secrets: ['4821', '6183'],
    passwords: ['Érable#Sirop7', 'Hydro!Froid9'],
    kept: ['caisse du Plateau'],
  });

  sheet('title-line-laptop.csv', `Laptop login: Tr0ub4dor&3,,,
Site,Username,Password,Notes
GitHub,ada-lovelace,Gh!Hub-2024,
Netflix,ada@gmail.com,N3tfl1x&Chill,shared with Tom
`, {
    entries: 2,
    secrets: ['Tr0ub4dor&3'],
    passwords: ['Gh!Hub-2024', 'N3tfl1x&Chill'],
    kept: ['shared with Tom'],
  });

  // A row holding a title alone above an entry, in a sheet without a group column:
  // the heading of the rows under it, their group.
  sheet('title-only-row.csv', `Title,Username,Password,URL,Notes
Gmail,ada@gmail.com,Gm99!!xx,https://mail.google.com/,
Wedding list,,,,
GitHub,ada-lovelace,Gh!Hub-2024,https://github.com/,
`, {
    entries: 2,
    passwords: ['Gm99!!xx', 'Gh!Hub-2024'],
    kept: ['Wedding list'],
  });
}
