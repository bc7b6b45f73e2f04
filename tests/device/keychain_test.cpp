// The Secret Service keychain for real: a private gnome-keyring (run-with-keyring.sh),
// and a process without any session bus.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/device/device_identity.h"
#include "core/device/secret_service_keychain.h"

namespace tarnwell {
namespace {

std::vector<std::uint8_t> bytes(std::size_t n, std::uint8_t v) { return std::vector<std::uint8_t>(n, v); }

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
