// The decorative background: a slowly drifting hexagonal mesh on a full-window
// canvas behind the interface. It ignores the pointer, is hidden from assistive
// technology, and under reduced motion is never drawn or shown.

export const RESIZE_DEBOUNCE = 150;
const MAX_PIXEL_RATIO = 2;
const FADE_IN = '1.6s';
const HEX = 46; // hexagon radius in CSS pixels
const FALLBACK_RGB = [94, 234, 212];

// Deterministic lattice value noise with smooth interpolation, four octaves.
function hash(x, y, z) {
  let h = (x * 374761393 + y * 668265263 + z * 2147483647) | 0;
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967295;
}
const smooth = (t) => t * t * (3 - 2 * t);
const lerp = (a, b, t) => a + (b - a) * t;

function valueNoise(x, y, z) {
  const xi = Math.floor(x);
  const yi = Math.floor(y);
  const zi = Math.floor(z);
  const u = smooth(x - xi);
  const v = smooth(y - yi);
  const w = smooth(z - zi);
  const layer = (zz) =>
    lerp(
      lerp(hash(xi, yi, zz), hash(xi + 1, yi, zz), u),
      lerp(hash(xi, yi + 1, zz), hash(xi + 1, yi + 1, zz), u),
      v,
    );
  return lerp(layer(zi), layer(zi + 1), w);
}

export function fractalNoise(x, y, z) {
  let sum = 0;
  let amp = 0.5;
  let freq = 1;
  for (let o = 0; o < 4; o++) {
    sum += amp * valueNoise(x * freq, y * freq, z * freq);
    freq *= 2;
    amp *= 0.5;
  }
  return sum / 0.9375; // 0..1
}

// "#5eead4", "94,234,212" or "rgb(94, 234, 212)" → [r, g, b]; null when unreadable.
export function parseColor(text) {
  const t = (text || '').trim();
  let m = /^#([0-9a-f]{6})$/i.exec(t);
  if (m) {
    const n = parseInt(m[1], 16);
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
  }
  m = /^#([0-9a-f]{3})$/i.exec(t);
  if (m) return [...m[1]].map((c) => parseInt(c + c, 16));
  m = /^(?:rgba?\()?\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})/i.exec(t);
  if (m) return [Number(m[1]), Number(m[2]), Number(m[3])];
  return null;
}

function accentRgb() {
  const css = getComputedStyle(document.documentElement);
  return (
    parseColor(css.getPropertyValue('--accent')) ||
    parseColor(css.getPropertyValue('--amber')) ||
    FALLBACK_RGB
  );
}

function pixelRatio(win) {
  return Math.min(win.devicePixelRatio || 1, MAX_PIXEL_RATIO);
}

function draw(ctx, width, height, ratio, rgb, time) {
  const [r, g, b] = rgb;
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.clearRect(0, 0, width, height);
  const w = HEX * Math.sqrt(3);
  const h = HEX * 1.5;
  const z = time * 0.00005;
  const drift = (x, y, k) => (fractalNoise(x * 0.004 + k, y * 0.004, z) - 0.5) * HEX * 0.9;
  ctx.lineWidth = 1;
  ctx.strokeStyle = `rgba(${r},${g},${b},0.07)`;
  ctx.fillStyle = `rgba(${r},${g},${b},0.22)`;
  for (let row = -1; row * h < height + h; row++) {
    for (let col = -1; col * w < width + w; col++) {
      const cx = col * w + (row % 2 ? w / 2 : 0);
      const cy = row * h;
      ctx.beginPath();
      for (let i = 0; i < 6; i++) {
        const a = (Math.PI / 3) * i + Math.PI / 6;
        const px = cx + HEX * Math.cos(a);
        const py = cy + HEX * Math.sin(a);
        const x = px + drift(px, py, 0);
        const y = py + drift(px, py, 17.3);
        if (i === 0) ctx.moveTo(x, y);
        else ctx.lineTo(x, y);
      }
      ctx.closePath();
      ctx.stroke();
      const dx = cx + drift(cx, cy, 0);
      const dy = cy + drift(cx, cy, 17.3);
      ctx.beginPath();
      ctx.arc(dx, dy, 1.4, 0, Math.PI * 2);
      ctx.fill();
    }
  }
}

// Adds the canvas and, unless reduced motion is asked for, starts the drawing loop.
// Returns the canvas.
export function startBackgroundMesh(doc = document, win = window) {
  const canvas = doc.createElement('canvas');
  canvas.className = 'bg-mesh';
  canvas.setAttribute('aria-hidden', 'true');
  Object.assign(canvas.style, {
    position: 'fixed',
    inset: '0',
    width: '100%',
    height: '100%',
    zIndex: '0',
    pointerEvents: 'none',
    opacity: '0',
    transition: `opacity ${FADE_IN} ease`,
  });
  doc.body.prepend(canvas);

  const reduced = !!win.matchMedia?.('(prefers-reduced-motion: reduce)').matches;
  if (reduced) return canvas;

  let width = 0;
  let height = 0;
  let ratio = 1;
  const measure = () => {
    ratio = pixelRatio(win);
    width = win.innerWidth;
    height = win.innerHeight;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
  };
  measure();

  let resizeTimer = null;
  win.addEventListener('resize', () => {
    if (resizeTimer !== null) clearTimeout(resizeTimer);
    resizeTimer = setTimeout(() => {
      resizeTimer = null;
      measure();
    }, RESIZE_DEBOUNCE);
  });

  const ctx = canvas.getContext('2d');
  const rgb = accentRgb();
  win.requestAnimationFrame(() => {
    canvas.style.opacity = '1';
  });
  const frame = (time) => {
    if (ctx) draw(ctx, width, height, ratio, rgb, time);
    win.requestAnimationFrame(frame);
  };
  win.requestAnimationFrame(frame);
  return canvas;
}
