import React, { useEffect, useRef, useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { Modal, takeKeyboard, useUnderModals } from './Modal.jsx';
import { PromptDialog } from './PromptDialog.jsx';
import { ImportExportDialog } from '../transfer/ImportExportDialog.jsx';
import { ToastProvider } from '../lib/toast.jsx';
import { refuseFocusWhenInert } from '../test/inert.js';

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
// Opens or closes one, and waits out the closing render and the focus hand-back.
const toggle = (key, value) => act(async () => controls.set(key, value));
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
  ])('the one opened last is on top and has the keyboard, whatever the tree order: %j', async (order) => {
    render(<Stack controls={controls} />);
    for (let i = 0; i < order.length; i += 1) {
      await toggle(order[i], true);
      expectStack(order.slice(0, i + 1));
    }
    // Closing the top one hands the keyboard to the one below.
    for (let i = order.length - 1; i >= 0; i -= 1) {
      await toggle(order[i], false);
      expectStack(order.slice(0, i));
    }
  });

  it('Escape cancels the prompt only while no later modal covers it', async () => {
    const onCancelPrompt = vi.fn();
    render(<Stack controls={controls} onCancelPrompt={onCancelPrompt} />);
    await toggle('prompt', true);
    await toggle('plain', true);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onCancelPrompt).not.toHaveBeenCalled();
    await toggle('plain', false);
    await act(async () => fireEvent.keyDown(window, { key: 'Escape' }));
    expect(onCancelPrompt).toHaveBeenCalledTimes(1);
    expectStack([]);
  });
});

// A field that takes the keyboard of its own accord when it appears, as the editor of a
// new item does.
function TakesKeyboard() {
  const field = useRef(null);
  useEffect(() => takeKeyboard(field.current), []);
  return <input ref={field} data-testid="taker" />;
}

// A window under the modals: a button and a field, inert while any modal is open (as
// the vault shell is), and three plain modals with controls of their own, opened and
// closed in whatever order a test likes. `returnFocus` (by modal key) is handed to the
// modal as given. `taker` adds a field to the window that takes the keyboard.
const CONTROLS = {
  first: ['first-field', 'first-ok', 'first-cancel'],
  second: ['second-field', 'second-ok'],
  third: ['third-ok'],
};

function Window({ windowControls, returnFocus = {} }) {
  const [open, setOpen] = useState({
    first: false, second: false, third: false, prompt: false, opener: true, taker: false,
  });
  windowControls.set = (key, value) => setOpen((o) => ({ ...o, [key]: value }));
  const under = useUnderModals();
  return (
    <ToastProvider>
      <div data-testid="window" inert={under ? '' : undefined}>
        {open.opener ? (
          <button type="button" data-testid="opener">
            open
          </button>
        ) : null}
        <input data-testid="window-field" defaultValue="hello world" />
        {open.taker ? <TakesKeyboard /> : null}
      </div>
      {Object.entries(CONTROLS).map(([key, ids]) =>
        open[key] ? (
          <Modal key={key} width={300} label={key} testId={key} returnFocus={returnFocus[key]}>
            {ids.map((id) =>
              id.endsWith('-field') ? (
                <input key={id} data-testid={id} defaultValue="abcdefgh" />
              ) : (
                <button key={id} type="button" data-testid={id}>
                  {id}
                </button>
              ),
            )}
            {/* never a stop for Tab */}
            <button type="button" disabled>
              off
            </button>
            <button type="button" hidden>
              hidden
            </button>
          </Modal>
        ) : null,
      )}
      {open.prompt ? (
        <PromptDialog title="Rename" label="Name" onSubmit={() => {}} onCancel={() => windowControls.set('prompt', false)} />
      ) : null}
    </ToastProvider>
  );
}

const windowControls = {};
const set = (key, value) => act(async () => windowControls.set(key, value));
const byId = (id) => screen.getByTestId(id);
const active = () => document.activeElement?.dataset?.testid ?? (document.activeElement === document.body ? 'body' : '?');
const selection = (id) => [byId(id).selectionStart, byId(id).selectionEnd, byId(id).selectionDirection];
function focusAt(id, start, end, direction = 'forward') {
  byId(id).focus();
  byId(id).setSelectionRange(start, end, direction);
}
const tab = (shiftKey = false) => fireEvent.keyDown(document.activeElement, { key: 'Tab', shiftKey });

describe('the window under the modals', () => {
  it('is inert while any modal is open, and only then', async () => {
    render(<Window windowControls={windowControls} />);
    expect(byId('window').hasAttribute('inert')).toBe(false);
    await set('first', true);
    await set('second', true);
    expect(byId('window').hasAttribute('inert')).toBe(true);
    await set('second', false);
    expect(byId('window').hasAttribute('inert')).toBe(true);
    await set('first', false);
    expect(byId('window').hasAttribute('inert')).toBe(false);
  });
});

describe('the keyboard goes back where it was', () => {
  it('to the button that opened the modal', async () => {
    render(<Window windowControls={windowControls} />);
    byId('opener').focus();
    await set('first', true);
    expect(active()).toBe('first');
    await set('first', false);
    expect(active()).toBe('opener');
  });

  it('to a field being typed in, with its selection', async () => {
    render(<Window windowControls={windowControls} />);
    focusAt('window-field', 2, 7, 'backward');
    await set('first', true);
    expect(active()).toBe('first');
    // Whatever the field's selection became meanwhile (an engine may reset it when the
    // field is focused again), the one it had comes back.
    byId('window-field').setSelectionRange(0, 0);
    await set('first', false);
    expect(active()).toBe('window-field');
    expect(selection('window-field')).toEqual([2, 7, 'backward']);
  });

  it('to the field of the dialog below that a prompt came from, not to that dialog', async () => {
    render(<Window windowControls={windowControls} />);
    await set('first', true);
    focusAt('first-field', 3, 3);
    await set('prompt', true);
    expect(active()).toBe('prompt-input');
    await act(async () => fireEvent.keyDown(window, { key: 'Escape' }));
    expect(screen.queryByTestId('prompt-dialog')).toBeNull();
    expect(active()).toBe('first-field');
    expect(selection('first-field')).toEqual([3, 3, 'forward']);
  });

  it.each([
    [
      'to the dialog now on top',
      async () => {
        await set('first', true);
        byId('first-ok').focus();
        await set('second', true);
        await act(async () => byId('first-ok').remove());
        await set('second', false);
      },
      'first',
    ],
    [
      'to nothing when none is left',
      async () => {
        byId('opener').focus();
        await set('first', true);
        await set('opener', false);
        await set('first', false);
      },
      'body',
    ],
  ])('when the opener vanished meanwhile: %s', async (_, steps, expected) => {
    render(<Window windowControls={windowControls} />);
    await steps();
    expect(active()).toBe(expected);
  });

  it('out of order: a modal closed under another passes its way back up', async () => {
    render(<Window windowControls={windowControls} />);
    byId('opener').focus();
    await set('first', true);
    focusAt('first-field', 1, 4);
    await set('second', true);
    // The one below closes first: the keyboard stays in the top one ...
    byId('second-ok').focus();
    await set('first', false);
    expect(active()).toBe('second-ok');
    expect(byId('window').hasAttribute('inert')).toBe(true);
    // ... which, opened from inside the closed one, goes back where that would have.
    await set('second', false);
    expect(active()).toBe('opener');
  });

  it('out of order: a modal opened from elsewhere keeps its own way back', async () => {
    render(<Window windowControls={windowControls} />);
    await set('first', true);
    // A modal that arrives on its own while the user types in the one below.
    focusAt('first-field', 5, 5);
    await set('second', true);
    await set('third', true);
    await set('second', false);
    expect(active()).toBe('third');
    await set('third', false);
    expect(active()).toBe('first-field');
    expect(selection('first-field')).toEqual([5, 5, 'forward']);
  });
});

describe('returnFocus names where the keyboard goes instead', () => {
  it.each([
    ['an element', () => byId('window-field'), 'window-field'],
    ['a function answering one', () => () => byId('window-field'), 'window-field'],
    ['a function answering nothing: the opener', () => () => null, 'opener'],
    ['an element gone from the page: the opener', () => document.createElement('input'), 'opener'],
  ])('%s', async (_, choose, expected) => {
    const returnFocus = {};
    render(<Window windowControls={windowControls} returnFocus={returnFocus} />);
    focusAt('window-field', 6, 9);
    byId('opener').focus();
    returnFocus.first = choose();
    await set('first', true);
    expect(active()).toBe('first');
    await set('first', false);
    expect(active()).toBe(expected);
    // A field chosen this way keeps the selection it had.
    expect(selection('window-field')).toEqual([6, 9, 'forward']);
  });

  it('is handed up by a modal closed under another', async () => {
    const returnFocus = { first: () => byId('window-field') };
    render(<Window windowControls={windowControls} returnFocus={returnFocus} />);
    byId('opener').focus();
    await set('first', true);
    byId('first-ok').focus();
    await set('second', true);
    await set('first', false);
    await set('second', false);
    expect(active()).toBe('window-field');
  });
});

describe('a view that takes the keyboard as a modal closes', () => {
  it.each([
    ['has it once the window is no longer inert, rather than the opener', [], 'taker'],
    ['does not while a modal below keeps the window inert: the keyboard goes back into that one', ['second'], 'first-ok'],
  ])('%s', async (_, above, expected) => {
    refuseFocusWhenInert();
    render(<Window windowControls={windowControls} />);
    byId('opener').focus();
    await set('first', true);
    byId('first-ok').focus();
    for (const key of above) await set(key, true);
    const top = above.at(-1) ?? 'first';
    await act(async () => {
      windowControls.set(top, false);
      windowControls.set('taker', true);
    });
    expect(active()).toBe(expected);
  });
});

describe('Tab and Shift+Tab go round the top modal', () => {
  it('over three stacked modals, N+2 presses each way, never leaving the top one', async () => {
    render(<Window windowControls={windowControls} />);
    byId('opener').focus();
    for (const key of ['first', 'second', 'third']) {
      await set(key, true);
      const stops = CONTROLS[key];
      const n = stops.length;
      const forward = [];
      for (let i = 0; i < n + 2; i += 1) {
        tab();
        forward.push(active());
      }
      // From the dialog's frame: the first control, round to it again, one more.
      expect(forward).toEqual([...stops, stops[0], stops[1 % n]]);
      const backward = [];
      for (let i = 0; i < n + 2; i += 1) {
        tab(true);
        backward.push(active());
      }
      // From there backwards, round the start.
      expect(backward).toEqual(Array.from({ length: n + 2 }, (_, i) => stops[(((1 % n) - 1 - i) % n + n) % n]));
    }
  });

  it('in a prompt, the disabled confirm button is passed over', async () => {
    render(<Window windowControls={windowControls} />);
    await set('prompt', true);
    expect(active()).toBe('prompt-input');
    tab();
    expect(active()).toBe('prompt-cancel');
    tab();
    expect(active()).toBe('prompt-input');
    tab(true);
    expect(active()).toBe('prompt-cancel');
  });
});
