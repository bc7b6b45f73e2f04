// Secrets are copied only through copySecret: the clipboard is overwritten with an
// empty text 30 s after the last secret copy. One timer serves the whole page and
// keeps running across lock, logout and screen changes.

export const CLIPBOARD_CLEAR_DELAY = 30_000;

let clearTimer = null;

function clearClipboard() {
  clearTimer = null;
  try {
    Promise.resolve(navigator.clipboard.writeText('')).catch(() => {});
  } catch {
    // Nothing to do when the clipboard cannot be written: the copy already happened.
  }
}

// Resolves once text is on the clipboard; rejects (and starts no timer) when the
// write fails.
export async function copySecret(text) {
  await navigator.clipboard.writeText(text);
  if (clearTimer !== null) {
    clearTimeout(clearTimer);
  }
  clearTimer = setTimeout(clearClipboard, CLIPBOARD_CLEAR_DELAY);
}

// Copies a value that is not secret: written as it is, no clearing timer.
export async function copyPlain(text) {
  await navigator.clipboard.writeText(text);
}
