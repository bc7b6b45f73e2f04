// Cases part 3: home-made spreadsheets in many languages and character sets,
// more manager exports with secret lines in notes, more authenticators, refusals.
export const cases = [];
const c = (file, text, expect, enc) => cases.push({ file, text, expect, enc });
const b = (file, bytes, expect) => cases.push({ file, bytes, expect });
const q = (v) => /[",;\n\r]|^\s|\s$/.test(v) ? '"' + v.replace(/"/g, '""') + '"' : v;
const csv = (rows, sep = ',', nl = '\r\n') => rows.map((r) => r.map(q).join(sep)).join(nl) + nl;
const J = (o) => JSON.stringify(o, null, 2);

// ---------- spreadsheets, bytes in legacy character sets ----------
c('passwoerter_weber.csv', csv([
  ['Passwortliste Familie Weber (Stand 2023)', '', '', '', ''],
  ['', '', '', '', ''],
  ['Nr.', 'Dienst', 'Benutzername', 'Passwort', 'Bemerkung'],
  ['1', 'Sparkasse', 'weber1960', 'Geld€Sack§7', 'Kontonr. 1234 5678'],
  ['2', 'Amazon', 'weber@t-online.de', 'Päckchen£99', ''],
  ['3', 'GEZ', '', '', 'Beitragsnummer 123 456 789'],
], ';'), { count: 3, passwords: [['Sparkasse', 'Geld€Sack§7'], ['Amazon', 'Päckchen£99']], kept: [['Sparkasse', 'name'], ['weber1960', 'username'], ['Kontonr. 1234 5678', 'visible'], ['Beitragsnummer 123 456 789', 'visible'], ['GEZ', 'name']] }, 'CP1252');

c('mots_de_passe.csv', csv([
  ['Site', 'Identifiant', 'Mot de passe', 'Code secret', 'Double authentification', 'Remarques'],
  ['Crédit Agricole', '01234567890', 'Fromage€2021', '4729', 'Oui, par SMS', 'Conseillère: Mme Lefèvre'],
  ['Ameli', '1 85 05 75 123 456 78', 'Sécu:rité', '', 'Non', ''],
  ['Free', 'freebox', 'çà et là', '', 'Non', 'Box au salon'],
], ';'), { count: 3, passwords: [['Crédit Agricole', 'Fromage€2021'], ['Ameli', 'Sécu:rité'], ['Free', 'çà et là']], secrets: ['4729'], kept: [['Oui, par SMS', 'visible'], ['Conseillère: Mme Lefèvre', 'visible'], ['1 85 05 75 123 456 78', 'username'], ['Box au salon', 'visible'], ['Crédit Agricole', 'name']] }, 'CP1252');

c('contraseñas.csv', csv([
  ['Sitio', 'Usuario', 'Contraseña', '2FA', 'Notas'],
  ['Santander', 'lucia.fdez', 'Ñandú 2020', 'sí, con la app', 'Nº cliente 009911'],
  ['Correos', 'lucia@correo.es', 'correos;2023', 'no', ''],
]), { count: 2, passwords: [['Santander', 'Ñandú 2020'], ['Correos', 'correos;2023']], kept: [['sí, con la app', 'visible'], ['Nº cliente 009911', 'visible'], ['lucia.fdez', 'username']] }, 'utf8bom');

c('password_famiglia.csv', csv([
  ['Nome', 'Utente', 'Password', 'Sito', 'Note'],
  ['Poste Italiane', 'giulia.r', 'Pèsca€2022', 'https://www.poste.it', 'PIN carta: 5566'],
  ['INPS', 'RSSGLI80A41H501X', 'Inps!Pensione', 'https://www.inps.it', 'Codice fiscale come utente'],
], ';'), { count: 2, passwords: [['Poste Italiane', 'Pèsca€2022'], ['INPS', 'Inps!Pensione']], secrets: ['5566'], kept: [['Codice fiscale come utente', 'visible'], ['RSSGLI80A41H501X', 'username']] }, 'CP1252');

c('hasla.csv', csv([
  ['Serwis', 'Login', 'Hasło', 'PIN', 'Uwagi'],
  ['mBank', '88776655', 'Żółw_łąka1', '1290', 'Karta kończy się na 4411'],
  ['Allegro', 'kasia_z', 'ŚwięTa 2021!', '', 'Smart! do 12.2024'],
], ';'), { count: 2, passwords: [['mBank', 'Żółw_łąka1'], ['Allegro', 'ŚwięTa 2021!']], secrets: ['1290'], kept: [['Karta kończy się na 4411', 'visible'], ['Smart! do 12.2024', 'visible'], ['kasia_z', 'username']] }, 'CP1250');

c('hesla.csv', csv([
  ['Služba', 'Uživatel', 'Heslo', 'Poznámka'],
  ['Seznam', 'petr.novak', 'Řeřicha:čaj', 'e-mail'],
  ['ČSOB', '12345678', 'Ďábel 2022 ', 'PIN ke kartě: 8833'],
], ';'), { count: 2, passwords: [['Seznam', 'Řeřicha:čaj'], ['ČSOB', 'Ďábel 2022 ']], secrets: ['8833'], kept: [['petr.novak', 'username'], ['ČSOB', 'name']] }, 'CP1250');

c('パスワード一覧.csv', csv([
  ['サイト名', 'ID', 'パスワード', 'メモ'],
  ['楽天銀行', 'sato_k', 'Sakura桜2023', '支店番号 201'],
  ['ヤフー', 'sato.k@yahoo.co.jp', 'ヤフー：pw!', '暗証番号：7788'],
]), { count: 2, passwords: [['楽天銀行', 'Sakura桜2023'], ['ヤフー', 'ヤフー：pw!']], secrets: ['7788'], kept: [['支店番号 201', 'visible'], ['sato_k', 'username'], ['楽天銀行', 'name']] }, 'SHIFT_JIS');

c('密码.csv', csv([
  ['网站', '用户名', '密码', '备注'],
  ['工商银行', 'liuyang1988', 'Gongshang#888', '取款密码：246810'],
  ['京东', 'liuyang@qq.com', '京东 jd:2022', '订单号 2345678901'],
]), { count: 2, passwords: [['工商银行', 'Gongshang#888'], ['京东', '京东 jd:2022']], secrets: ['246810'], kept: [['订单号 2345678901', 'visible'], ['liuyang1988', 'username'], ['工商银行', 'name']] }, 'GBK');

c('пароли.csv', csv([
  ['Сайт', 'Логин', 'Пароль', 'Примечание'],
  ['Госуслуги', '+79161234567', 'Берёза;2021', 'СНИЛС 123-456-789 01'],
  ['ВКонтакте', 'dima.p', 'Щука Ёж', 'Кодовое слово: Барсик'],
], ';'), { count: 2, passwords: [['Госуслуги', 'Берёза;2021'], ['ВКонтакте', 'Щука Ёж']], secrets: ['Барсик'], kept: [['СНИЛС 123-456-789 01', 'any'], ['dima.p', 'username'], ['Госуслуги', 'name']] }, 'CP1251');

c('lösenord.csv', csv([
  ['Tjänst', 'Användarnamn', 'Lösenord', 'Kommentar'],
  ['BankID', '19800101-1234', 'Älgen Åker 7', 'Säkerhetskod: 918273'],
  ['Swish', '0701234567', 'swish€kr', ''],
], ';'), { count: 2, passwords: [['BankID', 'Älgen Åker 7'], ['Swish', 'swish€kr']], secrets: ['918273'], kept: [['19800101-1234', 'username'], ['0701234567', 'username']] }, 'CP1252');

c('sifreler.csv', csv([
  ['Site', 'Kullanıcı adı', 'Şifre', 'Not'],
  ['e-Devlet', '12345678901', 'Şğİ:ıöç', 'Doğum yeri İzmir'],
  ['Trendyol', 'ayse@example.com.tr', 'Trend yol', ''],
], ';'), { count: 2, passwords: [['e-Devlet', 'Şğİ:ıöç'], ['Trendyol', 'Trend yol']], kept: [['Doğum yeri İzmir', 'visible'], ['12345678901', 'username']] }, 'CP1254');

c('비밀번호.csv', csv([
  ['사이트', '아이디', '비밀번호', '메모'],
  ['네이버', 'kimjs', '하늘Sky!2023', '2단계 인증 사용'],
  ['국민은행', 'kimjs77', 'KB:은행 pw', '계좌 비밀번호 4인치'],
]), { count: 2, passwords: [['네이버', '하늘Sky!2023'], ['국민은행', 'KB:은행 pw']], kept: [['2단계 인증 사용', 'visible'], ['kimjs', 'username'], ['네이버', 'name']] }, 'EUC-KR');

c('excel_unicode_text.txt', ['Name\tUser\tPassword\tURL\tNotes', 'Outlook\tbob@outlook.com\tÖl:Wechsel 5\thttps://outlook.live.com\tWork', 'Steam\tbobgames\tGabe€n 2019\thttps://store.steampowered.com\tGuard on phone', 'Fritz\tadmin\t  \thttp://fritz.box\tpassword is two blanks'].join('\r\n') + '\r\n',
  { count: 3, passwords: [['Outlook', 'Öl:Wechsel 5'], ['Steam', 'Gabe€n 2019'], ['Fritz', '  ']], kept: [['bob@outlook.com', 'username'], ['Guard on phone', 'visible']] }, 'utf16le');

c('numbers_export_utf16be.csv', csv([['Title', 'Login', 'Password', 'Notes'], ['iCloud', 'emma@icloud.com', 'Ç@fé au lait', 'Family plan'], ['Nintendo', 'emma_n', 'M4r10:K4rt', '']]),
  { count: 2, passwords: [['iCloud', 'Ç@fé au lait'], ['Nintendo', 'M4r10:K4rt']], kept: [['Family plan', 'visible'], ['emma_n', 'username']] }, 'utf16be');

// ---------- spreadsheets, UTF-8 ----------
c('senhas.csv', csv([
  ['Site', 'Usuário', 'Senha antiga', 'Senha nova', 'Observações'],
  ['Nubank', 'joao.silva', 'Roxinho2019', 'Roxinho:2024 ', 'Cartão final 8821'],
  ['Gov.br', '123.456.789-09', 'gov br 1', 'Gov.Br#2', 'Conta nível prata'],
]), { count: 2, passwords: [['Nubank', 'Roxinho:2024 '], ['Gov.br', 'Gov.Br#2']], secrets: ['Roxinho2019', 'gov br 1'], kept: [['Cartão final 8821', 'visible'], ['123.456.789-09', 'username'], ['Conta nível prata', 'visible']] });

c('wachtwoorden_oud_nieuw.csv', csv([
  ['Website', 'Gebruikersnaam', 'Wachtwoord', 'Oud wachtwoord', 'Opmerking'],
  ['bol.com', 'fam.jansen', 'Bol€2024', 'Bol2019', 'Select-lid'],
  ['Ziggo', 'jansen88', 'Ziggo ziggo', 'zig:go', ''],
], ';'), { count: 2, passwords: [['bol.com', 'Bol€2024'], ['Ziggo', 'Ziggo ziggo']], secrets: ['Bol2019', 'zig:go'], kept: [['Select-lid', 'visible']] });

c('accounts_security_qa.csv', csv([
  ['Account', 'Email', 'Password', 'Security Question', 'Security Answer', 'Phone on file'],
  ['Verizon', 'dan.k@example.com', 'Verizon!88', "Mother's maiden name", 'Kowalczyk', '(555) 201-3344'],
  ['IRS', 'dank1975', 'Tax:Time 2023', 'First car', 'Buick Skylark', ''],
]), { count: 2, passwords: [['Verizon', 'Verizon!88'], ['IRS', 'Tax:Time 2023']], secrets: ['Kowalczyk', 'Buick Skylark'], kept: [["Mother's maiden name", 'visible'], ['(555) 201-3344', 'visible'], ['First car', 'visible']] });

c('cards.csv', csv([
  ['Card', 'Name on card', 'Number', 'Expiry', 'CVV', 'PIN'],
  ['Visa Debit', 'SARAH J OKAFOR', '4462 0300 0000 0003', '07/28', '802', '5916'],
  ['Amex Platinum', 'SARAH J OKAFOR', '3714 496353 98431', '01/27', '2847', ''],
]), { count: 2, secrets: ['4462 0300 0000 0003', '802', '5916', '3714 496353 98431', '2847'], kept: [['SARAH J OKAFOR', 'visible'], ['07/28', 'visible'], ['Visa Debit', 'name']] });

c('2fa_column_prose.csv', csv([
  ['Site', 'Username', 'Password', '2FA'],
  ['Google', 'mo.ali@gmail.com', 'G00gle!', 'Yes - Authenticator app on old Samsung'],
  ['Amazon', 'mo.ali@gmail.com', 'Am@zon', 'No'],
  ['Twitch', 'moali', 'tw1tch', 'SMS to +44 7700 900123'],
]), { count: 3, passwords: [['Google', 'G00gle!'], ['Amazon', 'Am@zon'], ['Twitch', 'tw1tch']], kept: [['Yes - Authenticator app on old Samsung', 'visible'], ['SMS to +44 7700 900123', 'visible']] });

c('2fa_column_seeds.csv', csv([
  ['Site', 'Username', 'Password', '2FA secret'],
  ['GitLab', 'mo', 'gl:pass', 'JBSW Y3DP EHPK 3PXP'],
  ['Heroku', 'mo', 'hk pass', 'otpauth://totp/Heroku:mo?secret=KRSXG5CTMVRXEZLU&digits=8'],
  ['OldSite', 'mo', 'old', 'n/a'],
]), { count: 3, passwords: [['GitLab', 'gl:pass'], ['Heroku', 'hk pass'], ['OldSite', 'old']], seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'totp' }, { seed: 'KRSXG5CTMVRXEZLU', to: 'hidden', uri: 'otpauth://totp/Heroku:mo?secret=KRSXG5CTMVRXEZLU&digits=8' }] });

c('section_rows.csv', csv([
  ['Website', 'Login', 'Password', 'Notes'],
  ['BANKING', '', '', ''],
  ['Barclays', 'tjones', 'Barc!ays1', 'Memorable word: lighthouse'],
  ['Monzo', 'tjones@gmail.com', 'M0nz0 hot', ''],
  ['SHOPPING', '', '', ''],
  ['Tesco', 'tjones@gmail.com', 'Clubcard£5', 'Clubcard no. 634004 0012345678'],
]), { count: 3, passwords: [['Barclays', 'Barc!ays1'], ['Monzo', 'M0nz0 hot'], ['Tesco', 'Clubcard£5']], secrets: ['lighthouse'], kept: [['BANKING', 'any'], ['SHOPPING', 'any'], ['Clubcard no. 634004 0012345678', 'visible']] });

c('id_column_tsv.tsv', [['ID', 'Service', 'E-mail', 'Password', 'Recovery codes'].join('\t'),
  ['101', 'Proton', 'hr@proton.me', 'pr0ton\tmail', ''].join('\t'),
].join('\n').replace('pr0ton\tmail', '"pr0ton\tmail"') + '\n' + ['102', 'Discord', 'hr', 'Disc0rd', 'x7k2-p9q4 m3n8-v6b1'].join('\t') + '\n',
  { count: 2, passwords: [['Proton', 'pr0ton\tmail'], ['Discord', 'Disc0rd']], secrets: ['x7k2-p9q4', 'm3n8-v6b1'], kept: [['101', 'any'], ['102', 'any'], ['hr@proton.me', 'username']] });

c('wifi_sheet.csv', csv([
  ['Location', 'SSID', 'Security', 'Key'],
  ['Office', 'ACME-Guest', 'WPA2', 'Welcome2ACME!'],
  ['Home', 'Pretty Fly for a WiFi', 'WPA3', 'correct horse battery staple'],
]), { count: 2, secrets: ['Welcome2ACME!', 'correct horse battery staple'], kept: [['ACME-Guest', 'any'], ['Pretty Fly for a WiFi', 'any'], ['Office', 'name']] });

c('api_keys.csv', csv([
  ['Service', 'Account', 'API Key', 'Secret', 'Notes'],
  ['Stripe', 'acme-live', 'pk_live_51HxAbCdEfGh', 'sk_live_51HxZyXwVuTsRqPoNmLk', 'Rotated Jan'],
  ['Twilio', 'AC1234567890abcdef', 'SK0987654321fedcba', 'tw_secret_q8w7e6r5t4', ''],
]), { count: 2, secrets: ['sk_live_51HxZyXwVuTsRqPoNmLk', 'tw_secret_q8w7e6r5t4'], kept: [['Rotated Jan', 'visible'], ['Stripe', 'name'], ['pk_live_51HxAbCdEfGh', 'any'], ['SK0987654321fedcba', 'any']] });

c('google_sheets_plain.csv', csv([
  ['Website', 'Username', 'Password'],
  ['reddit.com', 'throwaway_42', 'h:u:n:t:e:r:2'],
  ['news.ycombinator.com', 'pg_fan', '"pass, with" quotes'],
  ['example.com', 'x', '=1+1'],
], ',', '\n'), { count: 3, passwords: [['reddit.com', 'h:u:n:t:e:r:2'], ['news.ycombinator.com', '"pass, with" quotes'], ['example.com', '=1+1']] });

c('excel_trailing_semicolons.csv', 'Titel;Benutzer;Kennwort;URL;;;;\r\nDATEV;stb.meier;Dat€v:2022;https://www.datev.de;;;;\r\nLexware;meier;Lex ware;;;;;\r\n;;;;;;;\r\n;;;;;;;\r\n',
  { count: 2, passwords: [['DATEV', 'Dat€v:2022'], ['Lexware', 'Lex ware']], kept: [['stb.meier', 'username']] }, 'CP1252');

c('pins_sheet_de.csv', csv([
  ['Was', 'PIN', 'PUK', 'Bemerkung'],
  ['Handy Mama', '1357', '88776655', 'Telekom'],
  ['EC-Karte Papa', '2468', '', 'Volksbank'],
], ';'), { count: 2, secrets: ['1357', '88776655', '2468'], kept: [['Handy Mama', 'name'], ['Volksbank', 'visible']] });

c('family_sheet_with_title_rows.csv', csv([
  ['Our accounts', '', '', ''],
  ['Updated 2024-01-12 by Mum', '', '', ''],
  ['Name', 'Username', 'Password', 'Who'],
  ['Disney+', 'family@example.co.uk', 'Mickey&Minnie', 'everyone'],
  ['Council tax', 'ACC 9911 2233', 'CouncilTax2024', 'Dad'],
]), { count: 2, passwords: [['Disney+', 'Mickey&Minnie'], ['Council tax', 'CouncilTax2024']], kept: [['ACC 9911 2233', 'username'], ['everyone', 'visible']] });

// ---------- more manager exports with secret lines in notes ----------
c('chrome_notes_forms.csv', csv([
  ['name', 'url', 'username', 'password', 'note'],
  ['hulu.com', 'https://auth.hulu.com', 'kate@example.com', 'Hulu2023', 'PIN=6060\nbilled yearly'],
  ['bank.example', 'https://bank.example', 'kate', 'B4nk!', 'User: kate / Pass: B4nk!'],
  ['shop.example', 'https://shop.example', 'kate', 'Shop:Shop', 'Shop:Shop\nOrder 77812'],
  ['visa', '', '', '', 'Visa 4532 0151 1283 0366 exp 04/29 CVV 713'],
  ['taobao', 'https://taobao.com', 'kate_cn', 'tb2022', '支付密码：880022\n订单号：55667788'],
]), { count: 5, passwords: [['hulu.com', 'Hulu2023'], ['bank.example', 'B4nk!'], ['shop.example', 'Shop:Shop']], secrets: ['6060', '4532 0151 1283 0366', '713', '880022'], kept: [['billed yearly', 'notes'], ['Order 77812', 'notes'], ['55667788', 'visible']] });

c('bitwarden_note_otpauth.csv', csv([
  ['folder', 'favorite', 'type', 'name', 'notes', 'fields', 'reprompt', 'login_uri', 'login_username', 'login_password', 'login_totp'],
  ['', '', 'login', 'Kraken', 'Master key: 8b1e-77ac-2290\notpauth://totp/Kraken:ivo?secret=MFZWIZTBONSGM&issuer=Kraken\nTier: Pro', '', '0', 'https://kraken.com', 'ivo', 'Kr@ken', ''],
]), { count: 1, passwords: [['Kraken', 'Kr@ken']], secrets: ['8b1e-77ac-2290'], kept: [['Tier: Pro', 'notes']], seeds: [{ seed: 'MFZWIZTBONSGM', to: 'totp' }] });

c('keepassxc_notes_secrets.csv', csv([
  ['Group', 'Title', 'Username', 'Password', 'URL', 'Notes', 'TOTP', 'Icon', 'Last Modified', 'Created'],
  ['Root', 'Synology', 'admin', 'Syn:0logy', 'https://nas:5001', 'Recovery codes:\n1111-2222\n3333-4444\nFirmware DSM 7.2', '', '0', '', ''],
  ['Root', 'Truecrypt', '', 'volume pw', '', 'Hidden volume password: inner sanctum 9', '', '0', '', ''],
  ['Root', 'Printer', 'admin', '', 'http://printer', 'Model HP M479', '', '0', '', ''],
]), { count: 3, passwords: [['Synology', 'Syn:0logy'], ['Truecrypt', 'volume pw']], secrets: ['1111-2222', '3333-4444', 'inner sanctum 9'], kept: [['Firmware DSM 7.2', 'notes'], ['Model HP M479', 'notes']] });

c('lastpass_french.csv', csv([
  ['url', 'username', 'password', 'totp', 'extra', 'name', 'grouping', 'fav'],
  ['https://www.laposte.fr', 'marc.d', 'Timbre:2€', '', 'Mot de passe: Timbre:2€\nNuméro de colis 6A12345678901', 'La Poste', 'Perso', '0'],
  ['http://sn', '', '', '', 'Code porte: 4B27\nDigicode parking 1984A', 'Immeuble', 'Perso', '0'],
]), { count: 2, passwords: [['La Poste', 'Timbre:2€']], secrets: ['4B27', '1984A'], kept: [['Numéro de colis 6A12345678901', 'notes'], ['Immeuble', 'name']] });

c('dashlane_securenotes.csv', csv([
  ['title', 'note'],
  ['Passport', 'Passport number: 533380006\nIssued: 2019-05-02\nExpires: 2029-05-01'],
  ['Alarm', 'Alarm code: 9137\nInstaller phone 0161 496 0000'],
]), { count: 2, secrets: ['533380006', '9137'], kept: [['Issued: 2019-05-02', 'any'], ['0161 496 0000', 'visible']] });

c('enpass_history.json', J({ folders: [], items: [
  { uuid: 'x1', title: 'Yahoo', subtitle: 'rita', note: 'old account', category: 'login', fields: [
    { label: 'Username', type: 'username', value: 'rita', sensitive: 0, deleted: 0, history: [] },
    { label: 'Password', type: 'password', value: 'Yah00 new', sensitive: 1, deleted: 0, history: [{ value: 'Yah00:old', updated_at: 1600000000 }, { value: 'yahoo oldest', updated_at: 1500000000 }] },
    { label: 'Website', type: 'url', value: 'https://login.yahoo.com', sensitive: 0, deleted: 0, history: [] },
    { label: 'Old PIN', type: 'password', value: '', sensitive: 1, deleted: 1, history: [] }] },
] }), { count: 1, passwords: [['Yahoo', 'Yah00 new']], secrets: ['Yah00:old', 'yahoo oldest'], kept: [['old account', 'notes']] });

c('kaspersky_export.txt', ['Websites', '', 'Website name: Google', 'Website URL: https://accounts.google.com', 'Login name: ', 'Login: nina.k@gmail.com', 'Password: G:oogle 1', 'Comment: backup phone +48 600 700 800', '', '---', '', 'Website name: Allegro', 'Website URL: https://allegro.pl', 'Login name: ', 'Login: nina_k', 'Password: Alleg€ro', 'Comment: ', '', '---', '', 'Applications', '', 'Application: Skype', 'Login: nina.skype', 'Password: Sk ype', 'Comment: ', '', '---', '', 'Notes', '', 'Name: Bike lock', 'Text: Combination 0451', '', '---', ''].join('\n'),
  { count: 4, passwords: [['Google', 'G:oogle 1'], ['Allegro', 'Alleg€ro'], ['Skype', 'Sk ype']], kept: [['nina.k@gmail.com', 'username'], ['backup phone +48 600 700 800', 'any'], ['Google', 'name'], ['Skype', 'name'], ['Bike lock', 'name']] });

c('safeincloud.csv', csv([['Title', 'Login', 'Password', 'Web Site', 'Notes'], ['Wise', 'ola@example.no', 'W!se money', 'https://wise.com', 'Referanse 4411-2'], ['Vipps', '+47 912 34 567', 'ViPPS:42', '', '']]),
  { count: 2, passwords: [['Wise', 'W!se money'], ['Vipps', 'ViPPS:42']], kept: [['Referanse 4411-2', 'visible'], ['+47 912 34 567', 'username']] });

c('buttercup.csv', csv([['!group_id', '!group_name', 'title', 'username', 'password', 'URL', 'id', 'Security PIN'], ['1', 'General', 'Kraken', 'lee', 'K:r:a:k:e:n', 'https://kraken.com', 'a1', '3001'], ['2', 'Work', 'Jenkins', 'ci-bot', 'jenk ins', 'https://ci.example', 'a2', '']]),
  { count: 2, passwords: [['Kraken', 'K:r:a:k:e:n'], ['Jenkins', 'jenk ins']], secrets: ['3001'], kept: [['General', 'group'], ['ci-bot', 'username']] });

c('passbolt.csv', csv([['Group', 'Title', 'Username', 'Password', 'URL', 'Notes'], ['Infra', 'Grafana', 'admin', 'gr@fana:9', 'https://grafana.internal', 'Dashboard admin'], ['Infra', 'Kibana', 'elastic', ' kibana pw ', 'https://kibana.internal', '']]),
  { count: 2, passwords: [['Grafana', 'gr@fana:9'], ['Kibana', ' kibana pw ']], kept: [['Dashboard admin', 'notes'], ['Infra', 'group']] });

c('apple_passwords_app.csv', csv([['Title', 'URL', 'Username', 'Password', 'Notes', 'OTPAuth'], ['airbnb.com (liv)', 'https://www.airbnb.com/', 'liv@icloud.com', 'Air:bnb B&B', 'Host id 12345', 'otpauth://totp/Airbnb:liv?secret=MFUXEYTOMI&issuer=Airbnb&algorithm=SHA1&digits=6&period=30'], ['wifi: Café Lumière', '', 'Café Lumière', 'croissant au beurre', '', '']]),
  { count: 2, passwords: [['airbnb.com (liv)', 'Air:bnb B&B'], ['wifi: Café Lumière', 'croissant au beurre']], kept: [['Host id 12345', 'notes']], seeds: [{ seed: 'MFUXEYTOMI', to: 'totp' }] });

c('edge_passwords.csv', csv([['name', 'url', 'username', 'password', 'note'], ['login.microsoftonline.com', 'https://login.microsoftonline.com/', 'h.tanaka@contoso.co.jp', 'Ｐａｓｓ全角1', ''], ['portal.azure.com', 'https://portal.azure.com/', 'h.tanaka@contoso.co.jp', 'tab\there', '']]),
  { count: 2, passwords: [['login.microsoftonline.com', 'Ｐａｓｓ全角1'], ['portal.azure.com', 'tab\there']] });

c('nordpass_custom_fields.csv', csv([
  ['name', 'url', 'additional_urls', 'username', 'password', 'note', 'cardholdername', 'cardnumber', 'cvc', 'pin', 'expirydate', 'zipcode', 'folder', 'full_name', 'phone_number', 'email', 'address1', 'address2', 'city', 'country', 'state', 'type', 'custom_fields'],
  ['Revolut', 'https://app.revolut.com', '["https://revolut.com"]', '+44 7700 900555', 'Rev0lut!', 'Passcode: 270519', '', '', '', '', '', '', 'Finance', '', '', '', '', '', '', '', '', 'password', '[{"label":"Recovery PIN","type":"hidden","value":"9090"},{"label":"Account tier","type":"text","value":"Metal"}]'],
]), { count: 1, passwords: [['Revolut', 'Rev0lut!']], secrets: ['270519', '9090'], kept: [['Metal', 'visible'], ['https://revolut.com', 'any']] });

c('bitwarden_fields.json', J({ encrypted: false, folders: [], items: [{ id: 'z1', organizationId: null, folderId: null, type: 1, reprompt: 1, name: 'Hetzner Cloud', notes: 'Invoice customer K0123456789', favorite: true,
  fields: [{ name: 'Console password', value: 'C0ns0le: root pw', type: 1 }, { name: 'Auto-renew', value: 'true', type: 2 }, { name: 'Project', value: 'web-prod', type: 0 }, { name: 'Username link', value: null, type: 3, linkedId: 100 }],
  login: { uris: [{ match: null, uri: 'https://console.hetzner.cloud' }, { match: 1, uri: 'https://accounts.hetzner.com' }], username: 'ops@acme.example', password: 'Hetz:ner  2', totp: 'otpauth://totp/Hetzner:ops?secret=NBSWY3DPO5XXE3DEMFRGG&issuer=Hetzner&period=30' }, collectionIds: null }] }),
  { count: 1, passwords: [['Hetzner Cloud', 'Hetz:ner  2']], secrets: ['C0ns0le: root pw'], kept: [['Invoice customer K0123456789', 'notes'], ['web-prod', 'visible'], ['https://accounts.hetzner.com', 'any']], seeds: [{ seed: 'NBSWY3DPO5XXE3DEMFRGG', to: 'totp' }] });

c('1password_1pif_login_fields.1pif', [JSON.stringify({ uuid: 'Q1', typeName: 'webforms.WebForm', title: 'Bank of Ireland', location: 'https://www.365online.com', secureContents: { fields: [{ designation: 'username', name: 'user', type: 'T', value: '55443322' }, { name: 'dob', type: 'T', value: '01/02/1980' }, { designation: 'password', name: 'pin', type: 'P', value: '6 digit: 224466' }], notesPlain: 'Phone banking PIN: 1188\nBranch Dame St', sections: [] } }), '***5642bee8-a5ff-11dc-8314-0800200c9a66***', ''].join('\n'),
  { count: 1, passwords: [['Bank of Ireland', '6 digit: 224466']], secrets: ['1188'], kept: [['Branch Dame St', 'notes'], ['01/02/1980', 'any'], ['55443322', 'username']] });

c('keeper_folders.json', J({ shared_folders: [{ path: 'Family\\Shared', manage_users: false, manage_records: false, can_edit: true, can_share: false }], records: [
  { title: 'Electricity', login: 'acct-88123', password: 'Volt:age 240', login_url: 'https://octopus.energy', notes: 'Meter MPAN 1200023456789', custom_fields: { 'Security answer': 'Blue Peter', 'Account number': 'A-4F2B91C' }, folders: [{ shared_folder: 'Family\\Shared', can_edit: true, can_share: false }] },
] }), { count: 1, passwords: [['Electricity', 'Volt:age 240']], secrets: ['Blue Peter'], kept: [['Meter MPAN 1200023456789', 'notes'], ['A-4F2B91C', 'any'], ['Family', 'group']] });

c('proton_pass_identity.json', J({ version: '1.20.0', userId: 'u', encrypted: false, vaults: { v: { name: 'Family', description: '', display: {}, items: [
  { itemId: 'i1', shareId: 's', data: { metadata: { name: 'Garage', note: 'Door code: 5151\nLeft door sticks', itemUuid: 'x' }, extraFields: [], type: 'note', content: {} }, state: 1, createTime: 1, modifyTime: 1, pinned: false },
  { itemId: 'i2', shareId: 's', data: { metadata: { name: 'Router', note: '', itemUuid: 'y' }, extraFields: [{ fieldName: 'Admin PIN', type: 'hidden', data: { content: '00 11 22' } }, { fieldName: 'Seed', type: 'totp', data: { totpUri: 'JBSWY3DPEHPK3PXP' } }], type: 'login', content: { itemEmail: '', itemUsername: 'admin', password: 'r0uter:admin', urls: ['http://192.168.8.1'], totpUri: '', passkeys: [] } }, state: 1, createTime: 1, modifyTime: 1, pinned: false },
] } } }), { count: 2, passwords: [['Router', 'r0uter:admin']], secrets: ['5151', '00 11 22'], kept: [['Left door sticks', 'notes'], ['Family', 'group']], seeds: [{ seed: 'JBSWY3DPEHPK3PXP', to: 'hidden' }] });

// ---------- more authenticators ----------
c('raivo-otp-export.json', J([
  { issuer: 'Namecheap', account: 'ahmed', secret: 'NZQW2ZLDNBSWC4A', algorithm: 'SHA1', digits: '6', kind: 'TOTP', timer: '30', counter: '0', pinned: 'false', iconType: '', iconValue: '' },
  { issuer: 'Gandi', account: 'ahmed', secret: 'M5QW4ZDJ', algorithm: 'SHA1', digits: '8', kind: 'TOTP', timer: '30', counter: '0', pinned: 'false', iconType: '', iconValue: '' },
  { issuer: 'OVH', account: 'ahmed', secret: 'N53GQ2LO', algorithm: 'SHA1', digits: '6', kind: 'HOTP', timer: '30', counter: '4', pinned: 'false', iconType: '', iconValue: '' },
]), { count: 3, kept: [['Namecheap', 'name'], ['ahmed', 'username']], seeds: [{ seed: 'NZQW2ZLDNBSWC4A', to: 'totp' }, { seed: 'M5QW4ZDJ', to: 'hidden' }, { seed: 'N53GQ2LO', to: 'hidden' }] });

c('ente_auth_codes.txt', ['otpauth://totp/Notion:sofia%40mail.com?secret=NZXXI2LPNY&issuer=Notion&codeDisplay=%7B%22pinned%22%3Afalse%2C%22trashed%22%3Afalse%7D',
  'otpauth://totp/Linear:sofia?secret=NRUW4ZLBOI&issuer=Linear&algorithm=sha1&digits=6&period=30',
  'otpauth://totp/Vercel:sofia?secret=OZSXEY3FNQ&issuer=Vercel&algorithm=SHA256&digits=6&period=30',
  'otpauth://steam/Steam:sofia?secret=ON2GKYLN&issuer=Steam&digits=5'].join('\n') + '\n',
  { count: 4, kept: [['Notion', 'name'], ['sofia@mail.com', 'username']], seeds: [{ seed: 'NZXXI2LPNY', to: 'totp' }, { seed: 'NRUW4ZLBOI', to: 'totp' }, { seed: 'OZSXEY3FNQ', to: 'hidden', uri: 'otpauth://totp/Vercel:sofia?secret=OZSXEY3FNQ&issuer=Vercel&algorithm=SHA256&digits=6&period=30' }, { seed: 'ON2GKYLN', to: 'hidden', uri: 'otpauth://steam/Steam:sofia?secret=ON2GKYLN&issuer=Steam&digits=5' }] });

c('2fas_steam_hotp.2fas', J({ services: [
  { name: 'Steam', secret: 'KNSWG4TFORZXI2DB', otp: { account: 'pl4yer', issuer: 'Steam', digits: 5, period: 30, algorithm: 'SHA1', tokenType: 'STEAM', source: 'Manual' }, order: { position: 0 } },
  { name: 'YubiCloud', secret: 'PFSWE2LDNRXXKZA', otp: { account: 'pl4yer', issuer: 'YubiCloud', digits: 6, counter: 9, algorithm: 'SHA1', tokenType: 'HOTP', source: 'Manual' }, order: { position: 1 } },
  { name: 'Bitwarden', secret: 'MJUXI53BOJSGK3Q', otp: { account: 'pl4yer', issuer: 'Bitwarden', digits: 6, period: 30, algorithm: 'SHA1', tokenType: 'TOTP', source: 'Manual' }, order: { position: 2 } },
], groups: [{ id: 'g1', name: 'Games', isExpanded: true }], schemaVersion: 4, appVersionCode: 5000014 }),
  { count: 3, kept: [['Bitwarden', 'name'], ['pl4yer', 'username']], seeds: [{ seed: 'KNSWG4TFORZXI2DB', to: 'hidden' }, { seed: 'PFSWE2LDNRXXKZA', to: 'hidden' }, { seed: 'MJUXI53BOJSGK3Q', to: 'totp' }] });

c('authpro_hotp_sha512.authpro', J({ Authenticators: [
  { Type: 1, Icon: 'bank', Issuer: 'Bank', Username: 'mia', Secret: 'MJQW423BNZVQ', Pin: null, Algorithm: 0, Digits: 6, Period: 30, Counter: 11, Ranking: 0 },
  { Type: 2, Icon: 'aws', Issuer: 'AWS', Username: 'mia', Secret: 'MF3XGYLXOM', Pin: null, Algorithm: 2, Digits: 6, Period: 30, Counter: 0, Ranking: 1 },
  { Type: 2, Icon: 'github', Issuer: 'GitHub', Username: 'mia', Secret: 'M5UXI2DVMI', Pin: null, Algorithm: 0, Digits: 6, Period: 30, Counter: 0, Ranking: 2 },
], Categories: [], AuthenticatorCategories: [], CustomIcons: [] }),
  { count: 3, kept: [['GitHub', 'name'], ['mia', 'username']], seeds: [{ seed: 'MJQW423BNZVQ', to: 'hidden' }, { seed: 'MF3XGYLXOM', to: 'hidden' }, { seed: 'M5UXI2DVMI', to: 'totp' }] });

c('aegis_groups_notes.json', J({ version: 1, header: { slots: null, params: null }, db: { version: 3, groups: [{ uuid: 'g1', name: 'Arbeit' }], entries: [
  { type: 'totp', uuid: 'e1', name: 'tom@firma.de', issuer: 'Microsoft 365', note: 'Backup code: 55231987', favorite: true, icon: null, info: { secret: 'NVUWG4TPONXWM5A', algo: 'SHA1', digits: 6, period: 30 }, groups: ['g1'] },
  { type: 'motp', uuid: 'e2', name: 'tom', issuer: 'Legacy VPN', note: '', favorite: false, icon: null, info: { secret: '0123456789abcdef', algo: 'MD5', digits: 6, period: 10, pin: '4321' }, groups: [] },
] } }), { count: 2, secrets: ['55231987', '0123456789abcdef', '4321'], kept: [['Microsoft 365', 'name'], ['Arbeit', 'any']], seeds: [{ seed: 'NVUWG4TPONXWM5A', to: 'totp' }] });

c('andotp_tags_lowercase.json', J([{ secret: 'on2xi3lfmvzhg', issuer: 'Pluralsight', label: 'ben', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', last_used: 0, used_frequency: 0, period: 30, tags: ['learning'] }, { secret: 'JBSWY3DPEHPK3PX!', issuer: 'Broken', label: 'ben', digits: 6, type: 'TOTP', algorithm: 'SHA1', thumbnail: 'Default', period: 30, tags: [] }]),
  { count: 2, kept: [['Pluralsight', 'name']], seeds: [{ seed: 'ON2XI3LFMVZHG', to: 'totp' }, { seed: 'JBSWY3DPEHPK3PX!', to: 'hidden' }] });

// ---------- files that are no export, or encrypted ----------
b('Passwords.kdbx', [0x03, 0xd9, 0xa2, 0x9a, 0x67, 0xfb, 0x4b, 0xb5, 0x01, 0x00, 0x04, 0x00, 0x02, 0x10, 0x00, 0x00, 0x00, 0x31, 0xc1, 0xf2, 0xe6, 0xbf, 0x71, 0x43, 0x50, 0xbe, 0x58, 0x05, 0x21, 0x6a, 0xfc, 0x5a, 0xff, ...Array.from({ length: 200 }, (_, i) => (i * 37 + 11) & 255)], { refused: true });
b('export.1pux', [0x50, 0x4b, 0x03, 0x04, 0x14, 0x00, 0x00, 0x00, 0x08, 0x00, ...Buffer.from('export.attributes'), ...Array.from({ length: 200 }, (_, i) => (i * 91 + 3) & 255)], { refused: true });
b('pwsafe.psafe3', [...Buffer.from('PWS3'), ...Array.from({ length: 300 }, (_, i) => (i * 53 + 7) & 255)], { refused: true });
b('Login Data', [...Buffer.from('SQLite format 3\0'), 0x10, 0x00, 0x01, 0x01, 0x00, 0x40, 0x20, 0x20, ...Array.from({ length: 300 }, (_, i) => (i % 7 === 0 ? 0 : (i * 13) & 255))], { refused: true });
c('github.com.gpg.asc', '-----BEGIN PGP MESSAGE-----\n\nhQIMA1f2x8Jq3aGzAQ/+Lq8bXxZ0n9p4Vb3Wq2s5YtR7uE1oI9pA3sD6fG8hJ0kL\n2zX4cV7bN1mQ5wE8rT3yU6iO9pA2sD5fG7hJ9kL1zX3cV6bN8mQ4wE7rT2yU5iO8\n=AbCd\n-----END PGP MESSAGE-----\n', { refused: true });
c('vault.age', 'age-encryption.org/v1\n-> X25519 Tq1aQ7mZ2vW8pL4xR9cN3bK6hJ0sD5fG\nq8sYQmzM9X3b2LdUq0aVfQ7n1c9p2xR4sT6vW8yZ0aB\n--- 3kVb8nQ2mX7cL4pR9sT1vW6yZ0aB5dF8gH2jK4l\n', { refused: true });
c('shopping_list.txt', 'Milk\nEggs (free range)\nBread\nTomatoes x6\nCall grandma on Sunday\n', { refused: true });
