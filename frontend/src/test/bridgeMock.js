import { vi } from 'vitest';
import { act } from '@testing-library/react';

// Installs a fake native bridge. handlers maps a command name to a value, or to a
// function of the arguments that returns a value or a promise, or throws the
// rejection. Unknown commands reject like an unbuilt command would.
export function mockBridge(handlers = {}) {
  const calls = [];
  const invoke = vi.fn((command, args, timed) => {
    calls.push({ command, args, timed });
    const h = handlers[command];
    if (h === undefined) return Promise.reject(`${command} is not available in this build`);
    try {
      return Promise.resolve(typeof h === 'function' ? h(args) : h);
    } catch (err) {
      return Promise.reject(err);
    }
  });
  window.__TARNWELL_IPC__ = Object.freeze({ invoke });
  return {
    invoke,
    calls,
    handlers,
    callsOf: (command) => calls.filter((c) => c.command === command),
  };
}

export function deferred() {
  let resolve;
  let reject;
  const promise = new Promise((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

// Advances the fake clock and lets every promise settle inside act().
export async function tick(ms = 0) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}
