import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  buildLattice,
  createDisplacer,
  displace,
  DRIFT_SPEED,
  FRAME_STEP,
  parseColor,
  RESIZE_DEBOUNCE,
  startBackgroundMesh,
} from './mesh.js';

const HEX = 46;

// A window whose animation frames run only when the test says so.
function fakeWindow({ reduced = false, ratio = 1 } = {}) {
  const listeners = {};
  const frames = [];
  return {
    innerWidth: 800,
    innerHeight: 600,
    devicePixelRatio: ratio,
    matchMedia: vi.fn(() => ({ matches: reduced })),
    requestAnimationFrame: vi.fn((fn) => frames.push(fn)),
    addEventListener: (type, fn) => {
      listeners[type] = fn;
    },
    fire: (type) => listeners[type]?.(),
    frames,
    // Runs the frames requested so far at `time`; returns how many ran.
    runFrames(time) {
      const due = frames.splice(0);
      for (const fn of due) fn(time);
      return due.length;
    },
  };
}

describe('background mesh', () => {
  let ctx;
  let focused;
  let visibility;
  beforeEach(() => {
    vi.useFakeTimers();
    document.body.innerHTML = '';
    ctx = {
      setTransform: vi.fn(),
      clearRect: vi.fn(),
      beginPath: vi.fn(),
      moveTo: vi.fn(),
      lineTo: vi.fn(),
      stroke: vi.fn(),
      arc: vi.fn(),
      fill: vi.fn(),
    };
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(ctx);
    focused = true;
    visibility = 'visible';
    vi.spyOn(document, 'hasFocus').mockImplementation(() => focused);
    vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibility);
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  // Starts the mesh and runs the fade-in and the first frame at time 1000.
  function started(options) {
    const win = fakeWindow(options);
    const canvas = startBackgroundMesh(document, win);
    win.runFrames(1000);
    return { win, canvas };
  }

  it('under reduced motion adds a canvas that stays transparent and is never drawn', () => {
    const win = fakeWindow({ reduced: true });
    const canvas = startBackgroundMesh(document, win);
    vi.advanceTimersByTime(10 * FRAME_STEP);
    expect(canvas.style.pointerEvents).toBe('none');
    expect(canvas.getAttribute('aria-hidden')).toBe('true');
    expect(canvas.style.opacity).toBe('0');
    expect(win.requestAnimationFrame).not.toHaveBeenCalled();
    expect(HTMLCanvasElement.prototype.getContext).not.toHaveBeenCalled();
  });

  it('fades in and draws a frame as one stroked path and one filled path', () => {
    const { canvas } = started();
    expect(canvas.style.opacity).toBe('1');
    expect(canvas.style.pointerEvents).toBe('none');
    expect(ctx.clearRect).toHaveBeenCalledTimes(1);
    expect(ctx.beginPath).toHaveBeenCalledTimes(2);
    expect(ctx.stroke).toHaveBeenCalledTimes(1);
    expect(ctx.fill).toHaveBeenCalledTimes(1);
    expect(ctx.lineTo.mock.calls.length).toBeGreaterThan(100);
  });

  it('between two steps requests no animation frame, and a frame with nothing new draws nothing', () => {
    const { win } = started();
    expect(ctx.stroke).toHaveBeenCalledTimes(1);

    vi.advanceTimersByTime(FRAME_STEP - 10);
    expect(win.frames).toHaveLength(0);
    vi.advanceTimersByTime(10);
    expect(win.frames).toHaveLength(1);

    // This frame comes early (the timer ran ahead): the canvas already shows this step.
    win.runFrames(1000 + FRAME_STEP - 50);
    expect(ctx.stroke).toHaveBeenCalledTimes(1);
    expect(ctx.clearRect).toHaveBeenCalledTimes(1);

    vi.advanceTimersByTime(50);
    win.runFrames(1000 + FRAME_STEP);
    expect(ctx.stroke).toHaveBeenCalledTimes(2);
  });

  it('draws the lattice displaced at the step reached, counting a long gap as two steps only', () => {
    const { win } = started();
    const lattice = buildLattice(800, 600);
    const first = lattice.lines[0][0];
    const shownAt = (step) => {
      const at = displace(lattice.points, step * FRAME_STEP * DRIFT_SPEED, new Float64Array(lattice.points.length));
      return [at[2 * first], at[2 * first + 1]];
    };
    expect(ctx.moveTo.mock.calls[0]).toEqual(shownAt(0));

    // The page was stalled for ten steps (a suspended machine): no jump.
    vi.advanceTimersByTime(FRAME_STEP);
    ctx.moveTo.mockClear();
    win.runFrames(1000 + 10 * FRAME_STEP);
    expect(ctx.moveTo.mock.calls[0]).toEqual(shownAt(2));
  });

  it.each([
    ['loses the focus', () => (focused = false), () => (focused = true), 'focus'],
    ['is hidden', () => (visibility = 'hidden'), () => (visibility = 'visible'), 'visibilitychange'],
  ])('draws nothing and schedules nothing while the window %s, then drifts on from where it stopped', (_, pause, comeBack, event) => {
    const { win } = started();
    vi.advanceTimersByTime(FRAME_STEP);
    pause();
    win.runFrames(1000 + FRAME_STEP);
    expect(ctx.stroke).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(60_000);
    expect(win.frames).toHaveLength(0);
    expect(ctx.stroke).toHaveBeenCalledTimes(1);

    comeBack();
    if (event === 'focus') win.fire('focus');
    else document.dispatchEvent(new Event('visibilitychange'));
    expect(win.frames).toHaveLength(1);
    // The minute away did not count as drift: the canvas still shows the current step.
    win.runFrames(70_000);
    expect(ctx.stroke).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(FRAME_STEP);
    win.runFrames(70_000 + FRAME_STEP);
    expect(ctx.stroke).toHaveBeenCalledTimes(2);
  });

  it('caps the pixel ratio at 2 and, once resizes pause for 150 ms, re-measures and redraws at once', () => {
    const { win, canvas } = started({ ratio: 3 });
    expect(canvas.width).toBe(1600); // 800 × 2, not × 3
    win.innerWidth = 1000;
    win.fire('resize');
    vi.advanceTimersByTime(100);
    win.fire('resize');
    vi.advanceTimersByTime(RESIZE_DEBOUNCE - 1);
    expect(canvas.width).toBe(1600);
    vi.advanceTimersByTime(1);
    expect(canvas.width).toBe(2000);
    // Resizing cleared the canvas: the next frame draws although the step is the same.
    expect(win.frames).toHaveLength(1);
    win.runFrames(1300);
    expect(ctx.stroke).toHaveBeenCalledTimes(2);
    expect(ctx.clearRect).toHaveBeenLastCalledWith(0, 0, 1000, 600);
  });

  it.each([
    ['#5eead4', [94, 234, 212]],
    [' #fff ', [255, 255, 255]],
    ['94,234,212', [94, 234, 212]],
    ['rgb(1, 2, 3)', [1, 2, 3]],
    ['', null],
    ['teal', null],
  ])('reads the colour %j as %j', (text, rgb) => {
    expect(parseColor(text)).toEqual(rgb);
  });
});

describe('mesh lattice', () => {
  const width = 800;
  const height = 600;
  const lattice = buildLattice(width, height);
  const pointAt = (x, y) => {
    const found = [];
    for (let p = 0; p < lattice.points.length; p += 2) {
      if (Math.abs(lattice.points[p] - x) < 1e-6 && Math.abs(lattice.points[p + 1] - y) < 1e-6) found.push(p / 2);
    }
    return found;
  };

  it('holds each corner once however many hexagons share it, and traces every visible edge once', () => {
    // Every hexagon that reaches into the window, its corners computed on their own.
    const w = HEX * Math.sqrt(3);
    const h = HEX * 1.5;
    const traced = new Map();
    for (const line of lattice.lines) {
      for (let k = 1; k < line.length; k++) {
        const key = [line[k - 1], line[k]].sort((a, b) => a - b).join('-');
        traced.set(key, (traced.get(key) ?? 0) + 1);
      }
    }
    const corners = new Set();
    let hexagons = 0;
    for (let row = -1; row * h < height + h; row++) {
      for (let col = -1; col * w < width + w; col++) {
        const cx = col * w + (row % 2 ? w / 2 : 0);
        const cy = row * h;
        if (cx + w / 2 < 0 || cx - w / 2 > width || cy + HEX < 0 || cy - HEX > height) continue;
        hexagons++;
        const ids = [];
        for (let i = 0; i < 6; i++) {
          const a = (Math.PI / 3) * i + Math.PI / 6;
          const found = pointAt(cx + HEX * Math.cos(a), cy + HEX * Math.sin(a));
          expect(found).toHaveLength(1);
          ids.push(found[0]);
          corners.add(found[0]);
        }
        for (let i = 0; i < 6; i++) {
          const key = [ids[i], ids[(i + 1) % 6]].sort((a, b) => a - b).join('-');
          expect(traced.get(key), `edge ${key} of the hexagon at ${cx},${cy}`).toBe(1);
        }
        expect(pointAt(cx, cy)).toHaveLength(1);
      }
    }
    // Neighbours share corners: about two corners per hexagon, not six.
    expect(corners.size).toBeLessThan(hexagons * 2.5);
    expect(new Set(lattice.centres).size).toBeGreaterThanOrEqual(hexagons);
  });

  it.each([
    ['from depth 0, one drawn frame at a time', 0, 1, 300],
    ['from a depth past the first layer of every octave', 1.05, 1, 300],
    ['jumping many frames at a time, every layer filled afresh', 0.3, 97, 40],
  ])('keeps the layers between frames and moves every point as displace does: %s', (_, start, stride, frames) => {
    const move = createDisplacer(lattice.points);
    const kept = new Float64Array(lattice.points.length);
    const fresh = new Float64Array(lattice.points.length);
    for (let f = 0; f < frames; f++) {
      const z = start + f * stride * FRAME_STEP * DRIFT_SPEED;
      move(z, kept);
      displace(lattice.points, z, fresh);
      // The very same numbers, not merely close ones: the drawing must not depend on the way there.
      expect(kept, `frame ${f} at depth ${z}`).toEqual(fresh);
    }
  });

  it('drifts slowly enough that a drawn frame moves a corner by a fraction of a pixel', () => {
    const before = new Float64Array(lattice.points.length);
    const after = new Float64Array(lattice.points.length);
    let largest = 0;
    let total = 0;
    let count = 0;
    for (let step = 0; step < 400; step += 7) {
      displace(lattice.points, step * FRAME_STEP * DRIFT_SPEED, before);
      displace(lattice.points, (step + 1) * FRAME_STEP * DRIFT_SPEED, after);
      for (let p = 0; p < before.length; p += 2) {
        const moved = Math.hypot(after[p] - before[p], after[p + 1] - before[p + 1]);
        largest = Math.max(largest, moved);
        total += moved;
        count++;
      }
    }
    expect(total / count).toBeLessThan(0.5);
    expect(largest).toBeLessThan(2.5);
    // …and it does drift.
    expect(total / count).toBeGreaterThan(0.05);
  });
});
