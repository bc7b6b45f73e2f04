import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { ItemEditor } from './ItemEditor.jsx';
import { ToastProvider } from '../../lib/toast.jsx';
import { newItemTemplate } from '../itemTypes.js';
import { mockBridge } from '../../test/bridgeMock.js';

const FOLDERS = [{ id: 'f1', name: 'Infra' }];
const SHARED = [
  { id: 's-write', name: 'Team', role: 'write', canWrite: true },
  { id: 's-read', name: 'Audit', role: 'read', canWrite: false },
];

function makeItem(over = {}) {
  return {
    ...newItemTemplate({ kind: 'all' }),
    id: 'item-1',
    name: 'GitHub',
    username: 'ada@example.com',
    password: 'hunter2',
    createdAt: '1700000000000',
    updatedAt: '1700000100000',
    ...over,
  };
}

let writes;
beforeEach(() => {
  writes = [];
  Object.defineProperty(navigator, 'clipboard', {
    configurable: true,
    value: { writeText: vi.fn(async (t) => writes.push(t)) },
  });
});

function show(props = {}) {
  const callbacks = { onSaved: vi.fn(), onDeleted: vi.fn(), onCancelNew: vi.fn() };
  const all = { item: makeItem(), isNew: false, folders: FOLDERS, sharedFolders: SHARED, ...callbacks, ...props };
  const view = render(
    <ToastProvider>
      <ItemEditor {...all} />
    </ToastProvider>,
  );
  const rerender = (next) =>
    view.rerender(
      <ToastProvider>
        <ItemEditor {...all} {...next} />
      </ToastProvider>,
    );
  return { ...callbacks, rerender };
}

const toasts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);
const settle = () => act(async () => {});
const click = async (testId) => {
  fireEvent.click(screen.getByTestId(testId));
  await settle();
};
const typeInto = (testId, value) => fireEvent.change(screen.getByTestId(testId), { target: { value } });

describe('favourite', () => {
  it.each([
    ['in view mode', false],
    ['in edit mode, unsaved edits included', true],
  ])('saves the whole flipped draft %s, then hands the id back', async (_, edit) => {
    const bridge = mockBridge({ save_item: 'item-1', item_audit: [] });
    const { onSaved } = show();
    if (edit) {
      await click('editor-edit');
      typeInto('editor-name', 'GitHub work');
      typeInto('field-username', 'grace@example.com');
    }
    await click('editor-favorite');
    const saves = bridge.callsOf('save_item');
    expect(saves).toHaveLength(1);
    expect(saves[0].args.item).toEqual(
      makeItem({
        favorite: true,
        ...(edit ? { name: 'GitHub work', username: 'grace@example.com' } : {}),
      }),
    );
    expect(onSaved).toHaveBeenCalledWith('item-1');
  });

  it('shows a failed save as an error toast and still hands the id back', async () => {
    mockBridge({ save_item: () => { throw 'vault is locked'; }, item_audit: [] });
    const { onSaved } = show();
    await click('editor-favorite');
    expect(toasts()).toContainEqual(['vault is locked', 'error']);
    expect(onSaved).toHaveBeenCalledWith('item-1');
  });

  it('only flips the draft of a new item', async () => {
    const bridge = mockBridge({ save_item: 'new-id' });
    const { onSaved } = show({ item: newItemTemplate({ kind: 'all' }), isNew: true });
    await click('editor-favorite');
    expect(screen.getByTestId('editor-favorite').getAttribute('aria-pressed')).toBe('true');
    expect(bridge.callsOf('save_item')).toHaveLength(0);
    expect(onSaved).not.toHaveBeenCalled();
    await click('editor-save');
    expect(bridge.callsOf('save_item')[0].args.item.favorite).toBe(true);
  });
});

describe('Cancel on a saved item', () => {
  it('puts the stored item back at once, so a later favourite toggle saves none of the cancelled edits', async () => {
    const bridge = mockBridge({ save_item: 'item-1', item_audit: [] });
    show();
    await click('editor-edit');
    typeInto('editor-name', 'Renamed');
    typeInto('field-password', 'changed-password');
    await click('editor-cancel');
    expect(screen.getByTestId('editor-title').textContent).toBe('GitHub');
    expect(screen.getByTestId('field-password').value).toBe('hunter2');
    await click('editor-favorite');
    expect(bridge.callsOf('save_item')[0].args.item).toEqual(makeItem({ favorite: true }));
  });

  it('hands a new item back to the caller', async () => {
    mockBridge({});
    const { onCancelNew } = show({ item: newItemTemplate({ kind: 'all' }), isNew: true });
    await click('editor-cancel');
    expect(onCancelNew).toHaveBeenCalledTimes(1);
  });
});

describe('save and delete', () => {
  it('saves the draft, toasts "Saved" and hands over the answered id', async () => {
    const bridge = mockBridge({ save_item: 'fresh-id' });
    const { onSaved } = show({ item: newItemTemplate({ kind: 'folder', id: 'f1' }), isNew: true });
    expect(document.activeElement).toBe(screen.getByTestId('editor-name'));
    typeInto('editor-name', 'Router');
    await click('editor-save');
    expect(bridge.callsOf('save_item')[0].args.item).toMatchObject({ id: null, name: 'Router', folderId: 'f1' });
    expect(toasts()).toContainEqual(['Saved', 'info']);
    expect(onSaved).toHaveBeenCalledWith('fresh-id');
  });

  it('stores a new item once however often Save is clicked while it saves', async () => {
    let release;
    const bridge = mockBridge({ save_item: () => new Promise((r) => { release = r; }) });
    const { onSaved } = show({ item: newItemTemplate({ kind: 'all' }), isNew: true });
    typeInto('editor-name', 'Once');
    await click('editor-save');
    await click('editor-save');
    expect(bridge.callsOf('save_item')).toHaveLength(1);
    release('one-id');
    await settle();
    expect(onSaved.mock.calls).toEqual([['one-id']]);
    expect(screen.getByTestId('editor-save').disabled).toBe(false);
  });

  it('keeps edit mode and the draft when the vault refuses', async () => {
    mockBridge({ save_item: () => { throw 'name is required'; } });
    const { onSaved } = show({ item: newItemTemplate({ kind: 'all' }), isNew: true });
    typeInto('field-username', 'someone');
    await click('editor-save');
    expect(toasts()).toContainEqual(['name is required', 'error']);
    expect(onSaved).not.toHaveBeenCalled();
    expect(screen.getByTestId('field-username').value).toBe('someone');
  });

  it('asks before deleting; Keep closes the question', async () => {
    const bridge = mockBridge({ item_audit: [], delete_item: null });
    const { onDeleted } = show();
    await click('editor-delete');
    await click('editor-delete-keep');
    expect(screen.queryByTestId('editor-delete-confirm')).toBeNull();
    await click('editor-delete');
    await click('editor-delete-confirm');
    expect(bridge.callsOf('delete_item')[0].args).toEqual({ id: 'item-1' });
    expect(toasts()).toContainEqual(['Deleted', 'info']);
    expect(onDeleted).toHaveBeenCalledTimes(1);
  });

  it('keeps the question open when the delete fails', async () => {
    mockBridge({ item_audit: [], delete_item: () => { throw 'not connected to a server'; } });
    const { onDeleted } = show();
    await click('editor-delete');
    await click('editor-delete-confirm');
    expect(toasts()).toContainEqual(['not connected to a server', 'error']);
    expect(screen.getByTestId('editor-delete-confirm')).toBeTruthy();
    expect(onDeleted).not.toHaveBeenCalled();
  });

  it('starts over when the caller hands in another item', async () => {
    mockBridge({ item_audit: [] });
    const { rerender } = show();
    await click('editor-delete');
    rerender({ item: makeItem({ id: 'item-2', name: 'Other' }) });
    expect(screen.queryByTestId('editor-delete-confirm')).toBeNull();
    expect(screen.getByTestId('editor-title').textContent).toBe('Other');
  });
});

describe('read-only rule', () => {
  it.each([
    ['a read-only shared folder', 's-read', true],
    ['a writable shared folder', 's-write', false],
    ['a shared folder missing from the list', 's-gone', false],
  ])('an item in %s: read-only %s', async (_, sharedFolderId, readOnly) => {
    mockBridge({ item_audit: [] });
    show({ item: makeItem({ sharedFolderId }) });
    await settle();
    const chip = screen.queryByTestId('editor-readonly');
    expect(chip !== null).toBe(readOnly);
    if (readOnly) expect(chip.getAttribute('title')).toBe('Your role: read');
    expect(screen.queryByTestId('editor-edit') === null).toBe(readOnly);
    expect(screen.queryByTestId('editor-delete') === null).toBe(readOnly);
    expect(screen.getByTestId('editor-favorite').disabled).toBe(readOnly);
  });
});

describe('location', () => {
  it('offers writable shared folders only and splits the choice', async () => {
    const bridge = mockBridge({ save_item: 'item-1', item_audit: [] });
    show({ item: makeItem({ sharedFolderId: 's-write', folderId: '' }) });
    await click('editor-edit');
    const select = screen.getByTestId('editor-location');
    expect(select.value).toBe('shared:s-write');
    expect([...select.options].map((o) => [o.value, o.textContent])).toEqual([
      ['folder:', 'Personal vault'],
      ['folder:f1', 'Infra'],
      ['shared:s-write', 'Shared · Team'],
    ]);
    fireEvent.change(select, { target: { value: 'folder:' } });
    await click('editor-save');
    expect(bridge.callsOf('save_item')[0].args.item).toMatchObject({ sharedFolderId: null, folderId: '' });
  });

  it.each([
    ['a shared folder', { sharedFolderId: 's-write' }, 'Teamwrite'],
    ['a personal folder', { folderId: 'f1' }, 'Infra'],
    ['the vault root', {}, null],
  ])('view mode names %s', async (_, over, text) => {
    mockBridge({ item_audit: [] });
    show({ item: makeItem(over) });
    await settle();
    const chip = screen.queryByTestId('editor-location-chip');
    expect(chip?.textContent ?? null).toBe(text);
  });
});

describe('fields', () => {
  it('shows an empty password as "—" in view mode but hides an empty website', async () => {
    mockBridge({ item_audit: [] });
    show({ item: makeItem({ password: '', url: '' }) });
    await settle();
    expect(screen.getByTestId('field-password').placeholder).toBe('—');
    expect(screen.queryByTestId('field-url')).toBeNull();
  });

  it('switching a new item from login to card keeps what was typed', async () => {
    const bridge = mockBridge({ save_item: 'x' });
    show({ item: newItemTemplate({ kind: 'all' }), isNew: true });
    typeInto('field-username', 'ada');
    typeInto('field-password', 's3cret');
    await click('type-chip-card');
    expect(screen.getByTestId('card-preview')).toBeTruthy();
    typeInto('field-number', '4111111111111111');
    await click('editor-save');
    expect(bridge.callsOf('save_item')[0].args.item).toMatchObject({
      type: 'card',
      username: 'ada',
      password: 's3cret',
      data: { number: '4111111111111111' },
    });
  });

  it('shows the card number grouped in view mode and copies that text', async () => {
    mockBridge({ item_audit: [], log_audit: null });
    show({ item: makeItem({ type: 'card', data: { number: '4111-1111 1111 1111' } }) });
    await settle();
    const number = screen.getByTestId('field-number');
    expect(number.type).toBe('password');
    expect(number.value).toBe('4111 1111 1111 1111');
    expect(screen.getByText('Card number · Visa')).toBeTruthy();
    await click('field-number-copy');
    expect(writes).toEqual(['4111 1111 1111 1111']);
    expect(toasts()).toContainEqual(['Card number copied — clipboard clears in 30 s', 'info']);
  });

  it('copies a plain value without the clearing note', async () => {
    mockBridge({ item_audit: [] });
    show();
    await settle();
    await click('field-username-copy');
    expect(writes).toEqual(['ada@example.com']);
    expect(toasts()).toContainEqual(['Username copied', 'info']);
  });

  it.each(['login', 'apikey', 'card', 'bank', 'sslcert'])('the Notes of an item of type %s have their copy button', async (type) => {
    mockBridge({ item_audit: [] });
    show({ item: makeItem({ type, notes: 'line one\nline two' }) });
    await settle();
    const copy = screen.getByTestId('field-notes-copy');
    expect(copy.getAttribute('title')).toBe('Copy Notes');
    await click('field-notes-copy');
    expect(writes).toEqual(['line one\nline two']);
    expect(toasts()).toEqual([['Notes copied', 'info']]);
  });

  it('view mode shows the stored environment value, edit mode the select', async () => {
    mockBridge({ item_audit: [] });
    show({ item: makeItem({ type: 'apikey', data: { environment: 'production' } }) });
    await settle();
    expect(screen.getByTestId('field-environment').value).toBe('production');
    await click('editor-edit');
    const select = screen.getByTestId('field-environment');
    expect(select.tagName).toBe('SELECT');
    expect([...select.options].map((o) => o.textContent)).toEqual(['—', 'Production', 'Staging', 'Development']);
  });

  it('shows no Notes field for a note and no custom fields for a card', async () => {
    mockBridge({});
    show({ item: newItemTemplate({ kind: 'all' }, 'note'), isNew: true });
    expect(screen.queryByTestId('field-notes')).toBeNull();
    expect(screen.getByTestId('field-note')).toBeTruthy();
    await click('type-chip-card');
    expect(screen.getByTestId('field-notes')).toBeTruthy();
    expect(screen.queryByTestId('custom-fields')).toBeNull();
  });

  it('adds, marks and removes custom fields', async () => {
    const bridge = mockBridge({ save_item: 'x' });
    show({ item: newItemTemplate({ kind: 'all' }), isNew: true });
    await click('add-field');
    await click('add-field');
    const rows = screen.getAllByTestId('custom-field');
    fireEvent.change(within(rows[0]).getByLabelText('Label'), { target: { value: 'PIN' } });
    fireEvent.change(within(rows[0]).getByLabelText('PIN'), { target: { value: '1234' } });
    fireEvent.click(within(rows[0]).getByTitle('Mark as secret'));
    fireEvent.click(within(rows[1]).getByTitle('Remove field'));
    await click('editor-save');
    expect(bridge.callsOf('save_item')[0].args.item.fields).toEqual([{ label: 'PIN', value: '1234', hidden: true }]);
  });

  it('reuses an old password in edit mode and says how to keep it', async () => {
    mockBridge({ item_audit: [] });
    show({ item: makeItem({ passwordHistory: [{ password: 'old-one', changedAt: '1700000000000' }] }) });
    await settle();
    expect(screen.getByTestId('password-history-toggle').textContent).toBe('▸ Password history (1)');
    await click('editor-edit');
    await click('password-history-toggle');
    expect(screen.getByTestId('password-history-row').textContent).toContain('••••••••••');
    fireEvent.click(screen.getByText('Reuse this password'));
    await settle();
    expect(screen.getByTestId('field-password').value).toBe('old-one');
    expect(screen.getByTestId('field-password').type).toBe('text');
    expect(toasts()).toContainEqual(['Previous password loaded — Save to apply', 'info']);
  });

  it('puts a generated password into the draft and reveals it', async () => {
    mockBridge({ item_audit: [], generate_password: 'Gen-Pass-123' });
    show();
    await click('editor-edit');
    await click('password-generate');
    await click('generator-use');
    expect(screen.queryByTestId('generator')).toBeNull();
    expect(screen.getByTestId('field-password').value).toBe('Gen-Pass-123');
    expect(screen.getByTestId('field-password').type).toBe('text');
  });
});

describe('audit reports', () => {
  // Each case: the item, whether the editor is in edit mode, the steps, and the
  // actions log_audit should receive in order.
  const card = makeItem({ type: 'card', data: { number: '4111111111111111', cvv: '123', pin: '9876' } });
  const bank = makeItem({
    type: 'bank',
    data: { accountNumber: '12345678', routingNumber: '021000021', iban: 'DE89370400440532013000' },
  });
  const withHidden = makeItem({ fields: [{ label: 'Recovery', value: 'abc', hidden: true }] });
  const apikey = makeItem({ type: 'apikey', password: 'sk-live' });
  const cases = [
    ['login: reveal in view mode', makeItem(), false, ['field-password-reveal'], ['secret.reveal']],
    ['login: reveal then hide', makeItem(), false, ['field-password-reveal', 'field-password-reveal'], ['secret.reveal']],
    ['login: reveal in edit mode', makeItem(), true, ['field-password-reveal'], []],
    ['login: copy in view mode', makeItem(), false, ['field-password-copy'], ['secret.copy']],
    ['login: copy in edit mode', makeItem(), true, ['field-password-copy'], ['secret.copy']],
    ['apikey: reveal the secret', apikey, false, ['field-password-reveal'], ['secret.reveal']],
    ['card: reveal the number in edit mode', card, true, ['field-number-reveal'], ['secret.reveal']],
    ['card: reveal then hide the number', card, false, ['field-number-reveal', 'field-number-reveal'], ['secret.reveal']],
    ['card: copy the number', card, false, ['field-number-copy'], ['secret.copy']],
    ['card: reveal the CVV', card, false, ['field-cvv-reveal'], []],
    ['card: copy the CVV', card, false, ['field-cvv-copy'], ['secret.copy']],
    ['card: reveal and copy the PIN', card, false, ['field-pin-reveal', 'field-pin-copy'], []],
    ['bank: reveal the account number in edit mode', bank, true, ['field-accountNumber-reveal'], ['secret.reveal']],
    ['bank: copy the account number', bank, false, ['field-accountNumber-copy'], ['secret.copy']],
    [
      'bank: routing number and IBAN',
      bank,
      false,
      ['field-routingNumber-reveal', 'field-routingNumber-copy', 'field-iban-reveal', 'field-iban-copy'],
      [],
    ],
  ];

  it.each(cases)('%s', async (_, item, edit, steps, actions) => {
    const bridge = mockBridge({ item_audit: [], log_audit: null });
    show({ item });
    await settle();
    if (edit) await click('editor-edit');
    for (const step of steps) await click(step);
    expect(bridge.callsOf('log_audit').map((c) => c.args)).toEqual(
      actions.map((action) => ({ action, targetType: 'item', targetId: 'item-1', targetName: item.name })),
    );
  });

  it('reports nothing for a hidden custom field, an old password or a one-time code', async () => {
    const bridge = mockBridge({
      item_audit: [],
      log_audit: null,
      totp_now: { code: '123456', secondsLeft: 20 },
    });
    show({ item: { ...withHidden, totp: 'JBSWY3DPEHPK3PXP', passwordHistory: [{ password: 'p0', changedAt: '1' }] } });
    await settle();
    const row = screen.getByTestId('custom-field');
    fireEvent.click(within(row).getByTitle('Reveal'));
    fireEvent.click(within(row).getByTitle('Copy Recovery'));
    await click('password-history-toggle');
    fireEvent.click(screen.getByText('Reveal'));
    fireEvent.click(screen.getByText('Copy'));
    fireEvent.click(screen.getByTitle('Copy code'));
    await settle();
    expect(writes).toEqual(['abc', 'p0', '123456']);
    expect(bridge.callsOf('log_audit')).toEqual([]);
  });

  it('a new item never reports', async () => {
    const bridge = mockBridge({ log_audit: null });
    show({ item: { ...newItemTemplate({ kind: 'all' }), password: 'pw' }, isNew: true });
    await click('field-password-reveal');
    await click('field-password-copy');
    expect(bridge.callsOf('log_audit')).toEqual([]);
  });

  it('a certificate download of a new item saves the file but reports nothing', async () => {
    const bridge = mockBridge({
      log_audit: null,
      cert_convert: { extension: 'pem', dataBase64: 'AA==' },
      save_binary: '/home/u/Downloads/certificate.pem',
    });
    show({ item: newItemTemplate({ kind: 'all' }, 'sslcert'), isNew: true });
    typeInto('field-certificate', '-----BEGIN CERTIFICATE-----');
    await click('cert-download-pem');
    expect(bridge.callsOf('save_binary')[0].args.filename).toBe('certificate.pem');
    expect(bridge.callsOf('log_audit')).toEqual([]);
  });

  it('a certificate download of a stored item reports the conversion, then the download', async () => {
    const bridge = mockBridge({
      item_audit: [],
      log_audit: null,
      cert_convert: { extension: 'der', dataBase64: 'AA==' },
      save_binary: '/d/x.der',
    });
    show({ item: makeItem({ type: 'sslcert', name: 'web', data: { certificate: 'PEM' } }) });
    await click('cert-download-der');
    expect(bridge.callsOf('log_audit').map((c) => c.args.action)).toEqual(['cert.convert', 'cert.download']);
  });

  it('names the item as the editor shows it and stays quiet when the report fails', async () => {
    const bridge = mockBridge({ item_audit: [], log_audit: () => { throw 'log_audit is not available in this build'; } });
    show();
    await click('editor-edit');
    typeInto('editor-name', 'Renamed');
    await click('field-password-copy');
    expect(bridge.callsOf('log_audit')[0].args.targetName).toBe('Renamed');
    expect(toasts().filter(([, kind]) => kind === 'error')).toEqual([]);
  });
});

describe('side cards', () => {
  it('shows Details and the recent activity of a stored item in view mode only', async () => {
    const now = Date.now();
    const bridge = mockBridge({
      item_audit: [
        { action: 'secret.copy', createdAt: new Date(now - 10_000).toISOString() },
        { action: 'share.added', createdAt: new Date(now - 7200_000).toISOString() },
      ],
    });
    show({ item: makeItem({ folderId: 'f1' }) });
    const details = screen.getByTestId('details-card');
    expect(within(details).getByText('Login')).toBeTruthy();
    expect(within(details).getByText('Infra')).toBeTruthy();
    expect(within(details).getByText('Created')).toBeTruthy();
    expect(within(screen.getByTestId('activity-card')).getByText('Loading…')).toBeTruthy();
    await settle();
    const rows = screen.getAllByTestId('activity-row').map((r) => r.textContent);
    expect(rows).toEqual(['Password copiedjust now', 'share.added2h ago']);
    expect(bridge.callsOf('item_audit')[0].args).toEqual({ itemId: 'item-1' });
    await click('editor-edit');
    expect(screen.queryByTestId('details-card')).toBeNull();
    expect(screen.queryByTestId('activity-card')).toBeNull();
  });

  it('shows "No recorded access yet." when the activity cannot be read', async () => {
    mockBridge({ item_audit: () => { throw 'item_audit is not available in this build'; } });
    show();
    await waitFor(() => expect(screen.getByText('No recorded access yet.')).toBeTruthy());
    expect(toasts()).toEqual([]);
  });

  it('drops a late activity answer for the previous item', async () => {
    let release;
    const first = new Promise((r) => { release = r; });
    mockBridge({ item_audit: ({ itemId }) => (itemId === 'item-1' ? first : []) });
    const { rerender } = show();
    rerender({ item: makeItem({ id: 'item-2' }) });
    await settle();
    release([{ action: 'secret.copy', createdAt: Date.now() }]);
    await settle();
    expect(screen.queryAllByTestId('activity-row')).toEqual([]);
    expect(screen.getByText('No recorded access yet.')).toBeTruthy();
  });
});

describe('layout and lifetimes', () => {
  it.each([
    [860, true],
    [859, false],
  ])('an editor %s px wide puts the side cards beside the fields: %s', async (width, beside) => {
    const observers = [];
    vi.stubGlobal(
      'ResizeObserver',
      class {
        constructor(cb) {
          observers.push(cb);
        }
        observe() {}
        disconnect() {}
      },
    );
    const rect = vi.spyOn(Element.prototype, 'getBoundingClientRect').mockReturnValue({ width });
    mockBridge({ item_audit: [] });
    show();
    await settle();
    const body = () => screen.getByTestId('details-card').closest('.editor-scroll');
    expect(body().classList.contains('side-by-side')).toBe(beside);
    rect.mockReturnValue({ width: width === 860 ? 700 : 1200 });
    act(() => observers.forEach((cb) => cb()));
    expect(body().classList.contains('side-by-side')).toBe(!beside);
    vi.unstubAllGlobals();
  });

  it('starts another item or a new one at its top, and keeps the place of an item read again after a save', async () => {
    mockBridge({ item_audit: [] });
    const { rerender } = show();
    await settle();
    const body = () => screen.getByTestId('item-editor').querySelector('.editor-scroll');
    const steps = [
      ['the same item read again', { item: makeItem() }, 300],
      ['another item', { item: makeItem({ id: 'item-2' }) }, 0],
      ['a new item', { item: newItemTemplate({ kind: 'all' }), isNew: true }, 0],
      ['another new item', { item: newItemTemplate({ kind: 'all' }), isNew: true }, 0],
      ['the new item once saved', { item: makeItem({ id: 'item-3' }), isNew: false }, 0],
    ];
    for (const [label, props, top] of steps) {
      body().scrollTop = 300;
      rerender(props);
      await settle();
      expect(body().scrollTop, label).toBe(top);
    }
  });

  it('reads one-time codes in view mode only and hides the reveal again for another item', async () => {
    const bridge = mockBridge({ item_audit: [], totp_now: { code: '123456', secondsLeft: 30 } });
    const { rerender } = show({ item: makeItem({ totp: 'JBSWY3DPEHPK3PXP' }) });
    await settle();
    expect(screen.getByTestId('totp-code').textContent).toBe('123 456');
    await click('field-password-reveal');
    expect(screen.getByTestId('field-password').type).toBe('text');
    await click('editor-edit');
    expect(screen.queryByTestId('totp-box')).toBeNull();
    expect(screen.getByTestId('field-totp').value).toBe('JBSWY3DPEHPK3PXP');
    await click('editor-cancel');
    rerender({ item: makeItem({ id: 'item-2', totp: '' }) });
    await settle();
    expect(screen.getByTestId('field-password').type).toBe('password');
    expect(screen.queryByTestId('totp-box')).toBeNull();
    expect(bridge.callsOf('totp_now').map((c) => c.args.id)).toEqual(['item-1', 'item-1']);
  });
});

