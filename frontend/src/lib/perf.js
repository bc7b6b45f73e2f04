// Marks on the page's performance timeline, read by the list benchmark
// (bench/vaultlist): the time from the unlock answer to the list painted, and from a
// keystroke in search to the filtered list painted. Each measure closes its start mark;
// at most MAX_MEASURES of a name are kept, so a long session does not pile them up.

export const UNLOCK_MARK = 'tarnwell:unlock-answer';
export const UNLOCK_MEASURE = 'tarnwell:unlock-to-list';
export const KEYSTROKE_MARK = 'tarnwell:keystroke';
export const FILTER_MEASURE = 'tarnwell:keystroke-to-list';
const MAX_MEASURES = 200;

const perf = () => (typeof performance !== 'undefined' && performance.mark ? performance : null);

export function markStart(name) {
  const p = perf();
  if (!p) return;
  p.clearMarks(name);
  p.mark(name);
}

export function hasMark(name) {
  const p = perf();
  return Boolean(p && p.getEntriesByName(name, 'mark').length > 0);
}

// After the next paint (a frame, then a task), measures from `startMark` to now under
// `measure` and drops the start mark. Nothing happens when the start mark is absent.
export function measureAfterPaint(startMark, measure) {
  const p = perf();
  if (!p || !hasMark(startMark) || typeof requestAnimationFrame !== 'function') return;
  requestAnimationFrame(() => {
    setTimeout(() => {
      if (!hasMark(startMark)) return;
      if (p.getEntriesByName(measure, 'measure').length >= MAX_MEASURES) p.clearMeasures(measure);
      p.measure(measure, startMark);
      p.clearMarks(startMark);
    }, 0);
  });
}
