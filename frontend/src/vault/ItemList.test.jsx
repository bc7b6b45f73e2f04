import React from 'react';
import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ItemList, OVERSCAN, ROW_HEIGHT, rowSubtitle, rowWindow, scopedItems, visibleItems } from './ItemList.jsx';

const ITEMS = [
  { id: 'a', kind: 'login', name: 'GitHub', username: 'ada', url: 'https://github.com', folderId: '', sharedFolderId: null, favorite: true },
  { id: 'b', kind: 'note', name: 'Recovery codes', username: '', url: '', folderId: 'f1', sharedFolderId: null },
  { id: 'c', kind: 'login', name: 'Team VPN', username: 'ops', url: 'vpn.example.com', folderId: 'f1', sharedFolderId: 's1' },
  { id: 'd', kind: 'apikey', name: 'Stripe live', username: 'sk_live', url: 'https://api.stripe.com', folderId: '', sharedFolderId: 's1' },
  { id: 'e', kind: 'login', name: 'mail box', username: 'ADA@EXAMPLE.COM', url: '', folderId: 'f2', sharedFolderId: null },
];
const ids = (rows) => rows.map((i) => i.id);

describe('scope and query', () => {
  it.each([
    ['all', { kind: 'all' }, '', ['a', 'b', 'c', 'd', 'e']],
    ['a personal folder: personal items only, even when a shared item has that folderId', { kind: 'folder', id: 'f1' }, '', ['b']],
    ['another folder', { kind: 'folder', id: 'f2' }, '', ['e']],
    ['a shared folder', { kind: 'shared', id: 's1' }, '', ['c', 'd']],
    ['an unknown shared folder', { kind: 'shared', id: 'nope' }, '', []],
    ['capitals find lower-case names', { kind: 'all' }, 'GIT', ['a']],
    ['username, lower-cased', { kind: 'all' }, 'ada@', ['e']],
    ['url', { kind: 'all' }, 'stripe.com', ['d']],
    ['the query inside the scope only', { kind: 'shared', id: 's1' }, 'git', []],
    ['one blank is a real filter', { kind: 'all' }, ' ', ['b', 'c', 'd', 'e']],
    ['blanks around a word are kept', { kind: 'all' }, 'vpn ', []],
    ['not across fields', { kind: 'all' }, 'githubada', []],
  ])('%s', (_, scope, query, expected) => {
    expect(ids(visibleItems(ITEMS, scope, query))).toEqual(expected);
  });

  it('the fast path over precomputed keys answers as the plain filter', () => {
    const keys = ITEMS.map((i) => [i.name, i.username, i.url].map((v) => String(v ?? '').toLowerCase()));
    for (const q of ['', ' ', 'a', 'GIT', 'com', 'zzz']) {
      expect(ids(visibleItems(ITEMS, { kind: 'all' }, q, keys))).toEqual(ids(visibleItems(ITEMS, { kind: 'all' }, q)));
    }
  });

  it('keeps the order of the list command', () => {
    expect(ids(scopedItems([...ITEMS].reverse(), { kind: 'all' }))).toEqual(['e', 'd', 'c', 'b', 'a']);
  });

  it.each([
    [{ username: 'u', url: 'x' }, 'u'],
    [{ username: '', url: 'x' }, 'x'],
    [{}, '—'],
  ])('subtitle of %j is %s', (item, text) => {
    expect(rowSubtitle(item)).toBe(text);
  });
});

function renderList(props = {}) {
  const all = {
    items: ITEMS,
    scope: { kind: 'all' },
    query: '',
    onQuery: vi.fn(),
    selectedId: null,
    onSelect: vi.fn(),
    onNew: vi.fn(),
    ...props,
  };
  render(<ItemList {...all} />);
  return all;
}

describe('rows', () => {
  it('show the tile, the favourite star, the subtitle and, in "all", the share badge', () => {
    renderList({ selectedId: 'c' });
    const rows = screen.getAllByTestId('item-row');
    expect(rows.map((r) => r.dataset.id)).toEqual(['a', 'b', 'c', 'd', 'e']);
    const tiles = screen.getAllByTestId('item-tile');
    expect(tiles[0].textContent).toBe('G'); // a login: its initial
    expect(tiles[1].querySelector('svg')).toBeTruthy(); // a note: its type icon
    expect(tiles[2].className).toContain('shared');
    expect(rows[0].querySelector('[data-testid="item-favorite"]')).toBeTruthy();
    expect(rows[1].querySelector('[data-testid="item-favorite"]')).toBeNull();
    expect(rows[2].className).toContain('active');
    expect(rows[2].querySelector('[title="Shared item"]')).toBeTruthy();
    expect(rows[0].querySelector('[title="Shared item"]')).toBeNull();
  });

  it.each([
    [{ id: 'x', kind: 'login', name: '  ébène ' }, 'É'],
    [{ id: 'x', kind: '', name: 'zed' }, 'Z'],
    [{ id: 'x', kind: 'login', name: '   ' }, '?'],
  ])('tile of %j reads %s', (item, text) => {
    renderList({ items: [item] });
    expect(screen.getByTestId('item-tile').textContent).toBe(text);
  });

  it('an unknown kind gets the first type\'s icon', () => {
    renderList({ items: [{ id: 'x', kind: 'wifi', name: 'Home' }] });
    expect(screen.getByTestId('item-tile').querySelector('svg')).toBeTruthy();
  });

  it('no share badge outside the "all" scope', () => {
    renderList({ scope: { kind: 'shared', id: 's1' } });
    expect(screen.queryAllByTitle('Shared item')).toHaveLength(0);
  });

  it('a click selects; the search and the new-item button call back', () => {
    const props = renderList();
    fireEvent.click(screen.getAllByTestId('item-row')[3]);
    expect(props.onSelect).toHaveBeenCalledWith('d');
    fireEvent.change(screen.getByTestId('search-input'), { target: { value: 'Vp' } });
    expect(props.onQuery).toHaveBeenCalledWith('Vp');
    fireEvent.click(screen.getByTitle('New item (Ctrl+N)'));
    expect(props.onNew).toHaveBeenCalledTimes(1);
    expect(screen.getByTestId('search-input').placeholder).toBe('Search this view…  Ctrl+F');
    expect(screen.getByTestId('search-input').getAttribute('spellcheck')).toBe('false');
  });
});

describe('empty states', () => {
  it('no items in scope: "Nothing here yet."', () => {
    renderList({ scope: { kind: 'folder', id: 'empty' } });
    expect(screen.getByTestId('list-empty').textContent).toBe('Nothing here yet.Add an item with +');
  });

  it('items but no match: the query in quotes', () => {
    renderList({ query: 'zzz' });
    expect(screen.getByTestId('list-no-match').textContent).toBe('Nothing matches “zzz”');
  });
});

describe('virtualisation', () => {
  it.each([
    [10_000, 0, 900, [0, Math.ceil(900 / ROW_HEIGHT) + OVERSCAN]],
    [10_000, 5000 * ROW_HEIGHT, 900, [5000 - OVERSCAN, 5000 + Math.ceil(900 / ROW_HEIGHT) + OVERSCAN]],
    [10, 0, 900, [0, 10]],
    [0, 0, 900, [0, 0]],
    [100, 99 * ROW_HEIGHT, 900, [99 - OVERSCAN, 100]],
  ])('%i rows at %i px in %i px render %j', (count, top, height, expected) => {
    expect(rowWindow(count, top, height)).toEqual(expected);
  });

  it('10,000 items render only the rows in view, and scrolling moves them', () => {
    const many = Array.from({ length: 10_000 }, (_, n) => ({ id: `i${n}`, kind: 'login', name: `Item ${n}`, username: '', url: '' }));
    renderList({ items: many });
    const rendered = screen.getAllByTestId('item-row');
    expect(rendered.length).toBeLessThan(40);
    expect(rendered[0].dataset.id).toBe('i0');
    expect(screen.getByTestId('list-rows').style.height).toBe(`${10_000 * ROW_HEIGHT}px`);
    const viewport = screen.getByTestId('list-viewport');
    viewport.scrollTop = 5000 * ROW_HEIGHT;
    fireEvent.scroll(viewport);
    const after = screen.getAllByTestId('item-row').map((r) => r.dataset.id);
    expect(after).toContain('i5000');
    expect(after).not.toContain('i0');
    expect(after.length).toBeLessThan(40);
  });
});
