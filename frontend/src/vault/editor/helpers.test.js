import { describe, expect, it } from 'vitest';
import { cardBrand, formatCardNumber, maskedCardLine } from './cards.js';
import { certFileName } from './certs.js';
import { formatTimestamp, relativeTime } from './format.js';
import { applyLocation, isReadOnly, locationOptions, locationText, locationValue } from './location.js';
import { auditIcon, auditLabel } from './audit.js';
import { draftDiffers } from './drafts.js';
import { newItemTemplate } from '../itemTypes.js';

describe('cardBrand', () => {
  it.each([
    ['4111 1111 1111 1111', 'Visa'],
    ['4', 'Visa'],
    ['5105105105105100', 'Mastercard'],
    ['5599', 'Mastercard'],
    ['2221000000000009', 'Mastercard'],
    ['2720', 'Mastercard'],
    ['2100', ''],
    ['2800', ''],
    ['5000', ''],
    ['5600', ''],
    ['3782 822463 10005', 'Amex'],
    ['34', 'Amex'],
    ['6011111111111117', 'Discover'],
    ['6500', 'Discover'],
    ['6440', 'Discover'],
    ['6490', 'Discover'],
    ['6430', ''],
    ['6221', 'Discover'],
    ['3000', 'Diners'],
    ['3050', 'Diners'],
    ['3060', ''],
    ['3600', 'Diners'],
    ['3800', 'Diners'],
    ['3900', 'Diners'],
    ['3530111333300000', 'JCB'],
    ['1234', ''],
    ['', ''],
    ['ab-4c', 'Visa'],
    [undefined, ''],
  ])('%j is %j', (number, brand) => {
    expect(cardBrand(number)).toBe(brand);
  });
});

describe('formatCardNumber', () => {
  it.each([
    ['4111111111111111', '4111 1111 1111 1111'],
    ['4111-1111-1111-1111', '4111 1111 1111 1111'],
    ['4111111111111111123', '4111 1111 1111 1111 123'],
    ['41111', '4111 1'],
    ['', ''],
    ['378282246310005', '3782 822463 10005'],
    ['3782822463100059', '3782 822463 10005'],
    ['3782822', '3782 822'],
    ['3782', '3782'],
    ['378', '378'],
    ['34 12345 6', '3412 3456'],
  ])('%j is grouped as %j', (number, grouped) => {
    expect(formatCardNumber(number)).toBe(grouped);
  });

  it.each([
    ['4111111111111234', '•••• •••• •••• 1234'],
    ['12', '•••• •••• •••• 12'],
    ['', '•••• •••• •••• ••••'],
    ['no digits', '•••• •••• •••• ••••'],
  ])('the card picture shows %j as %j', (number, line) => {
    expect(maskedCardLine(number)).toBe(line);
  });
});

describe('certFileName', () => {
  it.each([
    ['Ma clé', 'pem', 'Ma_cl_.pem'],
    ['  api.example.com  ', 'der', 'api.example.com.der'],
    ['', 'pem', 'certificate.pem'],
    ['   ', 'pfx', 'certificate.pfx'],
    [undefined, 'pem', 'certificate.pem'],
    ['web server', 'ca-bundle.pem', 'web_server.ca-bundle.pem'],
    ['a/../b', 'pem', 'a_.._b.pem'],
    ['x  &&  y', 'p12', 'x_y.p12'],
    ['ok_name-1.2', 'pem', 'ok_name-1.2.pem'],
  ])('%j with %j saves as %j', (name, ext, file) => {
    expect(certFileName(name, ext)).toBe(file);
  });
});

describe('relativeTime', () => {
  const now = Date.UTC(2026, 5, 15, 12, 0, 0);
  const ago = (s) => now - s * 1000;
  it.each([
    [0, 'just now'],
    [44, 'just now'],
    [44.9, 'just now'],
    [45, '1m ago'],
    [89, '1m ago'],
    [90, '2m ago'],
    [3599, '60m ago'],
    [3600, '1h ago'],
    [5399, '1h ago'],
    [5400, '2h ago'],
    [86399, '24h ago'],
    [86400, '1d ago'],
    [129600, '2d ago'],
    [604799, '7d ago'],
  ])('%s s ago reads %j', (s, text) => {
    expect(relativeTime(ago(s), now)).toBe(text);
  });

  it('gives the local date from 7 days on', () => {
    expect(relativeTime(ago(604800), now)).toBe(new Date(ago(604800)).toLocaleDateString());
  });

  it.each([
    ['a date-time text', new Date(ago(120)).toISOString(), '2m ago'],
    ['decimal milliseconds', String(ago(7200)), '2h ago'],
    ['garbage', 'not a date', ''],
    ['null', null, ''],
    ['empty text', '', ''],
  ])('reads %s', (_, value, text) => {
    expect(relativeTime(value, now)).toBe(text);
  });
});

describe('formatTimestamp', () => {
  it.each([
    ['0', ''],
    ['', ''],
    ['-5', ''],
    ['abc', ''],
    [undefined, ''],
  ])('%j gives no text', (value, text) => {
    expect(formatTimestamp(value)).toBe(text);
  });
  it('formats decimal milliseconds as local date and time', () => {
    expect(formatTimestamp('1700000000000')).toBe(new Date(1700000000000).toLocaleString());
  });
});

describe('location', () => {
  const folders = [
    { id: 'f1', name: 'Infra' },
    { id: 'f2', name: 'Home' },
  ];
  const shared = [
    { id: 's1', name: 'Team', role: 'write', canWrite: true },
    { id: 's2', name: 'Audit', role: 'read', canWrite: false },
    { id: 's3', name: 'Ops', role: 'manager', canWrite: true },
  ];

  it('offers the root, each personal folder, then only writable shared folders', () => {
    expect(locationOptions(folders, shared)).toEqual([
      { value: 'folder:', label: 'Personal vault' },
      { value: 'folder:f1', label: 'Infra' },
      { value: 'folder:f2', label: 'Home' },
      { value: 'shared:s1', label: 'Shared · Team' },
      { value: 'shared:s3', label: 'Shared · Ops' },
    ]);
  });

  it.each([
    ['folder:', { sharedFolderId: null, folderId: '' }],
    ['folder:f1', { sharedFolderId: null, folderId: 'f1' }],
    ['shared:s1', { sharedFolderId: 's1', folderId: '' }],
    ['shared:a:b', { sharedFolderId: 'a:b', folderId: '' }],
    ['other:x', { sharedFolderId: null, folderId: 'x' }],
  ])('the choice %j sets %j', (choice, patch) => {
    expect(applyLocation(choice)).toEqual(patch);
  });

  it.each([
    [{ sharedFolderId: null, folderId: '' }, 'folder:'],
    [{ sharedFolderId: null, folderId: 'f2' }, 'folder:f2'],
    [{ sharedFolderId: 's3', folderId: 'f2' }, 'shared:s3'],
  ])('the select of %j reads %j', (item, value) => {
    expect(locationValue(item)).toBe(value);
  });

  it.each([
    ['a folder the user may not write', 's2', true],
    ['a writable folder', 's1', false],
    ['a folder missing from the list', 'gone', false],
    ['the personal vault', null, false],
  ])('%s: read-only %s', (_, sharedFolderId, readOnly) => {
    expect(isReadOnly({ sharedFolderId }, shared)).toBe(readOnly);
  });

  it.each([
    [{ sharedFolderId: 's2', folderId: '' }, 'Shared · Audit'],
    [{ sharedFolderId: null, folderId: 'f1' }, 'Infra'],
    [{ sharedFolderId: null, folderId: 'lost' }, 'Folder'],
    [{ sharedFolderId: null, folderId: '' }, 'Personal vault'],
  ])('the Details card names %j as %j', (item, text) => {
    expect(locationText(item, folders, shared)).toBe(text);
  });
});

describe('audit names', () => {
  it.each([
    ['secret.reveal', 'Password revealed', 'eye'],
    ['secret.copy', 'Password copied', 'copy'],
    ['cert.reveal_key', 'Private key revealed', 'eye'],
    ['cert.download', 'Certificate downloaded', 'download'],
    ['cert.convert', 'Certificate converted', 'refresh'],
    ['item.shared', 'item.shared', 'clock'],
  ])('%s reads %j with the %s icon', (action, label, icon) => {
    expect(auditLabel(action)).toBe(label);
    expect(auditIcon(action)).toBe(icon);
  });
});

describe('draftDiffers', () => {
  const STORED = Object.freeze({
    ...newItemTemplate({ kind: 'all' }),
    id: 'i1',
    name: 'GitHub',
    username: 'ada',
    password: 'hunter2',
    folderId: 'f1',
    sharedFolderId: null,
    fields: [{ label: 'PIN', value: '1234', hidden: true }],
    data: { environment: 'production' },
    passwordHistory: [{ password: 'older', changedAt: '1700000000000' }],
    createdAt: '1700000000000',
    updatedAt: '1700000100000',
  });
  const blank = { label: '', value: '', hidden: false };

  it.each([
    ['the stored item itself', {}, false],
    ['a changed password', { password: 'hunter3' }, true],
    ['a changed name', { name: 'GitHub (work)' }, true],
    ['a name with a space added', { name: 'GitHub ' }, true],
    ['notes typed where there were none', { notes: 'x' }, true],
    ['a one-time secret typed', { totp: 'JBSWY3DP' }, true],
    ['another type', { type: 'apikey' }, true],
    ['another folder', { folderId: '' }, true],
    ['a shared folder', { sharedFolderId: 's1', folderId: '' }, true],
    ['no shared folder written as undefined', { sharedFolderId: undefined }, false],
    ['a changed data value', { data: { environment: 'staging' } }, true],
    ['a data value typed', { data: { environment: 'production', endpoint: 'https://api' } }, true],
    ['a data value typed and emptied again', { data: { environment: 'production', endpoint: '' } }, false],
    ['a custom field value changed', { fields: [{ label: 'PIN', value: '9999', hidden: true }] }, true],
    ['a custom field made visible', { fields: [{ label: 'PIN', value: '1234', hidden: false }] }, true],
    ['a custom field removed', { fields: [] }, true],
    ['a blank custom field added', { fields: [...STORED.fields, blank] }, false],
    ['a custom field with only a label added', { fields: [...STORED.fields, { ...blank, label: 'Door' }] }, true],
    ['the star (saved when it is clicked)', { favorite: true }, false],
    ['a new modification time only', { updatedAt: '1800000000000' }, false],
  ])('a stored item, %s: %s', (_, change, differs) => {
    expect(draftDiffers(STORED, { ...STORED, ...change }, false)).toBe(differs);
  });

  const NEW = Object.freeze(newItemTemplate({ kind: 'folder', id: 'f1' }));

  it.each([
    ['as it came', {}, false],
    ['with another type', { type: 'sslcert' }, false],
    ['in another place', { folderId: '', sharedFolderId: 's1' }, false],
    ['starred', { favorite: true }, false],
    ['with a note format and selects chosen', { data: { snippet: 'true', environment: 'staging', accountType: 'savings' } }, false],
    ['with a blank custom field', { fields: [blank] }, false],
    ['with a name typed', { name: 'D' }, true],
    ['with only a space typed', { username: ' ' }, true],
    ['with a password generated', { password: 'x7#Qp' }, true],
    ['with a card number typed', { type: 'card', data: { number: '4111' } }, true],
    ['with a code language typed', { data: { snippet: 'true', language: 'bash' } }, true],
    ['with a custom field value typed', { fields: [{ ...blank, value: 'v' }] }, true],
  ])('a new item %s: %s', (_, change, differs) => {
    expect(draftDiffers(NEW, { ...NEW, ...change }, true)).toBe(differs);
  });

  it.each([
    ['a stored note without a format read as Markdown', { type: 'note', data: {} }, { data: { snippet: 'false' } }, false],
    ['a stored note turned into a snippet', { type: 'note', data: {} }, { data: { snippet: 'true' } }, true],
    ['an item without a type read as a login', { type: '' }, { type: 'login' }, false],
    ['an item without data or fields', { data: null, fields: null }, { data: {}, fields: [] }, false],
  ])('%s: %s', (_, stored, change, differs) => {
    const item = { ...STORED, ...stored };
    expect(draftDiffers(item, { ...item, ...change }, false)).toBe(differs);
  });

  it('nothing to lose without a draft; anything to lose without a stored item', () => {
    expect(draftDiffers(STORED, null, false)).toBe(false);
    expect(draftDiffers(null, STORED, false)).toBe(true);
  });
});
