import {
  ApiKeyIcon, BankIcon, CardIcon, CertificateIcon, LoginIcon, NoteIcon,
} from '../lib/icons.jsx';

// The six item types in the order of the editor's type picker. `blurb` is the type
// chip's tooltip.
export const ITEM_TYPES = Object.freeze([
  { kind: 'login', label: 'Login', blurb: 'Username, password, TOTP, and website', Icon: LoginIcon },
  { kind: 'note', label: 'Secure note', blurb: 'Markdown notes and code snippets', Icon: NoteIcon },
  { kind: 'apikey', label: 'API key', blurb: 'Application secrets and access tokens', Icon: ApiKeyIcon },
  { kind: 'card', label: 'Payment card', blurb: 'Card number, expiry, and CVV', Icon: CardIcon },
  { kind: 'bank', label: 'Bank account', blurb: 'Account, routing, IBAN, and SWIFT', Icon: BankIcon },
  { kind: 'sslcert', label: 'SSL certificate', blurb: 'Certificate, key, and format conversion', Icon: CertificateIcon },
].map((row) => Object.freeze(row)));

// The row of `kind`; an unknown or empty kind gets the first row (Login).
export function itemTypeMeta(kind) {
  return ITEM_TYPES.find((t) => t.kind === kind) ?? ITEM_TYPES[0];
}

// Where the password generator starts each time it is shown.
export const GENERATOR_DEFAULTS = Object.freeze({
  length: 20,
  lowercase: true,
  uppercase: true,
  digits: true,
  symbols: true,
});

// The item a new-item editor starts from, placed in the scope being viewed: a shared
// folder scope puts it in that shared folder, a personal folder scope in that folder,
// "all" at the vault root.
export function newItemTemplate(scope, type = 'login') {
  return {
    id: null,
    sharedFolderId: scope?.kind === 'shared' ? scope.id : null,
    type,
    name: '',
    username: '',
    password: '',
    url: '',
    notes: '',
    totp: '',
    favorite: false,
    folderId: scope?.kind === 'folder' ? scope.id : '',
    fields: [],
    passwordHistory: [],
    data: {},
    createdAt: '',
    updatedAt: '',
  };
}
