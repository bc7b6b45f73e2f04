import React from 'react';
import { CrossIcon } from '../../lib/icons.jsx';
import { RoleMenu } from './RoleMenu.jsx';

// One member: the e-mail, the role menu and the remove button. The own row (`self`)
// carries a "you" chip and can change nothing.
export function MemberRow({ member, self, running, onRole, onRemove }) {
  const removeLabel = self ? "You can't remove yourself" : `Remove ${member.email}`;
  return (
    <div className="member-row" data-testid="share-member">
      <span className="grow">
        {member.email}
        {self ? <span className="chip">you</span> : null}
      </span>
      <RoleMenu
        value={member.role}
        disabled={running || self}
        testId="share-member-role"
        onChange={(role) => onRole(member, role)}
      />
      <button
        type="button"
        className="icon-btn"
        data-testid="share-member-remove"
        title={removeLabel}
        aria-label={removeLabel}
        disabled={running || self}
        onClick={() => onRemove(member)}
      >
        <CrossIcon size={14} />
      </button>
    </div>
  );
}
