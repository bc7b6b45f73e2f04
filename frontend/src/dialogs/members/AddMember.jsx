import React, { useState } from 'react';
import { RoleMenu } from './RoleMenu.jsx';

const SEARCH_LIMIT = 8;

// The people the search offers: shareable users who are not members yet (by user
// id) and whose lower-cased e-mail holds the trimmed, lower-cased query, in the
// order answered, at most eight. An empty query offers nobody.
export function searchCandidates(users, members, text) {
  const query = text.trim().toLowerCase();
  if (query === '') return [];
  const memberIds = new Set((members ?? []).map((m) => m.userId));
  return users
    .filter((u) => !memberIds.has(u.id) && String(u.email).toLowerCase().includes(query))
    .slice(0, SEARCH_LIMIT);
}

// "Add a member": the role for new members and the search by e-mail. Pressing on an
// offered person (before the input loses the focus) clears the search and calls
// onAdd(user, role).
export function AddMember({ users, members, running, onAdd }) {
  const [search, setSearch] = useState('');
  const [newRole, setNewRole] = useState('write');
  const query = search.trim();
  const candidates = searchCandidates(users, members, search);

  return (
    <section className="modal-section" style={{ marginTop: 12 }}>
      <h3 className="modal-label">Add a member</h3>
      <div className="row">
        <RoleMenu value={newRole} onChange={setNewRole} testId="share-new-role" />
        <div className="search-wrap">
          <input
            data-testid="share-search"
            placeholder="Search people by email…"
            spellCheck={false}
            disabled={running}
            value={search}
            onChange={(e) => setSearch(e.target.value)}
          />
          {query !== '' ? (
            <div className="search-menu" data-testid="share-search-menu">
              {candidates.length === 0 ? (
                <div className="empty">No matching people with a sharing key</div>
              ) : (
                candidates.map((u) => (
                  <button
                    type="button"
                    key={u.id}
                    data-testid="share-candidate"
                    onMouseDown={(e) => {
                      e.preventDefault();
                      setSearch('');
                      onAdd(u, newRole);
                    }}
                  >
                    {u.email}
                  </button>
                ))
              )}
            </div>
          ) : null}
        </div>
      </div>
    </section>
  );
}
