import React, { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { Modal } from './Modal.jsx';
import { PromptDialog } from './PromptDialog.jsx';
import { ImportExportDialog } from './ImportExportDialog.jsx';
import { ToastProvider } from './toast.jsx';

// Three kinds of modal, always in this tree order (the prompt first, the plain modal
// last), opened and closed in whatever order a test likes.
function Stack({ controls, onCancelPrompt = () => {} }) {
  const [open, setOpen] = useState({ prompt: false, io: false, plain: false });
  const set = (key, value) => setOpen((o) => ({ ...o, [key]: value }));
  controls.set = set;
  return (
    <ToastProvider>
      {open.prompt ? (
        <PromptDialog
          title="Rename"
          label="Name"
          onSubmit={() => {}}
          onCancel={() => {
            onCancelPrompt();
            set('prompt', false);
          }}
        />
      ) : null}
      {open.io ? <ImportExportDialog onClose={() => set('io', false)} /> : null}
      {open.plain ? (
        <Modal width={300} label="Plain" testId="plain">
          <button type="button" data-testid="plain-button">
            ok
          </button>
        </Modal>
      ) : null}
    </ToastProvider>
  );
}

const BACKDROP = { prompt: 'prompt-backdrop', io: 'ie-backdrop', plain: 'plain-backdrop' };
const PANEL = { prompt: 'prompt-dialog', io: 'ie-dialog', plain: 'plain' };
const controls = {};
const toggle = (key, value) => act(() => controls.set(key, value));
const layerOf = (key) => Number(screen.getByTestId(BACKDROP[key]).style.zIndex);

// The open modals from the bottom up, by their layers; only the top one is not inert
// and holds the focus.
function expectStack(keys) {
  const shown = Object.keys(BACKDROP).filter((k) => screen.queryByTestId(BACKDROP[k]) !== null);
  expect(shown.sort((a, b) => layerOf(a) - layerOf(b))).toEqual(keys);
  keys.forEach((key, i) => {
    expect(screen.getByTestId(BACKDROP[key]).hasAttribute('inert'), key).toBe(i < keys.length - 1);
  });
  if (keys.length > 0) expect(screen.getByTestId(PANEL[keys.at(-1)]).contains(document.activeElement)).toBe(true);
}

describe('modal stacking', () => {
  it.each([
    [['plain', 'io', 'prompt']],
    [['prompt', 'plain', 'io']],
    [['io', 'prompt', 'plain']],
  ])('the one opened last is on top and has the keyboard, whatever the tree order: %j', (order) => {
    render(<Stack controls={controls} />);
    order.forEach((key, i) => {
      toggle(key, true);
      expectStack(order.slice(0, i + 1));
    });
    // Closing the top one hands the keyboard to the one below.
    for (let i = order.length - 1; i >= 0; i -= 1) {
      toggle(order[i], false);
      expectStack(order.slice(0, i));
    }
  });

  it('Escape cancels the prompt only while no later modal covers it', () => {
    const onCancelPrompt = vi.fn();
    render(<Stack controls={controls} onCancelPrompt={onCancelPrompt} />);
    toggle('prompt', true);
    toggle('plain', true);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onCancelPrompt).not.toHaveBeenCalled();
    toggle('plain', false);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onCancelPrompt).toHaveBeenCalledTimes(1);
    expectStack([]);
  });
});
