// Dashlane: the CSV files of its zipped export other than credentials.csv (payments,
// secure notes, ids) and its older JSON export, a document of sibling lists by kind.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
export default function write(add) {
  add(
    'dashlane/payments.csv',
    `type,account_name,account_holder,cc_number,code,expiration_month,expiration_year,routing_number,account_number,country,issuing_bank,note,name
payment_card,,Helen Marsh,4556737586899855,731,03,2028,,,GB,Harbour Savings,,Visa travel
payment_card,,Helen Marsh,5425233430109903,084,01,2027,,,GB,,,Mastercard household
bank,Harbour current,Helen Marsh,,,,,021000021,004417239981,GB,Harbour Savings,,Harbour current account
`,
    { entries: 3, secrets: ['4556737586899855', '731', '5425233430109903', '084', '004417239981'] },
  );
  add(
    'dashlane/securenotes-ids.csv',
    `title,note
Alarm,"Panel in the hall
otpauth://totp/Alarm:hall?secret=ORSXG5A2MFZGK3TU&issuer=Alarm"
Spare card,"Card 4539 1488 0343 6467, expiry 11/26"
`,
    { entries: 2, secrets: ['ORSXG5A2MFZGK3TU', '4539 1488 0343 6467'] },
  );
  add(
    'dashlane/sibling-lists.json',
    json({
      AUTHENTIFIANT: [
        { title: 'Harbour Savings', domain: 'online.harbour.example', login: 'cust77120', email: 'helen@example.org', password: 'Anch0r!Tide', note: '', secondaryLogin: '' },
        { title: 'Example Mail', domain: 'mail.example.org', login: 'helen@example.org', password: 'Mailb0x!Fern', note: 'IMAP' },
      ],
      PAYMENTMEANS_CREDITCARD: [
        { bank: 'Harbour Savings', cardNumber: '4556737586899855', expireMonth: '03', expireYear: '2028', name: 'Visa travel', owner: 'Helen Marsh', securityCode: '731' },
      ],
      BANKSTATEMENT: [{ BankAccountName: 'Harbour current', BankAccountOwner: 'Helen Marsh', BankAccountBIC: 'HARBUS33', BankAccountIBAN: 'GB29NWBK60161331926819', BankAccountPin: '5093' }],
      SECURENOTE: [{ title: 'Alarm', content: 'Panel in the hall' }],
      EMAIL: [{ email: 'helen@example.org', emailName: 'Personal' }],
    }),
    { entries: 6, secrets: ['4556737586899855', '731', '5093'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern'] },
  );
}
