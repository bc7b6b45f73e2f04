# Titles a person wrote at the head of each block: each must become the name of an item.
from common import ENTRIES

TITLES = {
    'passwords.txt': ['Gmail', 'Netflix', 'Amazon'],
    'claves.txt': ['Banco Santander', 'Movistar'],
    '我的密码.txt': ['支付宝', '工商银行'],
    'naver.txt': ['네이버', '카카오'],
    'hasla.txt': ['Allegro', 'mBank'],
    'hesaplar.txt': ['Garanti BBVA', 'e-Devlet'],
    'wachtwoorden.txt': ['DigiD', 'Rabobank'],
    'logins_greek.txt': ['Taxisnet'],
    'proton.txt': ['Proton'],
    'Kaspersky Password Manager.txt': ['Google', 'Facebook', 'Steam', 'Home router', 'Safe combination'],
    'credenziali.txt': ['Poste Italiane', 'Fineco'],
    'hesla.txt': ['Seznam', 'Fio banka'],
    'old-and-new.txt': ['Yahoo', 'Dropbox'],
    'bank-security.txt': ['Wells Fargo'],
    'netflix-etc.txt': ['Netflix', 'Disney+'],
    'Account info.txt': ['Chase', 'Citi'],
    'passwords-signed.txt': ['Gmail', 'Bank'],
    'wlan.txt': ['WLAN zu Hause', 'Gäste-WLAN'],
    'work.txt': ['VPN', 'Jira'],
    'passwords-notes.txt': ['Amazon', 'Bank of America'],
    'contraseñas.md': ['Banco', 'Luz'],
    'github.md': ['GitHub', 'GitLab'],
    'bold-labels.md': ['Bank of America', 'Verizon'],
    'Passwords (Notion export).md': ['Netflix'],
    'passwords-with-encrypted-word.txt': ['Gmail'],
    'accounts.ini': ['Gmail', 'Router'],
    'numbered.txt': [],
}
for e in ENTRIES:
    if e['file'] in TITLES:
        e['names'] = TITLES[e['file']]
