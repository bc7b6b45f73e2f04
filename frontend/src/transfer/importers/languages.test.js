import { describe, expect, it } from 'vitest';
import { columnTarget, isSecretLabel, isSensitiveNumberLabel, namedField, newDraft, parseImportText } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const csv = (...lines) => lines.join('\n');
const SECRET = 's3cret-1';

// Each language's words for a user name and a password, as exporters write them:
// in capitals, without accents, in an older spelling.
const LOGIN_WORDS = [
  ['German', 'Benutzername', 'Kennwort'],
  ['German', 'Anmeldename', 'Passwort'],
  ['German, old spelling', 'Benutzer', 'Paßwort'],
  ['French', "Nom d'utilisateur", 'Mot de passe'],
  ['French', 'Identifiant', 'MDP'],
  ['Spanish', 'Nombre de usuario', 'Contraseña'],
  ['Spanish, capitals without accent', 'USUARIO', 'CONTRASENA'],
  ['Catalan', "Nom d'usuari", 'Contrasenya'],
  ['Portuguese (Brazil)', 'Nome de usuário', 'Senha'],
  ['Portuguese (Portugal)', 'Utilizador', 'Palavra-passe'],
  ['Italian', 'Nome utente', "Parola d'ordine"],
  ['Dutch', 'Gebruikersnaam', 'Wachtwoord'],
  ['Polish', 'Nazwa użytkownika', 'Hasło'],
  ['Polish, capitals without accents', 'NAZWA UZYTKOWNIKA', 'HASLO'],
  ['Swedish', 'Användarnamn', 'Lösenord'],
  ['Danish', 'Brugernavn', 'Adgangskode'],
  ['Norwegian', 'Brukernavn', 'Passord'],
  ['Finnish', 'Käyttäjätunnus', 'Salasana'],
  ['Estonian', 'Kasutajanimi', 'Parool'],
  ['Latvian', 'Lietotājvārds', 'Parole'],
  ['Lithuanian', 'Naudotojo vardas', 'Slaptažodis'],
  ['Czech', 'Uživatelské jméno', 'Heslo'],
  ['Slovak', 'Používateľské meno', 'Heslo'],
  ['Slovenian', 'Uporabniško ime', 'Geslo'],
  ['Croatian', 'Korisničko ime', 'Lozinka'],
  ['Serbian', 'Корисничко име', 'Лозинка'],
  ['Hungarian', 'Felhasználónév', 'Jelszó'],
  ['Romanian', 'Nume de utilizator', 'Parolă'],
  ['Greek', 'Όνομα χρήστη', 'Κωδικός πρόσβασης'],
  ['Greek, capitals', 'ΧΡΗΣΤΗΣ', 'ΚΩΔΙΚΟΣ'],
  ['Russian', 'Имя пользователя', 'Пароль'],
  ['Russian, capitals', 'ЛОГИН', 'ПАРОЛЬ'],
  ['Ukrainian', "Ім'я користувача", 'Пароль'],
  ['Bulgarian', 'Потребителско име', 'Парола'],
  ['Turkish', 'Kullanıcı adı', 'Şifre'],
  ['Turkish, capitals', 'KULLANICI ADI', 'ŞİFRE'],
  ['Turkish', 'Kullanıcı', 'Parola'],
  ['Chinese (simplified)', '用户名', '密码'],
  ['Chinese (traditional)', '用戶名', '密碼'],
  ['Japanese', 'ユーザー名', 'パスワード'],
  ['Korean', '사용자 이름', '비밀번호'],
  ['Vietnamese', 'Tên đăng nhập', 'Mật khẩu'],
  ['Indonesian', 'Nama pengguna', 'Kata sandi'],
  ['Arabic', 'اسم المستخدم', 'كلمة المرور'],
  ['Hebrew', 'שם משתמש', 'סיסמה'],
  ['Hindi', 'उपयोगकर्ता नाम', 'पासवर्ड'],
  ['Bengali', 'ব্যবহারকারীর নাম', 'পাসওয়ার্ড'],
  ['Georgian', 'მომხმარებლის სახელი', 'პაროლი'],
  ['Icelandic', 'Notandanafn', 'Lykilorð'],
  ['Kazakh', 'Пайдаланушы аты', 'Құпия сөз'],
  ['Armenian', 'Օգտանուն', 'Գաղտնաբառ'],
];

describe('column names in other languages', () => {
  it.each(LOGIN_WORDS)('%s: the "%s" and "%s" columns are the user name and the password', (_, user, password) => {
    const text = csv(`Name,${user},${password},URL`, `Bank,ada,${SECRET},https://bank.example.com`);
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: SECRET, url: 'https://bank.example.com' }),
    ]);
  });

  it.each([
    ['German', 'Titel,Benutzername,Kennwort,Webseite,Notizen,Ordner'],
    ['French', 'Titre,Identifiant,Mot de passe,Site web,Remarques,Dossier'],
    ['Spanish', 'Título,Usuario,Contraseña,Sitio web,Notas,Carpeta'],
    ['Portuguese (Brazil)', 'Título,Usuário,Senha,Endereço do site,Observações,Grupo'],
    ['Portuguese (Portugal)', 'Nome,Utilizador,Palavra-passe,Sítio web,Notas,Categoria'],
    ['Italian', 'Titolo,Nome utente,Parola chiave,Sito web,Commenti,Cartella'],
    ['Dutch', 'Naam,Gebruikersnaam,Wachtwoord,Webadres,Notities,Groep'],
    ['Polish', 'Tytuł,Nazwa użytkownika,Hasło,Adres www,Notatki,Grupa'],
    ['Swedish', 'Namn,Användarnamn,Lösenord,Webbplats,Anteckningar,Mapp'],
    ['Danish', 'Navn,Brugernavn,Adgangskode,Hjemmeside,Noter,Mappe'],
    ['Norwegian', 'Tittel,Brukernavn,Passord,Nettside,Notater,Mappe'],
    ['Finnish', 'Nimi,Käyttäjätunnus,Salasana,Verkkosivusto,Muistiinpanot,Kansio'],
    ['Czech', 'Název,Uživatelské jméno,Heslo,Webová stránka,Poznámky,Složka'],
    ['Hungarian', 'Név,Felhasználónév,Jelszó,Weboldal,Megjegyzés,Csoport'],
    ['Romanian', 'Titlu,Utilizator,Parolă,Site web,Notițe,Dosar'],
    ['Greek', 'Τίτλος,Όνομα χρήστη,Κωδικός,Ιστότοπος,Σημειώσεις,Φάκελος'],
    ['Russian', 'Название,Логин,Пароль,Сайт,Заметки,Папка'],
    ['Ukrainian', 'Назва,Користувач,Пароль,Посилання,Нотатки,Тека'],
    ['Turkish, capitals', 'BAŞLIK,KULLANICI ADI,ŞİFRE,WEB SİTESİ,NOTLAR,KLASÖR'],
    ['Chinese (simplified)', '标题,用户名,密码,网址,备注,文件夹'],
    ['Chinese (traditional)', '標題,用戶名,密碼,網址,備註,資料夾'],
    ['Japanese', 'タイトル,ユーザー名,パスワード,ウェブサイト,メモ,フォルダ'],
    ['Korean', '제목,아이디,비밀번호,웹사이트,메모,폴더'],
  ])('%s: a title, user name, password, address, notes and folder header', (_, header) => {
    const text = csv(header, `Bank,ada,${SECRET},https://bank.example.com,branch 42,Finance`);
    expect(parseImportText(text).items).toEqual([
      d({
        name: 'Bank',
        username: 'ada',
        password: SECRET,
        url: 'https://bank.example.com',
        notes: 'branch 42',
        group: 'Finance',
      }),
    ]);
  });

  it.each([
    ['Bengali', 'শিরোনাম,ব্যবহারকারী,পাসওয়ার্ড,ওয়েবসাইট,মন্তব্য'],
    ['Georgian', 'სათაური,მომხმარებელი,პაროლი,ვებგვერდი,შენიშვნები'],
    ['Icelandic', 'Titill,Notandi,Lykilorð,Vefsíða,Athugasemdir'],
    ['Kazakh', 'Атауы,Пайдаланушы,Құпиясөз,Сілтеме,Ескертпелер'],
    ['Armenian', 'Վերնագիր,Օգտատեր,Գաղտնաբառ,Կայք,Նշումներ'],
    // a service's name as the title
    ['English', 'Service,Account,Password,URL,Notes'],
    ['Czech', 'Služba,Uživatel,Heslo,Web,Poznámka'],
    ['Hungarian', 'Szolgáltatás,Felhasználónév,Jelszó,Weboldal,Megjegyzés'],
    ['Swedish', 'Tjänst,Användarnamn,Lösenord,Webbplats,Anteckningar'],
    ['Japanese', 'サービス,ユーザー名,パスワード,URL,備考'],
  ])('%s: a title, user name, password, address and notes header', (_, header) => {
    const text = csv(header, `Bank,ada,${SECRET},https://bank.example.com,branch 42`);
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: SECRET, url: 'https://bank.example.com', notes: 'branch 42' }),
    ]);
  });

  // Of two password columns marked old and new, the new one is the password.
  it.each([
    ['Passwort alt', 'Passwort neu'],
    ['Altes Passwort', 'Neues Passwort'],
    ['old password', 'new password'],
    ['Previous password', 'Current password'],
    ['Ancien mot de passe', 'Nouveau mot de passe'],
    ['Senha antiga', 'Senha nova'],
    ['Senha anterior', 'Senha atual'],
  ])('"%s" beside "%s": the new one is the password, the old one hidden', (old, current) => {
    const text = csv(`Name,User,${old},${current}`, `Bank,ada,0ld-pw,${SECRET}`, `Mail,bob,${SECRET},m41l-pw`);
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: SECRET, fields: [f('Old password', '0ld-pw', true)] }),
      d({ name: 'Mail', username: 'bob', password: 'm41l-pw', fields: [f('Old password', SECRET, true)] }),
    ]);
  });

  it('the first password column is the password, a later one a hidden field', () => {
    expect(parseImportText(csv('Name,Passwort,Kennwort', 'Bank,one,two')).items).toEqual([
      d({ name: 'Bank', password: 'one', fields: [f('Kennwort', 'two', true)] }),
    ]);
  });

  // A postal address is no web address; a word that is also an ordinary value of a
  // record names no column.
  it.each(['Adresse', 'Dirección', 'Адрес', 'Indirizzo', 'Map', 'Pasta', 'Ten', 'Konto', 'Code'])(
    '%j names no column',
    (name) => {
      expect(columnTarget(name)).toBe(null);
    },
  );
});

describe('labels of a label/value export in other languages', () => {
  it.each(LOGIN_WORDS)('%s: a "%s" and a "%s" label', (_, user, password) => {
    const header = 'Title,Field,Value,Field,Value,Field,Value,Note';
    const text = csv(header, `Bank,${user},ada,${password},${SECRET},Colour,blue,`);
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: SECRET, fields: [f('Colour', 'blue', true)] }),
    ]);
  });

  it.each([
    ['Webseite', 'bank.example.com', { url: 'bank.example.com' }],
    ['Notiz', 'branch 42', { notes: 'branch 42' }],
    ['Ordner', 'Finance', { group: 'Finance' }],
    ['Kartennummer', '4111111111111111', { fields: [f('Kartennummer', '4111111111111111', true)] }],
    ['Number', '4111111111111111', { fields: [f('Number', '4111111111111111', true)] }],
    ['Prüfnummer', '123', { fields: [f('Prüfnummer', '123', true)] }],
    ['Geheimzahl', '4321', { fields: [f('Geheimzahl', '4321', true)] }],
    ['Sicherheitsantwort', 'rex', { fields: [f('Sicherheitsantwort', 'rex', true)] }],
  ])('a "%s" label', (label, value, expected) => {
    const text = csv('Title,Field,Value,Field,Value,Note', `Bank,${label},${value},Kennwort,${SECRET},`);
    expect(parseImportText(text).items).toEqual([d({ name: 'Bank', password: SECRET, ...expected })]);
  });
});

describe('secret labels', () => {
  it.each([
    'Kennwort', 'Wachtwoord', 'Hasło', 'Пароль', '密码', 'パスワード', 'Senha', 'Contraseña', 'ŞİFRE', 'Bank-Kennwort',
    'Security answer', 'Answer 1', 'Sicherheitsantwort', 'réponse secrète', 'respuesta de seguridad', 'Svar',
    'Geheimzahl', 'ПИН', 'ПИН-код', 'PİN', '暗証番号',
    'Geheimnis', 'geheim', 'secrète', 'segredo', 'segreto', 'секрет', '秘密', 'シークレット',
    'Prüfziffer', 'Prüfnummer', 'Sicherheitscode', 'código de seguridad', 'cryptogramme', 'code de sécurité',
    'codice di sicurezza', 'код безопасности', 'Kod bezpieczeństwa', 'セキュリティコード',
    'পাসওয়ার্ড', 'პაროლი', 'Lykilorð', 'Құпия сөз', 'Գաղտնաբառ', 'NIP', 'Alarm', 'Guest network', 'Guest Wi-Fi', 'पिन', 'পিন',
  ])('%j is secret', (label) => {
    expect(isSecretLabel(label)).toBe(true);
    expect(namedField(label, '42')).toEqual(f(label, '42', true));
  });

  it.each([
    'Number', 'Nummer', 'Numéro', 'Kartennummer', 'Kreditkartennummer', 'numéro de carte', 'N° de carte',
    'número de tarjeta', 'Nº de tarjeta', 'número do cartão', 'numero di carta', 'kaartnummer', 'numer karty',
    'kortnummer', 'Kortin numero', 'číslo karty', 'kártyaszám', 'номер карты', 'номер картки', 'Kart numarası',
    'KART NUMARASI', '卡号', '信用卡號碼', 'カード番号', '카드 번호', 'Card number (卡号)',
  ])('%j is a sensitive number', (label) => {
    expect(isSensitiveNumberLabel(label)).toBe(true);
    expect(namedField(label, '4111111111111111')).toEqual(f(label, '4111111111111111', true));
  });

  it.each([
    'Phone number', 'Telefonnummer', 'numéro de téléphone', 'número de teléfono', 'номер телефона',
    'Karteninhaber', 'Address', 'Adresse', 'Dirección', 'Адрес', 'Website',
    'Webseite', 'Security question', 'Sicherheitsfrage', 'Zip code', 'Postleitzahl', 'Código postal',
    'Kod pocztowy', 'Ταχυδρομικός κώδικας', 'Benutzername', 'Notizen',
  ])('%j stays visible', (label) => {
    expect(namedField(label, 'x')).toEqual(f(label, 'x'));
  });

  // Not the name of a secret, but not one known to hold none either.
  it.each(['Colour', 'Customer number', 'Kundennummer', 'Ansvarig', 'Spinne'])('%j is no secret label, and hidden', (label) => {
    expect(isSecretLabel(label) || isSensitiveNumberLabel(label)).toBe(false);
    expect(namedField(label, 'x')).toEqual(f(label, 'x', true));
  });
});
