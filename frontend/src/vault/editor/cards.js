// Payment-card helpers: brand detection and number grouping.

const digitsOf = (text) => String(text ?? '').replace(/\D/g, '');

const startsWithAny = (digits, prefixes) => prefixes.some((p) => digits.startsWith(p));

// The first two or three digits as a number in [lo, hi]?
function prefixIn(digits, width, lo, hi) {
  if (digits.length < width) return false;
  const n = Number(digits.slice(0, width));
  return n >= lo && n <= hi;
}

// "Visa", "Mastercard", "Amex", "Discover", "Diners", "JCB" or "".
export function cardBrand(number) {
  const d = digitsOf(number);
  if (d.startsWith('4')) return 'Visa';
  if (prefixIn(d, 2, 51, 55) || prefixIn(d, 2, 22, 27)) return 'Mastercard';
  if (startsWithAny(d, ['34', '37'])) return 'Amex';
  if (startsWithAny(d, ['6011', '65', '622']) || prefixIn(d, 3, 644, 649)) return 'Discover';
  if (prefixIn(d, 3, 300, 305) || startsWithAny(d, ['36', '38', '39'])) return 'Diners';
  if (d.startsWith('35')) return 'JCB';
  return '';
}

// Digits grouped for display: 4-6-5 for Amex-like numbers (at most 15 digits),
// otherwise groups of four from the left.
export function formatCardNumber(number) {
  const d = digitsOf(number);
  if (startsWithAny(d, ['34', '37'])) {
    if (d.length < 4) return d;
    const cut = d.slice(0, 15);
    return [cut.slice(0, 4), cut.slice(4, 10), cut.slice(10, 15)].filter(Boolean).join(' ');
  }
  return (d.match(/.{1,4}/g) ?? []).join(' ');
}

// The card picture's number line: three masked groups, then the last four digits.
export function maskedCardLine(number) {
  const d = digitsOf(number);
  return d ? `•••• •••• •••• ${d.slice(-4)}` : '•••• •••• •••• ••••';
}
