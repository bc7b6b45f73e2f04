// The decorative background: a slowly drifting hexagonal mesh on a full-window
// canvas behind the interface. It ignores the pointer, is hidden from assistive
// technology, and under reduced motion is never drawn or shown.
//
// The window stays open all day, so the mesh is drawn to cost next to nothing:
// - a drawn frame costs far more than its drawing: the canvas covers the window, so
//   the whole window is painted again (the cards' blurred shadows and the noise
//   overlay above the canvas included) and handed on to the screen, some 20 ms of
//   processor time at the default size. So frames are drawn `FRAME_STEP` (4.5 s)
//   apart, and the mesh drifts so slowly that a corner moves about 0.4 pixel from one
//   to the next, too little to be seen as a jump;
// - between drawn frames nothing is scheduled at all: every animation frame of the
//   page, even one that returns at once, costs the window a rendering update, and
//   60 of those a second cost more than the whole drifting mesh;
// - the noise of a corner shared by three hexagons is computed once, the noise
//   layers are kept from frame to frame, and each drawn frame is one stroked path and
//   one filled path;
// - while the window is hidden or does not have the focus nothing is drawn, and the
//   drift waits: it goes on from where it stopped when the window comes back.

export const RESIZE_DEBOUNCE = 150;
const MAX_PIXEL_RATIO = 2;
const FADE_IN = '1.6s';
const HEX = 46; // hexagon radius in CSS pixels
const FALLBACK_RGB = [94, 234, 212];
// Milliseconds of drift between two drawn frames.
export const FRAME_STEP = 4500;
// Noise depth travelled per millisecond of drift: 0.0195 from one drawn frame to the
// next, which moves a corner by about 0.4 pixel.
export const DRIFT_SPEED = 0.0195 / FRAME_STEP;
// A longer gap between two frames (a busy page, a suspended timer) counts as this much
// drift, so the mesh never jumps.
const MAX_FRAME_GAP = 2 * FRAME_STEP;
// Neighbouring hexagons share their edges. Stroked hexagon by hexagon, a shared edge
// gets the line colour (alpha 0.07) twice; one path strokes each edge once, so it
// carries the colour of those two coats.
const LINE_ALPHA = 1 - (1 - 0.07) ** 2;
const DOT_ALPHA = 0.22;
const DOT_RADIUS = 1.4;

// Deterministic lattice value noise with smooth interpolation, four octaves.
function hash(x, y, z) {
  let h = (x * 374761393 + y * 668265263 + z * 2147483647) | 0;
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return ((h ^ (h >>> 16)) >>> 0) / 4294967295;
}
const smooth = (t) => t * t * (3 - 2 * t);
const lerp = (a, b, t) => a + (b - a) * t;

// One depth layer of the noise at (x, y): the lattice values around the point, blended.
function layer(x, y, zz) {
  const xi = Math.floor(x);
  const yi = Math.floor(y);
  const u = smooth(x - xi);
  const v = smooth(y - yi);
  return lerp(
    lerp(hash(xi, yi, zz), hash(xi + 1, yi, zz), u),
    lerp(hash(xi, yi + 1, zz), hash(xi + 1, yi + 1, zz), u),
    v,
  );
}

function valueNoise(x, y, z) {
  const zi = Math.floor(z);
  return lerp(layer(x, y, zi), layer(x, y, zi + 1), smooth(z - zi));
}

const OCTAVES = 4;
const OCTAVE_SUM = 0.9375; // 1/2 + 1/4 + 1/8 + 1/16

export function fractalNoise(x, y, z) {
  let sum = 0;
  let amp = 0.5;
  let freq = 1;
  for (let o = 0; o < OCTAVES; o++) {
    sum += amp * valueNoise(x * freq, y * freq, z * freq);
    freq *= 2;
    amp *= 0.5;
  }
  return sum / OCTAVE_SUM; // 0..1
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

// The hexagon grid covering width × height (and one hexagon beyond every edge), with
// pointy tops: hexagon centres `HEX * 1.5` apart vertically, odd rows shifted by half
// a hexagon. Every corner is one point however many hexagons share it.
// Returns { points: [x0, y0, x1, y1, …] (CSS pixels), lines: [[point index, …], …]
// (polylines that together trace every edge once), centres: [point index, …] }.
export function buildLattice(width, height) {
  const halfW = (HEX * Math.sqrt(3)) / 2;
  const halfR = HEX / 2;
  // Corners and centres sit on a grid of halfW × halfR steps: (i, j) is a whole
  // number pair, so a shared corner is found again exactly.
  const points = [];
  const index = new Map();
  const point = (i, j) => {
    const key = `${i},${j}`;
    let at = index.get(key);
    if (at === undefined) {
      at = points.length / 2;
      index.set(key, at);
      points.push(i * halfW, j * halfR);
    }
    return at;
  };

  const rows = [];
  for (let row = -1; row * 3 * halfR < height + 3 * halfR; row++) rows.push(row);
  const cols = [];
  for (let col = -1; col * 2 * halfW < width + 2 * halfW; col++) cols.push(col);
  const centreI = (row, col) => 2 * col + (row & 1);

  const lines = [];
  const centres = [];
  for (const row of rows) {
    const j = 3 * row;
    // The zigzag along the tops of this row (the bottoms of the row above).
    const top = [];
    const first = centreI(row, cols[0]) - 1;
    const last = centreI(row, cols[cols.length - 1]) + 1;
    for (let i = first; i <= last; i++) top.push(point(i, (i - first) % 2 === 0 ? j - 1 : j - 2));
    lines.push(top);
    for (const col of cols) {
      const i = centreI(row, col);
      lines.push([point(i - 1, j - 1), point(i - 1, j + 1)]);
      if (col === cols[cols.length - 1]) lines.push([point(i + 1, j - 1), point(i + 1, j + 1)]);
      centres.push(point(i, j));
    }
  }
  // The bottoms of the last row.
  const j = 3 * (rows[rows.length - 1] + 1);
  const bottom = [];
  const row = rows[rows.length - 1] + 1;
  const first = centreI(row, cols[0]) - 1;
  const last = centreI(row, cols[cols.length - 1]) + 1;
  for (let i = first; i <= last; i++) bottom.push(point(i, (i - first) % 2 === 0 ? j - 1 : j - 2));
  lines.push(bottom);
  return { points, lines, centres };
}

const NOISE_SCALE = 0.004; // noise units per CSS pixel
const NOISE_Y_OFFSET = 17.3; // the vertical shift reads the noise this far to the side
const SHIFT = HEX * 0.9; // a point moves at most half of this either way

// Each point moved by the noise field at depth z; `out` gets [x0, y0, x1, y1, …].
export function displace(points, z, out) {
  for (let p = 0; p < points.length; p += 2) {
    const x = points[p];
    const y = points[p + 1];
    out[p] = x + (fractalNoise(x * NOISE_SCALE, y * NOISE_SCALE, z) - 0.5) * SHIFT;
    out[p + 1] = y + (fractalNoise(x * NOISE_SCALE + NOISE_Y_OFFSET, y * NOISE_SCALE, z) - 0.5) * SHIFT;
  }
  return out;
}

// `displace` for one set of points, for a depth that only ever grows a little between
// two calls: returns (z, out) => out with the very same numbers. An octave of the noise
// blends two depth layers of lattice values, and between two drawn frames the drift
// crosses into the next layer of even the finest octave only every few frames; so the
// two layers of each octave are kept for every point, and a frame only blends them.
export function createDisplacer(points) {
  const n = points.length;
  // The layers of octave o for coordinate p at [o * n + p]: `low` at depth step
  // layerAt[o], `high` at the step after it.
  const low = new Float64Array(OCTAVES * n);
  const high = new Float64Array(OCTAVES * n);
  const layerAt = new Array(OCTAVES).fill(null);
  const fillLayer = (target, o, zz) => {
    const freq = 2 ** o;
    for (let p = 0; p < n; p += 2) {
      const x = points[p] * NOISE_SCALE;
      const y = points[p + 1] * NOISE_SCALE;
      target[o * n + p] = layer(x * freq, y * freq, zz);
      target[o * n + p + 1] = layer((x + NOISE_Y_OFFSET) * freq, y * freq, zz);
    }
  };
  const blend = new Float64Array(OCTAVES);
  const amps = Float64Array.from({ length: OCTAVES }, (_, o) => 0.5 ** (o + 1));
  return (z, out) => {
    for (let o = 0; o < OCTAVES; o++) {
      const zf = z * 2 ** o;
      const zi = Math.floor(zf);
      if (zi !== layerAt[o]) {
        if (layerAt[o] !== null && zi === layerAt[o] + 1) low.set(high.subarray(o * n, (o + 1) * n), o * n);
        else fillLayer(low, o, zi);
        fillLayer(high, o, zi + 1);
        layerAt[o] = zi;
      }
      blend[o] = smooth(zf - zi);
    }
    for (let p = 0; p < n; p++) {
      let sum = 0;
      for (let o = 0; o < OCTAVES; o++) sum += amps[o] * lerp(low[o * n + p], high[o * n + p], blend[o]);
      out[p] = points[p] + (sum / OCTAVE_SUM - 0.5) * SHIFT;
    }
    return out;
  };
}

function draw(ctx, lattice, at, width, height, ratio, rgb) {
  const [r, g, b] = rgb;
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.clearRect(0, 0, width, height);
  ctx.lineWidth = 1;
  ctx.strokeStyle = `rgba(${r},${g},${b},${LINE_ALPHA.toFixed(4)})`;
  ctx.beginPath();
  for (const line of lattice.lines) {
    ctx.moveTo(at[2 * line[0]], at[2 * line[0] + 1]);
    for (let k = 1; k < line.length; k++) ctx.lineTo(at[2 * line[k]], at[2 * line[k] + 1]);
  }
  ctx.stroke();
  ctx.fillStyle = `rgba(${r},${g},${b},${DOT_ALPHA})`;
  ctx.beginPath();
  for (const c of lattice.centres) {
    const x = at[2 * c];
    const y = at[2 * c + 1];
    ctx.moveTo(x + DOT_RADIUS, y);
    ctx.arc(x, y, DOT_RADIUS, 0, Math.PI * 2);
  }
  ctx.fill();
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
  let lattice = null;
  let displacer = null;
  let at = null;
  const measure = () => {
    ratio = pixelRatio(win);
    width = win.innerWidth;
    height = win.innerHeight;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    lattice = buildLattice(width, height);
    displacer = createDisplacer(lattice.points);
    at = new Float64Array(lattice.points.length);
  };
  measure();

  const ctx = canvas.getContext('2d');
  const rgb = accentRgb();

  // The drift's own clock: it runs only while the mesh is drawn.
  let drift = 0;
  let lastTime = null; // time of the previous frame; null after a pause
  let drawnStep = -1; // the step whose picture the canvas shows; -1: none
  let frameRequested = false;
  let wakeTimer = null;

  const shown = () => doc.visibilityState !== 'hidden' && (doc.hasFocus ? doc.hasFocus() : true);
  const requestFrame = () => {
    if (wakeTimer !== null) {
      clearTimeout(wakeTimer);
      wakeTimer = null;
    }
    if (frameRequested) return;
    frameRequested = true;
    win.requestAnimationFrame(frame);
  };
  function frame(time) {
    frameRequested = false;
    if (!shown()) {
      // Paused until the window is shown and focused again (see the listeners below).
      lastTime = null;
      return;
    }
    if (lastTime !== null) drift += Math.min(Math.max(time - lastTime, 0), MAX_FRAME_GAP);
    lastTime = time;
    const step = Math.floor(drift / FRAME_STEP);
    if (step !== drawnStep && ctx) {
      draw(ctx, lattice, displacer(step * FRAME_STEP * DRIFT_SPEED, at), width, height, ratio, rgb);
      drawnStep = step;
    }
    // Sleep until the next step is due, then draw it on an animation frame.
    wakeTimer = setTimeout(
      () => {
        wakeTimer = null;
        requestFrame();
      },
      (step + 1) * FRAME_STEP - drift,
    );
  }

  let resizeTimer = null;
  win.addEventListener('resize', () => {
    if (resizeTimer !== null) clearTimeout(resizeTimer);
    resizeTimer = setTimeout(() => {
      resizeTimer = null;
      measure();
      drawnStep = -1; // resizing cleared the canvas
      requestFrame();
    }, RESIZE_DEBOUNCE);
  });
  const resume = () => {
    if (shown()) requestFrame();
  };
  win.addEventListener('focus', resume);
  doc.addEventListener('visibilitychange', resume);

  win.requestAnimationFrame(() => {
    canvas.style.opacity = '1';
  });
  requestFrame();
  return canvas;
}
