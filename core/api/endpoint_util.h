// Small pieces shared by the endpoint files of core/api. Internal.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/api/client.h"

namespace tarnwell {

// Standard base64 with padding.
[[nodiscard]] std::string b64(Bytes bytes);

// The key-derivation object: algorithm "argon2id", iterations, memoryKiB, parallelism, salt.
[[nodiscard]] nlohmann::json kdf_object(const KdfObject& kdf);

// Overwrites every string inside a request body (bodies that carried key material).
void wipe_json(nlohmann::json& value);

// The create-folder reply {"id": text, …}: the new folder's id.
[[nodiscard]] Result<std::string, ApiError> read_created_folder_id(const ApiReply& reply);

// Drops a checked reply or passes its error on.
[[nodiscard]] inline Status<ApiError> dropped(Result<ApiReply, ApiError> r) {
  if (!r) return fail(std::move(r.error()));
  return {};
}

// Reads a checked reply or passes the request's error on.
template <class T>
[[nodiscard]] Result<T, ApiError> read_or_fail(Result<ApiReply, ApiError> r) {
  if (!r) return fail(std::move(r.error()));
  return read_reply<T>(r.value());
}

}  // namespace tarnwell
