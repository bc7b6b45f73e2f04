// Reading the server's reply records strictly, on the codec's record reader.
#include "core/api/records.h"

#include "core/api/client.h"
#include "core/api/endpoint_util.h"
#include "core/api/transport_text.h"
#include "core/codec/json_reader.h"
#include "core/codec/json_writer.h"

namespace tarnwell {

namespace {

using json::Form;
using json::Need;
using json::ReadError;
using json::RecordReader;

// Any JSON value as an nlohmann value; a repeated key keeps its last value.
nlohmann::json to_json(const json::Value& v) {
  // Each kind copies its one payload member. Arrays and objects recurse through their children, so
  // nesting depth follows the codec's parsed tree.
  switch (v.kind) {
    case json::Kind::Null: return nullptr;
    case json::Kind::Bool: return v.boolean;
    case json::Kind::Unsigned: return v.unsigned_;
    case json::Kind::Signed: return v.signed_;
    case json::Kind::Float: return v.floating;
    case json::Kind::String: return v.text;
    case json::Kind::Array: {
      nlohmann::json out = nlohmann::json::array();
      for (const json::Value& child : v.children) out.push_back(to_json(child));
      return out;
    }
    case json::Kind::Object: {
      nlohmann::json out = nlohmann::json::object();
      // keys and children are parallel vectors, so keys[i] names children[i]. Writing through the
      // key with operator[] lets a later entry of the same key replace an earlier one.
      for (std::size_t i = 0; i < v.keys.size(); ++i) out[v.keys[i]] = to_json(v.children[i]);
      return out;
    }
  }
  // Reached only for a kind outside the listed enumerators. It yields null instead of leaving the
  // function without a return value.
  return nullptr;
}

// A field that takes any JSON value (null included).
RecordReader::FieldFn any_value(nlohmann::json& out) {
  // The lambda holds `out` by reference, so the destination must outlive the reader chain; each
  // use in this file writes into a field of the record being read. It never returns an error, so
  // null and every other JSON type are accepted.
  return [&out](const json::Value& v) -> Status<ReadError> {
    out = to_json(v);
    return {};
  };
}

// Only the new folder's id is taken from the reply. Other keys are skipped under the record
// reader's rules.
struct CreatedFolder {
  std::string id;
};

}  // namespace

// Record readers, found by argument-dependent lookup from the codec's readers.
Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WireKdf& out) {
  // The chain lists every key the record takes. Under the header's reading rules, a missing
  // required key or a value of the wrong type fails the whole record.
  return RecordReader(r, v, "WireKdf")
      .required("algorithm", out.algorithm)
      .required("memoryKiB", out.memoryKiB)
      .required("iterations", out.iterations)
      .required("parallelism", out.parallelism)
      .required("salt", out.salt)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, Resp& out) {
  // Reset first so that an absent "policies" key leaves null even when `out` already held a value.
  // This matches the header's absent -> null rule.
  out.policies = nullptr;
  return RecordReader(r, v, "Resp")
      .required("kdf", out.kdf)
      .custom("policies", Need::Optional, any_value(out.policies))
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, LoginData& out) {
  return RecordReader(r, v, "LoginData")
      .required("userId", out.userId)
      .required("email", out.email)
      .required("accessToken", out.accessToken)
      .required("refreshToken", out.refreshToken)
      .required("wrappedVaultKey", out.wrappedVaultKey)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, TokenPair& out) {
  return RecordReader(r, v, "TokenPair")
      .required("accessToken", out.accessToken)
      .required("refreshToken", out.refreshToken)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, RecoveryClaim& out) {
  return RecordReader(r, v, "RecoveryClaim")
      .required("kdf", out.kdf)
      .required("wrappedVaultKey", out.wrappedVaultKey)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, SsoAvailability& out) {
  // provider is optional: absent leaves the empty string. enabled and required must both be
  // present.
  return RecordReader(r, v, "SsoAvailability")
      .required("enabled", out.enabled)
      .required("required", out.required)
      .optional("provider", out.provider)
      .finish();
}

// Only wrappedVaultKey and kdf may be absent or null, and their field type is std::optional. The
// login fields and hasVault are required.
Status<ReadError> read_value(const json::Reader& r, const json::Value& v, SsoSession& out) {
  return RecordReader(r, v, "SsoSession")
      .required("userId", out.userId)
      .required("email", out.email)
      .required("accessToken", out.accessToken)
      .required("refreshToken", out.refreshToken)
      .required("hasVault", out.hasVault)
      .optional("wrappedVaultKey", out.wrappedVaultKey)
      .optional("kdf", out.kdf)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, MeFolder& out) {
  return RecordReader(r, v, "MeFolder")
      .required("id", out.id)
      .required("name", out.name)
      .required("role", out.role)
      .required("wrappedFolderKey", out.wrappedFolderKey)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, RecoveryInfo& out) {
  // Only enabled is required. The admin details arrive only as optional keys.
  return RecordReader(r, v, "RecoveryInfo")
      .required("enabled", out.enabled)
      .optional("adminId", out.adminId)
      .optional("escrowedTo", out.escrowedTo)
      .optional("adminPublicKey", out.adminPublicKey)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, MeData& out) {
  // Same reset as for Resp, so an absent "policies" key gives null.
  out.policies = nullptr;
  return RecordReader(r, v, "MeData")
      .required("userId", out.userId)
      .required("email", out.email)
      .optional("isAdmin", out.isAdmin)
      .optional("publicKey", out.publicKey)
      .optional("encPrivateKey", out.encPrivateKey)
      .custom("policies", Need::Optional, any_value(out.policies))
      .optional("sharedFolders", out.sharedFolders)
      .optional("tenantId", out.tenantId)
      .optional("role", out.role)
      .optional("recovery", out.recovery)
      .optional("ssoOnlyLogin", out.ssoOnlyLogin)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WireDevice& out) {
  return RecordReader(r, v, "WireDevice")
      .required("id", out.id)
      .required("name", out.name)
      .required("approved", out.approved)
      .optional("publicKey", out.publicKey)
      .optional("sealedVaultKey", out.sealedVaultKey)
      .optional("vaultEstablished", out.vaultEstablished)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WireUnlockMethod& out) {
  return RecordReader(r, v, "WireUnlockMethod")
      .optional("id", out.id)
      .optional("type", out.type)
      .optional("name", out.name)
      .optional("credentialId", out.credentialId)
      .optional("prfSalt", out.prfSalt)
      .optional("transports", out.transports)
      .optional("wrappedVaultKey", out.wrappedVaultKey)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WireFolderMember& out) {
  return RecordReader(r, v, "WireFolderMember")
      .required("userId", out.userId)
      .required("email", out.email)
      .required("role", out.role)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WireTenantMember& out) {
  return RecordReader(r, v, "WireTenantMember")
      .required("id", out.id)
      .required("email", out.email)
      .optional("hasKeys", out.hasKeys)
      .optional("publicKey", out.publicKey)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WirePulledItem& out) {
  // blob is the only optional key here. version, deleted and seq must each be present.
  return RecordReader(r, v, "WirePulledItem")
      .required("id", out.id)
      .optional("blob", out.blob)
      .required("version", out.version)
      .required("deleted", out.deleted)
      .required("seq", out.seq)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, PullResponse& out) {
  return RecordReader(r, v, "PullResponse")
      .required("items", out.items)
      .required("latestSeq", out.latestSeq)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, WirePushResult& out) {
  // The server's copy (serverBlob, serverDeleted) and seq are optional. id, status and version are
  // required for each result.
  return RecordReader(r, v, "WirePushResult")
      .required("id", out.id)
      .required("status", out.status)
      .required("version", out.version)
      .optional("serverBlob", out.serverBlob)
      .optional("serverDeleted", out.serverDeleted)
      .optional("seq", out.seq)
      .finish();
}

Status<ReadError> read_value(const json::Reader& r, const json::Value& v, PushResponse& out) {
  return RecordReader(r, v, "PushResponse")
      .required("results", out.results)
      .required("latestSeq", out.latestSeq)
      .finish();
}

namespace {

// Declared inside the anonymous namespace next to CreatedFolder, so argument-dependent lookup from
// the codec's readers still finds it.
Status<ReadError> read_value(const json::Reader& r, const json::Value& v, CreatedFolder& out) {
  return RecordReader(r, v, "Resp").required("id", out.id).finish();
}

}  // namespace

template <class T>
Result<T, ApiError> read_record(std::string_view body) {
  // nlohmann::json has no record reader. It is parsed generically and converted with to_json, so
  // any JSON value is accepted whole.
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    auto doc = json::parse_json(body);
    // Any parse failure becomes the single decode error; the parser's own message is dropped.
    if (!doc) return fail(ApiError::decode());
    return to_json(doc->root());
  } else {
    // Every other T goes through the codec's record readers, which find the read_value overloads
    // above.
    auto value = json::read_json_text<T>(body);
    if (!value) return fail(ApiError::decode());
    return std::move(value).value();
  }
}

template <class T>
Result<T, ApiError> read_reply(const ApiReply& reply) {
  // A body cut off in transfer is a transfer failure; one that ran past its deadline
  // counts as undecodable.
  if (reply.body_state == ApiReply::BodyState::Failed) return fail(ApiError::server(std::string(kBodyError)));
  // Checked before parsing, so a partial body never reaches the parser.
  if (reply.body_state == ApiReply::BodyState::TimedOut) return fail(ApiError::decode());
  // An oversized body gets its own server error instead of a decode attempt.
  if (reply.body_state == ApiReply::BodyState::TooLarge) return fail(ApiError::server(std::string(kTooLargeError)));
  return read_record<T>(reply.body);
}

Result<std::string, ApiError> read_created_folder_id(const ApiReply& reply) {
  // Any error from read_reply, decode or transfer, is passed on unchanged.
  auto created = read_reply<CreatedFolder>(reply);
  if (!created) return fail(std::move(created.error()));
  return std::move(created->id);
}

std::string unlock_methods_json(const std::vector<WireUnlockMethod>& methods) {
  // ordered_json keeps insertion order. This is what writes the seven keys in field order, as the
  // header promises.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const WireUnlockMethod& m : methods) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    o["id"] = m.id;
    o["type"] = m.type;
    o["name"] = m.name;
    o["credentialId"] = m.credentialId;
    o["prfSalt"] = m.prfSalt;
    o["transports"] = m.transports;
    o["wrappedVaultKey"] = m.wrappedVaultKey;
    list.push_back(std::move(o));
  }
  return to_compact_json(list);
}

// Reads through the codec directly instead of read_record. That way the reader's own error text
// survives, rather than being replaced by ApiError::decode.
Result<std::vector<WireUnlockMethod>, std::string> read_stored_unlock_methods(std::string_view text) {
  auto value = json::read_json_text<std::vector<WireUnlockMethod>>(text);
  if (!value) return fail(std::move(value).error().message);
  return std::move(value).value();
}

// The records that replies are read as.
#define TARNWELL_REPLY_RECORD(T)                                    \
  template Result<T, ApiError> read_record<T>(std::string_view);   \
  template Result<T, ApiError> read_reply<T>(const ApiReply&);

// read_record and read_reply are defined only in this file. Only the types instantiated here can
// be used from other files; any other T fails to link.
TARNWELL_REPLY_RECORD(Resp)
TARNWELL_REPLY_RECORD(LoginData)
TARNWELL_REPLY_RECORD(TokenPair)
TARNWELL_REPLY_RECORD(RecoveryClaim)
TARNWELL_REPLY_RECORD(SsoAvailability)
TARNWELL_REPLY_RECORD(SsoSession)
TARNWELL_REPLY_RECORD(MeData)
TARNWELL_REPLY_RECORD(WireDevice)
TARNWELL_REPLY_RECORD(std::vector<WireDevice>)
TARNWELL_REPLY_RECORD(WireUnlockMethod)
TARNWELL_REPLY_RECORD(std::vector<WireUnlockMethod>)
TARNWELL_REPLY_RECORD(std::vector<WireFolderMember>)
TARNWELL_REPLY_RECORD(std::vector<WireTenantMember>)
TARNWELL_REPLY_RECORD(PullResponse)
TARNWELL_REPLY_RECORD(PushResponse)
TARNWELL_REPLY_RECORD(nlohmann::json)

#undef TARNWELL_REPLY_RECORD

}  // namespace tarnwell
