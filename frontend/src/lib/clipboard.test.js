import { beforeEach, describe, expect, it, vi } from 'vitest';
import { copyPlain, copySecret } from './clipboard.js';

describe('copySecret', () => {
  let writes;
  let failNext;

  beforeEach(() => {
    vi.useFakeTimers();
    writes = [];
    failNext = false;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: {
        writeText: vi.fn(async (text) => {
          if (failNext) {
            failNext = false;
            throw new Error('denied');
          }
          writes.push(text);
        }),
      },
    });
  });

  it('clears the clipboard once, 30 s after the last of two copies', async () => {
    await copySecret('first');
    await vi.advanceTimersByTimeAsync(20_000);
    await copySecret('second');
    await vi.advanceTimersByTimeAsync(29_999);
    expect(writes).toEqual(['first', 'second']);
    await vi.advanceTimersByTimeAsync(1);
    expect(writes).toEqual(['first', 'second', '']);
    await vi.advanceTimersByTimeAsync(120_000);
    expect(writes).toEqual(['first', 'second', '']);
  });

  it('rejects a failed write and starts no timer for it', async () => {
    failNext = true;
    await expect(copySecret('secret')).rejects.toThrow('denied');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(writes).toEqual([]);
  });

  it('keeps the earlier timer when a later copy fails, and ignores a failing clear', async () => {
    await copySecret('one');
    await vi.advanceTimersByTimeAsync(10_000);
    failNext = true;
    await expect(copySecret('two')).rejects.toThrow();
    failNext = true; // the clear itself fails
    await vi.advanceTimersByTimeAsync(20_000);
    expect(navigator.clipboard.writeText).toHaveBeenLastCalledWith('');
    expect(writes).toEqual(['one']);
  });

  it('copies a plain value without touching the clearing timer', async () => {
    await copySecret('secret');
    await vi.advanceTimersByTimeAsync(25_000);
    await copyPlain('user@example.com');
    await vi.advanceTimersByTimeAsync(5_000);
    expect(writes).toEqual(['secret', 'user@example.com', '']);
    await copyPlain('https://example.com');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(writes).toEqual(['secret', 'user@example.com', '', 'https://example.com']);
  });
});
