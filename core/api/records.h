// The wire records of the vault server's replies (and the one record written in a
// request list, WirePushItem), and `read_reply`, the one rule by which a checked
// reply's body becomes a record.
//
// Reading rules, the same for every record: the body is one JSON value (white space
// around it allowed, nothing else after it); an object's keys may come in any order;
// unknown keys are skipped whatever their value; a known key given twice, a missing
// required key, a value of the wrong JSON type, a null where the field takes none, or
// an integer written with a fraction or exponent or outside the field's width fails the
// whole reply with Server "error decoding response body". Lists fail as a whole.
//
// Binary values stay base64 text here; callers decode them (decode_salt, base64).
// Plain values; thread-safe to copy and read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell {

struct ApiReply;

// Key-derivation parameters as the server sends them; all five keys required.
struct WireKdf {
  std::string algorithm;  // read, not checked
  std::uint32_t memoryKiB = 0;
  std::uint32_t iterations = 0;
  std::uint32_t parallelism = 0;
  std::string salt;  // base64
  bool operator==(const WireKdf&) const = default;
};

// The prelogin reply.
struct Resp {
  WireKdf kdf;
  nlohmann::json policies;  // absent -> null
};

// The reply of login, password change and recovery completion; all required.
struct LoginData {
  std::string userId;
  std::string email;
  std::string accessToken;
  std::string refreshToken;
  std::string wrappedVaultKey;  // base64
};

// The reply of refresh; both required.
struct TokenPair {
  std::string accessToken;
  std::string refreshToken;
};

struct RecoveryClaim {
  WireKdf kdf;
  std::string wrappedVaultKey;  // base64
};

struct SsoAvailability {
  bool enabled = false;
  bool required = false;
  std::string provider;  // absent -> ""; null refused
};

struct SsoSession {
  std::string userId;
  std::string email;
  std::string accessToken;
  std::string refreshToken;
  bool hasVault = false;
  std::optional<std::string> wrappedVaultKey;  // absent or null -> none
  std::optional<WireKdf> kdf;                  // absent or null -> none
};

struct MeFolder {
  std::string id;
  std::string name;
  std::string role;
  std::string wrappedFolderKey;  // base64 sealed box
};

struct RecoveryInfo {
  bool enabled = false;
  std::string adminId;                        // absent -> ""; null refused
  std::optional<std::string> escrowedTo;      // absent or null -> none
  std::optional<std::string> adminPublicKey;  // base64; absent or null -> none
};

struct MeData {
  std::string userId;
  std::string email;
  bool isAdmin = false;
  std::optional<std::string> publicKey;
  std::optional<std::string> encPrivateKey;
  nlohmann::json policies;  // any value; absent -> null
  std::vector<MeFolder> sharedFolders;
  std::optional<std::string> tenantId;
  std::optional<std::string> role;
  RecoveryInfo recovery;
  bool ssoOnlyLogin = false;
};

struct WireDevice {
  std::string id;
  std::string name;
  bool approved = false;
  std::optional<std::string> publicKey;       // base64
  std::optional<std::string> sealedVaultKey;  // base64
  bool vaultEstablished = false;
};

// Every field optional (absent -> ""), none nullable.
struct WireUnlockMethod {
  std::string id;
  std::string type;
  std::string name;
  std::string credentialId;  // base64
  std::string prfSalt;       // base64
  std::string transports;
  std::string wrappedVaultKey;  // base64
  bool operator==(const WireUnlockMethod&) const = default;
};

struct WireFolderMember {
  std::string userId;
  std::string email;
  std::string role;
};

struct WireTenantMember {
  std::string id;
  std::string email;
  bool hasKeys = false;
  std::optional<std::string> publicKey;  // base64; absent or null -> none
};

// One offered change of a push (written, never read).
struct WirePushItem {
  std::string id;
  std::string blob;  // base64; empty for a tombstone
  std::int64_t baseVersion = 0;
  bool deleted = false;
};

struct WirePulledItem {
  std::string id;
  std::string blob;  // base64; absent -> ""
  std::int64_t version = 0;
  bool deleted = false;
  std::int64_t seq = 0;
};

struct PullResponse {
  std::vector<WirePulledItem> items;
  std::int64_t latestSeq = 0;
};

struct WirePushResult {
  std::string id;
  std::string status;  // "ok" exactly means accepted
  std::int64_t version = 0;
  std::optional<std::string> serverBlob;  // absent or null -> none
  bool serverDeleted = false;
  std::optional<std::int64_t> seq;
};

struct PushResponse {
  std::vector<WirePushResult> results;
  std::int64_t latestSeq = 0;
};

// The local copy of the unlock methods: a compact JSON array of objects with the seven
// keys in field order (id, type, name, credentialId, prfSalt, transports,
// wrappedVaultKey). Read it back with read_record<std::vector<WireUnlockMethod>>.
[[nodiscard]] std::string unlock_methods_json(const std::vector<WireUnlockMethod>& methods);
// Reads that local copy back; the error is the JSON reader's own text ("… at line L
// column C"), not the reply-decoding sentence.
[[nodiscard]] Result<std::vector<WireUnlockMethod>, std::string> read_stored_unlock_methods(std::string_view text);

// Reads a checked reply's body as T (one of the records above, a std::vector of one,
// or nlohmann::json for "any JSON value"). Any failure: Server "error decoding
// response body" (also when the body did not arrive whole within its deadline), or
// Server "request or response body error" when the connection broke mid-body.
template <class T>
[[nodiscard]] Result<T, ApiError> read_reply(const ApiReply& reply);

// The same rule applied to a body text (for readers of stored copies and tests).
template <class T>
[[nodiscard]] Result<T, ApiError> read_record(std::string_view body);

}  // namespace tarnwell
