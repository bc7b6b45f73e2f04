// "Label: value" lines, as text exports, notes and CSV cells write them.

// "Label: value": up to 40 characters before the line's first colon, unless that
// colon starts "://" (an address is no label).
const LABEL_LINE = /^([^:\r\n]{1,40}):(?!\/\/)/;

// The trimmed label a line starts and the rest of the line after its colon, as it
// stands; null for a line that starts no label.
export function labelLine(line) {
  const match = LABEL_LINE.exec(line);
  if (match === null || match[1].trim() === '') return null;
  return { label: match[1].trim(), rest: line.slice(match[0].length) };
}
