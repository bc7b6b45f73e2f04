// Other managers' CSV layouts: NordPass (cards with PIN, custom fields as JSON in a
// cell), Zoho Vault (user name and password inside SecretData lines), Sticky Password,
// SafeInCloud, Avira, Myki (logins and cards), Norton, McAfee True Key.
export default function write(add) {
  add(
    'managers/nordpass-cards.csv',
    `name,url,additional_urls,username,password,note,cardholdername,cardnumber,cvc,pin,expirydate,zipcode,folder,full_name,phone_number,email,address1,address2,city,country,state,type,custom_fields
Visa travel,,,,,,Helen Marsh,4556737586899855,731,2290,03/28,BS1 4DJ,Finance,,,,,,,,,credit_card,
SIM card,,,,,,,,,,,,Phone,,,,,,,,,note,"[{""label"":""PUK"",""type"":""hidden"",""value"":""71834402""},{""label"":""PIN"",""type"":""text"",""value"":""1066""}]"
Harbour Savings,https://online.harbour.example/,,cust77120,Anch0r!Tide,,,,,,,,Finance,,,,,,,,,password,"[{""label"":""Memorable word"",""type"":""text"",""value"":""lighthouse""}]"
`,
    { entries: 3, secrets: ['4556737586899855', '731', '2290', '71834402', '1066', 'lighthouse'], passwords: ['Anch0r!Tide'] },
  );
  add(
    'managers/zoho-secretdata.csv',
    `Password Name,Description,Password URL,SecretData,Notes,CustomData,Tags,Classification,TOTP,Favorite,ChamberName
Harbour Savings,Joint account,https://online.harbour.example/,"User Name:cust77120
Password:Anch0r!Tide
Memorable word:lighthouse",,"PIN:6402",finance,P,otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour,1,Finance
db1 root,,ssh://db1.internal.example.net,"User Name:root
Password:Gr4nite#Quarry",Ubuntu,,ops,E,,0,Ops
`,
    { entries: 2, secrets: ['lighthouse', '6402', 'MFRGGZDFMZTWQ2LK'], passwords: ['Anch0r!Tide', 'Gr4nite#Quarry'] },
  );
  add(
    'managers/sticky-password.csv',
    `"Account","Login Name","Password","Web Site","Comments","Group"
"Harbour Savings","cust77120","Anch0r!Tide","https://online.harbour.example/","Joint","Finance"
"Example Mail","helen@example.org","Mailb0x!Fern","https://mail.example.org/","","Email"
"Router","admin","Rout3r-Admin!Q","http://192.168.1.1/","hall cupboard","Home"
`,
    { entries: 3, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'Rout3r-Admin!Q'] },
    { eol: '\r\n' },
  );
  add(
    'managers/safeincloud.csv',
    `"Title","Login","Password","Website","Card","Number","Expires","CVV","PIN","One-time password","Notes","Tags"
"Harbour Savings","cust77120","Anch0r!Tide","https://online.harbour.example/","","","","","6402","otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour","Joint","Finance"
"Visa travel","","","","Visa","4556737586899855","03/28","731","2290","","","Finance"
"SIM card","","","","","","","","1066","","PUK 71834402","Phone"
`,
    { entries: 3, secrets: ['6402', 'MFRGGZDFMZTWQ2LK', '4556737586899855', '731', '2290', '1066'], passwords: ['Anch0r!Tide'] },
  );
  add(
    'managers/avira.csv',
    `name,website,username,secondary_username,password,notes
Harbour Savings,https://online.harbour.example/,cust77120,helen@example.org,Anch0r!Tide,Joint
Example Mail,https://mail.example.org/,helen@example.org,,Mailb0x!Fern,
Forge,https://forge.example.dev/,helen,,F0rge-Anvil#3,"otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge"
`,
    { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'] },
  );
  add(
    'managers/myki-logins.csv',
    `nickname,url,username,password,additionalInfo,twofaSecret,status,tags
Harbour Savings,https://online.harbour.example/,cust77120,Anch0r!Tide,Joint,MFRGGZDFMZTWQ2LK,active,finance
Forge,https://forge.example.dev/,helen,F0rge-Anvil#3,,GEZDGNBVGY3TQOJQ,active,dev
`,
    { entries: 2, secrets: ['MFRGGZDFMZTWQ2LK', 'GEZDGNBVGY3TQOJQ'], passwords: ['Anch0r!Tide', 'F0rge-Anvil#3'] },
  );
  add(
    'managers/myki-cards.csv',
    `nickname,status,tags,cardNumber,cardName,exp_month,exp_year,cvv,additionalInfo
Visa travel,active,finance,4556737586899855,Helen Marsh,03,2028,731,
Mastercard household,active,finance,5425233430109903,Helen Marsh,01,2027,084,PIN 1 9 8 3
`,
    { entries: 2, secrets: ['4556737586899855', '731', '5425233430109903', '084'] },
  );
  add(
    'managers/norton.csv',
    `Name,Login Name,Password,URL,Notes,Folder,Favorite
Harbour Savings,cust77120,Anch0r!Tide,https://online.harbour.example/,Joint,Finance,Yes
Example Mail,helen@example.org,Mailb0x!Fern,https://mail.example.org/,,Email,No
`,
    { entries: 2, passwords: ['Anch0r!Tide', 'Mailb0x!Fern'] },
  );
  add(
    'managers/truekey.csv',
    `"Kind","Name","Url","Login","Password","Favorite","Note","Hint","Expiration","Number","Cvv","Cardholder","Document Type","State","Country"
"login","Harbour Savings","https://online.harbour.example/","cust77120","Anch0r!Tide","true","Joint","boat","","","","","","",""
"cc","Visa travel","","","","false","","","03/28","4556737586899855","731","Helen Marsh","","",""
"note","Alarm","","","","false","Panel in the hall","","","","","","","",""
"drivers","Driving licence","","","","false","","","2031-04-12","MARSH804126HM9IJ","","","Driver License","","GB"
`,
    { entries: 4, secrets: ['4556737586899855', '731'], passwords: ['Anch0r!Tide'] },
  );
}
