import { describe, expect, it } from 'vitest';
import { backend, invokeCommand, timedBackend } from './bridge.js';
import { mockBridge } from '../test/bridgeMock.js';

// wrapper, positional arguments, command, the arguments object it must send
const TABLE = [
  ['vaultStatus', [], 'vault_status', {}],
  ['register', ['s', 'e', 'p'], 'register', { serverUrl: 's', email: 'e', masterPassword: 'p' }],
  ['login', ['s', 'e', 'p'], 'login', { serverUrl: 's', email: 'e', masterPassword: 'p' }],
  ['unlock', ['p'], 'unlock', { masterPassword: 'p' }],
  ['securityKeyPresent', [], 'security_key_present', {}],
  ['listUnlockMethods', [], 'list_unlock_methods', {}],
  ['enrollSecurityKey', ['n'], 'enroll_security_key', { name: 'n' }],
  ['removeUnlockMethod', ['i'], 'remove_unlock_method', { id: 'i' }],
  ['unlockWithSecurityKey', [], 'unlock_with_security_key', {}],
  ['ssoAvailability', ['s', 'e'], 'sso_availability', { serverUrl: 's', email: 'e' }],
  ['pendingDevices', [], 'pending_devices', {}],
  ['approveDevice', ['d', '3F2A 9C01 7BE4 D2A8 0C55'], 'approve_device', { deviceId: 'd', fingerprint: '3F2A 9C01 7BE4 D2A8 0C55' }],
  ['revokeDevice', ['d'], 'revoke_device', { deviceId: 'd' }],
  [
    'recoverAccount',
    ['s', 'e', 'c', 'p'],
    'recover_account',
    { serverUrl: 's', email: 'e', recoveryCode: 'c', newPassword: 'p' },
  ],
  ['changeMasterPassword', ['o', 'n'], 'change_master_password', { currentPassword: 'o', newPassword: 'n' }],
  ['ssoLogin', ['s', 'e'], 'sso_login', { serverUrl: 's', email: 'e' }],
  ['pollDeviceApproval', [], 'poll_sso_device_approval', {}],
  ['ssoComplete', ['p'], 'sso_complete', { masterPassword: 'p' }],
  ['lock', [], 'lock', {}],
  ['logout', [], 'logout', {}],
  ['listItems', [], 'list_items', {}],
  ['listFolders', [], 'list_folders', {}],
  ['saveFolder', [null, 'n'], 'save_folder', { id: null, name: 'n' }],
  ['deleteFolder', ['i'], 'delete_folder', { id: 'i' }],
  ['listSharedFolders', [], 'list_shared_folders', {}],
  ['createSharedFolder', ['n'], 'create_shared_folder', { name: 'n' }],
  ['deleteSharedFolder', ['f'], 'delete_shared_folder', { folderId: 'f' }],
  ['listShareableUsers', [], 'list_shareable_users', {}],
  ['listFolderMembers', ['f'], 'list_folder_members', { folderId: 'f' }],
  ['addFolderMember', ['f', 'u', 'r'], 'add_folder_member', { folderId: 'f', userId: 'u', role: 'r' }],
  ['setFolderMemberRole', ['f', 'u', 'r'], 'set_folder_member_role', { folderId: 'f', userId: 'u', role: 'r' }],
  ['removeFolderMember', ['f', 'u'], 'remove_folder_member', { folderId: 'f', userId: 'u' }],
  ['getItem', ['i'], 'get_item', { id: 'i' }],
  ['saveItem', [{ name: ' x ' }], 'save_item', { item: { name: ' x ' } }],
  ['deleteItem', ['i'], 'delete_item', { id: 'i' }],
  ['generatePassword', [{ length: 20 }], 'generate_password', { opts: { length: 20 } }],
  ['totpNow', ['i'], 'totp_now', { id: 'i' }],
  ['syncNow', [], 'sync_now', {}],
  ['getSettings', [], 'get_settings', {}],
  ['setSettings', [{ autoLockMinutes: 5 }], 'set_settings', { settings: { autoLockMinutes: 5 } }],
  ['saveExport', ['f', 'c'], 'save_export', { filename: 'f', contents: 'c' }],
  ['saveBinary', ['f', 'b'], 'save_binary', { filename: 'f', dataBase64: 'b' }],
  ['certInspect', ['p'], 'cert_inspect', { pem: 'p' }],
  [
    'certConvert',
    ['c', 'k', 'ch', 'pp', 't'],
    'cert_convert',
    { certificate: 'c', privateKey: 'k', chain: 'ch', passphrase: 'pp', target: 't' },
  ],
  [
    'logAudit',
    ['a', 'tt', 'ti', 'tn'],
    'log_audit',
    { action: 'a', targetType: 'tt', targetId: 'ti', targetName: 'tn' },
  ],
  ['itemAudit', ['i'], 'item_audit', { itemId: 'i' }],
  ['createFamily', ['n'], 'create_family', { name: 'n' }],
  ['familyInvite', [], 'family_invite', {}],
  ['familyJoin', ['c'], 'family_join', { code: 'c' }],
];

describe('command table', () => {
  it('has exactly one wrapper per command', () => {
    expect(TABLE).toHaveLength(49);
    expect(Object.keys(backend).sort()).toEqual(TABLE.map((r) => r[0]).sort());
    expect(new Set(TABLE.map((r) => r[2])).size).toBe(49);
  });

  it.each(TABLE)('%s sends %s its arguments under camel-case keys, untimed', async (name, args, command, sent) => {
    const bridge = mockBridge({ [command]: 'answer' });
    await expect(backend[name](...args)).resolves.toBe('answer');
    expect(bridge.calls).toEqual([{ command, args: sent, timed: false }]);
  });

  it('timed table sends the same commands with the timed mark', async () => {
    for (const [name, args, command, sent] of TABLE) {
      const bridge = mockBridge({ [command]: null });
      await timedBackend[name](...args);
      expect(bridge.calls).toEqual([{ command, args: sent, timed: true }]);
    }
  });
});

describe('invokeCommand', () => {
  it('returns the bridge promise unchanged, rejections included', async () => {
    const p = Promise.reject('vault is locked');
    p.catch(() => {});
    window.__TARNWELL_IPC__ = { invoke: () => p };
    expect(invokeCommand('list_items')).toBe(p);
    await expect(invokeCommand('list_items')).rejects.toBe('vault is locked');
  });

  it('rejects with a sentence when the page runs without the native bridge', async () => {
    await expect(invokeCommand('vault_status')).rejects.toMatch(/bridge/);
  });
});
