import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const lines = (...rows) => rows.join('\n');
const LASTPASS_HEADER = 'url,username,password,totp,extra,name,grouping,fav';
const lastPassNote = (name, form) => lines(LASTPASS_HEADER, `http://sn,,,,"${form}",${name},,0`);

// What the program writes of its own ("Kind", a label, a title) never shows a value a
// file gives without naming it.
describe('text blocks: a line without a label', () => {
  it.each([
    [
      'the first line of an entry whose labels name no password is its password',
      lines('Mailb0x!Fern', 'login: helen@example.org', 'url: https://mail.example.org/', '', 'F0rge-Anvil#3', 'login: helen'),
      [
        d({ name: 'mail.example.org', username: 'helen@example.org', password: 'Mailb0x!Fern', url: 'https://mail.example.org/' }),
        d({ name: 'helen', username: 'helen', password: 'F0rge-Anvil#3' }),
      ],
    ],
    [
      'the first line of an entry whose labels name a password is a hidden field',
      lines('Old-Pass#7', 'login: ada', 'password: New-Pass#8', '', 'Title: Shop', 'login: bob'),
      [d({ name: 'ada', username: 'ada', password: 'New-Pass#8', fields: [f('Field', 'Old-Pass#7', true)] }), d({ name: 'Shop', username: 'bob' })],
    ],
    [
      "a line of a few words alone above the labels is the title when they name the entry's secret elsewhere or it is marked as one",
      lines(
        'Phone', 'PIN: 4821', 'PUK: 12345678', '',
        'Home WiFi', 'Network: Casa', 'Key: Wh1stle-Ferry-22', '',
        '## Router 2', 'user: admin', '',
        '[Router]', 'user: admin', '',
        'Amazon:', 'login: ada', '',
        'Amazon', 'Email: h@web.de', 'Password: Amaz0n!Prime', '',
        'Bank', 'Login: 77889900', 'PIN: 2231',
      ),
      [
        d({ name: 'Phone', fields: [f('PIN', '4821', true), f('PUK', '12345678', true)] }),
        d({ name: 'Home WiFi', fields: [f('Network', 'Casa'), f('Key', 'Wh1stle-Ferry-22', true)] }),
        d({ name: 'Router 2', username: 'admin' }),
        d({ name: 'Router', username: 'admin' }),
        d({ name: 'Amazon', username: 'ada' }),
        d({ name: 'Amazon', username: 'h@web.de', password: 'Amaz0n!Prime' }),
        // the file titles its blocks over their passwords ("Amazon"): "Bank" is a title too
        d({ name: 'Bank', username: '77889900', fields: [f('PIN', '2231', true)] }),
      ],
    ],
    [
      'else it is the password, as a store writes it first, a passphrase or a number',
      lines(
        'correct horse battery', 'login: bob', 'url: https://mail.example.com', '',
        '482913', 'login: bob', '',
        '482913', 'login: ada', 'password: Pw-2',
      ),
      [
        d({ name: 'mail.example.com', username: 'bob', password: 'correct horse battery', url: 'https://mail.example.com' }),
        d({ name: 'bob', username: 'bob', password: '482913' }),
        d({ name: 'ada', username: 'ada', password: 'Pw-2', fields: [f('Field', '482913', true)] }),
      ],
    ],
    [
      'in a file of one entry, as a store prints it, a title line over labels that name no password is the password',
      lines('Sparkasse', 'login: bob', 'PIN: 4821'),
      [d({ name: 'bob', username: 'bob', password: 'Sparkasse', fields: [f('PIN', '4821', true)] })],
    ],
    [
      'in a file of several entries it is their title, but for lower-case words',
      lines(
        'Doctor', 'phone: 0800 123 456', 'address: 1 High St', '',
        'Netflix', 'login: fam@x.com', 'PIN: 0415', '',
        'Stadtwerke', 'Kundennummer: 4471-0098', 'E-Mail: ada@example.de', '',
        'correct horse battery', 'login: bob',
      ),
      [
        d({ name: 'Doctor', fields: [f('phone', '0800 123 456'), f('address', '1 High St')] }),
        d({ name: 'Netflix', username: 'fam@x.com', fields: [f('PIN', '0415', true)] }),
        d({ name: 'Stadtwerke', username: 'ada@example.de', fields: [f('Kundennummer', '4471-0098', true)] }),
        d({ name: 'bob', username: 'bob', password: 'correct horse battery' }),
      ],
    ],
    [
      "a title line over labels that name no password is a title in a file whose blocks title their passwords so; a compound ending in a password's word names it",
      lines(
        'Zoom', 'Email: jane@x.com', 'Note: sign in with Google', '',
        'Gmail', 'Email: jane@gmail.com', 'Password: Gm4il-Sso!', '',
        'Sparkasse', 'Anmeldename: jd88123', 'Anmeldepasswort: Sp4rk!Anm',
      ),
      [
        d({ name: 'Zoom', username: 'jane@x.com', notes: 'sign in with Google' }),
        d({ name: 'Gmail', username: 'jane@gmail.com', password: 'Gm4il-Sso!' }),
        d({ name: 'Sparkasse', username: 'jd88123', password: 'Sp4rk!Anm' }),
      ],
    ],
    [
      'a code that stands for the password names it elsewhere; a PIN beside a user name does not',
      lines('Crédit Mutuel', 'Identifiant : 1234567', "Code d'accès : Cm!Acc-33", '', 'correct horse battery', 'login: bob', 'pin: 1234'),
      [
        d({ name: 'Crédit Mutuel', username: '1234567', fields: [f("Code d'accès", 'Cm!Acc-33', true)] }),
        d({ name: 'bob', username: 'bob', password: 'correct horse battery', fields: [f('pin', '1234', true)] }),
      ],
    ],
    [
      "a line a blank line under a label without a value is that label's, hidden, not the title of the labels under it",
      lines('Home WiFi', 'Network: CasaNet', 'Password:', '', 'Sunny Meadow', '', 'Email: ada@x.com', 'Password: Nf!2024x'),
      [
        d({ name: 'Home WiFi', fields: [f('Network', 'CasaNet'), f('Field', 'Sunny Meadow', true)] }),
        d({ name: 'ada@x.com', username: 'ada@x.com', password: 'Nf!2024x' }),
      ],
    ],
    [
      'a title line a blank line above its labels is their title, in a file parted by dashes too; a PIN there is no title',
      lines(
        'Netflix', '', 'Email: bob@mail.example', 'Password: Nf!lix1', '', 'Hulu', '', 'Email: bob@mail.example', 'Password: Hu!lu22', '',
        'PIN 4821', '', 'Email: ada@mail.example', 'Password: Pw-3',
      ),
      [
        d({ name: 'Netflix', username: 'bob@mail.example', password: 'Nf!lix1' }),
        d({ name: 'Hulu', username: 'bob@mail.example', password: 'Hu!lu22', fields: [f('Field', 'PIN 4821', true)] }),
        d({ name: 'ada@mail.example', username: 'ada@mail.example', password: 'Pw-3' }),
      ],
    ],
    [
      'in a file parted by dashes, a title line after a blank line starts an entry',
      lines(
        '[Router]', 'user: admin', 'password: Rt!pass1', '', 'Amazon:', 'Login: ada', 'Password: Am!pass2', '---',
        'Title: Bank', 'Password: pw-1', '', 'Shop', '', 'Login: bob', 'Password: Sh!pass3', '---',
        'Title: Mail', 'Password: pw-4', '', 'Office', 'Login: hm',
      ),
      [
        d({ name: 'Router', username: 'admin', password: 'Rt!pass1' }),
        d({ name: 'Amazon', username: 'ada', password: 'Am!pass2' }),
        d({ name: 'Bank', password: 'pw-1' }),
        d({ name: 'Shop', username: 'bob', password: 'Sh!pass3' }),
        d({ name: 'Mail', username: 'hm', password: 'pw-4', fields: [f('Field', 'Office', true)] }),
      ],
    ],
    [
      'a title in lenticular brackets, a kind of entry whose labels name no title, labels in a list',
      lines(
        '【支付宝】', '账号：ada@example.cn', '登录密码：Zfb-Lan!88', '',
        'Bank card', 'Number: 4111 1111', 'PIN: 6183', '',
        '## Router', '- user: admin', '- password: R0uter!Ada',
      ),
      [
        d({ name: '支付宝', username: 'ada@example.cn', password: 'Zfb-Lan!88' }),
        d({ name: 'Bank card', fields: [f('Number', '4111 1111', true), f('PIN', '6183', true)] }),
        d({ name: 'Router', username: 'admin', password: 'R0uter!Ada' }),
      ],
    ],
    [
      'lines that each name a login and its password are an entry each, a title before the first label or not',
      lines('Facebook Login: ana@mail.example Password: Saudade#99', 'Login: ana_silva Password: insta gram', 'Twitter Login: anasilva Senha: tw!tter'),
      [
        d({ name: 'Facebook', username: 'ana@mail.example', password: 'Saudade#99' }),
        d({ name: 'ana_silva', username: 'ana_silva', password: 'insta gram' }),
        d({ name: 'Twitter', username: 'anasilva', password: 'tw!tter' }),
      ],
    ],
    [
      'a file of one line that names a login and its password',
      lines('Login: k@gmx.example Password: Kaffee & Kuchen'),
      [d({ name: 'k@gmx.example', username: 'k@gmx.example', password: 'Kaffee & Kuchen' })],
    ],
    [
      "a note of a few labels, a key's armour or a phrase under a label alone, is one entry",
      lines(
        'Server key', 'user: backup', 'password: bkp-2024', '-----BEGIN OPENSSH PRIVATE KEY-----', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW',
        'QyNTUxOQAAACBqYxFakeKeyDataForTestingOnly0123456789abcdefAAAAAAAAAAAAA', '-----END OPENSSH PRIVATE KEY-----',
      ),
      [
        d({
          name: 'Server key', username: 'backup', password: 'bkp-2024',
          fields: [f('Field', '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\nQyNTUxOQAAACBqYxFakeKeyDataForTestingOnly0123456789abcdefAAAAAAAAAAAAA\n-----END OPENSSH PRIVATE KEY-----', true)],
        }),
      ],
    ],
    [
      'a phrase under a label alone is one value',
      lines('Ledger Nano', 'PIN: 739182', 'Recovery phrase:', '1. orbit 2. velvet 3. harbor 4. crisp', '5. lemon 6. vivid 7. anchor 8. hollow'),
      [d({ name: 'Ledger Nano', fields: [f('PIN', '739182', true), f('Recovery phrase', '1. orbit 2. velvet 3. harbor 4. crisp\n5. lemon 6. vivid 7. anchor 8. hollow', true)] })],
    ],
    [
      "gopass's command above an entry names its path; the line under it is the password, whole",
      lines(
        'gopass show websites/ebay.com', 'Secret: websites/ebay.com', '', 'eBay:2019 ! pw', 'username: kathi', '',
        'gopass show websites/shop.de', 'Kl€in anzeigen', 'username: km',
      ),
      [
        d({ name: 'ebay.com', group: 'websites', username: 'kathi', password: 'eBay:2019 ! pw' }),
        d({ name: 'shop.de', group: 'websites', username: 'km', password: 'Kl€in anzeigen' }),
      ],
    ],
    [
      "a title after a list heading's mark; an ID and a mail name the user name",
      lines('■メルカリ', 'メール：ken@example.jp', 'パスワード：merukari pw', '', '【楽天】', 'ID：tanaka_h', 'パスワード：Raku10!pw'),
      [
        d({ name: 'メルカリ', username: 'ken@example.jp', password: 'merukari pw' }),
        d({ name: '楽天', username: 'tanaka_h', password: 'Raku10!pw' }),
      ],
    ],
    [
      'under a title before a colon, a label the reader knows may stand before a blank',
      lines('Amazon:', 'email ada@gmail.com', 'pw Ama:Zon Uk3', '', 'Netflix:', 'user ada', 'pw N3t&Chill', 'profile Ada, kids'),
      [
        d({ name: 'Amazon', username: 'ada@gmail.com', password: 'Ama:Zon Uk3' }),
        d({ name: 'Netflix', username: 'ada', password: 'N3t&Chill', fields: [f('Field', 'profile Ada, kids', true)] }),
      ],
    ],
    [
      "a time of day starts no label; a number's label does",
      lines('Title: Bank', 'Username: ada', 'Password: pw-1', 'Ref 2:5678', 'Comment: ask Tom', 'Call at 10:30 tomorrow'),
      [d({ name: 'Bank', username: 'ada', password: 'pw-1', notes: 'ask Tom\nCall at 10:30 tomorrow', fields: [f('Ref 2', '5678', true)] })],
    ],
    [
      "a secret's number takes no line under it; a code a line does",
      lines('Bank', 'Login: 77889900', 'PIN: 2231', 'Hotline 069 910', '', 'Title: Forge', 'Recovery code: a1b2-c3d4', 'e5f6-a7b8'),
      [
        d({ name: 'Bank', username: '77889900', fields: [f('PIN', '2231', true), f('Field', 'Hotline 069 910', true)] }),
        d({ name: 'Forge', fields: [f('Recovery code', 'a1b2-c3d4\ne5f6-a7b8', true)] }),
      ],
    ],
    [
      'a line that mixes letters with digits or signs is no title; under a title label a title line is kept hidden',
      lines(
        'sunshine88', 'login: ada', 'url: https://x.example', '',
        'Kq8#river', 'Key: Wh1stle', '',
        'Amazon:', 'Title: Shop', 'password: pw-3',
      ),
      [
        d({ name: 'x.example', username: 'ada', password: 'sunshine88', url: 'https://x.example' }),
        d({ password: 'Kq8#river', name: 'Untitled', fields: [f('Key', 'Wh1stle', true)] }),
        d({ name: 'Shop', password: 'pw-3', fields: [f('Field', 'Amazon:', true)] }),
      ],
    ],
    [
      'a title before a colon alone in its paragraph is kept out of sight',
      lines('Title: Bank', 'Username: ada', 'Password: pw-1', '', 'Amazon:', '', 'Title: Shop', 'Username: bob'),
      [d({ name: 'Bank', username: 'ada', password: 'pw-1', fields: [f('Field', 'Amazon:', true)] }), d({ name: 'Shop', username: 'bob' })],
    ],
    [
      'a heading that names no kind of entry is a hidden field',
      lines('Tr0ub4dor&3', '', 'Title: Bank', 'Username: ada', 'Password: pw-1'),
      [d({ name: 'Bank', username: 'ada', password: 'pw-1', fields: [f('Heading', 'Tr0ub4dor&3', true)] })],
    ],
    [
      'after an address it is a hidden field of its own',
      lines('Title: Forge', 'url: https://forge.example', 'k33p-0ut!', 'password: pw-1'),
      [d({ name: 'Forge', url: 'https://forge.example', password: 'pw-1', fields: [f('Field', 'k33p-0ut!', true)] })],
    ],
    [
      'after a user name it is a hidden field of its own',
      lines('Title: Forge', 'Username: ada', 'Tidal-Owl-84', 'url: https://forge.example'),
      [d({ name: 'Forge', username: 'ada', url: 'https://forge.example', fields: [f('Field', 'Tidal-Owl-84', true)] })],
    ],
    [
      'after a password it is a hidden field of its own, the password kept as written',
      lines('Title: Forge', 'Password: pw-1', 'r3c0very-9'),
      [d({ name: 'Forge', password: 'pw-1', fields: [f('Field', 'r3c0very-9', true)] })],
    ],
    [
      'an otpauth line is the one-time password',
      lines('Title: Forge', 'url: https://forge.example', 'otpauth://totp/Forge:helen?secret=GEZDGNBVGY3TQOJQ&issuer=Forge', 'password: pw-1'),
      [d({ name: 'Forge', url: 'https://forge.example', password: 'pw-1', totp: 'GEZDGNBVGY3TQOJQ' })],
    ],
    [
      'a paragraph between two entries belongs to the one before it, hidden',
      lines('Title: Bank', 'Username: ada', 'Password: pw-1', '', 'PIN 4821', '', 'Title: Shop', 'Username: bob', 'Password: pw-2'),
      [
        d({ name: 'Bank', username: 'ada', password: 'pw-1', fields: [f('Field', 'PIN 4821', true)] }),
        d({ name: 'Shop', username: 'bob', password: 'pw-2' }),
      ],
    ],
    [
      "a paragraph after an entry's note goes on with the note",
      lines('Title: Bank', 'Username: ada', 'Notes: call first', '', 'ask for Jo', '', 'Title: Shop', 'Username: bob'),
      [d({ name: 'Bank', username: 'ada', notes: 'call first\n\nask for Jo' }), d({ name: 'Shop', username: 'bob' })],
    ],
  ])('%s', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });
});

describe('text blocks: labels', () => {
  it.each([
    [
      'a label without a blank after its colon',
      lines('Title: Bank', 'Username: ada', 'PIN:4321', 'Password: pw-1'),
      [d({ name: 'Bank', username: 'ada', password: 'pw-1', fields: [f('PIN', '4321', true)] })],
    ],
    [
      'a security question as a label',
      lines('Title: Bank', 'Username: ada', 'What was the name of the street you grew up on?: Rex the dog', 'Password: pw-1'),
      [
        d({
          name: 'Bank',
          username: 'ada',
          password: 'pw-1',
          fields: [f('What was the name of the street you grew up on?', 'Rex the dog', true)],
        }),
      ],
    ],
    [
      'a full-width colon ends a label as a colon does',
      lines('网站：example.cn', '用户名：ada', '密码：Mi:ma-88', '', '网站：shop.cn', '用户名：bob', '密码：Gou-Wu#2', 'PIN：4821'),
      [
        d({ name: 'example.cn', url: 'example.cn', username: 'ada', password: 'Mi:ma-88' }),
        d({ name: 'shop.cn', url: 'shop.cn', username: 'bob', password: 'Gou-Wu#2', fields: [f('PIN', '4821', true)] }),
      ],
    ],
    [
      'a line of several labels is parted at each label the reader knows',
      lines('Title: Gmail', 'Login: ada@gmail.com Password: Gm99!!xx', 'url: https://mail.google.com  User Name: ada  PIN:1234'),
      [
        d({
          name: 'Gmail',
          username: 'ada@gmail.com',
          password: 'Gm99!!xx',
          url: 'https://mail.google.com',
          fields: [f('User Name', 'ada'), f('PIN', '1234', true)],
        }),
      ],
    ],
    [
      'a colon inside a value parts it only before a label the reader knows',
      lines('Title: Bank', 'Notes: meet at 10:30 with Jo: ok', 'Login: ada smith password: Gm99 x'),
      [d({ name: 'Bank', username: 'ada smith', password: 'Gm99 x', notes: 'meet at 10:30 with Jo: ok' })],
    ],
    [
      "a label that ends in its language's password word names the password when no other label does; an old one's does not",
      lines(
        '【みずほ銀行】', 'お客さま番号：3029417755', 'ログインパスワード：Mizuho#Direct7', '第2暗証番号：8163', '',
        'Router', 'user: admin', 'Admin password: Rt!pass1', '',
        'Mail', 'login: ada', 'Old password: Ml!old2', 'Password: Ml!new3',
        '', 'Shop', 'login: bob', 'Passwort alt: Sh!old4',
      ),
      [
        d({ name: 'みずほ銀行', password: 'Mizuho#Direct7', fields: [f('お客さま番号', '3029417755', true), f('第2暗証番号', '8163', true)] }),
        d({ name: 'Router', username: 'admin', password: 'Rt!pass1' }),
        d({ name: 'Mail', username: 'ada', password: 'Ml!new3', fields: [f('Old password', 'Ml!old2', true)] }),
        d({ name: 'Shop', username: 'bob', fields: [f('Passwort alt', 'Sh!old4', true)] }),
      ],
    ],
    [
      "a question's value that goes on past its question mark holds its answer, hidden",
      lines('Title: Bank', 'Username: ada', 'security question: What was the name of your first car? -> Corolla', 'Question: First pet?', 'Frage: Wo? Berlin'),
      [
        d({
          name: 'Bank',
          username: 'ada',
          fields: [
            f('security question', 'What was the name of your first car? -> Corolla', true),
            f('Question', 'First pet?'),
            f('Frage', 'Wo? Berlin', true),
          ],
        }),
      ],
    ],
    [
      "a secret's value is kept whole, a label inside it or not",
      lines('Title: Bank', 'Login: ada Password: my pass: word url: x', 'PIN: 12 login: 34'),
      [d({ name: 'Bank', username: 'ada', password: 'my pass: word url: x', fields: [f('PIN', '12 login: 34', true)] })],
    ],
    [
      'a label of no value that names nothing known is kept as written, hidden; a known one of no value is left out',
      lines('Title: Build server', 'Shared server login for the team:', 'E-mail:', 'user: ci', 'password: Ci!Build-42'),
      [d({ name: 'Build server', username: 'ci', password: 'Ci!Build-42', fields: [f('Field', 'Shared server login for the team:', true)] })],
    ],
  ])('%s', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });
});

// Dumps of a password store and KeePassX's text export.
describe('text dumps of password stores', () => {
  it.each([
    [
      'a path above each entry, bare or marked, is its title and folder; the line under it its password',
      lines(
        'Email/mail.example.org',
        'Mailb0x!Fern',
        'login: helen@example.org',
        '',
        '== Dev/forge.example.dev',
        'F0rge-Anvil#3',
        'login: helen',
        '',
        '[Home/net/router]',
        'Rout3r-Admin!Q',
        'user: admin',
        'wpa key: tidal-OWL-84-lantern',
        '',
        'web/shop.example:',
        'Sh0p-Pw!',
        'login: bob',
      ),
      [
        d({ name: 'mail.example.org', group: 'Email', username: 'helen@example.org', password: 'Mailb0x!Fern' }),
        d({ name: 'forge.example.dev', group: 'Dev', username: 'helen', password: 'F0rge-Anvil#3' }),
        d({ name: 'router', group: 'Home/net', username: 'admin', password: 'Rout3r-Admin!Q', fields: [f('wpa key', 'tidal-OWL-84-lantern', true)] }),
        d({ name: 'shop.example', group: 'web', username: 'bob', password: 'Sh0p-Pw!' }),
      ],
    ],
    [
      'the line under a path is the password whole, a colon in it or not',
      lines('Email/mail.example.org', 'correct:horse', 'login: helen@example.org', '', '[Dev/forge]', 'Kq8:river https://x', 'login: helen'),
      [
        d({ name: 'mail.example.org', group: 'Email', username: 'helen@example.org', password: 'correct:horse' }),
        d({ name: 'forge', group: 'Dev', username: 'helen', password: 'Kq8:river https://x' }),
      ],
    ],
    [
      "an entry at the top of a store's dump is named by its path, a colon after it or not",
      lines('Email/mail.example.org', 'Mailb0x!Fern', 'login: helen', '', 'github.com', 'Gh-Pass!1', 'login: ada', '', 'gitlab.com:', 'Tz:9-Lab', 'login: bob'),
      [
        d({ name: 'mail.example.org', group: 'Email', username: 'helen', password: 'Mailb0x!Fern' }),
        d({ name: 'github.com', username: 'ada', password: 'Gh-Pass!1' }),
        d({ name: 'gitlab.com', username: 'bob', password: 'Tz:9-Lab' }),
      ],
    ],
    [
      "a store's dump: entries at its top, a path with blanks, gopass's line between the password and its body",
      lines(
        'github.com', 'Gh!pass99', 'login: bob', 'url: https://github.com', '',
        'gmail', 'correct horse', 'login: bob', '',
        'Personal/My Bank', 'Bank!pass9', 'login: ada', '',
        'gopass show websites/ebay.com', 'Secret: websites/ebay.com', '', 'Eb!pass42', '---', 'login: kathi', 'url: https://ebay.com',
      ),
      [
        d({ name: 'github.com', username: 'bob', password: 'Gh!pass99', url: 'https://github.com' }),
        d({ name: 'gmail', username: 'bob', password: 'correct horse' }),
        d({ name: 'My Bank', group: 'Personal', username: 'ada', password: 'Bank!pass9' }),
        d({ name: 'ebay.com', group: 'websites', username: 'kathi', password: 'Eb!pass42', url: 'https://ebay.com' }),
      ],
    ],
    [
      "in a store's dump the line under a path is the password whole, a label in it or not, when a later line names that label's value",
      lines('Email/gmail.com', 'user:Gmail99', 'login: bob', '', 'Work/vpn', 'Vpn!pass7', 'login: al', '', '[Work/db]', 'url: https://db.example', 'login: hm'),
      [
        d({ name: 'gmail.com', group: 'Email', username: 'bob', password: 'user:Gmail99' }),
        d({ name: 'vpn', group: 'Work', username: 'al', password: 'Vpn!pass7' }),
        d({ name: 'db', group: 'Work', username: 'hm', url: 'https://db.example' }),
      ],
    ],
    [
      "the line under a path is the password whole though a one-time password's name stands before its colon; with a seed it is that label",
      lines(
        'forge/router:', 'Sxp842FaGrkC9:hq9', 'login: helen', '',
        'github.com', 'Gh2fa:x7', 'login: bob', '',
        '== Dev/mail', '2FA: JBSW Y3DP EHPK 3PXP', 'login: helen',
      ),
      [
        d({ name: 'router', group: 'forge', username: 'helen', password: 'Sxp842FaGrkC9:hq9' }),
        d({ name: 'github.com', username: 'bob', password: 'Gh2fa:x7' }),
        d({ name: 'mail', group: 'Dev', username: 'helen', totp: 'JBSWY3DPEHPK3PXP' }),
      ],
    ],
    [
      'gopass\'s body under its path, without a blank line above the password',
      lines('websites/shop.de', 'Sh0p!pw', '---', 'username: km', '---', 'Title: Notes', 'Password: pw-2'),
      [d({ name: 'shop.de', group: 'websites', username: 'km', password: 'Sh0p!pw' }), d({ name: 'Notes', password: 'pw-2' })],
    ],
    [
      "the first line of a store's entry stays its password; a label naming another's fills the slot only when it is empty",
      lines('Wp-Adm1n!', 'user: admin', 'db password: Db-Wp-Pass!'),
      [d({ name: 'admin', username: 'admin', password: 'Wp-Adm1n!', fields: [f('db password', 'Db-Wp-Pass!', true)] })],
    ],
    [
      'in a file of passwords on first lines, a password with a slash over a label is no path',
      lines('Kr4ut-Feld!Posteo', 'login: helen', '', 'Ledger#Owl58', 'login: hm', '', 'Kr4ut/Feld', 'PIN: 1234', 'login: bob'),
      [
        d({ name: 'helen', username: 'helen', password: 'Kr4ut-Feld!Posteo' }),
        d({ name: 'hm', username: 'hm', password: 'Ledger#Owl58' }),
        d({ name: 'bob', username: 'bob', password: 'Kr4ut/Feld', fields: [f('PIN', '1234', true)] }),
      ],
    ],
    [
      'a marked path over a known label has no password line; an otpauth line under a path is the one-time password',
      lines('[Home/router]', 'user: admin', 'password: Rout3r!Q', '', '== Dev/mail', 'otpauth://totp/Mail:helen?secret=GEZDGNBVGY3TQOJQ', 'login: helen'),
      [
        d({ name: 'router', group: 'Home', username: 'admin', password: 'Rout3r!Q' }),
        d({ name: 'mail', group: 'Dev', username: 'helen', totp: 'GEZDGNBVGY3TQOJQ' }),
      ],
    ],
    [
      "KeePassX: a group line is the folder of the blocks under it, a comment's indented lines go on with it",
      lines(
        '*** Group: Internet ***',
        '',
        '  Title:    Forge',
        '  Username: helen',
        '  Url:      https://forge.example.dev/',
        '  Password: F0rge-Anvil#3',
        '  Comment:  dev account',
        '            Backup: codes in the safe',
        '',
        '*** Group: eMail ***',
        '',
        '  Title:    Example Mail',
        '  Username: helen@example.org',
        '  Password: Mailb0x!Fern',
        '  Comment:  ',
      ),
      [
        d({
          name: 'Forge',
          group: 'Internet',
          username: 'helen',
          url: 'https://forge.example.dev/',
          password: 'F0rge-Anvil#3',
          notes: 'dev account\n            Backup: codes in the safe',
        }),
        d({ name: 'Example Mail', group: 'eMail', username: 'helen@example.org', password: 'Mailb0x!Fern' }),
      ],
    ],
    [
      "KeePassX: a line under a comment whose label names a secret is a hidden field, the comment going on after it",
      lines(
        '*** Group: Phone ***',
        '',
        '  Title:    SIM',
        '  Password: Sim-Lock#1',
        '  Comment:  spare SIM',
        '            PIN: 4821',
        '            in the drawer',
        '            Shop: corner store',
      ),
      [
        d({
          name: 'SIM',
          group: 'Phone',
          password: 'Sim-Lock#1',
          notes: 'spare SIM\n            in the drawer\n            Shop: corner store',
          fields: [f('PIN', '4821', true)],
        }),
      ],
    ],
  ])('%s', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });
});

// LastPass's secure notes and a CSV fields column are read by the same rule.
describe('lines of a form or a fields cell', () => {
  it.each([
    [
      "a label a LastPass note's kind does not list is a field of its own",
      lastPassNote('Visa', 'NoteType:Credit Card\nNumber:4111111111111111\nExpiration Date:March,2027\nCard PIN:4321\nNotes:'),
      [
        d({
          name: 'Visa',
          fields: [f('Kind', 'Credit Card'), f('Number', '4111111111111111', true), f('Expiration Date', 'March,2027'), f('Card PIN', '4321', true)],
        }),
      ],
    ],
    [
      'a line without a label after a shown value of a LastPass note is a hidden field',
      lastPassNote('DB', 'NoteType:Server\nHostname:db1.example.com\nH0st-Secret!\nUsername:root\nNotes:'),
      [d({ name: 'DB', url: 'db1.example.com', username: 'root', fields: [f('Kind', 'Server'), f('Field', 'H0st-Secret!', true)] })],
    ],
    [
      'recovery codes of several lines in a fields cell stay one hidden value',
      lines('name,fields', 'GitHub,"Recovery codes: 1a2b-3c4d\n5e6f-7a8b\n9c0d-1e2f\nEmail: ada@example.org"'),
      [d({ name: 'GitHub', username: 'ada@example.org', fields: [f('Recovery codes', '1a2b-3c4d\n5e6f-7a8b\n9c0d-1e2f', true)] })],
    ],
    [
      "a key's lines in a fields cell stay the key's, a line of the label shape among them",
      lines('name,fields', 'Deploy,"Deploy key: -----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXk\nProc-Type: 4,ENCRYPTED\n-----END OPENSSH PRIVATE KEY-----"'),
      [
        d({
          name: 'Deploy',
          fields: [
            f('Deploy key', '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXk\nProc-Type: 4,ENCRYPTED\n-----END OPENSSH PRIVATE KEY-----', true),
          ],
        }),
      ],
    ],
  ])('%s', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });
});

// Which reader a file goes to.
describe('what a file is read as', () => {
  const keepassCsv = lines(
    '"Account","Login Name","Password","Web Site","Comments"',
    '"Server","root","pw-1","","Host: db1',
    'User: admin',
    'Password: Secret-1"',
    '"NAS","ada","pw-2","","Host: nas"',
  );
  it.each([
    ['a CSV whose first line is split into cells, whatever its cells hold', keepassCsv, 'KeePass (CSV)', 2],
    ['a headerless CSV whose first title begins with a bracket', lines('[draft] Mail,ada,pw-1', '[old] Bank,bob,pw-2'), 'CSV', 2],
    ['JSON under comments of its own', lines('// my logins', '/* kept by hand */', '[{"title":"Mail","password":"pw-1"}]'), 'JSON', 1],
    [
      'a file of otpauth lines',
      lines('otpauth://totp/GitHub:ada?secret=JBSWY3DPEHPK3PXP', 'otpauth://totp/Shop:bob?secret=KRUGS4ZANFZSAYLO'),
      'otpauth (TXT)',
      2,
    ],
    [
      "seeds of authenticators, an account's a line",
      lines('GitHub 2FA: JBSW Y3DP EHPK 3PXP', '', 'AWS root MFA seed: gezd gnbv gy3t qojq', 'Discord authenticator key: krsx-g5ct-mvrx-ezlu'),
      'One-time password seeds (TXT)',
      3,
    ],
    ["one account's seeds, a line each", lines('GitHub 2FA: JBSW Y3DP EHPK 3PXP', 'GitHub 2FA: KRSX G5CT MVRX EZLU'), 'CSV', 2],
    ['a seed among other lines', lines('GitHub 2FA: JBSW Y3DP EHPK 3PXP', 'AWS 2FA: KRSX G5CT MVRX EZLU', 'user: ada'), 'Text (label: value)', 1],
    [
      "seeds among other secrets and otpauth addresses, an account's a line",
      lines('GitHub 2FA: JBSW Y3DP EHPK 3PXP', 'otpauth://totp/GitLab:alice?secret=MFRGGZDFMZTWQ2LK', 'Okta backup code: 8842-1937'),
      'One-time password seeds (TXT)',
      3,
    ],
    ['secrets of accounts without a seed', lines('Okta backup code: 8842-1937', 'Guest Wi-Fi password: Blue-Pie-7'), 'CSV', 2],
    ['a title line over labels naming secrets', lines('Phone', 'PIN: 4821', 'PUK: 12345678'), 'Text (label: value)', 1],
    [
      'title lines over labels one of which names a secret',
      lines('Home WiFi', 'Network: Casa', 'Key: Wh1stle-Ferry-22', '', 'Office', 'Network: Corp', 'Key: Desk-Lamp-7'),
      'Text (label: value)',
      2,
    ],
    [
      'a label/value CSV written down, an entry starting again at its first label',
      lines('Title,Bank', 'Username,ada', 'PIN,4821', 'Title,Shop', 'Password,pw-2'),
      'CSV',
      2,
    ],
  ])('%s', (_, text, format, count) => {
    const result = parseImportText(text);
    expect([result.format, result.items.length]).toEqual([format, count]);
  });

  it("a list of seeds is an item an account, named by its line's label, its seed in the slot", () => {
    const text = lines('GitHub 2FA: JBSW Y3DP EHPK 3PXP', 'AWS root MFA seed: gezd gnbv gy3t qojq');
    expect(parseImportText(text).items).toEqual([
      d({ name: 'GitHub 2FA', totp: 'JBSWY3DPEHPK3PXP' }),
      d({ name: 'AWS root MFA seed', totp: 'GEZDGNBVGY3TQOJQ' }),
    ]);
  });

  it('a headerless label/value CSV whose first entry is of column words keeps that entry', () => {
    const text = lines('Login,Username,user,Password,password', 'Gmail,Username,ada@gmail.com,Password,Gm4il!pw');
    expect(parseImportText(text).items[0]).toEqual(d({ name: 'Login', username: 'user', password: 'password' }));
  });

  it.each([
    ['a file name without its folder and extension', 'C:\\keys\\gitlab.codes.txt', 'gitlab.codes'],
    ['no file name', undefined, 'Recovery codes'],
  ])('a file of recovery codes without a title line is titled by %s', (_, fileName, name) => {
    const text = lines('ada@example.org', 'a1b2c-3d4e5', 'f6a7b-8c9d0', '2e4f6-a8b0c', '9d7e5-c3b1a');
    expect(parseImportText(text, fileName).items.map((item) => [item.name, item.username])).toEqual([[name, 'ada@example.org']]);
  });

  // as before: only text that begins as JSON does is refused as broken JSON
  it('text that begins as JSON and does not parse is still broken JSON', () => {
    expect(parseImportText('{"items": [').warnings).toEqual(['The file looks like JSON but could not be parsed.']);
  });
});
