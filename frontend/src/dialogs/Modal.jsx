import React from 'react';

// A dialog over a dimmed, blurred backdrop. A press on the backdrop itself (not on the
// panel) calls onBackdrop, when given; the panel is `width` px wide at most and never
// taller than the window less 48 px, scrolling inside when it is.
export function Modal({ width, onBackdrop, label, testId, className = '', children }) {
  const onMouseDown = (ev) => {
    if (ev.target === ev.currentTarget && onBackdrop) onBackdrop();
  };
  return (
    <div className="modal-backdrop" data-testid={testId ? `${testId}-backdrop` : undefined} onMouseDown={onMouseDown}>
      <div
        className={`modal ${className}`.trim()}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        data-testid={testId}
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
