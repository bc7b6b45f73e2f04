import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from '../../lib/toast.jsx';
import { SettingsDialog, autoLockValue } from './SettingsDialog.jsx';
import { keyButtonLabel } from './SecurityKeysSection.jsx';
import { wipeWarning } from './WipeDevice.jsx';
import { deferred, mockBridge, tick } from '../../test/bridgeMock.js';

const byId = (id) => screen.getByTestId(id);
const maybe = (id) => screen.queryByTestId(id);
const toasts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);

let onClose;
let onLogout;
async function mount(props = {}) {
  onClose = vi.fn();
  onLogout = vi.fn();
  render(
    <ToastProvider>
      <SettingsDialog
        autoLockMinutes={5}
        maxAutoLockMinutes={0}
        minPasswordLength={12}
        recoveryEscrowed={false}
        pending={0}
        email="ada@example.com"
        serverUrl="https://vault.example.com"
        onClose={onClose}
        onLogout={onLogout}
        {...props}
      />
    </ToastProvider>,
  );
  await tick();
}

beforeEach(() => {
  vi.useFakeTimers();
});

describe('settings helpers', () => {
  it.each([
    ['15', 15],
    ['-3', 0],
    ['abc', 0],
    ['', 0],
    ['2000', 2000],
    ['2.5', 2.5],
  ])('auto-lock input %j is stored as %j', (text, value) => {
    expect(autoLockValue(text)).toBe(value);
  });

  it('words the wipe warning for one and for several changes', () => {
    expect(wipeWarning(1)).toBe(
      "1 item on this device hasn't synced yet. Logging out wipes this device and permanently deletes it. Sync first if you can.",
    );
    expect(wipeWarning(3)).toBe(
      "3 items on this device haven't synced yet. Logging out wipes this device and permanently deletes them. Sync first if you can.",
    );
  });

  it.each([
    [true, true, 'Touch your key…'],
    [true, false, 'Touch your key…'],
    [false, true, 'Add a security key'],
    [false, false, 'Insert a security key, then add it'],
  ])('key button while enrolling=%s attached=%s reads %j', (enrolling, attached, label) => {
    expect(keyButtonLabel(enrolling, attached)).toBe(label);
  });
});

describe('settings dialog', () => {
  it('asks for unlock methods and a key once at opening, quietly on failure', async () => {
    const bridge = mockBridge({
      list_unlock_methods: () => Promise.reject('server error: boom'),
      security_key_present: () => Promise.reject('hid error'),
    });
    await mount();
    expect(bridge.callsOf('list_unlock_methods')).toHaveLength(1);
    expect(bridge.callsOf('security_key_present')).toHaveLength(1);
    expect(toasts()).toEqual([]);
    expect(byId('settings-key-add').textContent).toBe('Insert a security key, then add it');
    expect(maybe('settings-no-keys')).not.toBeNull();
    expect(byId('settings-email').textContent).toBe('ada@example.com');
    expect(byId('settings-recovery').textContent).toMatch(/^Off\. Nobody/);
  });

  it('shows the policy cap only when there is one', async () => {
    mockBridge({ list_unlock_methods: [], security_key_present: false });
    await mount({ maxAutoLockMinutes: 60 });
    expect(byId('settings-autolock-section').textContent).toContain(
      'Auto-lock after (minutes, 0 = never) · capped at 60 by policy',
    );
  });

  it('saves the typed auto-lock value and closes; a refusal keeps the dialog', async () => {
    const bridge = mockBridge({ list_unlock_methods: [], security_key_present: false, set_settings: null });
    await mount();
    fireEvent.change(byId('settings-autolock'), { target: { value: '-4' } });
    fireEvent.click(byId('settings-save'));
    await tick();
    expect(bridge.callsOf('set_settings')[0].args).toEqual({ settings: { autoLockMinutes: 0 } });
    expect(toasts()).toEqual([['Settings saved', 'info']]);
    expect(onClose).toHaveBeenCalledTimes(1);

    bridge.handlers.set_settings = () => Promise.reject('invalid args `settings` for command `set_settings`: bad');
    fireEvent.change(byId('settings-autolock'), { target: { value: '2.5' } });
    fireEvent.click(byId('settings-save'));
    await tick();
    expect(bridge.callsOf('set_settings')[1].args).toEqual({ settings: { autoLockMinutes: 2.5 } });
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(toasts().at(-1)).toEqual(['invalid args `settings` for command `set_settings`: bad', 'error']);
  });

  it('the backdrop closes without saving', async () => {
    const bridge = mockBridge({ list_unlock_methods: [], security_key_present: false });
    await mount();
    fireEvent.mouseDown(byId('settings-dialog-backdrop'));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(bridge.callsOf('set_settings')).toHaveLength(0);
  });

  it('refuses mismatched new passwords in the page, sends matching ones as typed', async () => {
    const change = deferred();
    const bridge = mockBridge({
      list_unlock_methods: [],
      security_key_present: false,
      change_master_password: () => change.promise,
    });
    await mount();
    fireEvent.click(byId('settings-password-open'));
    expect(document.activeElement).toBe(byId('settings-current-password'));
    expect(byId('settings-new-password').placeholder).toBe('new master password (at least 12 characters)');
    expect(byId('settings-password-submit').disabled).toBe(true);

    fireEvent.change(byId('settings-current-password'), { target: { value: 'old one' } });
    fireEvent.change(byId('settings-new-password'), { target: { value: ' short ' } });
    fireEvent.change(byId('settings-confirm-password'), { target: { value: 'short' } });
    fireEvent.click(byId('settings-password-submit'));
    await tick();
    expect(toasts()).toEqual([["New master passwords don't match.", 'error']]);
    expect(bridge.callsOf('change_master_password')).toHaveLength(0);

    fireEvent.change(byId('settings-confirm-password'), { target: { value: ' short ' } });
    fireEvent.click(byId('settings-password-submit'));
    await tick();
    expect(byId('settings-password-submit').textContent).toBe('Deriving keys…');
    expect(byId('settings-password-cancel').disabled).toBe(true);
    change.resolve(null);
    await tick();
    expect(bridge.callsOf('change_master_password')[0].args).toEqual({
      currentPassword: 'old one',
      newPassword: ' short ',
    });
    expect(toasts().at(-1)).toEqual([
      'Master password changed. Your other devices will ask you to sign in again.',
      'info',
    ]);
    expect(maybe('settings-current-password')).toBeNull();
    fireEvent.click(byId('settings-password-open'));
    expect(byId('settings-current-password').value).toBe('');
  });

  it('a refused change keeps the fields and shows the sentence', async () => {
    mockBridge({
      list_unlock_methods: [],
      security_key_present: false,
      change_master_password: () => Promise.reject('current master password is incorrect'),
    });
    await mount();
    fireEvent.click(byId('settings-password-open'));
    fireEvent.change(byId('settings-current-password'), { target: { value: 'wrong' } });
    fireEvent.change(byId('settings-new-password'), { target: { value: 'n' } });
    fireEvent.change(byId('settings-confirm-password'), { target: { value: 'n' } });
    fireEvent.click(byId('settings-password-submit'));
    await tick();
    expect(toasts()).toEqual([['current master password is incorrect', 'error']]);
    expect(byId('settings-current-password').value).toBe('wrong');
    expect(byId('settings-password-submit').textContent).toBe('Change master password');
  });

  it('enrols a key with the trimmed name, then lists again; removes without asking', async () => {
    let methods = [];
    const enrol = deferred();
    const bridge = mockBridge({
      list_unlock_methods: () => methods,
      security_key_present: true,
      enroll_security_key: () => enrol.promise,
      remove_unlock_method: ({ id }) => {
        methods = methods.filter((m) => m.id !== id);
        return null;
      },
    });
    await mount();
    expect(byId('settings-key-add').textContent).toBe('Add a security key');
    fireEvent.change(byId('settings-key-name'), { target: { value: '  YubiKey 5C  ' } });
    fireEvent.click(byId('settings-key-add'));
    await tick();
    expect(byId('settings-key-add').textContent).toBe('Touch your key…');
    expect(byId('settings-key-add').disabled).toBe(true);
    methods = [
      { id: 'm1', name: 'YubiKey 5C', kind: 'webauthn-roaming' },
      { id: 'm2', name: 'Laptop', kind: 'webauthn-platform' },
    ];
    enrol.resolve(null);
    await tick();
    expect(bridge.callsOf('enroll_security_key')[0].args).toEqual({ name: 'YubiKey 5C' });
    expect(toasts()).toEqual([['Security key enrolled. You can now unlock with it.', 'info']]);
    expect(byId('settings-key-name').value).toBe('');
    expect(screen.getAllByTestId('unlock-method').map((r) => r.querySelector('.grow').textContent)).toEqual([
      'YubiKey 5C · security key',
      'Laptop · biometric',
    ]);

    fireEvent.click(screen.getAllByTestId('unlock-method-remove')[0]);
    await tick();
    expect(bridge.callsOf('remove_unlock_method')[0].args).toEqual({ id: 'm1' });
    expect(screen.getAllByTestId('unlock-method')).toHaveLength(1);
  });

  it('an enrolment failure is a toast and frees the button', async () => {
    mockBridge({
      list_unlock_methods: [],
      security_key_present: false,
      enroll_security_key: () => Promise.reject('No security key detected — insert your key and try again.'),
    });
    await mount();
    fireEvent.click(byId('settings-key-add'));
    await tick();
    expect(toasts()).toEqual([['No security key detected — insert your key and try again.', 'error']]);
    expect(byId('settings-key-add').disabled).toBe(false);
  });

  it('wipes at once with nothing pending, warns first otherwise', async () => {
    mockBridge({ list_unlock_methods: [], security_key_present: false });
    await mount({ pending: 0 });
    fireEvent.click(byId('settings-wipe'));
    expect(onLogout).toHaveBeenCalledTimes(1);
  });

  it('the wipe warning can be cancelled or confirmed', async () => {
    mockBridge({ list_unlock_methods: [], security_key_present: false });
    await mount({ pending: 3 });
    fireEvent.click(byId('settings-wipe'));
    expect(onLogout).not.toHaveBeenCalled();
    expect(byId('wipe-warning').textContent).toContain("3 items on this device haven't synced yet.");
    fireEvent.click(byId('wipe-cancel'));
    expect(maybe('wipe-warning')).toBeNull();
    fireEvent.click(byId('settings-wipe'));
    fireEvent.click(byId('wipe-anyway'));
    expect(onLogout).toHaveBeenCalledTimes(1);
  });
});

describe('family panel', () => {
  it('create and join send trimmed texts, are blocked while blank, and clear on success', async () => {
    const bridge = mockBridge({
      list_unlock_methods: [],
      security_key_present: false,
      create_family: { id: 'f', name: 'The Quillfords' },
      family_join: { id: 'g', name: 'The Others' },
    });
    await mount();
    expect(byId('family-create').disabled).toBe(true);
    fireEvent.change(byId('family-name'), { target: { value: '   ' } });
    expect(byId('family-create').disabled).toBe(true);
    fireEvent.change(byId('family-name'), { target: { value: ' The Quillfords ' } });
    fireEvent.click(byId('family-create'));
    await tick();
    expect(bridge.callsOf('create_family')[0].args).toEqual({ name: 'The Quillfords' });
    expect(byId('family-name').value).toBe('');

    fireEvent.change(byId('family-code'), { target: { value: ' ABCD-1234 ' } });
    fireEvent.click(byId('family-join'));
    await tick();
    expect(bridge.callsOf('family_join')[0].args).toEqual({ code: 'ABCD-1234' });
    expect(toasts()).toEqual([
      ["Created “The Quillfords” — you're now its organiser", 'info'],
      ['Joined “The Others”', 'info'],
    ]);
  });

  it('one running flag holds all three actions; a failure is a toast', async () => {
    const invite = deferred();
    mockBridge({ list_unlock_methods: [], security_key_present: false, family_invite: () => invite.promise });
    await mount();
    fireEvent.change(byId('family-name'), { target: { value: 'Fam' } });
    fireEvent.click(byId('family-invite'));
    await tick();
    expect(byId('family-invite').disabled).toBe(true);
    expect(byId('family-create').disabled).toBe(true);
    invite.reject('family_invite is not available in this build');
    await tick();
    expect(byId('family-create').disabled).toBe(false);
    expect(toasts()).toEqual([['family_invite is not available in this build', 'error']]);
    expect(maybe('family-invite-code')).toBeNull();
  });

  it('shows an invite code and copies it as it is, with no clearing timer', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    mockBridge({ list_unlock_methods: [], security_key_present: false, family_invite: { code: 'K7Q2-PL9X' } });
    await mount();
    fireEvent.click(byId('family-invite'));
    await tick();
    expect(byId('family-invite-code').textContent).toBe('K7Q2-PL9X');
    fireEvent.click(byId('family-invite-copy'));
    await tick();
    expect(toasts()).toEqual([['Invite code copied — it works once, for 7 days', 'info']]);
    await tick(60_000);
    expect(writeText.mock.calls).toEqual([['K7Q2-PL9X']]);
  });
});
