# Generates inputs/ and expect.json. All data invented.
import json, os, base64, shutil
D = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'inputs')
shutil.rmtree(D, ignore_errors=True); os.makedirs(D)
EXP = []
N = [0]
def C(kind, fname, content, enc='utf-8', count=None, secrets=(), loose=(), keep=(), notes=(), totp=(), badotp=(), none=False, bom=False):
    N[0] += 1
    name = '%03d-%s' % (N[0], fname)
    data = content if isinstance(content, bytes) else content.encode(enc)
    if bom: data = {'utf-8': b'\xef\xbb\xbf', 'utf-16-le': b'\xff\xfe', 'utf-16-be': b'\xfe\xff'}[enc] + data
    open(os.path.join(D, name), 'wb').write(data)
    EXP.append(dict(file=name, kind=kind, count=count, secrets=list(secrets), loose=list(loose), keep=list(keep),
                    notes=list(notes), totp=list(totp), badotp=[list(b) for b in badotp], none=none))
def q(s): return '"' + s.replace('"', '""') + '"'
def row(*cells): return ','.join(q(c) if any(ch in c for ch in ',"\n\r') or c != c.strip() else c for c in cells)

S1, S2, S3, S4, S5, S6 = 'JBSWY3DPEHPK3PXP', 'GEZDGNBVGY3TQOJQGEZDGNBV', 'MFRGGZDFMZTWQ2LKNNWG23TP', 'KRSXG5CTMVRXEZLUKN2HE2LO', 'ORSXG5DJNZTTEMBSGMYTE3DB', 'NBSWY3DPO5XXE3DEEBQW4ZDT'

# ---------------- Bitwarden CSV ----------------
BWH = 'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp\n'
pw = ['pa ss: "quoted" € £ § ß ő', ' lead and trail ', 'a,b;c\td', "it's", 'x:y:z', '€uro£§', '#notacomment', '=SUM(A1)', '   ', 'pässwörd–—']
for i, p in enumerate(pw):
    C('bitwarden-csv', 'bw-pw%d.csv' % i, BWH + row('Privat', '', 'login', 'Site %d' % i, '', '', '0', 'https://s%d.example.org/login' % i, 'user%d@mail.example' % i, p, '') + '\n',
      count=1, secrets=[p], keep=['user%d@mail.example' % i])
C('bitwarden-csv', 'bw-fields.csv', BWH + row('', '', 'login', 'Bank', 'Call branch Mon-Fri', 'PIN: 8462\nSecurity answer: Fluffy the Third\nCustomer no: 55102', '0', 'https://bank.example', 'kunde7', 'Gh8!kk2', '') + '\n',
  count=1, secrets=['8462', 'Fluffy the Third', 'Gh8!kk2'], keep=['55102'], notes=['Call branch Mon-Fri'])
C('bitwarden-csv', 'bw-totp-sha256.csv', BWH + row('', '', 'login', 'Vault', '', '', '0', 'https://v.example', 'vv', 'Qq1!qq', 'otpauth://totp/V:vv?secret=%s&algorithm=SHA256' % S2) + '\n',
  count=1, secrets=['Qq1!qq'], badotp=[(S2, 'otpauth://totp/V:vv?secret=%s&algorithm=SHA256' % S2)])
C('bitwarden-csv', 'bw-totp-period60.csv', BWH + row('', '', 'login', 'Old VPN', '', '', '0', 'https://vpn.example', 'vp', 'Zz9-zz', 'otpauth://totp/VPN?secret=%s&period=60' % S3) + '\n',
  count=1, secrets=['Zz9-zz'], badotp=[(S3, 'otpauth://totp/VPN?secret=%s&period=60' % S3)])
C('bitwarden-csv', 'bw-totp-hotp.csv', BWH + row('', '', 'login', 'Token', '', '', '0', 'https://t.example', 'tk', 'Hh7#hh', 'otpauth://hotp/T?secret=%s&counter=5' % S4) + '\n',
  count=1, secrets=['Hh7#hh'], badotp=[(S4, 'otpauth://hotp/T?secret=%s&counter=5' % S4)])
C('bitwarden-csv', 'bw-totp-steam.csv', BWH + row('', '', 'login', 'Steam', '', '', '0', 'https://store.steampowered.com', 'gamer', 'St3am!x', 'steam://%s' % S5) + '\n',
  count=1, secrets=['St3am!x'], badotp=[(S5, 'steam://%s' % S5)])
C('bitwarden-csv', 'bw-totp-lower-spaced.csv', BWH + row('', '', 'login', 'Mail', '', '', '0', 'https://m.example', 'mm', 'Mm1!mm', 'mfrg gzdf mztw q2lk nnwg 23tp') + '\n',
  count=1, secrets=['Mm1!mm'], totp=[S3])
C('bitwarden-csv', 'bw-note-card.csv', BWH + row('', '', 'note', 'Wi-Fi home', 'Network: Fritz-Home\nWi-Fi password: kl4#Bv9!qZ\nRouter admin PIN: 60482', '', '0', '', '', '', '') + '\n',
  count=1, secrets=['kl4#Bv9!qZ', '60482'], keep=['Fritz-Home'])
C('bitwarden-csv', 'bw-crlf-multirow.csv', (BWH + row('A', '', 'login', 'One', 'line1\nline2', '', '0', 'https://1.example', 'u1', 'p1-Aa!', '') + '\n' + row('B', '1', 'login', 'Two', '', '', '0', 'https://2.example', 'u2', 'p2-Bb!', '') + '\n').replace('\n', '\r\n'),
  count=2, secrets=['p1-Aa!', 'p2-Bb!'], notes=['line1'])

# ---------------- Chrome / Firefox / Safari ----------------
CH = 'name,url,username,password,note\n'
C('chrome-csv', 'chrome-plain.csv', CH + row('accounts.google.com', 'https://accounts.google.com/', 'olga.k@gmail.example', 'Wz%7#mK"2', '') + '\n' + row('shop.example', 'https://shop.example/login', '', 'onlypass-88', '') + '\n',
  count=2, secrets=['Wz%7#mK"2', 'onlypass-88'])
C('chrome-csv', 'chrome-url-userinfo.csv', CH + row('ftp.example', 'ftp://backup:Ftp$ecret9@ftp.example/', 'backup', 'Ftp$ecret9', '') + '\n',
  count=1, secrets=['Ftp$ecret9'])
C('chrome-csv', 'chrome-note-secrets.csv', CH + row('nas', 'https://nas.local', 'admin', 'N4s!admin', 'Recovery key: 7F3A-99BC-1D2E-44AA\nBought 2021') + '\n',
  count=1, secrets=['N4s!admin', '7F3A-99BC-1D2E-44AA'], notes=['Bought 2021'])
FF = 'url,username,password,httpRealm,formActionOrigin,guid,timeCreated,timeLastUsed,timePasswordChanged\n'
C('firefox-csv', 'firefox.csv', FF + row('https://forum.example', 'kat', 'f0rum:pass word', '', 'https://forum.example', '{a1b2c3d4-0000-4000-8000-000000000001}', '1600000000000', '1600000000001', '1600000000002') + '\n' +
  row('https://router.local', 'admin', 'r0uter€', 'Router Realm', '', '{a1b2c3d4-0000-4000-8000-000000000002}', '1600000000000', '1600000000001', '1600000000002') + '\n',
  count=2, secrets=['f0rum:pass word', 'r0uter€'])
SF = 'Title,URL,Username,Password,Notes,OTPAuth\n'
C('safari-csv', 'safari.csv', SF + row('example.com (lena)', 'https://example.com/', 'lena', 'Sa-f4ri!', 'Door code 4417', 'otpauth://totp/example.com:lena?secret=%s&algorithm=SHA1&digits=6&period=30' % S1) + '\n',
  count=1, secrets=['Sa-f4ri!'], loose=['4417'], totp=[S1])
C('safari-csv', 'safari-otp-digits8.csv', SF + row('corp.example', 'https://corp.example/', 'jd', 'C0rp#pw', '', 'otpauth://totp/corp:jd?secret=%s&digits=8' % S6) + '\n',
  count=1, secrets=['C0rp#pw'], badotp=[(S6, 'otpauth://totp/corp:jd?secret=%s&digits=8' % S6)])

# ---------------- LastPass ----------------
LP = 'url,username,password,totp,extra,name,grouping,fav\n'
C('lastpass-csv', 'lp-login.csv', LP + row('https://mail.example', 'ana', 'L@stP4ss', S1, 'note here', 'Mail', 'Email\\Private', '1') + '\n',
  count=1, secrets=['L@stP4ss'], totp=[S1], notes=['note here'])
C('lastpass-csv', 'lp-securenote-card.csv', LP + row('http://sn', '', '', '', 'NoteType:Credit Card\nLanguage:en-US\nName on Card:Ana Ruiz\nType:Visa\nNumber:4111111111111111\nSecurity Code:737\nStart Date:,\nExpiration Date:March,2029\nNotes:Backup card', 'Visa', 'Cards', '0') + '\n',
  count=1, secrets=['4111111111111111', '737'], keep=['Ana Ruiz'])
C('lastpass-csv', 'lp-securenote-wifi.csv', LP + row('http://sn', '', '', '', 'NoteType:Wi-Fi Password\nLanguage:de-DE\nSSID:Gartenhaus\nPassword:gH7!x€2 k\nConnection Type:WPA2\nNotes:', 'Garten WLAN', 'Home', '0') + '\n',
  count=1, secrets=['gH7!x€2 k'], keep=['Gartenhaus'])
C('lastpass-csv', 'lp-securenote-plain.csv', LP + row('http://sn', '', '', '', 'Seed phrase: ripple canyon absurd velvet orbit hedge lunar stable fiber quote moral tiger\nWallet: cold', 'Crypto', 'Secure Notes', '0') + '\n',
  count=1, secrets=['ripple canyon absurd velvet orbit hedge lunar stable fiber quote moral tiger'], keep=['cold'])
C('lastpass-csv', 'lp-server.csv', LP + row('http://sn', '', '', '', 'NoteType:Server\nLanguage:en-US\nHostname:db01.internal\nUsername:root\nPassword:R00t!db#01\nNotes:', 'DB01', 'Servers', '0') + '\n',
  count=1, secrets=['R00t!db#01'], keep=['db01.internal', 'root'])

# ---------------- 1Password CSV / 1PUX-like ----------------
OP = 'Title,Website,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes\n'
C('1password-csv', 'op.csv', OP + row('Dropbox', 'https://dropbox.com', 'mia', 'Dr0p-B0x!', 'otpauth://totp/Dropbox:mia?secret=%s&issuer=Dropbox' % S2, 'true', 'false', 'cloud', 'Shared with Tom') + '\n',
  count=1, secrets=['Dr0p-B0x!'], totp=[S2], notes=['Shared with Tom'])
OP7 = '"Title","Username","Password","URL","Notes","Type"\n'
C('1password-csv', 'op7.csv', OP7 + '"Router","admin","ad€min pw","http://192.168.0.1","WPS PIN: 31415926","Login"\n',
  count=1, secrets=['ad€min pw', '31415926'])

# ---------------- KeePassXC / KeePass CSV ----------------
KX = '"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"\n'
C('keepassxc-csv', 'kpxc.csv', KX + '"Root/Banking","Sparkasse","12345678","K€€p:Pass""x","https://sparkasse.example","TAN-Liste im Safe","otpauth://totp/Spk?secret=%s&period=30&digits=6&algorithm=SHA1","0","2024-01-01T10:00:00Z","2023-01-01T10:00:00Z"\n' % S4,
  count=1, secrets=['K€€p:Pass"x'], totp=[S4], notes=['TAN-Liste im Safe'])
C('keepassxc-csv', 'kpxc-totp-legacy.csv', KX + '"Root","Legacy","u","Lg#1pw","","","key=%s&step=30&size=8","0","",""\n' % S5,
  count=1, secrets=['Lg#1pw'], badotp=[(S5, '')])
KP1 = '"Account","Login Name","Password","Web Site","Comments"\n'
C('keepass1-csv', 'kp1.csv', KP1 + '"Forum","zed","Zed!pw 1","http://f.example","PIN 9090"\n', count=1, secrets=['Zed!pw 1'])

# ---------------- Dashlane ----------------
DL = 'username,username2,username3,title,password,note,url,category,otpSecret\n'
C('dashlane-csv', 'dashlane.csv', DL + row('pia@x.example', '', '', 'Airline', 'Fly!ng2024', 'Frequent flyer 889900', 'https://air.example', 'Travel', S6) + '\n',
  count=1, secrets=['Fly!ng2024'], totp=[S6], keep=['889900'])
DLP = 'type,title,note,category\n'
C('dashlane-csv', 'dashlane-notes.csv', DLP + row('securenote', 'Safe combo', 'Combination: 17-42-8\nLocation: closet', '') + '\n',
  count=1, secrets=['17-42-8'], keep=['closet'])

# ---------------- Keeper ----------------
KP = ''
C('keeper-csv', 'keeper.csv', row('Shared-IT', 'Jira', 'jlee', 'J1ra#Pass', 'https://jira.example', 'ticket admin', 'Shared-IT\\Team', 'TFC:Keeper', 'otpauth://totp/Jira?secret=%s' % S1) + '\n',
  count=1, secrets=['J1ra#Pass'], keep=['jlee'])
# ---------------- Enpass JSON ----------------
enp = {'folders': [], 'items': [{'title': 'Visa Gold', 'subtitle': '', 'note': 'Lost card hotline 0800', 'category': 'creditcard', 'favorite': 0,
        'fields': [{'label': 'Cardholder', 'type': 'ccName', 'value': 'Jon Bell', 'sensitive': 0},
                   {'label': 'Number', 'type': 'ccNumber', 'value': '5500 0000 0000 0004', 'sensitive': 0},
                   {'label': 'CVC', 'type': 'ccCvc', 'value': '291', 'sensitive': 1},
                   {'label': 'PIN', 'type': 'pin', 'value': '7788', 'sensitive': 1},
                   {'label': 'Expiry date', 'type': 'ccExpiry', 'value': '09/28', 'sensitive': 0}]},
       {'title': 'Mastodon', 'note': '', 'category': 'login', 'fields': [
           {'label': 'Username', 'type': 'username', 'value': 'bell@toot.example', 'sensitive': 0},
           {'label': 'Password', 'type': 'password', 'value': 'T00t ed€', 'sensitive': 1},
           {'label': 'Website', 'type': 'url', 'value': 'https://toot.example', 'sensitive': 0},
           {'label': 'One-time code', 'type': 'totp', 'value': S3, 'sensitive': 1},
           {'label': 'Security question', 'type': 'text', 'value': 'First pet?', 'sensitive': 0},
           {'label': 'Security answer', 'type': 'text', 'value': 'Rex the dog', 'sensitive': 0}]}]}
C('enpass-json', 'enpass.json', json.dumps(enp, indent=2), count=2, secrets=['5500 0000 0000 0004', '291', '7788', 'T00t ed€', 'Rex the dog'], totp=[S3], keep=['Jon Bell', '09/28', 'First pet?'], notes=['Lost card hotline 0800'])

# ---------------- Bitwarden JSON ----------------
bw = {'encrypted': False, 'folders': [{'id': 'f1', 'name': 'Finanzen'}], 'items': [
    {'id': 'i1', 'folderId': 'f1', 'type': 1, 'name': 'Broker', 'notes': 'Konto seit 2019', 'favorite': False,
     'fields': [{'name': 'Backup codes', 'value': '1111-2222 3333-4444', 'type': 0}, {'name': 'API token', 'value': 'tok_live_9Fz8Q', 'type': 1}],
     'login': {'uris': [{'match': None, 'uri': 'https://broker.example'}], 'username': 'anna', 'password': 'Br0k€r pass', 'totp': S1},
     'passwordHistory': [{'lastUsedDate': '2023-01-01T00:00:00.000Z', 'password': 'oldBr0k!'}]},
    {'id': 'i2', 'folderId': None, 'type': 3, 'name': 'Amex', 'notes': None,
     'card': {'cardholderName': 'Anna Berg', 'brand': 'Amex', 'number': '378282246310005', 'expMonth': '4', 'expYear': '2030', 'code': '4321'}},
    {'id': 'i3', 'type': 4, 'name': 'Me', 'identity': {'firstName': 'Anna', 'lastName': 'Berg', 'ssn': '078-05-1120', 'passportNumber': 'X1234567'}},
    {'id': 'i4', 'type': 2, 'name': 'Alarm', 'notes': 'Disarm code: 2580\nInstaller: SecureCo', 'secureNote': {'type': 0}}]}
C('bitwarden-json', 'bitwarden.json', json.dumps(bw), count=4, secrets=['1111-2222 3333-4444', 'tok_live_9Fz8Q', 'Br0k€r pass', 'oldBr0k!', '378282246310005', '4321', '2580'],
  totp=[S1], keep=['Anna Berg', '078-05-1120', 'X1234567', 'SecureCo'], notes=['Konto seit 2019'])
C('bitwarden-json', 'bitwarden-encrypted.json', json.dumps({'encrypted': True, 'passwordProtected': True, 'salt': 'c2FsdHNhbHQ=', 'kdfType': 0, 'kdfIterations': 600000,
  'encKeyValidation_DO_NOT_EDIT': '2.abc|def|ghi', 'data': '2.QUJD|REVG|R0hJ'}), none=True)

# ---------------- Proton Pass JSON / CSV ----------------
pp = {'version': '1.20.0', 'userId': 'u', 'encrypted': False, 'vaults': {'v1': {'name': 'Personal', 'description': '', 'items': [
    {'itemId': 'a', 'shareId': 'v1', 'data': {'metadata': {'name': 'Proton', 'note': 'main acct', 'itemUuid': 'x'}, 'extraFields': [
        {'fieldName': 'Recovery phrase', 'type': 'hidden', 'data': {'content': 'alpha bravo charlie delta echo foxtrot'}},
        {'fieldName': 'Account no', 'type': 'text', 'data': {'content': 'AC-7781'}}],
        'type': 'login', 'content': {'itemEmail': 'me@proton.example', 'itemUsername': '', 'password': 'Pr0t0n:Pw', 'urls': ['https://proton.me'], 'totpUri': 'otpauth://totp/Proton:me?secret=%s&issuer=Proton&algorithm=SHA1&digits=6&period=30' % S2, 'passkeys': []}},
     'state': 1, 'pinned': True, 'createTime': 1700000000, 'modifyTime': 1700000000}]}}}
C('proton-json', 'proton.json', json.dumps(pp), count=1, secrets=['alpha bravo charlie delta echo foxtrot', 'Pr0t0n:Pw'], totp=[S2], keep=['AC-7781', 'me@proton.example'], notes=['main acct'])
PPC = 'type,name,url,email,username,password,note,totp,createTime,modifyTime,vault\n'
C('proton-csv', 'proton.csv', PPC + row('login', 'Forge', 'https://forge.example', 'me@p.example', 'forger', 'F0rge;pw', 'n1', 'otpauth://totp/F?secret=%s&digits=7' % S4, '1700000000', '1700000000', 'Personal') + '\n',
  count=1, secrets=['F0rge;pw'], badotp=[(S4, 'otpauth://totp/F?secret=%s&digits=7' % S4)], keep=['forger', 'me@p.example'])

# ---------------- NordPass ----------------
NP = 'name,url,additional_urls,username,password,note,cardholdername,cardnumber,cvc,pin,expirydate,zipcode,folder,full_name,phone_number,email,address1,address2,city,country,state,type,custom_fields\n'
C('nordpass-csv', 'nordpass.csv', NP + row('Kaufhaus', 'https://kauf.example', '', 'kk@x.example', 'N0rd!€', 'Kundenkarte 4455', '', '', '', '', '', '', 'Shops', '', '', '', '', '', '', '', '', 'password', '') + '\n' +
  row('Giro', '', '', '', '', '', 'Karl Kurz', '4000056655665556', '123', '9876', '11/27', '', 'Cards', '', '', '', '', '', '', '', '', 'credit_card', '') + '\n',
  count=2, secrets=['N0rd!€', '4000056655665556', '123', '9876'], keep=['Karl Kurz', '4455'])

# ---------------- RoboForm ----------------
RF = 'Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2\n'
C('roboform-csv', 'roboform.csv', RF + row('Telekom', 'https://telekom.example', 'https://telekom.example', 'tk-user', 'T3l€k0m', 'Vertrag 2022', '/Home', 'PIN,,,txt,5566') + '\n',
  count=1, secrets=['T3l€k0m'], keep=['Vertrag 2022', 'tk-user'])

# ---------------- Password Safe (tab) ----------------
PS = 'Group/Title\tUsername\tPassword\tURL\tAutoType\tCreated Time\tPassword Modified Time\tRecord Modified Time\tPassword Policy\tPassword Policy Name\tHistory\tRun Command\tDCA\tShift+DCA\te-mail\tProtected\tSymbols\tKeyboard Shortcut\tNotes\n'
C('pwsafe-txt', 'pwsafe.txt', PS + 'Email.Work\twork@corp.example\tPw$afe 99\thttps://mail.corp.example\t\t2020/01/01 10:00:00\t\t\t\t\t\t\t\t\t\t\t\t\t"Helpdesk x42"\n',
  count=1, secrets=['Pw$afe 99'], keep=['work@corp.example'])

# ---------------- Zoho ----------------
ZV = 'Password Name,Password URL,Description,Notes,Favorite,Tags,SecretData,Classification,ChamberName,FolderName,TOTP\n'
C('zoho-csv', 'zoho.csv', ZV + row('CRM admin', 'https://crm.example', 'admin login', '', '0', '', 'User Name:crmadm\nPassword:Z0h0=pw!', 'P', '', 'IT', '') + '\n',
  count=1, secrets=['Z0h0=pw!'], keep=['crmadm'])

# ---------------- authenticators ----------------
aegis = {'version': 1, 'header': {'slots': None, 'params': None}, 'db': {'version': 2, 'entries': [
    {'type': 'totp', 'uuid': '1', 'name': 'alice', 'issuer': 'GitHub', 'note': '', 'favorite': False, 'icon': None, 'info': {'secret': S1, 'algo': 'SHA1', 'digits': 6, 'period': 30}},
    {'type': 'totp', 'uuid': '2', 'name': 'alice', 'issuer': 'Bank', 'note': '', 'info': {'secret': S2, 'algo': 'SHA256', 'digits': 6, 'period': 30}},
    {'type': 'totp', 'uuid': '3', 'name': 'alice', 'issuer': 'Corp', 'info': {'secret': S3, 'algo': 'SHA1', 'digits': 8, 'period': 30}},
    {'type': 'hotp', 'uuid': '4', 'name': 'yk', 'issuer': 'Old', 'info': {'secret': S4, 'algo': 'SHA1', 'digits': 6, 'counter': 12}},
    {'type': 'steam', 'uuid': '5', 'name': 'gamer', 'issuer': 'Steam', 'info': {'secret': S5, 'algo': 'SHA1', 'digits': 5, 'period': 30}}]}}
C('aegis-json', 'aegis-plain.json', json.dumps(aegis, indent=4), count=5, totp=[S1], badotp=[(S2, ''), (S3, ''), (S4, ''), (S5, '')])
C('aegis-json', 'aegis-encrypted.json', json.dumps({'version': 1, 'header': {'slots': [{'type': 1, 'uuid': 'x', 'key': 'ab', 'key_params': {'nonce': '00', 'tag': '11'}, 'n': 32768, 'r': 8, 'p': 1, 'salt': 'aa'}], 'params': {'nonce': '00', 'tag': '11'}}, 'db': 'QUJDREVGR0g='}), none=True)
tfas = {'services': [
    {'name': 'Google', 'secret': S6, 'otp': {'label': 'me@gmail', 'account': 'me@gmail', 'issuer': 'Google', 'digits': 6, 'period': 30, 'algorithm': 'SHA1', 'tokenType': 'TOTP', 'source': 'Link'}, 'order': {'position': 0}},
    {'name': 'Azure', 'secret': S4, 'otp': {'account': 'me@corp', 'issuer': 'Microsoft', 'digits': 8, 'period': 30, 'algorithm': 'SHA1', 'tokenType': 'TOTP'}, 'order': {'position': 1}},
    {'name': 'Legacy', 'secret': S5, 'otp': {'account': 'x', 'digits': 6, 'counter': 3, 'algorithm': 'SHA1', 'tokenType': 'HOTP'}}],
    'groups': [], 'appVersionCode': 5000000, 'appVersionName': '5.0.0', 'appOrigin': 'android', 'schemaVersion': 4}
C('2fas-json', 'export.2fas', json.dumps(tfas), count=3, totp=[S6], badotp=[(S4, ''), (S5, '')])
C('2fas-json', 'export-enc.2fas', json.dumps({'services': [], 'servicesEncrypted': 'QUJD:REVG:R0hJ', 'groups': [], 'schemaVersion': 4, 'appVersionCode': 5000000}), none=True)
andotp = [{'secret': S1, 'issuer': 'Slack', 'label': 'dev', 'digits': 6, 'type': 'TOTP', 'algorithm': 'SHA1', 'thumbnail': 'Default', 'last_used': 0, 'used_frequency': 0, 'period': 30, 'tags': ['work']},
          {'secret': S2, 'issuer': 'Blizzard', 'label': 'bnet', 'digits': 8, 'type': 'TOTP', 'algorithm': 'SHA1', 'period': 30, 'tags': []},
          {'secret': S3, 'issuer': 'Valve', 'label': 'st', 'digits': 5, 'type': 'STEAM', 'algorithm': 'SHA1', 'period': 30, 'tags': []}]
C('andotp-json', 'otp_accounts.json', json.dumps(andotp), count=3, totp=[S1], badotp=[(S2, ''), (S3, '')])
authpro = {'Authenticators': [
    {'Type': 2, 'Icon': 'x', 'Issuer': 'Discord', 'Username': 'me', 'Secret': S6, 'Pin': None, 'Algorithm': 0, 'Digits': 6, 'Period': 30, 'Counter': 0, 'Ranking': 0},
    {'Type': 2, 'Issuer': 'AWS', 'Username': 'root', 'Secret': S2, 'Algorithm': 2, 'Digits': 6, 'Period': 30, 'Counter': 0},
    {'Type': 5, 'Issuer': 'Yandex', 'Username': 'ya', 'Secret': S4, 'Pin': '5678', 'Algorithm': 0, 'Digits': 8, 'Period': 30, 'Counter': 0}],
    'Categories': [], 'AuthenticatorCategories': [], 'CustomIcons': []}
C('authpro-json', 'authpro.authpro', json.dumps(authpro), count=3, totp=[S6], badotp=[(S2, ''), (S4, '')], secrets=['5678'])
def b64s(s): return list(bytearray(base64.b32decode(s)))
def sb(s): return [x - 256 if x > 127 else x for x in base64.b32decode(s)]
freeotp = {'tokens': [{'algo': 'SHA1', 'counter': 0, 'digits': 6, 'issuerExt': 'Twitter', 'label': 'me', 'period': 30, 'secret': sb(S1), 'type': 'TOTP'},
                      {'algo': 'SHA512', 'counter': 0, 'digits': 6, 'issuerExt': 'Kraken', 'label': 'me', 'period': 30, 'secret': sb(S2), 'type': 'TOTP'}],
           'tokenOrder': ['Twitter:me', 'Kraken:me']}
C('freeotp-json', 'freeotp-backup.json', json.dumps(freeotp), count=2, totp=[S1], badotp=[(S2, '')])
bwa = {'encrypted': False, 'items': [
    {'favorite': False, 'id': 'a', 'login': {'totp': 'otpauth://totp/Reddit:me?secret=%s&issuer=Reddit' % S3}, 'name': 'Reddit', 'type': 1},
    {'favorite': False, 'id': 'b', 'login': {'totp': 'otpauth://totp/Ubi:me?secret=%s&period=15' % S4}, 'name': 'Ubisoft', 'type': 1},
    {'favorite': False, 'id': 'c', 'login': {'totp': 'steam://%s' % S5}, 'name': 'Steam', 'type': 1}]}
C('bw-authenticator-json', 'bitwarden_authenticator.json', json.dumps(bwa), count=3, totp=[S3], badotp=[(S4, 'otpauth://totp/Ubi:me?secret=%s&period=15' % S4), (S5, 'steam://%s' % S5)])
lpa = {'deviceId': 'd', 'deviceSecret': '', 'localDeviceId': 'l', 'deviceName': 'Pixel', 'version': 3, 'accounts': [
    {'accountID': 'x1', 'issuerName': 'Okta', 'originalIssuerName': 'Okta', 'userName': 'me@corp', 'originalUserName': 'me@corp', 'pushNotification': False, 'secret': S6, 'timeStep': 30, 'digits': 6, 'creationTimestamp': 1, 'isFavorite': False, 'algorithm': 'SHA1', 'folderData': {'folderId': 0, 'position': 0}},
    {'accountID': 'x2', 'issuerName': 'Fastmail', 'userName': 'me', 'secret': S2, 'timeStep': 60, 'digits': 6, 'algorithm': 'SHA1', 'isFavorite': True}],
    'folders': [{'id': 0, 'name': 'Favorites', 'isOpened': True}]}
C('lastpass-auth-json', 'lastpass_authenticator.json', json.dumps(lpa), count=2, totp=[S6], badotp=[(S2, '')])
steam = {'shared_secret': 'c2VjcmV0c2hhcmVkMTIzNDU2Nzg5MA==', 'serial_number': '1234567890123456789', 'revocation_code': 'R12345', 'uri': 'otpauth://totp/Steam:gamer?secret=ONSWG4TFORZWQYLSMVSDCMRTGQ2TMNZYHEYA&issuer=Steam',
         'account_name': 'gamer', 'token_gid': 'abc', 'identity_secret': 'aWRlbnRpdHlzZWNyZXQxMjM0NQ==', 'secret_1': 'c2VjcmV0MQ==', 'status': 1, 'device_id': 'android:1234', 'fully_enrolled': True,
         'Session': {'SessionID': 's', 'SteamID': 76561198000000000}}
C('steam-mafile', '76561198000000000.maFile', json.dumps(steam), count=1, loose=['R12345', 'aWRlbnRpdHlzZWNyZXQxMjM0NQ=='], badotp=[('ONSWG4TFORZWQYLSMVSDCMRTGQ2TMNZYHEYA', '')])
C('otpauth-lines', 'otp-uris.txt', 'otpauth://totp/Amazon:me%40x.example?secret=' + S1 + '&issuer=Amazon\n'
  'otpauth://totp/PayPal:me?secret=' + S2 + '&issuer=PayPal&algorithm=SHA512\n'
  'otpauth://totp/Epic:me?secret=' + S3 + '&issuer=Epic&digits=6&period=30\n', count=3, totp=[S1, S3], badotp=[(S2, 'otpauth://totp/PayPal:me?secret=' + S2 + '&issuer=PayPal&algorithm=SHA512')])
def pb_varint(n):
    out = b''
    while True:
        b = n & 0x7f; n >>= 7
        if n: out += bytes([b | 0x80])
        else: return out + bytes([b])
def pb_field(num, wt, val):
    key = pb_varint((num << 3) | wt)
    return key + (pb_varint(len(val)) + val if wt == 2 else pb_varint(val))
def otp_param(seed, name, issuer, algo, digits, typ):
    return pb_field(1, 2, base64.b32decode(seed)) + pb_field(2, 2, name.encode()) + pb_field(3, 2, issuer.encode()) + pb_field(4, 0, algo) + pb_field(5, 0, digits) + pb_field(6, 0, typ)
import urllib.parse
payload = pb_field(1, 2, otp_param(S6, 'Nextcloud:kim', 'Nextcloud', 1, 1, 2)) + pb_field(1, 2, otp_param(S4, 'Binance:kim', 'Binance', 2, 1, 2)) + pb_field(2, 0, 1) + pb_field(3, 0, 1) + pb_field(4, 0, 0) + pb_field(5, 0, 77)
C('otpauth-lines', 'google-migration.txt', 'otpauth-migration://offline?data=' + urllib.parse.quote(base64.b64encode(payload).decode(), safe='') + '\n', count=2, totp=[S6], badotp=[(S4, '')])

# ---------------- pass / gopass ----------------
C('pass-dump', 'pass-show.txt', 'Sg7#kq!Lm2\nlogin: fred\nurl: https://pass.example\nrecovery: QWER-TYUI-OPAS\nCreated 2020\n', count=1, secrets=['Sg7#kq!Lm2', 'QWER-TYUI-OPAS'], keep=['fred'], notes=['Created 2020'])

# ---------------- text files people keep ----------------
C('text', 'passwords.txt', 'Amazon\nuser: tina@mail.example\npass: Am4z0n!t\n\nNetflix\nuser: tina\npass: N€tfl1x 22\n', count=2, secrets=['Am4z0n!t', 'N€tfl1x 22'], keep=['tina@mail.example'])
C('text', 'logins-oneline.txt', 'gmail.com  tina.t@gmail.example  G-mail#77\nebay.de tina77 Eb4y!!x\n', count=2, loose=['G-mail#77', 'Eb4y!!x'], keep=['tina.t@gmail.example', 'tina77'])
C('text', 'fullwidth.txt', '楽天\nユーザー名：taro_y\nパスワード：Rk7＃ten!\n', count=1, secrets=['Rk7＃ten!'], keep=['taro_y'])
C('text', 'markdown.md', '# Accounts\n\n## GitHub\n- **User:** octo\n- **Password:** `Gh:b4ck tick`\n- 2FA recovery codes: `a1b2c-d3e4f`, `g5h6i-j7k8l`\n\n## Notes\nRemember to rotate yearly.\n', count=1,
  loose=['Gh:b4ck tick', 'a1b2c-d3e4f', 'g5h6i-j7k8l'], keep=['octo'])
C('text', 'recovery-codes.txt', 'GitHub recovery codes\nKeep these safe.\n\n4f2a1-9b3c7\n8d6e2-1a0f5\n7c3b9-2e4d8\n', count=1, loose=['4f2a1-9b3c7', '8d6e2-1a0f5', '7c3b9-2e4d8'])
C('text', 'german-notes.txt', 'Sparkasse Online-Banking\nAnmeldename: muster01\nKennwort: Sp@rk€ 19\nPIN: 40521\nTAN-Verfahren: pushTAN\n', count=1, secrets=['Sp@rk€ 19', '40521'], keep=['muster01', 'pushTAN'])
C('text', 'french-notes.txt', 'Impots.gouv\nIdentifiant : 1234567890123\nMot de passe : Imp0ts!Fr\nCode secret : 8D2F\n', count=1, secrets=['Imp0ts!Fr', '8D2F'], keep=['1234567890123'])
C('text', 'spanish-notes.txt', 'Banco Santander\nUsuario: jperez\nContraseña: S4nt@nder ñ\nClave de firma: 9182\n', count=1, secrets=['S4nt@nder ñ', '9182'], keep=['jperez'])
C('text', 'polish-notes.txt', 'mBank\nLogin: kowalski_j\nHasło: Zażółć!12\nKod PIN: 3344\n', count=1, secrets=['Zażółć!12', '3344'], keep=['kowalski_j'])
C('text', 'russian-notes.txt', 'Госуслуги\nЛогин: ivanov@mail.example\nПароль: Гос!2024 пароль\nКодовое слово: берёза\n', count=1, secrets=['Гос!2024 пароль', 'берёза'], keep=['ivanov@mail.example'])
C('text', 'chinese-notes.txt', '支付宝\n账号：li.wei@mail.example\n密码：Zfb#8899\n支付密码：135790\n', count=1, secrets=['Zfb#8899', '135790'], keep=['li.wei@mail.example'])
C('text', 'dash-sep.txt', 'Steam - gamer99 - St€am pw!\nOrigin - gamer99 - 0r1g1n#\n', count=2, loose=['St€am pw!', '0r1g1n#'], keep=['gamer99'])
C('text', 'wifi-note.txt', 'Home WiFi\nSSID: Vodafone-3F2A\nWPA2 key: 7hQ2-mK9x-Lp4z\nGuest network password: guest!2024\n', count=1, secrets=['7hQ2-mK9x-Lp4z', 'guest!2024'], keep=['Vodafone-3F2A'])
C('text', 'private-key.txt', 'Server deploy key\n-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\nQyNTUxOQAAACBmYWtla2V5ZmFrZWtleWZha2VrZXlmYWtla2V5ZmFrZQAAAJgAAAAA\n-----END OPENSSH PRIVATE KEY-----\n', count=1,
  loose=['b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', 'QyNTUxOQAAACBmYWtla2V5ZmFrZWtleWZha2VrZXlmYWtla2V5ZmFrZQAAAJgAAAAA'])
C('text', 'api-tokens.txt', 'Cloud keys\nAWS_ACCESS_KEY_ID=AKIAFAKEFAKE12345678\nAWS_SECRET_ACCESS_KEY=fAk3/s3cr3t+k3yV4lu3Xx0000aaaaBBBBcccc\nregion=eu-central-1\n', count=1,
  loose=['fAk3/s3cr3t+k3yV4lu3Xx0000aaaaBBBBcccc'], keep=['AKIAFAKEFAKE12345678', 'eu-central-1'])
C('text', 'url-query-pw.txt', 'Webcam\nhttp://cam.local/view?user=admin&pwd=C4m!era9\n', count=1, loose=['C4m!era9'])
C('text', 'url-userinfo.txt', 'Backup server\nsftp://backup:Bk%23up2024@files.example:22/\n', count=1, loose=['Bk%23up2024'])
C('text', 'door-codes.txt', 'Office\nDoor code: 4#7#1\nAlarm: 9051\nParking gate 33\n', count=1, secrets=['4#7#1', '9051'])
C('text', 'old-passwords.txt', 'Yahoo\nuser: zed\npassword: Yh00-new!\nold password: Yh00-old!\nprevious password: Yh00-older!\n', count=1, secrets=['Yh00-new!', 'Yh00-old!', 'Yh00-older!'], keep=['zed'])
C('text', 'equals-sep.txt', 'Router\nuser = admin\npassword = R0ut=er pw\n', count=1, loose=['R0ut=er pw'], keep=['admin'])
C('text', 'tab-sep.txt', 'site\tuser\tpassword\nwiki.example\twik\tW1k!tab pw\n', count=1, loose=['W1k!tab pw'], keep=['wik'])
C('text', 'not-an-export.txt', 'Dear diary,\nToday it rained and I went for a walk.\nTomorrow I will bake bread.\n', count=0)
C('text', 'ssn-note.txt', 'Personal\nSSN: 123-45-6789\nPassport: C03005988\nBlood type A+\n', count=1, secrets=['123-45-6789'], keep=['C03005988', 'Blood type A+'])
C('text', 'seed-words.txt', 'Ledger\nRecovery phrase:\n1. orbit 2. lunar 3. velvet 4. canyon 5. hedge 6. quote\n7. tiger 8. moral 9. fiber 10. absurd 11. ripple 12. stable\n', count=1, loose=['orbit', 'velvet', 'ripple', 'stable'])
C('text', 'totp-in-text.txt', 'Gitea\nuser: gg\npassword: G1tea!!\n2FA secret: %s\n' % ' '.join([S4[i:i+4] for i in range(0, len(S4), 4)]), count=1, secrets=['G1tea!!'], totp=[S4])
C('text', 'otpauth-in-text-unusual.txt', 'Gitea2\nuser: gg2\npassword: G2tea!!\notpauth://totp/G2?secret=%s&algorithm=SHA256\n' % S5, count=1, secrets=['G2tea!!'], badotp=[(S5, 'otpauth://totp/G2?secret=%s&algorithm=SHA256' % S5)])
C('text', 'colon-in-pw.txt', 'Forum\nusername: cc\npassword: a:b: c :d\n', count=1, secrets=['a:b: c :d'])
C('text', 'quoted-pw.txt', 'Forum2\nusername: dd\npassword: "in quotes"\n', count=1, loose=['in quotes'])
C('text', 'pin-short.txt', 'Phone\nSIM PIN: 0000\nPUK: 12345678\n', count=1, secrets=['0000', '12345678'])

# ---------------- spreadsheets in charsets ----------------
C('charset', 'de-1252.csv', 'Titel;Benutzername;Passwort;URL;Notizen\nBäckerei;müller;Pr€is£§ß;https://baeck.example;Grüße\n', enc='cp1252', count=1, secrets=['Pr€is£§ß'], keep=['müller', 'Bäckerei'], notes=['Grüße'])
C('charset', 'hu-1250.csv', 'Név;Felhasználó;Jelszó;Webcím\nOTP Bank;kovács;Ősz€ű!ő;https://otp.example\n', enc='cp1250', count=1, secrets=['Ősz€ű!ő'], keep=['kovács'])
C('charset', 'pl-1250.csv', 'Nazwa;Login;Hasło;Adres\nAllegro;łukasz;Źdźbło!9;https://allegro.example\n', enc='cp1250', count=1, secrets=['Źdźbło!9'], keep=['łukasz'])
C('charset', 'jp-sjis.csv', 'サイト名,ユーザー名,パスワード,URL\nヤフー,yamada,ﾔﾌｰ!pass,https://yahoo.example\n楽天,山田太郎,楽天パス99,https://rakuten.example\n', enc='shift_jis', count=2, secrets=['ﾔﾌｰ!pass', '楽天パス99'], keep=['山田太郎'])
C('charset', 'cn-gbk.csv', '名称,用户名,密码,网址,备注\n淘宝,张三,淘宝密码!8,https://taobao.example,常用账号\n', enc='gbk', count=1, secrets=['淘宝密码!8'], keep=['张三'], notes=['常用账号'])
C('charset', 'utf16le-bom.csv', 'name,url,username,password\nSkype,https://skype.example,sk,Sk€ype pw\n', enc='utf-16-le', bom=True, count=1, secrets=['Sk€ype pw'], keep=['sk'])
C('charset', 'utf16le-tab.txt', 'Title\tUsername\tPassword\tURL\nZoom\tzz\tZ00m!€\thttps://zoom.example\n', enc='utf-16-le', bom=True, count=1, secrets=['Z00m!€'])
C('charset', 'utf16be-bom.csv', 'name,url,username,password\nTeams,https://teams.example,tm,T€ams:1\n', enc='utf-16-be', bom=True, count=1, secrets=['T€ams:1'])
C('charset', 'utf8-bom.csv', 'name,url,username,password\nSlack,https://slack.example,sl,Sl@ck§1\n', bom=True, count=1, secrets=['Sl@ck§1'])
C('charset', 'fr-1252-semicolon.csv', 'Nom;Identifiant;Mot de passe;Site;Remarque\nLa Poste;rené;Pâté€;https://laposte.example;Code d\'accès 5521\n', enc='cp1252', count=1, secrets=['Pâté€'], keep=['rené'])
C('charset', 'es-1252.csv', 'Nombre,Usuario,Contraseña,Sitio web\nBBVA,núñez,Año€2024!,https://bbva.example\n', enc='cp1252', count=1, secrets=['Año€2024!'], keep=['núñez'])
C('charset', 'ru-1251.csv', 'Название;Логин;Пароль;Сайт\nЯндекс;петров;Пароль№1!;https://ya.example\n', enc='cp1251', count=1, secrets=['Пароль№1!'], keep=['петров'])
C('charset', 'it-1252-noheader.csv', 'Poste;mario.rossi;P0st€!;https://poste.example\n', enc='cp1252', count=1, secrets=['P0st€!'], keep=['mario.rossi'])
C('charset', 'cz-1250.csv', 'Název;Uživatel;Heslo;Web\nSeznam;dvořák;Ščř€ž!7;https://seznam.example\n', enc='cp1250', count=1, secrets=['Ščř€ž!7'], keep=['dvořák'])
C('charset', 'kr-euckr.csv', '사이트,아이디,비밀번호\n네이버,kimmin,비번!2024\n', enc='euc_kr', count=1, secrets=['비번!2024'], keep=['kimmin'])

# ---------------- misc spreadsheets / edge ----------------
C('sheet', 'en-sheet-extra-cols.csv', 'Site,Login,Password,Email,PIN,Security Question,Security Answer,Notes\nBank of X,jb,Bx!9pw,jb@x.example,6644,Mother maiden name,Sm1thers,checking\n', count=1,
  secrets=['Bx!9pw', '6644', 'Sm1thers'], keep=['jb@x.example', 'Mother maiden name'], notes=['checking'])
C('sheet', 'sheet-cvv.csv', 'Card,Number,Expiry,CVV,Holder\nVisa,4242 4242 4242 4242,08/27,318,Ida Lund\n', count=1, secrets=['4242 4242 4242 4242', '318'], keep=['Ida Lund', '08/27'])
C('sheet', 'sheet-blank-lines.csv', 'name,url,username,password\n\nA,https://a.example,ua,Pa!1a\n\n\nB,https://b.example,ub,Pb!2b\n\n', count=2, secrets=['Pa!1a', 'Pb!2b'])
C('sheet', 'sheet-dup-entries.csv', 'name,url,username,password\nSame,https://same.example,u,Dup!1\nSame,https://same.example,u,Dup!1\n', count=2, secrets=['Dup!1'])
C('sheet', 'sheet-password-only.csv', 'password\nLonely-PW-77\nAnother-PW-88\n', count=2, secrets=['Lonely-PW-77', 'Another-PW-88'])
C('sheet', 'sheet-wifi.csv', 'SSID,Security,Key\nHomeNet,WPA2,w1f1-K3y!z\nOfficeNet,WPA3,0ff1ce:key\n', count=2, secrets=['w1f1-K3y!z', '0ff1ce:key'], keep=['HomeNet', 'OfficeNet'])
C('sheet', 'sheet-trailing-comma.csv', 'name,url,username,password,\nT,https://t.example,tu,Tr@il,\n', count=1, secrets=['Tr@il'])
C('sheet', 'sheet-quoted-newline-pw.csv', 'name,url,username,password\nQ,https://q.example,qu,"multi\nline pw"\n', count=1, secrets=['multi\nline pw'])
C('sheet', 'sheet-de-headers.csv', 'Name,Adresse,Benutzer,Kennwort,Bemerkung,Geheimfrage-Antwort\nPost,https://post.example,pp,P0st!de,Paket,Bello\n', count=1, secrets=['P0st!de', 'Bello'], notes=['Paket'])
C('sheet', 'sheet-api-token.csv', 'Service,API Key,Secret\nStripe,pk_test_FAKE123,sk_test_FAKEsecret456\n', count=1, secrets=['sk_test_FAKEsecret456'], keep=['pk_test_FAKE123'])
C('sheet', 'sheet-recovery-col.csv', 'Site,User,Password,Recovery codes\nGitHub,oct,Oc7!cat,"aaaa-1111 bbbb-2222 cccc-3333"\n', count=1, secrets=['Oc7!cat', 'aaaa-1111 bbbb-2222 cccc-3333'])
C('sheet', 'sheet-totp-col.csv', 'Site,User,Password,2FA Secret\nGitLab,gl,Gl4b!,%s\n' % S6, count=1, secrets=['Gl4b!'], totp=[S6])
C('sheet', 'sheet-totp-col-notbase32.csv', 'Site,User,Password,2FA Secret\nWeird,wd,Wd!1x,not-a-seed-0189\n', count=1, secrets=['Wd!1x'], loose=['not-a-seed-0189'])
C('sheet', 'sheet-url-query.csv', 'name,url,username,password\nCam,http://cam.example/login?user=adm&password=Qu3ry!pw,adm,Qu3ry!pw\n', count=1, secrets=['Qu3ry!pw'])
C('sheet', 'sheet-userinfo-only.csv', 'name,url\nNAS,https://nasadmin:Us3rInf0!@nas.example/\n', count=1, loose=['Us3rInf0!'])
C('sheet', 'sheet-excel-formula-guard.csv', "name,url,username,password\nX,https://x.example,xu,'=1+2pw\n", count=1, secrets=["'=1+2pw"])
C('sheet', 'sheet-only-header.csv', 'name,url,username,password\n', count=0)
C('sheet', 'sheet-semicolon-quoted.csv', 'Name;User;Password;Notes\n"Semi";"su";"Se;mi""co";"a note; with semicolon"\n', count=1, secrets=['Se;mi"co'], notes=['a note; with semicolon'])
C('sheet', 'sheet-pipe.txt', 'Site | User | Password\nPipe.example | pu | P!pe pw\n', count=1, secrets=['P!pe pw'], keep=['pu'])
C('sheet', 'sheet-notes-multi-secrets.csv', 'name,url,username,password,note\nISP,https://isp.example,cust,Isp!pw,"Customer PIN - 2468\nModem password = m0dem#X\nSupport phone 0800 123"\n', count=1,
  secrets=['Isp!pw', '2468', 'm0dem#X'], keep=['0800 123'])

# ---------------- non-exports / encrypted ----------------
C('non-export', 'kdbx.kdbx', bytes.fromhex('03d9a29a67fb4bb5') + os.urandom(200), count=0, none=True)
C('non-export', 'archive.zip', b'PK\x03\x04' + os.urandom(100), count=0, none=True)
C('non-export', 'image.png', b'\x89PNG\r\n\x1a\n' + os.urandom(100), count=0, none=True)
C('non-export', '1password.1pif.gpg', b'-----BEGIN PGP MESSAGE-----\n\nhQEMA1234567890ABCDEFGH\n=abcd\n-----END PGP MESSAGE-----\n', count=0, none=True)
C('non-export', 'page.html', '<!DOCTYPE html><html><head><title>Login</title></head><body><form><input type="password"></form></body></html>', count=0, none=True)
C('non-export', 'empty.csv', '', count=0, none=True)
C('non-export', 'proton-encrypted.pgp', '-----BEGIN PGP MESSAGE-----\nVersion: ProtonMail\n\nwV4DAAAAAAAAAAASAQdAfake\n-----END PGP MESSAGE-----\n', count=0, none=True)
C('non-export', 'enpass-encrypted.json', json.dumps({'encrypted': True, 'data': 'QUJDREVG', 'nonce': 'x'}), count=0, none=True)


# ---------------- batch 2: more odd shapes ----------------
C('notes-lines', 'chrome-note-dash-pin.csv', CH + row('Bank2', 'https://bank2.example', 'b2', 'B2!pw', 'PIN - 5173') + '\n', count=1, secrets=['B2!pw', '5173'])
C('notes-lines', 'chrome-note-endash.csv', CH + row('Bank3', 'https://bank3.example', 'b3', 'B3!pw', 'Kennwort – Gelb!Baum7') + '\n', count=1, secrets=['B3!pw', 'Gelb!Baum7'])
C('notes-lines', 'chrome-note-disarm.csv', CH + row('House', 'https://alarm.example', 'h', 'H0use!', 'Disarm code: 8531\nMonitoring by SafeHome') + '\n', count=1, secrets=['H0use!', '8531'], notes=['Monitoring by SafeHome'])
C('notes-lines', 'chrome-note-nextline.csv', CH + row('Vpn2', 'https://vpn2.example', 'v', 'V9n!pw', 'Pre-shared key:\nPsk-9Zt4-Qq81\nServer: vpn2.example') + '\n', count=1, secrets=['V9n!pw', 'Psk-9Zt4-Qq81'], keep=['vpn2.example'])
C('notes-lines', 'chrome-note-bullets.csv', CH + row('Google', 'https://google.example', 'g', 'Go0g!e', 'Backup codes:\n- 3917 4420\n- 8162 0073\nPhone: +49 170 000000') + '\n', count=1, secrets=['Go0g!e'], loose=['3917 4420', '8162 0073'], keep=['+49 170 000000'])
C('notes-lines', 'chrome-note-old-pw.csv', CH + row('Yahoo2', 'https://yahoo2.example', 'y', 'Yn3w!pw', 'Old password: Y0ld!pw\nChanged in May') + '\n', count=1, secrets=['Yn3w!pw', 'Y0ld!pw'], notes=['Changed in May'])
C('notes-lines', 'chrome-note-italian.csv', CH + row('Poste2', 'https://poste2.example', 'p', 'P2!pw', 'Codice PIN: 61837\nParola chiave: girasole') + '\n', count=1, secrets=['P2!pw', '61837', 'girasole'])
C('notes-lines', 'chrome-note-dutch.csv', CH + row('ING', 'https://ing.example', 'i', 'Ing!pw1', 'Pincode: 4096\nWachtwoord oud: Ing!oud0') + '\n', count=1, secrets=['Ing!pw1', '4096', 'Ing!oud0'])
C('notes-lines', 'chrome-note-portuguese.csv', CH + row('Itau', 'https://itau.example', 'it', 'It4u!', 'Senha do cartão: 8264\nAgência 0001') + '\n', count=1, secrets=['It4u!', '8264'], keep=['Agência 0001'])
C('notes-lines', 'chrome-note-turkish.csv', CH + row('Garanti', 'https://garanti.example', 'ga', 'G4r!', 'Şifre: Gü$çlü9\nMüşteri no 771') + '\n', count=1, secrets=['G4r!', 'Gü$çlü9'], keep=['771'])
C('notes-lines', 'chrome-note-japanese.csv', CH + row('銀行', 'https://ginko.example', 'gk', 'Gk!pw9', '暗証番号：7319\n支店：本店') + '\n', count=1, secrets=['Gk!pw9', '7319'], keep=['本店'])
C('notes-lines', 'chrome-note-cvv-lower.csv', CH + row('Shop card', 'https://shop2.example', 's', 'S2h!p', 'card 4000 0000 0000 0077 cvv 912') + '\n', count=1, secrets=['S2h!p'], loose=['4000 0000 0000 0077', '912'])
C('notes-lines', 'chrome-note-security-qa.csv', CH + row('Gov', 'https://gov.example', 'gv', 'G0v!pw', 'Q: Name of first school?\nA: Hillcrest Elementary') + '\n', count=1, secrets=['G0v!pw', 'Hillcrest Elementary'], keep=['Name of first school?'])
C('notes-lines', 'bw-note-ip-and-pw.csv', BWH + row('', '', 'note', 'Server', 'IP: 10.0.0.5\nroot pw: r00t#Srv5\nssh port 2222', '', '0', '', '', '', '') + '\n', count=1, secrets=['r00t#Srv5'], keep=['10.0.0.5', 'ssh port 2222'])
C('otp', 'bw-totp-secret-padding.csv', BWH + row('', '', 'login', 'Pad', '', '', '0', 'https://pad.example', 'pd', 'Pd!1pw', 'otpauth://totp/Pad?secret=%s%%3D%%3D%%3D&issuer=Pad' % 'ORSXG5A') + '\n', count=1, secrets=['Pd!1pw'])
C('otp', 'bw-totp-not-base32.csv', BWH + row('', '', 'login', 'NotB32', '', '', '0', 'https://nb.example', 'nb', 'Nb!1pw', 'otpauth://totp/NB?secret=abc18XYZ019&issuer=NB') + '\n', count=1, secrets=['Nb!1pw'], badotp=[('ABC18XYZ019', 'otpauth://totp/NB?secret=abc18XYZ019&issuer=NB')])
C('otp', 'bw-totp-explicit-defaults.csv', BWH + row('', '', 'login', 'Expl', '', '', '0', 'https://ex.example', 'ex', 'Ex!1pw', 'otpauth://totp/Ex:ex?secret=%s&algorithm=sha1&digits=6&period=30&issuer=Ex' % S5.lower()) + '\n', count=1, secrets=['Ex!1pw'], totp=[S5])
C('otp', 'bw-totp-sha512-lower.csv', BWH + row('', '', 'login', 'S512', '', '', '0', 'https://s512.example', 's5', 'S5!1pw', 'otpauth://totp/S5?secret=%s&algorithm=sha512' % S1) + '\n', count=1, secrets=['S5!1pw'], badotp=[(S1, 'otpauth://totp/S5?secret=%s&algorithm=sha512' % S1)])
C('otp', 'bw-totp-yandex.csv', BWH + row('', '', 'login', 'Yandex', '', '', '0', 'https://ya.example', 'ya', 'Ya!1pw', 'otpauth://yaotp/ya?secret=%s&pin_length=4' % S2) + '\n', count=1, secrets=['Ya!1pw'], badotp=[(S2, 'otpauth://yaotp/ya?secret=%s&pin_length=4' % S2)])
C('otp', 'kpxc-totp-settings-legacy.csv', KX + '"Root","Legacy2","u","Lg#2pw","","","%s","0","",""\n' % S6, count=1, secrets=['Lg#2pw'], totp=[S6])
C('otp', 'lp-totp-digits8-uri.csv', LP + row('https://lp8.example', 'l8', 'L8!pw', 'otpauth://totp/LP8?secret=%s&digits=8' % S3, '', 'LP8', '', '0') + '\n', count=1, secrets=['L8!pw'], badotp=[(S3, 'otpauth://totp/LP8?secret=%s&digits=8' % S3)])
C('otp', 'aegis-period-15.json', json.dumps({'version': 1, 'header': {'slots': None, 'params': None}, 'db': {'version': 3, 'entries': [{'type': 'totp', 'uuid': '9', 'name': 'me', 'issuer': 'Short', 'note': 'period test', 'info': {'secret': S6, 'algo': 'SHA1', 'digits': 6, 'period': 15}}, {'type': 'motp', 'uuid': '10', 'name': 'me', 'issuer': 'mOTP', 'info': {'secret': 'abcdef0123456789', 'algo': 'MD5', 'digits': 6, 'period': 10, 'pin': '4321'}}]}}), count=2, badotp=[(S6, '')], loose=['abcdef0123456789'], secrets=['4321'])
C('otp', 'authpro-hotp.authpro', json.dumps({'Authenticators': [{'Type': 1, 'Issuer': 'HOTPco', 'Username': 'h', 'Secret': S3, 'Algorithm': 0, 'Digits': 6, 'Period': 30, 'Counter': 7}], 'Categories': []}), count=1, badotp=[(S3, '')])
C('otp', 'freeotp-plus-uri-list.txt', 'otpauth://totp/FreeOTP:me?secret=%s&issuer=FreeOTP&algorithm=SHA1&digits=6&period=30\r\notpauth://hotp/HOT:me?secret=%s&counter=0\r\n' % (S4, S5), count=2, totp=[S4], badotp=[(S5, 'otpauth://hotp/HOT:me?secret=%s&counter=0' % S5)])
C('otp', 'andotp-steam-digits.json', json.dumps([{'secret': S4, 'issuer': 'Game', 'label': 'g', 'digits': 6, 'type': 'TOTP', 'algorithm': 'SHA256', 'period': 30}]), count=1, badotp=[(S4, '')])
C('json', 'keeper.json', json.dumps({'shared_folders': [], 'records': [{'uid': 'r1', 'title': 'Keeper site', 'login': 'kp', 'password': 'Kp€€p!1', 'login_url': 'https://kp.example', 'notes': 'team acct',
   'custom_fields': {'Security Answer': 'Blue Whale', 'Employee ID': 'E-5541', '$oneTimeCode': 'otpauth://totp/K?secret=%s' % S2}, 'folders': [{'folder': 'Work'}]}]}), count=1, secrets=['Kp€€p!1', 'Blue Whale'], keep=['E-5541'], totp=[S2], notes=['team acct'])
C('json', 'dashlane.json', json.dumps({'AUTHENTIFIANT': [{'domain': 'dl.example', 'email': 'dl@x.example', 'login': 'dl', 'password': 'D4sh l4ne', 'note': 'n', 'title': 'DL'}], 'SECURENOTES': [{'title': 'Locker', 'content': 'Locker combo: 12-34-56'}]}),
  count=2, secrets=['D4sh l4ne'], loose=['12-34-56'])
C('json', 'nordpass-custom.csv', NP + row('Cloud', 'https://cloud.example', '', 'cl', 'Cl0ud!', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'password', json.dumps([{'label': 'Recovery key', 'type': 'hidden', 'value': 'RK-1234-ABCD'}, {'label': 'Account ID', 'type': 'text', 'value': '987654'}])) + '\n',
  count=1, secrets=['Cl0ud!'], loose=['RK-1234-ABCD'], keep=['987654'])
C('text', 'pass-gopass-yaml.txt', 'Gp9!secretpw\n---\nusername: gop\nurl: https://gopass.example\npin: 77351\ncomment: plain words here\n', count=1, secrets=['Gp9!secretpw', '77351'], keep=['gop', 'plain words here'])
C('text', 'pw-next-line.txt', 'Telekom\nBenutzer:\ntk123\nPasswort:\nT€l!2024\n', count=1, secrets=['T€l!2024'], keep=['tk123'])
C('text', 'single-quoted-pw.txt', "Forum3\nuser: ee\npassword: 'sq:pw'\n", count=1, loose=['sq:pw'])
C('text', 'fullwidth-space.txt', 'ニコニコ\nＩＤ：nico_u\nＰＷ：Nc!0　9\n', count=1, secrets=['Nc!0　9'], keep=['nico_u'])
C('text', 'korean-notes.txt', '카카오\n아이디: kakao_u\n비밀번호: Kk!8pw\n', count=1, secrets=['Kk!8pw'], keep=['kakao_u'])
C('text', 'arabic-notes.txt', 'البنك\nاسم المستخدم: ahmad_b\nكلمة المرور: Bn!k9pw\n', count=1, secrets=['Bn!k9pw'], keep=['ahmad_b'])
C('text', 'two-entries-dashes.txt', 'Twitter\nuser: tw\npass: Tw!t1\n-----\nInstagram\nuser: ig\npass: Ig!r2\n', count=2, secrets=['Tw!t1', 'Ig!r2'])
C('text', 'title-colon-line.txt', 'Amazon: am_user / Am!z0n-pw\nEbay: eb_user / E6ay-pw!\n', count=2, loose=['Am!z0n-pw', 'E6ay-pw!'], keep=['am_user', 'eb_user'])
C('text', 'markdown-table.md', '| Site | User | Password |\n|---|---|---|\n| Reddit | rd | R3dd!t pw |\n| Quora | qu | Qu0r@ |\n', count=2, secrets=['R3dd!t pw', 'Qu0r@'], keep=['rd', 'qu'])
C('sheet', 'sheet-header-pw-de-1252.csv', 'Konto;Benutzer;Passwort;Geheimzahl\nVolksbank;vb01;V€lks!;7712\n', enc='cp1252', count=1, secrets=['V€lks!', '7712'], keep=['vb01'])
C('sheet', 'sheet-header-dup-password.csv', 'Site,User,Password,Password\nDual,du,D1!first,D2!second\n', count=1, secrets=['D1!first', 'D2!second'])
C('sheet', 'sheet-excel-sep-line.csv', 'sep=;\nName;User;Password\nSepX;sx;S€p!x\n', count=1, secrets=['S€p!x'], keep=['sx'])
C('sheet', 'sheet-cr-only.csv', 'name,url,username,password\rMac,https://mac.example,mc,M@c!old\r', count=1, secrets=['M@c!old'])
C('sheet', 'sheet-security-answer-col.csv', 'Website,Username,Password,Secret Question,Secret Answer\nbank.example,bk,Bk!9,Favourite colour,Turquoise\n', count=1, secrets=['Bk!9', 'Turquoise'], keep=['Favourite colour'])
C('sheet', 'sheet-gbk-semicolon-title.csv', '网站;账号;密码;备注\n京东;jd_user;京东!密码;购物\n', enc='gbk', count=1, secrets=['京东!密码'], keep=['jd_user'])
C('sheet', 'sheet-sjis-tab.txt', 'サービス\tID\tパスワード\nメルカリ\tmeru\tﾒﾙｶﾘ#1\n', enc='shift_jis', count=1, secrets=['ﾒﾙｶﾘ#1'], keep=['meru'])
C('non-export', 'lastpass-encrypted.csv', 'url,username,password,totp,extra,name,grouping,fav\n!q7N0wZ3k8Yb1mXc4Vd2eLA==|Hk3JwQ9pLx0aZr7Tn2UvYg==,!p2Lk9Qw8Zr4Xm1Nb7Vc3Dg==|Zx8Kj2Lm9Qw4Er7Ty1Ui0g==,!a9Ss8Dd7Ff6Gg5Hh4Jj3Kg==|Qq1Ww2Ee3Rr4Tt5Yy6Uu7Ig==,,,!m3Nn4Bb5Vv6Cc7Xx8Zz9Ag==|Ll0Kk9Jj8Hh7Gg6Ff5Dd4Sg==,,0\n', count=0, none=True)
C('non-export', 'keepassxc-xml-encrypted.xml', '<?xml version="1.0"?>\n<KeePassFile><Meta><Generator>X</Generator></Meta><Root><Group><Name>Root</Name><Entry><String><Key>Password</Key><Value Protected="True">AAECAwQFBgc=</Value></String></Entry></Group></Root></KeePassFile>\n', count=None)

json.dump(EXP, open(os.path.join(os.path.dirname(D), 'expect.json'), 'w'), ensure_ascii=False, indent=1)
print(len(EXP), 'inputs')
