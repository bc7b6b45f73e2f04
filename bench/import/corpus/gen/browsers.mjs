// Browsers' password exports in layouts beside the plain ones: Firefox with realms
// and quotes in passwords, Chrome with a note column, Safari with OTPAuth, Edge.
export default function write(add) {
  add(
    'browsers/firefox-realms.csv',
    `"url","username","password","httpRealm","formActionOrigin","guid","timeCreated","timeLastUsed","timePasswordChanged"
"https://nas.home.example:5001","admin","N4s-Disk$Owl","Synology",,"{0a1b2c3d-0001}","1690000000000","1700000000000","1690000000000"
"https://forum.example.net","hm_writes","Quill,Ink;42",,"https://forum.example.net","{0a1b2c3d-0002}","1690000000000","1700000000000","1690000000000"
"https://photos.example.net","helen.marsh","She said ""hi""7",,"https://photos.example.net","{0a1b2c3d-0003}","1690000000000","1700000000000","1690000000000"
"https://tax.example.gov","","Ledger#Owl58",,"https://tax.example.gov","{0a1b2c3d-0004}","1690000000000","1700000000000","1690000000000"
`,
    { entries: 4, passwords: ['N4s-Disk$Owl', 'Quill,Ink;42', 'She said "hi"7', 'Ledger#Owl58'] },
    { eol: '\r\n' },
  );
  add(
    'browsers/chrome-notes.csv',
    `name,url,username,password,note
online.harbour.example,https://online.harbour.example/login,cust77120,Anch0r!Tide,"Memorable word is on the card
otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour"
mail.example.org,https://mail.example.org/,helen@example.org,Mailb0x!Fern,
android://AbC123==@com.example.bank/,android://AbC123==@com.example.bank/,cust77120,Anch0r!Tide-app,
`,
    { entries: 3, secrets: ['MFRGGZDFMZTWQ2LK'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'Anch0r!Tide-app'] },
  );
  add(
    'browsers/safari-otpauth.csv',
    `Title,URL,Username,Password,Notes,OTPAuth
forge.example.dev (helen),https://forge.example.dev/,helen,F0rge-Anvil#3,"Dev account
second line",otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge
id.example-cloud.com (helen@example.org),https://id.example-cloud.com/,helen@example.org,Cl0ud-Drift#22,,otpauth://totp/ExampleCloud:helen%40example.org?secret=KRSXG5CTMVRXEZLU&issuer=ExampleCloud
`,
    { entries: 2, secrets: ['GEZDGNBVGY3TQOJQ', 'KRSXG5CTMVRXEZLU'], passwords: ['F0rge-Anvil#3', 'Cl0ud-Drift#22'] },
  );
  add(
    'browsers/edge-bom-crlf.csv',
    `\ufeffname,url,username,password
accounts.example-bank.com,https://accounts.example-bank.com/login,hmarsh,Qw7!veR-Bank2
shop.example.com,https://shop.example.com/,helen@example.org,Basket!Mango91
`,
    { entries: 2, passwords: ['Qw7!veR-Bank2', 'Basket!Mango91'] },
    { eol: '\r\n' },
  );
  add(
    'browsers/opera-blank-edged-passwords.csv',
    `name,url,username,password,note
Forge,https://forge.example.dev/,helen,  leading-and-trailing  ,
Tabs,https://tabs.example.com/,helen,	tab	pw	,
`,
    { entries: 2, passwords: ['  leading-and-trailing  ', '\ttab\tpw\t'] },
  );
}
