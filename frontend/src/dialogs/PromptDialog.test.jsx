import React from 'react';
import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { PromptDialog } from './PromptDialog.jsx';

function renderPrompt(props = {}) {
  const all = { title: 'Rename folder', label: 'Folder name', onSubmit: vi.fn(), onCancel: vi.fn(), ...props };
  render(<PromptDialog {...all} />);
  return all;
}

describe('PromptDialog', () => {
  it('opens focused with the initial text selected, 120 characters at most', () => {
    renderPrompt({ initialValue: 'Infra', confirmLabel: 'Rename' });
    const input = screen.getByLabelText('Folder name');
    expect(document.activeElement).toBe(input);
    expect([input.selectionStart, input.selectionEnd]).toEqual([0, 5]);
    expect(input.maxLength).toBe(120);
    expect(screen.getByText('Rename folder')).toBeTruthy();
    expect(screen.getByTestId('prompt-confirm').textContent).toBe('Rename');
  });

  it.each([
    ['  Infrastructure  ', 'Infrastructure'],
    ['a b', 'a b'],
  ])('submits %j trimmed as %j, by button and by Enter', (typed, sent) => {
    const props = renderPrompt();
    fireEvent.change(screen.getByTestId('prompt-input'), { target: { value: typed } });
    fireEvent.click(screen.getByTestId('prompt-confirm'));
    fireEvent.submit(screen.getByTestId('prompt-dialog'));
    expect(props.onSubmit.mock.calls).toEqual([[sent], [sent]]);
  });

  it('blanks only: the confirm button is disabled and Enter sends nothing', () => {
    const props = renderPrompt({ confirmLabel: undefined });
    expect(screen.getByTestId('prompt-confirm').textContent).toBe('Save');
    fireEvent.change(screen.getByTestId('prompt-input'), { target: { value: '   ' } });
    expect(screen.getByTestId('prompt-confirm').disabled).toBe(true);
    fireEvent.submit(screen.getByTestId('prompt-dialog'));
    expect(props.onSubmit).not.toHaveBeenCalled();
  });

  it('Escape anywhere, the backdrop and Cancel cancel; a click inside does not', () => {
    const props = renderPrompt({ placeholder: 'e.g. Infrastructure' });
    expect(screen.getByTestId('prompt-input').placeholder).toBe('e.g. Infrastructure');
    fireEvent.click(screen.getByTestId('prompt-dialog'));
    expect(props.onCancel).not.toHaveBeenCalled();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    fireEvent.click(screen.getByTestId('prompt-backdrop'));
    fireEvent.click(screen.getByText('Cancel'));
    expect(props.onCancel).toHaveBeenCalledTimes(3);
  });
});
