// Psono-like JSON: folders[] (nested) with items[], each item's values under keys
// prefixed by its type ("website_password_title", "credit_card_cvc", ...).
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
export default function write(add) {
  add(
    'psono/website-passwords.json',
    json({
      folders: [
        {
          name: 'Finance',
          items: [
            { name: 'Harbour Savings', type: 'website_password', urlfilter: 'online.harbour.example', website_password_title: 'Harbour Savings', website_password_url: 'https://online.harbour.example/', website_password_username: 'cust77120', website_password_password: 'Anch0r!Tide', website_password_notes: 'Joint', website_password_auto_submit: false, website_password_url_filter: 'online.harbour.example', id: 'a1f0c2d4-0001' },
          ],
        },
      ],
      items: [
        { name: 'Example Mail', type: 'website_password', website_password_title: 'Example Mail', website_password_url: 'https://mail.example.org/', website_password_username: 'helen@example.org', website_password_password: 'Mailb0x!Fern', website_password_notes: '', website_password_totp_code: 'NBSWY3DPO5XXE3DE', id: 'a1f0c2d4-0002' },
        { name: 'Orders app', type: 'application_password', application_password_title: 'Orders app', application_password_username: 'orders_app', application_password_password: 'p0stgres-Heron-7', application_password_notes: 'psql', id: 'a1f0c2d4-0003' },
      ],
    }),
    { entries: 3, secrets: ['NBSWY3DPO5XXE3DE'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'p0stgres-Heron-7'] },
  );
  add(
    'psono/nested-kinds.json',
    json({
      folders: [
        {
          name: 'Personal',
          folders: [
            {
              name: 'Cards',
              items: [
                { name: 'Visa travel', type: 'credit_card', credit_card_title: 'Visa travel', credit_card_number: '4556737586899855', credit_card_cvc: '731', credit_card_pin: '2290', credit_card_name: 'Helen Marsh', credit_card_valid_through: '03/28', credit_card_notes: '', id: 'b2-0001' },
              ],
            },
            {
              name: 'Keys',
              items: [
                { name: 'Build box', type: 'ssh_own_key', ssh_own_key_title: 'Build box', ssh_own_key_public: 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIPm3 helen@laptop', ssh_own_key_private: '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\nQyNTUxOQAAACD5t1qvLF4GJE32tZ0NHFe6xNnS4ebm2/SsTI6OKUMk0w==\n-----END OPENSSH PRIVATE KEY-----', ssh_own_key_notes: '', id: 'b2-0002' },
                { name: 'GPG mail', type: 'mail_gpg_own_key', mail_gpg_own_key_title: 'GPG mail', mail_gpg_own_key_email: 'helen@example.org', mail_gpg_own_key_name: 'Helen Marsh', mail_gpg_own_key_public: '-----BEGIN PGP PUBLIC KEY BLOCK-----\nmDMEZabc\n-----END PGP PUBLIC KEY BLOCK-----', mail_gpg_own_key_private: '-----BEGIN PGP PRIVATE KEY BLOCK-----\nlFgEZabcFgkrBgEEAdpHDwEBB0Dq8x2mQpZsTtYvL0n\n-----END PGP PRIVATE KEY BLOCK-----', id: 'b2-0003' },
              ],
            },
          ],
          items: [
            { name: 'Alarm', type: 'note', note_title: 'Alarm', note_notes: 'Panel in the hall', id: 'b2-0004' },
            { name: 'Forge 2FA', type: 'totp', totp_title: 'Forge 2FA', totp_code: 'GEZDGNBVGY3TQOJQ', totp_digits: 6, totp_period: 30, totp_algorithm: 'SHA1', totp_notes: '', id: 'b2-0005' },
            { name: 'Deploy env', type: 'environment_variables', environment_variables_title: 'Deploy env', environment_variables_variables: [{ key: 'AWS_ACCESS_KEY_ID', value: 'AKIAEXAMPLE7Q2W3E4R' }, { key: 'AWS_SECRET_ACCESS_KEY', value: 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY' }], environment_variables_notes: '', id: 'b2-0006' },
          ],
        },
      ],
    }),
    { entries: 6, secrets: ['4556737586899855', '731', '2290', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW', 'lFgEZabcFgkrBgEEAdpHDwEBB0Dq8x2mQpZsTtYvL0n', 'GEZDGNBVGY3TQOJQ', 'wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY'] },
  );
  add(
    'psono/custom-fields.json',
    json({
      items: [
        { name: 'Tax portal', type: 'website_password', website_password_title: 'Tax portal', website_password_url: 'https://tax.example.gov/', website_password_username: 'HM445812C', website_password_password: 'Ledger#Owl58', custom_fields: [{ name: 'Security answer', type: 'password', value: 'Bramble Lane' }, { name: 'Office', type: 'text', value: 'Cardiff' }, { name: 'Backup code', type: 'text', value: '8841-2207' }], id: 'c3-0001' },
      ],
    }),
    { entries: 1, secrets: ['Bramble Lane', '8841-2207'], passwords: ['Ledger#Owl58'] },
  );
}
