// The page's one way to the native side. The shell injects window.__TARNWELL_IPC__
// into the top frame; every command goes through its invoke(command, args, timed).
//
// `timed` tells the native side that a call was started by one of the page's own
// timers (status poll, background sync, pending-devices poll, single-sign-on
// approval poll): such a call still locks the vault when the idle limit has
// passed, but does not count as user activity. Everything a user starts is untimed.

function bridge() {
  const ipc = typeof window !== 'undefined' ? window.__TARNWELL_IPC__ : undefined;
  if (!ipc || typeof ipc.invoke !== 'function') {
    return null;
  }
  return ipc;
}

function call(command, args, timed) {
  const ipc = bridge();
  if (!ipc) {
    return Promise.reject('the native bridge is not available');
  }
  return ipc.invoke(command, args, timed);
}

// Calls a command on the user's behalf and returns the bridge's promise unchanged:
// it resolves with the command's JSON answer and rejects with its error sentence.
export function invokeCommand(command, args = {}) {
  return call(command, args, false);
}

// The same call for the page's timers only.
export function invokeTimed(command, args = {}) {
  return call(command, args, true);
}

// One wrapper per command: positional parameters in, camel-case keys out, values
// passed through as they are.
export function makeBackend(invoke) {
  return Object.freeze({
    vaultStatus: () => invoke('vault_status'),
    register: (serverUrl, email, masterPassword) =>
      invoke('register', { serverUrl, email, masterPassword }),
    login: (serverUrl, email, masterPassword) => invoke('login', { serverUrl, email, masterPassword }),
    unlock: (masterPassword) => invoke('unlock', { masterPassword }),
    securityKeyPresent: () => invoke('security_key_present'),
    listUnlockMethods: () => invoke('list_unlock_methods'),
    enrollSecurityKey: (name) => invoke('enroll_security_key', { name }),
    removeUnlockMethod: (id) => invoke('remove_unlock_method', { id }),
    unlockWithSecurityKey: () => invoke('unlock_with_security_key'),
    ssoAvailability: (serverUrl, email) => invoke('sso_availability', { serverUrl, email }),
    pendingDevices: () => invoke('pending_devices'),
    approveDevice: (deviceId, fingerprint) => invoke('approve_device', { deviceId, fingerprint }),
    revokeDevice: (deviceId) => invoke('revoke_device', { deviceId }),
    recoverAccount: (serverUrl, email, recoveryCode, newPassword) =>
      invoke('recover_account', { serverUrl, email, recoveryCode, newPassword }),
    changeMasterPassword: (currentPassword, newPassword) =>
      invoke('change_master_password', { currentPassword, newPassword }),
    ssoLogin: (serverUrl, email) => invoke('sso_login', { serverUrl, email }),
    pollDeviceApproval: () => invoke('poll_sso_device_approval'),
    ssoComplete: (masterPassword) => invoke('sso_complete', { masterPassword }),
    lock: () => invoke('lock'),
    logout: () => invoke('logout'),
    listItems: () => invoke('list_items'),
    listFolders: () => invoke('list_folders'),
    saveFolder: (id, name) => invoke('save_folder', { id, name }),
    deleteFolder: (id) => invoke('delete_folder', { id }),
    listSharedFolders: () => invoke('list_shared_folders'),
    createSharedFolder: (name) => invoke('create_shared_folder', { name }),
    deleteSharedFolder: (folderId) => invoke('delete_shared_folder', { folderId }),
    listShareableUsers: () => invoke('list_shareable_users'),
    listFolderMembers: (folderId) => invoke('list_folder_members', { folderId }),
    addFolderMember: (folderId, userId, role) => invoke('add_folder_member', { folderId, userId, role }),
    setFolderMemberRole: (folderId, userId, role) =>
      invoke('set_folder_member_role', { folderId, userId, role }),
    removeFolderMember: (folderId, userId) => invoke('remove_folder_member', { folderId, userId }),
    getItem: (id) => invoke('get_item', { id }),
    saveItem: (item) => invoke('save_item', { item }),
    deleteItem: (id) => invoke('delete_item', { id }),
    generatePassword: (opts) => invoke('generate_password', { opts }),
    totpNow: (id) => invoke('totp_now', { id }),
    syncNow: () => invoke('sync_now'),
    getSettings: () => invoke('get_settings'),
    setSettings: (settings) => invoke('set_settings', { settings }),
    saveExport: (filename, contents) => invoke('save_export', { filename, contents }),
    saveBinary: (filename, dataBase64) => invoke('save_binary', { filename, dataBase64 }),
    certInspect: (pem) => invoke('cert_inspect', { pem }),
    certConvert: (certificate, privateKey, chain, passphrase, target) =>
      invoke('cert_convert', { certificate, privateKey, chain, passphrase, target }),
    logAudit: (action, targetType, targetId, targetName) =>
      invoke('log_audit', { action, targetType, targetId, targetName }),
    itemAudit: (itemId) => invoke('item_audit', { itemId }),
    createFamily: (name) => invoke('create_family', { name }),
    familyInvite: () => invoke('family_invite'),
    familyJoin: (code) => invoke('family_join', { code }),
  });
}

// What views call.
export const backend = makeBackend(invokeCommand);

// The same table for calls started by the page's timers.
export const timedBackend = makeBackend(invokeTimed);

// The text a failure shows: the rejection value as it comes.
export function errorText(err) {
  return String(err);
}
