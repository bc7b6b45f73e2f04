import { describe, expect, it } from 'vitest';
import { CHARACTER_SETS, decodeText } from './decode.js';
import { columnTarget, parseImportBytes } from './index.js';

// Text written in a legacy set, byte by byte, from the set's own table: every byte
// read by the decoder, and each character written as the byte that reads as it.
// Windows-1258 writes a Vietnamese letter it has no byte for as the letter without its
// tone mark, then the mark.
const TONE_MARKS = '\u0300\u0301\u0303\u0309\u0323';
const tables = new Map();
function tableOf(set) {
  if (!tables.has(set)) {
    const table = new Map();
    const decoder = new TextDecoder(set, { fatal: true });
    for (let b = 0; b < 256; b += 1) {
      try {
        const c = decoder.decode(Uint8Array.of(b));
        if (!table.has(c)) table.set(c, b);
      } catch {
        // a byte the set leaves unassigned
      }
    }
    tables.set(set, table);
  }
  return tables.get(set);
}
function encode(text, set) {
  const table = tableOf(set);
  const out = [];
  for (const c of text) {
    if (table.has(c)) {
      out.push(table.get(c));
      continue;
    }
    const parts = c.normalize('NFD');
    const mark = [...parts].find((m) => TONE_MARKS.includes(m));
    const letter = mark === undefined ? undefined : parts.replace(mark, '').normalize('NFC');
    if (!table.has(letter)) throw new Error(`${set} has no byte for ${c}`);
    out.push(table.get(letter), table.get(mark));
  }
  return Uint8Array.from(out);
}
// Text in a set of one and two bytes (Shift_JIS, EUC-JP, EUC-KR, GBK, Big5): ASCII as it is,
// each other character as the first pair of bytes that reads as it.
const pairTables = new Map();
function encodeDoubleByte(text, set) {
  if (!pairTables.has(set)) {
    const table = new Map();
    const decoder = new TextDecoder(set, { fatal: true });
    for (let lead = 0x81; lead <= 0xfe; lead += 1) {
      for (let trail = 0x40; trail <= 0xfe; trail += 1) {
        try {
          const c = decoder.decode(Uint8Array.of(lead, trail));
          if ([...c].length === 1 && !table.has(c)) table.set(c, [lead, trail]);
        } catch {
          // a pair the set leaves unassigned
        }
      }
    }
    pairTables.set(set, table);
  }
  const table = pairTables.get(set);
  return Uint8Array.from(
    [...text].flatMap((c) => {
      if (c < '\u0080') return [c.charCodeAt(0)];
      if (!table.has(c)) throw new Error(`${set} has no bytes for ${c}`);
      return table.get(c);
    }),
  );
}
// Windows-1252 text: Latin-1 but for €, the one sign of 0x80–0x9F these sheets use.
function asWindows1252(text) {
  return Uint8Array.from([...text], (c) => {
    const code = c === '€' ? 0x80 : c.charCodeAt(0);
    if (code > 0xff || (code >= 0x80 && code < 0xa0 && c !== '€')) throw new Error(`no byte for ${c}`);
    return code;
  });
}
// Windows-1258 text as the set writes it: letters it has a byte for whole, others as
// a letter and a tone mark.
const asWindows1258 = (text) => new TextDecoder('windows-1258').decode(encode(text, 'windows-1258'));

const readAs = (label) => `The file is not UTF-8 text; it was read as ${label}.`;

describe('sheets in the sets of other scripts and of older systems', () => {
  it.each([
    ['windows-1255', 'Windows-1255 (Hebrew)', 'כותרת,שם משתמש,סיסמה,אתר\nבנק,dani,סודי-מאוד7,https://bank.example/\n', 'סודי-מאוד7'],
    ['windows-1255', 'Windows-1255 (Hebrew)', 'בנק,דני,סיסמהחזקה7\nדואר,רותם,שלוםעולם2\n', 'סיסמהחזקה7'],
    ['windows-1256', 'Windows-1256 (Arabic)', 'الاسم,اسم المستخدم,كلمة المرور\nبنك,ahmed,سري-جدا7\n', 'سري-جدا7'],
    ['windows-1256', 'Windows-1256 (Arabic)', 'بنك,أحمد,كلمةسرقوية7\nبريد,فاطمة,مرحبابالعالم2\n', 'كلمةسرقوية7'],
    ['windows-1256', 'Windows-1256 (Arabic)', 'نام,نام کاربري,رمز عبور\nبانک,ali,گذرواژه-قوي7\n', 'گذرواژه-قوي7'],
    ['windows-1258', 'Windows-1258 (Vietnamese)', asWindows1258('Tiêu đề,Tên đăng nhập,Mật khẩu\nNgân hàng,an,Bí mật-Đỏ7\n'), asWindows1258('Bí mật-Đỏ7')],
    ['windows-1258', 'Windows-1258 (Vietnamese)', asWindows1258('Ngân hàng,nguyễn,Mật khẩu mạnh7\nBưu điện,trần,Xin chào thế giới2\n'), asWindows1258('Mật khẩu mạnh7')],
    ['windows-874', 'Windows-874 (Thai)', 'ชื่อ,ชื่อผู้ใช้,รหัสผ่าน\nธนาคาร,somchai,รหัสลับ7\n', 'รหัสลับ7'],
    ['windows-874', 'Windows-874 (Thai)', 'ธนาคาร,สมชาย,รหัสผ่านที่แข็งแรง7\nไปรษณีย์,สมหญิง,สวัสดีชาวโลก2\n', 'รหัสผ่านที่แข็งแรง7'],
    ['koi8-r', 'KOI8-R (Russian)', 'Название;Логин;Пароль\nБанк;иван;Секрет-Кот7\n', 'Секрет-Кот7'],
    ['koi8-r', 'KOI8-R (Russian)', 'Банк,иван,секретныйпароль\nпочта,ольга,зимняяночь\n', 'секретныйпароль'],
    ['koi8-u', 'KOI8-U (Ukrainian)', 'Назва;Логін;Пароль\nКиївстар;0675550123;Їжак-Ґанок5\nПошта;helen@example.org;Єнот!Річка8\n', 'Їжак-Ґанок5'],
    ['iso-8859-2', 'ISO-8859-2 (Central European)', 'Nazwa;Login;Hasło\nBank;jan;Źdźbło#12\nSklep;ewa;Świeca-Ślub\n', 'Źdźbło#12'],
    ['iso-8859-2', 'ISO-8859-2 (Central European)', 'Banka,jan,Řeřicha9!\nŠkola,petr,Žluťoučký-kůň\n', 'Řeřicha9!'],
    ['iso-8859-7', 'ISO-8859-7 (Greek)', 'Τίτλος;Χρήστης;Κωδικός\nΤράπεζα;hmarsh;Άλφα-Ωμέγα7\nΏρα;helen;Έξοδος#2\n', 'Άλφα-Ωμέγα7'],
    ['iso-8859-7', 'ISO-8859-7 (Greek)', 'Τράπεζα,Γιάννης,Άνοιξη2024\nΤαχυδρομείο,Όλγα,Ήλιος-Ίρις\n', 'Άνοιξη2024'],
    ['euc-jp', 'EUC-JP (Japanese)', 'サイト名,ユーザー名,パスワード,メモ\n楽天銀行,hmarsh01,さくら2024!,普通口座\nメール,helen@example.org,富士山Fuji#3,\n', 'さくら2024!'],
    ['euc-jp', 'EUC-JP (Japanese)', '銀行,山田,ひみつ\n郵便,花子,やまざくら7\n', 'ひみつ'],
  ])('%s: %j', (set, label, text, password) => {
    const bytes = set === 'euc-jp' ? encodeDoubleByte(text, set) : encode(text, set);
    expect(decodeText(bytes)).toEqual({ text, encoding: set, warning: readAs(label), guessed: true });
    const items = parseImportBytes(bytes).items;
    expect(items.map((item) => [item.password, ...item.fields.map((field) => field.value)].join('\n')).join('\n')).toContain(
      password,
    );
  });

  it.each([
    ['windows-1255', 'Windows-1255 (Hebrew)'],
    ['windows-1256', 'Windows-1256 (Arabic)'],
    ['windows-1258', 'Windows-1258 (Vietnamese)'],
    ['windows-874', 'Windows-874 (Thai)'],
    ['koi8-r', 'KOI8-R (Russian)'],
    ['koi8-u', 'KOI8-U (Ukrainian)'],
    ['iso-8859-2', 'ISO-8859-2 (Central European)'],
    ['iso-8859-7', 'ISO-8859-7 (Greek)'],
    ['euc-jp', 'EUC-JP (Japanese)'],
  ])('%s may be chosen, as %j', (id, label) => {
    expect(CHARACTER_SETS).toContainEqual({ id, label });
  });
});

describe('Western sheets whose passwords hold signs', () => {
  // A sign of Windows-1252, alone or glued to letters, reads as a letter in some other
  // set (§ as Mac Roman ß, € as Mac Roman Ä, £ as Central European Ł, ¤ ¦ as Thai): no
  // reason to leave the Western set, whose reading is kept letter for letter.
  it.each([
    ['Italian bank', 'Nome;Utente;Password;Note\r\nBanca Intesa;mario.rossi;Fibra€Veloce!;PIN 4 cifre\r\nEnel;mrossi;Luce§2024;bolletta €35\r\n'],
    ['Italian, no header', 'Banca;mario;Conto€Sicuro9\r\nPoste;mario;Lettera§7\r\n'],
    ['Italian, a sign after an accent', 'Nome;Utente;Password;Note\r\nIntesa;mario;Città€Bella;conto n° 3\r\nA2A;mario;Però§Sì;\r\n'],
    ['Italian utility', 'Nome,Password\nEnel,Gas°Caldo\n'],
    ['Italian ordinals', 'Nome,Password,Note\nVodafone,Casa1ª,Nº12\n'],
    ['French', 'Nom;Identifiant;Mot de passe;Notes\r\nBanque;jean;Mot§Passe1;carte n° 4\r\nFree;jean;Prix€Fort;\r\n'],
    ['French guillemets', 'Titre,Identifiant,Mot de passe\nOrange,claire,Été«Soleil»\nEDF,claire,Facture€12\n'],
    ['French, a sign beside an accent', 'Nom,Mot de passe\nBanque,Clé±Forte\n'],
    ['Spanish', 'Banco,pepe,Hola§Mundo\n'],
    ['Spanish, ¿ inside a password', 'Banco,pepe,Hola¿Mundo\n'],
    ['Spanish, ¡ inside a password', 'Banco,pepe,Hola¡Mundo!\n'],
    ['Italian, º after a grave accent', 'Banca;mario;lunedìºFibra\n'],
    ['French and Norwegian', 'name,password\nBank,château÷Øre\n'],
    ['Spanish and Danish', 'name,password\nBank,Mañana®Øre\n'],
    ['German', 'Name;Benutzer;Passwort;Notiz\r\nSparkasse;hans;Geld€Tasche5;§ 7 Abs. 2\r\nTelekom;hans;Haus±Garten;\r\n'],
    ['German, no header', 'Konto,hans,Preis€Wert\n'],
    ['English', 'name,username,password,notes\nBarclays,john,Pound£Sterling,©2024 ®\nHSBC,john,pa§word,¦ broken bar ¬ not\n'],
    ['a currency sign inside a word', 'name,password\nShop,x¤y\n'],
    ['guillemets', 'name,password\nShop,pass«y»\n'],
    ['a run of signs', 'name,password\nShop,ok ±×÷¤¦\n'],
    ['ordinal indicators alone', 'name,password\nA,ªºª\n'],
  ])('%s', (_, text) => {
    expect(decodeText(asWindows1252(text))).toEqual({
      text,
      encoding: 'windows-1252',
      warning: readAs('Windows-1252 (Western European)'),
      guessed: true,
    });
  });
});

describe('sets that read alike keep their files', () => {
  // Windows-1253 writes Ά as 0xA2, ISO-8859-7 as 0xB6; EUC-JP reads the byte pairs of
  // Korean and Chinese text as kanji.
  it.each([
    ['windows-1253', 'Τράπεζα,Γιάννης,Άνοιξη2024\nΤαχυδρομείο,Όλγα,Ήλιος-Ίρις\n'],
    ['euc-kr', '사이트,아이디,비밀번호,메모\n국민은행,hmarsh,한강Bridge7,\n'],
    ['gbk', '网站,用户名,密码,备注\n工商银行,zhang,秘密2024,储蓄卡\n'],
    ['big5', '網站,使用者名稱,密碼\n台灣銀行,chen,秘密2024\n'],
    ['shift_jis', 'サイト名,ユーザー名,パスワード,メモ\n楽天銀行,hmarsh01,さくら2024!,普通口座\n'],
  ])('%s: %j', (set, text) => {
    const bytes = set === 'windows-1253' ? encode(text, set) : encodeDoubleByte(text, set);
    expect(decodeText(bytes)).toMatchObject({ text, encoding: set });
  });
});

describe('letters a neighbouring set reads as others', () => {
  // Hungarian ő and ű read as Western õ and û; Latvian ā, ķ, ļ, ņ as Western â, Í, Ï,
  // Ò or Central European â, Í, Ď, Ň.
  it.each([
    ['windows-1250', 'Hungarian with its header', 'Név;Felhasználónév;Jelszó;Weboldal;Megjegyzés\r\nBank;hmarsh;Őszibarack#3;https://bank.example.hu/;\r\nPosta;helen@example.org;Űrhajó-Ág7;https://posta.example.hu/;\r\n'],
    ['windows-1250', 'Hungarian without a header', 'Bank;hmarsh;Őszibarack#3;https://bank.example.hu/;\r\nPosta;helen@example.org;Űrhajó-Ág7;https://posta.example.hu/;\r\n'],
    ['windows-1250', 'Hungarian, one ő beside á and é', 'Bank;hmarsh;Őszibarack#3;kávé\n'],
    ['windows-1257', 'Latvian with its header', 'Nosaukums;Lietotājs;Parole;Vietne;Piezīmes;PIN kods\r\nBanka;hmarsh;Ķiploks7!;https://banka.example.lv/;;2290\r\nPasts;helen@example.org;Ļoti-Ņiprs3;https://pasts.example.lv/;;\r\n'],
    ['windows-1257', 'Latvian without a header', 'Banka;hmarsh;Ķiploks7!;https://banka.example.lv/;;2290\r\nPasts;helen@example.org;Ļoti-Ņiprs3;https://pasts.example.lv/;;\r\n'],
    ['windows-1257', 'Estonian', 'Pank,mari,Õunapuu-Šokolaad7\nPost,jaan,Jõulud-Öö2\n'],
    ['windows-1250', 'Polish, ł read as ³ inside a word', 'Bank,Łukasz,żółw\n'],
    ['iso-8859-2', 'Polish, ł read as ³ inside a word', 'Świeca,Ślub,Źródło\n'],
  ])('%s: %s', (set, _, text) => {
    expect(decodeText(encode(text, set))).toMatchObject({ text, encoding: set });
  });
});

describe('the guess looks at the whole file', () => {
  const ascii = (rows) => Array.from({ length: rows }, (_, i) => `Site ${i},user${i},plainpass${i}\n`).join('');

  it('a Windows-1251 password after 64 KiB of ASCII', () => {
    const head = `name,username,password\n${ascii(3000)}`;
    const bytes = Uint8Array.from([...Buffer.from(head), ...encode('Почта,ivan,Пароль-Зима7\n', 'windows-1251')]);
    const decoded = decodeText(bytes);
    expect(decoded).toMatchObject({ encoding: 'windows-1251' });
    expect(decoded.text.endsWith('Почта,ivan,Пароль-Зима7\n')).toBe(true);
  });

  it('UTF-8 rows after 64 KiB, with a stray byte early and another late', () => {
    const rows = Array.from({ length: 200 }, (_, i) => `Почта ${i},иван,Пароль-Зима${i}\n`).join('');
    const bytes = Uint8Array.from([
      ...Buffer.from('name,username,password\nCaf'),
      0xe9,
      ...Buffer.from(`,u,p\n${ascii(3000)}x,y,`),
      0x96,
      ...Buffer.from(`\n${rows}`),
    ]);
    const decoded = decodeText(bytes);
    expect(decoded).toMatchObject({
      encoding: 'utf-8',
      warning: '2 bytes of the file are not UTF-8 (the first on line 2); they were read as Windows-1252 (Western European).',
    });
    expect(decoded.text.startsWith('name,username,password\nCafé,u,p\n')).toBe(true);
    expect(decoded.text.endsWith(`x,y,–\n${rows}`)).toBe(true);
  });
});

describe('column words', () => {
  it.each([
    ['Password Name', 'name'],
    ['Website-Name', 'name'],
    ['Dienst', 'name'],
    ['サイト名', 'name'],
    ['Password URL', 'url'],
    ['Web', 'url'],
    ['Strona', 'url'],
    ['Vietne', 'url'],
    ['Anmeldung', 'username'],
    ['קבוצה', 'group'],
    ['כתובת אתר', 'url'],
    ['المجلد', 'group'],
    ['رمز عبور', 'password'],
    ['نام کاربری', 'username'],
    ['نام کاربري', 'username'],
    ['یادداشت', 'notes'],
    ['پوشه', 'group'],
    ['รหัสผ่าน', 'password'],
    ['ชื่อผู้ใช้', 'username'],
    ['เว็บไซต์', 'url'],
    ['ชื่อ', 'name'],
    ['หมายเหตุ', 'notes'],
    ['โฟลเดอร์', 'group'],
    ['Liên kết', 'url'],
    ['Danh mục', 'group'],
    ['कूटशब्द', 'password'],
    ['समूह', 'group'],
    ['Kata laluan', 'password'],
    ['Laman web', 'url'],
    ['Kumpulan', 'group'],
    ['Observații', 'notes'],
    ['Webhely', 'url'],
    ['Назив', 'name'],
    ['Zapiski', 'notes'],
    ['Забележки', 'notes'],
    ['Virsraksts', 'name'],
    ['Užrašai', 'notes'],
    ['Salasõna', 'password'],
    ['Kategooria', 'group'],
  ])('%j reads as %s', (name, target) => {
    expect(columnTarget(name)).toBe(target);
  });

  it('a sheet under the new words fills its slots, the password hidden', () => {
    const bytes = Buffer.from('Password Name,Password URL,Anmeldung,Password\nGmail,https://mail.example.com/,ann,s3cret-1\n');
    expect(parseImportBytes(bytes).items).toMatchObject([
      { name: 'Gmail', url: 'https://mail.example.com/', username: 'ann', password: 's3cret-1', fields: [] },
    ]);
  });
});
