import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from '../lib/toast.jsx';
import { VaultApp } from './VaultApp.jsx';
import { scopeAfterReload } from './lists.js';
import { syncFailureText, syncReportToasts } from './sync.js';
import { pillLook } from '../vault/SyncPill.jsx';
import { deferred, mockBridge, tick } from '../test/bridgeMock.js';
import { refuseFocusWhenInert } from '../test/inert.js';
import { newItemTemplate } from '../vault/itemTypes.js';

const UNLOCKED = Object.freeze({
  state: 'unlocked',
  email: 'ada@example.com',
  serverUrl: 'https://vault.example.com',
  pending: 0,
  policies: {},
});
const LOCKED = Object.freeze({ ...UNLOCKED, state: 'locked' });
const REPORT = Object.freeze({ pushed: 0, pulled: 0, conflicts: 0, errors: [] });

function unlockedBridge(extra = {}) {
  return mockBridge({
    vault_status: UNLOCKED,
    list_items: [{ id: 'i1' }, { id: 'i2' }],
    list_folders: [],
    list_shared_folders: [],
    sync_now: REPORT,
    pending_devices: [],
    lock: LOCKED,
    security_key_present: false,
    ...extra,
  });
}

async function mount() {
  const view = render(
    <ToastProvider>
      <VaultApp />
    </ToastProvider>,
  );
  await tick();
  return view;
}

const pill = () => screen.getByTestId('sync-pill');
const toasts = () => screen.queryAllByTestId('toast').map((t) => t.textContent);

beforeEach(() => {
  vi.useFakeTimers();
});

describe('screen choice', () => {
  it('shows nothing before the first status, then the sign-in card with the remembered server', async () => {
    const first = deferred();
    mockBridge({ vault_status: () => first.promise });
    const { container } = await mount();
    expect(container.innerHTML).toBe('<div class="toasts" data-testid="toasts" aria-live="polite"></div>');
    first.resolve({ state: 'no_account', serverUrl: 'https://vault.example.com' });
    await tick();
    expect(screen.getByTestId('auth-server').value).toBe('https://vault.example.com');
  });

  it('takes its first screen from a status call the mount already started, without asking again', async () => {
    const first = deferred();
    const bridge = mockBridge({ vault_status: LOCKED, security_key_present: false });
    render(
      <ToastProvider>
        <VaultApp firstStatus={first.promise} />
      </ToastProvider>,
    );
    await tick();
    expect(screen.queryByTestId('lock-card')).toBeNull();
    first.resolve({ state: 'no_account', serverUrl: 'https://early.example.com' });
    await tick();
    expect(screen.getByTestId('auth-server').value).toBe('https://early.example.com');
    expect(bridge.callsOf('vault_status')).toHaveLength(0);
  });

  it('"Sign in as a different user" logs out and brings the sign-in card', async () => {
    const bridge = mockBridge({
      vault_status: LOCKED,
      security_key_present: false,
      logout: { state: 'no_account', serverUrl: 'https://kept.example.com' },
    });
    await mount();
    expect(screen.getByTestId('lock-email').textContent).toBe('ada@example.com');
    fireEvent.click(screen.getByTestId('lock-forget'));
    await tick();
    expect(bridge.callsOf('logout')).toHaveLength(1);
    expect(screen.getByTestId('auth-server').value).toBe('https://kept.example.com');
  });

  it('a failed logout from the lock screen leaves it as it is', async () => {
    mockBridge({ vault_status: LOCKED, security_key_present: false, logout: () => Promise.reject('network error') });
    await mount();
    fireEvent.click(screen.getByTestId('lock-forget'));
    await tick();
    expect(screen.getByTestId('lock-card')).toBeTruthy();
  });

  it('the Lock button shows the lock screen; a failed lock stays and says why', async () => {
    const bridge = unlockedBridge({ lock: () => Promise.reject('vault storage is not initialized') });
    await mount();
    fireEvent.click(screen.getByTestId('lock-button'));
    await tick();
    expect(screen.getByTestId('unlocked-screen')).toBeTruthy();
    expect(toasts()).toEqual(['vault storage is not initialized']);
    bridge.handlers.lock = LOCKED;
    fireEvent.click(screen.getByTestId('lock-button'));
    await tick();
    expect(screen.getByTestId('lock-card')).toBeTruthy();
  });

  it('a logout from the lock screen drops the lists: the next account does not see them', async () => {
    const bridge = unlockedBridge({
      list_items: [{ id: 'i1', name: 'Old account item' }],
      logout: { state: 'no_account', serverUrl: 'https://vault.example.com' },
      sso_availability: { available: false },
    });
    await mount();
    expect(screen.getAllByTestId('item-row')).toHaveLength(1);
    fireEvent.click(screen.getByTestId('lock-button'));
    await tick();
    fireEvent.click(screen.getByTestId('lock-forget'));
    await tick();
    const lists = deferred();
    bridge.handlers.list_items = () => lists.promise;
    bridge.handlers.login = UNLOCKED;
    fireEvent.change(screen.getByTestId('auth-email'), { target: { value: 'bob@example.com' } });
    fireEvent.change(screen.getByTestId('auth-password'), { target: { value: 'a long enough password' } });
    fireEvent.submit(screen.getByTestId('auth-submit').closest('form'));
    await tick();
    expect(screen.getByTestId('unlocked-screen')).toBeTruthy();
    expect(screen.queryAllByTestId('item-row')).toHaveLength(0);
  });
});

describe('status poll', () => {
  it('replaces the status only when state or pending changes', async () => {
    const bridge = unlockedBridge();
    await mount();
    expect(pill().textContent).toBe('Synced');

    // isAdmin shows the shared section: it waits for a whole replacement.
    bridge.handlers.vault_status = { ...UNLOCKED, isAdmin: true };
    await tick(15_000);
    expect(screen.queryByTestId('shared-section')).toBeNull();

    bridge.handlers.vault_status = { ...UNLOCKED, isAdmin: true, pending: 3 };
    await tick(15_000);
    expect(pill().textContent).toBe('3 pending');
    expect(screen.getByTestId('shared-section')).toBeTruthy();
  });

  it('a poll that finds the vault locked shows the lock screen and stops every timer', async () => {
    const bridge = unlockedBridge();
    await mount();
    bridge.handlers.vault_status = LOCKED;
    await tick(15_000);
    expect(screen.getByTestId('lock-card')).toBeTruthy();
    const before = bridge.calls.length;
    await tick(300_000);
    const later = bridge.calls.slice(before).map((c) => c.command);
    expect(later.filter((c) => c !== 'security_key_present')).toEqual([]);
  });

  it('an answer still on its way when the vault is locked is ignored', async () => {
    const bridge = unlockedBridge();
    await mount();
    const late = deferred();
    bridge.handlers.vault_status = () => late.promise;
    await tick(15_000);
    fireEvent.click(screen.getByTestId('lock-button'));
    await tick();
    expect(screen.getByTestId('lock-card')).toBeTruthy();
    late.resolve({ ...UNLOCKED, pending: 5 });
    await tick();
    expect(screen.getByTestId('lock-card')).toBeTruthy();
  });
});

describe('synchronisation', () => {
  it('runs one at a time: clicks while one runs are dropped', async () => {
    const running = deferred();
    const bridge = unlockedBridge({ sync_now: () => running.promise });
    await mount();
    expect(bridge.callsOf('sync_now')).toHaveLength(1); // the one that follows unlocking
    expect(pill().textContent).toBe('Syncing…');
    fireEvent.click(pill());
    fireEvent.click(pill());
    await tick();
    expect(bridge.callsOf('sync_now')).toHaveLength(1);
    running.resolve(REPORT);
    await tick();
    expect(pill().textContent).toBe('Synced');
    bridge.handlers.sync_now = { ...REPORT, pushed: 3, pulled: 4 };
    fireEvent.click(pill());
    await tick();
    expect(bridge.callsOf('sync_now')).toHaveLength(2);
    expect(toasts()).toEqual(['Synced — 3 pushed, 4 pulled']);
  });

  it('a manual failure says why and turns the pill offline until a sync succeeds', async () => {
    const bridge = unlockedBridge();
    await mount();
    bridge.handlers.sync_now = () => Promise.reject('session expired; log in again');
    fireEvent.click(pill());
    await tick();
    expect(pill().textContent).toBe('Offline');
    expect(toasts()).toEqual(['Sync failed — session expired; log in again']);
    bridge.handlers.vault_status = { ...UNLOCKED, pending: 2 };
    await tick(15_000); // a poll does not clear the offline state
    expect(pill().textContent).toBe('Offline');
    bridge.handlers.sync_now = REPORT;
    await tick(45_000);
    expect(pill().textContent).toBe('2 pending');
  });

  it('a background failure only turns the pill offline', async () => {
    unlockedBridge({ sync_now: () => Promise.reject('network error: refused') });
    await mount();
    expect(pill().textContent).toBe('Offline');
    expect(toasts()).toEqual([]);
  });

  it.each([
    [{ pushed: 1, pulled: 1, conflicts: 2, errors: ['item x failed'] }, true, ['2 sync conflicts preserved as copies', 'item x failed']],
    [{ pushed: 1, pulled: 1, conflicts: 1, errors: [] }, true, ['1 sync conflict preserved as copies']],
    [{ pushed: 0, pulled: 0, conflicts: 1 }, false, ['1 sync conflict preserved as copies']],
    [{ pushed: 3, pulled: 4, conflicts: 0, errors: [] }, true, ['Synced — 3 pushed, 4 pulled']],
    [{ pushed: 3, pulled: 4, conflicts: 0, errors: ['a', 'b'] }, true, ['a', 'b', 'Synced — 3 pushed, 4 pulled']],
    [{ pushed: 3, pulled: 4, conflicts: 0, errors: [] }, false, []],
  ])('report %j (manual %s) toasts %j', (report, manual, texts) => {
    expect(syncReportToasts(report, manual).map(([t]) => t)).toEqual(texts);
  });

  it.each([
    ['session expired; log in again', 'Sync failed — session expired; log in again'],
    [new Error('server error: 500'), 'Sync failed — server error: 500'],
    ['Error:   refused', 'Sync failed — refused'],
    ['network Error: x', 'Sync failed — network Error: x'],
  ])('failure %s reads %s', (err, text) => {
    expect(syncFailureText(err)).toBe(text);
  });
});

describe('pill', () => {
  it.each([
    ['busy', 4, 'busy', 'Syncing…'],
    ['offline', 4, 'offline', 'Offline'],
    ['idle', 4, 'stale', '4 pending'],
    ['idle', 0, '', 'Synced'],
  ])('state %s with %i pending: class "%s", text %s', (state, pending, cls, text) => {
    expect(pillLook(state, pending)).toEqual({ className: cls, text });
  });
});

describe('timed calls', () => {
  it('only the timers mark their calls as timed', async () => {
    const bridge = unlockedBridge();
    await mount();
    expect(bridge.calls.every((c) => c.timed === false)).toBe(true);

    let seen = bridge.calls.length;
    const next = () => {
      const out = bridge.calls.slice(seen).map((c) => `${c.command}:${c.timed}`);
      seen = bridge.calls.length;
      return out.sort();
    };

    await tick(15_000);
    expect(next()).toEqual(['vault_status:true']);
    await tick(5_000);
    expect(next()).toEqual(['pending_devices:true']);
    await tick(40_000); // up to 60 s: polls, device polls and the timed sync with its reload and closing status
    expect([...new Set(next())]).toEqual(
      [
        'vault_status:true',
        'pending_devices:true',
        'sync_now:true',
        'list_items:true',
        'list_folders:true',
        'list_shared_folders:true',
      ].sort(),
    );
    fireEvent.click(pill());
    await tick();
    expect(next()).toEqual(
      ['sync_now:false', 'list_items:false', 'list_folders:false', 'list_shared_folders:false', 'vault_status:false'].sort(),
    );
  });
});

describe('scope after a reload', () => {
  const folders = [{ id: 'f1' }];
  const shared = [{ id: 's1' }];
  it.each([
    [{ kind: 'all' }, { kind: 'all' }],
    [{ kind: 'folder', id: 'f1' }, { kind: 'folder', id: 'f1' }],
    [{ kind: 'folder', id: 'gone' }, { kind: 'all' }],
    [{ kind: 'folder', id: 's1' }, { kind: 'all' }],
    [{ kind: 'shared', id: 's1' }, { kind: 'shared', id: 's1' }],
    [{ kind: 'shared', id: 'f1' }, { kind: 'all' }],
  ])('%j becomes %j', (scope, expected) => {
    expect(scopeAfterReload(scope, folders, shared)).toEqual(expected);
  });
});

describe('lock and unlock from the lock screen', () => {
  it('restarts the three timers and runs one background synchronisation', async () => {
    const bridge = unlockedBridge({ unlock: UNLOCKED });
    await mount();
    fireEvent.click(screen.getByTestId('lock-button'));
    await tick();
    expect(screen.getByTestId('lock-card')).toBeTruthy();
    await tick(120_000); // locked: no timer runs
    let seen = bridge.calls.length;
    const since = () => {
      const out = bridge.calls.slice(seen).map((c) => `${c.command}:${c.timed}`);
      seen = bridge.calls.length;
      return out;
    };

    fireEvent.change(screen.getByTestId('lock-password'), { target: { value: 'correct horse' } });
    fireEvent.submit(screen.getByTestId('lock-submit').closest('form'));
    await tick();
    expect(screen.getByTestId('unlocked-screen')).toBeTruthy();
    const onUnlock = since();
    expect(onUnlock.filter((c) => c.startsWith('sync_now'))).toEqual(['sync_now:false']);
    expect(onUnlock).toContain('pending_devices:false');
    expect(onUnlock).toContain('list_items:false');

    await tick(15_000);
    expect(since()).toEqual(['vault_status:true']);
    await tick(5_000);
    expect(since()).toEqual(['pending_devices:true']);
    await tick(40_000);
    const minute = since();
    expect(minute.filter((c) => c === 'sync_now:true')).toHaveLength(1);
    expect(minute.filter((c) => c === 'vault_status:true').length).toBeGreaterThanOrEqual(3);
    expect(minute.filter((c) => c === 'pending_devices:true')).toHaveLength(2);
    expect(minute.filter((c) => c.endsWith(':false'))).toEqual([]);
  });
});

const FOLDER_ITEMS = [
  { id: 'i1', kind: 'login', name: 'GitHub', username: 'ada', url: '', folderId: 'f1', sharedFolderId: null },
  { id: 'i2', kind: 'login', name: 'Bank', username: '', url: 'bank.example', folderId: '', sharedFolderId: null },
];

function shellBridge(extra = {}) {
  return unlockedBridge({
    list_items: FOLDER_ITEMS,
    list_folders: [{ id: 'f1', name: 'Infra', count: 1 }],
    ...extra,
  });
}

const rowIds = () => screen.queryAllByTestId('item-row').map((r) => r.dataset.id);
const activeFolder = () => screen.queryAllByTestId('folder-row').find((r) => r.className.includes('active'))?.dataset.id ?? null;

async function submitPrompt(text) {
  fireEvent.change(screen.getByTestId('prompt-input'), { target: { value: text } });
  fireEvent.click(screen.getByTestId('prompt-confirm'));
  await tick();
}

describe('the shell', () => {
  it('shows the lists, filters by scope and query, and keeps both across a reload', async () => {
    const bridge = shellBridge();
    await mount();
    expect(rowIds()).toEqual(['i1', 'i2']);
    expect(screen.getByTestId('outside-folders').textContent).toBe('1 item outside folders');
    fireEvent.click(screen.getByTestId('folder-row'));
    expect(rowIds()).toEqual(['i1']);
    fireEvent.click(screen.getByTestId('scope-all'));
    fireEvent.change(screen.getByTestId('search-input'), { target: { value: 'BANK' } });
    expect(rowIds()).toEqual(['i2']);
    await tick(60_000);
    expect(bridge.callsOf('list_items').length).toBeGreaterThan(2);
    expect(screen.getByTestId('search-input').value).toBe('BANK');
    expect(rowIds()).toEqual(['i2']);
    expect(screen.getByTestId('empty-pane').textContent).toBe(
      'Select an item, or press Ctrl+N to add one.Everything here is encrypted before it leaves this machine.',
    );
    expect(screen.getByTestId('empty-pane').querySelector('strong').textContent).toBe('Ctrl+N');
  });

  it.each([
    [{ isAdmin: true }, true],
    [{ policies: { sharedFolderCreation: 'managers' } }, true],
    [{ policies: { sharedFolderCreation: 'admins' } }, false],
    [{ isAdmin: false }, false],
  ])('status %j: the "New shared folder" button shows: %s', async (extra, shows) => {
    shellBridge({ vault_status: { ...UNLOCKED, ...extra } });
    await mount();
    expect(Boolean(screen.queryByTitle('New shared folder'))).toBe(shows);
  });

  it('opens a clicked item with get_item; a failure says why and keeps the selection', async () => {
    const bridge = shellBridge({ get_item: ({ id }) => ({ ...FOLDER_ITEMS.find((i) => i.id === id), type: 'login' }) });
    await mount();
    fireEvent.click(screen.getAllByTestId('item-row')[0]);
    await tick();
    expect(bridge.callsOf('get_item').map((c) => c.args)).toEqual([{ id: 'i1' }]);
    expect(screen.getByTestId('item-editor')).toBeTruthy();
    expect(screen.getAllByTestId('item-row')[0].className).toContain('active');

    bridge.handlers.get_item = () => Promise.reject('item not found');
    fireEvent.click(screen.getAllByTestId('item-row')[1]);
    await tick();
    expect(toasts()).toEqual(['item not found']);
    expect(screen.getAllByTestId('item-row')[0].className).toContain('active');
    expect(screen.getByTestId('item-editor')).toBeTruthy();
  });
});

describe('shortcuts', () => {
  const key = (init) => fireEvent.keyDown(document.activeElement ?? document.body, init);

  it.each([
    ['Ctrl+F', { key: 'f', ctrlKey: true }, 'search'],
    ['Command+F', { key: 'f', metaKey: true }, 'search'],
    ['Ctrl+Shift+F', { key: 'F', ctrlKey: true, shiftKey: true }, null],
    ['F alone', { key: 'f' }, null],
    ['Ctrl+N', { key: 'n', ctrlKey: true }, 'new'],
    ['Ctrl+Shift+N', { key: 'N', ctrlKey: true, shiftKey: true }, null],
  ])('%s', async (_, init, effect) => {
    shellBridge();
    await mount();
    screen.getAllByTestId('item-row')[0].focus();
    const allowed = key(init);
    expect(allowed).toBe(effect === null);
    expect(document.activeElement === screen.getByTestId('search-input')).toBe(effect === 'search');
    expect(Boolean(screen.queryByTestId('item-editor'))).toBe(effect === 'new');
  });

  it('with a dialog open: Ctrl+F leaves the keyboard in it, Ctrl+N opens a new item under it', async () => {
    shellBridge();
    await mount();
    fireEvent.click(screen.getByTestId('folder-row'));
    fireEvent.click(screen.getByTitle('New folder'));
    expect(screen.getByTestId('prompt-dialog')).toBeTruthy();
    expect(screen.getByTestId('unlocked-screen').hasAttribute('inert')).toBe(true);
    // The search input is inert behind the dialog.
    expect(fireEvent.keyDown(screen.getByTestId('prompt-input'), { key: 'f', ctrlKey: true })).toBe(false);
    expect(document.activeElement).toBe(screen.getByTestId('prompt-input'));
    expect(fireEvent.keyDown(screen.getByTestId('prompt-input'), { key: 'n', ctrlKey: true })).toBe(false);
    expect(screen.getByTestId('item-editor')).toBeTruthy();
    expect(screen.getByTestId('prompt-dialog')).toBeTruthy();
  });
});

describe('folder actions', () => {
  it('new folder: the prompt, save_folder(null, name), reload, the new folder as scope, a sync', async () => {
    const bridge = shellBridge({
      save_folder: ({ id, name }) => {
        bridge.handlers.list_folders = [{ id: 'f1', name: 'Infra', count: 1 }, { id: 'f9', name, count: 0 }];
        return id ?? 'f9';
      },
    });
    await mount();
    fireEvent.click(screen.getByTitle('New folder'));
    expect(screen.getByText('New folder', { selector: 'h2' })).toBeTruthy();
    expect(screen.getByLabelText('Folder name').placeholder).toBe('e.g. Infrastructure');
    expect(screen.getByTestId('prompt-confirm').textContent).toBe('Create folder');
    const syncs = bridge.callsOf('sync_now').length;
    await submitPrompt('  Home  ');
    expect(screen.queryByTestId('prompt-dialog')).toBeNull();
    expect(bridge.callsOf('save_folder').map((c) => c.args)).toEqual([{ id: null, name: 'Home' }]);
    expect(activeFolder()).toBe('f9');
    expect(bridge.callsOf('sync_now').length).toBe(syncs + 1);
  });

  it('rename: the prompt starts with the name, save_folder(id, name)', async () => {
    const bridge = shellBridge({ save_folder: ({ id }) => id });
    await mount();
    fireEvent.contextMenu(screen.getByTestId('folder-row'));
    fireEvent.click(screen.getByText('Rename'));
    expect(screen.getByTestId('prompt-input').value).toBe('Infra');
    expect(screen.getByTestId('prompt-confirm').textContent).toBe('Rename');
    expect(screen.getByTestId('prompt-input').placeholder).toBe('');
    await submitPrompt('Infrastructure');
    expect(bridge.callsOf('save_folder').map((c) => c.args)).toEqual([{ id: 'f1', name: 'Infrastructure' }]);
  });

  it('new shared folder: create, an awaited sync, reload, the shared folder as scope', async () => {
    const order = [];
    const bridge = shellBridge({
      vault_status: { ...UNLOCKED, isAdmin: true },
      create_shared_folder: ({ name }) => {
        order.push('create');
        bridge.handlers.list_shared_folders = () => {
          order.push('list');
          return [{ id: 's9', name, role: 'manager', canWrite: true, count: 0 }];
        };
        return 's9';
      },
      sync_now: () => {
        order.push('sync');
        return REPORT;
      },
    });
    await mount();
    order.length = 0;
    fireEvent.click(screen.getByTitle('New shared folder'));
    expect(screen.getByLabelText('Folder name').placeholder).toBe('e.g. Team Secrets');
    await submitPrompt('Team');
    expect(order.slice(0, 3)).toEqual(['create', 'sync', 'list']);
    const row = screen.getByTestId('shared-folder-row');
    expect(row.className).toContain('active');
    expect(row.title).toBe('Role: manager');
  });

  it.each([
    ['New folder', 'save_folder'],
    ['New shared folder', 'create_shared_folder'],
  ])('%s: a refusal is an error toast, the prompt already closed', async (button, command) => {
    shellBridge({
      vault_status: { ...UNLOCKED, isAdmin: true },
      [command]: () => Promise.reject('name is required'),
    });
    await mount();
    fireEvent.click(screen.getByTitle(button));
    await submitPrompt('x');
    expect(screen.queryByTestId('prompt-dialog')).toBeNull();
    expect(toasts()).toEqual(['name is required']);
  });

  it('delete: the toast, and a scope on the deleted folder falls back to all items', async () => {
    const bridge = shellBridge({
      delete_folder: () => {
        bridge.handlers.list_folders = [];
        bridge.handlers.list_items = FOLDER_ITEMS.map((i) => ({ ...i, folderId: '' }));
        return null;
      },
    });
    await mount();
    fireEvent.click(screen.getByTestId('folder-row'));
    expect(rowIds()).toEqual(['i1']);
    const syncs = bridge.callsOf('sync_now').length;
    fireEvent.contextMenu(screen.getByTestId('folder-row'));
    fireEvent.click(screen.getByText('Delete'));
    await tick();
    expect(bridge.callsOf('delete_folder').map((c) => c.args)).toEqual([{ id: 'f1' }]);
    expect(toasts()).toEqual(['Folder deleted — its items moved to the vault root']);
    expect(screen.getByTestId('scope-all').className).toContain('active');
    expect(rowIds()).toEqual(['i1', 'i2']);
    expect(screen.getByText('No folders yet')).toBeTruthy();
    expect(bridge.callsOf('sync_now').length).toBe(syncs + 1);
  });

  it('delete: a failure is an error toast and nothing else happens', async () => {
    const bridge = shellBridge({ delete_folder: () => Promise.reject('folder not found') });
    await mount();
    const lists = bridge.callsOf('list_folders').length;
    fireEvent.contextMenu(screen.getByTestId('folder-row'));
    fireEvent.click(screen.getByText('Delete'));
    await tick();
    expect(toasts()).toEqual(['folder not found']);
    expect(bridge.callsOf('list_folders').length).toBe(lists);
  });
});

describe('dialogs of the unlocked window', () => {
  it('settings take their values from the status; closing re-reads it', async () => {
    let status = { ...UNLOCKED, autoLockMinutes: 7, pending: 3, recoveryEscrowed: true, policies: { maxAutoLockMinutes: 60, minMasterPasswordLength: 14 } };
    const bridge = unlockedBridge({ vault_status: () => status, list_unlock_methods: [] });
    await mount();
    fireEvent.click(screen.getByTestId('settings-button'));
    await tick();
    expect(screen.getByTestId('settings-autolock').value).toBe('7');
    expect(screen.getByTestId('settings-autolock-section').textContent).toContain('capped at 60 by policy');
    expect(screen.getByTestId('settings-recovery').textContent).toMatch(/^Your organisation has account recovery/);
    const reads = bridge.callsOf('vault_status').length;
    status = { ...status, autoLockMinutes: 9 };
    fireEvent.click(screen.getByTestId('settings-cancel'));
    await tick();
    expect(screen.queryByTestId('settings-dialog')).toBeNull();
    expect(bridge.callsOf('vault_status').length).toBe(reads + 1);
    fireEvent.click(screen.getByTestId('settings-button'));
    await tick();
    expect(screen.getByTestId('settings-autolock').value).toBe('9');
  });

  it('"Log out & wipe device" closes the dialog and shows the sign-in card', async () => {
    const bridge = unlockedBridge({ list_unlock_methods: [], logout: { state: 'no_account', serverUrl: '' } });
    await mount();
    fireEvent.click(screen.getByTestId('settings-button'));
    await tick();
    fireEvent.click(screen.getByTestId('settings-wipe'));
    await tick();
    expect(bridge.callsOf('logout')).toHaveLength(1);
    expect(screen.queryByTestId('settings-dialog')).toBeNull();
    expect(screen.getByTestId('signin-card')).toBeTruthy();
  });

  it('the import/export button opens its dialog', async () => {
    unlockedBridge();
    await mount();
    fireEvent.click(screen.getByTestId('import-export-button'));
    await tick();
    expect(screen.getByTestId('ie-drop')).toBeTruthy();
  });

  it('a manager opens the members dialog of that folder', async () => {
    const bridge = unlockedBridge({
      list_shared_folders: [{ id: 'sf1', name: 'Team Secrets', role: 'manager', count: 0, canWrite: true }],
      list_folder_members: [],
      list_shareable_users: [],
    });
    await mount();
    fireEvent.click(screen.getByTestId('manage-members'));
    await tick();
    expect(screen.getByTestId('share-members-title').textContent).toBe('Team Secrets');
    expect(bridge.callsOf('list_folder_members')[0].args).toEqual({ folderId: 'sf1' });
    fireEvent.click(screen.getByTestId('share-close'));
    expect(screen.queryByTestId('share-members-dialog')).toBeNull();
  });

  it('a device that starts waiting while Import & Export is open gets the approval dialog on top, with the keyboard', async () => {
    let waiting = [];
    const bridge = unlockedBridge({ pending_devices: () => waiting, approve_device: null });
    await mount();
    fireEvent.click(screen.getByTestId('import-export-button'));
    await tick();
    const importBackdrop = screen.getByTestId('ie-backdrop');
    expect(screen.getByTestId('ie-dialog').contains(document.activeElement)).toBe(true);

    waiting = [{ id: 'd1', name: 'studio (linux)', fingerprint: '3F2A 9C01 7BE4 D2A8 0C55' }];
    await tick(20_000);
    const approvalBackdrop = screen.getByTestId('device-approval-dialog-backdrop');
    expect(Number(approvalBackdrop.style.zIndex)).toBeGreaterThan(Number(importBackdrop.style.zIndex));
    expect(importBackdrop.hasAttribute('inert')).toBe(true);
    expect(approvalBackdrop.hasAttribute('inert')).toBe(false);
    expect(screen.getByTestId('device-approval-dialog').contains(document.activeElement)).toBe(true);

    waiting = [];
    fireEvent.click(screen.getByTestId('device-approve'));
    await tick();
    expect(bridge.callsOf('approve_device').map((c) => c.args)).toEqual([
      { deviceId: 'd1', fingerprint: '3F2A 9C01 7BE4 D2A8 0C55' },
    ]);
    expect(screen.queryByTestId('device-approval-dialog')).toBeNull();
    // The dialog below has the keyboard again.
    expect(importBackdrop.hasAttribute('inert')).toBe(false);
    expect(screen.getByTestId('ie-dialog').contains(document.activeElement)).toBe(true);
  });

  it('waiting devices bring the approval dialog until the list is empty', async () => {
    unlockedBridge({
      pending_devices: [{ id: 'd1', name: 'studio (linux)', fingerprint: '3F2A 9C01 7BE4 D2A8 0C55' }],
      approve_device: null,
    });
    await mount();
    expect(screen.getByTestId('pending-device-fingerprint').textContent).toBe('3F2A 9C01 7BE4 D2A8 0C55');
    fireEvent.click(screen.getByTestId('device-approve'));
    await tick();
    expect(screen.queryByTestId('device-approval-dialog')).toBeNull();
  });
});

describe('unsaved edits', () => {
  const STORED = {
    i1: { ...newItemTemplate({ kind: 'all' }), id: 'i1', name: 'GitHub', username: 'ada', password: 'old-secret', folderId: 'f1' },
    i2: { ...newItemTemplate({ kind: 'all' }), id: 'i2', name: 'Bank', url: 'bank.example' },
  };
  const editorBridge = (extra = {}) =>
    shellBridge({ get_item: ({ id }) => ({ ...STORED[id], createdAt: '1700000000000' }), item_audit: [], ...extra });

  const row = (id) => screen.getAllByTestId('item-row').find((r) => r.dataset.id === id);
  const editor = () => screen.getByTestId('item-editor');
  const question = () => screen.queryByTestId('discard-dialog');
  const valueOf = (testId) => screen.getByTestId(testId).value;
  // A click as a person makes it: the keyboard leaves the field for what was clicked.
  const press = async (element) => {
    element.focus();
    fireEvent.click(element);
    await tick();
  };
  // Types into each field in turn and leaves the keyboard in the last one, the caret
  // after its third character.
  const typeAll = (values) => {
    for (const [testId, value] of Object.entries(values)) {
      const field = screen.getByTestId(testId);
      field.focus();
      fireEvent.change(field, { target: { value } });
    }
    const last = screen.getByTestId(Object.keys(values).at(-1));
    last.setSelectionRange(3, 3);
    return last;
  };

  const editStored = async () => {
    await press(row('i1'));
    await press(screen.getByTestId('editor-edit'));
    return typeAll({ 'editor-name': 'GitHub (work)', 'field-password': 'changed-on-the-website' });
  };
  const editNew = async () => {
    await press(screen.getByTestId('new-item-button'));
    return typeAll({ 'editor-name': 'Draft', 'field-username': 'someone', 'field-url': 'https://example.org' });
  };

  const leaves = {
    'another item': () => press(row('i2')),
    'the open item': () => press(row('i1')),
    New: () => press(screen.getByTestId('new-item-button')),
    'Ctrl+N': async () => {
      fireEvent.keyDown(document.activeElement, { key: 'n', ctrlKey: true });
      await tick();
    },
  };
  const opened = {
    'another item': () => {
      expect(editor().dataset.mode).toBe('view');
      expect(screen.getByTestId('editor-title').textContent).toBe('Bank');
    },
    'the open item': () => {
      expect(editor().dataset.mode).toBe('view');
      expect(screen.getByTestId('editor-title').textContent).toBe('GitHub');
      expect(screen.getByTestId('field-password').value).toBe('old-secret');
    },
    New: () => {
      expect(editor().dataset.mode).toBe('edit');
      expect(valueOf('editor-name')).toBe('');
      expect(valueOf('field-username')).toBe('');
    },
  };
  opened['Ctrl+N'] = opened.New;

  const edits = { 'a stored item': editStored, 'a new item': editNew };

  it.each([
    ['a stored item', 'another item'],
    ['a stored item', 'New'],
    ['a stored item', 'the open item'],
    ['a new item', 'another item'],
    ['a new item', 'Ctrl+N'],
  ])('%s with unsaved changes left for %s: asked first; Keep editing keeps it all, Discard leaves', async (from, to) => {
    const bridge = editorBridge();
    await mount();
    const field = await edits[from]();
    const typed = ['editor-name', 'field-username', 'field-password', 'field-url'].map(valueOf);
    const reads = bridge.callsOf('get_item').length;

    await leaves[to]();
    expect(question()).toBeTruthy();
    expect(screen.getByRole('dialog', { name: 'Discard unsaved changes?' })).toBe(question());
    expect([...question().querySelectorAll('button')].map((b) => b.textContent)).toEqual(['Keep editing', 'Discard']);
    expect(question().contains(document.activeElement)).toBe(true);
    expect(bridge.callsOf('get_item')).toHaveLength(reads);

    fireEvent.click(screen.getByTestId('discard-keep'));
    await tick();
    expect(question()).toBeNull();
    expect(editor().dataset.mode).toBe('edit');
    expect(['editor-name', 'field-username', 'field-password', 'field-url'].map(valueOf)).toEqual(typed);
    expect(document.activeElement).toBe(field);
    expect([field.selectionStart, field.selectionEnd]).toEqual([3, 3]);

    await leaves[to]();
    fireEvent.click(screen.getByTestId('discard-confirm'));
    await tick();
    expect(question()).toBeNull();
    opened[to]();
  });

  // What has the keyboard: the test id of the element (with a row's item id), or its tag.
  const keyboardAt = () => {
    const at = document.activeElement;
    return [at.dataset.testid ?? at.tagName, at.dataset.id].filter(Boolean).join(' ');
  };
  // Where the keyboard lands when the edit is left with nothing to ask.
  const keyboardOnOpen = { 'another item': 'item-row i2', New: 'editor-name', 'Ctrl+N': 'editor-name' };

  it.each(['another item', 'New', 'Ctrl+N'])(
    'after Discard for %s the keyboard lands where it does when nothing is asked',
    async (to) => {
      refuseFocusWhenInert();
      editorBridge();
      await mount();
      await press(row('i1'));
      await press(screen.getByTestId('editor-edit'));
      screen.getByTestId('field-password').focus();
      await leaves[to]();
      expect(question()).toBeNull();
      opened[to]();
      expect(keyboardAt()).toBe(keyboardOnOpen[to]);

      await editStored();
      await leaves[to]();
      fireEvent.click(screen.getByTestId('discard-confirm'));
      await tick();
      expect(question()).toBeNull();
      opened[to]();
      expect(keyboardAt()).toBe(keyboardOnOpen[to]);
    },
  );

  it.each([
    ['Escape', () => fireEvent.keyDown(document.activeElement, { key: 'Escape' })],
    ['a press on the backdrop', () => fireEvent.mouseDown(screen.getByTestId('discard-dialog-backdrop'))],
  ])('%s means Keep editing', async (_, answer) => {
    editorBridge();
    await mount();
    await editNew();
    await leaves['another item']();
    answer();
    await tick();
    expect(question()).toBeNull();
    expect(valueOf('editor-name')).toBe('Draft');
  });

  it.each([
    ['a stored item in edit mode with nothing typed', async () => {
      await press(row('i1'));
      await press(screen.getByTestId('editor-edit'));
    }],
    ['a stored item whose edit was typed back to what is stored', async () => {
      await press(row('i1'));
      await press(screen.getByTestId('editor-edit'));
      typeAll({ 'field-password': 'new', 'editor-name': 'GitHub' });
      typeAll({ 'field-password': 'old-secret' });
    }],
    ['a stored item shown, not edited', () => press(row('i1'))],
    ['a new item with only a type, a place and a star', async () => {
      await press(screen.getByTestId('new-item-button'));
      await press(screen.getByTestId('type-chip-apikey'));
      fireEvent.change(screen.getByTestId('editor-location'), { target: { value: 'folder:f1' } });
      await press(screen.getByTestId('editor-favorite'));
      await press(screen.getByTestId('add-field'));
    }],
  ])('%s is left without a question', async (_, start) => {
    editorBridge();
    await mount();
    await start();
    await leaves['another item']();
    expect(question()).toBeNull();
    opened['another item']();
  });

  const locks = {
    'the Lock button': () => press(screen.getByTestId('lock-button')),
    'the auto-lock seen by the status poll': async (bridge) => {
      bridge.handlers.vault_status = LOCKED;
      await tick(15_000);
    },
  };

  it.each([
    ['the Lock button', 'an edit'],
    ['the Lock button', 'the question'],
    ['the auto-lock seen by the status poll', 'an edit'],
    ['the auto-lock seen by the status poll', 'the question'],
  ])('%s during %s locks at once, asking nothing, and the item is closed after unlocking', async (lock, during) => {
    const bridge = editorBridge({ unlock: UNLOCKED });
    await mount();
    await editStored();
    if (during === 'the question') {
      await leaves['another item']();
      expect(question()).toBeTruthy();
    }
    await locks[lock](bridge);
    expect(screen.getByTestId('lock-card')).toBeTruthy();
    expect(question()).toBeNull();
    expect(bridge.callsOf('save_item')).toEqual([]);
    bridge.handlers.vault_status = UNLOCKED;
    fireEvent.change(screen.getByTestId('lock-password'), { target: { value: 'correct horse' } });
    fireEvent.submit(screen.getByTestId('lock-submit').closest('form'));
    await tick();
    expect(screen.getByTestId('unlocked-screen')).toBeTruthy();
    expect(screen.queryByTestId('item-editor')).toBeNull();
    expect(question()).toBeNull();
  });

  it('search and folder switches keep the edit open', async () => {
    editorBridge();
    await mount();
    await editNew();
    fireEvent.change(screen.getByTestId('search-input'), { target: { value: 'nothing matches' } });
    fireEvent.click(screen.getByTestId('folder-row'));
    await tick();
    expect(question()).toBeNull();
    expect(valueOf('editor-name')).toBe('Draft');
  });

  it.each([
    ['another item', 'another item'],
    ['a new item', 'New'],
  ])('%s opens scrolled to its top', async (_, to) => {
    editorBridge();
    await mount();
    await press(row('i1'));
    const body = editor().querySelector('.editor-scroll');
    body.scrollTop = 480;
    await leaves[to]();
    opened[to]();
    expect(editor().querySelector('.editor-scroll').scrollTop).toBe(0);
  });
});
