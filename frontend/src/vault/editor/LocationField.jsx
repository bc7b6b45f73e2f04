import React from 'react';
import { FolderIcon, ShareIcon } from '../../lib/icons.jsx';
import { locationOptions, locationValue } from './location.js';

// The Location select in edit mode; in view mode a chip naming the folder.
export function LocationField({ draft, editing, folders, sharedFolders, shared, onChange }) {
  if (editing) {
    return (
      <label className="field">
        <span className="field-label">Location</span>
        <select
          className="field-input"
          value={locationValue(draft)}
          data-testid="editor-location"
          onChange={(e) => onChange(e.target.value)}
        >
          {locationOptions(folders, sharedFolders).map((o) => (
            <option key={o.value} value={o.value}>
              {o.label}
            </option>
          ))}
        </select>
      </label>
    );
  }
  if (shared) {
    return (
      <div className="location-chip" data-testid="editor-location-chip">
        <ShareIcon size={14} />
        <span>{shared.name}</span>
        <span className="chip">{shared.role}</span>
      </div>
    );
  }
  if (draft.folderId) {
    const name = (folders ?? []).find((f) => f.id === draft.folderId)?.name ?? 'Folder';
    return (
      <div className="location-chip" data-testid="editor-location-chip">
        <FolderIcon size={14} />
        <span>{name}</span>
      </div>
    );
  }
  return null;
}
