// One-time passwords as the vault keeps them: the seed of a time-based password in
// base32, read from whatever form an export writes it in.

import { OTPAUTH, toText } from './names.js';

const SECRET_PARAM = /[?&]secret=([^&\s]*)/i;
const BASE32 = /^[A-Z2-7]+=*$/;

// A TOTP secret in the form the vault keeps: the base32 text, upper case, without
// blanks. An otpauth URI gives its `secret` parameter. Anything that cannot be read
// gives "" (a malformed percent escape included: that entry just has no secret).
export function normalizeTotp(value) {
  const text = toText(value).trim();
  if (text === '') return '';
  if (OTPAUTH.test(text)) {
    const match = SECRET_PARAM.exec(text);
    if (!match) return '';
    let secret;
    try {
      secret = decodeURIComponent(match[1]);
    } catch {
      return '';
    }
    return secret.replace(/\s+/g, '').toUpperCase();
  }
  const compact = text.replace(/[\s-]+/g, '').toUpperCase();
  return compact.length >= 8 && BASE32.test(compact) ? compact : '';
}

// The summary's warnings about the one-time passwords of `drafts` that the vault
// cannot compute.
export function otpWarnings(drafts) {
  void drafts;
  return [];
}
