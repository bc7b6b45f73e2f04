// What a name says about a secret: the words of the column table, the names that mark
// a secret and the names known to hold none (the shapes of values that give a secret
// away are in shapes.js, the passwords written into addresses in addresses.js). Plain
// functions over any value; none throws.

import { GROUP_WORDS, NAME_WORDS, NOTES_WORDS, URL_WORDS, USERNAME_WORDS } from './words.js';

export { GROUP_WORDS, NAME_WORDS, NOTES_WORDS, PASSWORD_WORDS, URL_WORDS, USERNAME_WORDS } from './words.js';

// null, absent, objects and arrays read as ""; texts as they are; anything else
// (numbers, booleans) as its text form.
export function toText(value) {
  if (value === null || value === undefined) return '';
  if (typeof value === 'string') return value;
  if (typeof value === 'object' || typeof value === 'function' || typeof value === 'symbol') return '';
  return String(value);
}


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
// The lower-case accented letters of those ranges by the letter without the accent,
// in code order, found in one pass.
const accentedLetters = lazily(() => {
  const byBase = new Map();
  for (const [from, to] of ACCENTED_RANGES) {
    for (let code = from; code <= to; code += 1) {
      const letter = String.fromCharCode(code);
      const parts = letter.normalize('NFD');
      if (parts.length > 1 && letter.toLowerCase() === letter) byBase.set(parts[0], (byBase.get(parts[0]) ?? '') + letter);
    }
  }
  return byBase;
});

// `base` and every lower-case letter that is `base` with an accent.
const sameLetter = (base) => base + (accentedLetters().get(base) ?? '');

// A character as its canonical parts (a letter and its accents); an ASCII one is its
// own, and is not asked (normalizing costs microseconds a character in some engines).
const canonicalParts = (ch) => (ch.charCodeAt(0) < 0x80 ? ch : ch.normalize('NFD'));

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
    const parts = canonicalParts(ch);
    if (STAND_INS.has(ch)) pattern += STAND_INS.get(ch);
    else if (parts.length > 1 && /[a-zα-ω]/.test(parts[0])) pattern += `[${sameLetter(parts[0])}]${MARKS}`;
    else pattern += ch;
  }
  return pattern;
}

// Labels of fields that hold secrets, found anywhere in the lower-cased label: a
// password ("PW" and "PWD" among them), the answer to a security question (or the
// question itself, which people use as the label of its answer: "First pet", "City
// of birth"; see `asksQuestion` for the rest), a memorable word or a maiden name, a PIN or
// PUK in any spelling ("PIN1", "Pincode", "PIN-Code", "PINs"), a secret, a card's
// security code, a key (a Wi-Fi, recovery, SSH, API, licence or auth key), a
// wallet's recovery or seed phrase, mnemonic or extended private key, a serial
// number, an activation or registration code, a lock's combination, the code of a
// door, gate or alarm (arming, disarming), a bank's TAN (as a word of its own, not within "Tanzania"), a
// one-time password's seed, a second factor and its backup codes, a Wi-Fi network's
// WLAN or WPA entry, a guest network's, an alarm's. A "PIN" of Cyrillic letters counts as a word of its own, not
// within one.
const SECRET_ENGLISH = new RegExp(
  [
    /pass|secret|\bpwd?\d*\b/,
    /pi\u0307?ns?(?:[\s_-]?(?:code|kod|kode|koodi|nummer|number|nr|no)s?)?(?:[\s_-]?\d+)?(?![a-z])/,
    /\bpuk(?:[\s_-]?(?:code|kod|kode|nummer))?(?:[\s_-]?\d+)?(?![a-z])/,
    /(?<![а-яё])пин(?![а-яё])/,
    /cvv|cvc|\bcsc\b|\bcvn\b|\bcv2\b|security ?code|card[\s_-]?(?:code|verification)|verification[\s_-]?(?:code|value|number)/,
    /token|private ?key|\bpsk\b|^key$/,
    /(?:wpa\d?|wep|psk|pre[\s_-]?shared|network|wi-?fi|wlan|wireless|recovery|ssh|api|access|encryption|decryption|licen[cs]e|product|serial|activation|registration|master|backup|restore|unlock|bitlocker|signing|gpg|pgp|auth(?:entication|orization)?|wallet|seed)[\s_-]?key/,
    /(?:door|gate|alarm|disarm|arm(?:ing)?|garage|lock|unlock|access|entry|safe|keypad|login|auth|sms|activation|registration|licen[cs]e|product|gift[\s_-]?card|redemption|promo)[\s_-]?codes?/,
    /seed|answer|memorable|maiden|[th]otp|\botp|2fa|mfa\b|one.?time|authenticator/,
    /(?:recovery|backup|scratch|rescue|emergency)[\s_-]?(?:codes?|phrase|words?|sentence)|mnemonic|secret[\s_-]?recovery/,
    /\bserial|\bcombination|(?<![a-z])(?:[a-z]?tan|sms[\s_-]?tan|chip[\s_-]?tan|push[\s_-]?tan|photo[\s_-]?tan)s?(?![a-z])/,
    /\b[xyzt]prv|\bwif\b|two[\s_-]?(?:factor|step)|second[\s_-]?factor|2[\s_-]?step/,
    /\bwpa\d?\b|^(?:wlan|wi-?fi|alarm)$|guest[\s_-]?(?:network|wi-?fi|wlan)/,
    /first[\s_-]?(?:pet|car|school|teacher|job|boss|love|kiss|concert|employer|girl[\s_-]?friend|boy[\s_-]?friend|friend)|pet'?s?[\s_-]?name|childhood|grew up|(?:high|elementary|primary|middle)[\s_-]?school/,
    /favou?rite[\s_-]?(?:teacher|food|colou?r|movie|film|book|song|band|sport|team|place|city|animal|singer|actor|restaurant|author|artist|holiday)|(?:city|town|place) (?:of|you were) born|(?:city|town|place) of birth|birth[\s_-]?(?:city|place|town)|born in|were you born/,
  ]
    .map((pattern) => pattern.source)
    .join('|'),
);
// The same words in other languages, a line a language; each is written as
// `spellings` reads it.
const SECRET_WORDS = [
  'kennwort', 'antwort', 'geheim', 'prüf(ziffer|nummer|zahl|code)', 'sicherheits(code|nummer)', 'schlüssel', 'einmal code',
  'wiederherstellungscode', 'zugangscode', 'türcode', 'alarmcode', 'mädchenname', 'geburtsname', // German
  '\\bmdp\\b', 'réponse', 'secrète', 'cryptogramme', 'code de sécurité', 'code confidentiel', 'clé',
  "code d'accès", 'usage unique', 'code de récupération', 'codes de secours', 'nom de jeune fille', // French
  'contraseña', 'clave', 'respuesta', 'código de seguridad', 'código de acceso', 'un solo uso', 'uso único',
  'código de recuperación', 'códigos de respaldo', 'apellido de soltera', // Spanish
  'contrasenya', 'codi de seguretat', // Catalan
  'senha', 'resposta', 'segredo', 'código de segurança', 'chave', 'código de recuperação',
  'nome de solteira', // Portuguese
  'risposta', 'segreto', 'codice di sicurezza', 'chiave', 'codice di accesso', 'monouso',
  'codice di recupero', 'da nubile', // Italian
  'wachtwoord', 'antwoord', 'beveiligingscode', 'sleutel', 'toegangscode', 'eenmalige code', 'herstelcode',
  'meisjesnaam', // Dutch
  'hasło', 'odpowiedź', 'sekret', 'kod bezpieczeństwa', 'klucz', 'kod dostępu', 'jednorazow',
  'kod odzyskiwania', 'kody zapasowe', 'nazwisko panieńskie', // Polish
  'lösenord', '\\bsvar', 'säkerhetssvar', 'hemlig', 'säkerhetskod', 'nyckel', 'engångskod', 'återställningskod',
  'flicknamn', // Swedish
  'adgangskode', 'kodeord', 'sikkerhedssvar', 'hemmelig', 'sikkerhedskode', 'nøgle', 'engangskode',
  'gendannelseskode', 'pigenavn', // Danish
  'sikkerhetssvar', 'sikkerhetskode', 'nøkkel', 'gjenopprettingskode', 'pikenavn', // Norwegian
  'salasana', 'vastaus', 'salainen', 'turvakoodi', 'avain', 'kertakäyttö', 'palautuskoodi', 'varmuuskoodi',
  'tyttönimi', // Finnish
  'parool', 'vastus', 'salajane', 'turvakood', // Estonian
  'parol', 'atbilde', 'slepen', 'drošības kods', // Latvian (and Romanian, Italian, Turkish)
  'slapt', 'atsakymas', 'saugos kodas', // Lithuanian
  'heslo', 'odpověď', 'tajn', 'tajemstv', 'bezpečnostní kód', 'bezpečnostný kód', 'klíč', 'kľúč',
  'jednorázov', 'obnovovací kód', 'rodné příjmení', // Czech, Slovak
  'geslo', 'skrivnost', 'varnostna koda', // Slovenian
  'lozink', 'odgovor', 'sigurnosni kod', 'лозинк', 'одговор', 'тајн', 'безбедносни код', // Croatian, Serbian
  'jelszó', 'válasz', 'titok', 'titkos', 'biztonsági kód', // Hungarian
  'răspuns', 'cod de securitate', // Romanian
  'κωδικός', 'συνθηματικό', 'απάντηση', 'μυστικ', // Greek
  'парол', 'ответ', 'секрет', 'тайн', 'код безопасности', 'ключ', 'одноразов', 'код доступа',
  'код восстановления', 'резервные коды', 'кодовое слово', 'девичья фамилия', // Russian (and Ukrainian, Bulgarian)
  'відповід', 'таємн', 'код безпеки', 'код відновлення', 'кодове слово', 'дівоче прізвище', // Ukrainian
  'отговор', 'код за сигурност', // Bulgarian
  'şifre', 'cevap', 'yanıt', 'gizli', 'güvenlik kodu', 'anahtar', 'tek kullanımlık', 'kurtarma kodu',
  'yedek kod', 'kızlık soyadı', // Turkish
  '密码', '口令', '答案', '秘密', '机密', '安全码', '密钥', '一次性', '恢复码', '备用码', '验证码', '娘家姓', // Chinese (simplified)
  '密碼', '機密', '安全碼', '密鑰', '恢復碼', '備用碼', '驗證碼', // Chinese (traditional)
  'パスワード', '暗証', '答え', '回答', 'シークレット', 'セキュリティコード', 'キー', '鍵', 'ワンタイム',
  'リカバリーコード', 'バックアップコード', '確認コード', '認証コード', '旧姓', // Japanese
  '비밀', '암호', '답변', '보안 코드', '키', '일회용', '복구 코드', '백업 코드', '인증 코드', '인증번호', // Korean
  'mật khẩu', 'câu trả lời', 'bí mật', 'mã bảo mật', // Vietnamese
  'kata sandi', 'jawaban', 'rahasia', 'kode keamanan', // Indonesian
  'كلمة المرور', 'كلمة السر', 'إجابة', 'رمز الأمان', // Arabic
  'סיסמ', 'תשובה', 'קוד אבטחה', // Hebrew
  'पासवर्ड', 'कूटशब्द', 'उत्तर', 'गुप्त', 'सुरक्षा कोड', // Hindi
  'رمز عبور', 'گذرواژه', 'کلمه عبور', // Persian
  'รหัสผ่าน', // Thai
  'kata laluan', // Malay
  'salasõna', // Estonian
  'পাসওয়ার্ড', 'პაროლ', 'lykilorð', 'құпия сөз', 'құпиясөз', 'գաղտնաբառ', // Bengali, Georgian, Icelandic, Kazakh, Armenian
  '\\bnip\\b', // French (Canada), Spanish: a PIN
  'पिन', 'পিন', // Hindi, Bengali: a PIN
  // A wallet's recovery phrase, a mnemonic, a serial number, an activation,
  // registration or licence code, a combination, a second factor, the code of a door,
  // gate or alarm, and the questions people use as the labels of their answers, a
  // line a language in the order above.
  'wiederherstellungs(phrase|satz|wörter|schlüssel)', 'mnémó', 'seriennummer', 'aktivierungs', 'lizenz(code|nummer)',
  'registrierungscode', 'produktcode', 'kombination', 'zwei faktor', 'zweistufig', 'tor code', 'tür code',
  'entsperr(code|muster)', 'zahlenschloss', 'haustier', 'lieblings', 'geburtsstadt', 'geburtsort', 'kindheit',
  'erstes auto', 'grundschule', // German
  'phrase de (récupération|restauration)', 'mots de récupération', 'de série', "code d'(activation|enregistrement)",
  'numéro de licence', 'combinaison', 'double authentification', 'deux (facteurs|étapes)', 'digicode',
  "code (de (la )?porte|porte|d'entrée|entrée|du portail|portail|de l'alarme|d'alarme|alarme|de déverrouillage|(de l'|d')?immeuble|du garage|garage|interphone)", 'animal de compagnie',
  'premier animal', 'ville (de naissance|natale)', 'lieu de naissance', 'préféré', 'enfance', 'première voiture',
  'école primaire', // French
  'frase (de recuperación|semilla)', 'palabras de recuperación', 'semilla', 'de serie', 'código de (activación|registro)',
  'número de licencia', 'combinación', 'dos (factores|pasos)', 'doble factor',
  'código (de (la )?)?(puerta|entrada|alarma|desbloqueo|portón)', 'mascota', 'ciudad (de nacimiento|natal)',
  'lugar de nacimiento', '(profesor|maestro|comida|color|película|libro|canción|equipo|deporte|lugar) favorit', 'infancia',
  'primer (coche|auto|carro)', // Spanish
  'frase di recupero', 'parole di recupero', 'di serie', 'codice di (attivazione|registrazione|licenza|sblocco)',
  'numero di licenza', 'combinazione', 'due fattori', 'doppio fattore',
  "codice (della porta|porta|del cancello|cancello|del portone|portone|dell'allarme|allarme|citofono)", 'animale domestico',
  'città (natale|di nascita)', 'luogo di nascita', 'preferit', 'infanzia', 'prima auto', // Italian
  'frase (de recuperação|semente)', 'palavras de recuperação', 'semente', 'código de (ativação|activação|registro|registo)',
  'número de licença', 'combinação', 'dois fatores', 'duplo fator',
  'código (da porta|porta|do portão|portão|do alarme|alarme|de desbloqueio)', 'animal de estimação', 'cidade (natal|de nascimento)',
  'local de nascimento', '(professor|comida|cor|filme|livro|música|time|equipa) favorit', 'infância', 'primeiro (carro|animal)', // Portuguese
  'herstel(zin|frase|woorden|sleutel)', 'serienummer', 'activeringscode', 'licentie(code|nummer)', 'registratiecode',
  'combinatie', 'twee(staps|factor)', '(deur|poort|alarm|ontgrendel|ontgrendelings)code', 'huisdier',
  'geboorte(plaats|stad)', 'lievelings', 'favoriete (leraar|kleur|eten|film|boek)', 'jeugd', 'eerste auto', // Dutch
  'fraza (odzyskiwania|seed)', 'słowa odzyskiwania', 'seryjn', 'kod (aktywacyjny|aktywacji|licencyjny|rejestracyjny)',
  'numer licencji', 'kombinacj', 'dwu(etapow|składnikow)', 'kod (do drzwi|do bramy|alarmu|odblokowania|domofonu)',
  'zwierzak', 'zwierzę', 'miasto urodzenia', 'miejsce urodzenia', 'ulubion(y|a|e) ', 'dzieciństw', 'pierwszy samochód', // Polish
  'återställnings(fras|ord|nyckel)', 'aktiveringskod', 'licens(kod|nummer)', 'registreringskod', 'tvåfaktor',
  'tvåstegs', '(port|dörr|larm|upplåsnings)kod', 'husdjur', 'födelse(stad|ort)', 'favorit(lärare|färg|mat|film|bok)',
  'barndom', 'första bil', // Swedish
  'gendannelses(sætning|frase|ord|nøgle)', 'aktiveringskode', 'licens(kode|nøgle)', 'registreringskode',
  'to faktor', 'totrins', '(dør|port|alarm|oplåsnings)kode', 'kæledyr', 'fødeby', 'fødested', 'yndlings', // Danish
  'gjenopprettings(frase|setning|ord|nøkkel)', 'lisens(kode|nøkkel|nummer)', 'totrinns', 'opplåsingskode',
  'kjæledyr', 'favoritt(lærer|farge|mat|film|bok)', 'barndom', // Norwegian
  'palautus(lause|sanat)', 'siemenlause', 'sarjanumero', 'aktivointikoodi', 'lisenssi(koodi|numero)',
  'rekisteröintikoodi', 'yhdistelmä', 'kaksi(vaihei|osai)', '(ovi|portti|hälytys|avaus)koodi', 'lemmikki',
  'syntymä(kaupunki|paikka)', 'lempi(opettaja|väri|ruoka|elokuva|kirja)', 'lapsuu', // Finnish
  'obnovovací (fráze|slova)', 'fráze pro obnovení', 'fráza na obnovenie', 'sériové', 'aktivačn', 'licenčn',
  'registrační kód', 'registračný kód', 'kombinac', 'kombinác', 'dvou(fázov|faktor)', 'dvoj(faktor|stupň)',
  'kód (ke dveřím|od dveří|k bráně|od brány|alarmu|k odemčení|k dverám)', 'odemykací kód', 'domácí zvíře',
  'domáce zviera', 'mazlíč', 'rodné (město|mesto)', 'místo narození', 'miesto narodenia', 'oblíben', 'obľúben',
  'dětstv', 'detstv', // Czech, Slovak
  'фраз(а|ы) восстановления', 'слова восстановления', 'сид фраз', 'мнемо', 'серийн', 'код активации', 'лицензион',
  'регистрационный код', 'комбинац', 'двухфактор', 'двухэтап',
  'код (двери|от двери|домофона|ворот|калитки|сигнализации|разблокировки)', 'домашн(его|ее|ий) питом', 'питомц',
  'питомец', 'домашнего животного', 'город рождения', 'родной город', 'место рождения', 'любим', 'детств', // Russian
  'фраз(а|и) відновлення', 'слова відновлення', 'сід фраз', 'серійн', 'код активації', 'ліцензійн',
  'реєстраційний код', 'комбінац', 'двофактор', 'двоетап',
  'код (дверей|від дверей|домофона|воріт|хвіртки|сигналізації|розблокування)', 'домашн(ього|я) тварин', 'улюблен',
  'місто народження', 'рідне місто', 'місце народження', 'дитинств', // Ukrainian
  'kurtarma (ifadesi|cümlesi|kelimeleri)', 'tohum ifadesi', 'anımsatıcı', 'seri numarası', 'seri no',
  '(aktivasyon|etkinleştirme|lisans|kayıt) kodu', 'lisans numarası', 'kombinasyon', 'iki (faktörlü|adımlı)',
  '(kapı|alarm|kilit açma|site giriş) kodu', 'evcil hayvan', 'doğum yeri', 'doğduğ', 'en sevdiğ', 'çocukluk', // Turkish
  '助记词', '恢复短语', '种子短语', '序列号', '激活码', '注册码', '授权码', '许可证号', '密码组合', '双重验证', '两步验证',
  '二次验证', '门禁码', '开锁码', '解锁码', '报警码', '宠物', '出生城市', '出生地', '最喜欢的', '童年', // Chinese (simplified)
  '助記詞', '恢復短語', '種子短語', '序號', '序列號', '啟用碼', '註冊碼', '授權碼', '雙重驗證', '兩步驟驗證', '門禁碼',
  '解鎖碼', '寵物', '最喜歡的', // Chinese (traditional)
  'リカバリーフレーズ', 'シードフレーズ', '復元フレーズ', 'ニーモニック', 'シリアル', 'アクティベーションコード',
  '登録コード', 'ライセンス(コード|番号)', '組み合わせ', '二段階認証', '2段階認証', '二要素認証', 'ドアコード',
  '解除コード', 'ペット', '生まれた', '出身地', '好きな', '出身校', '子供の頃', // Japanese
  '복구 (구문|문구)', '시드 (구문|문구)', '니모닉', '시리얼', '일련번호', '(활성화|등록|라이선스) 코드', '라이선스 번호',
  '조합', '2단계 인증', '이중 인증', '2차 인증', '(도어|출입|잠금 해제) 코드', '애완동물', '반려동물', '태어난',
  '출생지', '좋아하는', '어린 시절', // Korean
];
// The words in patterns of a few hundred each: one pattern of them all is compiled
// into slower code than its parts.
const SECRET_WORDS_PER_PATTERN = 200;
const secretLabels = lazily(() => {
  const patterns = [SECRET_ENGLISH];
  for (let at = 0; at < SECRET_WORDS.length; at += SECRET_WORDS_PER_PATTERN) {
    patterns.push(new RegExp(SECRET_WORDS.slice(at, at + SECRET_WORDS_PER_PATTERN).map(spellings).join('|')));
  }
  return patterns;
});

// Whether a label asks a question, as one people answer with a secret does ("In what
// city did you grow up?", "¿Cómo se llamaba tu primera mascota?"): it opens with "¿"
// or ends with a question mark, and is a sentence (three words or more, or a
// script that writes none apart) rather than a flag's name ("Favourite?").
function asksQuestion(text) {
  let end = text.length;
  while (end > 0 && (text[end - 1] === ':' || text[end - 1] === '：' || /\s/.test(text[end - 1]))) end -= 1;
  const trimmed = text.slice(0, end).trim();
  if (trimmed.startsWith('¿')) return true;
  if (!trimmed.endsWith('?') && !trimmed.endsWith('？')) return false;
  if (!/[a-z]/.test(trimmed)) return trimmed.length >= MIN_UNSPACED_QUESTION;
  let blanks = 0;
  for (let i = 0; i < trimmed.length && blanks < 2; i += 1) if (trimmed[i] === ' ') blanks += 1;
  return blanks >= 2;
}
// At least this long is a question in a script that writes no blanks between words.
const MIN_UNSPACED_QUESTION = 5;

export function isSecretLabel(label) {
  const lower = toText(label).toLowerCase();
  return secretLabels().some((pattern) => pattern.test(lower)) || asksQuestion(lower);
}

// Card numbers and identity numbers: kept out of sight like passwords. Tested on the
// label's letters only, so "cardNumber", "Card number" and "card_number" all match:
// once on all its letters, once on a to z alone (an English label that adds a word
// of another script). "Number" alone is a card's number in the layouts that write
// one.
const SENSITIVE_NUMBER_ENGLISH =
  /^(cc|card|creditcard|debitcard)(num|number|no)$|^ssn$|^socialsecuritynumber$|^passport(num|number|no)$|^(drivers)?licen[cs]e(num|number|no)$|^(national|tax)?idnumber$|^number$|^code$|^(bank)?account(num|number|no)$|^iban$/;
// The same in other languages, a line a language, as `spellings` reads them: a
// number alone, then a card's number ("nº" and "n" stand for the word number).
const SENSITIVE_NUMBER_WORDS = [
  'nummer', '(kredit|debit|bank|ec|giro)?karten?(nummer|nr)', // German
  'numéro', '(numéro|nº|no|n)(de|dela)?carte(bancaire|decrédit|dedébit)?', // French
  'número', '(número|nº|no|n)(de|dela)?tarjeta(decrédito|dedébito)?', // Spanish
  '(número|nº|n)(de|dela)?targeta(decrèdit)?', // Catalan
  '(número|nº|no|n)(do|de|da)?cartão(decrédito|dedébito)?', // Portuguese
  '(número|n)(di|della)?carta(dicredito|didebito)?', // Italian
  '(credit|krediet|debit|bank)?(kaart|card)nummer', // Dutch
  'numer', '(numer|nr)karty(kredytowej|debetowej|płatniczej)?', // Polish
  '(kredit|bank|betal)?kort(nummer|nr)', // Swedish, Danish, Norwegian
  '(luotto|pankki|maksu)?kort(in|ti)numero', // Finnish
  'kaardinumber', // Estonian
  'kartesnumurs', // Latvian
  'kortelėsnumeris', // Lithuanian
  'číslo', 'číslo(platební|kreditní|platobnej|kreditnej)?karty', // Czech, Slovak
  'številkakartice', // Slovenian
  'broj', 'brojkartice', 'број', 'бројкартице', // Croatian, Serbian
  'szám', '(bank|hitel)?kártyaszám', // Hungarian
  'număr', 'număr(ul)?(de)?card(ului)?', // Romanian
  'αριθμός', 'αριθμόςκάρτας', // Greek
  'номер', 'номер(банковской|кредитной)?карты', // Russian
  'номеркартки', 'номеркарти', // Ukrainian
  'номернакарта(та)?', // Bulgarian
  'numara', '(kredi|banka)?kartı?(numarası|no)', // Turkish
  '号码', '(银行|信用|借记)?卡号(码)?', // Chinese (simplified)
  '號碼', '(銀行|信用|簽帳)?卡號(碼)?', // Chinese (traditional)
  '番号', '(クレジット)?カード番号', // Japanese
  '번호', '(신용)?카드번호', // Korean
  'sốthẻ', // Vietnamese
  'nomor', 'nomorkartu', // Indonesian
  'رقمالبطاقة', // Arabic
  'מספרכרטיס', // Hebrew
  'कार्डनंबर', // Hindi
];
const sensitiveNumber = lazily(
  () => new RegExp(`${SENSITIVE_NUMBER_ENGLISH.source}|^(?:${SENSITIVE_NUMBER_WORDS.map(spellings).join('|')})$`),
);

export function isSensitiveNumberLabel(label) {
  const lower = toText(label).toLowerCase();
  const pattern = sensitiveNumber();
  return pattern.test(lower.replace(/[^\p{L}\p{M}]/gu, '')) || pattern.test(lower.replace(/[^a-z]/g, ''));
}


// Whether a field's name says its value is to be kept out of sight: a secret or a
// sensitive number, or a name of several words whose last word alone is one ("guest
// key", "house code", "admin PIN"), unless the name ends in words known to hold no
// secret ("Public key", "Phone number", "Zip or postal code").
export function namesSecret(label) {
  return isSecretLabel(label) || isSensitiveNumberLabel(label) || lastWordNamesSecret(label);
}

const WORD_BREAKS = /[\s-]+/;

function lastWordNamesSecret(label) {
  const words = foldLabel(label).split(WORD_BREAKS);
  if (words.length < 2) return false;
  const last = words[words.length - 1];
  if (!isSecretLabel(last) && !isSensitiveNumberLabel(last)) return false;
  for (let start = 0; start < words.length - 1; start += 1) {
    const tail = words.slice(start).join(' ');
    if (openPattern(firstLetter(tail)).test(tail)) return false;
  }
  return true;
}

// Names known to hold no secret, in English, as `spellings` reads them: contact
// details, a person's and a company's names, a postal address, dates, kinds, a card's
// brand and holder, a security question (not its answer), a bank's name and branch
// and the numbers that name a bank rather than an account (routing number, sort
// code, SWIFT/BIC: printed on every statement), a server's address, port and
// database, a network's name, and the item's own columns (a "Notes" field holds the
// same kind of text as the note, which is shown too).
const OPEN_ENGLISH = [
  '((home|work|office|business|personal|private|primary|secondary|other|alternate|alternative|main|contact|recovery|backup) )?(e mail|mail)( address)?',
  '((home|work|office|business|personal|private|primary|secondary|other|alternate|main|contact|recovery|backup|mobile|cell|day|evening|emergency) )?(phone|telephone|tel|mobile|cell|cellphone|fax)( (number|no|nr|num))?',
  '(company|organisation|organization|employer|business|firm)( name)?', 'department', 'division',
  '(job )?title', 'job', 'position', 'occupation', 'profession', 'gender', 'sex', 'nationality', 'citizenship',
  'time zone', 'language', 'locale',
  '(first|given|middle|last|family|full|display|real|legal|preferred|account|bank|card|network|server|database|host|branch|company|business) name',
  'name', 'nickname', 'surname', 'forename', 'initials?', 'salutation', 'prefix', 'suffix',
  '((home|work|billing|shipping|postal|mailing|street|business|delivery|branch|bank) )?address( line)?',
  'street( address| name| number)?', 'house( number| no| nr)?', 'building', 'apartment', 'apt', 'suite', 'floor', 'po box',
  'city', 'town', 'village', 'locality', 'zip( code)?', 'post code', 'postal code', 'state', 'province', 'region',
  'county', 'country', 'country code', 'district',
  '((start|end|expiry|expiration|issue|issued|issuing|birth|creation|created|modified|modification|update|updated|purchase|renewal|due) )?date',
  'date of (birth|issue|expiry)', 'birthday', 'dob', '(created|modified|updated)( at| on)?',
  'last (modified|updated|used|changed)', 'expires( on| at)?', '(expiry|expiration|exp)( date| month| year| mm| yy| yyyy)?',
  'valid (from|until|to|thru|through|till)', 'issued( on| by| at)?', 'since', 'year', 'month',
  '((item|entry|record|account|card|connection|network|security|encryption|server|database|login|document) )?(type|kind|category)',
  'encryption( method)?', 'protocol',
  '(card )?brand', '(card )?holder( name)?', 'name on card', '(card )?issuer', 'issuing (bank|country|authority)',
  '(security )?question', 'bank', 'account holder( name)?', 'routing( number| no)?', 'aba( number)?', 'sort code',
  '(swift|bic)( code)?', 'swift bic', 'branch( code| number)?', 'bsb', 'currency',
  '(host|server)( address)?', 'hostname', 'ip( address)?', 'port', 'database', 'db', 'ssid', 'network',
  'connection', 'mac address', 'public key', '(key )?fingerprint', 'location',
  // a one-time password's settings, not its seed
  '(otp )?(digits|period|interval|algorithm|algo|counter)',
  'tags?', 'label', 'notes?', 'comments?', 'description', 'remarks?', 'memo',
  'user( name| id)?', 'login( name| id)?', '(login )?ur[li]s?', 'website', 'web site', 'web address', 'site', 'link', 'domain',
  'folder', 'group', 'collection', 'vault', 'favou?rite',
];

// The same names in other languages, a line a language; the column table's own words
// are added from their lists.
const OPEN_WORDS = [
  // German
  'e-mail-adresse', 'telefon', 'telefonnummer', 'handy', 'handynummer', 'mobil', 'mobilnummer', 'mobiltelefon',
  'faxnummer', 'firma', 'unternehmen', 'vorname', 'nachname', 'familienname', 'zuname', 'vollständiger name',
  'spitzname', 'anrede', 'adresse', 'anschrift', 'straße', 'hausnummer', 'stadt', 'ort', 'wohnort', 'postleitzahl',
  'plz', 'bundesland', 'land', 'staat', 'datum', 'erstellt', 'geändert', 'ablaufdatum', 'gültig bis', 'gültig ab',
  'läuft ab', 'geburtstag', 'geburtsdatum', 'startdatum', 'ausgestellt', 'ausstellungsdatum', 'typ', 'art',
  'karteninhaber', 'name auf der karte', 'kartentyp', 'kartenmarke', 'sicherheitsfrage', 'bankname', 'kontotyp',
  'kontoart', 'kontoinhaber', 'bankleitzahl', 'blz', 'filiale', 'datenbank', 'netzwerkname', 'sprache',
  'schlagwörter', 'stichwörter', 'geschlecht', 'beruf', 'abteilung', 'berufsbezeichnung', 'staatsangehörigkeit',
  'nationalität', 'zeitzone',
  // French
  'adresse e-mail', 'courriel', 'adresse électronique', 'téléphone', 'tél', 'numéro de téléphone', 'portable',
  'téléphone portable', 'société', 'entreprise', 'prénom', 'nom de famille', 'nom complet', 'surnom', 'pseudo',
  'civilité', 'rue', 'ville', 'code postal', 'état', 'région', 'pays', 'créé', 'créé le', 'modifié', 'modifié le',
  "date d'expiration", 'expire', "valable jusqu'au", "valide jusqu'au", 'date de naissance', 'anniversaire',
  'date de début', 'délivré le', 'date de délivrance', 'genre', 'titulaire', 'titulaire de la carte',
  'nom sur la carte', 'type de carte', 'question de sécurité', 'nom de la banque', 'banque', 'type de compte',
  'titulaire du compte', 'code banque', 'code guichet', 'agence', 'serveur', 'hôte', 'base de données',
  'nom du réseau', 'langue', 'étiquettes', 'sexe', 'métier', 'service', 'département', 'poste', 'nationalité',
  'fuseau horaire',
  // Spanish
  'correo electrónico', 'correo', 'teléfono', 'número de teléfono', 'móvil', 'celular', 'empresa', 'compañía',
  'organización', 'apellido', 'apellidos', 'nombre completo', 'apodo', 'dirección', 'calle', 'ciudad', 'localidad',
  'código postal', 'estado', 'provincia', 'región', 'país', 'fecha', 'creado', 'modificado', 'fecha de caducidad',
  'fecha de vencimiento', 'caducidad', 'vencimiento', 'válido hasta', 'fecha de nacimiento', 'cumpleaños',
  'fecha de inicio', 'fecha de emisión', 'tipo', 'titular', 'titular de la tarjeta', 'nombre en la tarjeta',
  'tipo de tarjeta', 'pregunta de seguridad', 'nombre del banco', 'banco', 'tipo de cuenta', 'titular de la cuenta',
  'sucursal', 'servidor', 'puerto', 'base de datos', 'nombre de red', 'idioma', 'etiquetas', 'género', 'sexo',
  'ocupación', 'profesión', 'departamento', 'cargo', 'puesto', 'nacionalidad', 'zona horaria',
  // Italian
  'indirizzo email', 'posta elettronica', 'telefono', 'numero di telefono', 'cellulare', 'azienda', 'società',
  'organizzazione', 'cognome', 'nome completo', 'soprannome', 'indirizzo', 'via', 'numero civico', 'città', 'cap',
  'codice postale', 'stato', 'regione', 'paese', 'nazione', 'data', 'creato', 'modificato', 'data di scadenza',
  'scadenza', 'valido fino al', 'data di nascita', 'compleanno', 'data di inizio', 'data di rilascio', 'titolare',
  'titolare della carta', 'nome sulla carta', 'tipo di carta', 'circuito', 'domanda di sicurezza', 'nome della banca',
  'banca', 'tipo di conto', 'intestatario', 'intestatario del conto', 'filiale', 'porta', 'nome della rete', 'lingua',
  'etichette', 'genere', 'sesso', 'occupazione', 'professione', 'reparto', 'dipartimento', 'qualifica', 'nazionalità',
  'fuso orario',
  // Portuguese
  'endereço de e-mail', 'telefone', 'número de telefone', 'telemóvel', 'organização', 'primeiro nome', 'sobrenome',
  'apelido', 'endereço', 'morada', 'rua', 'cidade', 'cep', 'província', 'região', 'país', 'criado', 'data de validade',
  'validade', 'válido até', 'data de nascimento', 'aniversário', 'data de início', 'data de emissão',
  'titular do cartão', 'nome no cartão', 'tipo de cartão', 'bandeira', 'pergunta de segurança', 'nome do banco',
  'tipo de conta', 'titular da conta', 'agência', 'banco de dados', 'nome da rede', 'língua', 'gênero', 'ocupação',
  'profissão', 'nacionalidade', 'fuso horário',
  // Dutch
  'e-mailadres', 'telefoon', 'telefoonnummer', 'mobiel', 'mobiel nummer', 'gsm', 'bedrijf', 'organisatie',
  'voornaam', 'achternaam', 'tussenvoegsel', 'volledige naam', 'bijnaam', 'adres', 'straat', 'straatnaam',
  'huisnummer', 'plaats', 'woonplaats', 'stad', 'postcode', 'provincie', 'regio', 'datum', 'aangemaakt', 'gemaakt',
  'gewijzigd', 'vervaldatum', 'verloopt', 'geldig tot', 'geboortedatum', 'verjaardag', 'uitgiftedatum', 'soort',
  'kaarthouder', 'naam op kaart', 'kaarttype', 'beveiligingsvraag', 'naam bank', 'banknaam', 'rekeningtype',
  'rekeninghouder', 'filiaal', 'poort', 'netwerknaam', 'taal', 'labels', 'geslacht', 'beroep', 'afdeling', 'functie',
  'functietitel', 'nationaliteit', 'tijdzone',
  // Polish
  'adres e-mail', 'numer telefonu', 'komórka', 'telefon komórkowy', 'faks', 'organizacja', 'imię', 'drugie imię',
  'nazwisko', 'imię i nazwisko', 'pseudonim', 'ulica', 'numer domu', 'miasto', 'miejscowość', 'kod pocztowy',
  'województwo', 'kraj', 'utworzono', 'zmodyfikowano', 'data ważności', 'ważna do', 'ważny do', 'data urodzenia',
  'urodziny', 'data rozpoczęcia', 'data wydania', 'rodzaj', 'posiadacz karty', 'właściciel karty', 'typ karty',
  'pytanie bezpieczeństwa', 'pytanie zabezpieczające', 'nazwa banku', 'typ konta', 'właściciel konta', 'oddział',
  'serwer', 'baza danych', 'nazwa sieci', 'język', 'tagi', 'płeć', 'zawód', 'dział', 'stanowisko', 'obywatelstwo',
  'narodowość', 'strefa czasowa',
  // Swedish
  'e-postadress', 'e-post', 'mobilnummer', 'företag', 'förnamn', 'efternamn', 'fullständigt namn', 'smeknamn',
  'adress', 'gatuadress', 'gata', 'husnummer', 'postnummer', 'postort', 'län', 'delstat', 'skapad', 'ändrad',
  'utgångsdatum', 'giltig till', 'födelsedatum', 'födelsedag', 'utfärdad', 'utfärdandedatum', 'kortinnehavare',
  'namn på kortet', 'korttyp', 'säkerhetsfråga', 'banknamn', 'kontotyp', 'kontoinnehavare', 'clearingnummer',
  'databas', 'nätverksnamn', 'språk', 'taggar', 'kön', 'yrke', 'avdelning', 'befattning', 'nationalitet',
  'medborgarskap', 'tidszon',
  // Danish
  'e-mailadresse', 'virksomhed', 'fornavn', 'efternavn', 'mellemnavn', 'fulde navn', 'kaldenavn', 'vejnavn', 'gade',
  'by', 'dato', 'oprettet', 'ændret', 'udløbsdato', 'udløber', 'fødselsdato', 'fødselsdag', 'startdato', 'udstedt',
  'kortholder', 'navn på kort', 'sikkerhedsspørgsmål', 'banknavn', 'kontotype', 'kontohaver', 'registreringsnummer',
  'netværksnavn', 'sprog', 'køn', 'stilling', 'erhverv', 'afdeling', 'jobtitel', 'tidszone',
  // Norwegian
  'e-postadresse', 'faks', 'bedrift', 'organisasjon', 'etternavn', 'mellomnavn', 'fullt navn', 'kallenavn',
  'gateadresse', 'sted', 'poststed', 'fylke', 'opprettet', 'endret', 'utløpsdato', 'fødselsdato', 'bursdag',
  'kortinnehaver', 'navn på kortet', 'sikkerhetsspørsmål', 'kontoinnehaver', 'nettverksnavn', 'språk', 'kjønn',
  'avdeling', 'stillingstittel', 'nasjonalitet', 'statsborgerskap', 'tidssone',
  // Finnish
  'sähköpostiosoite', 'sähköposti', 'puhelin', 'puhelinnumero', 'matkapuhelin', 'faksi', 'yritys', 'organisaatio',
  'etunimi', 'sukunimi', 'koko nimi', 'lempinimi', 'osoite', 'katuosoite', 'katu', 'kaupunki', 'postitoimipaikka',
  'postinumero', 'maakunta', 'osavaltio', 'alue', 'maa', 'päivämäärä', 'luotu', 'muokattu', 'vanhenee', 'voimassa',
  'syntymäaika', 'syntymäpäivä', 'alkamispäivä', 'myönnetty', 'tyyppi', 'luokka', 'kortinhaltija', 'nimi kortissa',
  'korttityyppi', 'turvakysymys', 'pankin nimi', 'pankki', 'tilityyppi', 'tilinomistaja', 'konttori', 'palvelin',
  'portti', 'tietokanta', 'verkon nimi', 'kieli', 'tunnisteet', 'sukupuoli', 'ammatti', 'osasto', 'tehtävänimike',
  'kansalaisuus', 'aikavyöhyke',
  // Czech, Slovak
  'e-mailová adresa', 'telefonní číslo', 'telefónne číslo', 'mobilní telefon', 'společnost', 'organizace', 'jméno',
  'křestní jméno', 'příjmení', 'celé jméno', 'přezdívka', 'adresa', 'ulice', 'číslo popisné', 'město', 'obec', 'psč',
  'stát', 'země', 'datum platnosti', 'platnost do', 'platí do', 'datum narození', 'narozeniny', 'datum vydání', 'druh',
  'kategorie', 'držitel karty', 'jméno na kartě', 'typ karty', 'bezpečnostní otázka', 'název banky', 'banka',
  'typ účtu', 'majitel účtu', 'kód banky', 'pobočka', 'databáze', 'název sítě', 'jazyk', 'štítky', 'pohlaví',
  'povolání', 'oddělení', 'pracovní pozice', 'národnost', 'státní příslušnost', 'časové pásmo', 'meno',
  'priezvisko', 'ulica', 'mesto', 'krajina', 'dátum', 'dátum narodenia', 'kategória', 'držiteľ karty',
  'bezpečnostná otázka', 'pohlavie', 'povolanie', 'oddelenie', 'národnosť',
  // Russian
  'электронная почта', 'адрес электронной почты', 'эл почта', 'почта', 'телефон', 'номер телефона', 'мобильный',
  'мобильный телефон', 'факс', 'компания', 'организация', 'имя', 'отчество', 'фамилия', 'полное имя', 'фио',
  'псевдоним', 'никнейм', 'адрес', 'улица', 'номер дома', 'дом', 'город', 'населенный пункт', 'почтовый индекс',
  'индекс', 'область', 'регион', 'штат', 'край', 'страна', 'дата', 'создано', 'изменено', 'срок действия',
  'действует до', 'действителен до', 'дата окончания', 'дата рождения', 'день рождения', 'дата начала',
  'дата выдачи', 'кем выдан', 'тип', 'вид', 'владелец карты', 'держатель карты', 'имя на карте', 'тип карты',
  'платежная система', 'контрольный вопрос', 'название банка', 'банк', 'тип счета', 'владелец счета', 'бик',
  'отделение', 'филиал', 'сервер', 'хост', 'порт', 'база данных', 'имя сети', 'язык', 'теги', 'метки', 'пол',
  'род занятий', 'профессия', 'отдел', 'должность', 'гражданство', 'национальность', 'часовой пояс',
  // Ukrainian
  'електронна пошта', 'пошта', 'номер телефону', 'мобільний', 'компанія', 'організація', "ім'я", 'по батькові',
  'прізвище', "повне ім'я", 'псевдонім', 'адреса', 'вулиця', 'номер будинку', 'місто', 'поштовий індекс', 'регіон',
  'країна', 'створено', 'змінено', 'термін дії', 'дійсний до', 'дата народження', 'день народження', 'дата видачі',
  'категорія', 'власник картки', 'тримач картки', "ім'я на картці", 'тип картки', 'контрольне питання',
  'назва банку', 'тип рахунку', 'власник рахунку', 'мфо', 'відділення', 'база даних', 'назва мережі', 'мова',
  'мітки', 'стать', 'професія', 'відділ', 'посада', 'громадянство', 'національність', 'часовий пояс',
  // Turkish
  'e-posta adresi', 'e-posta', 'telefon numarası', 'cep telefonu', 'şirket', 'kuruluş', 'ad', 'adı', 'soyad',
  'soyadı', 'ad soyad', 'tam ad', 'takma ad', 'sokak', 'cadde', 'şehir', 'il', 'ilçe', 'posta kodu', 'eyalet',
  'bölge', 'ülke', 'tarih', 'oluşturulma tarihi', 'son kullanma tarihi', 'geçerlilik tarihi', 'doğum tarihi',
  'doğum günü', 'başlangıç tarihi', 'veriliş tarihi', 'tür', 'kart sahibi', 'kart üzerindeki isim', 'kart türü',
  'güvenlik sorusu', 'banka adı', 'banka', 'hesap türü', 'hesap sahibi', 'şube', 'sunucu', 'bağlantı noktası',
  'veritabanı', 'ağ adı', 'dil', 'etiketler', 'cinsiyet', 'meslek', 'departman', 'bölüm', 'unvan', 'uyruk',
  'saat dilimi',
  // Chinese (simplified)
  '电子邮件', '邮箱', '电子邮箱', '邮件地址', '电话', '电话号码', '手机', '手机号', '手机号码', '传真', '公司', '组织',
  '单位', '名', '名字', '姓', '姓氏', '姓名', '全名', '昵称', '地址', '街道', '门牌号', '城市', '邮政编码', '邮编', '省',
  '省份', '州', '地区', '国家', '日期', '创建时间', '创建日期', '修改时间', '修改日期', '有效期', '到期日', '过期时间',
  '有效期至', '出生日期', '生日', '开始日期', '签发日期', '类型', '种类', '类别', '持卡人', '卡类型', '卡片类型',
  '安全问题', '密保问题', '银行名称', '银行', '开户行', '账户类型', '账户持有人', '开户人', '支行', '服务器', '主机',
  '端口', '数据库', '网络名称', '语言', '标签', '性别', '职业', '部门', '职位', '职务', '国籍', '时区',
  // Chinese (traditional)
  '電子郵件', '電郵', '電話', '電話號碼', '手機', '手機號碼', '傳真', '組織', '暱稱', '郵遞區號', '郵政編碼', '地區',
  '國家', '建立時間', '建立日期', '修改時間', '開始日期', '發證日期', '類型', '種類', '類別', '卡片類型', '安全問題',
  '銀行名稱', '銀行', '帳戶類型', '帳戶持有人', '分行', '伺服器', '主機', '連接埠', '資料庫', '網路名稱', '語言',
  '標籤', '性別', '職業', '職稱', '國籍', '時區',
  // Japanese
  'メールアドレス', 'メール', 'eメール', '電子メール', '電話', '電話番号', '携帯', '携帯電話', '携帯番号', 'ファックス',
  '会社', '会社名', '組織', '勤務先', '氏名', 'フルネーム', 'ニックネーム', 'ふりがな', 'フリガナ', '住所', '番地',
  '市区町村', '都市', '郵便番号', '都道府県', '地域', '国', '日付', '作成日', '作成日時', '更新日', '更新日時', '変更日',
  '有効期限', '有効期間', '生年月日', '誕生日', '開始日', '発行日', '種類', 'タイプ', '種別', 'カード名義', 'カード名義人',
  '名義人', 'カードの種類', 'カードブランド', 'ブランド', 'セキュリティ質問', '質問', '銀行名', '口座種別', '口座名義',
  '口座名義人', '支店', '支店名', 'サーバー', 'サーバ', 'ホスト', 'ホスト名', 'ポート', 'データベース', 'ネットワーク名',
  '言語', 'タグ', '性別', '職業', '部署', '役職', '国籍', 'タイムゾーン',
  // Korean
  '이메일', '이메일 주소', '전자우편', '전화', '전화번호', '휴대폰', '휴대전화', '휴대폰 번호', '팩스', '회사', '회사명',
  '조직', '성', '성명', '전체 이름', '별명', '닉네임', '주소', '도로명', '번지', '도시', '우편번호', '주', '지역', '국가',
  '날짜', '생성일', '수정일', '만료일', '유효기간', '생년월일', '생일', '시작일', '발급일', '유형', '종류', '카테고리',
  '분류', '카드 소유자', '카드 소지자', '카드 명의', '카드 종류', '카드 브랜드', '보안 질문', '은행 이름', '은행명',
  '은행', '계좌 유형', '예금주', '계좌 소유자', '지점', '서버', '호스트', '포트', '데이터베이스', '네트워크 이름', '언어',
  '태그', '성별', '직업', '부서', '직책', '직함', '국적', '시간대',
  // Greek
  'τηλέφωνο', 'κινητό', 'εταιρεία', 'επώνυμο', 'διεύθυνση', 'οδός', 'πόλη', 'ταχυδρομικός κώδικας', 'χώρα',
  'ημερομηνία', 'ημερομηνία λήξης', 'ημερομηνία γέννησης', 'τύπος', 'κάτοχος κάρτας', 'ερώτηση ασφαλείας',
  'τράπεζα', 'γλώσσα', 'φύλο',
];

// The open names by their first letter without its accent (a name that opens with a
// choice of words, under every letter), each letter's names compiled into one
// pattern, matched whole, the first time a name of that letter is looked up (the
// letters no open name starts with share one): a lookup tries the few names of its
// letter, not all of them. A number after the name ("Phone 2", "address1") is part of
// it.
const LETTER_STAND_INS = new Map([
  ['ı', 'i'],
  ['ł', 'l'],
  ['ø', 'o'],
]);
const firstLetter = (text) => {
  const letter = canonicalParts(text.charAt(0)).charAt(0);
  return LETTER_STAND_INS.get(letter) ?? letter;
};
// { byLetter: letter → its names, anyLetter: the names that open with a choice }
const openNames = lazily(() => {
  const byLetter = new Map();
  const anyLetter = [];
  for (const word of [...OPEN_ENGLISH, ...OPEN_WORDS, ...USERNAME_WORDS, ...URL_WORDS, ...NAME_WORDS, ...NOTES_WORDS, ...GROUP_WORDS]) {
    if (word.startsWith('(')) {
      anyLetter.push(word);
    } else {
      const letter = firstLetter(word);
      if (!byLetter.has(letter)) byLetter.set(letter, []);
      byLetter.get(letter).push(word);
    }
  }
  return { byLetter, anyLetter };
});
const openPatterns = new Map();

function openPattern(letter) {
  const { byLetter, anyLetter } = openNames();
  const key = byLetter.has(letter) ? letter : '';
  if (!openPatterns.has(key)) {
    const words = [...(byLetter.get(key) ?? []), ...anyLetter];
    openPatterns.set(key, new RegExp(`^(?:${words.map(spellings).join('|')})(?:[\\s_-]?\\d{1,2})?$`));
  }
  return openPatterns.get(key);
}

const CAMEL_CASE = /(\p{Ll})(\p{Lu})/gu;
const SEPARATORS = /[\s_.]+/g;

// A label as the open names are matched: camelCase keys split into words
// ("cardholderName" → "cardholder name"), lower-cased, a run of blanks, underscores
// or dots one blank, and a closing colon dropped.
function foldLabel(label) {
  const text = toText(label).replace(CAMEL_CASE, '$1 $2').toLowerCase().replace(SEPARATORS, ' ').trim();
  return text.endsWith(':') ? text.slice(0, -1).trimEnd() : text;
}

// The value `build` returns, built the first time it is asked for and kept: the word
// tables cost milliseconds to build, and the importers load before a file is read
// (most sessions read none).
export function lazily(build) {
  let built = false;
  let value;
  return () => {
    if (!built) {
      value = build();
      built = true;
    }
    return value;
  };
}

// `fn` of one value, computed once per different value while at most `max` answers
// are held (a file repeats its labels and keys from entry to entry); all are
// forgotten when that many are held, so a file of ever new labels costs no more
// memory than that.
export function rememberingUpTo(max, fn) {
  const seen = new Map();
  return (value) => {
    let answer = seen.get(value);
    if (answer === undefined) {
      answer = fn(value);
      if (seen.size >= max) seen.clear();
      seen.set(value, answer);
    }
    return answer;
  };
}

// How many names the open-name answers are kept for at most.
const REMEMBERED_NAMES = 10_000;

const openNameOf = rememberingUpTo(REMEMBERED_NAMES, (text) => {
  const name = foldLabel(text);
  return name !== '' && openPattern(firstLetter(name)).test(name) && !namesSecret(name);
});

// Whether a field's name is known to hold no secret, so its value may be shown: one
// of the open names whole (never a part of a longer name), and no name of a secret.
export function isOpenName(label) {
  return openNameOf(toText(label));
}

// An otpauth URI, as a TOTP value begins.
export const OTPAUTH = /^otpauth:\/\//i;
// An otpauth-migration URI: an authenticator's transfer of many accounts.
export const OTPAUTH_MIGRATION = /^otpauth-migration:\/\//i;

// A text percent-decoded; `fallback` when an escape is malformed. In a query
// (`inQuery`), "+" is a blank.
export function percentDecoded(text, inQuery = false, fallback = null) {
  try {
    return decodeURIComponent(inQuery ? text.replace(/\+/g, ' ') : text);
  } catch {
    return fallback;
  }
}
