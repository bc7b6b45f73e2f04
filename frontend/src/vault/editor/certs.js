// Certificate download targets and the saved file's name.

export const CERT_TARGETS = Object.freeze([
  Object.freeze({ target: 'pem', label: 'PEM', needsKey: false }),
  Object.freeze({ target: 'der', label: 'DER', needsKey: false }),
  Object.freeze({ target: 'cabundle', label: 'CA bundle', needsKey: false }),
  Object.freeze({ target: 'pfx', label: 'PFX / P12', needsKey: true }),
]);

// The item's name (or "certificate") with every run of characters outside
// [A-Za-z0-9_.-] turned into one "_", then "." and the extension.
export function certFileName(name, extension) {
  const base = String(name ?? '').trim() || 'certificate';
  return `${base.replace(/[^A-Za-z0-9_.-]+/g, '_')}.${extension}`;
}
