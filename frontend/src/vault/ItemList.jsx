import React, { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { itemTypeMeta } from './itemTypes.js';
import { MagnifierIcon, PlusIcon, ShareIcon, StarIcon } from '../lib/icons.jsx';
import { FILTER_MEASURE, KEYSTROKE_MARK, markStart, measureAfterPaint } from '../lib/perf.js';
import './shell.css';

// Height of one row in px; the list renders only the rows in view plus OVERSCAN rows
// above and below, so ten thousand items scroll and filter without stalling.
export const ROW_HEIGHT = 56;
export const OVERSCAN = 8;
// Used while the list has not been measured yet (and in jsdom, which lays nothing out).
const FALLBACK_HEIGHT = 900;

// The items of a scope: a personal folder holds only personal items with its id, a
// shared scope the items of that shared folder, "all" everything.
export function scopedItems(items, scope) {
  if (scope?.kind === 'folder') return items.filter((i) => !i.sharedFolderId && i.folderId === scope.id);
  if (scope?.kind === 'shared') return items.filter((i) => i.sharedFolderId === scope.id);
  return items;
}

const lower = (v) => String(v ?? '').toLowerCase();

// Lower-cased name, username and url of every item, computed once per list.
function searchKeys(items) {
  return items.map((i) => [lower(i.name), lower(i.username), lower(i.url)]);
}

// What the list shows: the scoped items, narrowed by the query when it is not empty
// (a lower-cased substring of name, username or url; blanks are a real query).
export function visibleItems(items, scope, query, keys = null) {
  const scoped = scopedItems(items, scope);
  if (query === '') return scoped;
  const q = query.toLowerCase();
  if (keys && scoped === items) {
    const out = [];
    for (let n = 0; n < items.length; n += 1) {
      const k = keys[n];
      if (k[0].includes(q) || k[1].includes(q) || k[2].includes(q)) out.push(items[n]);
    }
    return out;
  }
  return scoped.filter((i) => lower(i.name).includes(q) || lower(i.username).includes(q) || lower(i.url).includes(q));
}

// The tile's content: the type icon for a typed item other than a login, else the
// first letter of the trimmed name in upper case ("?" for an empty name).
export function tileContent(item) {
  if (item.kind && item.kind !== 'login') {
    const { Icon } = itemTypeMeta(item.kind);
    return <Icon />;
  }
  const name = String(item.name ?? '').trim();
  return name ? Array.from(name)[0].toUpperCase() : '?';
}

export function rowSubtitle(item) {
  return item.username || item.url || '—';
}

// The rows to render for a scroll position: [first, last) with the margin.
export function rowWindow(count, scrollTop, height) {
  const first = Math.max(0, Math.floor(scrollTop / ROW_HEIGHT) - OVERSCAN);
  const last = Math.min(count, Math.ceil((scrollTop + height) / ROW_HEIGHT) + OVERSCAN);
  return [first, Math.max(first, last)];
}

const ItemRow = React.memo(function ItemRow({ item, top, active, showShared, onSelect }) {
  return (
    <button
      type="button"
      className={`item-row${active ? ' active' : ''}`}
      style={{ top }}
      data-testid="item-row"
      data-id={item.id}
      aria-current={active ? 'true' : undefined}
      onClick={() => onSelect(item.id)}
    >
      <span className={`item-tile${item.sharedFolderId ? ' shared' : ''}`} data-testid="item-tile">
        {tileContent(item)}
      </span>
      <span className="item-text">
        <span className="item-name" data-testid="item-name">
          {item.favorite ? <StarIcon filled className="item-star" data-testid="item-favorite" /> : null}
          {item.name}
        </span>
        <span className="item-sub">{rowSubtitle(item)}</span>
      </span>
      {showShared && item.sharedFolderId ? (
        <span className="item-shared" title="Shared item" data-testid="item-shared">
          <ShareIcon />
        </span>
      ) : null}
    </button>
  );
});

// The middle column: search, the new-item button and the (virtualised) rows.
export function ItemList({ items, scope, query, onQuery, selectedId, onSelect, onNew, searchRef }) {
  const keys = useMemo(() => searchKeys(items), [items]);
  const scoped = useMemo(() => scopedItems(items, scope), [items, scope]);
  const shown = useMemo(() => visibleItems(items, scope, query, keys), [items, scope, query, keys]);
  const viewport = useRef(null);
  const [scrollTop, setScrollTop] = useState(0);
  const [height, setHeight] = useState(FALLBACK_HEIGHT);

  useLayoutEffect(() => {
    const el = viewport.current;
    if (!el) return undefined;
    const measure = () => setHeight(el.clientHeight || FALLBACK_HEIGHT);
    measure();
    if (typeof ResizeObserver !== 'function') return undefined;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, []);

  // A new scope or query starts at the top.
  useLayoutEffect(() => {
    if (viewport.current) viewport.current.scrollTop = 0;
    setScrollTop(0);
  }, [scope, query]);

  useEffect(() => {
    measureAfterPaint(KEYSTROKE_MARK, FILTER_MEASURE);
  }, [shown]);

  const [first, last] = rowWindow(shown.length, scrollTop, height);
  const rows = [];
  for (let n = first; n < last; n += 1) {
    const item = shown[n];
    rows.push(
      <ItemRow
        key={item.id}
        item={item}
        top={n * ROW_HEIGHT}
        active={item.id === selectedId}
        showShared={scope?.kind === 'all'}
        onSelect={onSelect}
      />,
    );
  }

  return (
    <section className="list-col" data-testid="item-list">
      <div className="list-head">
        <label className="search">
          <MagnifierIcon />
          <input
            ref={searchRef}
            type="text"
            value={query}
            placeholder={'Search this view…  Ctrl+F'}
            aria-label="Search"
            spellCheck={false}
            autoComplete="off"
            data-testid="search-input"
            onChange={(e) => {
              markStart(KEYSTROKE_MARK);
              onQuery(e.target.value);
            }}
          />
        </label>
        <button type="button" className="new-item-btn" title="New item (Ctrl+N)" aria-label="New item (Ctrl+N)" data-testid="new-item-button" onClick={onNew}>
          <PlusIcon />
        </button>
      </div>
      <div className="list-viewport" ref={viewport} data-testid="list-viewport" onScroll={(e) => setScrollTop(e.currentTarget.scrollTop)}>
        {shown.length === 0 ? (
          scoped.length === 0 ? (
            <div className="list-empty" data-testid="list-empty">
              <p>Nothing here yet.</p>
              <p>
                Add an item with <b>+</b>
              </p>
            </div>
          ) : (
            <div className="list-empty" data-testid="list-no-match">
              <MagnifierIcon />
              <p>Nothing matches “{query}”</p>
            </div>
          )
        ) : (
          <div className="list-rows" style={{ height: shown.length * ROW_HEIGHT }} data-testid="list-rows" data-count={shown.length}>
            {rows}
          </div>
        )}
      </div>
    </section>
  );
}
