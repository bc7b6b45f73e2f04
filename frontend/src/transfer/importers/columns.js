// Which column (or JSON key) of an unknown layout holds what: one ordered table of
// patterns, tested against the trimmed, lower-cased name. Each rule has its English
// names and the same names in other languages, which are matched whole.

const MARKS = '[\\u0300-\\u036f]*';
const STAND_INS = new Map([
  ['i', 'i\\u0307?'],
  ['ı', '[ıi]'],
  ['ł', '[łl]'],
  ['ø', '[øo]'],
  ['ß', '(?:ß|ss)'],
  ['ς', '[ςσ]'],
  [' ', '[\\s_-]?'],
  ['-', '[\\s_-]?'],
  ["'", "['’ʼ]?"],
]);
const ACCENTED_RANGES = [
  [0xc0, 0x24f],
  [0x370, 0x3ff],
  [0x1e00, 0x1eff],
];
const sameLetters = new Map();

// `base` and every lower-case letter that is `base` with an accent.
function sameLetter(base) {
  if (!sameLetters.has(base)) {
    let letters = base;
    for (const [from, to] of ACCENTED_RANGES) {
      for (let code = from; code <= to; code += 1) {
        const letter = String.fromCharCode(code);
        const parts = letter.normalize('NFD');
        if (parts.length > 1 && parts[0] === base && letter.toLowerCase() === letter) letters += letter;
      }
    }
    sameLetters.set(base, letters);
  }
  return sameLetters.get(base);
}

// A lower-case word as a pattern that also takes the spellings a file may hold: an
// accented letter with any accent on the same letter, without one, or with the
// accent as a mark of its own (decomposed text); "i" with the dot that a lower-cased
// "İ" keeps; the plain stand-ins of letters that have no accent to drop (ı, ł, ø, ß,
// and σ for a final ς). A space or a hyphen matches either, "_" or nothing; an
// apostrophe the typographic ones or nothing. A word may hold groups and "?" but no
// character classes.
export function spellings(word) {
  let pattern = '';
  for (const ch of word) {
    const parts = ch.normalize('NFD');
    if (STAND_INS.has(ch)) pattern += STAND_INS.get(ch);
    else if (parts.length > 1 && /[a-zα-ω]/.test(parts[0])) pattern += `[${sameLetter(parts[0])}]${MARKS}`;
    else pattern += ch;
  }
  return pattern;
}

// The English pattern, or one of `words` whole.
function withWords(english, words) {
  return new RegExp(`${english.source}|^(?:${words.map(spellings).join('|')})$`, english.flags);
}

// The words of each rule, a line a language. A language's word is left out where it
// is the English one, where it is also an ordinary value a record's cell may hold
// ("map" and "pasta" are Dutch and Portuguese folders, "tên" a Vietnamese name that
// reads as "ten" without its accent), or where it names something else too ("Adresse"
// and "адрес" are postal addresses as well as web ones).
const PASSWORD_WORDS = [
  'passwort', 'kennwort', 'paßwort', // German
  'mot de passe', 'mdp', // French
  'contraseña', 'clave', // Spanish
  'contrasenya', // Catalan
  'senha', 'palavra-passe', // Portuguese
  "parola d'ordine", 'parola chiave', // Italian
  'wachtwoord', // Dutch
  'hasło', // Polish
  'lösenord', // Swedish
  'adgangskode', 'kodeord', // Danish
  'passord', // Norwegian
  'salasana', // Finnish
  'parool', // Estonian
  'parole', // Latvian
  'slaptažodis', // Lithuanian
  'heslo', // Czech, Slovak
  'geslo', // Slovenian
  'lozinka', 'лозинка', // Croatian, Serbian
  'jelszó', // Hungarian
  'parolă', // Romanian
  'κωδικός', 'κωδικός πρόσβασης', 'συνθηματικό', // Greek
  'пароль', // Russian, Ukrainian
  'парола', // Bulgarian
  'şifre', 'parola', // Turkish (and Italian, Romanian)
  '密码', '口令', // Chinese (simplified)
  '密碼', // Chinese (traditional)
  'パスワード', // Japanese
  '비밀번호', '암호', // Korean
  'mật khẩu', // Vietnamese
  'kata sandi', // Indonesian
  'كلمة المرور', 'كلمة السر', // Arabic
  'סיסמה', 'סיסמא', // Hebrew
  'पासवर्ड', // Hindi
];

const USERNAME_WORDS = [
  'benutzername', 'benutzer', 'anmeldename', 'nutzername', 'benutzerkennung', // German
  "nom d'utilisateur", 'utilisateur', 'identifiant', // French
  'nombre de usuario', 'usuario', // Spanish
  "nom d'usuari", 'usuari', // Catalan
  'nome de usuário', 'usuário', 'nome de utilizador', 'utilizador', // Portuguese
  'nome utente', 'utente', // Italian
  'gebruikersnaam', 'gebruiker', // Dutch
  'nazwa użytkownika', 'użytkownik', // Polish
  'användarnamn', 'användare', // Swedish
  'brugernavn', 'bruger', // Danish
  'brukernavn', 'bruker', // Norwegian
  'käyttäjätunnus', 'käyttäjänimi', 'käyttäjä', // Finnish
  'kasutajanimi', 'kasutaja', // Estonian
  'lietotājvārds', 'lietotājs', // Latvian
  'naudotojo vardas', 'vartotojo vardas', 'naudotojas', 'vartotojas', // Lithuanian
  'uživatelské jméno', 'uživatel', 'používateľské meno', 'používateľ', // Czech, Slovak
  'uporabniško ime', 'uporabnik', // Slovenian
  'korisničko ime', 'korisnik', 'корисничко име', 'корисник', // Croatian, Serbian
  'felhasználónév', 'felhasználó', // Hungarian
  'nume de utilizator', 'utilizator', // Romanian
  'όνομα χρήστη', 'χρήστης', // Greek
  'имя пользователя', 'пользователь', 'логин', // Russian
  "ім'я користувача", 'користувач', 'логін', // Ukrainian
  'потребителско име', 'потребител', // Bulgarian
  'kullanıcı adı', 'kullanıcı', // Turkish
  '用户名', '用户', '账号', '帐号', // Chinese (simplified)
  '用戶名', '使用者名稱', '用戶', '帳號', // Chinese (traditional)
  'ユーザー名', 'ユーザ名', 'ユーザーid', 'ユーザー', // Japanese
  '사용자 이름', '사용자명', '아이디', // Korean
  'tên người dùng', 'tên đăng nhập', // Vietnamese
  'nama pengguna', 'pengguna', // Indonesian
  'اسم المستخدم', // Arabic
  'שם משתמש', // Hebrew
  'उपयोगकर्ता नाम', // Hindi
];

const URL_WORDS = [
  'webseite', 'webadresse', 'internetseite', 'internetadresse', // German
  'site web', 'site internet', 'adresse web', 'adresse du site', 'lien', // French
  'sitio web', 'sitio', 'página web', 'dirección web', 'enlace', // Spanish
  'lloc web', 'enllaç', // Catalan
  'endereço do site', 'endereço web', 'sítio web', // Portuguese
  'sito web', 'sito', 'indirizzo web', 'collegamento', // Italian
  'webadres', 'webpagina', // Dutch
  'strona www', 'strona internetowa', 'adres www', 'adres strony', 'witryna', // Polish
  'webbplats', 'webbadress', 'webbsida', 'länk', // Swedish
  'hjemmeside', 'websted', // Danish
  'nettside', 'nettsted', 'nettadresse', 'lenke', // Norwegian
  'verkkosivusto', 'verkkosivu', 'verkko-osoite', 'sivusto', 'linkki', // Finnish
  'veebisait', 'veebileht', 'veebiaadress', // Estonian
  'tīmekļa vietne', 'saite', // Latvian
  'svetainė', 'nuoroda', // Lithuanian
  'webová stránka', 'webová adresa', 'odkaz', // Czech, Slovak
  'spletna stran', 'povezava', // Slovenian
  'web stranica', 'web adresa', 'poveznica', 'веб-сајт', // Croatian, Serbian
  'weboldal', 'webcím', 'honlap', // Hungarian
  'adresă web', 'pagină web', // Romanian
  'ιστότοπος', 'ιστοσελίδα', 'σύνδεσμος', // Greek
  'сайт', 'веб-сайт', 'адрес сайта', 'веб-адрес', 'ссылка', // Russian
  'вебсайт', 'адреса сайту', 'посилання', // Ukrainian
  'уебсайт', 'връзка', // Bulgarian
  'web sitesi', 'web adresi', 'bağlantı', // Turkish
  '网址', '网站', '链接', // Chinese (simplified)
  '網址', '網站', '連結', // Chinese (traditional)
  'ウェブサイト', 'サイト', 'リンク', // Japanese
  '웹사이트', '사이트', '링크', // Korean
  'trang web', // Vietnamese
  'situs web', 'situs', 'tautan', // Indonesian
  'الموقع', 'رابط', // Arabic
  'אתר', // Hebrew
  'वेबसाइट', // Hindi
];

const NAME_WORDS = [
  'titel', 'bezeichnung', // German, Dutch, Swedish, Danish
  'titre', 'nom', 'libellé', // French, Catalan
  'título', 'nombre', // Spanish, Portuguese
  'títol', // Catalan
  'nome', 'titolo', // Portuguese, Italian
  'naam', // Dutch
  'tytuł', 'nazwa', // Polish
  'namn', // Swedish
  'navn', 'tittel', // Danish, Norwegian
  'otsikko', 'nimi', // Finnish
  'pealkiri', 'nimetus', // Estonian
  'nosaukums', // Latvian
  'pavadinimas', // Lithuanian
  'název', 'názov', // Czech, Slovak
  'naslov', 'naziv', 'наслов', // Slovenian, Croatian, Serbian
  'név', 'megnevezés', // Hungarian
  'titlu', 'nume', 'denumire', // Romanian
  'τίτλος', 'όνομα', // Greek
  'название', 'заголовок', // Russian
  'назва', // Ukrainian
  'заглавие', 'име', // Bulgarian
  'başlık', 'isim', // Turkish
  '标题', '名称', // Chinese (simplified)
  '標題', '名稱', // Chinese (traditional)
  'タイトル', '名前', // Japanese
  '제목', '이름', // Korean
  'tiêu đề', // Vietnamese
  'judul', 'nama', // Indonesian
  'العنوان', 'الاسم', // Arabic
  'כותרת', 'שם', // Hebrew
  'शीर्षक', 'नाम', // Hindi
];

const NOTES_WORDS = [
  'notizen', 'notiz', 'bemerkungen', 'bemerkung', 'anmerkungen', 'anmerkung', 'kommentare', 'kommentar', // German
  'remarques', 'remarque', 'commentaires', 'commentaire', // French
  'notas', 'nota', 'comentarios', 'comentario', 'observaciones', // Spanish, Portuguese
  'comentaris', // Catalan
  'observações', 'comentários', // Portuguese
  'commenti', 'annotazioni', // Italian
  'notities', 'notitie', 'opmerkingen', 'opmerking', // Dutch
  'notatki', 'notatka', 'uwagi', // Polish
  'anteckningar', 'anteckning', 'kommentarer', // Swedish, Danish, Norwegian
  'noter', 'bemærkninger', // Danish
  'notater', 'merknader', // Norwegian
  'muistiinpanot', 'muistiinpano', 'huomautukset', 'lisätiedot', // Finnish
  'märkmed', 'märkused', // Estonian
  'piezīmes', // Latvian
  'pastabos', // Lithuanian
  'poznámky', 'poznámka', // Czech, Slovak
  'opombe', // Slovenian
  'bilješke', 'napomene', 'белешке', // Croatian, Serbian
  'jegyzetek', 'jegyzet', 'megjegyzések', 'megjegyzés', // Hungarian
  'notițe', // Romanian
  'σημειώσεις', // Greek
  'заметки', 'заметка', 'примечания', 'примечание', 'комментарий', // Russian
  'нотатки', 'примітки', // Ukrainian
  'бележки', // Bulgarian
  'notlar', 'açıklama', // Turkish
  '备注', '笔记', // Chinese (simplified)
  '備註', '筆記', // Chinese (traditional)
  'メモ', '備考', 'ノート', // Japanese
  '메모', '노트', // Korean
  'ghi chú', // Vietnamese
  'catatan', // Indonesian
  'ملاحظات', // Arabic
  'הערות', // Hebrew
  'टिप्पणी', // Hindi
];

const GROUP_WORDS = [
  'ordner', 'gruppe', 'kategorie', // German, Danish
  'dossier', 'groupe', 'catégorie', // French
  'carpeta', 'grupo', 'categoría', // Spanish, Catalan, Portuguese
  'categoria', // Portuguese, Italian
  'cartella', 'gruppo', // Italian
  'groep', 'categorie', // Dutch, Romanian
  'grupa', 'kategoria', // Polish, Croatian, Finnish
  'mapp', 'grupp', 'kategori', // Swedish, Danish, Norwegian
  'mappe', // Danish, Norwegian
  'kansio', 'ryhmä', // Finnish
  'kaust', 'rühm', // Estonian
  'mape', // Latvian
  'aplankas', 'grupė', // Lithuanian
  'složka', 'skupina', 'priečinok', // Czech, Slovak
  'csoport', 'kategória', // Hungarian
  'dosar', 'grup', // Romanian, Turkish, Catalan
  'φάκελος', 'ομάδα', 'κατηγορία', // Greek
  'папка', 'группа', 'категория', // Russian
  'тека', 'група', 'категорія', // Ukrainian
  'klasör', // Turkish
  '文件夹', '分组', '分类', // Chinese (simplified)
  '資料夾', '文件夾', '分組', '分類', // Chinese (traditional)
  'フォルダ', 'フォルダー', 'グループ', 'カテゴリ', 'カテゴリー', // Japanese
  '폴더', '그룹', // Korean
  'thư mục', 'nhóm', // Vietnamese
  'kelompok', // Indonesian
  'مجلد', // Arabic
  'תיקייה', // Hebrew
  'फ़ोल्डर', // Hindi
];

export const COLUMN_RULES = Object.freeze([
  ['password', /^(login[\s_]?)?(password|passphrase)$|^pass$|^pwd$|^passwd$|^secret$/i, PASSWORD_WORDS],
  ['totp', /totp|otpauth|^otp([\s_]?(secret|auth|url|key))?$|2fa|one[\s-]?time|authenticator/i],
  [
    'username',
    /^(login[\s_]?)?user([\s_]?(name|id))?$|^login$|^account$|^member$|^e[\s-]?mail$|^email$|^sign[\s-]?in$/i,
    USERNAME_WORDS,
  ],
  [
    'url',
    /^(login[\s_]?)?ur[il]s?$|^web[\s_]?site([\s_]?address)?$|^website$|^web[\s_]?address$|^site$|^host(name)?$|^link$|^domain$/i,
    URL_WORDS,
  ],
  ['name', /^(item|display|account|entry|login)?[\s_]?(name|label|title)$|^title$|^name$|^label$/i, NAME_WORDS],
  ['notes', /^notes?$|^extra$|^comments?$|^memo$|^description$|^remarks?$|^secure[\s_]?note$/i, NOTES_WORDS],
  ['group', /^folder$|^group(ing)?$|^category$|^collection$|^vault$|^path$|^tags?$/i, GROUP_WORDS],
  ['favorite', /^fav(ou?rite)?$|^starred?$|^star$/i],
  [
    'ignore',
    /^(guid|uuid|id|type|icon|reprompt|http[\s_]?realm|form[\s_]?action[\s_]?origin|match[\s_]?url|android[\s_]?app|created|modified|last[\s_]?modified|time[\s_]?\w+|revision|archived|scope|window[\s_]?title)$/i,
  ],
].map(([target, english, words]) =>
  Object.freeze({ target, pattern: words ? withWords(english, words) : english }),
));

// A column name as the rules read it: trimmed and lower-cased.
export const foldName = (name) => String(name).trim().toLowerCase();

// The target of the first rule that matches a name, or null when none does.
export function columnTarget(raw) {
  const name = foldName(raw);
  const rule = COLUMN_RULES.find((r) => r.pattern.test(name));
  return rule ? rule.target : null;
}

// The first rule that matches decides; a target other than `ignore` goes to the first
// name that claims it, and a later claimant becomes a custom field.
export function mapColumns(names) {
  const taken = new Set();
  return names.map((raw) => {
    const target = columnTarget(raw);
    if (target === null) return 'field';
    if (target === 'ignore') return 'ignore';
    if (taken.has(target)) return 'field';
    taken.add(target);
    return target;
  });
}

// The column whose cells hold "label: value" lines, one custom field each.
export const FIELDS_COLUMN = 'fields';

// The distinct known columns that a row of cells names: the targets of the rules its
// cells match (`ignore` included) and the fields column.
export function namedColumns(cells) {
  const named = new Set();
  for (const cell of cells) {
    const target = foldName(cell) === FIELDS_COLUMN ? FIELDS_COLUMN : columnTarget(cell);
    if (target !== null) named.add(target);
  }
  return named;
}

// What a cell holds when it is a value rather than the name of a column: an address
// ("://", or a host name with a dotted domain), an e-mail address, an IP address, a
// number (digits with separators: amounts, dates, times, PINs), a character that
// passwords use and column names do not, a line break, a sentence or a long text.
// Column names are a few short words: "Login Name", "login_uri", "!group_id", "2fa",
// "username2", "Favourite?".
const VALUE_SHAPES = [
  /:\/\//,
  /@/,
  /(^|[^\w.])[a-z0-9-]+(\.[a-z0-9-]+)*\.[a-z]{2,}(?![\w.])/i,
  /(^|[^\d.])\d{1,3}(\.\d{1,3}){3}(?![\d.])/,
  /^\[?[0-9a-f]{0,4}(:[0-9a-f]{0,4}){2,}(%\w+)?\]?$/i,
  /^[-+]?[\d\s.,:/]*\d[\d\s.,:/-]*$/,
  /[$%^*=~|\\{}<>;"`[\]]|.!|\?./,
  /[\r\n]/,
];
const MAX_NAME_WORDS = 4;
const MAX_NAME_LENGTH = 40;
const SENTENCE_END = /[.!?](\s|$)/;

export function readsAsValue(cell) {
  const text = String(cell).trim();
  if (text.length > MAX_NAME_LENGTH) return true;
  const words = text === '' ? 0 : text.split(/\s+/).length;
  if (words > MAX_NAME_WORDS || (words >= 3 && SENTENCE_END.test(text))) return true;
  return VALUE_SHAPES.some((shape) => shape.test(text));
}
