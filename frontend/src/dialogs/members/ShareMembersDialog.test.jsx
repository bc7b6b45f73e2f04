import React from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from '../../lib/toast.jsx';
import { ShareMembersDialog, searchCandidates } from './ShareMembersDialog.jsx';
import { deferred, mockBridge, tick } from '../../test/bridgeMock.js';

const FOLDER = { id: 'sf1', name: 'Team Secrets' };
const USERS = Array.from({ length: 10 }, (_, i) => ({ id: `u${i}`, email: `user${i}@corp.example` }));
const MEMBERS = [
  { userId: 'u0', email: 'user0@corp.example', role: 'manager' },
  { userId: 'u1', email: 'user1@corp.example', role: 'read' },
];
const byId = (id) => screen.getByTestId(id);
const toasts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);

let onClose;
let onChanged;
async function mount(selfEmail = 'user0@corp.example') {
  onClose = vi.fn();
  onChanged = vi.fn();
  render(
    <ToastProvider>
      <ShareMembersDialog folder={FOLDER} selfEmail={selfEmail} onClose={onClose} onChanged={onChanged} />
    </ToastProvider>,
  );
  await tick();
}

beforeEach(() => {
  vi.useFakeTimers();
});

describe('member search', () => {
  it.each([
    ['   ', []],
    ['USER', ['u2', 'u3', 'u4', 'u5', 'u6', 'u7', 'u8', 'u9']],
    [' user9@ ', ['u9']],
    ['user0', []],
    ['nobody', []],
  ])('query %j offers %j', (text, ids) => {
    expect(searchCandidates(USERS, MEMBERS, text).map((u) => u.id)).toEqual(ids);
  });

  it('leaves out a member by user id even when the listed e-mails differ', () => {
    const renamed = [{ userId: 'u3', email: 'someone-else@corp.example', role: 'write' }];
    expect(searchCandidates(USERS, renamed, 'user3')).toEqual([]);
    // A member with another id but the same e-mail does not hide the person.
    const sameMail = [{ userId: 'x9', email: 'user3@corp.example', role: 'write' }];
    expect(searchCandidates(USERS, sameMail, 'user3').map((u) => u.id)).toEqual(['u3']);
  });

  it('offers at most eight, in the order answered', () => {
    expect(searchCandidates(USERS, [], 'corp').map((u) => u.id)).toEqual(USERS.slice(0, 8).map((u) => u.id));
  });
});

describe('share members dialog', () => {
  it('loads both lists, marks the own row by exact e-mail and locks it', async () => {
    mockBridge({ list_folder_members: MEMBERS, list_shareable_users: USERS });
    await mount();
    const rows = screen.getAllByTestId('share-member');
    expect(rows.map((r) => r.querySelector('.grow').textContent)).toEqual(['user0@corp.exampleyou', 'user1@corp.example']);
    expect(screen.getAllByTestId('share-member-role').map((m) => [m.value, m.title])).toEqual([
      ['manager', 'Full access, and can manage members (co-manager)'],
      ['read', 'Can view items in this folder'],
    ]);
    const removes = screen.getAllByTestId('share-member-remove');
    expect(removes[0].disabled).toBe(true);
    expect(removes[0].title).toBe("You can't remove yourself");
    expect(removes[1].title).toBe('Remove user1@corp.example');
    expect(screen.getAllByTestId('share-member-role')[0].disabled).toBe(true);
  });

  it('a differently cased own e-mail is not the own row', async () => {
    mockBridge({ list_folder_members: MEMBERS, list_shareable_users: USERS });
    await mount('User0@corp.example');
    expect(screen.getAllByTestId('share-member-remove')[0].disabled).toBe(false);
  });

  it('a failed load keeps "Loading members…" and toasts', async () => {
    mockBridge({ list_folder_members: () => Promise.reject('vault is locked'), list_shareable_users: USERS });
    await mount();
    expect(byId('share-members').textContent).toBe('Loading members…');
    expect(toasts()).toEqual([['vault is locked', 'error']]);
  });

  it('adds a person with the chosen role, reloads, and reports the change', async () => {
    const bridge = mockBridge({ list_folder_members: MEMBERS, list_shareable_users: USERS, add_folder_member: null });
    await mount();
    fireEvent.change(byId('share-new-role'), { target: { value: 'manager' } });
    fireEvent.change(byId('share-search'), { target: { value: 'user5' } });
    const [candidate] = screen.getAllByTestId('share-candidate');
    fireEvent.mouseDown(candidate);
    await tick();
    expect(bridge.callsOf('add_folder_member')[0].args).toEqual({ folderId: 'sf1', userId: 'u5', role: 'manager' });
    expect(byId('share-search').value).toBe('');
    expect(toasts()).toEqual([['Added user5@corp.example as manager', 'info']]);
    expect(bridge.callsOf('list_folder_members')).toHaveLength(2);
    expect(onChanged).toHaveBeenCalledTimes(1);
  });

  it('a search of blanks opens no menu; a real one lists at most eight e-mails', async () => {
    mockBridge({ list_folder_members: [], list_shareable_users: USERS });
    await mount();
    fireEvent.change(byId('share-search'), { target: { value: '   ' } });
    expect(screen.queryByTestId('share-search-menu')).toBeNull();
    fireEvent.change(byId('share-search'), { target: { value: '  CORP ' } });
    expect(screen.getAllByTestId('share-candidate').map((c) => c.textContent)).toEqual(
      USERS.slice(0, 8).map((u) => u.email),
    );
  });

  it.each([
    ['a role change', (rows) => fireEvent.change(rows.roles[1], { target: { value: 'manager' } }),
      'set_folder_member_role', { folderId: 'sf1', userId: 'u1', role: 'manager' }, 'user1@corp.example is now manager'],
    ['a removal', (rows) => fireEvent.click(rows.removes[1]),
      'remove_folder_member', { folderId: 'sf1', userId: 'u1' }, 'Removed user1@corp.example'],
  ])('%s is sent at once and reported', async (_, action, command, args, message) => {
    const bridge = mockBridge({ list_folder_members: MEMBERS, list_shareable_users: USERS, [command]: null });
    await mount();
    action({ roles: screen.getAllByTestId('share-member-role'), removes: screen.getAllByTestId('share-member-remove') });
    await tick();
    expect(bridge.callsOf(command).map((c) => c.args)).toEqual([args]);
    expect(toasts()).toEqual([[message, 'info']]);
    expect(onChanged).toHaveBeenCalledTimes(1);
  });

  it('shows the empty search menu text', async () => {
    mockBridge({ list_folder_members: MEMBERS, list_shareable_users: USERS });
    await mount();
    fireEvent.change(byId('share-search'), { target: { value: 'user1' } });
    expect(byId('share-search-menu').textContent).toBe('No matching people with a sharing key');
  });

  it('one change at a time: the running flag disables the controls; failures toast', async () => {
    const change = deferred();
    const bridge = mockBridge({
      list_folder_members: MEMBERS,
      list_shareable_users: USERS,
      set_folder_member_role: () => change.promise,
    });
    await mount();
    fireEvent.change(screen.getAllByTestId('share-member-role')[1], { target: { value: 'write' } });
    await tick();
    expect(bridge.callsOf('set_folder_member_role')[0].args).toEqual({ folderId: 'sf1', userId: 'u1', role: 'write' });
    expect(byId('share-search').disabled).toBe(true);
    expect(screen.getAllByTestId('share-member-remove')[1].disabled).toBe(true);
    expect(screen.getAllByTestId('share-member-role')[1].disabled).toBe(true);
    expect(byId('share-delete-open').disabled).toBe(true);
    change.reject('that user is not part of your organisation');
    await tick();
    expect(toasts()).toEqual([['that user is not part of your organisation', 'error']]);
    expect(byId('share-search').disabled).toBe(false);
    expect(onChanged).not.toHaveBeenCalled();
  });

  it.each([
    ['succeeds', () => null, [['Deleted Team Secrets', 'info']]],
    ['fails', () => Promise.reject('server error: forbidden'), [['server error: forbidden', 'error']]],
  ])('deleting the folder closes the dialog when it %s', async (_, answer, expected) => {
    const bridge = mockBridge({
      list_folder_members: MEMBERS,
      list_shareable_users: USERS,
      delete_shared_folder: answer,
    });
    await mount();
    fireEvent.click(byId('share-delete-open'));
    expect(byId('share-delete-confirm').textContent).toBe('Delete “Team Secrets” for everyone? Its items are lost.');
    fireEvent.click(byId('share-delete'));
    // While the deletion runs, both confirmation buttons wait and the dialog stays.
    expect(byId('share-delete').disabled).toBe(true);
    expect(byId('share-delete-cancel').disabled).toBe(true);
    expect(onClose).not.toHaveBeenCalled();
    await tick();
    expect(bridge.callsOf('delete_shared_folder')[0].args).toEqual({ folderId: 'sf1' });
    expect(toasts().slice(0, 1)).toEqual(expected);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
