from common import add

# Text files people keep by hand.

add('passwords.txt',
    'Gmail\njane.doe@gmail.com\nGm4il-Secure!\n\nNetflix\njane.doe@gmail.com\nN3tfl!x&Chill\n\nAmazon\njane.doe@gmail.com\nAmz!2024-pw\n',
    'Blocks of three lines (title, e-mail, password) with no labels',
    secrets=['Gm4il-Secure!', 'N3tfl!x&Chill', 'Amz!2024-pw'], keep=['Gmail', 'Netflix', 'Amazon', 'jane.doe@gmail.com'], count=3)

add('logins.txt',
    'jane@gmail.com\nGm4il-Secure!\n\njdoe77\nCh@se-Me-2!\n\njane.doe@outlook.com\nOutl00k#Live\n',
    'Blocks of two lines (user, password) with no title and no labels',
    secrets=['Gm4il-Secure!', 'Ch@se-Me-2!', 'Outl00k#Live'], keep=['jane@gmail.com', 'jdoe77', 'jane.doe@outlook.com'], count=3)

add('accounts.txt',
    'Amazon - jane@x.com - Amz!2024pw\neBay: jdoe / eB@y-77x\nWifi  Home5G  k9!Tq2-ppL\nPayPal | jane@x.com | P@yP4l!x9\n',
    'One account per line with dashes, slash, spaces or bars between the parts',
    secrets=['Amz!2024pw', 'eB@y-77x', 'k9!Tq2-ppL', 'P@yP4l!x9'], keep=['jane@x.com', 'jdoe', 'Home5G'], count=4)

add('logins-labeled.txt',
    'Site: github.com\nUser: jdoe\nPass: Gh!Txt-2024\nNotes: PIN 5541 for the mobile app\n\n'
    'Site: gitlab.com\nUser: jdoe\nPass: Gl#Txt-2024\nNotes: uses the same ssh key\n',
    'Labeled blocks in English, a PIN inside the notes line',
    secrets=['5541'], keep=['github.com', 'for the mobile app', 'uses the same ssh key'],
    pw=[['github.com', 'Gh!Txt-2024'], ['gitlab.com', 'Gl#Txt-2024']], count=2)

add('Zugangsdaten.txt',
    'Konto: Sparkasse\r\nBenutzer: jd88123\r\nKennwort: Sp4rk!Txt\r\nPIN: 4471\r\nSicherheitsfrage: Geburtsort der Mutter\r\nAntwort: Lübeck\r\n\r\n'
    'Konto: Telekom\r\nBenutzer: jane.doe@t-online.de\r\nKennwort: T3lekom!de\r\nKundennummer: 5500112233\r\n',
    'German labeled blocks in Windows-1252 with CRLF: password, PIN, question and answer, customer number',
    encoding='cp1252', secrets=['4471', 'Lübeck'], keep=['Geburtsort der Mutter', '5500112233', 'jane.doe@t-online.de'],
    pw=[['Sparkasse', 'Sp4rk!Txt'], ['Telekom', 'T3lekom!de']], count=2)

add('identifiants.txt',
    'Site : impots.gouv.fr\nIdentifiant : 1234567890123 (numéro fiscal)\nMot de passe : Imp0ts!Txt\nCode confidentiel : 8891\n\n'
    'Site : caf.fr\nIdentifiant : 7654321\nMot de passe : C@f-2024fr\n',
    'French labeled blocks with a space before the colons, a confidential code',
    secrets=['8891'], keep=['1234567890123', 'numéro fiscal', '7654321'],
    pw=[['impots.gouv.fr', 'Imp0ts!Txt'], ['caf.fr', 'C@f-2024fr']], count=2)

add('claves.txt',
    'Banco Santander\nUsuario: 12345678Z\nClave de acceso: S4nt!Txt89\nFirma electrónica: 442211\n\n'
    'Movistar\nUsuario: ana.garcia@gmail.com\nContraseña: Mv!Txt-2024\nPIN del móvil: 0000\n',
    'Spanish blocks with a title line, then labeled lines; a signing code and a phone PIN',
    secrets=['442211', '0000'], keep=['12345678Z', 'ana.garcia@gmail.com', 'Banco Santander', 'Movistar'],
    pw=[['Banco Santander', 'S4nt!Txt89'], ['Movistar', 'Mv!Txt-2024']], count=2)

add('пароли.txt',
    'Сбербанк\r\nЛогин: ivanov77\r\nПароль: Sb3r!Txt23\r\nКодовое слово: Ласточка\r\n\r\n'
    'Почта Mail.ru\r\nЛогин: ivanov@mail.ru\r\nПароль: M@il-ru-77\r\nСекретный вопрос: девичья фамилия матери\r\nОтвет: Соколова\r\n',
    'Russian blocks in Windows-1251: code word, secret question and answer',
    encoding='cp1251', secrets=['Ласточка', 'Соколова'], keep=['ivanov77', 'девичья фамилия матери', 'ivanov@mail.ru'],
    pw=[['Сбербанк', 'Sb3r!Txt23'], ['Mail.ru', 'M@il-ru-77']], count=2)

add('パスワード.txt',
    '【楽天】\nID: taro@example.jp\nパスワード: Rakuten#Txt8\n暗証番号: 5590\n\n'
    '【ANA】\nお客様番号: 4400112233\nパスワード: Ana!Sky-jp\n',
    'Japanese blocks with 【title】 lines, a PIN and a member number',
    secrets=['5590'], keep=['taro@example.jp', '4400112233'],
    pw=[['楽天', 'Rakuten#Txt8'], ['ANA', 'Ana!Sky-jp']], count=2)

add('我的密码.txt',
    '支付宝\n账号：13800138000\n登录密码：Zfb@Txt2023\n支付密码：773311\n\n'
    '工商银行\n卡号：6222 0210 0112 3456 789\n网银密码：Icbc!Txt88\n取款密码：902214\n',
    'Chinese blocks with full-width colons: login password, payment PIN, bank card number, withdrawal PIN',
    secrets=['773311', '6222 0210 0112 3456 789', '902214'], keep=['13800138000'],
    pw=[['支付宝', 'Zfb@Txt2023'], ['工商银行', 'Icbc!Txt88']], count=2)

add('Kaspersky Password Manager.txt', (
    'Websites\n\n'
    'Website name: Google\nWebsite URL: https://accounts.google.com\nLogin name: \nLogin: jane@gmail.com\nPassword: Gg!2024kpm\n'
    'Comment: recovery phone 555-0101\n\n---\n\n'
    'Website name: Facebook\nWebsite URL: https://www.facebook.com\nLogin name: \nLogin: jane.doe\nPassword: Fb#Kpm-88\nComment: \n\n---\n\n'
    'Applications\n\n'
    'Application: Steam\nLogin name: \nLogin: jdsteam\nPassword: St3am!!kpm\nComment: \n\n---\n\n'
    'Other Accounts\n\n'
    'Account name: Home router\nLogin name: \nLogin: admin\nPassword: R0uter!kpm\nComment: wifi key Casa-Kpm-2020\n\n---\n\n'
    'Notes\n\n'
    'Name: Safe combination\nText: 12-34-56, turn left twice\n\n---\n'),
    'Kaspersky Password Manager text export: websites, applications, other accounts, notes (one note is a safe combination)',
    secrets=['Casa-Kpm-2020', '12-34-56'], keep=['recovery phone 555-0101', 'jane@gmail.com', 'Safe combination', 'turn left twice'],
    pw=[['Google', 'Gg!2024kpm'], ['Facebook', 'Fb#Kpm-88'], ['Steam', 'St3am!!kpm'], ['Home router', 'R0uter!kpm']], count=5)

add('2fa-seeds.txt',
    'GitHub 2FA: JBSW Y3DP EHPK 3PXP\nAWS root MFA seed: gezd gnbv gy3t qojq gezd gnbv gy3t qojq\nDiscord authenticator key: krsx-g5ct-mvrx-ezlu\n',
    'Seeds for authenticator apps written one per line after labels, in groups of four',
    secrets=['JBSW Y3DP EHPK 3PXP', 'gezd gnbv gy3t qojq gezd gnbv gy3t qojq', 'krsx-g5ct-mvrx-ezlu'],
    totp=[['GitHub', 'JBSWY3DPEHPK3PXP'], ['AWS', 'GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ'], ['Discord', 'KRSXG5CTMVRXEZLU']], count=3)

add('proton.txt',
    'Proton\nuser: jd@proton.me\npw: Pr0t0n!Mail\nrecovery phrase:\nwitch collapse practice feed shame open despair creek road again ice least\n'
    'mailbox password (old two-password mode): Mbx-Old-5521\n',
    'One block: a recovery phrase on the line after its label, an old mailbox password with a note in parentheses',
    secrets=['witch collapse practice feed shame open despair creek road again ice least', 'Mbx-Old-5521'],
    keep=['jd@proton.me'], pw=[['Proton', 'Pr0t0n!Mail']], count=1)

add('passwords-notes.txt',
    'Amazon:\n  email jane@x.com\n  password Amz#Indent-1\n-----\nBank of America:\n  online id jdoe77\n  passcode BoA!Indent-2\n  ATM 8820\n-----\n',
    'Titles ending with a colon, indented "label value" lines, dashed separators',
    secrets=['8820'], keep=['jane@x.com', 'jdoe77'],
    pw=[['Amazon', 'Amz#Indent-1'], ['Bank of America', 'BoA!Indent-2']], count=2)

add('accounts-tabs.txt',
    'github.com\tjdoe\tGh!Tab-2024\ngitlab.com\tjdoe\tGl!Tab-2024\nbitbucket.org\tjdoe@x.com\tBb!Tab-2024\n',
    'Tab-separated lines without a header, saved as .txt',
    secrets=['Gh!Tab-2024', 'Gl!Tab-2024', 'Bb!Tab-2024'], keep=['jdoe@x.com', 'bitbucket.org'], count=3)

add('my passwords.txt',
    'My Netflix password is Flix!Night22 and the email is jane@x.com.\n'
    'For Spotify I use the same email with Sp0t!fy-99.\n'
    'The wifi at home: network DoeHome, password D0e-H0me-W1fi.\n',
    'Prose sentences that hold passwords',
    secrets=['Flix!Night22', 'Sp0t!fy-99', 'D0e-H0me-W1fi'], keep=['jane@x.com', 'DoeHome'])

add('laptop.txt',
    'X1Carbon\nadmin\nLenovo#Bios1\n\nTr0ub4dor&3\njane@example.com\n\nK9$mQ!2z\n',
    'Blocks where the first line may be a title or a password; a lone password line',
    secrets=['Lenovo#Bios1', 'Tr0ub4dor&3', 'K9$mQ!2z'], keep=['X1Carbon', 'jane@example.com'])

add('naver.txt',
    '네이버\n아이디: hong123\n비밀번호: Nv!Txt2024\n2단계 인증 백업코드\n1234 5678\n8765 4321\n\n'
    '카카오\n아이디: hong@kakao.com\n비밀번호: Kak@o-Txt\n',
    'Korean blocks: backup codes on lines after a heading line',
    secrets=['1234 5678', '8765 4321'], keep=['hong123', 'hong@kakao.com'],
    pw=[['네이버', 'Nv!Txt2024'], ['카카오', 'Kak@o-Txt']], count=2)

add('router.txt',
    'Router: admin / Xk8#pp2q-rt\nNAS: jane / Syn0!nas-22\nCamera: admin / Cam3ra-Pw!\n',
    'Lines "device: user / password"',
    secrets=['Xk8#pp2q-rt', 'Syn0!nas-22', 'Cam3ra-Pw!'], keep=['Router', 'NAS', 'jane'], count=3)

add('google-accounts.txt',
    '== Google ==\npersonal: jane@gmail.com / G1!personal\nwork: jane@corp.com / G2!work-acct\n\n'
    '== Microsoft ==\npersonal: jane@outlook.com / M1!personal\n',
    'Headings "== X ==" with several accounts per heading, "kind: user / password" lines',
    secrets=['G1!personal', 'G2!work-acct', 'M1!personal'], keep=['jane@gmail.com', 'jane@corp.com', 'jane@outlook.com'])

add('wifi.txt',
    'WIFI\nHome: Casa-Azul-2020\nOffice guest: Visit0r!2024\nCabin (no internet): Lake-House-77\n',
    'A heading and "network: key" lines',
    secrets=['Casa-Azul-2020', 'Visit0r!2024', 'Lake-House-77'], keep=['Home', 'Office guest', 'no internet'])

add('Notes - Passwords.txt',
    'Passwords\n\nBank of America - jdoe77 - BoA!2024$\nPIN 8820\n\nVerizon acct PIN 4419\n\nNetflix shared w/ mom, password Flix-Mom-11\n',
    'A note copied from a phone: one-line entries, PINs on their own lines and in a sentence',
    secrets=['BoA!2024$', '8820', '4419', 'Flix-Mom-11'], keep=['jdoe77', 'shared w/ mom'])

add('hasla.txt',
    'Allegro\nlogin: jan.kowalski\nhasło: Allegr0!Txt\nodpowiedź na pytanie: Burek\n\n'
    'mBank\nidentyfikator: 12345678\nhasło: mB@nk-Txt\nkod BLIK? nie, PIN do karty: 4410\n',
    'Polish blocks: an answer and a card PIN at the end of a line with a question in it',
    secrets=['Burek', '4410'], keep=['jan.kowalski', '12345678'],
    pw=[['Allegro', 'Allegr0!Txt'], ['mBank', 'mB@nk-Txt']], count=2)

add('hesaplar.txt',
    'Garanti BBVA\r\nMüşteri no: 12345678\r\nŞifre: Gar@nti-tr\r\nKart şifresi: 5173\r\n\r\n'
    'e-Devlet\r\nTC kimlik: 12345678901\r\nŞifre: Edevlet!Txt\r\n',
    'Turkish blocks in Windows-1254: customer number, password, card PIN',
    encoding='cp1254', secrets=['5173'], keep=['12345678', '12345678901'],
    pw=[['Garanti BBVA', 'Gar@nti-tr'], ['e-Devlet', 'Edevlet!Txt']], count=2)

add('support.txt',
    'Email: jane.doe@comcast.net\nPassword: Xf!nity-Txt\nSecurity code for phone support: 7731\nAccount number: 8499 0522 1133 4455\n',
    'One unlabeled block; a phone-support code in a long label',
    secrets=['7731'], keep=['jane.doe@comcast.net', '8499 0522 1133 4455'], pw=[[0, 'Xf!nity-Txt']], count=1)

add('wachtwoorden.txt',
    'DigiD\ngebruikersnaam: jdevries\nwachtwoord: D1giD!nl\n\nRabobank\nklantnummer 1234567\npincode 0815\nwachtwoord app: R@bo-App9\n',
    'Dutch blocks: lowercase labels, some without colons',
    secrets=['0815', 'R@bo-App9'], keep=['jdevries', '1234567'],
    pw=[['DigiD', 'D1giD!nl']], count=2)

add('logins_greek.txt',
    'Taxisnet\nΌνομα χρήστη: gpapadop\nΚωδικός: T@xis-Gr1\nPIN: 2604\n',
    'Greek labeled block with a PIN',
    secrets=['2604'], keep=['gpapadop'], pw=[['Taxisnet', 'T@xis-Gr1']], count=1)

add('headings-inline.txt',
    'Wifi password\nCasa-Azul-2020\n\nAlarm code\n2580\n\nGate\n1379#\n',
    'Blocks of a heading line naming the secret and the secret on the next line',
    secrets=['Casa-Azul-2020', '2580', '1379#'], keep=['Alarm code', 'Gate'], count=3)
