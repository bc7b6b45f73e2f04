// The access events the editor reports and how the Recent activity card names them.
import { backend } from '../../lib/bridge.js';

export const AUDIT_LABELS = Object.freeze({
  'secret.reveal': 'Password revealed',
  'secret.copy': 'Password copied',
  'cert.reveal_key': 'Private key revealed',
  'cert.download': 'Certificate downloaded',
  'cert.convert': 'Certificate converted',
});

// Icon names, resolved to drawings by the card; anything else is a clock face.
export const AUDIT_ICONS = Object.freeze({
  'secret.reveal': 'eye',
  'cert.reveal_key': 'eye',
  'secret.copy': 'copy',
  'cert.download': 'download',
  'cert.convert': 'refresh',
});

export const auditLabel = (action) => AUDIT_LABELS[action] ?? String(action ?? '');
export const auditIcon = (action) => AUDIT_ICONS[action] ?? 'clock';

// Reports one event about the draft's item, only when it has an id. Neither awaited
// nor reported on failure: the audit trail is best effort.
export function reportAccess(draft, action) {
  if (!draft || draft.id === null || draft.id === undefined || draft.id === '') return;
  try {
    Promise.resolve(backend.logAudit(action, 'item', draft.id, draft.name ?? '')).catch(() => {});
  } catch {
    // A bridge that throws instead of rejecting changes nothing for the user.
  }
}
