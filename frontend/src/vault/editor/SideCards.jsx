import React, { useEffect, useState } from 'react';
import { backend } from '../../lib/bridge.js';
import { ClockIcon, CopyIcon, DownloadIcon, EyeIcon, SyncIcon } from '../../lib/icons.jsx';
import { auditIcon, auditLabel } from './audit.js';
import { formatTimestamp, fullTime, relativeTime } from './format.js';
import { locationText } from './location.js';

// Facts about a stored item.
export function DetailsCard({ draft, meta, folders, sharedFolders }) {
  const rows = [
    ['Type', meta.label],
    ['Location', locationText(draft, folders, sharedFolders)],
  ];
  if (draft.createdAt) rows.push(['Created', formatTimestamp(draft.createdAt)]);
  if (draft.updatedAt) rows.push(['Modified', formatTimestamp(draft.updatedAt)]);
  return (
    <section className="side-card" data-testid="details-card">
      <h3>Details</h3>
      <dl>
        {rows.map(([term, value]) => (
          <React.Fragment key={term}>
            <dt>{term}</dt>
            <dd>{value}</dd>
          </React.Fragment>
        ))}
      </dl>
    </section>
  );
}

const ICONS = {
  eye: () => <EyeIcon size={14} />,
  copy: () => <CopyIcon size={14} />,
  download: () => <DownloadIcon size={14} />,
  refresh: () => <SyncIcon size={14} />,
  clock: () => <ClockIcon size={14} />,
};

// The server's record of access to this item, read once per item shown.
export function RecentActivityCard({ itemId }) {
  const [entries, setEntries] = useState(null); // null while loading

  useEffect(() => {
    let cancelled = false;
    setEntries(null);
    Promise.resolve()
      .then(() => backend.itemAudit(itemId))
      .then(
        (answer) => {
          if (!cancelled) setEntries(Array.isArray(answer) ? answer : []);
        },
        () => {
          if (!cancelled) setEntries([]);
        },
      );
    return () => {
      cancelled = true;
    };
  }, [itemId]);

  return (
    <section className="side-card" data-testid="activity-card">
      <h3>Recent activity</h3>
      {entries === null ? <p className="muted">Loading…</p> : null}
      {entries !== null && entries.length === 0 ? <p className="muted">No recorded access yet.</p> : null}
      {entries !== null && entries.length > 0 ? (
        <ul className="activity-list">
          {entries.map((e, i) => {
            const Icon = ICONS[auditIcon(e?.action)];
            return (
              <li key={i} className="activity-row" data-testid="activity-row">
                <Icon />
                <span className="activity-label">{auditLabel(e?.action)}</span>
                <span className="activity-when" title={fullTime(e?.createdAt)}>
                  {relativeTime(e?.createdAt)}
                </span>
              </li>
            );
          })}
        </ul>
      ) : null}
    </section>
  );
}
