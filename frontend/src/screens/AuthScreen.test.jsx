import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { AuthScreen } from './AuthScreen.jsx';
import { deferred, mockBridge, tick } from '../test/bridgeMock.js';

const UNLOCKED = Object.freeze({ state: 'unlocked', email: 'ada@example.com', pending: 0 });
const MISMATCH = "Master passwords don't match.";

let onDone;
function mount(props = {}) {
  onDone = vi.fn();
  return render(<AuthScreen onDone={onDone} minLength={12} rememberedServer="" {...props} />);
}
const byId = (id) => screen.getByTestId(id);
const maybe = (id) => screen.queryByTestId(id);
const type = (id, value) => fireEvent.change(byId(id), { target: { value } });

beforeEach(() => {
  vi.useFakeTimers();
});

describe('sign-in card', () => {
  it('switches between sign-in, create-account and recovery, keeping what was typed', async () => {
    mockBridge({ sso_availability: { enabled: false } });
    mount();
    expect(byId('auth-submit').textContent).toBe('Unlock vault');
    expect(maybe('auth-confirm')).toBeNull();
    expect(byId('auth-password').placeholder).toBe('');
    type('auth-server', 'vault.example.com');
    type('auth-email', 'ada@example.com');
    type('auth-password', 'pw one');

    fireEvent.click(byId('auth-mode-register'));
    expect(byId('auth-submit').textContent).toBe('Create vault');
    expect(byId('auth-password').placeholder).toBe('at least 12 characters');
    expect(byId('auth-password').value).toBe('pw one');
    type('auth-confirm', 'pw two');
    fireEvent.click(byId('auth-submit'));
    expect(byId('auth-error').textContent).toBe(MISMATCH);

    fireEvent.click(byId('auth-mode-login'));
    expect(byId('auth-error').textContent).toBe(MISMATCH); // switching keeps the error
    fireEvent.click(byId('auth-recover'));
    expect(byId('recovery-server').value).toBe('vault.example.com');
    expect(byId('recovery-email').value).toBe('ada@example.com');
    type('recovery-code', ' ABCDE-12345 ');
    fireEvent.click(byId('recovery-back'));
    expect(byId('auth-server').value).toBe('vault.example.com');
    expect(byId('auth-password').value).toBe('');
    expect(maybe('auth-error')).toBeNull();
    fireEvent.click(byId('auth-recover'));
    expect(byId('recovery-code').value).toBe(' ABCDE-12345 ');
  });

  it.each([
    ['login', 'auth-submit', null],
    ['register', 'auth-submit', 'auth-mode-register'],
  ])('%s sends trimmed server and e-mail and the password as typed', async (command, submit, modeButton) => {
    const bridge = mockBridge({ [command]: UNLOCKED, sso_availability: { enabled: false } });
    mount();
    if (modeButton) fireEvent.click(byId(modeButton));
    type('auth-server', '  vault.example.com ');
    type('auth-email', ' ada@example.com  ');
    type('auth-password', ' secret pass ');
    if (modeButton) type('auth-confirm', ' secret pass ');
    fireEvent.click(byId(submit));
    await tick();
    expect(bridge.callsOf(command)).toEqual([
      {
        command,
        args: { serverUrl: 'vault.example.com', email: 'ada@example.com', masterPassword: ' secret pass ' },
        timed: false,
      },
    ]);
    expect(onDone).toHaveBeenCalledWith(UNLOCKED);
  });

  it('shows a failed sign-in sentence unchanged and keeps every field', async () => {
    const running = deferred();
    mockBridge({ login: () => running.promise, sso_availability: { enabled: false } });
    mount();
    type('auth-server', 'vault.example.com');
    type('auth-email', 'ada@example.com');
    type('auth-password', 'wrong');
    fireEvent.click(byId('auth-submit'));
    await tick();
    expect(byId('auth-submit').textContent).toBe('Deriving keys…');
    expect(byId('auth-submit').disabled).toBe(true);
    running.reject('invalid email or master password');
    await tick();
    expect(byId('auth-error').textContent).toBe('invalid email or master password');
    expect(byId('auth-password').value).toBe('wrong');
    expect(byId('auth-submit').disabled).toBe(false);
    expect(onDone).not.toHaveBeenCalled();
  });

  it('fills a remembered server that arrives later only into an empty field', () => {
    mockBridge();
    const view = mount();
    view.rerender(<AuthScreen onDone={onDone} minLength={12} rememberedServer="https://late.example.com" />);
    expect(byId('auth-server').value).toBe('https://late.example.com');
    type('auth-server', 'mine');
    view.rerender(<AuthScreen onDone={onDone} minLength={12} rememberedServer="https://other.example.com" />);
    expect(byId('auth-server').value).toBe('mine');
  });
});

describe('single-sign-on probe', () => {
  it('asks only for qualifying values, 400 ms after the last change', async () => {
    const bridge = mockBridge({ sso_availability: { enabled: true, required: false, provider: 'okta' } });
    mount();
    type('auth-server', 'abc');
    type('auth-email', 'ada@example.com');
    await tick(1_000);
    type('auth-server', 'abcd');
    type('auth-email', 'ada.example.com');
    await tick(1_000);
    expect(bridge.callsOf('sso_availability')).toHaveLength(0);

    type('auth-email', ' ada@example.com ');
    await tick(399);
    expect(bridge.callsOf('sso_availability')).toHaveLength(0);
    await tick(1);
    expect(bridge.callsOf('sso_availability')).toEqual([
      { command: 'sso_availability', args: { serverUrl: 'abcd', email: 'ada@example.com' }, timed: false },
    ]);
    expect(byId('auth-sso').textContent).toBe('Continue with Okta');

    type('auth-email', 'ada@');
    expect(byId('auth-sso')).toBeTruthy(); // kept until a new answer
    type('auth-email', 'ada');
    expect(maybe('auth-sso')).toBeNull(); // gone at once
  });

  it('drops an answer for values that changed meanwhile', async () => {
    const old = deferred();
    const bridge = mockBridge({ sso_availability: () => old.promise });
    mount();
    type('auth-server', 'vault.example.com');
    type('auth-email', 'a@example.com');
    await tick(400);
    bridge.handlers.sso_availability = { enabled: false };
    type('auth-email', 'b@example.com');
    old.resolve({ enabled: true, provider: 'okta' });
    await tick();
    expect(maybe('auth-sso')).toBeNull();
  });

  it.each([
    ['entra', 'Continue with Microsoft'],
    ['okta', 'Continue with Okta'],
    ['google', 'Continue with your provider'],
    [undefined, 'Continue with your provider'],
    ['toString', 'Continue with your provider'],
  ])('provider %s reads "%s"', async (provider, text) => {
    mockBridge({ sso_availability: { enabled: true, required: false, provider } });
    mount();
    type('auth-server', 'vault.example.com');
    type('auth-email', 'ada@example.com');
    await tick(400);
    expect(byId('auth-sso').textContent).toBe(text);
  });

  it('when required, shows only server, e-mail, the button and the note', async () => {
    mockBridge({ sso_availability: { enabled: true, required: true, provider: 'entra' } });
    mount();
    type('auth-server', 'vault.example.com');
    type('auth-email', 'ada@example.com');
    await tick(400);
    expect(byId('auth-sso-required')).toBeTruthy();
    for (const id of ['auth-password', 'auth-submit', 'auth-mode-register', 'auth-recover']) {
      expect(maybe(id)).toBeNull();
    }
  });

  it('a failed probe hides the button', async () => {
    const bridge = mockBridge({ sso_availability: { enabled: true, provider: 'okta' } });
    mount();
    type('auth-server', 'vault.example.com');
    type('auth-email', 'ada@example.com');
    await tick(400);
    bridge.handlers.sso_availability = () => Promise.reject('network error');
    type('auth-email', 'bob@example.com');
    await tick(400);
    expect(maybe('auth-sso')).toBeNull();
  });
});

describe('single sign-on', () => {
  async function startSso(bridge, answer) {
    bridge.handlers.sso_availability = { enabled: true, required: false, provider: 'okta' };
    bridge.handlers.sso_login = answer;
    mount();
    type('auth-server', ' vault.example.com ');
    type('auth-email', 'ada@example.com');
    await tick(400);
    fireEvent.click(byId('auth-sso'));
    await tick();
  }

  it('waits in the browser with both buttons disabled', async () => {
    const bridge = mockBridge();
    const browser = deferred();
    await startSso(bridge, () => browser.promise);
    expect(byId('auth-sso').textContent).toBe('Waiting for your browser…');
    expect(byId('auth-sso').disabled).toBe(true);
    expect(byId('auth-submit').disabled).toBe(true);
    expect(bridge.callsOf('sso_login')[0].args).toEqual({ serverUrl: 'vault.example.com', email: 'ada@example.com' });
    browser.reject('single sign-on timed out');
    await tick();
    expect(byId('auth-error').textContent).toBe('single sign-on timed out');
    expect(byId('auth-sso').disabled).toBe(false);
  });

  it('an unlocked answer reads the status and finishes', async () => {
    const bridge = mockBridge({ vault_status: UNLOCKED });
    await startSso(bridge, { state: 'unlocked', email: 'ada@example.com' });
    expect(onDone).toHaveBeenCalledWith(UNLOCKED);
  });

  it.each([
    ['needs_setup', 'Create your master password', true, 'Create vault'],
    ['needs_unlock', 'Unlock your vault', false, 'Unlock'],
  ])('%s shows "%s"', async (state, heading, twoFields, button) => {
    const bridge = mockBridge();
    await startSso(bridge, { state, email: 'ada@example.com' });
    expect(screen.getByRole('heading').textContent).toBe(heading);
    expect(maybe('sso-confirm') !== null).toBe(twoFields);
    expect(byId('sso-submit').textContent).toBe(button);
    expect(document.activeElement).toBe(byId('sso-password'));
  });

  it('setup refuses different passwords; a failed completion empties only the password', async () => {
    const bridge = mockBridge({ sso_complete: () => Promise.reject('master password is too short') });
    await startSso(bridge, { state: 'needs_setup', email: 'ada@example.com' });
    type('sso-password', 'one');
    type('sso-confirm', 'two');
    fireEvent.click(byId('sso-submit'));
    await tick();
    expect(byId('auth-error').textContent).toBe(MISMATCH);
    expect(bridge.callsOf('sso_complete')).toHaveLength(0);
    type('sso-confirm', 'one');
    fireEvent.click(byId('sso-submit'));
    await tick();
    expect(bridge.callsOf('sso_complete')[0].args).toEqual({ masterPassword: 'one' });
    expect(byId('auth-error').textContent).toBe('master password is too short');
    expect(byId('sso-password').value).toBe('');
    expect(byId('sso-confirm').value).toBe('one');
    fireEvent.click(byId('sso-start-over'));
    expect(byId('signin-card')).toBeTruthy();
  });

  it('waiting for approval polls every 5 s, timed, until the vault opens', async () => {
    const bridge = mockBridge({
      poll_sso_device_approval: { state: 'awaiting_device_approval' },
      vault_status: UNLOCKED,
    });
    await startSso(bridge, { state: 'awaiting_device_approval', email: 'ada@example.com' });
    expect(byId('sso-waiting-card').textContent).toContain('Signed in as ada@example.com.');
    await tick(4_999);
    expect(bridge.callsOf('poll_sso_device_approval')).toHaveLength(0);
    await tick(1);
    bridge.handlers.poll_sso_device_approval = () => Promise.reject('server error: 502');
    await tick(5_000);
    bridge.handlers.poll_sso_device_approval = { state: 'unlocked', email: 'ada@example.com' };
    await tick(5_000);
    const polls = bridge.callsOf('poll_sso_device_approval');
    expect(polls).toHaveLength(3);
    expect(polls.every((c) => c.timed === true)).toBe(true);
    expect(onDone).toHaveBeenCalledWith(UNLOCKED);
  });

  it('shows the device key fingerprint the native side answers, as each poll updates it', async () => {
    const bridge = mockBridge({ poll_sso_device_approval: { state: 'awaiting_device_approval', fingerprint: 'AAAA BBBB CCCC DDDD EEEE' } });
    await startSso(bridge, {
      state: 'awaiting_device_approval',
      email: 'ada@example.com',
      fingerprint: '3F2A 9C01 7BE4 D2A8 0C55',
    });
    expect(byId('sso-waiting-fingerprint').textContent).toBe('3F2A 9C01 7BE4 D2A8 0C55');
    await tick(5_000);
    expect(byId('sso-waiting-fingerprint').textContent).toBe('AAAA BBBB CCCC DDDD EEEE');
  });

  it('"Start over" stops the approval poll and keeps the typed fields', async () => {
    const bridge = mockBridge({ poll_sso_device_approval: { state: 'awaiting_device_approval' } });
    await startSso(bridge, { state: 'awaiting_device_approval', email: 'ada@example.com' });
    await tick(10_000);
    fireEvent.click(byId('sso-start-over'));
    await tick(60_000);
    expect(bridge.callsOf('poll_sso_device_approval')).toHaveLength(2);
    expect(byId('auth-server').value).toBe(' vault.example.com ');
  });
});

describe('recovery card', () => {
  it('refuses different passwords, then sends trimmed server, e-mail and code', async () => {
    const bridge = mockBridge({ recover_account: UNLOCKED, sso_availability: { enabled: false } });
    mount();
    fireEvent.click(byId('auth-recover'));
    type('recovery-server', ' vault.example.com ');
    type('recovery-email', ' ada@example.com ');
    type('recovery-code', ' ABCDE-FGHIJ ');
    type('recovery-password', 'new pass ');
    type('recovery-confirm', 'new pass');
    fireEvent.click(byId('recovery-submit'));
    await tick();
    expect(byId('auth-error').textContent).toBe(MISMATCH);
    expect(bridge.callsOf('recover_account')).toHaveLength(0);
    type('recovery-confirm', 'new pass ');
    fireEvent.click(byId('recovery-submit'));
    await tick();
    expect(bridge.callsOf('recover_account')[0].args).toEqual({
      serverUrl: 'vault.example.com',
      email: 'ada@example.com',
      recoveryCode: 'ABCDE-FGHIJ',
      newPassword: 'new pass ',
    });
    expect(onDone).toHaveBeenCalledWith(UNLOCKED);
  });
});
