// The column table's words in other languages: for each column (the password, the
// user name, the address, the title, the notes, the folder), the names sheets and
// exports in other languages give it. Plain data.

// The words of each rule, a line a language. A language's word is left out where it
// is the English one, where it is also an ordinary value a record's cell may hold
// ("map" and "pasta" are Dutch and Portuguese folders, "mapa" and "mappa" Croatian,
// Slovenian and Hungarian ones, "tên" a Vietnamese name that reads as "ten" without
// its accent), or where it names something else too ("Adresse" and "адрес" are postal
// addresses as well as web ones, and so is Hungarian "cím", its title too; Arabic
// "عنوان" is an address where Persian writes a title; German "Konto" and Vietnamese
// "tài khoản" are a bank's account as well as a login, and a sheet's title beside a
// user name column). Persian words are written
// twice, with Persian ی and with the Arabic ي that Windows-1256 writes for it.
export const PASSWORD_WORDS = [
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
  'parool', 'salasõna', // Estonian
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
  'kata laluan', // Malay
  'كلمة المرور', 'كلمة السر', // Arabic
  'رمز عبور', 'گذرواژه', 'کلمه عبور', // Persian
  'סיסמה', 'סיסמא', // Hebrew
  'पासवर्ड', 'कूटशब्द', // Hindi
  'รหัสผ่าน', // Thai
  'পাসওয়ার্ড', // Bengali
  'პაროლი', // Georgian
  'lykilorð', // Icelandic
  'құпия сөз', 'құпиясөз', // Kazakh
  'գաղտնաբառ', // Armenian
];

export const USERNAME_WORDS = [
  'benutzername', 'benutzer', 'anmeldename', 'nutzername', 'benutzerkennung', 'anmeldung', // German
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
  'nama pengguna', 'pengguna', 'nama akun', // Indonesian, Malay
  'اسم المستخدم', 'المستخدم', 'اسم الدخول', // Arabic
  'نام کاربری', 'نام کاربري', // Persian
  'שם משתמש', 'משתמש', // Hebrew
  'उपयोगकर्ता नाम', 'उपयोगकर्ता', 'यूज़रनेम', // Hindi
  'ชื่อผู้ใช้', // Thai
  'ব্যবহারকারীর নাম', 'ব্যবহারকারী', 'ইউজারনেম', // Bengali
  'მომხმარებლის სახელი', 'მომხმარებელი', // Georgian
  'notandanafn', 'notandi', // Icelandic
  'пайдаланушы аты', 'пайдаланушы', // Kazakh
  'օգտանուն', 'օգտատեր', 'մուտքանուն', // Armenian
];

export const URL_WORDS = [
  'web', 'password url', // Western sheets
  'webseite', 'webadresse', 'internetseite', 'internetadresse', // German
  'site web', 'site internet', 'adresse web', 'adresse du site', 'lien', // French
  'sitio web', 'sitio', 'página web', 'dirección web', 'enlace', // Spanish
  'lloc web', 'enllaç', // Catalan
  'endereço do site', 'endereço web', 'sítio web', // Portuguese
  'sito web', 'sito', 'indirizzo web', 'collegamento', // Italian
  'webadres', 'webpagina', // Dutch
  'strona', 'strona www', 'strona internetowa', 'adres www', 'adres strony', 'witryna', // Polish
  'webbplats', 'webbadress', 'webbsida', 'länk', // Swedish
  'hjemmeside', 'websted', // Danish
  'nettside', 'nettsted', 'nettadresse', 'lenke', // Norwegian
  'verkkosivusto', 'verkkosivu', 'verkko-osoite', 'sivusto', 'linkki', // Finnish
  'veebisait', 'veebileht', 'veebiaadress', // Estonian
  'vietne', 'tīmekļa vietne', 'tīmekļa adrese', 'saite', // Latvian
  'svetainė', 'interneto svetainė', 'tinklalapis', 'nuoroda', // Lithuanian
  'webová stránka', 'webová adresa', 'odkaz', // Czech, Slovak
  'spletna stran', 'spletno mesto', 'povezava', // Slovenian
  'web stranica', 'web mjesto', 'web adresa', 'poveznica', 'веб-сајт', 'веб страница', 'веб адреса', // Croatian, Serbian
  'weboldal', 'webcím', 'webhely', 'honlap', // Hungarian
  'adresă web', 'pagină web', 'site web', // Romanian
  'ιστότοπος', 'ιστοσελίδα', 'σύνδεσμος', // Greek
  'сайт', 'веб-сайт', 'адрес сайта', 'веб-адрес', 'ссылка', // Russian
  'вебсайт', 'адреса сайту', 'посилання', // Ukrainian
  'уебсайт', 'уеб сайт', 'уеб адрес', 'връзка', // Bulgarian
  'web sitesi', 'web adresi', 'bağlantı', // Turkish
  '网址', '网站', '链接', // Chinese (simplified)
  '網址', '網站', '連結', // Chinese (traditional)
  'ウェブサイト', 'サイト', 'リンク', // Japanese
  '웹사이트', '사이트', '링크', // Korean
  'trang web', 'địa chỉ web', 'liên kết', // Vietnamese
  'situs web', 'situs', 'tautan', 'alamat web', 'laman web', // Indonesian, Malay
  'الموقع', 'رابط', 'الرابط', 'عنوان الموقع', // Arabic
  'وبسایت', 'وبسايت', 'وب‌سایت', 'وب‌سايت', 'وب سایت', 'وب سايت', 'آدرس وب', 'پیوند', 'پيوند', // Persian
  'אתר', 'כתובת אתר', 'קישור', // Hebrew
  'वेबसाइट', 'वेब पता', 'लिंक', // Hindi
  'เว็บไซต์', 'ที่อยู่เว็บ', 'ลิงก์', // Thai
  'ওয়েবসাইট', 'ইউআরএল', 'লিঙ্ক', // Bengali
  'ვებგვერდი', 'ვებსაიტი', 'საიტი', 'ბმული', // Georgian
  'vefsíða', 'vefslóð', 'vefur', 'tengill', // Icelandic
  'веб-сайт', 'сілтеме', // Kazakh
  'կայք', 'կայքէջ', 'հղում', // Armenian
];

export const NAME_WORDS = [
  'password name', 'website name', 'service', 'service name', 'card', // Western sheets
  'titel', 'bezeichnung', 'dienst', 'was', 'wofür', // German, Dutch, Swedish, Danish
  'tjänst', 'tjeneste', // Swedish, Danish, Norwegian
  'palvelu', // Finnish
  'služba', // Czech, Slovak
  'szolgáltatás', // Hungarian
  'サービス', 'サービス名', // Japanese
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
  'nosaukums', 'virsraksts', // Latvian
  'pavadinimas', 'antraštė', // Lithuanian
  'název', 'názov', // Czech, Slovak
  'naslov', 'naziv', 'наслов', 'назив', // Slovenian, Croatian, Serbian
  'név', 'megnevezés', // Hungarian
  'titlu', 'nume', 'denumire', // Romanian
  'τίτλος', 'όνομα', // Greek
  'название', 'заголовок', // Russian
  'назва', // Ukrainian
  'заглавие', 'име', 'наименование', // Bulgarian
  'başlık', 'isim', // Turkish
  '标题', '名称', // Chinese (simplified)
  '標題', '名稱', // Chinese (traditional)
  'タイトル', '名前', 'サイト名', // Japanese
  '제목', '이름', // Korean
  'tiêu đề', // Vietnamese
  'judul', 'nama', 'tajuk', // Indonesian, Malay
  'العنوان', 'الاسم', // Arabic
  'نام', // Persian
  'כותרת', 'שם', // Hebrew
  'शीर्षक', 'नाम', // Hindi
  'ชื่อ', 'หัวข้อ', // Thai
  'শিরোনাম', 'নাম', // Bengali
  'სათაური', 'სახელი', 'დასახელება', // Georgian
  'titill', 'heiti', 'nafn', // Icelandic
  'атауы', 'атау', 'тақырып', // Kazakh
  'վերնագիր', 'անուն', 'անվանում', // Armenian
];

export const NOTES_WORDS = [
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
  'märkmed', 'märkused', 'kommentaarid', // Estonian
  'piezīmes', 'komentāri', // Latvian
  'pastabos', 'užrašai', 'komentarai', // Lithuanian
  'poznámky', 'poznámka', // Czech, Slovak
  'opombe', 'zapiski', // Slovenian
  'bilješke', 'napomene', 'белешке', 'напомене', // Croatian, Serbian
  'jegyzetek', 'jegyzet', 'megjegyzések', 'megjegyzés', // Hungarian
  'notițe', 'observații', 'comentarii', // Romanian
  'σημειώσεις', // Greek
  'заметки', 'заметка', 'примечания', 'примечание', 'комментарий', // Russian
  'нотатки', 'примітки', // Ukrainian
  'бележки', 'забележки', // Bulgarian
  'notlar', 'açıklama', // Turkish
  '备注', '笔记', // Chinese (simplified)
  '備註', '筆記', // Chinese (traditional)
  'メモ', '備考', 'ノート', // Japanese
  '메모', '노트', // Korean
  'ghi chú', // Vietnamese
  'catatan', 'keterangan', // Indonesian, Malay
  'ملاحظات', 'ملاحظة', // Arabic
  'یادداشت', 'يادداشت', 'یادداشت‌ها', 'يادداشت‌ها', 'توضیحات', 'توضيحات', // Persian
  'הערות', 'הערה', // Hebrew
  'टिप्पणी', 'टिप्पणियाँ', 'नोट्स', // Hindi
  'หมายเหตุ', 'บันทึก', // Thai
  'নোট', 'মন্তব্য', // Bengali
  'შენიშვნები', 'შენიშვნა', 'კომენტარი', // Georgian
  'athugasemdir', 'athugasemd', 'minnispunktar', // Icelandic
  'жазбалар', 'ескертпелер', 'ескертпе', 'түсініктеме', // Kazakh
  'նշումներ', 'նշում', 'մեկնաբանություն', // Armenian
];

export const GROUP_WORDS = [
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
  'kaust', 'rühm', 'kategooria', // Estonian
  'mape', 'kategorija', // Latvian, Lithuanian, Croatian, Slovenian
  'aplankas', 'grupė', // Lithuanian
  'složka', 'skupina', 'priečinok', // Czech, Slovak
  'csoport', 'kategória', // Hungarian
  'dosar', 'grup', // Romanian, Turkish, Catalan
  'φάκελος', 'ομάδα', 'κατηγορία', // Greek
  'папка', 'группа', 'категория', // Russian
  'тека', 'група', 'категорія', // Ukrainian, Bulgarian, Serbian
  'категорија', 'фасцикла', // Serbian
  'klasör', // Turkish
  '文件夹', '分组', '分类', // Chinese (simplified)
  '資料夾', '文件夾', '分組', '分類', // Chinese (traditional)
  'フォルダ', 'フォルダー', 'グループ', 'カテゴリ', 'カテゴリー', // Japanese
  '폴더', '그룹', // Korean
  'thư mục', 'nhóm', 'danh mục', // Vietnamese
  'kelompok', 'kumpulan', // Indonesian, Malay
  'مجلد', 'المجلد', 'مجموعة', 'الفئة', // Arabic
  'پوشه', 'گروه', 'دسته‌بندی', 'دسته‌بندي', 'دسته بندی', 'دسته بندي', // Persian
  'תיקייה', 'תיקיה', 'קבוצה', 'קטגוריה', // Hebrew
  'फ़ोल्डर', 'फोल्डर', 'समूह', 'श्रेणी', // Hindi
  'โฟลเดอร์', 'กลุ่ม', 'หมวดหมู่', // Thai
];
