// A text signed in the clear (`gpg --clearsign`): its signed text is read as the file,
// the signature's marks around it set aside. The signature is not checked: the import
// reads what the file holds, whoever signed it.

const BEGIN = '-----BEGIN PGP SIGNED MESSAGE-----';
const SIGNATURE = '-----BEGIN PGP SIGNATURE-----';
// An armour header line ("Hash: SHA256"): a key, a colon and a blank, a value.
const ARMOUR_HEADER = /^[A-Za-z][A-Za-z0-9-]*: ./;

export const SIGNED_WARNING = 'The file is signed with PGP: its signed text was read, and its signature left out without being checked.';

// The signed text of a text signed in the clear, its dashes unescaped ("- -----"
// stands for "-----"), or null when the text is not one: its first line opens the
// signed message, armour header lines ("Hash: …", which may be left out) follow up
// to a blank line, and a line of its own opens the signature after the text.
export function clearSignedText(text) {
  if (!text.startsWith(BEGIN)) return null;
  const lines = text.split(/\r?\n/);
  if (lines[0].trimEnd() !== BEGIN) return null;
  let at = 1;
  while (at < lines.length && ARMOUR_HEADER.test(lines[at])) at += 1;
  if (at >= lines.length || lines[at].trim() !== '') return null;
  const end = lines.findIndex((line, k) => k > at && line.trimEnd() === SIGNATURE);
  if (end < 0) return null;
  return lines
    .slice(at + 1, end)
    .map((line) => (line.startsWith('- ') ? line.slice(2) : line))
    .join('\n');
}
