// Which column (or JSON key) of an unknown layout holds what: one ordered table of
// patterns, tested against the trimmed, lower-cased name.

export const COLUMN_RULES = Object.freeze([
  ['password', /^(login[\s_]?)?(password|passphrase)$|^pass$|^pwd$|^passwd$|^secret$/i],
  ['totp', /totp|otpauth|^otp([\s_]?(secret|auth|url|key))?$|2fa|one[\s-]?time|authenticator/i],
  [
    'username',
    /^(login[\s_]?)?user([\s_]?(name|id))?$|^login$|^account$|^member$|^e[\s-]?mail$|^email$|^sign[\s-]?in$/i,
  ],
  [
    'url',
    /^(login[\s_]?)?ur[il]s?$|^web[\s_]?site([\s_]?address)?$|^website$|^web[\s_]?address$|^site$|^host(name)?$|^link$|^domain$/i,
  ],
  ['name', /^(item|display|account|entry|login)?[\s_]?(name|label|title)$|^title$|^name$|^label$/i],
  ['notes', /^notes?$|^extra$|^comments?$|^memo$|^description$|^remarks?$|^secure[\s_]?note$/i],
  ['group', /^folder$|^group(ing)?$|^category$|^collection$|^vault$|^path$|^tags?$/i],
  ['favorite', /^fav(ou?rite)?$|^starred?$|^star$/i],
  [
    'ignore',
    /^(guid|uuid|id|type|icon|reprompt|http[\s_]?realm|form[\s_]?action[\s_]?origin|match[\s_]?url|android[\s_]?app|created|modified|last[\s_]?modified|time[\s_]?\w+|revision|archived|scope|window[\s_]?title)$/i,
  ],
].map(([target, pattern]) => Object.freeze({ target, pattern })));

// The first rule that matches decides; a target other than `ignore` goes to the first
// name that claims it, and a later claimant becomes a custom field.
export function mapColumns(names) {
  const taken = new Set();
  return names.map((raw) => {
    const name = String(raw).trim().toLowerCase();
    const rule = COLUMN_RULES.find((r) => r.pattern.test(name));
    if (!rule) return 'field';
    if (rule.target === 'ignore') return 'ignore';
    if (taken.has(rule.target)) return 'field';
    taken.add(rule.target);
    return rule.target;
  });
}
