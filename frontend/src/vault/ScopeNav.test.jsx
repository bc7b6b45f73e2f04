import React from 'react';
import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ScopeNav, outsideFoldersHint, sameScope, showSharedSection } from './ScopeNav.jsx';

const FOLDERS = [{ id: 'f1', name: 'Infra', count: 2 }, { id: 'f2', name: 'Home', count: 0 }];
const SHARED = [
  { id: 's1', name: 'Team', role: 'read', canWrite: false, count: 4 },
  { id: 's2', name: 'Ops', role: 'manager', canWrite: true, count: 1 },
  { id: 's3', name: 'Dev', role: 'write', canWrite: true, count: 0 },
];
const personal = (folderId) => ({ id: Math.random().toString(36), folderId, sharedFolderId: null });
const shared = { id: 'sh', folderId: '', sharedFolderId: 's1' };

function renderNav(props = {}) {
  const all = {
    items: [],
    folders: FOLDERS,
    sharedFolders: SHARED,
    scope: { kind: 'all' },
    onScope: vi.fn(),
    onNewFolder: vi.fn(),
    onRenameFolder: vi.fn(),
    onDeleteFolder: vi.fn(),
    canCreateShared: false,
    onNewSharedFolder: vi.fn(),
    onManageFolder: vi.fn(),
    ...props,
  };
  render(<ScopeNav {...all} />);
  return all;
}

describe('"outside folders" hint', () => {
  it.each([
    ['no personal folders: never', [personal(''), personal('')], [], null],
    ['one item outside', [personal(''), personal('f1')], FOLDERS, '1 item outside folders'],
    ['two items outside', [personal(''), personal(''), personal('f1')], FOLDERS, '2 items outside folders'],
    ['every item in a folder', [personal('f1')], FOLDERS, null],
    ['shared items do not count', [shared, personal('f1')], FOLDERS, null],
    ['no items', [], FOLDERS, null],
  ])('%s', (_, items, folders, text) => {
    expect(outsideFoldersHint(items, folders)).toBe(text);
    renderNav({ items, folders });
    expect(screen.queryByTestId('outside-folders')?.textContent ?? null).toBe(text);
  });
});

describe('shared section', () => {
  it.each([
    ['neither allowed nor a member: hidden', [], false, { section: false }],
    ['allowed with none: heading, button and "None yet"', [], true, { section: true, button: true, none: true }],
    ['a member, not allowed: no button', SHARED, false, { section: true, button: false, none: false }],
    ['a member and allowed', SHARED, true, { section: true, button: true, none: false }],
  ])('%s', (_, sharedFolders, canCreateShared, want) => {
    expect(showSharedSection(sharedFolders, canCreateShared)).toBe(want.section);
    renderNav({ sharedFolders, canCreateShared });
    expect(Boolean(screen.queryByTestId('shared-section'))).toBe(want.section);
    if (!want.section) return;
    expect(Boolean(screen.queryByTitle('New shared folder'))).toBe(want.button);
    expect(Boolean(screen.queryByText('None yet'))).toBe(want.none);
  });

  it('read chip for read-only folders, "Manage members" for managers only, role tooltip', () => {
    const props = renderNav();
    const rows = screen.getAllByTestId('shared-folder-row');
    expect(rows.map((r) => r.title)).toEqual(['Role: read', 'Role: manager', 'Role: write']);
    expect(rows.map((r) => Boolean(r.querySelector('[data-testid="read-chip"]')))).toEqual([true, false, false]);
    const manage = screen.getAllByTitle('Manage members');
    expect(manage).toHaveLength(1);
    fireEvent.click(manage[0]);
    expect(props.onManageFolder).toHaveBeenCalledWith('s2');
    fireEvent.click(rows[0]);
    expect(props.onScope).toHaveBeenCalledWith({ kind: 'shared', id: 's1' });
  });
});

describe('folders', () => {
  it('"No folders yet" without folders; counts and the active row otherwise', () => {
    renderNav({ folders: [] });
    expect(screen.getByText('No folders yet')).toBeTruthy();
  });

  it('marks the scope active and selects by click', () => {
    const props = renderNav({ items: [personal('f1')], scope: { kind: 'folder', id: 'f2' } });
    const rows = screen.getAllByTestId('folder-row');
    expect(rows.map((r) => r.className.includes('active'))).toEqual([false, true]);
    expect(screen.getByTestId('scope-all').className).not.toContain('active');
    expect(screen.getByTestId('scope-all').textContent).toBe('All items1');
    fireEvent.click(rows[0]);
    expect(props.onScope).toHaveBeenCalledWith({ kind: 'folder', id: 'f1' });
    fireEvent.click(screen.getByTitle('New folder'));
    expect(props.onNewFolder).toHaveBeenCalledTimes(1);
  });

  it('the context menu: one at a time, toggled by right-click, closed by choosing', () => {
    const props = renderNav();
    const [infra, home] = screen.getAllByTestId('folder-row');
    fireEvent.contextMenu(infra);
    expect(screen.getAllByTestId('folder-menu')).toHaveLength(1);
    fireEvent.click(screen.getByTestId('scope-all')); // nothing else closes it
    expect(screen.getAllByTestId('folder-menu')).toHaveLength(1);
    fireEvent.contextMenu(home);
    expect(screen.getAllByTestId('folder-menu')).toHaveLength(1);
    expect(home.parentElement.querySelector('[data-testid="folder-menu"]')).toBeTruthy();
    fireEvent.contextMenu(home);
    expect(screen.queryByTestId('folder-menu')).toBeNull();

    fireEvent.contextMenu(infra);
    fireEvent.click(screen.getByText('Rename'));
    expect(props.onRenameFolder).toHaveBeenCalledWith('f1');
    expect(screen.queryByTestId('folder-menu')).toBeNull();
    fireEvent.contextMenu(home);
    fireEvent.click(screen.getByText('Delete'));
    expect(props.onDeleteFolder).toHaveBeenCalledWith('f2');
    expect(screen.queryByTestId('folder-menu')).toBeNull();
  });
});

describe('sameScope', () => {
  it.each([
    [{ kind: 'all' }, { kind: 'all', id: 'x' }, true],
    [{ kind: 'folder', id: 'a' }, { kind: 'folder', id: 'a' }, true],
    [{ kind: 'folder', id: 'a' }, { kind: 'shared', id: 'a' }, false],
    [{ kind: 'shared', id: 'a' }, { kind: 'shared', id: 'b' }, false],
  ])('%j and %j: %s', (a, b, same) => {
    expect(sameScope(a, b)).toBe(same);
  });
});
