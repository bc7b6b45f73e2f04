#include "core/device/secret_service_keychain.h"

#include <libsecret/secret.h>

#include <cstring>
#include <memory>
#include <string>

namespace tarnwell {
namespace {

const SecretSchema* schema() {
  // Both attributes are strings; entries are matched by them, not by the schema name.
  static const SecretSchema s = {
      "com.kelmora.tarnwell.DeviceKey",
      SECRET_SCHEMA_DONT_MATCH_NAME,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

struct ErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};
struct ValueUnref {
  void operator()(SecretValue* v) const { secret_value_unref(v); }
};

struct TableUnref {
  void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct ItemListFree {
  void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};

std::string describe(const GError* error, const char* fallback) {
  return error != nullptr && error->message != nullptr ? std::string(error->message) : std::string(fallback);
}

}  // namespace

KeychainLookup SecretServiceKeychain::lookup(std::string_view service, std::string_view account) {
  const std::string s(service), a(account);
  GError* raw_error = nullptr;
  std::unique_ptr<SecretValue, ValueUnref> value(secret_password_lookup_binary_sync(
      schema(), nullptr, &raw_error, "service", s.c_str(), "account", a.c_str(), nullptr));
  std::unique_ptr<GError, ErrorFree> error(raw_error);
  if (error) return KeychainFailure{describe(error.get(), "lookup failed")};
  if (!value) {
    // libsecret answers "no value, no error" both for no entry and for an entry whose
    // keyring stayed locked (its unlock prompt dismissed, or no prompter to show it).
    // A search that neither unlocks nor loads secrets lists locked entries too.
    // (secret_password_search_sync would do, but it leaks a little on every item found.)
    std::unique_ptr<GHashTable, TableUnref> attributes(
        secret_attributes_build(schema(), "service", s.c_str(), "account", a.c_str(), nullptr));
    raw_error = nullptr;
    std::unique_ptr<GList, ItemListFree> items(
        secret_service_search_sync(nullptr, schema(), attributes.get(), SECRET_SEARCH_ALL, nullptr, &raw_error));
    std::unique_ptr<GError, ErrorFree> search_error(raw_error);
    if (search_error) return KeychainFailure{describe(search_error.get(), "search failed")};
    if (items) return KeychainFailure{"the keyring is locked"};
    return KeychainNotFound{};
  }
  gsize length = 0;
  const gchar* bytes = secret_value_get(value.get(), &length);
  SecretBytes out(length);
  if (length > 0) std::memcpy(out.data(), bytes, length);
  return out;
}

Status<std::string> SecretServiceKeychain::store(std::string_view service, std::string_view account,
                                                 std::span<const std::uint8_t> data) {
  const std::string s(service), a(account);
  const std::string label = "Tarnwell device key (" + a + ")";
  // libsecret copies the bytes into its own secure memory, which it wipes when freed.
  std::unique_ptr<SecretValue, ValueUnref> value(secret_value_new(
      reinterpret_cast<const gchar*>(data.data()), static_cast<gssize>(data.size()), "application/octet-stream"));
  GError* raw_error = nullptr;
  const gboolean stored = secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                            value.get(), nullptr, &raw_error, "service", s.c_str(),
                                                            "account", a.c_str(), nullptr);
  std::unique_ptr<GError, ErrorFree> error(raw_error);
  if (!stored || error) return fail(describe(error.get(), "the entry could not be stored"));
  return {};
}

}  // namespace tarnwell
