// RoboForm CSV: Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2. The form fields
// come as "name,id,,kind,value" records (kind pwd for a password box, txt for text),
// one per cell after the header's last column or several inside the last cell.
export default function write(add) {
  add(
    'roboform/fields-spill.csv',
    `Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2
Harbour Savings,https://online.harbour.example/,https://online.harbour.example/logon,cust77120,Anch0r!Tide,,/Finance,"Customer number,cust,,txt,77120455","Password,pwd,,pwd,Anch0r!Tide","Memorable word,mw,,pwd,lighthouse","PIN,pin,,pwd,6402"
Example Mail,https://mail.example.org/,https://mail.example.org/,helen@example.org,Mailb0x!Fern,,/Email,"Email,email,,txt,helen@example.org","Password,passwd,,pwd,Mailb0x!Fern"
Tax portal,https://tax.example.gov/,https://tax.example.gov/signin,HM445812C,Ledger#Owl58,Government ID in drawer,/Government,"User ID$,uid,,txt,HM445812C","Password$,pw,,pwd,Ledger#Owl58","Security answer,answer,,pwd,Bramble Lane"
`,
    {
      entries: 3,
      secrets: ['lighthouse', '6402', 'Bramble Lane'],
      passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'Ledger#Owl58'],
    },
    { eol: '\r\n' },
  );
  add(
    'roboform/fields-in-cell.csv',
    `Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2
Energy account,https://my.energy.example/,https://my.energy.example/login,helen.marsh,W4tt-Meter!9,,/Home,"""Email,email,,txt,helen@example.org"",""Password,password,,pwd,W4tt-Meter!9"",""Account PIN,pin,,pwd,3318"""
Router admin,http://192.168.1.1/,http://192.168.1.1/,admin,Rout3r-Admin!Q,,/Home,"""Username,user,,txt,admin"",""Password,pass,,pwd,Rout3r-Admin!Q"",""WPA key,wpa,,txt,tidal-OWL-84-lantern"""
`,
    { entries: 2, secrets: ['3318', 'tidal-OWL-84-lantern'], passwords: ['W4tt-Meter!9', 'Rout3r-Admin!Q'] },
    { eol: '\r\n' },
  );
  add(
    'roboform/safenotes-and-logins.csv',
    `Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2
Bike lock,,,,,"Combination: 0 4 7 9",/Safenotes,
Spare card,,,,,"Card number 4539 1488 0343 6467
Expiry 11/26",/Safenotes,
Recovery key,,,,,"otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge",/Safenotes,
Forge,https://forge.example.dev/,https://forge.example.dev/login,helen,F0rge-Anvil#3,,/Dev,
`,
    { entries: 4, secrets: ['4539 1488 0343 6467', 'GEZDGNBVGY3TQOJQ'], passwords: ['F0rge-Anvil#3'] },
    { eol: '\r\n' },
  );
  add(
    'roboform/nested-folders-utf8.csv',
    `\ufeffName,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2
Zürich Bank,https://ebanking.zkb.example/,https://ebanking.zkb.example/,hmarsh,Grüezi-Konto9!,,/Finanzen/Schweiz,"Vertragsnummer,vn,,txt,4471-220","Passwort,pw,,pwd,Grüezi-Konto9!","Einmalcode,otc,,pwd,518204"
Café Rewards,https://cafe.example.fr/,https://cafe.example.fr/,helen@example.org,Crème-Brûlée77,,/Loisirs,
`,
    { entries: 2, secrets: ['518204'], passwords: ['Grüezi-Konto9!', 'Crème-Brûlée77'] },
    { eol: '\r\n' },
  );
}
