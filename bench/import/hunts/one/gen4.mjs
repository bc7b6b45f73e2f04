// Cases part 4: more languages and character sets, more manager layouts
export const cases = [];
const c = (file, text, expect, enc) => cases.push({ file, text, expect, enc });
const q = (v) => /[",;\n\r]|^\s|\s$/.test(v) ? '"' + v.replace(/"/g, '""') + '"' : v;
const csv = (rows, sep = ',') => rows.map((r) => r.map(q).join(sep)).join('\r\n') + '\r\n';
const J = (o) => JSON.stringify(o, null, 2);

c('ja_memo_sjis.txt', ['■ゆうちょ銀行', 'お客さま番号：1234-5678-9012', 'パスワード：Yucho＄2022', '', '■メルカリ', 'メール：ken@example.jp', 'パスワード：merukari pw'].join('\r\n') + '\r\n',
  { count: 2, passwords: [['ゆうちょ銀行', 'Yucho＄2022'], ['メルカリ', 'merukari pw']], kept: [['ゆうちょ銀行', 'name'], ['メルカリ', 'name'], ['1234-5678-9012', 'any']] }, 'SHIFT_JIS');

c('zh_notes_gbk.txt', ['招商银行', '用户名：chenjing', '登录密码：Zhaoshang@123', '交易密码：802211', '', '12306', '用户名：chenjing86', '密码：huoche piao'].join('\r\n'),
  { count: 2, passwords: [['招商银行', 'Zhaoshang@123'], ['12306', 'huoche piao']], secrets: ['802211'], kept: [['招商银行', 'name'], ['chenjing', 'username']] }, 'GBK');

c('jelszavak.csv', csv([['Szolgáltatás', 'Felhasználónév', 'Jelszó', 'Megjegyzés'], ['OTP Bank', 'kovacs.a', 'Őszibarack:űr', 'Ügyfélszám 778899'], ['Ügyfélkapu', 'kovacs_anna', 'Kapu 2021 ', '']], ';'),
  { count: 2, passwords: [['OTP Bank', 'Őszibarack:űr'], ['Ügyfélkapu', 'Kapu 2021 ']], kept: [['Ügyfélszám 778899', 'visible'], ['kovacs.a', 'username'], ['OTP Bank', 'name']] }, 'CP1250');

c('kodikoi.csv', csv([['Ιστότοπος', 'Όνομα χρήστη', 'Κωδικός', 'Σημειώσεις'], ['Taxisnet', 'papadopoulos', 'Ελιά:2020', 'ΑΦΜ 123456789'], ['Cosmote', 'g.papa', 'Θάλασσα μπλε', '']], ';'),
  { count: 2, passwords: [['Taxisnet', 'Ελιά:2020'], ['Cosmote', 'Θάλασσα μπλε']], kept: [['ΑΦΜ 123456789', 'visible'], ['papadopoulos', 'username']] }, 'CP1253');

c('mat_khau.csv', csv([['Trang web', 'Tên đăng nhập', 'Mật khẩu', 'Ghi chú'], ['Vietcombank', 'nguyenvana', 'Phở bò 99', 'Số tài khoản 0071000123456'], ['Shopee', 'vana_shop', 'Shópee:1', '']]),
  { count: 2, passwords: [['Vietcombank', 'Phở bò 99'], ['Shopee', 'Shópee:1']], kept: [['Số tài khoản', 'notes'], ['0071000123456', 'any'], ['nguyenvana', 'username'], ['Vietcombank', 'name']] });

c('kata_sandi.csv', csv([['Situs', 'Nama pengguna', 'Kata sandi', 'Catatan'], ['Tokopedia', 'budi_s', 'Nasi Goreng#1', 'No HP 0812 3456 7890'], ['BCA', 'budis77', 'bca:klik', 'PIN: 112233']]),
  { count: 2, passwords: [['Tokopedia', 'Nasi Goreng#1'], ['BCA', 'bca:klik']], secrets: ['112233'], kept: [['No HP 0812 3456 7890', 'visible'], ['budi_s', 'username']] });

c('arabic_passwords.csv', csv([['الموقع', 'اسم المستخدم', 'كلمة المرور', 'ملاحظات'], ['بنك الراجحي', 'ahmad.r', 'صقر:2023', 'رقم العميل 445566'], ['Noon', 'ahmad@example.sa', 'noon noon', '']]),
  { count: 2, passwords: [['بنك الراجحي', 'صقر:2023'], ['Noon', 'noon noon']], kept: [['رقم العميل 445566', 'visible'], ['ahmad.r', 'username']] });

c('dashlane_legacy.json', J({
  AUTHENTIFIANT: [{ domain: 'vinted.fr', email: 'lea@example.fr', login: 'lea_v', note: 'Code promo: BIENVENUE5', password: 'V!nted:Lea', secondaryLogin: '', title: 'Vinted' }],
  PAYMENTMEANS_CREDITCARD: [{ bank: 'Boursorama', cardNumber: '4974 0123 4567 8901', name: 'Carte Boursorama', owner: 'LEA MARTIN', securityCode: '628', expireMonth: '02', expireYear: '2028' }],
  BANKSTATEMENT: [{ BankAccountBank: 'Boursorama', BankAccountBIC: 'BOUSFRPPXXX', BankAccountIBAN: 'FR76 4061 8802 8000 0401 2345 678', BankAccountName: 'Compte joint', BankAccountOwner: 'Léa Martin' }],
}), { count: 3, passwords: [['Vinted', 'V!nted:Lea']], secrets: ['4974 0123 4567 8901', '628'], kept: [['lea_v', 'any'], ['LEA MARTIN', 'visible'], ['BOUSFRPPXXX', 'any'], ['Compte joint', 'any']] });

c('bitwarden_org_collections.json', J({ encrypted: false, collections: [{ id: 'c1', organizationId: 'o1', name: 'Team/Infra', externalId: null }], items: [
  { id: 'i1', organizationId: 'o1', folderId: null, type: 1, reprompt: 0, name: 'Cloudflare', notes: 'Zone acme.example', favorite: false, fields: [], login: { uris: [{ match: null, uri: 'https://dash.cloudflare.com' }], username: 'ops@acme.example', password: 'CF :: ops', totp: null }, collectionIds: ['c1'] },
  { id: 'i2', organizationId: 'o1', folderId: null, type: 2, reprompt: 0, name: 'Break-glass', notes: 'Root password: gl@ss-Br3ak\nCall CTO first', favorite: false, secureNote: { type: 0 }, collectionIds: ['c1'] },
] }), { count: 2, passwords: [['Cloudflare', 'CF :: ops']], secrets: ['gl@ss-Br3ak'], kept: [['Zone acme.example', 'notes'], ['Call CTO first', 'notes'], ['Team/Infra', 'any']] });

c('chrome_note_otpauth_unusual.csv', csv([['name', 'url', 'username', 'password', 'note'], ['aws.amazon.com', 'https://signin.aws.amazon.com', 'iam-ops', 'Aws!Ops', 'MFA: otpauth://totp/AWS:iam-ops?secret=IFXXG3DFMFSGC4TX&algorithm=SHA256\naccount id 123456789012']]),
  { count: 1, passwords: [['aws.amazon.com', 'Aws!Ops']], kept: [['account id 123456789012', 'notes']], seeds: [{ seed: 'IFXXG3DFMFSGC4TX', to: 'hidden', uri: 'otpauth://totp/AWS:iam-ops?secret=IFXXG3DFMFSGC4TX&algorithm=SHA256' }] });

c('login_password_line.txt', 'Login: schmidt.k@gmx.de Password: Kaffee & Kuchen\n', { count: 1, passwords: [['', 'Kaffee & Kuchen']], kept: [['schmidt.k@gmx.de', 'username']] });

c('proton_recovery.txt', ['Proton Account recovery phrase', 'Account: mira@proton.me', '', 'wolf canvas ribbon metal hover spice', 'ocean fabric tiny globe arrow lunar', ''].join('\n'),
  { count: 1, secrets: ['wolf canvas ribbon metal hover spice', 'ocean fabric tiny globe arrow lunar'], kept: [['mira@proton.me', 'any']] });

c('keeper_totp_field.json', J({ shared_folders: [], records: [{ title: 'Okta', login: 'v.ng@acme.example', password: 'Okt@:Verify', login_url: 'https://acme.okta.com', notes: '', custom_fields: { '$oneTimeCode': 'otpauth://totp/Okta:v.ng?secret=N5VXIYLPORYA&issuer=Okta' }, folders: [{ folder: 'Work' }] }] }),
  { count: 1, passwords: [['Okta', 'Okt@:Verify']], kept: [['Work', 'group']], seeds: [{ seed: 'N5VXIYLPORYA', to: 'totp' }] });

c('firefox_cp1252_mangled.csv', csv([['url', 'username', 'password', 'httpRealm', 'formActionOrigin', 'guid', 'timeCreated', 'timeLastUsed', 'timePasswordChanged'], ['https://www.otto.de', 'm.braun', 'Ottö§€', '', 'https://www.otto.de', '{11111111-2222-3333-4444-555555555555}', '1', '1', '1']]),
  { count: 1, passwords: [['', 'Ottö§€']], kept: [['m.braun', 'username']] }, 'CP1252');

c('md_table_2fa.md', ['| Site | Login | Password | 2FA |', '| :--- | :--- | :--- | :--- |', '| Gitea | kim | G1tea: | TOTP in Aegis |', '| Matrix | @kim:matrix.org | m@trix room | none |'].join('\n') + '\n',
  { count: 2, passwords: [['Gitea', 'G1tea:'], ['Matrix', 'm@trix room']], kept: [['TOTP in Aegis', 'visible'], ['@kim:matrix.org', 'username']] });

c('steam_guard_plain.maFile', JSON.stringify({ shared_secret: 'c2hhcmVkLXNlY3JldC0y', serial_number: '1122334455', revocation_code: 'R90210', uri: 'otpauth://totp/Steam:csgo_kid?secret=MNZWO327NNUWI&issuer=Steam', account_name: 'csgo_kid', token_gid: '99aa', identity_secret: 'aWQtc2VjcmV0LTI=', secret_1: 'czEtdmFsdWU=', status: 1, device_id: 'android:1234', fully_enrolled: true, Session: null }),
  { count: 1, secrets: ['c2hhcmVkLXNlY3JldC0y', 'R90210', 'aWQtc2VjcmV0LTI='], kept: [['csgo_kid', 'any']], seeds: [{ seed: 'MNZWO327NNUWI', to: 'hidden' }] });

// ---------- more files written as legacy bytes ----------
c('keepass1_ansi.csv', '"Account","Login Name","Password","Web Site","Comments"\r\n"Lohnabrechnung","p.klein","Gehalt§€2023","https://portal.example.de","Personalnr. 00451"\r\n"Kantine","p.klein","Mahlzeit £5","",""\r\n',
  { count: 2, passwords: [['Lohnabrechnung', 'Gehalt§€2023'], ['Kantine', 'Mahlzeit £5']], kept: [['Personalnr. 00451', 'notes'], ['p.klein', 'username']] }, 'CP1252');
c('notizen_ansi.txt', ['Posteo', 'Benutzer: anke@posteo.de', 'Passwort: Möwe§Strand€', '', 'Comdirect', 'Zugangsnummer: 9988 7766', 'PIN: 4406', 'Passwort: Börse£Kurs'].join('\r\n') + '\r\n',
  { count: 2, passwords: [['Posteo', 'Möwe§Strand€'], ['Comdirect', 'Börse£Kurs']], secrets: ['4406'], kept: [['Posteo', 'name'], ['Comdirect', 'name'], ['anke@posteo.de', 'username'], ['9988 7766', 'any']] }, 'CP1252');
c('memo_unicode.txt', ['Netflix', 'Email: famille.roy@orange.fr', 'Mot de passe: Série€Noire', '', 'Deezer', 'Email: famille.roy@orange.fr', 'Mot de passe: Musique à fond'].join('\r\n') + '\r\n',
  { count: 2, passwords: [['Netflix', 'Série€Noire'], ['Deezer', 'Musique à fond']], kept: [['Netflix', 'name'], ['Deezer', 'name'], ['famille.roy@orange.fr', 'username']] }, 'utf16le');
c('mima_excel_gbk.csv', csv([['序号', '网站', '账号', '密码', '备注'], ['1', '中国银行', '13800138000', '中行￥2023', 'U盾密码：9527'], ['2', '淘宝', 'tb_wang', 'taobao 淘', '收货地址北京']]),
  { count: 2, passwords: [['中国银行', '中行￥2023'], ['淘宝', 'taobao 淘']], secrets: ['9527'], kept: [['中国银行', 'name'], ['收货地址北京', 'visible'], ['tb_wang', 'username']] }, 'GBK');
c('パスワード_sjis_excel.csv', csv([['No', 'サービス', 'ユーザー名', 'パスワード', '備考'], ['1', 'みずほ銀行', 'mizuho01', 'Mizuho￥Pw', '口座番号 1234567'], ['2', 'ドコモ', 'docomo_t', 'ドコモ:pw', '']]),
  { count: 2, passwords: [['みずほ銀行', 'Mizuho￥Pw'], ['ドコモ', 'ドコモ:pw']], kept: [['みずほ銀行', 'name'], ['口座番号 1234567', 'any'], ['mizuho01', 'username']] }, 'SHIFT_JIS');
c('lastpass_cp1252_resaved.csv', 'url,username,password,totp,extra,name,grouping,fav\r\nhttps://www.ebay.fr,jules,Enchère€10,,Vendeur depuis 2015,eBay,Achats,0\r\n',
  { count: 1, passwords: [['eBay', 'Enchère€10']], kept: [['Vendeur depuis 2015', 'notes'], ['Achats', 'group']] }, 'CP1252');
