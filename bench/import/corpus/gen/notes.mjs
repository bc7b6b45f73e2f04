// Notes that hold long numbers people write down beside a login: IBANs written in
// groups of four (German and French ones whose digits happen to pass the card-number
// check), IMEIs, order, tracking and invoice numbers and 13-digit timestamps, all of
// which are no secrets and must stay whole where the file put them (`kept`), and
// card numbers (test numbers that pass the check) written with blanks, dots,
// slashes or full-width digits, which are secrets.

// Whether a run of digits passes the card-number check (Luhn).
function luhn(digits) {
  let sum = 0;
  for (let i = 0; i < digits.length; i += 1) {
    let d = Number(digits[digits.length - 1 - i]);
    if (i % 2 === 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  return sum % 10 === 0;
}
// The two check digits of an IBAN for its country and account part.
function ibanCheck(country, bban) {
  const moved = `${bban}${country}00`.replace(/[A-Z]/g, (c) => String(c.charCodeAt(0) - 55));
  let rest = 0;
  for (const d of moved) rest = (rest * 10 + Number(d)) % 97;
  return String(98 - rest).padStart(2, '0');
}
const grouped = (s) => s.replace(/(.{4})(?=.)/g, '$1 ');

// An IBAN whose account part begins with the first 16 digits from `start` on that
// pass the card check, and whose whole account part passes it too when it is no
// longer than a card number: a German one (18 digits) or a French one (23).
function ibanPassingLuhn(country, length, start) {
  const head = luhnFrom(start.slice(0, 16), 16);
  for (let tail = Number(start.slice(16)); ; tail += 1) {
    const bban = `${head}${String(tail).padStart(length - 16, '0').slice(-(length - 16))}`;
    if (length > 19 || luhn(bban)) return grouped(`${country}${ibanCheck(country, bban)}${bban}`);
  }
}
// A number of `length` digits from `start` on that passes the card check.
function luhnFrom(start, length) {
  for (let n = BigInt(start); ; n += 1n) {
    const s = String(n).padStart(length, '0');
    if (luhn(s)) return s;
  }
}

const DE1 = ibanPassingLuhn('DE', 18, '370400440532013000');
const DE2 = ibanPassingLuhn('DE', 18, '500105175407324900');
const DE3 = ibanPassingLuhn('DE', 18, '120300001020304000');
const FR1 = ibanPassingLuhn('FR', 23, '30006000011234567890100');
const FR2 = ibanPassingLuhn('FR', 23, '20041010050500013020600');
const IMEI1 = luhnFrom('356938035643800', 15);
const IMEI2 = luhnFrom('490154203237500', 15);
const STAMP1 = luhnFrom('1700000000000', 13);
const STAMP2 = luhnFrom('1712345678900', 13);
const ORDER = luhnFrom('4021883719204400', 16);
const TRACK = luhnFrom('3400123456789012', 16);
const INVOICE = luhnFrom('2024081547110042', 16);
const g4 = (s) => s.replace(/(\d{4})(?=\d)/g, '$1 ');
const wide = (s) => s.replace(/\d/g, (d) => String.fromCharCode(0xff10 + Number(d)));

export default function write(add) {
  add(
    'notes/iban-de.csv',
    `name,url,username,password,extra,grouping
Sparkasse,https://www.sparkasse.example/,hmarsh,Grüße#Köln7,"Girokonto
IBAN: ${DE1}
BIC: SPKADE2HXXX",Finance
Miete,,,,"Vermieter Huber
IBAN ${DE2}
Verwendungszweck: Miete Wohnung 3",Finance
Verein,https://verein.example.de/,helen,Turn-Halle#8,"Beitrag per Lastschrift von ${DE3}",
`,
    { entries: 3, passwords: ['Grüße#Köln7', 'Turn-Halle#8'], kept: [DE1, DE2, DE3] },
  );
  add(
    'notes/iban-fr.json',
    `${JSON.stringify(
      [
        { title: 'Banque Populaire', username: '72004418', password: 'Été2023!Crêpe', url: 'https://www.banque.example.fr/', notes: `Compte joint\nIBAN : ${FR1}\nBIC : CCBPFRPPXXX` },
        { title: 'Loyer', username: '', password: '', url: '', notes: `Propriétaire M. Durand\nRIB ${FR2}` },
      ],
      null,
      2,
    )}\n`,
    { entries: 2, passwords: ['Été2023!Crêpe'], kept: [FR1, FR2] },
  );
  add(
    'notes/imei-orders.csv',
    `Title,Username,Password,URL,Notes
Phone account,helen@example.org,Ph0ne-Cloud!7,https://account.example.com/,"Pixel 7 IMEI ${IMEI1}
second SIM IMEI: ${IMEI2}"
Bookshop,hm01,B00k-Worm!Owl,https://books.example.com/,"Order number ${g4(ORDER)}
Tracking: ${g4(TRACK)}
Invoice no. ${INVOICE}"
Sync service,helen,Sync-R1ver!Bay,https://sync.example.com/,"last sync ${STAMP1}
created ${STAMP2}"
`,
    {
      entries: 3,
      passwords: ['Ph0ne-Cloud!7', 'B00k-Worm!Owl', 'Sync-R1ver!Bay'],
      kept: [IMEI1, IMEI2, g4(ORDER), g4(TRACK), INVOICE, STAMP1, STAMP2],
    },
  );
  add(
    'notes/cards-written.csv',
    `Title,Username,Password,URL,Notes
Travel,helen,Tr4vel-Gull!Sea,https://travel.example.com/,"Visa 4111 1111 1111 1111 exp 03/28"
Groceries,helen@example.org,Gr0cer-Plum!9,https://shop.example.com/,"card on file 5555.5555.5555.4444"
Fuel,hmarsh,Fu3l-Pump!Oak,https://fuel.example.com/,"fleet card 4012/8888/8888/1881"
Hotel,helen,H0tel-Quay!22,https://hotel.example.jp/,"カード ${wide('3782 822463 10005')}"
`,
    {
      entries: 4,
      secrets: ['4111 1111 1111 1111', '5555.5555.5555.4444', '4012/8888/8888/1881', wide('3782 822463 10005')],
      passwords: ['Tr4vel-Gull!Sea', 'Gr0cer-Plum!9', 'Fu3l-Pump!Oak', 'H0tel-Quay!22'],
    },
  );
  add(
    'notes/ids-beside-cards.txt',
    `Title: Harbour Savings
Username: cust77120
Password: Anch0r!Tide
Notes: IBAN ${DE1}
Card number: ${g4('4556737586899855')}

Title: Phone
Username: helen@example.org
Password: Ph0ne-Cloud!7
Notes: IMEI ${IMEI1}, order ${g4(ORDER)}
`,
    { entries: 2, secrets: ['4556 7375 8689 9855'], passwords: ['Anch0r!Tide', 'Ph0ne-Cloud!7'], kept: [DE1, IMEI1, g4(ORDER)] },
  );
}
