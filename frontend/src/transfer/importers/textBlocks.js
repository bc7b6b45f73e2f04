// Text exports of "Label: value" blocks, one block an entry, as Kaspersky Password
// Manager writes them:
//
//   Websites
//
//   Website name: Mail
//   Website URL: https://mail.example
//   Login: ada
//   Password: …
//   Comment: first line
//   second line
//
//   ---
//
// KeePassX writes its groups as lines of their own ("*** Group: Internet ***") and
// indents its blocks, a comment's later lines deeper than the labels; scripts over a
// password store write each entry's path, its password on the first line under it,
// then "login:", "url:" and other lines:
//
//   Email/mail.example.org
//   Mailb0x!Fern
//   login: helen@example.org
//
// gopass prints the command it ran ("gopass show websites/ebay.com") and
// "Secret: websites/ebay.com" above an entry: the entry's path, as above; a "---"
// under the password, above the body's "key: value" lines, parts nothing.
//
// Entries are parted by lines of dashes, or by blank lines in a file that has none;
// lines that each name a login and its password ("Facebook Login: ana Password: …")
// are an entry each.
// What a line without a label is (see `readLabelValues` for the lines under a label):
// - a line alone (a paragraph of its own) that names a kind of entry ("Websites",
//   "Credit cards", "Notizen") heads the entries under it, shown as their "Kind";
// - a path above an entry ("== email/posteo.de", "[email/posteo.de]",
//   "email/posteo.de:", or a bare "email/posteo.de" with a line under it) is its title
//   and folder, the line under it its password, whole, unless it starts a label the
//   reader knows (see `passwordUnder`); in a store's dump "github.com" above an entry
//   is a path too, and a path may hold blanks ("Personal/My Bank");
// - under a title before a colon ("Amazon:") a label the reader knows may stand
//   before a blank, without a colon ("pw Ama!Zon-Uk3");
// - the first line of an entry, alone right above its labels, is its title when it
//   is a few words ("Home WiFi", "## Router", "Amazon:"), none of its labels names
//   one, and something says it is no password (see `takenForTitle`): a title's mark,
//   a kind of entry, a label that names the entry's password, or, in a file of
//   several entries, any words but lower-case ones ("Doctor" over "phone: …"); else
//   it is its password when no label the table knows names one ("correct horse
//   battery" over "login: bob", as a store writes it; "db password: …" names
//   another's), else a hidden field. Such a title alone in its paragraph heads the
//   labelled lines a blank line under it, in a file parted by dashes too, unless it
//   stands under a label without a value ("Password:"), whose value it is;
// - any other paragraph without labels belongs to the entry above it: to its note
//   when its last value was the note, else a hidden field; before the first entry it
//   is a hidden field "Heading" of that entry.

import { columnTarget, foldName, spellings } from './columns.js';
import { DraftList, newDraft, remembering, setColumnValue } from './common.js';
import { OLD_MARK } from './csv.js';
import { SEPARATORS } from './csvRows.js';
import { labelLine, placeValues, readLabelValues, splitLabels, takesLines } from './labelLines.js';
import { OTPAUTH, PASSWORD_WORDS, lazily, namesSecret, rememberingUpTo } from './names.js';
import { seedAsWritten } from './otp.js';

// How many labels' answers a read keeps at most.
const REMEMBERED_LABELS = 10_000;

// `labelLine` of a line, remembered for the two lines asked last: a paragraph's first
// lines are asked about several times as it is read. `forgetLines` lets them go.
let askedLine = null;
let askedLabel = null;
let askedBefore = null;
let askedBeforeLabel = null;
function lineLabel(line) {
  if (line === askedLine) return askedLabel;
  if (line === askedBefore) return askedBeforeLabel;
  askedBefore = askedLine;
  askedBeforeLabel = askedLabel;
  askedLine = line;
  askedLabel = labelLine(line);
  return askedLabel;
}
function forgetLines() {
  askedLine = null;
  askedBefore = null;
}

const SEPARATOR = /^(-{3,}|={3,})$/;
// The first and the last line of a key's armour ("-----BEGIN OPENSSH PRIVATE KEY-----").
const ARMOUR_BEGIN = /^-{4,5} ?BEGIN [A-Z0-9 ]/;
const ARMOUR_END = /^-{4,5} ?END [A-Z0-9 ]/;
// KeePassX's group line.
const GROUP_LINE = /^\*{3}\s*Group:(.*)\*{3}$/i;
// A path above an entry, marked as one: "== email/posteo.de" (with "==" after it or
// not) or "[email/posteo.de]".
const MARKED_PATH = /^(?:={2}\s*([^=\s][^=]*?)\s*(?:={2,})?|\[([^\]\s][^\]]*)\])$/;
// A path that is one only with a password line under it: no blanks, a "/" between
// its parts, a colon after it or not ("email/posteo.de:", "Email/mail.example.org").
const BARE_PATH = /^([^\s:/]+(?:\/[^\s:/]+)+):?$/;
// In a store's dump a part of a path may hold blanks between its words
// ("Personal/My Bank").
const SPACED_PATH = /^([^\s:/](?:[^:/]*[^\s:/])?(?:\/[^\s:/](?:[^:/]*[^\s:/])?)+):?$/;
// An entry at the top of a store ("github.com", "github.com:"): a path only in a file
// whose other entries begin with paths.
const TOP_PATH = /^([^\s:/]+):?$/;
// What an entry at the top of a store is named, that tells the file for a store's
// dump: a host's name ("github.com") or a word ("gmail").
const HOST_NAME = /^(?:[\p{L}\p{N}-]+\.)+\p{L}{2,}$/u;
const MAX_PATH_LENGTH = 200;

// The kinds of entry a heading may name, in the column table's languages: shown as
// the entry's "Kind". A heading that names none of them may be anything, a password
// too, and is kept out of sight.
const KIND_WORDS = [
  // English
  'logins?', 'web ?sites?', 'sites?', 'web accounts?', 'applications?', 'apps?', 'programs?',
  '(credit |debit |payment |bank )?cards?', 'bank accounts?', 'banking', 'wi-fi( passwords?| networks?)?',
  'wireless( networks?)?', 'servers?', 'databases?', '(secure )?notes?', 'identity', 'identities',
  '(other )?accounts?', 'e-mail( accounts?)?', '(software )?licen(c|s)es?', 'passports?', "driver's licen(c|s)es?",
  'driving licen(c|s)es?', 'memberships?', '(health )?insurance', 'social security( numbers?)?', 'ssh keys?',
  'api keys?', 'passwords?', 'addresses', 'address', 'contacts?', 'documents?', 'personal info(rmation)?',
  'instant messengers?', '(crypto )?wallets?', 'id cards?', 'ids?',
  // German
  'webseiten?', 'anwendungen', 'anwendung', 'programme?', '(andere |sonstige )?konten', 'konto', 'anmeldungen',
  'anmeldedaten', 'zugangsdaten', '(kredit|zahlungs)?karten?', 'bankkont(o|en)', 'wlan', 'datenbank(en)?',
  '(sichere )?notiz(en)?', 'identität(en)?', 'e-mail-kont(o|en)', '(software)?lizenz(en)?', 'reisepass',
  'reisepässe', 'führerschein', 'mitgliedschaft(en)?', 'versicherung(en)?', 'adressen', 'kontakte', 'dokumente',
  'passwörter', 'kennwörter',
  // French
  'sites web', 'site web', 'autres comptes', 'comptes?', 'identifiants?', 'connexions?',
  'cartes? (de crédit|bancaires?)', 'cartes?', 'comptes? bancaires?', 'serveurs?', 'bases? de données',
  'notes? sécurisées?', 'identités?', 'comptes? (e-mail|de messagerie)', 'licences? (de logiciels?|logicielles?)',
  'passeports?', 'permis de conduire', 'adhésions?', 'assurances?', 'adresses?', 'mots de passe',
  // Spanish
  'sitios( web)?', 'sitio web', 'aplicaciones', 'aplicación', 'otras cuentas', 'cuentas?', 'inicios de sesión',
  'tarjetas?( de crédito)?', 'cuentas? bancarias?', 'servidor(es)?', 'bases? de datos', 'notas?( seguras?)?',
  'identidad(es)?', 'cuentas? de correo', 'licencias?( de software)?', 'pasaportes?', 'contraseñas',
  // Italian
  'siti( web)?', 'sito web', 'applicazion(i|e)', 'altri account', 'account', 'accessi', 'carte? di credito',
  'carte?', 'conti bancari', 'conto bancario', 'note( sicure)?', 'nota( sicura)?', 'identità', 'account e-mail',
  'licenz(a|e)( software)?', 'passaport(o|i)',
  // Portuguese
  'aplicativos?', 'aplicações', 'aplicação', 'outras contas', 'contas?', 'cartões( de crédito)?',
  'cartão( de crédito)?', 'contas? bancárias?', 'bancos? de dados', 'identidades?', 'contas? de e-mail',
  'licenças?( de software)?', 'senhas',
  // Dutch
  'applicaties?', 'toepassingen', 'andere accounts', 'aanmeldingen', 'creditcards?', 'kaarten',
  'bankrekening(en)?', '(beveiligde )?notities?', 'identiteit(en)?', 'e-mailaccounts?', '(software)?licenties?',
  'paspoort(en)?', 'rijbewijs', 'wachtwoorden',
  // Polish
  'strony( internetowe)?', 'witryny', 'aplikacje', 'aplikacja', 'inne konta', 'konta', 'loginy',
  'karty( kredytowe| płatnicze)?', 'karta( kredytowa)?', 'konta bankowe', 'konto bankowe', 'serwery?',
  'bazy? danych', '(bezpieczne )?notatki', 'notatka', 'tożsamości', 'tożsamość', 'konta e-mail',
  'licencje( oprogramowania)?', 'paszporty?', 'hasła',
  // Swedish, Danish, Norwegian
  'webbplats(er)?', 'webbsidor', 'websteder', 'nettsteder', 'hjemmesider', 'appar', 'program(mer)?',
  'applikationer', 'applikasjoner', 'andra konton', 'andre (konti|kontoer)', 'konton', 'konti', 'kontoer',
  'inloggningar', 'pålogginger', 'kreditkort', 'kort', 'bankkonton?', 'bankkonti', 'bankkontoer', 'servrar',
  'servere', 'databaser', '(säkra )?anteckningar', 'anteckning', '(sikre )?noter', '(sikre )?notater',
  'identiteter', 'e-postkonton?', 'e-mailkonti', 'e-postkontoer', '(programvaru)?licenser', 'lisenser', 'pass',
  'pas', 'lösenord', 'adgangskoder', 'passord',
  // Finnish
  'verkkosivustot', 'sivustot', 'sovellukset', 'muut tilit', 'tilit', 'kirjautumiset', 'luottokortit',
  'kortit', 'pankkitilit', 'palvelimet', 'tietokannat', '(suojatut )?muistiinpanot', 'henkilöllisyydet',
  'identiteetit', 'sähköpostitilit', 'lisenssit', 'passit', 'salasanat',
  // Czech
  'webové stránky', 'weby', 'aplikace', 'ostatní účty', 'účty', 'přihlášení', '(kreditní |platební )?karty',
  'bankovní účty', 'servery', 'databáze', '(zabezpečené )?poznámky', 'identity', 'e-mailové účty', 'licence',
  'pasy', 'hesla',
  // Russian, Ukrainian
  'веб-сайты', 'сайты', 'приложения', 'другие уч(е|ё)тные записи', 'уч(е|ё)тные записи', 'логины',
  '(кредитные |банковские )?карты', 'банковские сч(е|ё)та', 'серверы', 'базы данных', '(защищ(е|ё)нные )?заметки',
  'личные данные', 'удостоверения', 'почтовые ящики', 'лицензии', 'паспорта?', 'пароли',
  'веб-сайти', 'сайти', 'застосунки', 'програми', 'інші облікові записи', 'облікові записи',
  '(кредитні |банківські )?картки', 'банківські рахунки', 'сервери', 'бази даних', '(захищені )?нотатки',
  'особисті дані', 'ліцензії', 'паспорти?', 'паролі',
  // Turkish
  'web siteleri', 'siteler', 'uygulamalar', 'diğer hesaplar', 'hesaplar', 'girişler', 'kredi kartları',
  'kartlar', 'banka hesapları', 'sunucular', 'veritabanları', '(güvenli )?notlar', 'kimlikler',
  'e-posta hesapları', 'lisanslar', 'pasaportlar', 'şifreler', 'parolalar',
  // Chinese
  '网站', '網站', '网页', '应用', '应用程序', '應用程式', '其他(帐|账)户', '其他帳戶', '(帐|账|帳)户', '帳戶', '登录',
  '登录信息', '信用卡', '银行卡', '银行(帐|账)户', '銀行帳戶', '无线网络', '服务器', '伺服器', '数据库', '資料庫',
  '(安全)?笔记', '(安全)?筆記', '备注', '身份', '身分', '电子邮件(帐|账)户', '邮箱', '(软件)?许可证', '护照',
  '護照', '密码', '密碼',
  // Japanese
  'ウェブサイト', 'webサイト', 'サイト', 'アプリケーション', 'アプリ', 'その他のアカウント', 'アカウント', 'ログイン',
  'クレジットカード', 'カード', '銀行口座', 'サーバー?', 'データベース', '(セキュア)?メモ', 'ノート', '身元情報',
  'id情報', 'メールアカウント', '(ソフトウェア)?ライセンス', 'パスポート', 'パスワード',
  // Korean
  '웹 ?사이트', '사이트', '애플리케이션', '앱', '기타 계정', '계정', '로그인', '신용 ?카드', '카드', '은행 계좌',
  '계좌', '와이파이', '서버', '데이터베이스', '(보안 )?메모', '노트', '신원', '이메일 계정',
  '(소프트웨어 )?라이선스', '여권', '비밀번호',
];
const kindPattern = lazily(() => new RegExp(`^(?:${KIND_WORDS.map(spellings).join('|')})$`, 'u'));
const MAX_KIND_LENGTH = 60;

// Whether a line names a kind of entry (see KIND_WORDS), a colon after it or not.
export function namesKind(line) {
  const text = foldName(line).replace(/:$/, '').trim();
  return text !== '' && text.length <= MAX_KIND_LENGTH && kindPattern().test(text);
}

// The section headings Kaspersky Password Manager writes.
const KASPERSKY_SECTIONS = new Set(['websites', 'applications', 'other accounts']);

// Labels the column table does not know, and the ones these files use otherwise.
const TEXT_LABELS = new Map([
  ['website name', 'name'],
  ['application', 'name'],
  ['website url', 'url'],
  ['website', 'url'],
  ['login', 'username'],
  ['comment', 'notes'],
  ['text', 'notes'],
  ['name der website', 'name'],
  ['website-url', 'url'],
  ['anwendung', 'name'],
  ['anmeldung', 'username'],
  ['kommentar', 'notes'],
  ['登录密码', 'password'],
  ['id', 'username'],
  ['メール', 'username'],
]);

// Slots a label fills while they are empty; notes add up.
const SLOTS = new Set(['name', 'username', 'password', 'url', 'totp', 'group']);

// The title and folder a path names: its last part and the parts before it.
function readPath(path) {
  const parts = path.split('/').map((part) => part.trim()).filter((part) => part !== '');
  return { name: parts.pop() ?? '', folder: parts.join('/') };
}

// The path a line names when it is marked as one, else null.
function markedPath(line) {
  const text = line.trim();
  if (text.length > MAX_PATH_LENGTH) return null;
  const match = MARKED_PATH.exec(text);
  return match === null ? null : readPath(match[1] ?? match[2]);
}

// The path a line names when it is a path with a line under it (see BARE_PATH; in a
// store's dump, `dump`, SPACED_PATH too, and with `top` TOP_PATH), else null.
function barePath(line, dump = false, top = dump) {
  const text = line.trim();
  if (text.length > MAX_PATH_LENGTH || text.includes('://')) return null;
  const match = BARE_PATH.exec(text) ?? (dump ? SPACED_PATH.exec(text) : null) ?? (top ? TOP_PATH.exec(text) : null);
  return match === null ? null : readPath(match[1]);
}

// A heading's lines as one text.
const paragraphText = (lines) => lines.map((line) => line.trim()).join('\n');

// The headings of an entry with none above it: one list for all of them.
const NO_HEADINGS = Object.freeze([]);

// Reads the file's lines into entries: { kind, folder, name, first, title,
// values, headings } where `first` is the line taken for the password unless a label
// names one, `title` the title that line names when it stands alone above the labels
// (see `titleOf`), `values` what `readLabelValues`
// reads, `headings` the paragraphs without labels above the file's first entry. Each
// entry is handed to `onEntry` once it is read whole (when the next one starts, or
// the file ends), so that a large file's entries are not all held at once.
class EntryReader {
  constructor(onEntry) {
    this.onEntry = onEntry;
    // the entry read last, which lines further down may still add to
    this.last = null;
    this.entry = null;
    this.kind = '';
    this.folder = '';
    this.pending = [];
    this.sections = [];
  }

  // An entry of its own, under the section and folder read so far.
  start() {
    const entry = {
      kind: this.kind,
      folder: this.folder,
      name: '',
      first: null,
      title: null,
      values: [],
      headings: this.pending.length === 0 ? NO_HEADINGS : this.pending,
      indent: null,
      path: false,
    };
    if (this.pending.length > 0) this.pending = [];
    if (this.last !== null) this.onEntry(this.last);
    this.last = entry;
    this.entry = entry;
    return entry;
  }

  // A line that parts entries (dashes, a blank line in a file without them).
  part() {
    this.entry = null;
  }

  // KeePassX's group line: the folder of the entries under it.
  group(name) {
    this.folder = name.trim();
    this.entry = null;
  }

  section(line) {
    this.kind = line.trim().replace(/:$/, '').trim();
    this.sections.push(this.kind);
    this.entry = null;
  }

  // One paragraph: lines between blank lines, dashes or group lines. `dump`: whether
  // the file is a store's dump (see `pathAbove`).
  paragraph(lines, dump = false) {
    const path = pathAbove(lines, dump);
    if (path !== null) {
      const entry = this.start();
      entry.path = true;
      entry.name = path.name;
      if (path.folder !== '') entry.folder = path.folder;
      // the line under the path is the password, whole, whatever it holds (see
      // `passwordUnder`)
      const password = passwordUnder(lines);
      entry.first = password ? lines[1] : '';
      this.read(entry, lines.slice(password ? 2 : 1));
      return;
    }
    // a title before a colon alone ("Amazon:") names no value: it is kept as a line
    const alone = lines.length === 1 && namesEntry(lines[0]);
    const firstLabel = alone ? -1 : lines.findIndex((line) => lineLabel(line) !== null);
    if (firstLabel < 0 && lines.length === 1 && namesKind(lines[0])) {
      this.section(lines[0]);
    } else if (firstLabel < 0) {
      this.attach(lines);
    } else if (this.entry !== null && !startsEntry(lines, firstLabel)) {
      // a paragraph further down an entry of a file parted by dashes
      this.attach(lines.slice(0, firstLabel));
      this.readLabels(this.entry, lines.slice(firstLabel));
    } else if (firstLabel === 1 && namesKind(lines[0]) && (titleOf(lines[0]) === null || namesTitle(lines))) {
      this.section(lines[0]);
      this.read(this.start(), lines.slice(1));
    } else {
      this.read(this.start(), lines);
    }
  }

  // The lines of an entry: those above its first label are its first line (see
  // `first`; a line alone there may be its title, see `title`) and a hidden field,
  // the rest its labels' values. A first line "Amazon:" over labelled lines, a label
  // the reader does not know and no value, is such a line too.
  read(entry, lines) {
    let firstLabel = lines.findIndex((line) => lineLabel(line) !== null);
    if (firstLabel < 0) firstLabel = lines.length;
    const titled = firstLabel === 0 && entry.first === null && lines.length > 1 && namesEntry(lines[0]);
    if (titled && lineLabel(lines[1]) !== null) {
      firstLabel = 1;
    }
    let lead = lines.slice(0, firstLabel);
    if (lead.length > 0 && entry.first === null) {
      entry.first = lead[0].trim();
      if (lead.length === 1 && firstLabel < lines.length) {
        entry.title = titleOf(lead[0]);
      }
      lead = lead.slice(1);
    }
    if (lead.length > 0) readLabelValues(lead, { continues: () => true }, entry.values);
    if (firstLabel < lines.length) this.readLabels(entry, lines.slice(firstLabel));
  }

  // Labelled lines and the lines that go on with them. A line indented deeper than
  // the paragraph's first label starts none: it goes on with the value above it,
  // unless its label names a secret ("PIN: 4821" among a comment's lines), which is
  // set aside as a value of its own. A secret's number ("PIN: 2231") takes no line
  // under it: such a line is a hidden value of its own, the number kept as written.
  readLabels(entry, lines) {
    let indent = null;
    const labelOf = (line) => {
      const found = lineLabel(line);
      if (found === null) return null;
      if (indent === null) indent = found.indent;
      if (found.indent <= indent) return found;
      return found.label !== '' && namesSecret(found.label) ? { ...found, aside: true } : null;
    };
    // a secret's number on its label's line ("PIN: 2231") is that line alone
    const continues = ({ label, lines: held }) =>
      takesLines(label, label === '' ? null : labelTarget(label)) &&
      !(held.length === 1 && SECRET_NUMBER.test(held[0].trim()) && label !== '' && namesSecret(label));
    readLabelValues(lines, { continues, labelOf, splits: splitsLine }, entry.values);
  }

  // Lines without labels after an entry: its note goes on with them when its last
  // value was the note; otherwise they are a hidden field. Before the first entry
  // they are the heading of that entry, hidden.
  attach(lines) {
    if (lines.length === 0) return;
    const entry = this.last;
    if (entry === null) {
      this.pending.push(paragraphText(lines));
      return;
    }
    const last = entry.values[entry.values.length - 1];
    if (last !== undefined && !last.otp && last.label !== '' && labelTarget(last.label) === 'notes') {
      last.lines.push('');
      for (const line of lines) last.lines.push(line);
    } else {
      entry.values.push(unnamedValue(lines));
    }
  }

  // Hands on the last entry; headings of a file without entries make one.
  finish() {
    if (this.pending.length > 0) this.start();
    if (this.last !== null) this.onEntry(this.last);
    this.last = null;
  }
}

// A number a secret's label names on its line ("PIN: 2231", "CVV: 123").
const SECRET_NUMBER = /^\d{3,12}$/;

const unnamedValue = (lines) => ({ label: '', lines: [...lines], open: false, otp: false });

// A title line: a few words, each of letters or of digits alone ("Home WiFi",
// "Router 2"), alone, in a Markdown heading ("## Router"), after a mark a list's
// heading takes ("■メルカリ"), before a colon ("Amazon:") or in lenticular brackets
// ("【楽天】"). A word that mixes letters with digits or signs ("sunshine88",
// "Kq8#river") is a password's, and so may be a run of more words (a passphrase).
const TITLE_MARK = /^(?:#{1,6}\s+|[■□◆◇●○★☆▶▷◎]\s*)/u;
const TITLE_WORD = /^(?:[\p{L}\p{M}]+|\p{N}+)$/u;
const MAX_TITLE_WORDS = 3;
const MAX_TITLE_LENGTH = 60;

// The title a line names (see TITLE_WORD), else null.
function titleOf(line) {
  const text = line.trim().replace(TITLE_MARK, '').replace(/:$/, '').replace(/^【(.*)】$/u, '$1').trim();
  if (text === '' || text.length > MAX_TITLE_LENGTH) return null;
  const words = text.split(/\s+/);
  return words.length <= MAX_TITLE_WORDS && words.every((word) => TITLE_WORD.test(word)) ? text : null;
}

// Whether a line is a title before a colon ("Amazon:"): a label the reader does not
// know, with no value after it.
function namesEntry(line) {
  const found = lineLabel(line);
  return found !== null && found.rest.trim() === '' && labelTarget(found.label) === null && titleOf(line) !== null;
}

// Whether a line is marked as a title (see TITLE_MARK; before a colon or in
// lenticular brackets): it heads the lines under it, as no password does.
function markedTitle(line) {
  const text = line.trim();
  return TITLE_MARK.test(text) || text.endsWith(':') || /^【.*】$/u.test(text);
}

// Whether a line alone above labelled lines (`lines`, it among them or not) is their
// title: a line of a few words with a letter among them (see `titleOf`; a line of
// digits may be a PIN) where no label names a title, and there is evidence it is no
// password (see `titleBy`). Else it may be the password, as a store writes it first
// ("correct horse battery" over "login: bob"), and is kept out of sight.
function takenForTitle(line, lines) {
  return titleOf(line) !== null && !namesTitle(lines) && titleBy(line, secretNamed(labelsOf(lines)));
}

// Whether a title line (see `titleOf`) holds a letter and is marked as a title, names
// a kind of entry, or stands above labels that name the entry's secret (`named`, see
// `secretNamed`).
const titleBy = (line, named) => /\p{L}/u.test(line) && (named || markedTitle(line) || namesKind(line));

// Whether labels name an entry's secret, so that a line alone above them is not it:
// one names the password (see `namesPasswordWord` too) or a code that stands for it
// ("Passcode", "Access code", "Code d'accès"); or they name no user name or address,
// as a login's would, and one names a secret ("PIN", "Key", "Recovery phrase"), which
// such an entry (a phone, a network, a card) holds in a password's stead. A PIN or a
// one-time password beside a user name does not stand for the password: a store's
// entry keeps them under its password line.
const PIN_NAME = /(?<![\p{L}])(?:pin|puk|пин)(?![\p{L}])/iu;
function secretNamed(labels) {
  let secret = false;
  let login = false;
  for (const label of labels) {
    const target = labelTarget(label);
    if (target === 'password' || namesPasswordWord(label)) return true;
    if (target === 'username' || target === 'url') login = true;
    else if (namesSecret(label)) {
      if (target !== 'totp' && !PIN_NAME.test(label)) return true;
      secret = true;
    }
  }
  return secret && !login;
}

// The labels of the lines, a line of several labels parted at each.
function labelsOf(lines) {
  const labels = [];
  for (const line of lines) {
    const found = lineLabel(line);
    if (found !== null) for (const part of splitLine(found)) if (part.label !== '') labels.push(part.label);
  }
  return labels;
}

// Whether a paragraph further down an entry of a file parted by dashes starts an
// entry of its own: its first line is the title of the labelled lines under it (see
// `takenForTitle`: "Amazon:" or "Netflix" over "Login: …" and "Password: …").
function startsEntry(lines, firstLabel) {
  if (lines.length < 2) return false;
  if (firstLabel === 1) return takenForTitle(lines[0], lines);
  return firstLabel === 0 && namesEntry(lines[0]) && lineLabel(lines[1]) !== null && takenForTitle(lines[0], lines);
}

// A label the column table does not know that ends in its language's word for a
// password ("ログインパスワード", a log-in's password; "Bank-Kennwort"; "Admin password")
// names the password when no other label does; an old password's ("Old password",
// "Passwort alt") does not. The word ends the label, after a sign or a blank, or
// after a word of a script that writes none between words, or ends a compound of a
// language that writes its compounds as one word ("Anmeldepasswort",
// "Toegangswachtwoord").
const UNSPACED_SCRIPT = String.raw`\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Hangul}`;
const COMPOUND_PASSWORD_WORDS = ['passwort', 'kennwort', 'wachtwoord', 'lösenord', 'adgangskode', 'kodeord', 'passord', 'salasana'];
const passwordWordEnd = lazily(() => {
  const word = ['password', 'passphrase', ...PASSWORD_WORDS].map(spellings).join('|');
  const compound = COMPOUND_PASSWORD_WORDS.map(spellings).join('|');
  return new RegExp(String.raw`(?:[^\p{L}\p{M}\p{N}]|(?<=[${UNSPACED_SCRIPT}]))(?:${word})$|(?<=\p{L})(?:${compound})$`, 'u');
});
const OLD_WORD = new RegExp(`(?:^|[^\\p{L}\\p{M}])(?:${OLD_MARK})(?![\\p{L}\\p{M}])`, 'u');
const namesPasswordWord = rememberingUpTo(REMEMBERED_LABELS, (label) => {
  const name = foldName(label);
  // the word and the sign before it end the label: its end is all there is to read
  return labelTarget(label) === null && passwordWordEnd().test(name.slice(-PASSWORD_WORD_TAIL)) && !OLD_WORD.test(name);
});
// Longer than any password word with the sign before it, written with its accents
// as marks of their own.
const PASSWORD_WORD_TAIL = 2 * Math.max(...PASSWORD_WORDS.map((word) => word.length)) + 1;

// The labels that part a line of several ("Login: ada Password: …"): a user name, a
// password, an address, a one-time password, and a word that names a secret ("PIN";
// a run of words may be a value's end before it: "ada PIN").
const PARTING_TARGETS = new Set(['username', 'password', 'url', 'totp']);
const partsLine = rememberingUpTo(
  REMEMBERED_LABELS,
  (label) => PARTING_TARGETS.has(labelTarget(label)) || (!/\s/.test(label) && namesSecret(label)),
);
// A secret's value is kept whole: it is not parted at a label inside it.
const keptWhole = rememberingUpTo(
  REMEMBERED_LABELS,
  (label) => labelTarget(label) === 'password' || namesSecret(label),
);
const splitLine = (found) => splitLabels(found, partsLine, keptWhole);
// The same for `readLabelValues`: null for a line without a colon after its label's,
// which holds no further label.
const splitsLine = (found) => (found.rest.includes(':') ? splitLine(found) : null);

// Whether a label of the lines names the entry's title ("Website name: Mail"): a line
// of a kind right above them then heads a section ("Websites"), else it is the title
// ("Bank card").
function namesTitle(lines) {
  return lines.some((line) => {
    const found = lineLabel(line);
    return found !== null && labelTarget(found.label) === 'name';
  });
}

// Whether a line starts a label the reader knows (a user name, an address...).
function knownLabelLine(line) {
  const found = lineLabel(line);
  return found !== null && labelTarget(found.label) !== null;
}

// Whether a line may name a path (see `markedPath`, `barePath`) or an entry at the
// top of a store (see `topEntry`): none of them holds a colon but at its end, unless
// it is marked as a path. Most paragraphs begin with a labelled line, and are told so
// without a look at the line under it.
function mayBePath(line) {
  const text = line.trim();
  const colon = text.indexOf(':');
  return colon < 0 || colon === text.length - 1 || text[0] === '=' || text[0] === '[';
}

// The path a paragraph's first line names (see MARKED_PATH, BARE_PATH), else null. A
// bare path needs a line under it that starts no label; in a store's dump (`dump`)
// one that starts no label the reader knows will do (a password "correct:horse"), and
// so does one whose label a later line names again (see `passwordUnder`) under a path
// of several parts; there a path may hold blanks (SPACED_PATH), and a path of a single
// part (TOP_PATH) is one too. A line above "login: …" alone is no path but the
// entry's first line.
function pathAbove(lines, dump = false) {
  if (!mayBePath(lines[0])) return null;
  const marked = markedPath(lines[0]);
  if (marked !== null) return marked;
  if (lines.length < 2) return null;
  const under = lineLabel(lines[1]);
  if (under === null) return barePath(lines[0], dump);
  if (!dump) return null;
  if (targetUnderPath(under) === null) return barePath(lines[0], true);
  const path = barePath(lines[0], true, false);
  return path !== null && passwordUnder(lines) ? path : null;
}

// What the label a line under a path starts names (see `labelTarget`), else null. A
// label names a one-time password there only with one for its value (an otpauth
// address or a seed, see `seedAsWritten`): the names of one-time passwords are matched
// anywhere in a label ("login_totp"), and a store's password may hold one before a
// colon ("Sx2fAO4K12SU9:a9be").
function targetUnderPath(found) {
  if (found === null) return null;
  const target = labelTarget(found.label);
  if (target !== 'totp') return target;
  const value = found.rest.trim();
  return OTPAUTH.test(value) || seedAsWritten(value) !== '' ? target : null;
}

// Whether the line under a path is the entry's password, whole, whatever it holds: a
// store writes its password there. An otpauth line is not, and neither is a line that
// starts a label the reader knows ("user: admin", see `targetUnderPath`), unless a
// later line of the entry names that label's value again ("user:Gmail99" over
// "login: bob": two user names).
function passwordUnder(lines) {
  if (lines.length < 2 || OTPAUTH.test(lines[1].trim())) return false;
  const target = targetUnderPath(lineLabel(lines[1]));
  if (target === null) return true;
  return lines.slice(2).some((line) => {
    const later = lineLabel(line);
    return later !== null && labelTarget(later.label) === target;
  });
}

// Whether a paragraph is an entry at the top of a store, as its dump writes it: a
// name (see HOST_NAME, or a word), its password on a line without a label, then
// labelled lines none of which names a password.
function topEntry(lines) {
  if (lines.length < 3 || lineLabel(lines[1]) !== null || lineLabel(lines[2]) === null) return false;
  const name = lines[0].trim().replace(/:$/, '');
  if (name.length > MAX_PATH_LENGTH) return false;
  if (!HOST_NAME.test(name) && !(TITLE_WORD.test(name) && /\p{L}/u.test(name))) return false;
  return !labelsOf(lines).some((label) => labelTarget(label) === 'password');
}

// Whether the file is a store's dump, by its paragraphs (the `lines` of its steps,
// see `readEntries`): some of its paragraphs of two lines or more begin with a path
// of several parts over a line that starts no label the reader knows there (see
// `targetUnderPath`), or with a marked path, or are entries at the top of a store
// (see `topEntry`), and no more of them begin with anything but a path of a single
// part. Its paragraphs that begin so ("github.com") are entries at the top of the
// store.
function isStoreDump(steps) {
  let paths = 0;
  let others = 0;
  for (const { lines } of steps) {
    if (lines === undefined || lines.length < 2) continue;
    if (!mayBePath(lines[0])) {
      others += 1;
      continue;
    }
    const path = markedPath(lines[0]) !== null || (targetUnderPath(lineLabel(lines[1])) === null && barePath(lines[0]) !== null);
    if (path || topEntry(lines)) paths += 1;
    else if (pathAbove(lines, true) === null) others += 1;
  }
  return paths > 0 && paths >= others;
}

// A line that is an entry of its own: labels that part it name a password and a user
// name or an address ("Login: ada Password: …"), with a title
// before its first label or not ("Facebook Login: ada Password: …"). Its lines: the
// title and the labelled line, or the line alone; null for a line that is no entry.
function oneLineEntry(line) {
  const found = lineLabel(line);
  // a second label needs a colon of its own after the first
  if (found === null || found.label === '' || !found.rest.includes(':')) return null;
  let title = null;
  let labelled = line;
  if (labelTarget(found.label) === null && !namesSecret(found.label)) {
    // the label's last words may name the value, the words before them the entry: a
    // title of a few words (see `titleOf`; a mark before them may be a word of its own)
    const words = found.label.split(/\s+/);
    const fewest = Math.max(1, words.length - MAX_TITLE_WORDS - 1);
    for (let count = fewest; count < words.length && title === null; count += 1) {
      const label = words.slice(-count).join(' ');
      const named = titleOf(words.slice(0, -count).join(' '));
      if (named !== null && PARTING_TARGETS.has(labelTarget(label))) {
        title = named;
        labelled = `${label}:${found.rest}`;
      }
    }
  }
  const parts = splitLine(lineLabel(labelled));
  if (parts.length < 2) return null;
  const targets = parts.map((part) => labelTarget(part.label));
  if (!targets.includes('password') || !(targets.includes('username') || targets.includes('url'))) return null;
  return title === null ? [line] : [title, labelled];
}

// The lines of a paragraph each read as an entry of its own (see `oneLineEntry`),
// else null: an ordinary paragraph is done with at its first line that is none.
function oneLineEntries(paragraph) {
  const first = oneLineEntry(paragraph[0]);
  if (first === null) return null;
  const entries = [first];
  for (let at = 1; at < paragraph.length; at += 1) {
    const entry = oneLineEntry(paragraph[at]);
    if (entry === null) return null;
    entries.push(entry);
  }
  return entries;
}

// The command gopass is run with to show an entry ("gopass show websites/ebay.com"),
// which it prints above the entry with "Secret: websites/ebay.com" under it or not.
const SHOWN_PATH = /^(?:\$\s*)?gopass show(?:\s+-\S+)*\s+([^\s[\]]+)$/;

// The path such a command names, else null. The entry's lines under it (past the
// "Secret:" line that repeats the path) begin with its password, whole, as under any
// path.
function shownPath(line) {
  const text = line.trim();
  return text.length > MAX_PATH_LENGTH ? null : (SHOWN_PATH.exec(text)?.[1] ?? null);
}

// A label the reader knows before a blank, without a colon ("pw Ama!Zon-Uk3"), as a
// list under a title before a colon ("Amazon:") writes it.
const SPACED_LABEL = /^(\s*)([^\s:\uff1a]+)[ \t]+(\S.*)$/u;

// Such a line written as a labelled line ("pw: Ama!Zon-Uk3"), else null.
function spacedLabel(line) {
  const match = SPACED_LABEL.exec(line);
  if (match === null) return null;
  const target = labelTarget(match[2]);
  if ((target === null || target === 'ignore') && !namesSecret(match[2])) return null;
  return `${match[1]}${match[2]}: ${match[3]}`;
}

// A Markdown list's mark before a label the reader knows ("- user: admin").
const LIST_MARK = /^\s*[-*•]\s+/u;

// A line without the list mark before its label (see LIST_MARK), else as it is.
function unlisted(line) {
  const mark = LIST_MARK.exec(line);
  return mark !== null && knownLabelLine(line.slice(mark[0].length)) ? line.slice(mark[0].length) : line;
}

// The line gopass writes between an entry's password and a body of "key: value" lines.
const YAML_START = '---';

// Whether the lines read so far of a paragraph are a password alone under the path
// that names it: a gopass command above (`shown`, printed before a blank line, or
// the paragraph's first line, "Secret:" under it or not), or a path line.
function passwordAlone(paragraph, shown) {
  if (shown !== null) return paragraph.length === 1;
  if (paragraph.length < 2) return false;
  if (shownPath(paragraph[0]) !== null) return paragraph.length === (/^Secret:/.test(paragraph[1].trim()) ? 3 : 2);
  return paragraph.length === 2 && (markedPath(paragraph[0]) !== null || barePath(paragraph[0]) !== null);
}

// Whether a title line alone in its paragraph is the title of the labelled lines a
// blank line (or more) under it (see `takenForTitle`; "Netflix", then "Email: …" and
// "Password: …"). A kind of entry alone ("Websites") heads a section instead, and a
// line that names a secret ("PIN 4821") stays with the entry above it, hidden, and so
// does a line under a label without a value ("Password:", a blank line, "Sunny
// Meadow"), which is that label's value (see `valueless`).
function heads(line, lines) {
  if (lineLabel(lines[0]) === null || namesEntry(lines[0])) return false;
  return !namesKind(line) && !namesSecret(line.trim()) && takenForTitle(line, lines);
}

// Whether a line is a label without a value ("Password:", "Security answer:").
function valueless(line) {
  const found = lineLabel(line);
  return found !== null && found.label !== '' && found.rest.trim() === '';
}

// Steps that part entries: a line of dashes and the like, and a blank line (which
// parts them only in a file without such lines).
const PART = Object.freeze({ part: true });
const BLANK = Object.freeze({ part: true, blank: true });

// Reads the file's entries, each handed to `onEntry` (see EntryReader); the kinds of
// entry its headings name.
function readEntries(lines, onEntry) {
  // the file's paragraphs, group lines and partings, read before any entry so that
  // the paragraphs can say whether the file is a store's dump; a blank line parts
  // entries only in a file without lines of dashes
  const steps = [];
  let dashed = false;
  let paragraph = [];
  // the path a store's command named above the entry's lines, for the paragraph under it
  let shown = null;
  // where a paragraph of one line stands in `steps`, while only blank lines follow it;
  // a line under a label without a value, a blank line between them, is none (see
  // `heads`)
  let lone = -1;
  // whether the paragraph read last ends in a label without a value (see `valueless`)
  let open = false;
  const flush = () => {
    const command = paragraph.length > 0 ? shownPath(paragraph[0]) : null;
    if (command !== null) {
      shown = command;
      const echoed = paragraph.length > 1 && paragraph[1].trim().replace(/^Secret:\s*/, '') === command && /^Secret:/.test(paragraph[1].trim());
      paragraph = paragraph.slice(echoed ? 2 : 1);
      lone = -1;
      open = false;
      if (paragraph.length === 0) return;
    }
    if (shown !== null) {
      paragraph.unshift(`[${shown}]`);
      shown = null;
    }
    if (paragraph.length > 1 && namesEntry(paragraph[0])) paragraph = paragraph.map((line, i) => (i === 0 ? line : spacedLabel(line) ?? line));
    const entries = paragraph.length > 0 ? oneLineEntries(paragraph) : null;
    if (entries !== null && paragraph.length > 1) {
      // lines that are each an entry, one under the other
      for (const entry of entries) steps.push({ lines: entry }, PART);
    } else if (entries !== null) {
      steps.push({ lines: entries[0] });
    } else if (paragraph.length > 0) {
      if (lone >= 0 && steps.length > lone + 1 && heads(steps[lone].lines[0], paragraph)) {
        // its title a blank line above it
        paragraph.unshift(steps[lone].lines[0]);
        steps.length = lone;
      }
      steps.push({ lines: paragraph });
    }
    if (paragraph.length > 0) {
      lone = paragraph.length === 1 && entries === null && !open ? steps.length - 1 : -1;
      open = valueless(paragraph[paragraph.length - 1]);
    }
    paragraph = [];
  };
  for (let at = 0; at < lines.length; at += 1) {
    const line = lines[at];
    const text = line.trim();
    const group = GROUP_LINE.exec(text);
    if (group !== null) {
      flush();
      steps.push({ group: group[1] });
      lone = -1;
      open = false;
    } else if (text === YAML_START && passwordAlone(paragraph, shown) && lineLabel(lines[at + 1] ?? '') !== null) {
      // gopass's line between an entry's password and the lines of its body
      continue;
    } else if (SEPARATOR.test(text)) {
      flush();
      dashed = true;
      steps.push(PART);
      lone = -1;
      open = false;
    } else if (text === '') {
      flush();
      steps.push(BLANK);
    } else {
      paragraph.push(unlisted(line));
    }
  }
  flush();
  if (shown !== null) steps.push({ lines: [`[${shown}]`] });
  const dump = isStoreDump(steps);
  const reader = new EntryReader(onEntry);
  for (const step of steps) {
    if (step.lines !== undefined) reader.paragraph(step.lines, dump);
    else if (step.group !== undefined) reader.group(step.group);
    else if (!(dashed && step.blank)) reader.part();
  }
  reader.finish();
  return reader.sections;
}

// How many non-blank lines from the top the recognition reads: such an export shows
// its shape from its first block, and a large CSV file is not read twice for it.
const SAMPLE_LINES = 200;
// A section's heading, a path or a password line: a few words without a colon.
const HEADING = /^[^:,;\t]{1,40}$/;
const MAX_HEADING_WORDS = 4;
const isHeading = (text) => HEADING.test(text) && text.split(/\s+/).length <= MAX_HEADING_WORDS;

// Whether the text is such an export: its first line is not split into cells by a
// CSV separator (a CSV file is read as one whatever its cells hold), and of its first
// non-blank lines at least four in five are labelled lines, headings, paths, group
// lines, otpauth lines or lines of dashes, with two labels at least naming known
// columns (a user name and a password, say) or a secret ("PIN"), or one beside a group
// line, a path or a title line right above a label ("Home WiFi"). The lines of a
// key's armour and those under a label without a value ("Recovery phrase:") fit. A
// file of one line
// that is an entry of its own (see `oneLineEntry`) is one too.
export function isTextBlocks(text) {
  const answer = readsAsTextBlocks(text);
  forgetLines();
  return answer;
}

function readsAsTextBlocks(text) {
  const lines = firstLines(text, SAMPLE_LINES);
  if (lines.length === 1 && oneLineEntry(lines[0]) !== null) return true;
  if (lines.length < 2 || splitsIntoCells(lines[0])) return false;
  let fitting = 0;
  let placed = false;
  const targets = new Set();
  let titled = false;
  // inside a key's armour, or under a label that takes the lines under it
  let armour = false;
  let opened = false;
  // under a title before a colon, whose labels may stand without one
  let listed = false;
  for (const line of lines) {
    const trimmed = line.trim();
    const entry = armour ? null : oneLineEntry(line);
    const spaced = listed && !armour ? spacedLabel(line) : null;
    const found = armour ? null : lineLabel(spaced ?? (entry === null ? line : entry[entry.length - 1]));
    if (found !== null) {
      for (const part of splitLine(found)) targets.add(labelTarget(part.label) ?? (namesSecret(part.label) ? 'secret' : null));
    }
    const places = (titled && found !== null) || GROUP_LINE.test(trimmed) || markedPath(trimmed) !== null || barePath(trimmed) !== null;
    const entitled = namesEntry(line);
    titled = (found === null && titleOf(trimmed) !== null) || entitled;
    listed = entitled || (listed && (spaced !== null || found === null));
    placed = placed || places;
    const under = armour || (found === null && opened);
    if (found !== null || under || places || SEPARATOR.test(trimmed) || OTPAUTH.test(trimmed) || isHeading(trimmed)) {
      fitting += 1;
    }
    if (found !== null) opened = found.label !== '' && found.rest.trim() === '' && takesLines(found.label, labelTarget(found.label));
    armour = armour ? !ARMOUR_END.test(trimmed) : ARMOUR_BEGIN.test(trimmed) && !ARMOUR_END.test(trimmed);
  }
  targets.delete(null);
  targets.delete('ignore');
  // a group or a path above the entries says as much as a label
  return targets.size + (placed ? 1 : 0) >= 2 && fitting * 5 >= lines.length * 4;
}

// The first `count` non-blank lines, read without splitting the whole text.
function firstLines(text, count) {
  const lines = [];
  let at = 0;
  while (lines.length < count && at < text.length) {
    const end = text.indexOf('\n', at);
    const line = text.slice(at, end < 0 ? text.length : end).replace(/\r$/, '');
    if (line.trim() !== '') lines.push(line);
    at = end < 0 ? text.length : end + 1;
  }
  return lines;
}

// Whether a CSV separator parts a line into cells, outside quoted text. A line that
// starts a label ("Title: Smith, John") is read as one, its value whatever it holds.
function splitsIntoCells(line) {
  if (lineLabel(line) !== null) return false;
  const bare = line.replace(/"[^"]*"/g, '""');
  return SEPARATORS.some((separator) => bare.includes(separator));
}

// A text's lines, parted at "\n" and "\r\n" as `split(/\r?\n/)` parts them: split at
// "\n" (a search for one character, much faster than a pattern's), then each line
// but the last without the "\r" that ends it.
function splitLines(text) {
  const lines = text.split('\n');
  for (let i = 0; i < lines.length - 1; i += 1) {
    const line = lines[i];
    if (line.charCodeAt(line.length - 1) === 0x0d) lines[i] = line.slice(0, -1);
  }
  return lines;
}

// The column a label names (see TEXT_LABELS and the column table), remembered: the
// labels repeat from entry to entry.
const labelTarget = rememberingUpTo(
  REMEMBERED_LABELS,
  (label) => TEXT_LABELS.get(foldName(label)) ?? columnTarget(label),
);

// The labels of an entry's values.
const labelsIn = (values) => values.map((value) => value.label).filter((label) => label !== '');

// What the labels of an entry's values name (`targetOf` reads a label): the password,
// the title, and `byWord`, the first value whose label names the password by its word
// (see `namesPasswordWord`) where no label names it otherwise, else null.
function labelsNamed(values, targetOf) {
  let password = false;
  let name = false;
  for (const value of values) {
    if (value.label === '') continue;
    const target = targetOf(value.label);
    if (target === 'password') password = true;
    else if (target === 'name') name = true;
  }
  const byWord = password ? undefined : values.find((value) => value.label !== '' && namesPasswordWord(value.label));
  return { password, name, byWord: byWord ?? null };
}

// A value that asks a question and goes on past its question mark holds the answer
// ("What was the name of your first car? -> Corolla"): the field is hidden, whatever
// its label. A question mark inside an address's query ("?id=7") asks nothing.
const ANSWERED = /[?？](?:\s*(?:->|=>|→|[-–—:=])|\s)\s*\S/u;

// The line alone above an entry's labels that is not its title: the password when it
// may be one (`asPassword`) and the slot is empty, else a hidden field.
function keepFirstLine(draft, first, asPassword) {
  if (asPassword && draft.password === '') setColumnValue(draft, 'password', first);
  else draft.fields.push({ label: 'Field', value: first, hidden: true });
}

// Whether a title line alone above labels that name no password (see `takenForTitle`)
// is the title of its block in a file of several: any but a line of lower-case words
// ("correct horse battery", as a store's entry writes its passphrase first), which is
// kept out of sight as the password.
const titlesBlocks = (title) => title === title.toUpperCase() || title !== title.toLowerCase();

// Each entry an item: a label the table names fills that slot while it is free
// ("Website name", then "Login name", the name), any other label is a field under the
// hiding rule (see `placeValues`; a value that answers a question is hidden, see
// ANSWERED); a label that ends in a password word fills the password when nothing
// else does (see `namesPasswordWord`); a kind its heading names is a visible field
// "Kind" (a category such as "Websites", not a folder the person made), a path its
// title and folder, a group line its folder.
export function importTextBlocks(text) {
  const drafts = new DraftList();
  // the labels repeat from entry to entry
  const targetOf = remembering(labelTarget);
  // the value whose label names the password by its word, and the field it made
  let wordValue = null;
  let worded = null;
  const onField = (field, value) => {
    if (!field.hidden && ANSWERED.test(field.value)) field.hidden = true;
    if (value === wordValue) worded = field;
  };
  const placing = { targetOf, slots: SLOTS, onField };
  // Whether a block of the file stands a title line over labels that name its password:
  // the file titles its blocks so, and a title line over labels that name none (a
  // single sign-on, a PIN alone, a label the reader does not know) is a title too. So
  // is such a line in a file of several entries (see `titlesBlocks`); in a file of one,
  // as `pass show` prints an entry, it is the password. The items of such lines wait
  // for the whole file to be read.
  let titlesOverPasswords = false;
  let entries = 0;
  const undecided = [];
  // each entry is made an item as soon as it is read
  const sections = readEntries(splitLines(text), (entry) => {
    entries += 1;
    const draft = newDraft();
    if (entry.kind !== '') draft.fields.push({ label: 'Kind', value: entry.kind, hidden: false });
    if (entry.name !== '') draft.name = entry.name;
    if (entry.folder !== '') draft.group = entry.folder;
    for (const heading of entry.headings) draft.fields.push({ label: 'Heading', value: heading, hidden: true });
    const labels = labelsNamed(entry.values, targetOf);
    wordValue = labels.byWord;
    worded = null;
    placeValues(draft, entry.values, placing);
    // a label that ends in a password word names the password when no other label
    // does, nor the line under a path
    const named = labels.password || (wordValue !== null && !entry.path);
    // the line alone above the labels is their title only on evidence that it is no
    // password (see `takenForTitle`)
    const titled = entry.title !== null && titleBy(entry.first, named || secretNamed(labelsIn(entry.values)));
    if (titled && named) titlesOverPasswords = true;
    let waits = false;
    if (titled && !labels.name && draft.name === '') {
      draft.name = entry.title;
    } else if (entry.first !== null && entry.first !== '') {
      waits = !named && !entry.path && entry.title !== null && !labels.name && draft.name === '' && /\p{L}/u.test(entry.first);
      // a line that is no title is the password unless a label names it: a store's
      // entry writes its own password first, and "db password: …" is another's
      if (waits) undecided.push({ draft, title: entry.title, first: entry.first });
      else keepFirstLine(draft, entry.first, !labels.password);
    }
    const moves = worded !== null && draft.password === '' && !worded.value.includes('\n');
    if (moves && setColumnValue(draft, 'password', worded.value)) {
      draft.fields = draft.fields.filter((field) => field !== worded);
    }
    drafts.add(draft, waits || undefined);
  });
  for (const { draft, title, first } of undecided) {
    if (titlesOverPasswords || (entries > 1 && titlesBlocks(title))) draft.name = title;
    else keepFirstLine(draft, first, true);
  }
  forgetLines();
  const kaspersky = sections.some((section) => KASPERSKY_SECTIONS.has(foldName(section)));
  return drafts.result(kaspersky ? 'Kaspersky (TXT)' : 'Text (label: value)');
}
