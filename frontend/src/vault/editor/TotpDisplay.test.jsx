import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { render, screen } from '@testing-library/react';
import { TotpDisplay, splitCode, totpRefreshDelay } from './TotpDisplay.jsx';
import { deferred, mockBridge, tick } from '../../test/bridgeMock.js';

beforeEach(() => {
  vi.useFakeTimers();
});

const code = () => screen.queryByTestId('totp-code')?.textContent ?? null;

describe('TotpDisplay', () => {
  it.each([
    [20, 20_250],
    [1, 1_250],
    [0, 250],
    [-3, 250],
    ['x', 250],
  ])('reads the next code %s s after a code with secondsLeft %s', (left, delay) => {
    expect(totpRefreshDelay(left)).toBe(delay);
  });

  it.each([
    ['123456', '123 456'],
    ['12345678', '123 45678'],
    ['123', '123'],
  ])('shows %j as %j', (raw, shown) => {
    expect(splitCode(raw)).toBe(shown);
  });

  it('reads the first code as the user and every refresh as the timer, at secondsLeft × 1000 + 250 ms', async () => {
    const answers = [
      { code: '111111', secondsLeft: 3 },
      { code: '222222', secondsLeft: 30 },
      { code: '333333', secondsLeft: 30 },
    ];
    const bridge = mockBridge({ totp_now: () => answers.shift() });
    render(<TotpDisplay itemId="i1" />);
    expect(code()).toBeNull();
    await tick(0);
    expect(code()).toBe('111 111');
    expect(screen.getByTestId('totp-box').textContent).toContain('3s');
    await tick(1000);
    expect(screen.getByTestId('totp-box').textContent).toContain('2s');
    await tick(2249);
    expect(bridge.callsOf('totp_now')).toHaveLength(1);
    expect(screen.getByTestId('totp-box').textContent).toContain('0s');
    await tick(1);
    expect(code()).toBe('222 222');
    await tick(30_249);
    expect(bridge.callsOf('totp_now')).toHaveLength(2);
    await tick(1);
    expect(code()).toBe('333 333');
    expect(bridge.callsOf('totp_now').map((c) => [c.args, c.timed])).toEqual([
      [{ id: 'i1' }, false],
      [{ id: 'i1' }, true],
      [{ id: 'i1' }, true],
    ]);
  });

  it('hides the box after a failure and does not retry for the same item', async () => {
    const bridge = mockBridge({ totp_now: () => { throw 'invalid base32'; } });
    render(<TotpDisplay itemId="bad" />);
    await tick(0);
    expect(screen.queryByTestId('totp-box')).toBeNull();
    await tick(120_000);
    expect(bridge.callsOf('totp_now')).toHaveLength(1);
  });

  it('drops a late answer for the previous item and starts over for the new one', async () => {
    const late = deferred();
    const bridge = mockBridge({
      totp_now: ({ id }) => (id === 'old' ? late.promise : { code: '654321', secondsLeft: 10 }),
    });
    const { rerender } = render(<TotpDisplay itemId="old" />);
    rerender(<TotpDisplay itemId="new" />);
    await tick(0);
    expect(code()).toBe('654 321');
    late.resolve({ code: '000000', secondsLeft: 1 });
    await tick(5_000);
    expect(code()).toBe('654 321');
    expect(bridge.callsOf('totp_now').map((c) => [c.args.id, c.timed])).toEqual([
      ['old', false],
      ['new', false],
    ]);
  });

  it('stops its timer when it goes away', async () => {
    const bridge = mockBridge({ totp_now: { code: '123456', secondsLeft: 5 } });
    const { unmount } = render(<TotpDisplay itemId="i1" />);
    await tick(0);
    unmount();
    await tick(60_000);
    expect(bridge.callsOf('totp_now')).toHaveLength(1);
  });

  it('drops an answer that arrives after it went away', async () => {
    const late = deferred();
    const bridge = mockBridge({ totp_now: () => late.promise });
    const { unmount } = render(<TotpDisplay itemId="i1" />);
    unmount();
    late.resolve({ code: '123456', secondsLeft: 1 });
    await tick(10_000);
    expect(bridge.callsOf('totp_now')).toHaveLength(1);
  });
});
