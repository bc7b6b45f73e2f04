/*
 * Keeps the token pair in the meta row "tokens". write_stored_tokens builds the plaintext, and
 * store_tokens seals it under the vault key with the stored-tokens label. load_tokens undoes both
 * steps and parses the text with read_value through the codec's reader.
 */
#include "app/lib/session/stored_tokens.h"

#include <nlohmann/json.hpp>

#include "core/codec/json_reader.h"
#include "core/codec/json_writer.h"
#include "core/crypto/aead.h"
#include "core/crypto/labels.h"

namespace tarnwell::app {

namespace {

constexpr std::string_view kTokensKey = "tokens";

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Found by argument-dependent lookup from the codec's readers.
Status<json::ReadError> read_value(const json::Reader& r, const json::Value& v, StoredTokens& out) {
  return json::RecordReader(r, v, "StoredTokens", json::Form::ObjectOrArray)
      .required("access", out.access)
      .required("refresh", out.refresh)
      .finish();
}

std::string write_stored_tokens(std::string_view access, std::string_view refresh) {
  // ordered_json keeps insertion order, so the text always puts access before refresh.
  nlohmann::ordered_json record;
  record["access"] = std::string(access);
  record["refresh"] = std::string(refresh);
  return to_compact_json(record);
}

Result<StoredTokens, std::string> read_stored_tokens(std::string_view text) {
  auto read = json::read_json_text<StoredTokens>(text);
  if (!read) return fail(std::move(read).error().message);
  return std::move(read).value();
}

Result<std::optional<StoredTokens>, std::string> load_tokens(Database& db, const Key32& vault_key) {
  auto stored = get_meta(db, kTokensKey);
  if (!stored) return fail(stored.error().message());
  // A missing row gives an empty optional, not an error, so callers can tell "no stored pair"
  // apart from a failure.
  if (!stored->has_value()) return std::optional<StoredTokens>{};
  // The label is passed to the open as well as the seal, so a blob sealed under the same key with
  // a different label does not open.
  auto plain = aead_open(vault_key, labels::bytes(labels::kStoredTokens), **stored);
  if (!plain) return fail(plain.error().message());
  auto tokens = read_stored_tokens(plain->view());
  if (!tokens) return fail(std::move(tokens).error());
  return std::optional<StoredTokens>(std::move(tokens).value());
}

Status<std::string> store_tokens(Database& db, const Key32& vault_key, std::string_view access,
                                 std::string_view refresh) {
  std::string plain = write_stored_tokens(access, refresh);
  auto sealed = aead_seal(vault_key, labels::bytes(labels::kStoredTokens), bytes_of(plain));
  // The plaintext is wiped before the seal result is checked, so it is cleared on both paths.
  wipe_string(plain);
  if (!sealed) return fail(sealed.error().message());
  if (auto s = set_meta(db, kTokensKey, *sealed); !s) return fail(s.error().message());
  return {};
}

}  // namespace tarnwell::app
