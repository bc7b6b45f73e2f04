// Device identity: the device key kept in a keychain (an in-memory fake here; the
// Secret Service itself is tested in keychain_test.cpp) and the device name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/device/device_identity.h"

namespace tarnwell {
namespace {

// Stands in for the system keychain with an in-memory map keyed by "service|account". A set
// lookup_failure or store_failure is returned before the map is read or written, so a failed store
// never changes entries. The lookups counter records every call, including failed ones.
class FakeKeychain final : public Keychain {
 public:
  KeychainLookup lookup(std::string_view service, std::string_view account) override {
    ++lookups;
    if (lookup_failure) return KeychainFailure{*lookup_failure};
    auto it = entries.find(key(service, account));
    if (it == entries.end()) return KeychainNotFound{};
    // Returns a copy of the stored bytes, so callers can't alter the map through the result.
    return SecretBytes(std::span<const std::uint8_t>(it->second));
  }
  Status<std::string> store(std::string_view service, std::string_view account,
                            std::span<const std::uint8_t> data) override {
    if (store_failure) return fail(*store_failure);
    entries[key(service, account)] = std::vector<std::uint8_t>(data.begin(), data.end());
    return {};
  }
  // The key is built the same way for every test. Tests that prefill an entry use this function so
  // they hit the slot the code under test reads.
  static std::string key(std::string_view service, std::string_view account) {
    return std::string(service) + "|" + std::string(account);
  }

  std::map<std::string, std::vector<std::uint8_t>> entries;
  std::optional<std::string> lookup_failure, store_failure;
  int lookups = 0;
};

// Only ASCII A–Z is lowered. The two UTF-8 bytes of É pass unchanged, so "Émile" and "émile" give
// different accounts.
TEST(DeviceKey, AccountNameFoldsOnlyAsciiLetters) {
  EXPECT_EQ(device_key_account("Ada.Lovelace@Example.COM"), "device-key:ada.lovelace@example.com");
  EXPECT_EQ(device_key_account("\xC3\x89mile@x.fr"), "device-key:\xC3\x89mile@x.fr");  // É stays
}

// The key is stored once under the folded account. Looking up the same address in other letter
// case finds that entry without writing another. A different address gets its own key.
TEST(DeviceKey, CreatedOnceThenReusedForTheSameAddressInAnyAsciiCase) {
  FakeKeychain keychain;
  auto made = load_or_create_device_key(keychain, "Ada@Example.com");
  ASSERT_TRUE(made.ok());
  ASSERT_EQ(keychain.entries.size(), 1u);
  const auto& stored = keychain.entries.begin()->second;
  EXPECT_EQ(keychain.entries.begin()->first, "com.kelmora.tarnwell|device-key:ada@example.com");
  // The stored entry is exactly the 32 raw secret bytes, and the public half is derived from them
  // rather than stored.
  EXPECT_EQ(std::vector<std::uint8_t>(made->secret_key.data(), made->secret_key.data() + 32), stored);
  EXPECT_EQ(made->public_key, public_key_from_secret(made->secret_key));

  auto loaded = load_or_create_device_key(keychain, "ADA@EXAMPLE.COM");
  ASSERT_TRUE(loaded.ok());
  EXPECT_TRUE(loaded->secret_key == made->secret_key);
  EXPECT_EQ(keychain.entries.size(), 1u);

  auto other = load_or_create_device_key(keychain, "bo@example.com");
  ASSERT_TRUE(other.ok());
  EXPECT_FALSE(other->secret_key == made->secret_key);
}

TEST(DeviceKey, FailuresAndUnusableEntries) {
  struct Row {
    const char* what;
    std::optional<std::vector<std::uint8_t>> entry;
    std::optional<std::string> lookup_failure, store_failure;
    std::string sentence;
  };
  // The first three rows prefill a slot whose length is not 32. The last two leave it empty and
  // make the keychain fail on lookup or on the store that follows a miss.
  const std::vector<Row> rows = {
      {"31 bytes", std::vector<std::uint8_t>(31, 1), {}, {}, "the stored device key is not usable"},
      {"33 bytes", std::vector<std::uint8_t>(33, 1), {}, {}, "the stored device key is not usable"},
      {"empty entry", std::vector<std::uint8_t>{}, {}, {}, "the stored device key is not usable"},
      {"lookup fails", {}, "the keyring is locked", {}, "the system keystore is unavailable: the keyring is locked"},
      {"store fails", {}, {}, "access denied", "the system keystore is unavailable: access denied"},
  };
  for (const Row& r : rows) {
    FakeKeychain keychain;
    const std::string slot = FakeKeychain::key(kKeychainService, "device-key:ada@example.com");
    if (r.entry) keychain.entries[slot] = *r.entry;
    keychain.lookup_failure = r.lookup_failure;
    keychain.store_failure = r.store_failure;
    // Running twice shows the first failure left no usable entry behind. A replaced entry or a
    // half-done store would make the second attempt succeed.
    for (int attempt = 0; attempt < 2; ++attempt) {
      auto result = load_or_create_device_key(keychain, "ada@example.com");
      ASSERT_FALSE(result.ok()) << r.what;
      EXPECT_EQ(result.error().message(), r.sentence) << r.what;
    }
    // An unusable entry is never replaced; a failed store leaves nothing behind.
    if (r.entry) {
      EXPECT_EQ(keychain.entries.at(slot), *r.entry) << r.what;
    } else {
      // With a lookup failure no store is attempted. With a store failure the fake writes nothing.
      // Either way the map stays empty.
      EXPECT_TRUE(keychain.entries.empty()) << r.what;
    }
  }
}

// Sets (or unsets, with nullopt) environment variables for one test and restores them.
class ScopedEnv {
 public:
  // Only the first set of a name records its original value. Calling set again for the same
  // variable inside a loop still restores the value from before the test.
  void set(const char* name, std::optional<std::string> value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Restores every touched variable. Values that were unset before are unset again, not set to
  // empty.
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // nullopt records that the variable was absent.
  std::map<std::string, std::optional<std::string>> saved_;
};

class DeviceName : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the folder from clashing with other test processes running at the same
    // time.
    dir_ = std::filesystem::temp_directory_path() / ("tarnwell-hostname-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // PATH holds only this folder, so the only `hostname` that can be found is the script written
    // here. The script's "#!/bin/sh" line names the shell by absolute path, so it still runs.
    env_.set("PATH", dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A `hostname` on PATH that runs this shell script body.
  void hostname_script(const std::string& body) {
    const auto path = dir_ / "hostname";
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    // The script must be executable, or it would not be run as the hostname command.
    chmod(path.c_str(), 0755);
  }

  ScopedEnv env_;
  std::filesystem::path dir_;
};

TEST_F(DeviceName, EnvironmentFirstThenTheCommand) {
  struct Row {
    const char* what;
    std::optional<std::string> computername, hostname_var;
    std::optional<std::string> script;  // nullopt: no hostname command at all
    std::string label;
  };
  // The labels show the order: COMPUTERNAME when it is non-blank UTF-8, then HOSTNAME, then the
  // command's standard output. A trailing ".local" is removed repeatedly, but only in lower case.
  // Unicode blanks are trimmed. An unusable result gives "Unknown computer". Every label ends in "
  // (linux)".
  const std::vector<Row> rows = {
      {"COMPUTERNAME as set, leading blank kept", " studio", "box", "printf other", " studio (linux)"},
      {"HOSTNAME when COMPUTERNAME is blank", "  \t", "box", "printf other", "box (linux)"},
      {"COMPUTERNAME that is not UTF-8", "\xFF\xFE", "box", "printf other", "box (linux)"},
      {"command when both are blank or unset", "   ", std::nullopt, "printf 'myhost.local\\n'", "myhost (linux)"},
      {".local removed repeatedly", std::nullopt, std::nullopt, "printf '  myhost.local.local \\n'",
       "myhost (linux)"},
      {"upper-case .LOCAL stays", std::nullopt, std::nullopt, "printf myhost.LOCAL", "myhost.LOCAL (linux)"},
      {"Unicode blanks trimmed", std::nullopt, std::nullopt, "printf '\\302\\240myhost\\302\\240'", "myhost (linux)"},
      {"exit status ignored, error output not used", std::nullopt, std::nullopt,
       "printf host; echo noise >&2; exit 3", "host (linux)"},
      {"only .local", std::nullopt, std::nullopt, "printf '.local\\n'", "Unknown computer (linux)"},
      {"blank output", std::nullopt, std::nullopt, "printf '  \\n'", "Unknown computer (linux)"},
      {"output that is not UTF-8", std::nullopt, std::nullopt, "printf '\\377host'", "Unknown computer (linux)"},
      {"no command on PATH", std::nullopt, std::nullopt, std::nullopt, "Unknown computer (linux)"},
  };
  for (const Row& r : rows) {
    env_.set("COMPUTERNAME", r.computername);
    env_.set("HOSTNAME", r.hostname_var);
    // The script from the previous row is removed first, so rows without one really have no
    // command.
    std::filesystem::remove(dir_ / "hostname");
    if (r.script) hostname_script(*r.script);
    EXPECT_EQ(device_name(), r.label) << r.what;
  }
}

TEST_F(DeviceName, ACommandThatNeverFinishesIsGivenUpOn) {
  env_.set("COMPUTERNAME", std::nullopt);
  env_.set("HOSTNAME", std::nullopt);
  // exec makes the shell itself the sleeping process. device_name must stop waiting on its own and
  // fall back to the unknown label rather than block for 60 seconds.
  hostname_script("exec /bin/sleep 60");
  EXPECT_EQ(device_name(), "Unknown computer (linux)");
}

}  // namespace
}  // namespace tarnwell
