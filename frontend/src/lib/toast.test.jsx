import React from 'react';
import { describe, expect, it, vi } from 'vitest';
import { render, renderHook, screen } from '@testing-library/react';
import { ToastProvider, useToast } from './toast.jsx';
import { tick } from '../test/bridgeMock.js';

let toastFn;
function Grab() {
  toastFn = useToast();
  return null;
}

describe('toasts', () => {
  it('each toast leaves 2.6 s after it was shown, errors marked as such', async () => {
    vi.useFakeTimers();
    render(
      <ToastProvider>
        <Grab />
      </ToastProvider>,
    );
    await tick();
    toastFn('first');
    await tick(1_000);
    toastFn('second', 'error');
    await tick();
    expect(screen.getAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind])).toEqual([
      ['first', 'info'],
      ['second', 'error'],
    ]);
    await tick(1_600);
    expect(screen.getAllByTestId('toast').map((t) => t.textContent)).toEqual(['second']);
    await tick(1_000);
    expect(screen.queryAllByTestId('toast')).toHaveLength(0);
  });

  it('two toasts with the same text are removed one by one', async () => {
    vi.useFakeTimers();
    render(
      <ToastProvider>
        <Grab />
      </ToastProvider>,
    );
    toastFn('same');
    await tick(500);
    toastFn('same');
    await tick(2_100);
    expect(screen.getAllByTestId('toast')).toHaveLength(1);
  });

  it('does nothing outside a provider', () => {
    const { result } = renderHook(() => useToast());
    expect(() => result.current('ignored')).not.toThrow();
    expect(screen.queryAllByTestId('toast')).toHaveLength(0);
  });
});
