// The Secret Service keychain for real: a private gnome-keyring (run-with-keyring.sh),
// and a process without any session bus.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/device/device_identity.h"
#include "core/device/secret_service_keychain.h"

namespace tarnwell {
namespace {

std::vector<std::uint8_t> bytes(std::size_t n, std::uint8_t v) { return std::vector<std::uint8_t>(n, v); }

// Counts the stores that reach the keychain underneath.
class CountingKeychain final : public Keychain {
 public:
  KeychainLookup lookup(std::string_view service, std::string_view account) override {
    return inner_.lookup(service, account);
  }
  Status<std::string> store(std::string_view service, std::string_view account,
                            std::span<const std::uint8_t> data) override {
    ++stores;
    return inner_.store(service, account, data);
  }
  int stores = 0;

 private:
  SecretServiceKeychain inner_;
};

struct ObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};

// The default collection of the private keyring, which the tests lock and unlock.
class DefaultCollection {
 public:
  DefaultCollection() {
    service_.reset(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr));
    if (service_) {
      collection_.reset(secret_collection_for_alias_sync(static_cast<SecretService*>(service_.get()), "default",
                                                         SECRET_COLLECTION_NONE, nullptr, nullptr));
    }
  }
  [[nodiscard]] bool found() const { return collection_ != nullptr; }
  [[nodiscard]] const char* path() const { return g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection_.get())); }

  // The Secret Service's own Lock call: no prompt is involved.
  bool lock() {
    GList objects{collection_.get(), nullptr, nullptr};
    return secret_service_lock_sync(static_cast<SecretService*>(service_.get()), &objects, nullptr, nullptr,
                                    nullptr) == 1;
  }
  // Unlocking through the Secret Service would prompt, and this bus has no prompter:
  // gnome-keyring's own call takes the keyring's password instead, which is "\n" as
  // run-with-keyring.sh feeds it (`echo ""`).
  bool unlock() {
    std::unique_ptr<GDBusConnection, ObjectUnref> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus) return false;
    std::unique_ptr<GVariant, VariantUnref> opened(g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
        "OpenSession", g_variant_new("(sv)", "plain", g_variant_new_string("")), nullptr, G_DBUS_CALL_FLAGS_NONE,
        5000, nullptr, nullptr));
    if (!opened) return false;
    const gchar* session = nullptr;
    GVariant* output = nullptr;
    g_variant_get(opened.get(), "(v&o)", &output, &session);
    g_variant_unref(output);
    const char password[] = "\n";
    GVariant* secret = g_variant_new("(o@ay@ays)", session,
                                     g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
                                     g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password, 1, 1), "text/plain");
    std::unique_ptr<GVariant, VariantUnref> unlocked(g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
        "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
        g_variant_new("(o@(oayays))", path(), secret), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr));
    return unlocked != nullptr;
  }

 private:
  std::unique_ptr<void, ObjectUnref> service_;
  std::unique_ptr<void, ObjectUnref> collection_;
};

TEST(SecretServiceKeychain, StoresLooksUpAndReplacesBinaryEntries) {
  SecretServiceKeychain keychain;
  EXPECT_TRUE(std::holds_alternative<KeychainNotFound>(keychain.lookup("com.example.test", "nobody")));

  std::vector<std::uint8_t> data = bytes(32, 0);
  data[5] = 0x80;  // not text: a NUL first and a byte that is not UTF-8
  ASSERT_TRUE(keychain.store("com.example.test", "a", data).ok());
  auto found = keychain.lookup("com.example.test", "a");
  ASSERT_TRUE(std::holds_alternative<SecretBytes>(found));
  const auto& got = std::get<SecretBytes>(found);
  EXPECT_EQ(std::vector<std::uint8_t>(got.data(), got.data() + got.size()), data);
  // Another account or service is another entry.
  EXPECT_TRUE(std::holds_alternative<KeychainNotFound>(keychain.lookup("com.example.test", "b")));
  EXPECT_TRUE(std::holds_alternative<KeychainNotFound>(keychain.lookup("com.example.other", "a")));

  ASSERT_TRUE(keychain.store("com.example.test", "a", bytes(3, 9)).ok());
  EXPECT_EQ(std::get<SecretBytes>(keychain.lookup("com.example.test", "a")).size(), 3u);
}

TEST(SecretServiceKeychain, DeviceKeyIsMadeOnceAndFoundByAnyAsciiCase) {
  SecretServiceKeychain keychain;
  auto first = load_or_create_device_key(keychain, "Ada@Example.COM");
  ASSERT_TRUE(first.ok()) << first.error().message();
  auto again = load_or_create_device_key(keychain, "ada@example.com");
  ASSERT_TRUE(again.ok());
  EXPECT_TRUE(first->secret_key == again->secret_key);
  EXPECT_EQ(first->public_key, again->public_key);
  EXPECT_EQ(first->public_key, public_key_from_secret(again->secret_key));

  // An entry that is not 32 bytes is never used nor replaced.
  for (std::size_t n : {31u, 33u}) {
    const std::string email = "len" + std::to_string(n) + "@example.com";
    ASSERT_TRUE(keychain.store(kKeychainService, device_key_account(email), bytes(n, 1)).ok());
    auto r = load_or_create_device_key(keychain, email);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message(), "the stored device key is not usable");
    EXPECT_EQ(std::get<SecretBytes>(keychain.lookup(kKeychainService, device_key_account(email))).size(), n);
  }
}

// Reading from a keyring that stays locked (its unlock prompt cannot be shown here, as
// when the user dismisses it) is a keystore failure: the stored device key is neither
// taken for missing nor replaced, and it is there unchanged once the keyring opens.
TEST(SecretServiceKeychain, ALockedKeyringIsAFailureNotAMissingEntry) {
  CountingKeychain keychain;
  auto first = load_or_create_device_key(keychain, "locked@example.com");
  ASSERT_TRUE(first.ok()) << first.error().message();
  ASSERT_EQ(keychain.stores, 1);

  DefaultCollection collection;
  ASSERT_TRUE(collection.found());
  ASSERT_TRUE(collection.lock());
  // Opened again however the test ends: the later tests use the same keyring.
  const auto reopen = [](DefaultCollection* c) { EXPECT_TRUE(c->unlock()); };
  std::unique_ptr<DefaultCollection, decltype(reopen)> locked(&collection, reopen);

  const auto found = keychain.lookup(kKeychainService, device_key_account("locked@example.com"));
  EXPECT_TRUE(std::holds_alternative<KeychainFailure>(found));
  if (std::holds_alternative<KeychainFailure>(found)) {
    EXPECT_EQ(std::get<KeychainFailure>(found).text, "the keyring is locked");
  }
  auto again = load_or_create_device_key(keychain, "locked@example.com");
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message(), "the system keystore is unavailable: the keyring is locked");
  EXPECT_EQ(keychain.stores, 1) << "a device key was stored over the locked one";
  // No entry at all is still no entry, locked or not.
  EXPECT_TRUE(std::holds_alternative<KeychainNotFound>(keychain.lookup(kKeychainService, "device-key:nobody")));

  locked.reset();
  auto after = load_or_create_device_key(keychain, "locked@example.com");
  ASSERT_TRUE(after.ok()) << after.error().message();
  EXPECT_TRUE(after->secret_key == first->secret_key);
  EXPECT_EQ(keychain.stores, 1);
}

TEST(NoSecretService, EveryCallIsAKeystoreFailure) {
  SecretServiceKeychain keychain;
  EXPECT_TRUE(std::holds_alternative<KeychainFailure>(keychain.lookup("com.example.test", "a")));
  auto r = load_or_create_device_key(keychain, "ada@example.com");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, DeviceKeyError::Kind::Keystore);
  EXPECT_EQ(r.error().message().rfind("the system keystore is unavailable: ", 0), 0u) << r.error().message();
  EXPECT_GT(r.error().message().size(), std::string("the system keystore is unavailable: ").size());
}

}  // namespace
}  // namespace tarnwell
