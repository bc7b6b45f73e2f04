import io, json, zipfile
from common import add, jdump

# ---------------------------------------------------------------- Bitwarden JSON


def bw_login(id, name, user, pw, uri, notes=None, fields=(), folder=None, totp=None, history=None, typ=1, extra=None):
    d = {
        'passwordHistory': history, 'revisionDate': '2024-03-01T10:00:00.000Z', 'creationDate': '2023-01-01T10:00:00.000Z',
        'deletedDate': None, 'id': id, 'organizationId': None, 'folderId': folder, 'type': typ, 'reprompt': 0,
        'name': name, 'notes': notes, 'favorite': False,
        'fields': [{'name': f[0], 'value': f[1], 'type': f[2], 'linkedId': f[3] if len(f) > 3 else None} for f in fields],
        'collectionIds': None,
    }
    if typ == 1:
        d['login'] = {'fido2Credentials': [], 'uris': [{'match': None, 'uri': uri}] if uri else [],
                      'username': user, 'password': pw, 'totp': totp}
    if extra:
        d.update(extra)
    return d


add('bitwarden_export_20240311101500.json', jdump({
    'encrypted': False,
    'folders': [{'id': 'f-bank', 'name': 'Banken'}],
    'items': [
        bw_login('i1', 'Sparkasse', 'jd88123', 'Sp4rk!2024', 'https://www.sparkasse.de', folder='f-bank', fields=[
            ('Geheimzahl', '4410', 0), ('Kundennummer', '88812231', 0), ('Online-Banking aktiv', 'true', 2)]),
        bw_login('i2', 'Crédit Mutuel', 'jdupont', 'Cr3d!Mut', 'https://www.creditmutuel.fr', fields=[
            ('Code PIN', '7302', 0), ('Réponse secrète', 'Chamonix', 0), ('Agence', 'Lyon Bellecour', 0)]),
        bw_login('i3', 'BBVA', 'ana.garcia', 'Bbv@2024es', 'https://www.bbva.es', fields=[
            ('Respuesta de seguridad', 'Toledo1985', 0), ('Clave de firma', '883412', 0), ('Oficina', '0182-4567', 0)]),
        bw_login('i4', 'Сбербанк', 'ivanov77', 'Sb3r!2023x', 'https://online.sberbank.ru', fields=[
            ('Пин-код', '6620', 0), ('Кодовое слово', 'Ромашка', 0), ('Отделение', 'Тверская 12', 0)]),
        bw_login('i5', 'ゆうちょ', 'taro', 'Yucho!2024', 'https://www.jp-bank.japanpost.jp', fields=[
            ('暗証番号', '8252', 0), ('お客さま番号', '1234-5678-9012', 0)]),
    ]}), 'Bitwarden JSON: plain text custom fields whose labels say PIN / answer / code word in German, French, Spanish, Russian, Japanese',
    secrets=['4410', '7302', 'Chamonix', 'Toledo1985', '883412', '6620', 'Ромашка', '8252'],
    keep=['88812231', 'Lyon Bellecour', '0182-4567', 'Тверская 12', '1234-5678-9012', 'Banken'],
    pw=[['Sparkasse', 'Sp4rk!2024'], ['Crédit Mutuel', 'Cr3d!Mut'], ['BBVA', 'Bbv@2024es'], ['Сбербанк', 'Sb3r!2023x'], ['ゆうちょ', 'Yucho!2024']],
    count=5)

add('bitwarden_neutral_labels.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [
        bw_login('a1', 'Google', 'jane.doe@gmail.com', 'G00gle!bw', 'https://accounts.google.com', fields=[
            ('Backup', 'recovery codes: 4821 9930 / 1177 2045 / 6650 3318', 0),
            ('Wi-Fi', 'network Home5G, key h0meSweet!Wifi', 0),
            ('Extra', 'PIN 4412', 0),
            ('Phone', '+1 555 0142', 0)]),
        bw_login('a2', 'Coinbase', 'jane.doe@gmail.com', 'C0in!base', 'https://www.coinbase.com', fields=[
            ('Info', 'The 2FA secret is JBSWY3DPEHPK3PXP', 0),
            ('Misc', 'vault withdrawal delay 48h', 0)]),
    ]}), 'Bitwarden JSON: text custom fields with neutral labels ("Backup", "Wi-Fi", "Extra", "Info") whose values are secrets',
    secrets=['4821 9930', '1177 2045', '6650 3318', 'h0meSweet!Wifi', '4412', 'JBSWY3DPEHPK3PXP'],
    keep=['+1 555 0142', 'vault withdrawal delay 48h', 'Home5G'],
    pw=[['Google', 'G00gle!bw'], ['Coinbase', 'C0in!base']], count=2)

add('bitwarden_history.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [
        bw_login('h1', 'Microsoft', 'jane.doe@outlook.com', 'Ms!Now-2024', 'https://login.live.com',
                 notes='Old passwords are in the history. Authenticator seed below\nseed: jbsw y3dp ehpk 3pxp',
                 history=[{'lastUsedDate': '2023-05-01T00:00:00.000Z', 'password': 'Ms!Old-2022'},
                          {'lastUsedDate': '2022-01-01T00:00:00.000Z', 'password': 'Ms!Older-2020'}],
                 totp='gezd gnbv gy3t qojq'),
        bw_login('h2', 'Hidden things', None, None, None, typ=2, notes=None,
                 fields=[('Safe combination', '12-34-56', 1), ('Locker', 'B-14', 0)],
                 extra={'secureNote': {'type': 0}}),
    ]}), 'Bitwarden JSON: password history, a spaced TOTP seed in its slot and another in the note, a hidden field',
    secrets=['Ms!Old-2022', 'Ms!Older-2020', 'jbsw y3dp ehpk 3pxp', '12-34-56'],
    keep=['B-14', 'Old passwords are in the history'],
    pw=[['Microsoft', 'Ms!Now-2024']], totp=[['Microsoft', 'GEZDGNBVGY3TQOJQ']], count=2)

add('bitwarden_cards_ids.json', jdump({
    'encrypted': False, 'folders': [{'id': 'w', 'name': 'Wallet'}],
    'items': [
        bw_login('c1', 'Mastercard', None, None, None, typ=3, folder='w', notes='Online-PIN: 5521\nKartensperre 116 116',
                 extra={'card': {'cardholderName': 'Jana Novak', 'brand': 'Mastercard', 'number': '5555555555554444',
                                 'expMonth': '7', 'expYear': '2028', 'code': '737'}}),
        bw_login('c2', 'Passport', None, None, None, typ=4, folder='w', notes='renew 2030',
                 extra={'identity': {'title': 'Ms', 'firstName': 'Jana', 'middleName': None, 'lastName': 'Novak',
                                     'address1': 'Vinohradská 12', 'address2': None, 'address3': None, 'city': 'Praha',
                                     'state': None, 'postalCode': '120 00', 'country': 'CZ', 'company': None,
                                     'email': 'jana@seznam.cz', 'phone': '+420 601 123 456', 'ssn': None,
                                     'username': 'jnovak', 'passportNumber': '45123987', 'licenseNumber': 'EJ 123456'}}),
    ]}), 'Bitwarden JSON with a card (PIN in the note) and an identity with passport number',
    secrets=['5555555555554444', '737', '5521', '45123987'],
    keep=['Jana Novak', 'Kartensperre 116 116', 'Vinohradská 12', 'Praha', '+420 601 123 456', 'jnovak', 'renew 2030', 'EJ 123456'],
    count=2)

add('bitwarden_org_export.json', jdump({
    'encrypted': False,
    'collections': [{'id': 'col1', 'organizationId': 'org', 'name': 'IT/Servers', 'externalId': None},
                    {'id': 'col2', 'organizationId': 'org', 'name': 'Marketing', 'externalId': None}],
    'items': [
        dict(bw_login('o1', 'db-prod', 'postgres', 'Pg#Prod-2024', 'postgres://10.1.2.3:5432',
                      notes='read replica password: Pg#Replica-77, port 5433', fields=[('DB name', 'app_prod', 0)]),
             organizationId='org', collectionIds=['col1']),
        dict(bw_login('o2', 'Instagram', 'corp_insta', 'Inst@Corp1', 'https://www.instagram.com',
                      notes='backup codes\n2938 1104\n5561 0092'), organizationId='org', collectionIds=['col2']),
    ]}), 'Bitwarden organisation export with collections, a replica password in a clause and backup codes',
    secrets=['Pg#Replica-77', '2938 1104', '5561 0092'], keep=['app_prod', 'IT/Servers', 'Marketing', 'port 5433'],
    pw=[['db-prod', 'Pg#Prod-2024'], ['Instagram', 'Inst@Corp1']], count=2)

add('bitwarden_odd_fields.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [
        bw_login('x1', 'Steam', 'jd_gamer', 'St3am!!bw', 'https://store.steampowered.com', fields=[
            ('Username', None, 3, 100), ('Password', None, 3, 101), ('Email on file', 'jd@example.com', 0),
            ('Rescue code', 'R58213', 0), ('Family view PIN', '', 1), ('Guard', 'steam://AB12CD34EF56GH78', 1)]),
    ]}), 'Bitwarden JSON with linked fields (no value), an empty hidden field, a rescue code in a text field',
    secrets=['R58213', 'AB12CD34EF56GH78'], keep=['jd@example.com'],
    pw=[['Steam', 'St3am!!bw']], count=1)

add('bitwarden_notes_langs.json', jdump({
    'encrypted': False, 'folders': [],
    'items': [
        bw_login('n1', 'Router', 'admin', 'Rt!Admin-1', 'http://192.168.178.1',
                 notes='Das WLAN-Passwort lautet Fritz-Box-2024!, das Gäste-WLAN hat Gast#Netz99'),
        bw_login('n2', 'Box internet', 'admin', 'Bx!Admin-2', 'http://192.168.1.254',
                 notes='Mot de passe du wifi : Livebox-7XK2, à changer'),
        bw_login('n3', 'Casa', 'admin', 'Cs!Admin-3', 'http://192.168.1.1',
                 notes='La contraseña del router es R0uter-Casa!, no compartir'),
        bw_login('n4', 'Ufficio', 'admin', 'Uf!Admin-4', 'http://10.0.0.1',
                 notes='la password del wifi ospiti è Ospiti2024#'),
    ]}), 'Bitwarden JSON: wifi passwords in German, French, Spanish, Italian sentences in notes',
    secrets=['Fritz-Box-2024!', 'Gast#Netz99', 'Livebox-7XK2', 'R0uter-Casa!', 'Ospiti2024#'],
    keep=['à changer', 'no compartir'],
    pw=[['Router', 'Rt!Admin-1'], ['Box internet', 'Bx!Admin-2'], ['Casa', 'Cs!Admin-3'], ['Ufficio', 'Uf!Admin-4']], count=4)

# ---------------------------------------------------------------- Proton Pass JSON


def pp_item(iid, typ, name, note, content, extra=()):
    return {
        'itemId': iid, 'shareId': 'share1',
        'data': {'metadata': {'name': name, 'note': note, 'itemUuid': iid[:8]},
                 'extraFields': list(extra), 'type': typ, 'content': content},
        'state': 1, 'aliasEmail': None, 'contentFormatVersion': 1, 'createTime': 1700000000,
        'modifyTime': 1700000000, 'pinned': False,
    }


add('Proton Pass_export_2024-03-11.json', jdump({
    'version': '1.17.0', 'userId': 'uid', 'encrypted': False,
    'vaults': {'share1': {'name': 'Personnel', 'description': '', 'display': {'color': 0, 'icon': 0}, 'items': [
        pp_item('itm-aaaa-0001', 'login', 'La Banque Postale', 'Carte bleue dans le tiroir',
                {'itemEmail': '', 'itemUsername': '0123456789', 'password': 'Lbp!2024fr',
                 'urls': ['https://www.labanquepostale.fr/'], 'totpUri': '', 'passkeys': []},
                [{'fieldName': 'Code PIN', 'type': 'text', 'data': {'content': '5520'}},
                 {'fieldName': 'Numéro client', 'type': 'text', 'data': {'content': 'LBP-778899'}},
                 {'fieldName': 'Clé de récupération', 'type': 'hidden', 'data': {'content': 'RK-93KD-22LQ-0XMB'}},
                 {'fieldName': '2FA', 'type': 'totp', 'data': {'totpUri': 'otpauth://totp/LBP?secret=KVKFKRCPNZQUYMLX&issuer=LBP'}}]),
        pp_item('itm-aaaa-0002', 'creditCard', 'Visa Premier', 'opposition : 09 69 39 99 98',
                {'cardholderName': 'JEAN DUPONT', 'cardType': 0, 'number': '4970101234567890',
                 'verificationNumber': '612', 'expirationDate': '2027-05', 'pin': '1409'}),
        pp_item('itm-aaaa-0003', 'note', 'Coffre', 'Le code du coffre-fort est 7-3-9-1, la clé est chez maman.', {}),
        pp_item('itm-aaaa-0004', 'identity', 'Moi', '', {
            'fullName': 'Jean Dupont', 'email': 'jean.dupont@free.fr', 'phoneNumber': '+33 6 12 34 56 78',
            'socialSecurityNumber': '1 85 01 75 123 456 78', 'passportNumber': '19AB12345', 'licenseNumber': '',
            'streetAddress': '3 rue des Lilas', 'city': 'Lyon', 'zipOrPostalCode': '69003', 'countryOrRegion': 'France',
            'extraPersonalDetails': [], 'extraAddressDetails': [], 'extraContactDetails': [], 'extraWorkDetails': [],
            'extraSections': []}),
    ]}}}), 'Proton Pass JSON in French: a PIN in a text extra field, a hidden recovery key, a card, a safe code in a note, an identity',
    secrets=['5520', 'RK-93KD-22LQ-0XMB', '4970101234567890', '612', '1409', '7-3-9-1', '1 85 01 75 123 456 78', '19AB12345'],
    keep=['LBP-778899', 'Carte bleue dans le tiroir', 'JEAN DUPONT', 'opposition : 09 69 39 99 98', 'la clé est chez maman',
          'Jean Dupont', '3 rue des Lilas', '+33 6 12 34 56 78', 'Personnel'],
    pw=[['La Banque Postale', 'Lbp!2024fr']], totp=[['La Banque Postale', 'KVKFKRCPNZQUYMLX']], count=4)

add('proton_pass_seed_note.json', jdump({
    'version': '1.17.0', 'userId': 'uid', 'encrypted': False,
    'vaults': {'s1': {'name': 'Crypto', 'description': '', 'display': {}, 'items': [
        pp_item('itm-bbbb-0001', 'note', 'MetaMask',
                'my metamask words, in order: ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle. '
                'Password for the extension is Meta!Mask-99', {}),
        pp_item('itm-bbbb-0002', 'login', 'Binance', '',
                {'itemEmail': 'jd@proton.me', 'itemUsername': '', 'password': 'B1nance#x', 'urls': ['https://accounts.binance.com'],
                 'totpUri': 'otpauth://totp/Binance:jd%40proton.me?secret=IFBEGRCFIZDUQSKK&issuer=Binance', 'passkeys': []},
                [{'fieldName': 'Anti-phishing code', 'type': 'text', 'data': {'content': 'BlueMoon77'}},
                 {'fieldName': 'Fund password', 'type': 'text', 'data': {'content': 'Fund#Pw-552'}}]),
    ]}}}), 'Proton Pass JSON: a seed phrase and an extension password in one note; text extra fields holding an anti-phishing code and a fund password',
    secrets=['ribbon velvet orchard gospel lunar timber cactus hollow mention frost pupil ankle', 'Meta!Mask-99', 'BlueMoon77', 'Fund#Pw-552'],
    keep=['jd@proton.me'], pw=[['Binance', 'B1nance#x']], totp=[['Binance', 'IFBEGRCFIZDUQSKK']], count=2)

# ---------------------------------------------------------------- Enpass JSON


def en_field(label, typ, value, sensitive=0, uid=0):
    return {'deleted': 0, 'history': [], 'label': label, 'order': uid + 1, 'sensitive': sensitive, 'type': typ,
            'uid': uid, 'updated_at': 1700000000, 'value': value, 'value_updated_at': 1700000000}


add('enpass_export.json', jdump({
    'folders': [{'icon': '1008', 'parent_uuid': '', 'title': 'Banking', 'updated_at': 1700000000, 'uuid': 'fold-1'}],
    'items': [
        {'archived': 0, 'auto_submit': 1, 'category': 'login', 'createdAt': 1700000000, 'favorite': 0,
         'fields': [en_field('Username', 'username', 'jdoe_hsbc', 0, 0), en_field('E-mail', 'email', 'jane@hsbc.example', 0, 1),
                    en_field('Password', 'password', 'Hsbc!2024uk', 1, 2), en_field('Website', 'url', 'https://www.hsbc.co.uk', 0, 3),
                    en_field('Security', 'section', '', 0, 4), en_field('PIN', 'text', '4921', 0, 5),
                    en_field('Memorable word', 'text', 'Hedgehog', 0, 6), en_field('Sort code', 'text', '40-11-62', 0, 7),
                    en_field('One-time code', 'totp', 'JBSWY3DPEHPK3PXP', 1, 8)],
         'folders': ['fold-1'], 'icon': {}, 'note': 'Secure key replaced 2023', 'subtitle': 'jdoe_hsbc',
         'template_type': 'login.default', 'title': 'HSBC UK', 'trashed': 0, 'updated_at': 1700000000, 'uuid': 'item-1'},
        {'archived': 0, 'auto_submit': 0, 'category': 'creditcard', 'createdAt': 1700000000, 'favorite': 0,
         'fields': [en_field('Cardholder', 'ccName', 'JANE DOE', 0, 0), en_field('Type', 'ccType', 'Visa', 0, 1),
                    en_field('Number', 'ccNumber', '4917610000000000', 0, 2), en_field('CVC', 'ccCvc', '944', 1, 3),
                    en_field('PIN', 'ccPin', '0722', 1, 4), en_field('Expiry date', 'ccExpiry', '03/28', 0, 5)],
         'folders': ['fold-1'], 'icon': {}, 'note': '', 'subtitle': '**** 0000', 'template_type': 'creditcard.default',
         'title': 'Visa Debit', 'trashed': 0, 'updated_at': 1700000000, 'uuid': 'item-2'},
    ]}), 'Enpass JSON: a login with a PIN and memorable word marked not sensitive, a card',
    secrets=['4921', 'Hedgehog', '4917610000000000', '944', '0722'],
    keep=['jane@hsbc.example', '40-11-62', 'Secure key replaced 2023', 'JANE DOE', '03/28'],
    pw=[['HSBC UK', 'Hsbc!2024uk']], totp=[['HSBC UK', 'JBSWY3DPEHPK3PXP']], count=2)

add('enpass_ru.json', jdump({
    'folders': [],
    'items': [
        {'archived': 0, 'category': 'login', 'favorite': 0, 'folders': [], 'icon': {}, 'note': 'Карта в сейфе',
         'fields': [en_field('Логин', 'username', 'petrov.a', 0, 0), en_field('Пароль', 'password', 'Vtb!2024ru', 1, 1),
                    en_field('Сайт', 'url', 'https://online.vtb.ru', 0, 2), en_field('Кодовое слово', 'text', 'Синица', 0, 3),
                    en_field('Номер договора', 'text', 'Д-2020/5531', 0, 4), en_field('ПИН-код', 'text', '7390', 0, 5)],
         'subtitle': 'petrov.a', 'template_type': 'login.default', 'title': 'ВТБ', 'trashed': 0, 'uuid': 'r1'},
    ]}), 'Enpass JSON with Russian user-made fields: a code word and a PIN not marked sensitive',
    secrets=['Синица', '7390'], keep=['Д-2020/5531', 'Карта в сейфе', 'petrov.a'],
    pw=[['ВТБ', 'Vtb!2024ru']], count=1)

# ---------------------------------------------------------------- Keeper JSON
add('keeper.json', jdump({
    'shared_folders': [{'path': 'Family', 'manage_users': True, 'manage_records': True, 'can_edit': True,
                        'can_share': True, 'permissions': []}],
    'records': [
        {'uid': 'r1', 'title': 'Chase', '$type': 'login', 'login': 'jdoe77', 'password': 'Ch@se-K33per',
         'login_url': 'https://secure.chase.com', 'notes': 'Verbal password for calls: Bluebird',
         'custom_fields': {'$oneTimeCode': 'otpauth://totp/Chase:jdoe77?secret=MZXW6YTBOJUWU23M&issuer=Chase',
                           '$pinCode': '5532', '$securityQuestion::1': [{'question': 'First pet?', 'answer': 'Whiskers'}],
                           'text:Member ID': 'CH-118822'},
         'folders': [{'folder': 'Banking'}]},
        {'uid': 'r2', 'title': 'Amex Platinum', '$type': 'bankCard',
         'custom_fields': {'$paymentCard': {'cardNumber': '378282246310005', 'cardExpirationDate': '06/2027',
                                            'cardSecurityCode': '9921'},
                           '$text:cardholderName': 'Jane Doe', '$pinCode': '3318'},
         'notes': 'lost card hotline 1-800-528-4800', 'folders': [{'shared_folder': 'Family', 'folder': 'Cards'}]},
        {'uid': 'r3', 'title': 'Wifi', '$type': 'wifiCredentials',
         'custom_fields': {'$text:ssid': 'DoeHome', '$password:passphrase': 'D0e-H0me-W1fi'}, 'notes': ''},
    ]}), 'Keeper JSON: typed custom fields (one-time code, PIN, security question, member ID), a bank card in a shared folder, wifi',
    secrets=['Bluebird', '5532', 'Whiskers', '378282246310005', '9921', '3318', 'D0e-H0me-W1fi'],
    keep=['CH-118822', 'First pet?', '06/2027', 'Jane Doe', 'lost card hotline 1-800-528-4800', 'DoeHome'],
    pw=[['Chase', 'Ch@se-K33per']], totp=[['Chase', 'MZXW6YTBOJUWU23M']], count=3)

# ---------------------------------------------------------------- 1Password 1PIF
SEP = '***5642bee8-a5ff-11dc-8314-0800200c9a66***'
pif = [
    {'uuid': 'A1', 'updatedAt': 1700000000, 'securityLevel': 'SL5', 'contentsHash': 'aa', 'title': 'Dropbox',
     'location': 'https://www.dropbox.com/login', 'typeName': 'webforms.WebForm', 'createdAt': 1600000000,
     'secureContents': {'fields': [{'value': 'jane.doe@gmail.com', 'name': 'login_email', 'type': 'E', 'designation': 'username'},
                                   {'value': 'Dr0p!1pif', 'name': 'login_password', 'type': 'P', 'designation': 'password'}],
                        'notesPlain': 'Emergency kit: secret key A3-ABC123-DEF456-GHJ78-KLM90-NPQ12-RST34',
                        'sections': [{'title': 'Security', 'name': 'sec', 'fields': [
                            {'k': 'string', 'n': 'pin1', 't': 'PIN', 'v': '4433'},
                            {'k': 'concealed', 'n': 'TOTP_1', 't': 'one-time password',
                             'v': 'otpauth://totp/Dropbox:jane?secret=GAYDAMBQGAYDAMBQ&issuer=Dropbox'},
                            {'k': 'string', 'n': 'acct', 't': 'account type', 'v': 'Plus, family'}]}]}},
    {'uuid': 'A2', 'updatedAt': 1700000000, 'title': 'Discover It', 'typeName': 'wallet.financial.CreditCard',
     'secureContents': {'cardholder': 'Jane Doe', 'ccnum': '6011111111111117', 'cvv': '318', 'expiry_mm': '4',
                        'expiry_yy': '2027', 'pin': '2468', 'type': 'discover', 'notesPlain': 'cashback card'}},
    {'uuid': 'A3', 'updatedAt': 1700000000, 'title': 'Lock combos', 'typeName': 'securenotes.SecureNote',
     'secureContents': {'notesPlain': 'bike lock: 4-0-2-7\ngym locker: 19-33-07'}},
]
add('data.1pif', ''.join(json.dumps(r) + '\n' + SEP + '\n' for r in pif),
    '1Password 1PIF: a secret key in a note, a PIN in a section field, a credit card, lock combinations in a secure note',
    secrets=['A3-ABC123-DEF456-GHJ78-KLM90-NPQ12-RST34', '4433', '6011111111111117', '318', '2468', '4-0-2-7', '19-33-07'],
    keep=['Plus, family', 'Jane Doe', 'cashback card', 'jane.doe@gmail.com'],
    pw=[['Dropbox', 'Dr0p!1pif']], totp=[['Dropbox', 'GAYDAMBQGAYDAMBQ']], count=3)

# ---------------------------------------------------------------- 1Password 1PUX (a zip holding export.data)
pux = {'accounts': [{'attrs': {'accountName': 'Jane', 'name': 'Jane', 'avatar': '', 'email': 'jane@x.com', 'uuid': 'U', 'domain': 'https://my.1password.com/'},
                     'vaults': [{'attrs': {'uuid': 'V', 'desc': '', 'avatar': '', 'name': 'Private', 'type': 'P'}, 'items': [
                         {'uuid': 'I1', 'favIndex': 0, 'createdAt': 1600000000, 'updatedAt': 1700000000, 'state': 'active',
                          'categoryUuid': '001',
                          'details': {'loginFields': [
                              {'value': 'jdoe', 'id': '', 'name': 'username', 'fieldType': 'T', 'designation': 'username'},
                              {'value': 'Pux!Login-1', 'id': '', 'name': 'password', 'fieldType': 'P', 'designation': 'password'}],
                              'notesPlain': 'door code 5150', 'sections': [{'title': '', 'name': 'add', 'fields': [
                                  {'title': 'recovery code', 'id': 'rc', 'value': {'string': 'RC-7788-9900'}, 'indexAtSource': 0,
                                   'guarded': False, 'multiline': False, 'dontGenerate': False,
                                   'inputTraits': {'keyboard': 'default', 'correction': 'default', 'capitalization': 'default'}}]}],
                              'passwordHistory': []},
                          'overview': {'subtitle': 'jdoe', 'urls': [{'label': '', 'url': 'https://example.org'}],
                                       'title': 'Example Org', 'url': 'https://example.org', 'ps': 80, 'pbe': 60.0, 'pgrng': True}}]}]}]}
buf = io.BytesIO()
with zipfile.ZipFile(buf, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('export.attributes', json.dumps({'version': 3, 'description': '1Password Unencrypted Export', 'createdAt': 1700000000}))
    z.writestr('export.data', json.dumps(pux))
add('1PasswordExport-ABCDEF-20240311.1pux', buf.getvalue(),
    '1Password 1PUX archive (zip, not encrypted): a login with a door code in the note and a recovery code field',
    secrets=['5150', 'RC-7788-9900'], keep=['jdoe'], pw=[['Example Org', 'Pux!Login-1']], count=1)

# ---------------------------------------------------------------- a home-made JSON
add('my_passwords.json', jdump([
    {'site': 'github.com', 'login': 'jdoe', 'pass': 'Gh!2024js', 'recovery': 'abcd1-efgh2 ijkl3-mnop4', 'note': 'work + personal'},
    {'site': 'aws.amazon.com', 'login': 'root@corp.example', 'pass': 'Aws!Root-js', 'mfa': 'GEZDGNBVGY3TQOJQ', 'note': 'root account, do not use'},
    {'site': 'home wifi', 'ssid': 'DoeNet', 'key': 'D0eNet-2024!'},
]), 'A JSON list written by a script: "pass", "recovery", "mfa" and "key" keys',
    secrets=['abcd1-efgh2', 'ijkl3-mnop4', 'GEZDGNBVGY3TQOJQ', 'D0eNet-2024!'],
    keep=['work + personal', 'root account, do not use', 'DoeNet', 'root@corp.example'],
    pw=[['github.com', 'Gh!2024js'], ['aws.amazon.com', 'Aws!Root-js']], count=3)

# ---------------------------------------------------------------- KeePass 2 XML export
kx = '''<?xml version="1.0" encoding="utf-8" standalone="yes"?>
<KeePassFile>
	<Meta>
		<Generator>KeePass</Generator>
		<DatabaseName>Jane</DatabaseName>
		<MemoryProtection><ProtectTitle>False</ProtectTitle><ProtectUserName>False</ProtectUserName><ProtectPassword>True</ProtectPassword></MemoryProtection>
	</Meta>
	<Root>
		<Group>
			<UUID>AAAAAAAAAAAAAAAAAAAAAA==</UUID>
			<Name>Jane</Name>
			<Group>
				<UUID>BBBBBBBBBBBBBBBBBBBBBB==</UUID>
				<Name>Banking</Name>
				<Entry>
					<UUID>CCCCCCCCCCCCCCCCCCCCCC==</UUID>
					<String><Key>Notes</Key><Value>PIN card: 8013
Telephone password: Gingerbread</Value></String>
					<String><Key>Password</Key><Value ProtectInMemory="True">Bk!XmlExp-1</Value></String>
					<String><Key>Title</Key><Value>Barclays</Value></String>
					<String><Key>URL</Key><Value>https://bank.barclays.co.uk</Value></String>
					<String><Key>UserName</Key><Value>jdoe_barc</Value></String>
					<String><Key>Membership no.</Key><Value>BC-55123</Value></String>
					<String><Key>Passcode</Key><Value>771290</Value></String>
				</Entry>
			</Group>
		</Group>
	</Root>
</KeePassFile>
'''
add('Database.xml', kx, 'KeePass 2 XML export (plain, not encrypted) with a PIN and telephone password in notes and a custom "Passcode" string',
    secrets=['8013', 'Gingerbread', '771290'], keep=['BC-55123', 'jdoe_barc'], pw=[['Barclays', 'Bk!XmlExp-1']], count=1)
