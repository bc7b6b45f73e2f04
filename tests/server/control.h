// The control routes of the stand-in server: its test helpers over HTTP, for tests
// that run it as a separate process (tarnwell-test-server --control).
//
// POST /__control/<operation> with a JSON object body (any key order; absent keys
// take defaults) answers 200 and a JSON value, or 400 with a text reason. Every
// operation calls one public member of StandInServer:
//   add-account {email, authKey, kdf{salt,memoryKiB,iterations,parallelism},
//                wrappedVaultKey, ssoOnly, isAdmin, tenantId, publicKey, encPrivateKey}
//                                                          -> {userId}
//   account {email}                                        -> the account or null
//   sso-only {email, value}   admin {email, value}         -> null
//   issue-tokens {email}                                   -> {accessToken, refreshToken}
//   access-token-lifetime {seconds}   refresh-token-lifetime {seconds}
//   expire-access-tokens {email}      revoke-tokens {email}
//   policies {policies}                                    server-wide policies
//   add-tenant {name} -> {id}   tenant-policies {tenantId, policies}
//   tenant-member {tenantId, email, isAdmin}   tenant-recovery {tenantId, adminEmail}
//   plant-recovery {email, ticket, kdf, wrappedVaultKey}
//   plant-recovery-code {email, code, vaultKey, kdf}          -> {planted}
//                      (kdf absent: a fresh salt with 16384 KiB, 2 passes, 1 lane)
//   recovery-administrator {tenantId, email}   the stand-in holds that admin's key pair
//   recovery-code {email} -> {code} or null    the admin turns the escrow into a code
//   sso-domain {domain, enabled, required, provider, tenantId}
//   fail-next-sso {error}   ("" takes back one not used yet)   sso-code {email} -> {code} or null
//   items {email}   folder-items {folderId}   -> [{id, blob, version, seq, deleted}]
//   plant-item {email, id, blob, deleted} -> {version}
//   folders -> [{id, name, tenantId, members[{userId, email, role, wrappedFolderKey}]}]
//   devices {email} -> [{id, name, publicKey, sealedVaultKey}]
//   add-device {email, name, publicKey, approved} -> {id} or null   a device of the account
//   device-key {email, deviceId, publicKey} -> {changed}   swaps a listed device's key
//   device-opens-items {email, deviceId, secretKey} -> {opened, of} or null
//                      the device's sealed vault key opened with its (base64) secret
//                      key and tried on the account's live item blobs
//   audit -> [{email, action, targetType, targetId, targetName, createdAt}]
//   fault {method, path, status, body, contentType, times, delayMs, drop, afterServing, cutBodyAt}
//   clear-faults   requests -> [{method, target, headers, body, status, remotePort}]   clear-requests
// Control requests are not written to the request log and never meet faults.
//
// The recovery road as an organisation runs it: add-tenant, tenant-member for the
// user, add-account for an administrator, recovery-administrator; the user's next
// sign-in on a device without a local sharing key (register, or login after logout)
// escrows the vault key to that administrator; recovery-code then answers a code the
// recovery card accepts (once). plant-recovery-code skips the escrow when the test
// knows the vault key.
//
// Thread-safety: as StandInServer's members.
#pragma once

#include <string>

#include "tests/server/stand_in_server.h"

namespace tarnwell::test_server {

// Runs one control operation; answers true with the JSON answer in `answer`, or
// false with the reason in `answer`.
bool run_control(StandInServer& server, const std::string& op, const std::string& body, std::string& answer);

}  // namespace tarnwell::test_server
