// Password Safe's "Export to plain text": tab-separated; the first column holds the
// group path (dots between levels), a slash and the title; the History column packs
// old passwords after a "1 mm nn" prefix; notes have their line breaks written as "»".
const HEAD =
  'Group/Title\tUsername\tPassword\tURL\tAutoType\tCreated Time\tPassword Modified Time\tLast Access Time\tPassword Expiry Date\tPassword Expiry Interval\tRecord Modified Time\tPassword Policy\tPassword Policy Name\tHistory\tRun Command\tDCA\tShift+DCA\te-mail\tProtected\tSymbols\tKeyboard Shortcut\tNotes\n';
const row = (cells) => `${cells.join('\t')}\n`;
const blank = (n) => Array(n).fill('');

export default function write(add) {
  add(
    'passwordsafe/history.txt',
    HEAD +
      row(['Banking.Online/Harbour Savings', 'cust77120', 'Anch0r!Tide', 'https://online.harbour.example/', '', '2021/03/04 10:11:12', '2024/06/01 09:00:00', '', '', '0', '2024/06/01 09:00:00', '', '', '1 03 02 2021/03/04 10:11:12 000b Kq8#wLmz2Xa 2022/01/09 08:00:00 0009 Zp4!rTyu7', '', '-1', '-1', 'helen@example.org', 'N', '', '', 'Memorable word: lighthouse»Phone banking PIN: 6402']) +
      row(['Email/Example Mail', 'helen@example.org', 'Mailb0x!Fern', 'https://mail.example.org/', '', '2020/01/01 00:00:00', '2023/02/02 12:00:00', '', '', '0', '', '', '', '1 05 01 2020/01/01 00:00:00 000a OldMail#01', '', '-1', '-1', '', 'N', '', '', '']) +
      row(['Servers.Home/NAS', 'admin', 'N4s-Disk$Owl', 'https://192.168.1.20:5001/', '', '2022/05/05 05:05:05', '2022/05/05 05:05:05', '', '', '0', '', '', '', '0 03 00', '', '-1', '-1', '', 'N', '', '', 'Admin page only on the LAN']),
    {
      entries: 3,
      secrets: ['Kq8#wLmz2Xa', 'Zp4!rTyu7', 'OldMail#01'],
      passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'N4s-Disk$Owl'],
    },
    { eol: '\r\n' },
  );
  add(
    'passwordsafe/dotted-groups.txt',
    HEAD +
      row(['Work.Clients.Acme/VPN', 'hmarsh', 'Acme-VPN»Key1', 'vpn.acme.example', '\\u\\t\\p\\n', ...blank(8), '', ...blank(7), '']) +
      row(['Work.Clients.Acme/Jira', 'helen.marsh@acme.example', 'J1ra-Tickets!', 'https://acme.example/jira', '', ...blank(8), '', ...blank(7), '']) +
      row(['Personal/Library card', '2049931', '8830', '', '', ...blank(8), '', ...blank(7), 'Card PIN is the password']),
    { entries: 3, passwords: ['Acme-VPN»Key1', 'J1ra-Tickets!', '8830'] },
    { eol: '\r\n' },
  );
  add(
    'passwordsafe/unicode-notes.txt',
    HEAD +
      row(['Reisen/Lufthansa Miles', '992003418822', 'Kranich#Flug7', 'https://www.miles-and-more.example/', '', ...blank(8), '', ...blank(7), 'Kartennummer 992003418822»PIN: 4417']) +
      row(['Reisen/Deutsche Bahn', 'helen@example.org', 'Zugfahrt-ÄÖÜ9', 'https://www.bahn.example/', '', ...blank(8), '1 03 01 2023/07/07 07:07:07 000b AlteBahn#23', ...blank(7), '']),
    { entries: 2, secrets: ['AlteBahn#23'], passwords: ['Kranich#Flug7', 'Zugfahrt-ÄÖÜ9'] },
    { eol: '\r\n' },
  );
}
