import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { LockScreen } from './LockScreen.jsx';
import { deferred, mockBridge, tick } from '../test/bridgeMock.js';

const UNLOCKED = Object.freeze({ state: 'unlocked', email: 'ada@example.com', pending: 0 });
const NO_KEY = 'No security key detected — insert your key and try again.';

let onDone;
let onForget;
async function mount() {
  onDone = vi.fn();
  onForget = vi.fn();
  const view = render(<LockScreen email="ada@example.com" onDone={onDone} onForget={onForget} />);
  await tick();
  return view;
}
const byId = (id) => screen.getByTestId(id);
const maybe = (id) => screen.queryByTestId(id);

beforeEach(() => {
  vi.useFakeTimers();
});

describe('lock screen', () => {
  it('checks for a security key on show and on each window focus, until it goes away', async () => {
    const bridge = mockBridge({ security_key_present: false });
    const view = await mount();
    expect(maybe('lock-security-key')).toBeNull();
    expect(document.activeElement).toBe(byId('lock-password'));

    bridge.handlers.security_key_present = true;
    fireEvent.focus(window);
    await tick();
    expect(byId('lock-security-key').textContent).toBe('Unlock with security key');

    bridge.handlers.security_key_present = () => Promise.reject('hid error');
    fireEvent.focus(window);
    await tick();
    expect(maybe('lock-security-key')).toBeNull();

    view.unmount();
    fireEvent.focus(window);
    await tick();
    expect(bridge.callsOf('security_key_present')).toHaveLength(3);
  });

  it('an answer within 300 ms shows the card at once with the key, and not before', async () => {
    const look = deferred();
    mockBridge({ security_key_present: () => look.promise });
    await mount();
    await tick(299);
    expect(maybe('lock-card')).toBeNull();
    look.resolve(true);
    await tick();
    expect(byId('lock-security-key').textContent).toBe('Unlock with security key');
    expect(byId('lock-forget')).toBeTruthy();
    expect(document.activeElement).toBe(byId('lock-password'));
    await tick(1000);
    expect(byId('lock-security-key')).toBeTruthy();
  });

  it('an answer within 300 ms ends the wait: no timer is left to fire', async () => {
    const look = deferred();
    mockBridge({ security_key_present: () => look.promise });
    await mount();
    await tick(100);
    look.resolve(false);
    await tick();
    expect(byId('lock-forget')).toBeTruthy();
    // One more step of the clock runs the effects of the answer's render.
    await tick(1);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('a look that has not answered after 300 ms shows the card without the key, which comes later', async () => {
    const look = deferred();
    mockBridge({ security_key_present: () => look.promise });
    await mount();
    await tick(299);
    expect(maybe('lock-card')).toBeNull();
    await tick(1);
    expect(byId('lock-forget')).toBeTruthy();
    expect(maybe('lock-security-key')).toBeNull();
    expect(document.activeElement).toBe(byId('lock-password'));

    fireEvent.change(byId('lock-password'), { target: { value: 'half typed' } });
    await tick(60_000);
    look.resolve(true);
    await tick();
    expect(byId('lock-security-key').textContent).toBe('Unlock with security key');
    expect(byId('lock-password').value).toBe('half typed');
    expect(document.activeElement).toBe(byId('lock-password'));
  });

  it('leaving before the card shows leaves no timer behind', async () => {
    const look = deferred();
    mockBridge({ security_key_present: () => look.promise });
    const view = await mount();
    view.unmount();
    expect(vi.getTimerCount()).toBe(0);
    look.resolve(true);
    await tick(1000);
    expect(maybe('lock-card')).toBeNull();
  });

  it('a failed first look for a key shows the card without the key', async () => {
    const look = deferred();
    mockBridge({ security_key_present: () => look.promise });
    await mount();
    expect(maybe('lock-card')).toBeNull();
    look.reject('hid error');
    await tick();
    expect(byId('lock-forget')).toBeTruthy();
    expect(maybe('lock-security-key')).toBeNull();
  });

  it('a wrong password shows the sentence and empties the field; a right one finishes', async () => {
    const running = deferred();
    const bridge = mockBridge({ security_key_present: false, unlock: () => running.promise });
    await mount();
    fireEvent.change(byId('lock-password'), { target: { value: ' typed as is ' } });
    fireEvent.click(byId('lock-submit'));
    await tick();
    expect(byId('lock-submit').textContent).toBe('Deriving keys…');
    expect(byId('lock-submit').disabled).toBe(true);
    running.reject('invalid master password');
    await tick();
    expect(bridge.callsOf('unlock')[0].args).toEqual({ masterPassword: ' typed as is ' });
    expect(byId('lock-error').textContent).toBe('invalid master password');
    expect(byId('lock-password').value).toBe('');
    expect(byId('lock-submit').textContent).toBe('Unlock');

    bridge.handlers.unlock = UNLOCKED;
    fireEvent.change(byId('lock-password'), { target: { value: 'right' } });
    fireEvent.click(byId('lock-submit'));
    await tick();
    expect(maybe('lock-error')).toBeNull();
    expect(onDone).toHaveBeenCalledWith(UNLOCKED);
  });

  it('a security-key unlock waits for the touch; its failure keeps the typed password', async () => {
    const touch = deferred();
    const bridge = mockBridge({ security_key_present: true, unlock_with_security_key: () => touch.promise });
    await mount();
    fireEvent.change(byId('lock-password'), { target: { value: 'half typed' } });
    fireEvent.click(byId('lock-security-key'));
    await tick();
    expect(byId('lock-security-key').textContent).toBe('Touch your key…');
    expect(byId('lock-security-key').disabled).toBe(true);
    expect(byId('lock-submit').disabled).toBe(false); // the two paths have their own busy flags
    touch.reject(NO_KEY);
    await tick();
    expect(byId('lock-error').textContent).toBe(NO_KEY);
    expect(byId('lock-password').value).toBe('half typed');
    expect(byId('lock-security-key').disabled).toBe(false);

    bridge.handlers.unlock_with_security_key = UNLOCKED;
    fireEvent.click(byId('lock-security-key'));
    await tick();
    expect(onDone).toHaveBeenCalledWith(UNLOCKED);
  });

  it('"Sign in as a different user" leaves at once', async () => {
    mockBridge({ security_key_present: false });
    await mount();
    fireEvent.click(byId('lock-forget'));
    expect(onForget).toHaveBeenCalledTimes(1);
  });
});
