import React, { createContext, useCallback, useContext, useEffect, useRef, useState } from 'react';

export const TOAST_LIFETIME = 2_600;

const noop = () => {};
const ToastContext = createContext(noop);

// toast(text, kind = "info"): kind is "info" or "error". Outside a provider the
// function does nothing.
export function useToast() {
  return useContext(ToastContext);
}

// Holds the toast stack above every screen; each toast lives 2.6 s on its own timer.
export function ToastProvider({ children }) {
  const [toasts, setToasts] = useState([]);
  const nextId = useRef(1);
  const timers = useRef(new Set());

  useEffect(() => {
    const pending = timers.current;
    return () => {
      for (const t of pending) clearTimeout(t);
      pending.clear();
    };
  }, []);

  const toast = useCallback((text, kind = 'info') => {
    const id = nextId.current++;
    setToasts((list) => [...list, { id, text: String(text), kind }]);
    const timer = setTimeout(() => {
      timers.current.delete(timer);
      setToasts((list) => list.filter((t) => t.id !== id));
    }, TOAST_LIFETIME);
    timers.current.add(timer);
  }, []);

  return (
    <ToastContext.Provider value={toast}>
      {children}
      <div className="toasts" data-testid="toasts" aria-live="polite">
        {toasts.map((t) => (
          <div
            key={t.id}
            className={t.kind === 'error' ? 'toast error' : 'toast'}
            role={t.kind === 'error' ? 'alert' : 'status'}
            data-testid="toast"
            data-kind={t.kind}
          >
            {t.text}
          </div>
        ))}
      </div>
    </ToastContext.Provider>
  );
}
