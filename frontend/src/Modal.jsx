import React, { useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore } from 'react';

// One stacking rule for every modal of the window: the one opened last is drawn on
// top (its backdrop above every other modal's) and has the keyboard (focus moves into
// it; the ones below are inert until it closes). The open modals, oldest first:
const openModals = [];
const watchers = new Set();
// The lowest modal's layer; each later one sits one above. The toasts (2000) stay
// above them all.
const FIRST_LAYER = 500;

function watch(onChange) {
  watchers.add(onChange);
  return () => watchers.delete(onChange);
}

function changed() {
  for (const onChange of [...watchers]) onChange();
}

// A modal's place in the stack: its layer and whether it is the top one. A modal not
// yet in the stack is about to be pushed onto it, so it is drawn on top from its first
// paint. `panel` goes on the dialog element (focusable, tabIndex -1); `layer` gives the
// backdrop's style and `inert` its attribute.
export function useModalLayer() {
  const panel = useRef(null);
  const [token] = useState(() => ({}));
  const place = useSyncExternalStore(watch, () => {
    const at = openModals.indexOf(token);
    return at < 0 ? openModals.length : at;
  });
  const top = useSyncExternalStore(watch, () => {
    const at = openModals.indexOf(token);
    return at < 0 || at === openModals.length - 1;
  });

  useLayoutEffect(() => {
    openModals.push(token);
    changed();
    return () => {
      openModals.splice(openModals.indexOf(token), 1);
      changed();
    };
  }, [token]);

  // On top (when opened, or when the one above closes): the keyboard comes here,
  // unless it already is somewhere inside.
  useEffect(() => {
    const element = panel.current;
    if (top && element && !element.contains(document.activeElement)) element.focus({ preventScroll: true });
  }, [top]);

  return { panel, top, layer: { zIndex: FIRST_LAYER + place }, inert: top ? undefined : '' };
}

// A dialog over a dimmed, blurred backdrop. A press on the backdrop itself (not on the
// panel) calls onBackdrop, when given; the panel is `width` px wide at most and never
// taller than the window less 48 px, scrolling inside when it is.
export function Modal({ width, onBackdrop, label, testId, className = '', children }) {
  const { panel, layer, inert } = useModalLayer();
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
