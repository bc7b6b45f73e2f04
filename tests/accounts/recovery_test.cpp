// recover_account through the command table, against the stand-in server and a
// recovery package made the way an organisation's recovery administrator makes one:
// the whole road, its refusals with their sentences, and the local wipe.
#include <cctype>

#include "core/crypto/account_rules.h"
#include "core/crypto/keys.h"
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

// Builds the recover_account arguments; the server URL comes along because the device may hold no
// account yet.
json recover_args(const std::string& server, const std::string& email, const std::string& code,
                  const std::string& password) {
  return {{"serverUrl", server}, {"email", email}, {"recoveryCode", code}, {"newPassword", password}};
}

// The recovery ticket of a code, as the client derives it.
std::string ticket_of(const std::string& code) {
  // The code is normalised first, so the ticket is the one the client derives from the same code,
  // and it is encoded as base64 text, the form in which the server is planted.
  const SecretBytes normalised = normalize_recovery_code(code);
  return base64_encode(derive_recovery_ticket(normalised.span())->span());
}

// Returns the unlocked vault key as base64, or an empty string when the device holds no keys, so
// tests can compare keys across calls as strings.
std::string key_bytes(Device& device) {
  auto g = lock_state(device.state());
  if (!g->keys) return "";
  return base64_encode(g->keys->vault_key.span());
}

// Like key_bytes for the sharing key; empty when there are no keys or no sharing key.
std::string sharing_key_bytes(Device& device) {
  auto g = lock_state(device.state());
  if (!g->keys || !g->keys->sharing_key) return "";
  return base64_encode(g->keys->sharing_key->span());
}

// Walks the whole recovery: the member escrows its vault key with the tenant's recovery
// administrator at sign-in, the server issues a code, and a new device recovers with that code
// typed loosely. It ends unlocked with the old items and fresh kdf figures, its new password works
// offline and on other devices, and the code works only once.
TEST_F(AccountsTest, RecoverThroughTheOrganisationsRecoveryAdministrator) {
  const std::string tenant = server_.add_tenant("Org");
  plant("lost@example.com", "forgotten password");
  plant("boss@example.com", "boss password 1");
  server_.add_tenant_member(tenant, "lost@example.com");
  server_.set_recovery_administrator(tenant, "boss@example.com");

  // The first device escrows the vault key with the administrator while signing in.
  Device first;
  // recoveryEscrowed in the sign-in status shows the escrow happened before the code is issued.
  EXPECT_EQ(first.sign_in("login", url(), "lost@example.com", "forgotten password")["recoveryEscrowed"],
            true);
  first.save_item("item-1", "written before the recovery");
  first.ok("sync_now");
  const auto code = server_.issue_recovery_code("lost@example.com");
  ASSERT_TRUE(code.has_value());

  // Typed with blanks for dashes, in lower case, the address with blanks around it.
  std::string typed = *code;
  // Each dash becomes a blank and each letter lower case, so the recovery must accept the code
  // whatever its separators and case.
  for (char& ch : typed)
    ch = ch == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  Device device;
  server_.clear_requests();
  // The address has two leading blanks and a trailing tab, and the claim body checked below must
  // carry it without them.
  const json status = device.ok("recover_account",
                                recover_args(url(), "  lost@example.com\t", typed, "a brand new password"));
  EXPECT_EQ(status["state"], "unlocked");
  EXPECT_EQ(status["email"], "lost@example.com");
  EXPECT_EQ(status["hasKeypair"], true);
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/recovery/claim"), 1);
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/recovery/complete"), 1);
  // The claim request's body must hold the address as a quoted string with the surrounding blanks
  // gone.
  for (const auto& r : server_.requests()) {
    if (r.target == "/api/v1/auth/recovery/claim") {
      EXPECT_NE(r.body.find("\"lost@example.com\""), std::string::npos) << r.body;
    }
  }
  EXPECT_EQ(device.item_name("item-1"), "written before the recovery");
  const json kdf = json::parse(*device.meta("kdf"));
  EXPECT_EQ(kdf["memoryKiB"], 65536);
  EXPECT_EQ(kdf["iterations"], 3);
  EXPECT_EQ(kdf["parallelism"], 4);
  // Recovery records the server both as the account's server and as the last server used.
  EXPECT_EQ(*device.meta("server_url"), *device.meta("last_server"));
  EXPECT_EQ(base64_encode(bytes_of(*device.meta("wrapped_vault_key"))),
            server_.account("lost@example.com")->wrapped_vault_key);
  // Once the completion succeeds, the server holds no pending recovery for the account.
  EXPECT_FALSE(server_.recovery_pending("lost@example.com"));

  // Offline unlock with the new password.
  device.lock();
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", "a brand new password"}})["state"], "unlocked");

  // A second device signs in with the new password and reads the same items; the old
  // password is gone.
  Device second;
  EXPECT_EQ(second.sign_in_error("login", url(), "lost@example.com", "forgotten password"),
            "invalid email or master password");
  second.sign_in("login", url(), "lost@example.com", "a brand new password");
  EXPECT_EQ(second.item_name("item-1"), "written before the recovery");

  // The code worked once.
  Device again;
  // Reusing the exact code, even when typed correctly, gets the same sentence as a wrong code.
  EXPECT_EQ(
      again.err("recover_account", recover_args(url(), "lost@example.com", *code, "yet another password")),
      "that recovery code is not valid, or it has already been used");
}

// Each case plants a recovery for a fresh account, either made from the code (Code) or as a
// ticket, kdf record and wrapped copy given directly (Raw), so the server can answer with figures
// or bytes that a package made from the code could not have. It then checks the sentence and the
// number of completion requests.
TEST_F(AccountsTest, RecoverAccountRefusals) {
  enum class Package { Code, Raw };
  struct Case {
    const char* what;
    Package package;
    test_server::Kdf kdf;
    std::string wrapped;  // for Raw packages
    std::string typed_code;
    std::string password;
    json policies;
    std::optional<test_server::Fault> fault;
    std::string expected;  // "" = recovers
    int completions;
  };
  const std::string code = "ABCD-EFGH-2345-6789";
  const std::string good = "a new password";
  // The figures 16384 KiB, 2 passes and 1 lane are each the lowest the cases below accept, which
  // keeps every derivation quick; with keeps this salt and varies only the numbers.
  const test_server::Kdf cheap{base64_encode(random_bytes(16)), 16384, 2, 1};
  const auto with = [&](std::uint32_t m, std::uint32_t t, std::uint32_t p) {
    return test_server::Kdf{cheap.salt, m, t, p};
  };
  const std::string random_copy = base64_encode(random_bytes(72));
  // Each range case goes one step past an end: 16383 or 1048577 KiB, 1 or 101 passes, 0 or 17
  // lanes are each refused as key derivation failed before any completion request. The base64 case
  // expects the decoder's own message unchanged.
  const std::vector<Case> cases = {
      {"wrong code typed", Package::Code, cheap, "", "ABCD-EFGH-2345-6780", good, nullptr, std::nullopt,
       "that recovery code is not valid, or it has already been used", 0},
      {"claim fails", Package::Code, cheap, "", code, good, nullptr,
       test_server::Fault{"POST", "/auth/recovery/claim", 500, "down"}, "server error: HTTP 500: down", 0},
      {"copy that does not open with the code", Package::Raw, cheap, random_copy, code, good, nullptr,
       std::nullopt, "that recovery code is not valid", 0},
      {"claim salt not base64", Package::Raw, test_server::Kdf{"!!", 16384, 2, 1}, random_copy, code, good,
       nullptr, std::nullopt, "server error: bad salt encoding", 0},
      {"claim memory below range", Package::Raw, with(16383, 2, 1), random_copy, code, good, nullptr,
       std::nullopt, "key derivation failed", 0},
      {"claim memory above range", Package::Raw, with(1048577, 100, 16), random_copy, code, good, nullptr,
       std::nullopt, "key derivation failed", 0},
      {"claim with one pass", Package::Raw, with(16384, 1, 1), random_copy, code, good, nullptr, std::nullopt,
       "key derivation failed", 0},
      {"claim with 101 passes", Package::Raw, with(16384, 101, 1), random_copy, code, good, nullptr,
       std::nullopt, "key derivation failed", 0},
      {"claim with no lanes", Package::Raw, with(16384, 2, 0), random_copy, code, good, nullptr, std::nullopt,
       "key derivation failed", 0},
      {"claim with 17 lanes", Package::Raw, with(16384, 2, 17), random_copy, code, good, nullptr,
       std::nullopt, "key derivation failed", 0},
      {"copy not base64", Package::Raw, cheap, "not base64!", code, good, nullptr, std::nullopt,
       base64_decode("not base64!").error().message(), 0},
      {"9 characters, default minimum", Package::Code, cheap, "", code, "123456789", nullptr, std::nullopt,
       "master password must be at least 10 characters", 0},
      {"policy minimum 12",
       Package::Code,
       cheap,
       "",
       code,
       "abcdefghij",
       {{"minMasterPasswordLength", 12}},
       std::nullopt,
       "master password must be at least 12 characters",
       0},
      {"prelogin fails: defaults",
       Package::Code,
       cheap,
       "",
       code,
       "abcdefghij",
       {{"minMasterPasswordLength", 12}},
       test_server::Fault{"POST", "/auth/prelogin", 500, "down"},
       "",
       1},
      {"completion refused", Package::Code, cheap, "", code, good, nullptr,
       test_server::Fault{"POST", "/auth/recovery/complete", 401, "withdrawn"},
       "that recovery code is no longer valid", 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A fresh address per case (rec0, rec1, and so on) keeps each planted recovery apart.
    const std::string email = "rec" + std::to_string(n++) + "@example.com";
    plant(email, "old password");
    switch (c.package) {
      case Package::Code:
        // Code packages are made from the account's real vault key, so they open with the code;
        // Raw ones carry random bytes or malformed fields that lead to each refusal.
        ASSERT_TRUE(server_.plant_recovery_code(email, code, vault_key_of(email), c.kdf)) << c.what;
        break;
      case Package::Raw:
        server_.plant_recovery(email, ticket_of(code), c.kdf, c.wrapped);
        break;
    }
    // In the prelogin-failure case the policy of 12 goes unseen and the default minimum of 10 lets
    // abcdefghij through, so that recovery completes.
    server_.set_policies(c.policies);
    server_.clear_faults();
    if (c.fault) server_.inject(*c.fault);
    server_.clear_requests();

    Device device;
    Reply r = device.call("recover_account", recover_args(url(), email, c.typed_code, c.password));
    EXPECT_EQ(requests_to("POST", "/api/v1/auth/recovery/complete"), c.completions) << c.what;
    if (c.expected.empty()) {
      EXPECT_TRUE(r.ok) << c.what << ": " << r.body;
      EXPECT_EQ(device.state_name(), "unlocked") << c.what;
      continue;
    }
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.body, c.expected) << c.what;
    // A refusal, before or after the completion request, leaves the new device with no meta rows,
    // no account and no session.
    EXPECT_TRUE(device.meta_keys().empty()) << c.what;
    EXPECT_EQ(device.state_name(), "no_account") << c.what;
    EXPECT_FALSE(lock_state(device.state())->session) << c.what;
  }
}

// Recovering on a device that holds an account keeps its local data only when the stored address
// equals the recovered one up to ASCII case; otherwise its meta settings, unpushed items and keys
// are wiped. The third case differs only in the case of a non-ASCII letter, and that counts as
// another account.
TEST_F(AccountsTest, RecoveryWipesOnlyAnotherAccountsDataAndKeys) {
  struct Case {
    const char* what;
    std::string recovered;     // the account recovered, as the server writes it
    std::string signed_in;     // the account this device holds
    std::string login_typed;   // as the device typed it at login
    std::string stored_email;  // written over "email" when not empty
    bool wiped;
  };
  const std::vector<Case> cases = {
      {"same address, other ASCII case", "owner1@example.com", "owner1@example.com", "OWNER1@Example.COM", "",
       false},
      {"another account", "owner2@example.com", "other2@example.com", "other2@example.com", "", true},
      {"a non-ASCII letter in other case", "\xC3\xA9va3@example.com", "\xC3\xA9va3@example.com",
       "\xC3\xA9va3@example.com", "\xC3\x89va3@example.com", true},
  };
  const std::string code = "WIPE-TEST-CODE";
  for (const Case& c : cases) {
    plant(c.recovered, "recovered password");
    if (c.signed_in != c.recovered) plant(c.signed_in, "signed-in password");
    Device device;
    device.sign_in("login", url(), c.login_typed,
                   c.signed_in == c.recovered ? "recovered password" : "signed-in password");
    device.save_item("local-only", "not yet pushed");
    {
      auto g = lock_state(device.state());
      // auto_lock_minutes is a local setting that a wipe removes and a kept account retains.
      ASSERT_TRUE(set_meta_text(*g->db, "auto_lock_minutes", "7").ok());
      if (!c.stored_email.empty()) {
        // Overwriting the stored address makes it differ from the recovered one only in the case
        // of a non-ASCII letter.
        ASSERT_TRUE(set_meta_text(*g->db, "email", c.stored_email).ok());
      }
    }
    const std::string vault_before = key_bytes(device);
    const std::string sharing_before = sharing_key_bytes(device);
    ASSERT_FALSE(sharing_before.empty()) << c.what;
    ASSERT_TRUE(server_.plant_recovery_code(c.recovered, code, vault_key_of(c.recovered))) << c.what;

    const json status =
        device.ok("recover_account", recover_args(url(), c.recovered, code, "a new password"));
    EXPECT_EQ(status["email"], c.recovered) << c.what;
    // The address is stored in the server's form, not as it was typed at login.
    EXPECT_EQ(*device.meta("email"), c.recovered) << c.what << ": the server's form is stored";
    EXPECT_EQ(device.meta("auto_lock_minutes").has_value(), !c.wiped) << c.what;
    EXPECT_EQ(device.item_name("local-only"), c.wiped ? "" : "not yet pushed") << c.what;
    EXPECT_EQ(device.meta("last_server"), device.meta("server_url")) << c.what;
    // Wiped or not, the device ends up holding the recovered account's vault key.
    EXPECT_EQ(key_bytes(device), vault_key_of(c.recovered)) << c.what;
    if (c.signed_in != c.recovered) {
      // The other account's keys are gone with its data.
      EXPECT_NE(key_bytes(device), vault_before) << c.what;
      EXPECT_NE(sharing_key_bytes(device), sharing_before) << c.what;
    }
  }
}

// A trigger makes the tokens row fail during recovery; the wipe of the signed-in account and the
// recovered account's new rows must roll back together, leaving the old account's address, kdf
// record, key, unpushed item and password in place.
TEST_F(AccountsTest, RecoveryWritesItsWipeAndRowsInOneTransaction) {
  plant("kept@example.com", "kept password");
  plant("recovered@example.com", "lost password");
  Device device;
  device.sign_in("login", url(), "kept@example.com", "kept password");
  device.save_item("local-only", "survives the failed recovery");
  const std::string vault_before = key_bytes(device);
  const auto kdf_before = device.meta("kdf");
  {
    auto g = lock_state(device.state());
    ASSERT_TRUE(
        g->db
            ->exec("CREATE TEMP TRIGGER fail_tokens_update BEFORE UPDATE ON meta WHEN NEW.key = 'tokens' "
                   "BEGIN SELECT RAISE(ABORT, 'injected write failure'); END;"
                   "CREATE TEMP TRIGGER fail_tokens_insert BEFORE INSERT ON meta WHEN NEW.key = 'tokens' "
                   "BEGIN SELECT RAISE(ABORT, 'injected write failure'); END;")
            .ok());
  }
  ASSERT_TRUE(server_.plant_recovery_code("recovered@example.com", "CODE-0001",
                                          vault_key_of("recovered@example.com")));
  const std::string answer = device.err(
      "recover_account", recover_args(url(), "recovered@example.com", "CODE-0001", "a new password"));
  EXPECT_EQ(answer.rfind("database error: ", 0), 0u) << answer;
  EXPECT_NE(answer.find("injected write failure"), std::string::npos) << answer;

  // Nothing of the wipe or the new rows stayed; the device still holds its own account.
  EXPECT_EQ(*device.meta("email"), "kept@example.com");
  EXPECT_EQ(device.meta("kdf"), kdf_before);
  EXPECT_EQ(key_bytes(device), vault_before);
  EXPECT_EQ(device.item_name("local-only"), "survives the failed recovery");
  device.lock();
  // Unlocking with the old password shows the kdf record and wrapped key on disk still belong to
  // the kept account.
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", "kept password"}})["state"], "unlocked");
}

}  // namespace
}  // namespace tarnwell::app
