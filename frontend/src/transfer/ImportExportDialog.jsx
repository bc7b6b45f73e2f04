import React, { useState } from 'react';
import { CrossIcon, ImportIcon } from '../lib/icons.jsx';
import { useModalLayer } from '../dialogs/Modal.jsx';
import { ImportTab, useImport } from './ImportTab.jsx';
import { ExportTab, useExport } from './ExportTab.jsx';
import './ImportExportDialog.css';

const TABS = [
  ['import', 'Import'],
  ['export', 'Export'],
];

// Import & Export, over the unlocked window.
//   folders:    the personal folders ({ id, name }), for the import destination and
//               the export's folder names
//   onClose():  close the dialog (backdrop, close button, Cancel, Done, a finished export)
//   onImported(): awaited after an import loop ends (also when the dialog was closed
//               meanwhile): the caller reloads its lists and runs a manual sync
// Each tab's state is kept here, so switching tabs loses nothing.
export function ImportExportDialog({ folders = [], onClose = () => {}, onImported = async () => {} }) {
  const { panel, layer, inert } = useModalLayer();
  const [tab, setTab] = useState('import');
  const imp = useImport({ folders, onImported });
  const exp = useExport({ folders, onClose });

  return (
    <div
      className="ie-backdrop"
      data-testid="ie-backdrop"
      style={layer}
      inert={inert}
      onClick={(ev) => {
        if (ev.target === ev.currentTarget) onClose();
      }}
    >
      <div
        ref={panel}
        className="ie-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="ie-title"
        data-testid="ie-dialog"
        tabIndex={-1}
      >
        <div className="ie-head">
          <ImportIcon size={18} />
          <h2 id="ie-title">Import &amp; Export</h2>
          <button type="button" className="ie-close" aria-label="Close" data-testid="ie-close" onClick={onClose}>
            <CrossIcon size={16} />
          </button>
        </div>
        <div className="ie-tabs" role="tablist">
          {TABS.map(([key, label]) => (
            <button
              key={key}
              type="button"
              role="tab"
              aria-selected={tab === key}
              className={`ie-tab${tab === key ? ' on' : ''}`}
              data-testid={`ie-tab-${key}`}
              onClick={() => setTab(key)}
            >
              {label}
            </button>
          ))}
        </div>
        <div className="ie-body" role="tabpanel">
          {tab === 'import' ? (
            <ImportTab imp={imp} folders={folders} onClose={onClose} />
          ) : (
            <ExportTab exp={exp} onClose={onClose} />
          )}
        </div>
      </div>
    </div>
  );
}

export default ImportExportDialog;
