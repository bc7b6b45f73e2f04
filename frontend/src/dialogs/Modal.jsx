import React, { useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore } from 'react';

// One stacking rule for every modal of the window: the one opened last is drawn on
// top (its backdrop above every other modal's) and has the keyboard (focus moves into
// it; the ones below, and the window under them all, are inert until it closes; Tab
// and Shift+Tab go round its controls). When a modal closes, the keyboard goes back
// to where it was when the modal first drew, unless a view took it meanwhile
// (takeKeyboard).
//
// The open modals, oldest first. Each is { panel, back, returnFocus, inherited }:
// `panel` the ref of its dialog element; `back` where the keyboard was when it first
// drew ({ element, selection }, or null on the page body); `returnFocus` the caller's
// choice of where it goes back instead; `inherited` such a choice taken over from a
// modal closed beneath it.
const openModals = [];
const watchers = new Set();
// The lowest modal's layer; each later one sits one above. The toasts (2000) stay
// above them all.
const FIRST_LAYER = 500;
// How many closed modals are about to hand the keyboard back (see giveBack): while
// one is, a modal that comes back on top leaves the focus to it.
let returning = 0;
// Where a view moved the keyboard of its own accord while a hand-back was coming (see
// takeKeyboard): the hand-back puts it there.
let taken = null;

function watch(onChange) {
  watchers.add(onChange);
  return () => watchers.delete(onChange);
}

function changed() {
  for (const onChange of [...watchers]) onChange();
}

// Whether any modal is open now.
export function anyModalOpen() {
  return openModals.length > 0;
}

// True while any modal is open: the view that draws the window under the modals makes
// itself inert with it. Toasts stay outside it (they hold no controls, and an inert
// live region would not be announced).
export function useUnderModals() {
  return useSyncExternalStore(watch, anyModalOpen);
}

// The text selection of a field ([start, end, direction]), or null for an element
// without one.
function selectionOf(element) {
  try {
    if (typeof element.selectionStart === 'number') {
      return [element.selectionStart, element.selectionEnd, element.selectionDirection ?? 'none'];
    }
  } catch {
    // an input type without a text selection (some engines throw rather than answer null)
  }
  return null;
}

function keyboardNow() {
  const element = document.activeElement;
  if (!element || element === document.body || element === document.documentElement) return null;
  return { element, selection: selectionOf(element) };
}

// Focuses `element` and puts its text selection back: the one recorded, or else the
// one it keeps while it has no focus (a script's focus() may move the caret).
function focusWithSelection(element, selection) {
  const keep = selection ?? selectionOf(element);
  element.focus({ preventScroll: true });
  if (!keep) return;
  try {
    element.setSelectionRange(...keep);
  } catch {
    // the field's type changed meanwhile and holds no selection any more
  }
}

// Whether the keyboard can be handed to `element` now: still in the page, not inert,
// and inside the top modal when one is open.
function reachable(element) {
  if (!element || !element.isConnected || element === document.body) return false;
  if (element.closest('[inert]')) return false;
  const top = openModals.at(-1)?.panel.current;
  return !top || top.contains(element);
}

// After the closing render (the modal below, or the window, is no longer inert): the
// keyboard goes where a view moved it meanwhile (takeKeyboard), else to the chosen
// element when there is one, else to where it was when the modal drew, else to the
// modal now on top, else nowhere.
function giveBack(closed) {
  returning += 1;
  queueMicrotask(() => {
    returning -= 1;
    const moved = taken;
    if (returning === 0) taken = null;
    // A modal mounted again at once (React's development double mount) keeps it.
    if (openModals.includes(closed)) return;
    if (reachable(moved)) {
      taken = null;
      moved.focus();
      return;
    }
    const choice = closed.returnFocus ?? closed.inherited;
    const chosen = typeof choice === 'function' ? choice() : choice;
    if (reachable(chosen)) {
      focusWithSelection(chosen, null);
      return;
    }
    if (closed.back && reachable(closed.back.element)) {
      focusWithSelection(closed.back.element, closed.back.selection);
      return;
    }
    const top = openModals.at(-1)?.panel.current;
    if (top && !top.contains(document.activeElement)) top.focus({ preventScroll: true });
  });
}

// Moves the keyboard to `element` as a view does of its own accord (an editor that
// opens a new item puts it in the item's first field). A modal that has just closed
// and is about to hand the keyboard back would undo the move, and the window under it
// may still be inert and refuse it: then the hand-back makes this move instead of its
// own. Otherwise the element takes the keyboard at once, if it can (not while a modal
// above it is open).
export function takeKeyboard(element) {
  if (!element) return;
  if (returning > 0) {
    taken = element;
    return;
  }
  element.focus();
}

// A modal closed under others: those above it that were opened from inside it (or
// from nowhere) go back where it would have.
function passUp(closed, from) {
  const panel = closed.panel.current;
  for (const above of openModals.slice(from)) {
    if (above.back && !(panel && panel.contains(above.back.element))) continue;
    above.back = closed.back;
    above.inherited = closed.returnFocus ?? closed.inherited;
  }
}

// The controls Tab stops at inside `panel`, in document order (no control of this
// window sets a positive tabindex, and none are radio buttons).
const FOCUSABLE =
  'a[href], area[href], button, input:not([type="hidden"]), select, textarea, iframe, summary, ' +
  '[contenteditable]:not([contenteditable="false"]), [tabindex]';

function shown(element) {
  if (typeof element.checkVisibility === 'function') return element.checkVisibility({ visibilityProperty: true });
  return !element.closest('[hidden]');
}

function tabStops(panel) {
  return [...panel.querySelectorAll(FOCUSABLE)].filter(
    (e) => e.tabIndex >= 0 && !e.matches(':disabled') && !e.closest('[inert]') && shown(e),
  );
}

// Tab and Shift+Tab move through the top modal's controls and wrap at its ends; the
// move is made here rather than by the browser so the keyboard can never step out.
// A text input reached this way has its text selected, as the browser's own Tab does.
function onTab(e) {
  if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey || e.defaultPrevented) return;
  const panel = openModals.at(-1)?.panel.current;
  if (!panel) return;
  e.preventDefault();
  const stops = tabStops(panel);
  if (stops.length === 0) {
    panel.focus({ preventScroll: true });
    return;
  }
  const at = stops.indexOf(document.activeElement);
  const step = e.shiftKey ? -1 : 1;
  const next = stops[at < 0 ? (e.shiftKey ? stops.length - 1 : 0) : (at + step + stops.length) % stops.length];
  next.focus();
  if (next instanceof HTMLInputElement && selectionOf(next)) next.select();
}

function open(entry) {
  if (openModals.length === 0) document.addEventListener('keydown', onTab, true);
  openModals.push(entry);
  changed();
}

function close(entry) {
  const at = openModals.indexOf(entry);
  if (at < 0) return;
  const wasTop = at === openModals.length - 1;
  openModals.splice(at, 1);
  if (openModals.length === 0) document.removeEventListener('keydown', onTab, true);
  if (wasTop) giveBack(entry);
  else passUp(entry, at);
  changed();
}

// A modal's place in the stack: its layer and whether it is the top one. A modal not
// yet in the stack is about to be pushed onto it, so it is drawn on top from its first
// paint. `panel` goes on the dialog element (focusable, tabIndex -1); `layer` gives
// the backdrop's style and `inert` its attribute.
// `returnFocus` (an element, or a function answering one when the modal closes) names
// where the keyboard goes on closing instead of where it was when the modal drew; when
// it answers nothing usable, the recorded place is used.
export function useModalLayer({ returnFocus } = {}) {
  const panel = useRef(null);
  // Where the keyboard is at the first draw, before any effect moves it.
  const [entry] = useState(() => ({ panel, back: keyboardNow(), returnFocus: null, inherited: null }));
  entry.returnFocus = returnFocus ?? null;
  const place = useSyncExternalStore(watch, () => {
    const at = openModals.indexOf(entry);
    return at < 0 ? openModals.length : at;
  });
  const top = useSyncExternalStore(watch, () => {
    const at = openModals.indexOf(entry);
    return at < 0 || at === openModals.length - 1;
  });

  useLayoutEffect(() => {
    open(entry);
    return () => close(entry);
  }, [entry]);

  // On top (when opened, or when the one above closes): the keyboard comes here,
  // unless it already is somewhere inside or a closed modal is handing it back.
  useEffect(() => {
    const element = panel.current;
    if (top && element && returning === 0 && !element.contains(document.activeElement)) {
      element.focus({ preventScroll: true });
    }
  }, [top]);

  return { panel, top, layer: { zIndex: FIRST_LAYER + place }, inert: top ? undefined : '' };
}

// A dialog over a dimmed, blurred backdrop. A press on the backdrop itself (not on the
// panel) calls onBackdrop, when given; the panel is `width` px wide at most and never
// taller than the window less 48 px, scrolling inside when it is. `returnFocus` as for
// useModalLayer.
export function Modal({ width, onBackdrop, label, testId, className = '', returnFocus, children }) {
  const { panel, layer, inert } = useModalLayer({ returnFocus });
  const onMouseDown = (ev) => {
    if (ev.target === ev.currentTarget && onBackdrop) onBackdrop();
  };
  return (
    <div
      className="modal-backdrop"
      data-testid={testId ? `${testId}-backdrop` : undefined}
      style={layer}
      inert={inert}
      onMouseDown={onMouseDown}
    >
      <div
        ref={panel}
        className={`modal ${className}`.trim()}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        data-testid={testId}
        tabIndex={-1}
        style={{ width: `${width}px` }}
      >
        {children}
      </div>
    </div>
  );
}

// A section of a dialog under a small capitalised label.
export function Section({ label, children, testId }) {
  return (
    <section className="modal-section" data-testid={testId}>
      <h3 className="modal-label">{label}</h3>
      {children}
    </section>
  );
}
