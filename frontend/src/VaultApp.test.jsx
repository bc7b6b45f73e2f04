import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from './toast.jsx';
import { VaultApp, scopeAfterReload, syncFailureText, syncReportToasts } from './VaultApp.jsx';
import { pillLook } from './SyncPill.jsx';
import { deferred, mockBridge, tick } from './test/bridgeMock.js';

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

  it('Log out from the unlocked window empties the lists and shows the sign-in card', async () => {
    unlockedBridge({ logout: { state: 'no_account' } });
    await mount();
    expect(screen.getByTestId('item-count').textContent).toBe('2');
    fireEvent.click(screen.getByTestId('logout-button'));
    await tick();
    expect(screen.getByTestId('signin-card')).toBeTruthy();
  });
});

describe('status poll', () => {
  it('replaces the status only when state or pending changes', async () => {
    const bridge = unlockedBridge();
    await mount();
    expect(pill().textContent).toBe('Synced');

    bridge.handlers.vault_status = { ...UNLOCKED, email: 'changed@example.com' };
    await tick(15_000);
    expect(screen.getByTestId('unlocked-email').textContent).toBe('ada@example.com');

    bridge.handlers.vault_status = { ...UNLOCKED, email: 'changed@example.com', pending: 3 };
    await tick(15_000);
    expect(pill().textContent).toBe('3 pending');
    expect(screen.getByTestId('unlocked-email').textContent).toBe('changed@example.com');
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

describe('pending devices', () => {
  it('lists devices each poll reports and empties the list when a poll fails', async () => {
    const bridge = unlockedBridge({ pending_devices: [{ id: 'd1', name: 'laptop (linux)' }] });
    await mount();
    expect(screen.getByTestId('pending-devices').textContent).toContain('laptop (linux)');
    bridge.handlers.pending_devices = () => Promise.reject('server error: 500');
    await tick(20_000);
    expect(screen.queryByTestId('pending-devices')).toBeNull();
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
