import { beforeEach, describe, expect, it, vi } from 'vitest';
import { parseColor, startBackgroundMesh } from './mesh.js';

function fakeWindow({ reduced, ratio = 1 }) {
  const listeners = {};
  return {
    innerWidth: 800,
    innerHeight: 600,
    devicePixelRatio: ratio,
    matchMedia: vi.fn(() => ({ matches: reduced })),
    requestAnimationFrame: vi.fn(),
    addEventListener: (type, fn) => {
      listeners[type] = fn;
    },
    fire: (type) => listeners[type]?.(),
  };
}

describe('background mesh', () => {
  let ctx;
  beforeEach(() => {
    document.body.innerHTML = '';
    ctx = {
      setTransform: vi.fn(),
      clearRect: vi.fn(),
      beginPath: vi.fn(),
      moveTo: vi.fn(),
      lineTo: vi.fn(),
      closePath: vi.fn(),
      stroke: vi.fn(),
      arc: vi.fn(),
      fill: vi.fn(),
    };
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(ctx);
  });

  it('under reduced motion adds a canvas that stays transparent and is never drawn', () => {
    const win = fakeWindow({ reduced: true });
    const canvas = startBackgroundMesh(document, win);
    expect(canvas.style.pointerEvents).toBe('none');
    expect(canvas.getAttribute('aria-hidden')).toBe('true');
    expect(canvas.style.opacity).toBe('0');
    expect(win.requestAnimationFrame).not.toHaveBeenCalled();
    expect(HTMLCanvasElement.prototype.getContext).not.toHaveBeenCalled();
  });

  it('fades in, draws on animation frames, caps the pixel ratio and re-measures after resizes pause', () => {
    vi.useFakeTimers();
    const win = fakeWindow({ reduced: false, ratio: 3 });
    const canvas = startBackgroundMesh(document, win);
    expect(canvas.width).toBe(1600); // 800 × 2, not × 3
    const [fadeIn, frame] = win.requestAnimationFrame.mock.calls.map((c) => c[0]);
    fadeIn();
    expect(canvas.style.opacity).toBe('1');
    frame(16);
    expect(ctx.stroke).toHaveBeenCalled();
    expect(win.requestAnimationFrame).toHaveBeenCalledTimes(3);

    win.innerWidth = 1000;
    win.fire('resize');
    vi.advanceTimersByTime(100);
    win.fire('resize');
    vi.advanceTimersByTime(149);
    expect(canvas.width).toBe(1600);
    vi.advanceTimersByTime(1);
    expect(canvas.width).toBe(2000);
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
