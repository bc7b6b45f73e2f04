// Spreadsheets people keep their passwords in, saved as CSV or "Unicode text" by
// spreadsheet programs in their own language and code page: localized column names,
// custom secret columns, and the shapes such files take (a "sep=" line, a title line
// above the header, old Mac line ends, stray quotes, unnamed columns).
const stray = (b) => {
  const at = b.indexOf('XSTRAYX');
  return at < 0 ? b : Buffer.concat([b.subarray(0, at), Buffer.from([0x96]), b.subarray(at + 7)]);
};

export default function write(add) {
  const sheet = (path, text, meta, encoding = 'utf-8', eol = '\r\n', bytes) => add(`sheets/${path}`, text, meta, { encoding, eol, bytes });

  sheet('de-1252-sep.csv', `sep=;
Titel;Benutzername;Passwort;Webseite;Notizen;PIN;Einmalcode;Backup-Codes
Sparkasse;hmarsh;Grüße#Köln7;https://www.sparkasse.example/;Girokonto;4417;;
Krankenkasse;helen.marsh;Straße-Öl99;https://meine.kasse.example/;;;518204;"7731-0412 8820-1934"
`, { entries: 2, secrets: ['4417', '518204', '7731-0412 8820-1934'], passwords: ['Grüße#Köln7', 'Straße-Öl99'] }, 'CP1252');

  sheet('de-utf8-bom.csv', `\ufeffKonto;Benutzer;Kennwort;Adresse;Bemerkung;Pincode;PUK
Handy-Vertrag;0171 5550123;Mobilfunk!Bär3;https://mein.mobil.example/;SIM im Schrank;1066;71834402
Stadtwerke;Kd-Nr 220117;Strom&Wasser4;https://portal.stadtwerke.example/;;;
`, { entries: 2, secrets: ['1066', '71834402'], passwords: ['Mobilfunk!Bär3', 'Strom&Wasser4'] });

  sheet('de-1252-backup-codes.csv', `Dienst;E-Mail;PW;Einmalcode;Backup-Codes;Notiz
Postfach;helen@example.org;Brief-Kasten§8;;"91827364
55443322
10293847";Codes je einmal
Cloud;helen@example.org;Wolke°Grau2;JBSWY3DPEHPK3PXP;;
`, { entries: 2, secrets: ['91827364', '55443322', '10293847', 'JBSWY3DPEHPK3PXP'], passwords: ['Brief-Kasten§8', 'Wolke°Grau2'] }, 'CP1252');

  sheet('fr-1252.csv', `Nom;Identifiant;Mot de passe;Site;Remarques;Code confidentiel
Banque Populaire;72004418;Été2023!Crêpe;https://www.banque.example.fr/;Compte joint;5093
Impôts;1 86 04 75 116 042;Déclaration#Œuf8;https://www.impots.example.fr/;;
`, { entries: 2, secrets: ['5093'], passwords: ['Été2023!Crêpe', 'Déclaration#Œuf8'] }, 'CP1252');

  sheet('fr-utf8-title.csv', `Mes mots de passe – mise à jour 2024;;;;;
Nom;Identifiant;Mot de passe;Adresse;Commentaire;Code PIN
Box Internet;admin;Fibre-Élan55;http://192.168.1.254/;Clé WiFi sur la box;
Carte Bleue;Helen Marsh;;;;2290
`, { entries: 2, secrets: ['2290'], passwords: ['Fibre-Élan55'] });

  sheet('es-1252.csv', `Sitio;Usuario;Contraseña;Notas;Clave de la tarjeta;CVV
Banco;hmarsh;Señal#Niño42;Cuenta nómina;8826;
Tarjeta Visa;Helen Marsh;;caduca 03/28;2290;731
`, { entries: 2, secrets: ['8826', '2290', '731'], passwords: ['Señal#Niño42'] }, 'CP1252');

  sheet('es-utf8.csv', `Nombre,Usuario,Contraseña,URL,Notas,Código de seguridad
Correo,helen@example.org,Cigüeña-Azul7,https://correo.example.es/,,
Tarjeta regalo,,,https://tienda.example.es/,saldo 50€,4082 1177
`, { entries: 2, secrets: ['4082 1177'], passwords: ['Cigüeña-Azul7'] });

  sheet('it-1252.csv', `Nome;Utente;Password;Sito;Note;PIN;PUK
Poste;hmarsh;Città#Perché9;https://www.poste.example.it/;;60311;
SIM Tim;3395550123;;;;1066;71834402
`, { entries: 2, secrets: ['60311', '1066', '71834402'], passwords: ['Città#Perché9'] }, 'CP1252');

  sheet('it-utf8-cr.csv', `Titolo;Nome utente;Parola d'ordine;Indirizzo;Note
Banca;hmarsh;Caffè-Lungo#4;https://banca.example.it/;conto
Posta;helen@example.org;Però!Sì55;https://posta.example.it/;
`, { entries: 2, passwords: ['Caffè-Lungo#4', 'Però!Sì55'] }, 'utf-8', '\r');

  sheet('pl-1250.csv', `Nazwa;Login;Hasło;Strona;Uwagi;PIN
Bank;hmarsh;Źdźbło#12;https://bank.example.pl/;konto osobiste;5093
Poczta;helen@example.org;Żółw-Łąka7;https://poczta.example.pl/;;
`, { entries: 2, secrets: ['5093'], passwords: ['Źdźbło#12', 'Żółw-Łąka7'] }, 'CP1250');

  sheet('cs-1250.csv', `Název;Uživatel;Heslo;Web;Poznámka;PIN
Banka;hmarsh;Řeřicha9!;https://banka.example.cz/;;8826
Datová schránka;hm4x2z;Čeština-Ůl3;https://datovka.example.cz/;;
`, { entries: 2, secrets: ['8826'], passwords: ['Řeřicha9!', 'Čeština-Ůl3'] }, 'CP1250');

  sheet('hu-1250.csv', `Név;Felhasználónév;Jelszó;Weboldal;Megjegyzés
Bank;hmarsh;Őszibarack#3;https://bank.example.hu/;
Posta;helen@example.org;Űrhajó-Ág7;https://posta.example.hu/;
`, { entries: 2, passwords: ['Őszibarack#3', 'Űrhajó-Ág7'] }, 'CP1250');

  sheet('ru-1251.csv', `Сайт;Логин;Пароль;Заметки;ПИН-код
Сбербанк;hmarsh;Пароль№7кот;карта зарплатная;4417
Почта;helen@example.org;Ёлка-Зима2024;;
`, { entries: 2, secrets: ['4417'], passwords: ['Пароль№7кот', 'Ёлка-Зима2024'] }, 'CP1251');

  sheet('uk-1251.csv', `Назва;Логін;Пароль;Примітки;PUK
Київстар;0675550123;Їжак-Ґанок5;SIM;71834402
Пошта;helen@example.org;Єнот!Річка8;;
`, { entries: 2, secrets: ['71834402'], passwords: ['Їжак-Ґанок5', 'Єнот!Річка8'] }, 'CP1251');

  sheet('ru-utf8-comma.csv', `Название,Имя пользователя,Пароль,Ссылка,Кодовое слово
Госуслуги,+7 900 555-01-23,Щука-Лёд#11,https://gosuslugi.example.ru/,Маяк
`, { entries: 1, secrets: ['Маяк'], passwords: ['Щука-Лёд#11'] });

  sheet('el-1253.csv', `Τίτλος;Χρήστης;Κωδικός;Σημειώσεις
Τράπεζα;hmarsh;Αθήνα#2024;λογαριασμός
Ταχυδρομείο;helen@example.org;Ψάρι-Ωμέγα7;
`, { entries: 2, passwords: ['Αθήνα#2024', 'Ψάρι-Ωμέγα7'] }, 'CP1253');

  sheet('tr-1254.csv', `Başlık;Kullanıcı adı;Şifre;Web sitesi;Notlar;PIN
Banka;hmarsh;Çiğdem!45;https://banka.example.com.tr/;;6402
e-Devlet;12345678901;Işık-Ğüz9;https://edevlet.example.tr/;;
`, { entries: 2, secrets: ['6402'], passwords: ['Çiğdem!45', 'Işık-Ğüz9'] }, 'CP1254');

  sheet('lt-1257.csv', `Pavadinimas;Vartotojas;Slaptažodis;Svetainė;Pastabos
Bankas;hmarsh;Žąsis#81;https://bankas.example.lt/;
Paštas;helen@example.org;Ūkis-Ėglė4;https://pastas.example.lt/;
`, { entries: 2, passwords: ['Žąsis#81', 'Ūkis-Ėglė4'] }, 'CP1257');

  sheet('lv-1257.csv', `Nosaukums;Lietotājs;Parole;Vietne;Piezīmes;PIN kods
Banka;hmarsh;Ķiploks7!;https://banka.example.lv/;;2290
Pasts;helen@example.org;Ļoti-Ņiprs3;https://pasts.example.lv/;;
`, { entries: 2, secrets: ['2290'], passwords: ['Ķiploks7!', 'Ļoti-Ņiprs3'] }, 'CP1257');

  sheet('ja-sjis.csv', `サイト名,ID,パスワード,URL,備考,暗証番号
楽天銀行,hmarsh01,さくら2024!,https://bank.example.jp/,普通口座,4417
メール,helen@example.org,富士山Fuji#3,https://mail.example.jp/,,
`, { entries: 2, secrets: ['4417'], passwords: ['さくら2024!', '富士山Fuji#3'] }, 'SHIFT_JIS');

  sheet('ja-utf8-bom.csv', `\ufeffタイトル,ユーザー名,パスワード,メモ,秘密の質問の答え
ポイントカード,hm_point,桜餅Mochi9,,たま
`, { entries: 1, secrets: ['たま'], passwords: ['桜餅Mochi9'] });

  sheet('zh-gbk.csv', `名称,用户名,密码,网址,备注,支付密码
工商银行,hmarsh,长城Wall#88,https://bank.example.cn/,工资卡,902114
邮箱,helen@example.org,熊猫Panda7,https://mail.example.cn/,,
`, { entries: 2, secrets: ['902114'], passwords: ['长城Wall#88', '熊猫Panda7'] }, 'GBK');

  sheet('zh-big5.csv', `名稱,帳號,密碼,網址,備註
銀行,hmarsh,台北101!Lan,https://bank.example.tw/,
信箱,helen@example.org,龍舟Boat#5,https://mail.example.tw/,
`, { entries: 2, passwords: ['台北101!Lan', '龍舟Boat#5'] }, 'BIG5');

  sheet('ko-euckr.csv', `사이트,아이디,비밀번호,주소,메모,PIN
국민은행,hmarsh,한강Bridge7,https://bank.example.kr/,,6402
메일,helen@example.org,서울Seoul#2,https://mail.example.kr/,,
`, { entries: 2, secrets: ['6402'], passwords: ['한강Bridge7', '서울Seoul#2'] }, 'EUC-KR');

  sheet('mac-roman-cr.csv', `Title,User,Password,Notes
Café Rewards,helen@example.org,Crème-Brûlée77,
Köln Bank,hmarsh,Grüße#Köln7,Girokonto
`, { entries: 2, passwords: ['Crème-Brûlée77', 'Grüße#Köln7'] }, 'MACINTOSH', '\r');

  sheet('utf16le-bom.txt', `Name\tUser name\tPassword\tURL\tNotes\tWPA key
Home Wi-Fi\tadmin\tRout3r-Admin!Q\thttp://192.168.1.1/\tRouter in the hall\ttidal-OWL-84-lantern
Straße Bank\thmarsh\tGrüße#Köln7\thttps://www.sparkasse.example/\t\t
`, { entries: 2, secrets: ['tidal-OWL-84-lantern'], passwords: ['Rout3r-Admin!Q', 'Grüße#Köln7'] }, 'utf-16le-bom');

  sheet('utf16le-nobom.txt', `Name\tLogin\tPassword\tNetwork key
Cabin\tguest\tPine&Lake2024\tLake-Net-77x
Пошта\thelen@example.org\tЄнот!Річка8\t
`, { entries: 2, secrets: ['Lake-Net-77x'], passwords: ['Pine&Lake2024', 'Єнот!Річка8'] }, 'utf-16le');

  sheet('utf8-stray-byte.csv', `Site,User,Password,Notes
Zürich Bank,hmarsh,Grüezi-Konto9!,Konto XSTRAYX privat
Café Rewards,helen@example.org,Crème-Brûlée77,
`, { entries: 2, passwords: ['Grüezi-Konto9!', 'Crème-Brûlée77'] }, 'utf-8', '\r\n', stray);

  sheet('nl-1252.csv', `Naam;Gebruikersnaam;Wachtwoord;Website;Notities;Pincode
Bank;hmarsh;IJsbeer-Één5;https://bank.example.nl/;;60311
DigiD;hmarsh01;Paraplu#Café3;https://digid.example.nl/;;
`, { entries: 2, secrets: ['60311'], passwords: ['IJsbeer-Één5', 'Paraplu#Café3'] }, 'CP1252');

  sheet('sv-1252.csv', `Namn;Användarnamn;Lösenord;Webbplats;Anteckningar;Pinkod
Banken;hmarsh;Älg-Höst#6;https://banken.example.se/;;8826
BankID;198604121234;;;säkerhetskod;Åska-772
`, { entries: 2, secrets: ['8826', 'Åska-772'], passwords: ['Älg-Höst#6'] }, 'CP1252');

  sheet('pt-utf8.csv', `Nome;Usuário;Senha;Site;Observações;Código de segurança
Banco;hmarsh;Açaí-Limão#9;https://banco.example.com.br/;;731
Gov;123.456.789-09;Pão!Queijo4;https://gov.example.br/;;
`, { entries: 2, secrets: ['731'], passwords: ['Açaí-Limão#9', 'Pão!Queijo4'] });

  sheet('fi-1252.csv', `Nimi;Käyttäjätunnus;Salasana;Osoite;Muistiinpanot;PIN-koodi
Pankki;hmarsh;Järvi-Sää#8;https://pankki.example.fi/;;4417
`, { entries: 1, secrets: ['4417'], passwords: ['Järvi-Sää#8'] }, 'CP1252');

  sheet('en-uk-bank.csv', `Service,Login,PW,Memorable word,Mother's maiden name,Recovery key
Harbour Savings,cust77120,Anch0r!Tide,lighthouse,Pemberton,
Cloud backup,helen@example.org,Cl0ud-Drift#22,,,RK-7Q2W-9E4R-1T6Y-3U8I
`, { entries: 2, secrets: ['lighthouse', 'Pemberton', 'RK-7Q2W-9E4R-1T6Y-3U8I'], passwords: ['Anch0r!Tide', 'Cl0ud-Drift#22'] });

  sheet('en-cards.csv', `Card,Holder,Card Number,Expiry,CSC,CVN,Card Code,PIN
Visa travel,Helen Marsh,4556 7375 8689 9855,03/28,731,,,2290
Amex,Helen Marsh,3714 496353 98431,09/27,,,4417,
Mastercard,Helen Marsh,5425-2334-3010-9903,01/27,,084,,
`, { entries: 3, secrets: ['4556 7375 8689 9855', '731', '2290', '3714 496353 98431', '4417', '5425-2334-3010-9903', '084'] });

  sheet('en-wifi.csv', `Network,WPA key,Network key,Router admin password,Location
Marsh-Home-5G,tidal-OWL-84-lantern,,Rout3r-Admin!Q,hall
Cabin-Guest,,Pine&Lake2024,,cabin
`, { entries: 2, secrets: ['tidal-OWL-84-lantern', 'Rout3r-Admin!Q', 'Pine&Lake2024'] });

  sheet('en-ssh.csv', `Host,User,SSH key,Passphrase
build.example.org,deploy,"-----BEGIN OPENSSH PRIVATE KEY-----
b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAGYmNyeXB0AAAAGAAAABBqR9xQ2w
Lm4Tz7KcVb0aJ1AAAAEAAAAAEAAAAzAAAAC3NzaC1lZDI1NTE5AAAAIPm3Wq8sXgYkTfa1
-----END OPENSSH PRIVATE KEY-----",correct-mule-Battery-91
`, { entries: 1, secrets: ['b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAGYmNyeXB0AAAAGAAAABBqR9xQ2w', 'correct-mule-Battery-91'] }, 'utf-8', '\n');

  sheet('stray-quote.csv', `Site,User,Password,Notes
mail.example.org,helen,My"Secret1,personal
forge.example.dev,helen,F0rge-Anvil#3,dev
`, { entries: 2, passwords: ['My"Secret1', 'F0rge-Anvil#3'] });

  sheet('unnamed-columns.csv', `Site,User,Password,,
Harbour Savings,cust77120,Anch0r!Tide,4556737586899855,otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour
Forge,helen,F0rge-Anvil#3,tk-88213-Qa,
`, { entries: 2, secrets: ['4556737586899855', 'MFRGGZDFMZTWQ2LK', 'tk-88213-Qa'], passwords: ['Anch0r!Tide', 'F0rge-Anvil#3'] });

  sheet('notes-shapes.csv', `Site,User,Password,Notes
Forge,helen,F0rge-Anvil#3,"2FA: otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge"
Build box,deploy,,"key below
-----BEGIN OPENSSH PRIVATE KEY-----
b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAGYmNyeXB0AAAAGAAAABBqR9xQ2w
-----END OPENSSH PRIVATE KEY-----
keep safe"
Shop,helen@example.org,Basket!Mango91,"paid with 4916338506082832 last time"
`, { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ', 'b3BlbnNzaC1rZXktdjEAAAAACmFlczI1Ni1jdHIAAAAGYmNyeXB0AAAAGAAAABBqR9xQ2w', '4916338506082832'], passwords: ['F0rge-Anvil#3', 'Basket!Mango91'] }, 'utf-8', '\n');

  sheet('old-passwords.csv', `Site;User;Password;Old password;Previous password
Harbour Savings;cust77120;Anch0r!Tide;Zp4!rTyu7;Kq8#wLmz2Xa
Example Mail;helen@example.org;Mailb0x!Fern;OldMail#01;
`, { entries: 2, secrets: ['Zp4!rTyu7', 'Kq8#wLmz2Xa', 'OldMail#01'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern'] });

  sheet('sep-comma-title.csv', `sep=,
Passwords exported 2024-05-01,,,
Website,Email,Password,Security answer
https://tax.example.gov/,helen@example.org,Ledger#Owl58,Bramble Lane
https://shop.example.com/,helen@example.org,Basket!Mango91,
`, { entries: 2, secrets: ['Bramble Lane'], passwords: ['Ledger#Owl58', 'Basket!Mango91'] });

  sheet('ar-utf8.csv', `الموقع,اسم المستخدم,كلمة المرور,ملاحظات
البنك,hmarsh,قمر-Moon#5,
`, { entries: 1, passwords: ['قمر-Moon#5'] });
}
