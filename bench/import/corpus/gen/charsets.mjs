// Spreadsheets in the code pages and languages the first sheets left out: Hebrew
// (Windows-1255), Arabic (1256), Vietnamese (1258), Thai (874), Russian and
// Ukrainian in KOI8, Polish and Czech in ISO-8859-2, headerless Hungarian and Latvian
// sheets, Romanian, Croatian, Bulgarian, Lithuanian, Estonian, Indonesian, Hindi and
// Persian headers, the column words people write by hand, a large ASCII sheet with
// one Windows-1251 row far down and a UTF-8 sheet with one stray byte near its top.
const ROWS = 1400;

// Many plain rows, as a sheet of years holds them.
function asciiRows(count, from = 0) {
  const out = [];
  for (let i = from; i < from + count; i += 1) {
    out.push(`Site ${i},user${i}@example.org,Plain-${(i * 7919) % 100000}-pw,https://site${i}.example.com/,note ${i}`);
  }
  return out.join('\r\n');
}

// The bytes with the marker XSTRAYX turned into one byte of Windows-1252 (an en dash).
const stray = (b) => {
  const at = b.indexOf('XSTRAYX');
  return at < 0 ? b : Buffer.concat([b.subarray(0, at), Buffer.from([0x96]), b.subarray(at + 7)]);
};

export default function write(add) {
  const sheet = (path, text, meta, encoding = 'utf-8', eol = '\r\n', bytes) => add(`charsets/${path}`, text, meta, { encoding, eol, bytes });

  sheet('he-1255.csv', `שם;שם משתמש;סיסמה;אתר;הערות;PIN
בנק הפועלים;hmarsh;שלום#Kav7;https://bank.example.co.il/;חשבון משותף;4417
דואר;helen@example.org;Yam-תכלת22;https://mail.example.co.il/;;
`, { entries: 2, secrets: ['4417'], passwords: ['שלום#Kav7', 'Yam-תכלת22'] }, 'CP1255');

  sheet('ar-1256.csv', `الاسم;اسم المستخدم;كلمة المرور;الموقع;ملاحظات;PIN
البنك;hmarsh;سلام-Nur7;https://bank.example.ae/;حساب جاري;5093
البريد;helen@example.org;Qamar#قمر9;https://mail.example.ae/;;
`, { entries: 2, secrets: ['5093'], passwords: ['سلام-Nur7', 'Qamar#قمر9'] }, 'CP1256');

  sheet('vi-1258.csv', `Tên;Tên đăng nhập;Mật khẩu;Trang web;Ghi chú
Ngân hàng;hmarsh;Đưa-Đôn#7;https://nganhang.example.vn/;tài khoản chung
Thư điện tử;helen@example.org;Ơn-Ưa#Đô22;https://mail.example.vn/;
`, { entries: 2, passwords: ['Đưa-Đôn#7', 'Ơn-Ưa#Đô22'] }, 'CP1258');

  sheet('th-874.csv', `ชื่อ,ชื่อผู้ใช้,รหัสผ่าน,เว็บไซต์,หมายเหตุ,PIN
ธนาคาร,hmarsh,สวัสดี#9ka,https://bank.example.co.th/,บัญชีร่วม,8826
อีเมล,helen@example.org,Mali-มะลิ4,https://mail.example.co.th/,,
`, { entries: 2, secrets: ['8826'], passwords: ['สวัสดี#9ka', 'Mali-มะลิ4'] }, 'CP874');

  sheet('ru-koi8r.csv', `Название;Логин;Пароль;Адрес;Примечание;ПИН
Сбербанк;hmarsh;Щука-Ёж#15;https://online.bank.example.ru/;зарплатная;4417
Почта;helen@example.org;Жёлудь-Ярь8;https://mail.example.ru/;;
`, { entries: 2, secrets: ['4417'], passwords: ['Щука-Ёж#15', 'Жёлудь-Ярь8'] }, 'KOI8-R', '\n');

  sheet('uk-koi8u.csv', `Назва;Логін;Пароль;Сайт;Нотатки;ПІН
Приватбанк;hmarsh;Їжак-Ґанок#4;https://bank.example.ua/;картка;6402
Пошта;helen@example.org;Євшан-Ірій7;https://mail.example.ua/;;
`, { entries: 2, secrets: ['6402'], passwords: ['Їжак-Ґанок#4', 'Євшан-Ірій7'] }, 'KOI8-U', '\n');

  sheet('pl-8859-2.csv', `Nazwa;Użytkownik;Hasło;Adres;Uwagi;PIN
Bank;hmarsh;Świątynia#Źródło5;https://bank.example.pl/;konto wspólne;5093
Poczta;helen@example.org;Ąśka-Źrebię8;https://poczta.example.pl/;;
`, { entries: 2, secrets: ['5093'], passwords: ['Świątynia#Źródło5', 'Ąśka-Źrebię8'] }, 'ISO-8859-2', '\n');

  sheet('cs-8859-2.csv', `Název;Uživatel;Heslo;Adresa;Poznámka
Banka;hmarsh;Šťastný-Žabák3;https://banka.example.cz/;společný účet
Pošta;helen@example.org;Ťuhýk#Šíp9;https://posta.example.cz/;
`, { entries: 2, passwords: ['Šťastný-Žabák3', 'Ťuhýk#Šíp9'] }, 'ISO-8859-2', '\n');

  // A sheet without a header has no password column: its cells are kept as hidden
  // fields, so its passwords are listed as secrets, found whole only when the file is
  // read in its set.
  sheet('hu-headerless-1250.csv', `Bank;hmarsh;Őszibarack#3;https://bank.example.hu/;Gyűjtőszámla
Posta;helen@example.org;Űrhajó-Ág7;https://posta.example.hu/;Fűzőlyuk ősszel
Ügyfélkapu;hmarsh77;Kőrösfő-Tűz1;https://ugyfelkapu.example.hu/;Adóbevallás
`, { entries: 3, secrets: ['Őszibarack#3', 'Űrhajó-Ág7', 'Kőrösfő-Tűz1'] }, 'CP1250');

  sheet('lv-headerless-1257.csv', `Banka;hmarsh;Ābele-Ķirsis#7;https://banka.example.lv/;kopīgais konts
Pasts;helen@example.org;Ņiprs-Ļoti#2;https://pasts.example.lv/;ķēniņš
Latvija.lv;hmarsh77;Ūdens-Ēna#5;https://latvija.example.lv/;
`, { entries: 3, secrets: ['Ābele-Ķirsis#7', 'Ņiprs-Ļoti#2', 'Ūdens-Ēna#5'] }, 'CP1257');

  sheet('ascii-big-1251-late.csv', `Name,Login,Password,URL,Notes
${asciiRows(ROWS - 1)}
Bank,hmarsh,Пароль#Зима7,https://bank.example.ru/,late row
`, { entries: ROWS, passwords: ['Plain-7919-pw', 'Пароль#Зима7'] }, 'CP1251');

  sheet('utf8-stray-late.csv', `Name,Login,Password,URL,Notes
Router,admin,Rout3r-Admin!Q,http://192.168.1.1/,2019XSTRAYX2024
${asciiRows(ROWS, 1)}
Sparkasse,hmarsh,Grüße#Köln7,https://www.sparkasse.example/,Girokonto
Poczta,helen@example.org,Żółw-Łąka7,https://poczta.example.pl/,
`, { entries: ROWS + 3, passwords: ['Rout3r-Admin!Q', 'Grüße#Köln7', 'Żółw-Łąka7'] }, 'utf-8', '\r\n', stray);

  sheet('ro-utf8.csv', `Nume,Utilizator,Parolă,Adresă web,Note,Cod PIN
Banca,hmarsh,Știință#Țară4,https://banca.example.ro/,cont comun,2290
Poștă,helen@example.org,Mâță-Îngheț9,https://posta.example.ro/,,
`, { entries: 2, secrets: ['2290'], passwords: ['Știință#Țară4', 'Mâță-Îngheț9'] });

  sheet('hr-1250.csv', `Naziv;Korisničko ime;Lozinka;Web stranica;Bilješke;PIN
Banka;hmarsh;Čačak-Đurđa#5;https://banka.example.hr/;tekući račun;4417
Pošta;helen@example.org;Šljiva-Žir3;https://posta.example.hr/;;
`, { entries: 2, secrets: ['4417'], passwords: ['Čačak-Đurđa#5', 'Šljiva-Žir3'] }, 'CP1250');

  sheet('bg-1251.csv', `Име;Потребителско име;Парола;Уебсайт;Бележки;ПИН
Банка;hmarsh;Щъркел#Юг8;https://banka.example.bg/;разплащателна;8826
Поща;helen@example.org;Ябълка-Жъл2;https://posta.example.bg/;;
`, { entries: 2, secrets: ['8826'], passwords: ['Щъркел#Юг8', 'Ябълка-Жъл2'] }, 'CP1251');

  sheet('lt-1257-words.csv', `Pavadinimas;Vartotojo vardas;Slaptažodis;Tinklalapis;Pastabos
Bankas;hmarsh;Ąžuolas-Šiaulė#2;https://bankas.example.lt/;bendra sąskaita
Paštas;helen@example.org;Ųla-Ėglė#6;https://pastas.example.lt/;
`, { entries: 2, passwords: ['Ąžuolas-Šiaulė#2', 'Ųla-Ėglė#6'] }, 'CP1257');

  sheet('et-1257.csv', `Nimi;Kasutajanimi;Parool;Veebileht;Märkmed;PIN-kood
Pank;hmarsh;Õunapuu-Šokk#6;https://pank.example.ee/;ühine konto;5093
Post;helen@example.org;Jää-Öö#Žürii1;https://post.example.ee/;;
`, { entries: 2, secrets: ['5093'], passwords: ['Õunapuu-Šokk#6', 'Jää-Öö#Žürii1'] }, 'CP1257');

  sheet('id-utf8.csv', `Nama,Nama pengguna,Kata sandi,Situs web,Catatan,PIN
Bank,hmarsh,Merdeka#Jaya45,https://bank.example.co.id/,rekening bersama,6402
Surel,helen@example.org,Kopi-Tubruk7,https://surel.example.co.id/,,
`, { entries: 2, secrets: ['6402'], passwords: ['Merdeka#Jaya45', 'Kopi-Tubruk7'] });

  sheet('hi-utf8.csv', `नाम,उपयोगकर्ता नाम,पासवर्ड,वेबसाइट,टिप्पणी,पिन
बैंक,hmarsh,नमस्ते#Ravi7,https://bank.example.in/,संयुक्त खाता,4417
ईमेल,helen@example.org,Chai-चाय9,https://mail.example.in/,,
`, { entries: 2, secrets: ['4417'], passwords: ['नमस्ते#Ravi7', 'Chai-चाय9'] });

  sheet('fa-utf8.csv', `عنوان,نام کاربری,رمز عبور,نشانی وب,یادداشت
بانک,hmarsh,گلستان#Pars4,https://bank.example.ir/,حساب مشترک
ایمیل,helen@example.org,Baran-باران8,https://mail.example.ir/,
`, { entries: 2, passwords: ['گلستان#Pars4', 'Baran-باران8'] });

  // Column words written by hand or by small tools.
  sheet('words-en-password-name.csv', `Password Name,Password URL,Login,Password,Notes
Harbour Savings,https://online.harbour.example/,cust77120,Anch0r!Tide,joint
Example Mail,https://mail.example.org/,helen@example.org,Mailb0x!Fern,
`, { entries: 2, passwords: ['Anch0r!Tide', 'Mailb0x!Fern'] });

  sheet('words-de-dienst.csv', `Dienst;Anmeldung;Passwort;Web;Bemerkung
Sparkasse;hmarsh;Grüße#Köln7;https://www.sparkasse.example/;Girokonto
Bahn;helen@example.org;Zugfahrt-ÄÖÜ9;https://www.bahn.example/;
`, { entries: 2, passwords: ['Grüße#Köln7', 'Zugfahrt-ÄÖÜ9'] }, 'CP1252');

  sheet('words-de-konto.csv', `Website-Name;Konto;Kennwort;Website
Stadtwerke;Kd-Nr 220117;Strom&Wasser4;https://portal.stadtwerke.example/
Krankenkasse;helen.marsh;Straße-Öl99;https://meine.kasse.example/
`, { entries: 2, passwords: ['Strom&Wasser4', 'Straße-Öl99'] });

  sheet('words-pl-strona.csv', `Strona;Użytkownik;Hasło;Notatka
https://bank.example.pl/;hmarsh;Źdźbło#12;konto osobiste
https://poczta.example.pl/;helen@example.org;Żółw-Łąka7;
`, { entries: 2, passwords: ['Źdźbło#12', 'Żółw-Łąka7'] }, 'CP1250');

  sheet('words-lv-vietne.csv', `Vietne;Lietotājvārds;Parole;Piezīmes
https://banka.example.lv/;hmarsh;Ābele-Ķirsis#7;kopīgais konts
https://pasts.example.lv/;helen@example.org;Ņiprs-Ļoti#2;
`, { entries: 2, passwords: ['Ābele-Ķirsis#7', 'Ņiprs-Ļoti#2'] }, 'CP1257');

  sheet('words-ja-sitename.csv', `サイト名,ログインID,パスワード,サイトURL,メモ
みずほ銀行,hmarsh,Sakura#桜7,https://bank.example.jp/,普通口座
楽天,helen@example.org,Fuji-富士9,https://shop.example.jp/,
`, { entries: 2, passwords: ['Sakura#桜7', 'Fuji-富士9'] }, 'SHIFT_JIS');
}
