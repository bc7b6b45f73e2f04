import base64, json, urllib.parse
from common import add, jdump

S1, S2, S3, S4 = 'JBSWY3DPEHPK3PXP', 'GEZDGNBVGY3TQOJQ', 'KRSXG5CTMVRXEZLU', 'MFRGGZDFMZTWQ2LKNNWG23TPOA'


def aegis_entry(uuid, issuer, name, secret, groups=(), note='', typ='totp', extra=None, group=None):
    info = {'secret': secret, 'algo': 'SHA1', 'digits': 6, 'period': 30}
    if typ == 'hotp':
        info = {'secret': secret, 'algo': 'SHA1', 'digits': 6, 'counter': 12}
    if typ == 'steam':
        info = {'secret': secret, 'algo': 'SHA1', 'digits': 5, 'period': 30}
    e = {'type': typ, 'uuid': uuid, 'name': name, 'issuer': issuer, 'note': note, 'favorite': False, 'icon': None,
         'info': info}
    if group is not None:
        e['group'] = group
    else:
        e['groups'] = list(groups)
    return e


add('aegis-export-plain-20240311-101500.json', jdump({
    'version': 1, 'header': {'slots': None, 'params': None},
    'db': {'version': 3, 'entries': [
        aegis_entry('e1', 'GitHub', 'jdoe', S1, ['g-work'], note='backup codes: 9a7f2-11c3e 3bd90-77e1a'),
        aegis_entry('e2', 'Google', 'jane.doe@gmail.com', S2, ['g-personal']),
        aegis_entry('e3', 'Steam', 'jd_gamer', S3, ['g-games'], typ='steam'),
        aegis_entry('e4', 'Corp VPN', 'jdoe', S4, ['g-work', 'g-personal'], typ='hotp', note='token serial 0044 1122'),
    ], 'groups': [{'uuid': 'g-work', 'name': 'Work'}, {'uuid': 'g-personal', 'name': 'Personal'}, {'uuid': 'g-games', 'name': 'Games'}],
        'icons_optimized': True}}), 'Aegis plain export with groups (one entry in two), a note holding backup codes, Steam and HOTP entries',
    secrets=['9a7f2-11c3e', '3bd90-77e1a', S3, S4], keep=['Work', 'Personal', 'Games', 'jane.doe@gmail.com', 'token serial 0044 1122'],
    totp=[['GitHub', S1], ['Google', S2]], count=4)

add('aegis_export_old.json', jdump({
    'version': 1, 'header': {'slots': None, 'params': None},
    'db': {'version': 2, 'entries': [
        aegis_entry('o1', 'Microsoft', 'jane@outlook.com', 'OBQXG43XN5ZGIMJS', group='Work'),
        aegis_entry('o2', 'Dropbox', 'jane@gmail.com', 'MNXW2ZDBNZUWK3TB', group='Personal'),
        aegis_entry('o3', 'Reddit', 'throwaway_jd', 'NRSWCZDJNZTWKZDB', group=None),
    ]}}), 'Older Aegis plain export where each entry names its group as text',
    keep=['Work', 'Personal', 'throwaway_jd'],
    totp=[['Microsoft', 'OBQXG43XN5ZGIMJS'], ['Dropbox', 'MNXW2ZDBNZUWK3TB'], ['Reddit', 'NRSWCZDJNZTWKZDB']], count=3)

add('aegis-export-20240311.json', jdump({
    'version': 1,
    'header': {'slots': [{'type': 1, 'uuid': '0b1f8c6e-6c1a-4a64-9a4f-0a5c2d4d9b11',
                          'key': '491d44550430ce6ab4a7a8f9a2b2b7d1c1b3b0e4f2a1c9d8e7f6a5b4c3d2e1f0',
                          'key_params': {'nonce': '095fd13dee336fc56a3a3ea0', 'tag': '5b9b5e8c1a3f0e2d4c6b8a9f7e5d3c1b'},
                          'n': 32768, 'r': 8, 'p': 1,
                          'salt': '27ea9ae53fa2f08a8dcd201615a8229422647b3058f9f36b08f9457e62888be1', 'repaired': True}],
               'params': {'nonce': 'e9705513ba4951fa7a0608d2', 'tag': '931237af257b83c693ddb8f9a7eddaf0'}},
    'db': 'QWVnaXMgZGF0YWJhc2UgY29udGVudHMgYXJlIGVuY3J5cHRlZCBoZXJlIHdpdGggQUVTLUdDTSBhbmQgY2Fubm90IGJlIHJlYWQ='}),
    'Aegis export protected by a password (vault content is an encrypted blob)', refuse=True)

add('2fas-backup-20240311101500.2fas', jdump({
    'services': [
        {'name': 'GitHub', 'secret': S1, 'updatedAt': 1700000000000,
         'otp': {'label': 'GitHub:jdoe', 'account': 'jdoe', 'issuer': 'GitHub', 'digits': 6, 'period': 30, 'algorithm': 'SHA1',
                 'tokenType': 'TOTP', 'source': 'Link'},
         'order': {'position': 0}, 'icon': {'selected': 'IconCollection', 'label': {'text': 'GI', 'backgroundColor': 'Orange'},
                                            'iconCollection': {'id': 'a5b3fb65-4ec5-43e6-8ec1-49e24ca9e7ad'}}, 'groupId': 'grp-dev'},
        {'name': 'Binance', 'secret': S2, 'updatedAt': 1700000000000,
         'otp': {'label': 'Binance:jd@proton.me', 'account': 'jd@proton.me', 'issuer': 'Binance', 'digits': 6, 'period': 30,
                 'algorithm': 'SHA1', 'tokenType': 'TOTP', 'source': 'Manual'},
         'order': {'position': 1}, 'icon': {'selected': 'Label', 'label': {'text': 'BI', 'backgroundColor': 'Yellow'}},
         'groupId': 'grp-money'},
        {'name': 'Bank token', 'secret': S3, 'updatedAt': 1700000000000,
         'otp': {'account': 'jdoe', 'digits': 8, 'counter': 5, 'algorithm': 'SHA256', 'tokenType': 'HOTP', 'source': 'Manual'},
         'order': {'position': 2}, 'icon': {'selected': 'Label', 'label': {'text': 'BT', 'backgroundColor': 'Blue'}}},
    ],
    'groups': [{'id': 'grp-dev', 'name': 'Development', 'isExpanded': True, 'updatedAt': 1700000000000},
               {'id': 'grp-money', 'name': 'Finanzen', 'isExpanded': False, 'updatedAt': 1700000000000}],
    'updatedAt': 1700000000000, 'schemaVersion': 4, 'appVersionCode': 5000012, 'appVersionName': '5.3.0', 'appOrigin': 'android'}),
    '2FAS backup (not encrypted) with two groups and an HOTP token without a group',
    secrets=[S3], keep=['Development', 'Finanzen', 'jd@proton.me'],
    totp=[['GitHub', S1], ['Binance', S2]], count=3)

add('2fas-backup-encrypted.2fas', jdump({
    'services': [], 'groups': [], 'updatedAt': 1700000000000, 'schemaVersion': 4, 'appVersionCode': 5000012,
    'appVersionName': '5.3.0', 'appOrigin': 'ios',
    'servicesEncrypted': 'q9vS0b2x6m1Zr3kT8yPq4w0nJ5cE7hLm2sA1dF6gH9jK3lZ8xC5vB2nM7qW4eR0tY6uI1oP9aS3dF5gH7jK:'
                         'Xy7Zs2Qw9Ec4Rv6Tb1Yn8Um3Ik5Ol0Pa7Sd2Fg4Hj6Kl9Zx1Cv3Bn5Mq8We0Rt2Yu4Io6Pa8Sd==:'
                         'Nf3Gh5Jk7Lm9Qw1Er3Ty5Ui7Op9As1Df3G=',
    'reference': 'Zq8Wm3Ek5Rt7Yu9Io1Pa3Sd5Fg7Hj9Kl1Zx3Cv5Bn7Mq9We1Rt3Yu5Io7Pa9Sd1Fg3Hj5Kl7Zx9Cv1Bn3Mq5=:Ab1Cd3Ef5Gh7Ij9Kl1Mn3Op5=:Qr7St9Uv1Wx3='}),
    '2FAS backup protected by a password', refuse=True)

add('otp_accounts_2024-03-11.json', jdump([
    {'secret': S1, 'issuer': 'GitHub', 'label': 'jdoe', 'digits': 6, 'type': 'TOTP', 'algorithm': 'SHA1',
     'thumbnail': 'Default', 'last_used': 1700000000000, 'used_frequency': 3, 'period': 30, 'tags': ['Work', 'Dev']},
    {'secret': S2, 'issuer': 'Steam', 'label': 'jd_gamer', 'digits': 5, 'type': 'STEAM', 'algorithm': 'SHA1',
     'thumbnail': 'Default', 'last_used': 0, 'used_frequency': 0, 'period': 30, 'tags': ['Games']},
    {'secret': S3, 'issuer': '', 'label': 'Corp VPN - jdoe', 'digits': 6, 'type': 'HOTP', 'algorithm': 'SHA1',
     'thumbnail': 'Default', 'last_used': 0, 'used_frequency': 0, 'counter': 3, 'tags': []},
]), 'andOTP plain backup with tags, a Steam and an HOTP token',
    secrets=[S2, S3], keep=['Work', 'Games', 'jd_gamer'], totp=[['GitHub', S1]], count=3)

add('authenticator-pro-backup.json', jdump({
    'Authenticators': [
        {'Type': 2, 'Icon': 'github', 'Issuer': 'GitHub', 'Username': 'jdoe', 'Secret': S1, 'Pin': None, 'Algorithm': 0,
         'Digits': 6, 'Period': 30, 'Counter': 0, 'Ranking': 0, 'CopyCount': 4},
        {'Type': 2, 'Icon': 'microsoft', 'Issuer': 'Microsoft', 'Username': 'jane@outlook.com', 'Secret': S2, 'Pin': None,
         'Algorithm': 0, 'Digits': 6, 'Period': 30, 'Counter': 0, 'Ranking': 1, 'CopyCount': 0},
        {'Type': 3, 'Icon': None, 'Issuer': 'Old mOTP', 'Username': 'jd', 'Secret': '8c3a1f09b2e4d7aa', 'Pin': '4411', 'Algorithm': 1,
         'Digits': 6, 'Period': 10, 'Counter': 0, 'Ranking': 2, 'CopyCount': 0},
    ],
    'Categories': [{'Id': 'cat-1', 'Name': 'Arbeit', 'Ranking': 0}, {'Id': 'cat-2', 'Name': 'Privat', 'Ranking': 1}],
    'AuthenticatorCategories': [{'CategoryId': 'cat-1', 'AuthenticatorSecret': S1, 'Ranking': 0},
                                {'CategoryId': 'cat-2', 'AuthenticatorSecret': S2, 'Ranking': 0}],
    'CustomIcons': [], 'IconPacks': []}), 'Authenticator Pro backup with categories and an mOTP entry carrying a PIN',
    secrets=['4411', '8c3a1f09b2e4d7aa'], keep=['Arbeit', 'Privat', 'jane@outlook.com'],
    totp=[['GitHub', S1], ['Microsoft', S2]], count=3)

add('lastpass_authenticator_export.json', jdump({
    'deviceName': 'Pixel 7', 'deviceSecret': '', 'localDeviceId': 'b71c0f66-3a21-4b62-9d2f-8e0e3f6c4d10', 'deviceId': '',
    'version': 3,
    'accounts': [
        {'accountID': 'GitHub', 'lmiUserId': '', 'issuerName': 'GitHub', 'originalIssuerName': 'GitHub', 'userName': 'jdoe',
         'originalUserName': 'jdoe', 'pushNotification': False, 'secret': S1, 'timeStep': 30, 'digits': 6,
         'creationTimestamp': 1700000000000, 'isFavorite': True, 'algorithm': 'SHA1', 'folderData': {'folderId': 0, 'position': 0}},
        {'accountID': 'Salesforce', 'lmiUserId': '', 'issuerName': 'Salesforce', 'originalIssuerName': 'Salesforce',
         'userName': 'jdoe@corp.example', 'originalUserName': 'jdoe@corp.example', 'pushNotification': False, 'secret': S2,
         'timeStep': 30, 'digits': 6, 'creationTimestamp': 1700000000000, 'isFavorite': False, 'algorithm': 'SHA1',
         'folderData': {'folderId': 2, 'position': 0}},
    ],
    'folders': [{'id': 0, 'name': 'Favorites', 'isOpened': True}, {'id': 1, 'name': 'Other Accounts', 'isOpened': True},
                {'id': 2, 'name': 'Work apps', 'isOpened': True}]}),
    'LastPass Authenticator export with folders', keep=['Work apps', 'jdoe@corp.example'],
    totp=[['GitHub', S1], ['Salesforce', S2]], count=2)

add('bitwarden_authenticator_export.json', jdump({
    'encrypted': False,
    'items': [
        {'id': 'b1', 'name': 'GitHub', 'folderId': None, 'organizationId': None, 'collectionIds': None, 'notes': None, 'type': 1,
         'login': {'totp': f'otpauth://totp/GitHub:jdoe?secret={S1}&issuer=GitHub&algorithm=SHA1&digits=6&period=30'},
         'favorite': True},
        {'id': 'b2', 'name': 'Steam', 'folderId': None, 'organizationId': None, 'collectionIds': None, 'notes': None, 'type': 1,
         'login': {'totp': 'steam://' + S3}, 'favorite': False},
    ]}), 'Bitwarden Authenticator export: otpauth and steam addresses',
    secrets=[S3], totp=[['GitHub', S1]], count=2)

add('raivo-otp-export.json', jdump([
    {'counter': '0', 'secret': S1, 'issuer': 'GitHub', 'account': 'jdoe', 'iconValue': 'github', 'pinned': 'false',
     'timer': '30', 'digits': '6', 'algorithm': 'SHA1', 'iconType': 'raivo_repository', 'kind': 'TOTP'},
    {'counter': '7', 'secret': S2, 'issuer': 'Yubico', 'account': 'jd', 'iconValue': '', 'pinned': 'true',
     'timer': '30', 'digits': '8', 'algorithm': 'SHA256', 'iconType': '', 'kind': 'HOTP'},
]), 'Raivo OTP export (the JSON inside its archive)', keep=['jdoe'],
    secrets=[S2], totp=[['GitHub', S1]], count=2)


def signed(b32):
    return [x - 256 if x > 127 else x for x in base64.b32decode(b32)]


add('freeotp-backup.json', jdump({
    'tokenOrder': ['GitHub:jdoe', 'Google:jane.doe@gmail.com'],
    'tokens': [
        {'algo': 'SHA1', 'counter': 0, 'digits': 6, 'issuerExt': 'GitHub', 'issuerInt': 'GitHub', 'label': 'jdoe', 'period': 30,
         'secret': signed(S1), 'type': 'TOTP'},
        {'algo': 'SHA1', 'counter': 0, 'digits': 6, 'issuerExt': 'Google', 'issuerInt': 'Google', 'label': 'jane.doe@gmail.com',
         'period': 30, 'secret': signed(S3), 'type': 'TOTP'},
    ]}), 'FreeOTP+ backup: secrets as lists of signed bytes', keep=['jane.doe@gmail.com'],
    totp=[['GitHub', S1], ['Google', S3]], count=2)


def cd(tags, note=''):
    return urllib.parse.quote(json.dumps({'pinned': False, 'trashed': False, 'lastUsedAt': 0, 'tapCount': 0, 'tags': tags,
                                          'note': note, 'position': 0, 'iconSrc': '', 'iconID': ''}, separators=(',', ':')), safe='')


add('ente-authenticator-codes.txt',
    f'otpauth://totp/GitHub:jdoe?secret={S1}&issuer=GitHub&algorithm=sha1&digits=6&period=30&codeDisplay={cd(["Work"])}\n'
    f'otpauth://totp/Proton:jd%40proton.me?secret={S2}&issuer=Proton&algorithm=sha1&digits=6&period=30&codeDisplay={cd(["Personal"], "recovery phrase is in the safe")}\n'
    f'otpauth://hotp/Yubico:jd?secret={S3}&issuer=Yubico&algorithm=sha1&digits=6&counter=4\n',
    'Ente Auth plain text export: otpauth lines carrying tags and a note',
    secrets=[S3], keep=['jd@proton.me'], totp=[['GitHub', S1], ['Proton', S2]], count=3)


def varint(n):
    out = b''
    while True:
        b = n & 0x7f
        n >>= 7
        if n:
            out += bytes([b | 0x80])
        else:
            return out + bytes([b])


def fld(num, wt, payload):
    key = varint((num << 3) | wt)
    if wt == 2:
        return key + varint(len(payload)) + payload
    return key + varint(payload)


def otp_param(secret, name, issuer):
    return (fld(1, 2, base64.b32decode(secret)) + fld(2, 2, name.encode()) + fld(3, 2, issuer.encode())
            + fld(4, 0, 1) + fld(5, 0, 1) + fld(6, 0, 2))


payload = (fld(1, 2, otp_param(S1, 'GitHub:jdoe', 'GitHub')) + fld(1, 2, otp_param(S2, 'jane.doe@gmail.com', 'Google'))
           + fld(2, 0, 1) + fld(3, 0, 1) + fld(4, 0, 0) + fld(5, 0, 123456789))
add('google-authenticator-transfer.txt',
    'otpauth-migration://offline?data=' + urllib.parse.quote(base64.b64encode(payload).decode(), safe='') + '\n',
    'Google Authenticator transfer address (decoded from its QR code) holding two accounts',
    keep=['jane.doe@gmail.com'], totp=[['GitHub', S1], ['Google', S2]], count=2)

shared = base64.b64encode(base64.b32decode(S1)).decode()
add('76561198000000000.maFile', json.dumps({
    'shared_secret': shared, 'serial_number': '1234567890123456789', 'revocation_code': 'R58213',
    'uri': f'otpauth://totp/Steam:jd_gamer?secret={S1}&issuer=Steam', 'server_time': 1700000000,
    'account_name': 'jd_gamer', 'token_gid': '2a1b3c4d5e6f7a8b', 'identity_secret': 'aWRlbnRpdHlTZWNyZXRGb3JUcmFkZXM=',
    'secret_1': 'c2VjcmV0T25lVmFsdWVGb3JTdGVhbQ==', 'status': 1, 'device_id': 'android:2f0c1e3a-4b5d-6e7f-8091-a2b3c4d5e6f7',
    'fully_enrolled': True, 'Session': {'SessionID': 'abc123', 'SteamLogin': '', 'SteamLoginSecure': '76561198000000000%7C%7CeyJ0eXAi',
                                        'WebCookie': None, 'OAuthToken': 'f3e2d1c0b9a8', 'SteamID': 76561198000000000}}),
    'Steam Desktop Authenticator maFile: shared secret, revocation code, identity secret',
    secrets=['R58213', 'aWRlbnRpdHlTZWNyZXRGb3JUcmFkZXM=', 'c2VjcmV0T25lVmFsdWVGb3JTdGVhbQ==', S1],
    keep=['jd_gamer'], count=1)

add('2fa codes.txt', (
    '# Work\n'
    f'otpauth://totp/Slack:jdoe%40corp.example?secret={S1}&issuer=Slack\n'
    f'otpauth://totp/Atlassian:jdoe?secret={S2}&issuer=Atlassian\n'
    '\n# Personal\n'
    f'otpauth://totp/Twitter:@jdoe?secret={S3}&issuer=Twitter\n'),
    'A hand-kept list of otpauth addresses under "# Work" / "# Personal" headings',
    keep=['Work', 'Personal', 'jdoe@corp.example'], totp=[['Slack', S1], ['Atlassian', S2], ['Twitter', S3]], count=3)

add('authy-export.txt', (
    'Issuer: Google\nAccount: jane.doe@gmail.com\nSecret: JBSW Y3DP EHPK 3PXP\nDigits: 6\n\n'
    'Issuer: Coinbase\nAccount: jane.doe@gmail.com\nSecret: gezd-gnbv-gy3t-qojq\nDigits: 6\n\n'
    'Issuer: Twitch\nAccount: jd_streams\nSecret: KRSX G5CT MVRX EZLU\nDigits: 7\n'),
    'Seeds copied out of Authy by a script: "Secret:" lines in groups of four, with spaces or dashes',
    secrets=['JBSW Y3DP EHPK 3PXP', 'gezd-gnbv-gy3t-qojq', 'KRSX G5CT MVRX EZLU'], keep=['jane.doe@gmail.com', 'jd_streams'],
    totp=[['Google', S1], ['Coinbase', S2], ['Twitch', S3]], count=3)
