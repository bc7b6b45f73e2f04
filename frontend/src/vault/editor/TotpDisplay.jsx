import React, { useEffect, useState } from 'react';
import { backend, errorText, timedBackend } from '../../lib/bridge.js';
import { copySecret } from '../../lib/clipboard.js';
import { useToast } from '../../lib/toast.jsx';
import { CopyIcon } from '../../lib/icons.jsx';

export const TOTP_PERIOD = 30;
// How long after a code's period ends its successor is asked for.
export const TOTP_REFRESH_SLACK_MS = 250;

// The next read after a code with `secondsLeft` seconds to live.
export function totpRefreshDelay(secondsLeft) {
  const s = Number(secondsLeft);
  return (Number.isFinite(s) && s > 0 ? s : 0) * 1000 + TOTP_REFRESH_SLACK_MS;
}

// "123 456": the first three characters, a space, the rest.
export const splitCode = (code) => {
  const text = String(code ?? '');
  return text.length > 3 ? `${text.slice(0, 3)} ${text.slice(3)}` : text;
};

// The live one-time code of a stored login. The first read of an item is the
// user's own call; the reads that follow when a code expires are the page's timer
// and go through the timed bridge call, so an open code box does not keep the
// vault unlocked. A failure hides the box until another item is shown.
export function TotpDisplay({ itemId }) {
  const toast = useToast();
  const [answer, setAnswer] = useState(null); // { code, secondsLeft } of the last read
  const [left, setLeft] = useState(0);

  useEffect(() => {
    let cancelled = false;
    let timer = null;
    setAnswer(null);
    const read = (api) => {
      api.totpNow(itemId).then(
        (a) => {
          if (cancelled) return;
          setAnswer({ code: String(a?.code ?? ''), secondsLeft: Number(a?.secondsLeft) || 0 });
          timer = setTimeout(() => read(timedBackend), totpRefreshDelay(a?.secondsLeft));
        },
        () => {
          if (!cancelled) setAnswer(null);
        },
      );
    };
    read(backend);
    return () => {
      cancelled = true;
      if (timer !== null) clearTimeout(timer);
    };
  }, [itemId]);

  // The countdown restarts at each code and falls by one a second, never below 0.
  useEffect(() => {
    if (!answer) return undefined;
    setLeft(answer.secondsLeft);
    const tick = setInterval(() => setLeft((s) => Math.max(0, s - 1)), 1000);
    return () => clearInterval(tick);
  }, [answer]);

  if (!answer) return null;

  const copy = async () => {
    try {
      await copySecret(answer.code);
      toast('Code copied — clipboard clears in 30 s');
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };
  const r = 9;
  const circumference = 2 * Math.PI * r;
  const share = Math.min(1, Math.max(0, left / TOTP_PERIOD));

  return (
    <div className="field">
      <span className="field-label">One-time code</span>
      <div className="totp-box" data-testid="totp-box">
        <svg className="totp-ring" width="24" height="24" viewBox="0 0 24 24" aria-hidden="true">
          <circle cx="12" cy="12" r={r} className="totp-ring-track" />
          <circle
            cx="12"
            cy="12"
            r={r}
            className="totp-ring-fill"
            strokeDasharray={`${circumference * share} ${circumference}`}
            transform="rotate(-90 12 12)"
          />
        </svg>
        <span className="totp-code mono" data-testid="totp-code">
          {splitCode(answer.code)}
        </span>
        <span className="totp-left">{left}s</span>
        <button type="button" className="icon-btn small" title="Copy code" aria-label="Copy code" onClick={copy}>
          <CopyIcon size={15} />
        </button>
      </div>
    </div>
  );
}
