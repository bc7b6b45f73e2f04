import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { throttledProgress } from './importExportActions.js';

describe('throttledProgress', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  // Each step: advance the clock by `wait` ms, then report `update` ([done, total]) or
  // call "cancel"; `shown` is everything shown so far.
  const cases = [
    {
      name: 'the first update at once, a quick run later through one timer with its newest value',
      steps: [
        { update: [1, 100], shown: [[1, 100]] },
        { wait: 10, update: [2, 100], shown: [[1, 100]] },
        { wait: 10, update: [3, 100], shown: [[1, 100]] },
        { wait: 79, shown: [[1, 100]] },
        { wait: 1, shown: [[1, 100], [3, 100]] },
        { wait: 500, shown: [[1, 100], [3, 100]] },
      ],
    },
    {
      name: 'an update after a quiet interval at once',
      steps: [
        { update: [1, 9], shown: [[1, 9]] },
        { wait: 150, update: [2, 9], shown: [[1, 9], [2, 9]] },
        { wait: 100, update: [3, 9], shown: [[1, 9], [2, 9], [3, 9]] },
      ],
    },
    {
      name: 'the last update at once, and the pending timer dropped',
      steps: [
        { update: [1, 3], shown: [[1, 3]] },
        { wait: 5, update: [2, 3], shown: [[1, 3]] },
        { wait: 5, update: [3, 3], shown: [[1, 3], [3, 3]] },
        { wait: 1000, shown: [[1, 3], [3, 3]] },
      ],
    },
    {
      name: 'cancel drops what is pending',
      steps: [
        { update: [1, 50], shown: [[1, 50]] },
        { wait: 5, update: [2, 50], shown: [[1, 50]] },
        { cancel: true, shown: [[1, 50]] },
        { wait: 1000, shown: [[1, 50]] },
      ],
    },
  ];

  it.each(cases)('$name', ({ steps }) => {
    const shown = [];
    const update = throttledProgress((done, total) => shown.push([done, total]), { intervalMs: 100 });
    for (const step of steps) {
      if (step.wait) vi.advanceTimersByTime(step.wait);
      if (step.update) update(...step.update);
      if (step.cancel) update.cancel();
      expect(shown).toEqual(step.shown);
    }
  });
});
