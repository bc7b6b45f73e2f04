// Files that hold no entry the import can read and must be refused with a word to the
// user: Firefox's own logins.json (user names and passwords encrypted with the
// profile's key), SOPS-encrypted JSON and YAML (every value `ENC[AES256_GCM,...]`,
// the `sops` block with its keys), and a Samsung Pass `.spass` export (one line of
// base64: salt, IV and ciphertext).

// Bytes that look random and come out the same on every run.
function noise(n, seed) {
  const out = Buffer.alloc(n);
  let x = seed >>> 0;
  for (let i = 0; i < n; i += 1) {
    x = (Math.imul(x, 1664525) + 1013904223) >>> 0;
    out[i] = x >>> 24;
  }
  return out;
}
const b64 = (n, seed) => noise(n, seed).toString('base64');
const enc = (n, seed) => `ENC[AES256_GCM,data:${b64(n, seed)},iv:${b64(32, seed + 1)},tag:${b64(16, seed + 2)},type:str]`;
const AGE = `-----BEGIN AGE ENCRYPTED FILE-----
${b64(45, 901)}
${b64(45, 902)}
${b64(45, 903)}
${b64(20, 904)}
-----END AGE ENCRYPTED FILE-----
`;

export default function write(add) {
  const login = (id, hostname, formSubmitURL, seed) => ({
    id, hostname, httpRealm: null, formSubmitURL, usernameField: 'username', passwordField: 'password',
    encryptedUsername: `MDoEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECM${b64(24, seed)}`,
    encryptedPassword: `MEIEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECL${b64(32, seed + 1)}`,
    guid: `{${noise(16, seed + 2).toString('hex').replace(/^(.{8})(.{4})(.{4})(.{4})/, '$1-$2-$3-$4-')}}`,
    encType: 1, timeCreated: 1709460000000 + id, timeLastUsed: 1709460000000 + id, timePasswordChanged: 1709460000000 + id, timesUsed: id,
  });
  add(
    'refused/firefox-logins.json',
    JSON.stringify({
      nextId: 4,
      logins: [
        login(1, 'https://github.com', 'https://github.com', 11),
        login(2, 'https://accounts.google.com', 'https://accounts.google.com', 21),
        login(3, 'https://www.netflix.com', '', 31),
      ],
      potentiallyVulnerablePasswords: [],
      dismissedBreachAlertsByLoginGUID: {},
      version: 3,
    }),
    { entries: 0, refused: true },
  );
  const sopsJson = {
    github: { username: enc(12, 101), password: enc(14, 111) },
    mailbox: { username: enc(15, 121), password: enc(12, 131), pin: enc(4, 141) },
    sops: {
      kms: null,
      gcp_kms: null,
      azure_kv: null,
      hc_vault: null,
      age: [{ recipient: 'age1ql3z7hjy54pw3hyww5ayyfg7zqgvc7w3j2elw8zmrj2kg5sfn9aqmcac8p', enc: AGE }],
      lastmodified: '2024-03-03T10:12:00Z',
      mac: enc(32, 151),
      pgp: null,
      unencrypted_suffix: '_unencrypted',
      version: '3.8.1',
    },
  };
  add('refused/sops-secrets.enc.json', `${JSON.stringify(sopsJson, null, '\t')}\n`, { entries: 0, refused: true });
  add(
    'refused/sops-secrets.enc.yaml',
    `github:
    username: ${enc(12, 201)}
    password: ${enc(14, 211)}
mailbox:
    username: ${enc(15, 221)}
    password: ${enc(12, 231)}
    pin: ${enc(4, 241)}
sops:
    kms: []
    gcp_kms: []
    azure_kv: []
    hc_vault: []
    age:
        - recipient: age1ql3z7hjy54pw3hyww5ayyfg7zqgvc7w3j2elw8zmrj2kg5sfn9aqmcac8p
          enc: |
${AGE.trimEnd().split('\n').map((l) => `            ${l}`).join('\n')}
    lastmodified: "2024-03-03T10:12:00Z"
    mac: ${enc(32, 251)}
    pgp: []
    unencrypted_suffix: _unencrypted
    version: 3.8.1
`,
    { entries: 0, refused: true },
  );
  add('refused/samsung-pass.spass', b64(20 + 16 + 1248, 301), { entries: 0, refused: true });
}
