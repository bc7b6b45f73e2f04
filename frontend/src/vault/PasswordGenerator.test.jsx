import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from '../lib/toast.jsx';
import { PasswordGenerator } from './PasswordGenerator.jsx';
import { deferred, mockBridge, tick } from '../test/bridgeMock.js';

const shown = () => screen.getByTestId('generator-password').textContent;
const toasts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);

async function mount(props = {}) {
  render(
    <ToastProvider>
      <PasswordGenerator {...props} />
    </ToastProvider>,
  );
  await tick();
}

beforeEach(() => {
  vi.useFakeTimers();
});

describe('PasswordGenerator', () => {
  it('asks once with the defaults when shown; "…" until the answer', async () => {
    const first = deferred();
    const bridge = mockBridge({ generate_password: () => first.promise });
    await mount();
    expect(shown()).toBe('…');
    expect(bridge.callsOf('generate_password').map((c) => c.args)).toEqual([
      { opts: { length: 20, lowercase: true, uppercase: true, digits: true, symbols: true } },
    ]);
    first.resolve('Xy7!Xy7!Xy7!Xy7!Xy7!');
    await tick();
    expect(shown()).toBe('Xy7!Xy7!Xy7!Xy7!Xy7!');
    expect(screen.getByTestId('generator-length').textContent).toBe('20 chars');
  });

  it('each option change merges into the options and asks at once, in box order', async () => {
    const bridge = mockBridge({ generate_password: 'pw' });
    await mount();
    const boxes = [...screen.getByTestId('generator').querySelectorAll('input[type="checkbox"]')];
    expect(boxes.map((b) => b.nextSibling.textContent)).toEqual(['A–Z', 'a–z', '0–9', '!@#']);
    fireEvent.click(screen.getByTestId('generator-digits'));
    fireEvent.change(screen.getByTestId('generator-slider'), { target: { value: '33' } });
    expect(bridge.callsOf('generate_password').slice(1).map((c) => c.args.opts)).toEqual([
      { length: 20, lowercase: true, uppercase: true, digits: false, symbols: true },
      { length: 33, lowercase: true, uppercase: true, digits: false, symbols: true },
    ]);
    fireEvent.click(screen.getByTitle('Regenerate'));
    expect(bridge.callsOf('generate_password').at(-1).args.opts.length).toBe(33);
  });

  it.each([
    ['answers in order', [0, 1]],
    ['answers out of order', [1, 0]],
  ])('the last answer to arrive is shown (%s)', async (_, order) => {
    const answers = [];
    mockBridge({
      generate_password: () => {
        const d = deferred();
        answers.push(d);
        return d.promise;
      },
    });
    await mount();
    answers[0].resolve('first');
    await tick();
    fireEvent.click(screen.getByTestId('generator-symbols'));
    fireEvent.click(screen.getByTestId('generator-digits'));
    const values = ['after-symbols', 'after-digits'];
    for (const n of order) {
      answers[1 + n].resolve(values[n]);
      await tick();
    }
    expect(shown()).toBe(values[order[1]]);
  });

  it('the slider keeps the chosen length when the policy lengthens the password', async () => {
    mockBridge({ generate_password: ({ opts }) => 'x'.repeat(Math.max(opts.length, 12)) });
    await mount();
    fireEvent.change(screen.getByTestId('generator-slider'), { target: { value: '8' } });
    await tick();
    expect(screen.getByTestId('generator-length').textContent).toBe('8 chars');
    expect(screen.getByTestId('generator-slider').value).toBe('8');
    expect(shown()).toHaveLength(12);
  });

  it('a refusal is an error toast and the last password stays', async () => {
    mockBridge({
      generate_password: ({ opts }) => {
        if (!opts.lowercase && !opts.uppercase && !opts.digits && !opts.symbols) {
          throw 'select at least one character class';
        }
        return 'kept-password';
      },
    });
    await mount();
    for (const key of ['uppercase', 'lowercase', 'digits', 'symbols']) fireEvent.click(screen.getByTestId(`generator-${key}`));
    await tick();
    expect(shown()).toBe('kept-password');
    expect(toasts()).toEqual([['select at least one character class', 'error']]);
  });

  it('Copy goes through the clearing clipboard; "Use this password" hands it over', async () => {
    const writes = [];
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: { writeText: vi.fn(async (t) => writes.push(t)) },
    });
    mockBridge({ generate_password: 'S3cret-value' });
    const onUse = vi.fn();
    await mount({ onUse });
    fireEvent.click(screen.getByTitle('Copy'));
    await tick();
    expect(toasts()).toEqual([['Password copied — clipboard clears in 30 s', 'info']]);
    await tick(30_000);
    expect(writes).toEqual(['S3cret-value', '']);
    fireEvent.click(screen.getByText('Use this password'));
    expect(onUse).toHaveBeenCalledWith('S3cret-value');
  });

  it('"Use this password" does nothing before a password is shown, and is absent without onUse', async () => {
    const pending = deferred();
    mockBridge({ generate_password: () => pending.promise });
    const onUse = vi.fn();
    await mount({ onUse });
    fireEvent.click(screen.getByText('Use this password'));
    expect(onUse).not.toHaveBeenCalled();
  });

  it('has no "Use this password" without onUse', async () => {
    mockBridge({ generate_password: 'pw' });
    await mount();
    expect(screen.queryByText('Use this password')).toBeNull();
  });
});
