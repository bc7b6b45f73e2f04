// Keeper: the JSON export (records with typed custom fields keyed "$type:label" and
// shared folders) and the CSV export (custom fields as name/value pairs after the
// header's columns; the TOTP under "TFC:Keeper").
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
export default function write(add) {
  add(
    'keeper/typed-records.json',
    json({
      shared_folders: [{ path: 'Team Ops', manage_users: false, manage_records: true, can_edit: true, can_share: false }],
      records: [
        {
          uid: 'kA1', title: 'Harbour Savings', $type: 'login', login: 'cust77120', password: 'Anch0r!Tide', login_url: 'https://online.harbour.example/', notes: 'Joint',
          custom_fields: { '$pinCode': '6402', '$oneTimeCode': 'otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour', '$securityQuestion:Memorable': [{ question: 'Memorable word', answer: 'lighthouse' }] },
          folders: [{ folder: 'Finance' }],
        },
        {
          uid: 'kA2', title: 'Visa travel', $type: 'bankCard', notes: '',
          custom_fields: { '$paymentCard': { cardNumber: '4556737586899855', cardExpirationDate: '03/2028', cardSecurityCode: '731' }, '$text:cardholderName': 'Helen Marsh', '$pinCode': '2290' },
          folders: [{ folder: 'Finance' }],
        },
        {
          uid: 'kA3', title: 'Build box', $type: 'sshKeys', login: 'deploy',
          custom_fields: { '$keyPair': { publicKey: 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIGpH3FDb helen@laptop', privateKey: '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\n-----END OPENSSH PRIVATE KEY-----' }, '$host': { hostName: 'build.example.org', port: '22' }, '$secret:passphrase': 'correct-mule-Battery-91' },
          folders: [{ shared_folder: 'Team Ops', folder: 'Keys', can_edit: true, can_share: false }],
        },
        {
          uid: 'kA4', title: 'Harbour current account', $type: 'bankAccount',
          custom_fields: { '$bankAccount': { accountType: 'Checking', routingNumber: '021000021', accountNumber: '004417239981' }, '$name': { first: 'Helen', last: 'Marsh' } },
          folders: [{ shared_folder: 'Team Ops' }],
        },
      ],
    }),
    { entries: 4, secrets: ['6402', 'MFRGGZDFMZTWQ2LK', 'lighthouse', '4556737586899855', '731', '2290', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', 'correct-mule-Battery-91', '004417239981'], passwords: ['Anch0r!Tide'] },
  );
  add(
    'keeper/custom-pairs.csv',
    `Finance,Harbour Savings,cust77120,Anch0r!Tide,https://online.harbour.example/,Joint,,TFC:Keeper,otpauth://totp/Harbour:cust77120?secret=MFRGGZDFMZTWQ2LK&issuer=Harbour,Memorable word,lighthouse
Home,Router,admin,Rout3r-Admin!Q,http://192.168.1.1/,,,WPA key,tidal-OWL-84-lantern,Location,hall cupboard
,Alarm,,7731#0,,Master code,,,
`,
    { entries: 3, secrets: ['MFRGGZDFMZTWQ2LK', 'lighthouse', 'tidal-OWL-84-lantern'], passwords: ['Anch0r!Tide', 'Rout3r-Admin!Q', '7731#0'] },
  );
}
