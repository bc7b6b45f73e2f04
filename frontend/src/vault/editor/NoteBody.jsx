import React from 'react';
import { MarkdownView } from './MarkdownView.jsx';
import { noteSource } from './markdown.js';
import { FieldRow } from './FieldRow.jsx';

const MARKDOWN_SAMPLE = '# Title\n\nSupports **markdown** and ```code``` fences.';

// A secure note's body: rendered Markdown or a highlighted snippet in view mode,
// the format chips, the language and one text area in edit mode.
export function NoteBody({ draft, editing, set, d, setD }) {
  const snippet = d('snippet') === 'true';
  if (!editing) {
    return <MarkdownView source={noteSource(draft.notes, d('snippet'), d('language'))} />;
  }
  return (
    <>
      <div className="field">
        <span className="field-label">Format</span>
        <div className="chips" role="group" aria-label="Format">
          <button
            type="button"
            className={snippet ? 'chip-btn' : 'chip-btn on'}
            aria-pressed={!snippet}
            data-testid="note-format-markdown"
            onClick={() => setD('snippet', 'false')}
          >
            Markdown
          </button>
          <button
            type="button"
            className={snippet ? 'chip-btn on' : 'chip-btn'}
            aria-pressed={snippet}
            data-testid="note-format-snippet"
            onClick={() => setD('snippet', 'true')}
          >
            Code snippet
          </button>
        </div>
      </div>
      {snippet ? (
        <FieldRow
          label="Language"
          value={d('language')}
          onChange={(v) => setD('language', v)}
          editing
          placeholder="ts, python, bash…"
          copyable={false}
          testId="field-language"
        />
      ) : null}
      <label className="field">
        <span className="field-label">{snippet ? 'Code' : 'Note (markdown)'}</span>
        <textarea
          className="field-input mono"
          rows={14}
          spellCheck={false}
          value={draft.notes ?? ''}
          placeholder={snippet ? 'paste code…' : MARKDOWN_SAMPLE}
          data-testid="field-note"
          onChange={(e) => set({ notes: e.target.value })}
        />
      </label>
    </>
  );
}
