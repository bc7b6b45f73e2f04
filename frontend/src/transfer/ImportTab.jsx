import React, { useEffect, useRef, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';
import { UploadIcon } from '../lib/icons.jsx';
import { importToast, saveImportDrafts, throttledProgress } from './importExportActions.js';
import { SelectField } from './SelectField.jsx';

const PREVIEW_ROWS = 12;

const plural = (n, word) => `${word}${n === 1 ? '' : 's'}`;

// The chosen file's bytes: the importers read its encoding from them.
async function readFileBytes(file) {
  if (typeof file.arrayBuffer === 'function') return new Uint8Array(await file.arrayBuffer());
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(new Uint8Array(reader.result));
    reader.onerror = () => reject(reader.error);
    reader.readAsArrayBuffer(file);
  });
}

const messageOf = (err) => (err instanceof Error ? err.message : errorText(err));

// The importers are a chunk of their own, loaded when the import tab opens: a person
// imports rarely, and the window's start need not parse and run them every time. The
// dialog's tests hold or fail the load through `load`.
export const importersChunk = { load: () => import('./importers/index.js') };

// Lets the browser paint (a busy state) before a long synchronous step.
const yieldToBrowser = () => new Promise((resolve) => setTimeout(resolve, 0));

// The import tab's state, kept by the dialog so it outlives a switch of tabs: the
// file's bytes and what they were read to, the person's choices of how to read them,
// the destination, the save loop's progress and, once it ended, the number imported.
// The loop itself goes on when the dialog closes.
export function useImport({ folders, onImported }) {
  const toast = useToast();
  const [result, setResult] = useState(null);
  // The character sets the select offers (the importers' list, there once they loaded).
  const [characterSets, setCharacterSets] = useState([]);
  const [fileName, setFileName] = useState('');
  const [bytes, setBytes] = useState(null);
  // How the person asked the file to be read: { firstRowIsHeader, encoding }, each
  // only once they chose it; the importers guess the rest.
  const [choices, setChoices] = useState({});
  const [reading, setReading] = useState(false);
  const [destination, setDestination] = useState('recreate');
  const [saving, setSaving] = useState(false);
  const [progress, setProgress] = useState({ done: 0, total: 0 });
  const [imported, setImported] = useState(null);
  const savingNow = useRef(false);
  // Every choice (a file, another file, a way of reading it) takes the next number; a
  // read that lands once a later choice was made is stale and is dropped, so a slow
  // read can never replace what the person chose after it.
  const latestChoice = useRef(0);
  const nextChoice = () => {
    latestChoice.current += 1;
    return latestChoice.current;
  };

  // The choices the reading on screen was made with: a read again that fails puts the
  // switch and the select back to them, so they always say how the preview was read.
  const shownChoices = useRef({});

  // The importers' module, asked for as the tab opens so that it is mostly there when
  // a file is chosen; a load that failed is asked for again with the next file.
  const importers = useRef(null);
  const loadImporters = () => {
    if (importers.current === null) {
      const load = importersChunk.load();
      importers.current = load;
      load.catch(() => {
        if (importers.current === load) importers.current = null;
      });
    }
    return importers.current;
  };
  useEffect(() => {
    // a failure is told when a file waits for the importers
    loadImporters().catch(() => {});
  }, []);

  // Reads a chosen file: the tab says it is reading while the file's bytes, the
  // importers and the reading take; a failure of any of them says why and leaves the
  // drop zone as it was.
  const readFile = async (file) => {
    if (!file) return;
    const choice = nextChoice();
    setReading(true);
    try {
      const [read, module] = await Promise.all([readFileBytes(file), loadImporters()]);
      if (choice !== latestChoice.current) return;
      const parsed = module.parseImportBytes(read, file.name);
      shownChoices.current = {};
      setCharacterSets(module.CHARACTER_SETS);
      setResult(parsed);
      setBytes(read);
      setFileName(file.name);
      setImported(null);
    } catch (err) {
      if (choice === latestChoice.current) toast(`Could not read the file: ${messageOf(err)}`, 'error');
    } finally {
      if (choice === latestChoice.current) setReading(false);
    }
  };

  const chooseAnother = () => {
    nextChoice();
    setResult(null);
    setBytes(null);
    setFileName('');
    setChoices({});
    shownChoices.current = {};
    setReading(false);
  };

  // Reads the file again the way the person chose, keeping their other choices; what
  // is on screen is what gets imported. The preview says it is reading and the import
  // waits, while every choice stays open. A reading that fails leaves the one before
  // on screen, with the choices it was made with, and says why; one that a later
  // choice has overtaken says nothing.
  const readAgain = async (choice) => {
    if (bytes === null || savingNow.current) return;
    const wanted = { ...choices, ...choice };
    const number = nextChoice();
    setChoices(wanted);
    setReading(true);
    await yieldToBrowser();
    if (number !== latestChoice.current) return;
    try {
      const parsed = (await loadImporters()).parseImportBytes(bytes, fileName, wanted);
      shownChoices.current = wanted;
      setResult(parsed);
    } catch (err) {
      setChoices(shownChoices.current);
      toast(`Could not read the file: ${messageOf(err)}`, 'error');
    }
    setReading(false);
  };

  // Whether the file's first row names its columns.
  const setFirstRowIsHeader = (firstRowIsHeader) => readAgain({ firstRowIsHeader });

  // The character set of a file that is not UTF-8 or UTF-16 (an id of `characterSets`).
  const setCharacterSet = (encoding) => readAgain({ encoding });

  const startImport = async () => {
    const drafts = result ? result.items : [];
    if (drafts.length === 0 || reading || savingNow.current) return;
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

  return {
    result,
    characterSets,
    fileName,
    choices,
    reading,
    destination,
    setDestination,
    saving,
    progress,
    imported,
    readFile,
    chooseAnother,
    setFirstRowIsHeader,
    setCharacterSet,
    startImport,
  };
}

// The import tab: the drop zone, then the preview of the file read, then the count of
// a finished import.
export function ImportTab({ imp, folders, onClose }) {
  if (imp.imported !== null) return <ImportDone imported={imp.imported} onClose={onClose} />;
  if (imp.result === null) return <DropZone onFile={imp.readFile} reading={imp.reading} />;
  return <ImportPreview imp={imp} folders={folders} />;
}

function ImportDone({ imported, onClose }) {
  return (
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
}

// A zone to click (or press Enter or Space on) for the file chooser, or to drop a file
// on; it is highlighted while a file is dragged over it. The chooser is reset after
// each choice, so the same file can be chosen again. While a chosen file is read the
// zone is marked busy and a status under it says so; another file may still be chosen.
function DropZone({ onFile, reading }) {
  const [dragOver, setDragOver] = useState(false);
  const fileInput = useRef(null);

  const onFileChosen = (ev) => {
    const file = ev.target.files && ev.target.files[0];
    ev.target.value = '';
    onFile(file);
  };

  const onDrop = (ev) => {
    ev.preventDefault();
    setDragOver(false);
    onFile(ev.dataTransfer && ev.dataTransfer.files && ev.dataTransfer.files[0]);
  };

  return (
    <div>
      <div
        className={`ie-drop${dragOver ? ' over' : ''}`}
        data-testid="ie-drop"
        role="button"
        tabIndex={0}
        aria-busy={reading}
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
      {/* A live region is announced when its text changes, so it is always there. */}
      <p className="note ie-reading ie-drop-status" role="status" aria-live="polite" data-testid="ie-reading">
        {reading ? 'Reading the file…' : ''}
      </p>
    </div>
  );
}

// What the file holds (format, count, skipped rows, warnings), how it was read, the
// first rows, where they go, the progress while saving, and the two buttons. While the
// file is read again the summary is marked busy and a status says so; the choices
// stay usable (and keep the focus), only the import waits. Everything above the
// buttons scrolls when the window is too low for it, the list of rows giving up its
// height first, so the buttons always stay in view.
function ImportPreview({ imp, folders }) {
  const {
    result,
    characterSets,
    fileName,
    choices,
    reading,
    destination,
    setDestination,
    saving,
    progress,
    chooseAnother,
    startImport,
  } = imp;
  const items = result.items;
  const firstRowIsHeader = choices.firstRowIsHeader ?? result.firstRowIsHeader;
  const characterSet = choices.encoding ?? result.characterSet;
  return (
    <>
      <div className="ie-scroll" data-testid="ie-scroll">
        <p className="ie-summary" data-testid="ie-summary" aria-busy={reading}>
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
        {typeof firstRowIsHeader === 'boolean' ? (
          <FirstRowChoice checked={firstRowIsHeader} disabled={saving} onChange={imp.setFirstRowIsHeader} />
        ) : null}
        {characterSet ? (
          <SelectField
            id="ie-charset"
            label="Character set"
            value={characterSet}
            disabled={saving}
            onChange={imp.setCharacterSet}
          >
            {characterSets.map(({ id, label }) => (
              <option key={id} value={id}>
                {label}
              </option>
            ))}
          </SelectField>
        ) : null}
        {result.warnings.map((w) => (
          <div className="ie-warning" data-testid="ie-warning" key={w}>
            {w}
          </div>
        ))}
        {items.length > 0 ? (
          <>
            <PreviewRows items={items} />
            <SelectField
              id="ie-destination"
              label="Put imported items in"
              value={destination}
              disabled={saving}
              onChange={setDestination}
            >
              <option value="recreate">Recreate the source&apos;s folders</option>
              <option value="root">The vault root (no folder)</option>
              {folders.map((f) => (
                <option key={f.id} value={`into:${f.id}`}>{`Existing folder · ${f.name}`}</option>
              ))}
            </SelectField>
          </>
        ) : null}
        {saving ? <ImportProgress progress={progress} /> : null}
      </div>
      <div className="ie-actions">
        {/* A live region is announced when its text changes, so it is always there. */}
        <p className="note ie-reading" role="status" aria-live="polite" data-testid="ie-reading">
          {reading ? 'Reading the file again…' : ''}
        </p>
        <button type="button" className="secondary" data-testid="ie-choose-another" disabled={saving} onClick={chooseAnother}>
          Choose another file
        </button>
        <button
          type="button"
          className="primary"
          data-testid="ie-import"
          disabled={saving || reading || items.length === 0}
          onClick={startImport}
        >
          {saving ? 'Importing…' : `Import ${items.length} ${plural(items.length, 'item')}`}
        </button>
      </div>
    </>
  );
}

// How the first row of a CSV file was read, and the switch that reads it the other
// way: no rule can tell every header from a first record whose cells happen to be
// column words, so the person importing has the last word.
function FirstRowChoice({ checked, disabled, onChange }) {
  return (
    <div className="ie-first-row">
      <label className="ie-check">
        <input
          type="checkbox"
          data-testid="ie-first-row"
          aria-describedby="ie-first-row-note"
          checked={checked}
          disabled={disabled}
          onChange={(ev) => onChange(ev.target.checked)}
        />
        The first row names the columns
      </label>
      <p className="note" id="ie-first-row-note" data-testid="ie-first-row-note">
        {checked
          ? 'Its cells were read as column names, not as an entry.'
          : 'It was read as an entry, like the rows under it.'}
      </p>
    </div>
  );
}

// The first PREVIEW_ROWS drafts, then how many more there are. A list of more than
// two rows is "long": it may give up height, down to two rows.
function PreviewRows({ items }) {
  return (
    <ul className={`ie-preview${items.length > 2 ? ' long' : ''}`} data-testid="ie-preview">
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
  );
}

function ImportProgress({ progress }) {
  const pct = Math.round((progress.done / Math.max(progress.total, 1)) * 100);
  return (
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
  );
}
