import React, { useRef, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';
import { exportToast, exportVault } from './importExportActions.js';
import { SelectField } from './SelectField.jsx';

// The export tab's state, kept by the dialog so it outlives a switch of tabs: the
// chosen format and one export at a time; a finished export closes the dialog.
export function useExport({ folders, onClose }) {
  const toast = useToast();
  const [format, setFormat] = useState('json');
  const [exporting, setExporting] = useState(false);
  const exportingNow = useRef(false);

  const startExport = async () => {
    if (exportingNow.current) return;
    exportingNow.current = true;
    setExporting(true);
    try {
      const done = await exportVault(format, { folders, backend });
      toast(exportToast(done));
      onClose();
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      exportingNow.current = false;
      setExporting(false);
    }
  };

  return { format, setFormat, exporting, startExport };
}

// The export tab: the format, the plaintext warning, Cancel and Export.
export function ExportTab({ exp, onClose }) {
  const { format, setFormat, exporting, startExport } = exp;
  return (
    <>
      <SelectField id="ie-export-format" label="Format" value={format} disabled={exporting} onChange={setFormat}>
        <option value="json">Tarnwell JSON — complete (custom fields, TOTP, folders)</option>
        <option value="csv">CSV — Bitwarden-compatible, re-imports into most managers</option>
      </SelectField>
      <div className="ie-warning" data-testid="ie-export-warning">
        An export is <b>unencrypted plaintext</b> — every password is readable by anyone who opens the file. It saves
        to your Downloads folder; delete it once you have moved it somewhere safe.
      </div>
      <div className="ie-actions">
        <button type="button" className="secondary" data-testid="ie-export-cancel" disabled={exporting} onClick={onClose}>
          Cancel
        </button>
        <button type="button" className="primary" data-testid="ie-export" disabled={exporting} onClick={startExport}>
          {exporting ? 'Exporting…' : 'Export vault'}
        </button>
      </div>
    </>
  );
}
