// KeePass 1.x CSV (backslashes doubled, every cell quoted), KeePass 2's CSV with a
// group path and TOTP, and KeePassXC's CSV with multi-line notes.
export default function write(add) {
  add(
    'keepass/keepass1-backslash.csv',
    `"Account","Login Name","Password","Web Site","Comments"
"Acme VPN","ACME\\\\hmarsh","Acme-VPN-Key1","vpn.acme.example","Domain login"
"File share","ACME\\\\svc_backup","B4ckup'Share!","\\\\\\\\files.acme.example\\\\backup","Service account"
"Printer","admin","Pr1nt-Toner#5","http://192.168.1.30/",""
`,
    { entries: 3, passwords: ['Acme-VPN-Key1', "B4ckup'Share!", 'Pr1nt-Toner#5'] },
    { eol: '\r\n' },
  );
  add(
    'keepass/keepass2-groups-totp.csv',
    `"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"
"Root/Internet","Forge","helen","F0rge-Anvil#3","https://forge.example.dev/","","otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge","0","2024-05-01T10:00:00Z","2023-01-01T10:00:00Z"
"Root/Banking","Harbour Savings","cust77120","Anch0r!Tide","https://online.harbour.example/","Memorable word hint: coast
PIN hint: year","","0","2024-05-01T10:00:00Z","2023-01-01T10:00:00Z"
"Root/Servers","db1 root","root","Gr4nite#Quarry","ssh://db1.internal.example.net","-----BEGIN RSA PRIVATE KEY-----
MIIEpAIBAAKCAQEA3Tz2mr7SZiAMfQyuvBjM9Oi8k4xQb5eJjVj6fVq7ZkYpWqfX
rQx1cH2o0q8S3aQ4JgZt9Lf7u9E0aG1YbqC2W3e4R5t6Y7u8I9o0PpAaSsDdFfGg
-----END RSA PRIVATE KEY-----","","0","2024-05-01T10:00:00Z","2023-01-01T10:00:00Z"
`,
    {
      entries: 3,
      secrets: ['GEZDGNBVGY3TQOJQ', 'MIIEpAIBAAKCAQEA3Tz2mr7SZiAMfQyuvBjM9Oi8k4xQb5eJjVj6fVq7ZkYpWqfX'],
      passwords: ['F0rge-Anvil#3', 'Anch0r!Tide', 'Gr4nite#Quarry'],
    },
  );
  add(
    'keepass/keepassx-semicolon.csv',
    `"Group";"Title";"Username";"Password";"URL";"Notes"
"Email";"Example Mail";"helen@example.org";"Mailb0x!Fern";"https://mail.example.org/";""
"Home";"Router";"admin";"Rout3r;Admin!Q";"http://192.168.1.1/";"WPA key in the wiki"
`,
    { entries: 2, passwords: ['Mailb0x!Fern', 'Rout3r;Admin!Q'] },
  );
}
