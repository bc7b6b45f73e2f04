// The signed-in session's token pair as kept on this device: the `meta` row "tokens"
// holds the compact JSON {"access":…,"refresh":…} sealed under the vault key with the
// stored-tokens label, so the pair survives a restart and is usable only while the
// vault is unlocked.
//
// Reading accepts an object with both keys (other keys ignored, a key twice or a
// missing key refused) or an array of exactly two strings (access, then refresh);
// only white space may follow. Reader errors name "struct StoredTokens" and end with
// " at line L column C".
//
// The caller holds the state lock around `load_tokens` and `store_tokens`. Errors are
// the sentences the page shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/base/secret.h"
#include "core/vault/store.h"

namespace tarnwell::app {

// The two texts are overwritten with zeros when the record is dropped.
struct StoredTokens final {
  std::string access;
  std::string refresh;

  StoredTokens() = default;
  StoredTokens(std::string a, std::string r) : access(std::move(a)), refresh(std::move(r)) {}
  StoredTokens(StoredTokens&& other) noexcept : access(std::move(other.access)), refresh(std::move(other.refresh)) {
    other.wipe();
  }
  StoredTokens& operator=(StoredTokens&& other) noexcept {
    if (this != &other) {
      wipe();
      access = std::move(other.access);
      refresh = std::move(other.refresh);
      other.wipe();
    }
    return *this;
  }
  StoredTokens(const StoredTokens&) = delete;
  StoredTokens& operator=(const StoredTokens&) = delete;
  ~StoredTokens() { wipe(); }

  void wipe() {
    wipe_string(access);
    wipe_string(refresh);
  }
};

// The record's plaintext form (compact JSON, "access" then "refresh").
[[nodiscard]] std::string write_stored_tokens(std::string_view access, std::string_view refresh);
// The reader described above. Error: the reader's message.
[[nodiscard]] Result<StoredTokens, std::string> read_stored_tokens(std::string_view text);

// No row: nullopt. Errors: the store's sentence, "decryption failed (wrong key or
// corrupted data)", or the reader's message.
[[nodiscard]] Result<std::optional<StoredTokens>, std::string> load_tokens(Database& db, const Key32& vault_key);

// Seals the pair and inserts or replaces "tokens". Errors: "encryption failed" or the
// store's sentence.
[[nodiscard]] Status<std::string> store_tokens(Database& db, const Key32& vault_key, std::string_view access,
                                               std::string_view refresh);

}  // namespace tarnwell::app
