import { describe, expect, it } from 'vitest';
import { GENERATOR_DEFAULTS, ITEM_TYPES, itemTypeMeta, newItemTemplate } from './itemTypes.js';

describe('item types', () => {
  it('lists the six types in picker order with their labels and blurbs', () => {
    expect(ITEM_TYPES.map((t) => [t.kind, t.label, t.blurb])).toEqual([
      ['login', 'Login', 'Username, password, TOTP, and website'],
      ['note', 'Secure note', 'Markdown notes and code snippets'],
      ['apikey', 'API key', 'Application secrets and access tokens'],
      ['card', 'Payment card', 'Card number, expiry, and CVV'],
      ['bank', 'Bank account', 'Account, routing, IBAN, and SWIFT'],
      ['sslcert', 'SSL certificate', 'Certificate, key, and format conversion'],
    ]);
    expect(new Set(ITEM_TYPES.map((t) => t.Icon)).size).toBe(6);
  });

  it.each([
    ['card', 'Payment card'],
    ['sslcert', 'SSL certificate'],
    ['login', 'Login'],
    ['', 'Login'],
    [undefined, 'Login'],
    ['wifi', 'Login'],
  ])('itemTypeMeta(%j) is the %s row', (kind, label) => {
    expect(itemTypeMeta(kind).label).toBe(label);
  });

  it('generator defaults: 20 characters, every class', () => {
    expect(GENERATOR_DEFAULTS).toEqual({ length: 20, lowercase: true, uppercase: true, digits: true, symbols: true });
  });
});

describe('newItemTemplate', () => {
  it.each([
    [{ kind: 'all' }, undefined, { type: 'login', folderId: '', sharedFolderId: null }],
    [{ kind: 'folder', id: 'f1' }, undefined, { type: 'login', folderId: 'f1', sharedFolderId: null }],
    [{ kind: 'shared', id: 's1' }, 'card', { type: 'card', folderId: '', sharedFolderId: 's1' }],
    [{ kind: 'all' }, 'note', { type: 'note', folderId: '', sharedFolderId: null }],
  ])('in scope %j with type %s places the item at %j', (scope, type, placed) => {
    expect(newItemTemplate(scope, type)).toEqual({
      id: null,
      name: '',
      username: '',
      password: '',
      url: '',
      notes: '',
      totp: '',
      favorite: false,
      fields: [],
      passwordHistory: [],
      data: {},
      createdAt: '',
      updatedAt: '',
      ...placed,
    });
  });

  it('gives a fresh item each time (editing one does not touch the next)', () => {
    const a = newItemTemplate({ kind: 'all' });
    a.fields.push({ label: 'x', value: 'y', hidden: false });
    a.data.k = 'v';
    expect(newItemTemplate({ kind: 'all' }).fields).toEqual([]);
    expect(newItemTemplate({ kind: 'all' }).data).toEqual({});
  });
});
