import React, { useRef, useState } from 'react';
import { backend, errorText } from './bridge.js';
import { useToast } from './toast.jsx';
import { CrossIcon, ImportIcon, UploadIcon } from './icons.jsx';
import { parseImportText } from './importers/index.js';
import { useModalLayer } from './Modal.jsx';
import { exportToast, exportVault, importToast, saveImportDrafts, throttledProgress } from './importExportActions.js';
import './ImportExportDialog.css';

const PREVIEW_ROWS = 12;

const plural = (n, word) => `${word}${n === 1 ? '' : 's'}`;

function readFileText(file) {
  if (typeof file.text === 'function') return file.text();
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error);
    reader.readAsText(file);
  });
}

const messageOf = (err) => (err instanceof Error ? err.message : errorText(err));

// Import & Export, over the unlocked window.
//   folders:    the personal folders ({ id, name }), for the import destination and
//               the export's folder names
//   onClose():  close the dialog (backdrop, close button, Cancel, Done, a finished export)
//   onImported(): awaited after an import loop ends (also when the dialog was closed
//               meanwhile): the caller reloads its lists and runs a manual sync
export function ImportExportDialog({ folders = [], onClose = () => {}, onImported = async () => {} }) {
  const toast = useToast();
  const { panel, layer, inert } = useModalLayer();
  const [tab, setTab] = useState('import');

  // import tab
  const [result, setResult] = useState(null);
  const [fileName, setFileName] = useState('');
  const [destination, setDestination] = useState('recreate');
  const [saving, setSaving] = useState(false);
  const [progress, setProgress] = useState({ done: 0, total: 0 });
  const [imported, setImported] = useState(null);
  const [dragOver, setDragOver] = useState(false);
  const fileInput = useRef(null);
  const savingNow = useRef(false);

  // export tab
  const [format, setFormat] = useState('json');
  const [exporting, setExporting] = useState(false);
  const exportingNow = useRef(false);

  const readFile = async (file) => {
    if (!file) return;
    try {
      const text = await readFileText(file);
      const parsed = parseImportText(text, file.name);
      setResult(parsed);
      setFileName(file.name);
      setImported(null);
    } catch (err) {
      toast(`Could not read the file: ${messageOf(err)}`, 'error');
    }
  };

  const onFileChosen = (ev) => {
    const file = ev.target.files && ev.target.files[0];
    ev.target.value = '';
    readFile(file);
  };

  const onDrop = (ev) => {
    ev.preventDefault();
    setDragOver(false);
    readFile(ev.dataTransfer && ev.dataTransfer.files && ev.dataTransfer.files[0]);
  };

  const chooseAnother = () => {
    setResult(null);
    setFileName('');
  };

  const startImport = async () => {
    const drafts = result ? result.items : [];
    if (drafts.length === 0 || savingNow.current) return;
    savingNow.current = true;
    setSaving(true);
    setProgress({ done: 0, total: drafts.length });
    const onProgress = throttledProgress((done, total) => setProgress({ done, total }));
    const outcome = await saveImportDrafts(drafts, { destination, folders, backend, onProgress });
    onProgress.cancel();
    savingNow.current = false;
    setSaving(false);
    setImported(outcome.imported);
    const { text, kind } = importToast(outcome);
    toast(text, kind);
    try {
      await onImported();
    } catch {
      // the caller reports its own failures
    }
  };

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

  const items = result ? result.items : [];

  let importBody;
  if (imported !== null) {
    importBody = (
      <div className="ie-done" data-testid="ie-done-view">
        <div className="ie-done-count" data-testid="ie-done-count">
          {imported}
        </div>
        <p>{`${plural(imported, 'item')} imported into your vault.`}</p>
        <div className="ie-actions">
          <button type="button" className="primary" data-testid="ie-done" onClick={onClose}>
            Done
          </button>
        </div>
      </div>
    );
  } else if (result === null) {
    importBody = (
      <>
        <div
          className={`ie-drop${dragOver ? ' over' : ''}`}
          data-testid="ie-drop"
          role="button"
          tabIndex={0}
          onClick={() => fileInput.current && fileInput.current.click()}
          onKeyDown={(ev) => {
            if (ev.key === 'Enter' || ev.key === ' ') {
              ev.preventDefault();
              if (fileInput.current) fileInput.current.click();
            }
          }}
          onDragOver={(ev) => {
            ev.preventDefault();
            setDragOver(true);
          }}
          onDragLeave={() => setDragOver(false)}
          onDrop={onDrop}
        >
          <UploadIcon size={28} />
          <div className="ie-drop-title">Drop an export file here, or click to choose</div>
          <div className="ie-drop-hint">
            CSV or JSON from Bitwarden, 1Password, LastPass, KeePass, Chrome/Edge/Safari/Firefox, Dashlane, NordPass,
            Keeper, Proton Pass, Enpass and more — unknown layouts are mapped automatically.
          </div>
        </div>
        <input
          ref={fileInput}
          type="file"
          accept=".csv,.json,.txt,.tsv,.1pif"
          hidden
          data-testid="ie-file"
          onChange={onFileChosen}
        />
      </>
    );
  } else {
    const pct = Math.round((progress.done / Math.max(progress.total, 1)) * 100);
    importBody = (
      <>
        <p className="ie-summary" data-testid="ie-summary">
          <span className="ie-badge" data-testid="ie-format">
            {result.format}
          </span>{' '}
          <b>{items.length}</b>
          {items.length === 1 ? ' item' : ' items'}
          {' found'}
          {' · '}
          <span className="mono">{fileName}</span>
        </p>
        {result.skipped > 0 ? (
          <p className="note" data-testid="ie-skipped">{`${result.skipped} empty row(s) skipped.`}</p>
        ) : null}
        {result.warnings.map((w) => (
          <div className="ie-warning" data-testid="ie-warning" key={w}>
            {w}
          </div>
        ))}
        {items.length > 0 ? (
          <>
            <ul className="ie-preview" data-testid="ie-preview">
              {items.slice(0, PREVIEW_ROWS).map((d, i) => (
                // drafts have no id, and the preview never reorders
                <li key={i} className="ie-row">
                  <div className="ie-row-main">
                    <div className="ie-row-name">{d.name}</div>
                    <div className="ie-row-sub mono">{d.username || d.url || '—'}</div>
                  </div>
                  <div className="ie-tags">
                    {d.totp ? <span className="ie-tag">TOTP</span> : null}
                    {d.fields.length > 0 ? <span className="ie-tag">{`${d.fields.length}f`}</span> : null}
                    {d.group ? <span className="ie-tag group">{d.group}</span> : null}
                  </div>
                </li>
              ))}
              {items.length > PREVIEW_ROWS ? (
                <li className="ie-row more" data-testid="ie-more">{`+${items.length - PREVIEW_ROWS} more…`}</li>
              ) : null}
            </ul>
            <div className="field">
              <label htmlFor="ie-destination">Put imported items in</label>
              <div className="ie-select">
                <select
                  id="ie-destination"
                  data-testid="ie-destination"
                  value={destination}
                  disabled={saving}
                  onChange={(ev) => setDestination(ev.target.value)}
                >
                  <option value="recreate">Recreate the source&apos;s folders</option>
                  <option value="root">The vault root (no folder)</option>
                  {folders.map((f) => (
                    <option key={f.id} value={`into:${f.id}`}>{`Existing folder · ${f.name}`}</option>
                  ))}
                </select>
              </div>
            </div>
          </>
        ) : null}
        {saving ? (
          <div className="ie-progress-wrap">
            <div
              className="ie-progress"
              role="progressbar"
              aria-valuemin={0}
              aria-valuemax={progress.total}
              aria-valuenow={progress.done}
              data-testid="ie-progress"
            >
              <div className="ie-progress-fill" style={{ width: `${pct}%` }} />
            </div>
            <p className="note" data-testid="ie-progress-text">{`Importing ${progress.done} / ${progress.total}…`}</p>
          </div>
        ) : null}
        <div className="ie-actions">
          <button
            type="button"
            className="secondary"
            data-testid="ie-choose-another"
            disabled={saving}
            onClick={chooseAnother}
          >
            Choose another file
          </button>
          <button
            type="button"
            className="primary"
            data-testid="ie-import"
            disabled={saving || items.length === 0}
            onClick={startImport}
          >
            {saving ? 'Importing…' : `Import ${items.length} ${plural(items.length, 'item')}`}
          </button>
        </div>
      </>
    );
  }

  const exportBody = (
    <>
      <div className="field">
        <label htmlFor="ie-export-format">Format</label>
        <div className="ie-select">
          <select
            id="ie-export-format"
            data-testid="ie-export-format"
            value={format}
            disabled={exporting}
            onChange={(ev) => setFormat(ev.target.value)}
          >
            <option value="json">Tarnwell JSON — complete (custom fields, TOTP, folders)</option>
            <option value="csv">CSV — Bitwarden-compatible, re-imports into most managers</option>
          </select>
        </div>
      </div>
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
          {[
            ['import', 'Import'],
            ['export', 'Export'],
          ].map(([key, label]) => (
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
          {tab === 'import' ? importBody : exportBody}
        </div>
      </div>
    </div>
  );
}

export default ImportExportDialog;
