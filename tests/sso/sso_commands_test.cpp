// Single sign-on against the stand-in server, which plays the identity provider
// (tests/sso/sso_fixture.h has the scripted browser and the in-memory keychain).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/state/auto_lock.h"
#include "core/codec/base64.h"
#include "core/crypto/random.h"
#include "core/crypto/sealed_box.h"
#include "tests/sso/sso_fixture.h"

namespace tarnwell::app {
namespace {

using account_fixture::AccountsTest;
using account_fixture::Device;
using nlohmann::json;
using sso_fixture::Install;
using namespace std::chrono_literals;

constexpr char kSsoUser[] = "sam@corp.example";
constexpr char kPassword[] = "correct horse battery";

class SsoTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    tenant_ = sso_fixture::enable_sso_domain(server_, "corp.example");
  }
  // An account of the organisation with no vault yet.
  void plant_without_vault(const std::string& email, bool sso_only) {
    test_server::AccountSpec spec;
    spec.email = email;
    spec.sso_only = sso_only;
    spec.tenant_id = tenant_;
    server_.add_account(spec);
  }
  void plant_sso_only(const std::string& email) { plant_without_vault(email, true); }

  // Waits (bounded) until the server has answered `method` `target`.
  bool wait_for_answer(const std::string& method, const std::string& target) {
    for (int i = 0; i < 2000 && !answered(method, target); ++i) std::this_thread::sleep_for(10ms);
    return answered(method, target);
  }
  // Another device approves `device` with the fingerprint the approval dialog shows.
  static void approve_waiting_device(Install& approver) {
    const json pending = approver.device.ok("pending_devices");
    ASSERT_EQ(pending.size(), 1u);
    approver.device.ok("approve_device", {{"deviceId", pending[0]["id"]}, {"fingerprint", pending[0]["fingerprint"]}});
  }
  std::string tenant_;
};

// Every `meta` row of a device and the vault key it holds.
struct DeviceRecord {
  std::map<std::string, std::string> rows;
  std::optional<std::string> vault_key;
  bool operator==(const DeviceRecord&) const = default;
};

DeviceRecord record_of(Device& device) {
  DeviceRecord out;
  for (const std::string& key : device.meta_keys()) out.rows[key] = device.meta(key).value_or("<unreadable>");
  auto g = lock_state(device.state());
  if (g->keys) out.vault_key = base64_encode(g->keys->vault_key.span());
  return out;
}

constexpr std::chrono::milliseconds kServerDelay{1000};
const std::string kChanged = "the account on this device changed; try again";

TEST_F(SsoTest, AvailabilityNeverFails) {
  Install a;
  struct Row {
    std::string server, email, answer;
  };
  const std::vector<Row> rows = {
      {url(), "sam@corp.example", R"({"enabled":true,"required":false,"provider":"okta"})"},
      {url(), "sam@elsewhere.example", R"({"enabled":false,"required":false,"provider":""})"},
      {"", "sam@corp.example", R"({"enabled":false,"required":false,"provider":""})"},
      {"http://127.0.0.1:9", "sam@corp.example", R"({"enabled":false,"required":false,"provider":""})"},
  };
  for (const Row& r : rows) {
    const Reply reply = a.device.call("sso_availability", {{"serverUrl", r.server}, {"email", r.email}});
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.body, r.answer) << r.server << " " << r.email;
  }
  for (const std::string body : {R"({"enabled":true,"required":true,"provider":null})", "not json", ""}) {
    server_.inject({"GET", "/auth/sso/config", 200, body, "application/json"});
    EXPECT_EQ(a.device.call("sso_availability", {{"serverUrl", url()}, {"email", "sam@corp.example"}}).body,
              R"({"enabled":false,"required":false,"provider":""})")
        << body;
  }
  server_.inject({"GET", "/auth/sso/config", 200, R"({"required":true,"enabled":true})", "application/json"});
  EXPECT_EQ(a.device.call("sso_availability", {{"serverUrl", url()}, {"email", "sam@corp.example"}}).body,
            R"({"enabled":true,"required":true,"provider":""})");
}

TEST_F(SsoTest, PasswordAccountWithAVaultNeedsTheMasterPassword) {
  plant(kSsoUser, kPassword);
  Install a;
  const json out = a.sso_login_ok(url(), "Sam@Corp.example");
  EXPECT_EQ(out, json({{"state", "needs_unlock"}, {"email", kSsoUser}}));
  EXPECT_NE(a.browser->last_page.find("Signed in."), std::string::npos);
  EXPECT_TRUE(a.device.meta("kdf").has_value());
  EXPECT_TRUE(a.device.meta("wrapped_vault_key").has_value());
  EXPECT_FALSE(a.device.meta("tokens").has_value());
  EXPECT_EQ(a.device.state_name(), "locked");
  // A password account is never registered as a device.
  EXPECT_TRUE(server_.devices(kSsoUser).empty());

  EXPECT_EQ(a.device.err("sso_complete", {{"masterPassword", "wrong one"}}), "wrong master password");
  const json status = a.device.ok("sso_complete", {{"masterPassword", kPassword}});
  EXPECT_EQ(status["state"], "unlocked");
  EXPECT_NE(a.device.stored_tokens().first, "");
  EXPECT_EQ(a.device.err("sso_complete", {{"masterPassword", kPassword}}), "no single sign-on session is in progress");
}

TEST_F(SsoTest, PasswordAccountWithoutAVaultSetsOneUp) {
  test_server::AccountSpec spec;
  spec.email = kSsoUser;
  spec.tenant_id = tenant_;
  server_.add_account(spec);
  server_.set_tenant_policies(tenant_, {{"minMasterPasswordLength", 14}});
  Install a;
  EXPECT_EQ(a.sso_login_ok(url(), kSsoUser)["state"], "needs_setup");
  EXPECT_EQ(a.device.err("sso_complete", {{"masterPassword", "thirteen char"}}),
            "master password must be at least 14 characters");
  EXPECT_TRUE(server_.account(kSsoUser)->wrapped_vault_key.empty());
  EXPECT_EQ(a.device.ok("sso_complete", {{"masterPassword", "fourteen chars"}})["state"], "unlocked");
  a.device.save_item("i1", "router");
  a.device.ok("sync_now");

  // The vault is now an ordinary password vault: another device logs in with it.
  Device other;
  EXPECT_EQ(other.sign_in("login", url(), kSsoUser, "fourteen chars")["state"], "unlocked");
  EXPECT_EQ(other.item_name("i1"), "router");
}

TEST_F(SsoTest, SsoOnlyAccountFirstDeviceMakesTheVaultAndLetsASecondOneIn) {
  plant_sso_only(kSsoUser);
  Install first;
  EXPECT_EQ(first.sso_login_ok(url(), kSsoUser), json({{"state", "unlocked"}, {"email", kSsoUser}}));
  // The new vault key exists on the server only as this device's sealed copy.
  ASSERT_EQ(server_.devices(kSsoUser).size(), 1u);
  EXPECT_FALSE(server_.devices(kSsoUser)[0].sealed_vault_key.empty());
  first.device.save_item("i1", "deploy key");
  first.device.ok("sync_now");

  Install second;
  const json waiting = second.sso_login_ok(url(), kSsoUser);
  EXPECT_EQ(waiting["state"], "awaiting_device_approval");
  const std::string fingerprint = second.public_key_fingerprint(kSsoUser);
  EXPECT_EQ(waiting["fingerprint"], fingerprint);
  EXPECT_EQ(second.device.ok("poll_sso_device_approval"),
            json({{"state", "awaiting_device_approval"}, {"email", kSsoUser}, {"fingerprint", fingerprint}}));

  // The first device sees the same fingerprint and approves with it.
  const json pending = first.device.ok("pending_devices");
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0]["fingerprint"], fingerprint);
  first.device.ok("approve_device", {{"deviceId", pending[0]["id"]}, {"fingerprint", fingerprint}});

  EXPECT_EQ(second.device.ok("poll_sso_device_approval"), json({{"state", "unlocked"}, {"email", kSsoUser}}));
  EXPECT_EQ(second.device.item_name("i1"), "deploy key");
  EXPECT_NE(second.device.stored_tokens().first, "");

  // Later sign-ins on an approved device open the vault at once.
  second.device.lock();
  EXPECT_EQ(second.sso_login_ok(url(), kSsoUser)["state"], "unlocked");
}

TEST_F(SsoTest, ANewVaultKeyIsKeptOnlyOnceTheDeviceHoldsItsCopy) {
  plant_sso_only(kSsoUser);
  Install a;
  server_.inject({"POST", "/devices/*/approve", 500, "approvals are down"});
  const Reply r = a.sso_login(url(), kSsoUser);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.body, "server error: HTTP 500: approvals are down");
  EXPECT_EQ(a.device.state_name(), "locked");
  EXPECT_FALSE(a.device.meta("tokens").has_value());
}

// Another account's single sign-on, a password login or a logout that finishes while
// sso_complete waits on the server (setting up a vault) or derives its keys (opening
// the stored one): under its second hold it finds that the account it worked for is
// gone and stores, sends and installs nothing.
TEST_F(SsoTest, CompletionRefusesWhenTheAccountChangedMeanwhile) {
  plant("bo@corp.example", kPassword);
  // Parameters that take about a second to derive.
  plant_with_parameters("slow@corp.example", kPassword, KdfParams{65536, 30, 4});
  enum class Gap { ServerWait, Derivation };
  struct Case {
    const char* what;
    Gap gap;
    std::function<void(Install&)> meanwhile;
  };
  const auto other_sso = [this](Install& a) {
    EXPECT_EQ(a.sso_login_ok(url(), "bo@corp.example")["state"], "needs_unlock");
  };
  const auto other_login = [this](Install& a) { a.device.sign_in("login", url(), "bo@corp.example", kPassword); };
  const auto logout = [](Install& a) { a.device.ok("logout"); };
  const std::vector<Case> cases = {
      {"another account's single sign-on", Gap::ServerWait, other_sso},
      {"a password login of another account", Gap::ServerWait, other_login},
      {"a logout", Gap::ServerWait, logout},
      {"a password login of another account during the derivation", Gap::Derivation, other_login},
  };
  int n = 0;
  for (const Case& c : cases) {
    Install a;
    if (c.gap == Gap::ServerWait) {
      // A new vault each time (the delayed set-up still reaches the server).
      const std::string email = "new" + std::to_string(n++) + "@corp.example";
      plant_without_vault(email, false);
      ASSERT_EQ(a.sso_login_ok(url(), email)["state"], "needs_setup") << c.what;
      server_.inject({"POST", "/auth/sso/vault", 0, "", "text/plain", 1, kServerDelay});
    } else {
      ASSERT_EQ(a.sso_login_ok(url(), "slow@corp.example")["state"], "needs_unlock") << c.what;
    }
    server_.clear_requests();
    std::atomic<bool> finished{false};
    Reply completed;
    std::thread worker([&] {
      completed = a.device.call("sso_complete", {{"masterPassword", kPassword}});
      finished = true;
    });
    if (c.gap == Gap::ServerWait) {
      EXPECT_TRUE(wait_for_request("POST", "/api/v1/auth/sso/vault")) << c.what;
    } else {
      std::this_thread::sleep_for(150ms);  // the first hold is short, the derivation long
    }
    c.meanwhile(a);
    const bool in_the_gap = !finished && !answered("POST", "/api/v1/auth/sso/vault");
    const DeviceRecord meanwhile = record_of(a.device);
    worker.join();
    EXPECT_TRUE(in_the_gap) << c.what << ": sso_complete had already finished";
    EXPECT_FALSE(completed.ok) << c.what;
    EXPECT_EQ(completed.body, kChanged) << c.what;
    EXPECT_TRUE(record_of(a.device) == meanwhile) << c.what << ": rows or keys changed";
    EXPECT_EQ(requests_to("POST", "/api/v1/devices"), 0) << c.what;
  }
}

// The first sign-in of a single-sign-on-only account makes the vault key, and keeps it
// only when this device approved itself with it. When another device made the vault
// and approved this one in between, the copy the server holds is the vault key.
TEST_F(SsoTest, AFirstSignInTakesTheCopyAnotherDeviceApprovedMeanwhile) {
  plant_sso_only(kSsoUser);
  Install a;
  Install b;
  // a's registration is served at once ("no vault yet"), its answer arrives late.
  test_server::Fault late;
  late.method = "POST";
  late.path = "/devices";
  late.delay = kServerDelay;
  late.after_serving = true;
  server_.inject(late);
  Reply signed_in;
  std::thread worker([&] { signed_in = a.sso_login(url(), kSsoUser); });
  EXPECT_TRUE(wait_for_answer("POST", "/api/v1/devices"));
  EXPECT_EQ(b.sso_login_ok(url(), kSsoUser)["state"], "unlocked");
  b.device.save_item("i1", "made on b");
  b.device.ok("sync_now");
  approve_waiting_device(b);
  const int registrations = requests_to("POST", "/api/v1/devices");
  worker.join();
  EXPECT_EQ(requests_to("POST", "/api/v1/devices"), registrations + 1) << "a registered again before b approved it";

  ASSERT_TRUE(signed_in.ok) << signed_in.body;
  EXPECT_EQ(json::parse(signed_in.body)["state"], "unlocked");
  EXPECT_EQ(a.device.item_name("i1"), "made on b");
  EXPECT_FALSE(a.device.stored_tokens().first.empty());
  // The only approval is b's: a sent none for a key of its own.
  int approvals = 0;
  for (const auto& r : server_.requests()) approvals += r.target.ends_with("/approve") ? 1 : 0;
  EXPECT_EQ(approvals, 2);  // b's own, and b's of a
}

// A vault that sso_complete sets up is kept only when this device approved itself with
// its key: a refused approval, or a copy another device sealed for this one meanwhile,
// leaves nothing stored or installed and the sign-in pending.
TEST_F(SsoTest, AVaultMadeAtCompletionIsKeptOnlyWithItsOwnApproval) {
  struct Case {
    const char* what;
    std::function<void(Install&, const std::string&)> meanwhile;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {"the approval is refused",
       [this](Install&, const std::string&) { server_.inject({"POST", "/devices/*/approve", 500, "approvals are down"}); },
       "server error: HTTP 500: approvals are down"},
      {"another device made the vault and approved this one",
       [this](Install& a, const std::string& email) {
         const auto key = load_or_create_device_key(*a.keychain, email);
         ASSERT_TRUE(key.ok());
         ASSERT_NE(server_.add_device(email, "a", base64_encode(key->public_key)), "");
         Install b;
         EXPECT_EQ(b.sso_login_ok(url(), email)["state"], "unlocked");
         approve_waiting_device(b);
       },
       "another device set up this account's vault meanwhile; sign in again"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string email = "vault" + std::to_string(n++) + "@corp.example";
    plant_sso_only(email);
    Install a;
    // Without a device answer the sign-in falls back to a master password.
    server_.inject({"POST", "/devices", 500, "devices are down"});
    ASSERT_EQ(a.sso_login_ok(url(), email)["state"], "needs_setup") << c.what;
    c.meanwhile(a, email);
    EXPECT_EQ(a.device.err("sso_complete", {{"masterPassword", kPassword}}), c.sentence) << c.what;
    for (const char* key : {"kdf", "wrapped_vault_key", "tokens"}) {
      EXPECT_FALSE(a.device.meta(key).has_value()) << c.what << ": " << key;
    }
    EXPECT_EQ(a.device.state_name(), "locked") << c.what;
    EXPECT_TRUE(lock_state(a.device.state())->pending_sso.has_value()) << c.what;
  }
}

TEST_F(SsoTest, BrowserFailures) {
  plant(kSsoUser, kPassword);
  struct Row {
    const char* what;
    std::function<void(Install&)> arrange;
    std::string sentence;
  };
  const std::vector<Row> rows = {
      {"no browser", [](Install& a) { a.browser->can_open = false; }, "could not open your browser"},
      {"never comes back", [](Install& a) { a.browser->calls_back = false; }, "sign-in was cancelled or timed out"},
      {"provider refuses", [this](Install&) { server_.fail_next_sso("access_denied"); },
       "the identity provider reported: access_denied"},
      {"another account comes back",
       [this](Install& a) {
         plant("eve@corp.example", kPassword);
         a.browser->rewrite = [](std::string u) { return u.replace(u.find("sam%40"), 6, "eve%40"); };
       },
       "the identity provider signed in eve@corp.example, not the address you entered"},
  };
  for (const Row& r : rows) {
    LoopbackTimings t = Install::fast();
    t.wait_limit = 600ms;
    Install a(t);
    r.arrange(a);
    const Reply reply = a.sso_login(url(), kSsoUser);
    ASSERT_FALSE(reply.ok) << r.what;
    EXPECT_EQ(reply.body, r.sentence) << r.what;
    EXPECT_FALSE(a.device.meta("email").has_value()) << r.what;
  }
  Install a;
  EXPECT_EQ(a.sso_login(" ", kSsoUser).body, a.device.err("login", {{"serverUrl", " "}, {"email", "x"}, {"masterPassword", "y"}}));
  EXPECT_TRUE(a.browser->opened.empty());
}

TEST_F(SsoTest, ExchangeRepliesThatCannotBeStored) {
  struct Row {
    const char* what;
    json session;
    std::string sentence;
  };
  const json kdf_ok = {{"algorithm", "argon2id"}, {"salt", "AAAAAAAAAAAAAAAAAAAAAA=="},
                       {"memoryKiB", 16384}, {"iterations", 2}, {"parallelism", 1}};
  json kdf_big = kdf_ok;
  kdf_big["memoryKiB"] = 4194304;
  const json base = {{"userId", "u1"}, {"email", kSsoUser}, {"accessToken", "a"}, {"refreshToken", "r"},
                     {"hasVault", true}};
  json no_kdf = base;
  json no_wrapped = base;
  no_wrapped["kdf"] = kdf_ok;
  json big = base;
  big["kdf"] = kdf_big;
  big["wrappedVaultKey"] = "AAAA";
  const std::vector<Row> rows = {
      {"vault without parameters", no_kdf, "server did not return key parameters"},
      {"vault without its wrapped key", no_wrapped, "server did not return key parameters"},
      {"parameters out of range", big, "key derivation failed"},
  };
  plant(kSsoUser, kPassword);
  for (const Row& r : rows) {
    Install a;
    server_.inject({"POST", "/auth/sso/exchange", 200, r.session.dump(), "application/json"});
    const Reply reply = a.sso_login(url(), kSsoUser);
    ASSERT_FALSE(reply.ok) << r.what;
    EXPECT_EQ(reply.body, r.sentence) << r.what;
    EXPECT_FALSE(a.device.meta("kdf").has_value()) << r.what;
  }
}

TEST_F(SsoTest, AnotherAccountsDataIsWipedAndItsKeysDropped) {
  plant("bo@corp.example", kPassword);
  plant(kSsoUser, kPassword);
  Install a;
  a.device.sign_in("login", url(), "bo@corp.example", kPassword);
  a.device.save_item("i1", "bo's item");
  ASSERT_EQ(a.device.state_name(), "unlocked");
  EXPECT_EQ(a.sso_login_ok(url(), kSsoUser)["state"], "needs_unlock");
  EXPECT_EQ(a.device.state_name(), "locked");
  EXPECT_EQ(a.device.item_name("i1"), "");
  EXPECT_EQ(a.device.meta("email"), kSsoUser);

  // The same account in another letter case is not another account.
  a.device.ok("sso_complete", {{"masterPassword", kPassword}});
  a.device.save_item("i2", "kept");
  EXPECT_EQ(a.sso_login_ok(url(), "SAM@corp.example")["state"], "needs_unlock");
  a.device.ok("sso_complete", {{"masterPassword", kPassword}});
  EXPECT_EQ(a.device.item_name("i2"), "kept");
}

TEST_F(SsoTest, AWaitLongerThanTheAutoLockLimitDoesNotEndLocked) {
  plant_sso_only(kSsoUser);
  Install a;
  lock_state(a.device.state())->auto_lock_minutes = 1;
  a.browser->before_callback = [&] { a.clock->advance(std::chrono::minutes(5)); };
  EXPECT_EQ(a.sso_login_ok(url(), kSsoUser)["state"], "unlocked");
  check_idle_limit(a.device.state());  // the next timed status read
  EXPECT_EQ(a.device.state_name(), "unlocked");
  a.clock->advance(std::chrono::minutes(2));
  check_idle_limit(a.device.state());
  EXPECT_EQ(a.device.state_name(), "locked");
}

TEST_F(SsoTest, CompletionAndPollingNeedAPendingSignIn) {
  Install a;
  EXPECT_EQ(a.device.err("sso_complete", {{"masterPassword", kPassword}}), "no single sign-on session is in progress");
  EXPECT_EQ(a.device.err("poll_sso_device_approval"), "no single sign-on session is in progress");
}

// A single sign-on still waiting ends with the account it was for. After another
// account's password login, a logout or an unlock, its approval poll answers that no
// sign-in is in progress; with the stored account replaced under it, that the account
// changed. Either way the poll sends nothing (no token refresh, no device
// registration) and the account it was for gets no new device.
TEST_F(SsoTest, APendingSignInEndsWithTheAccountItWasFor) {
  const std::string no_pending = "no single sign-on session is in progress";
  plant_sso_only(kSsoUser);
  plant("bo@corp.example", kPassword);
  plant("pat@corp.example", kPassword);
  Install first;
  ASSERT_EQ(first.sso_login_ok(url(), kSsoUser)["state"], "unlocked");  // the vault exists elsewhere now

  struct Case {
    const char* what;
    std::string account;  // signed in by the waiting single sign-on
    std::string waiting;  // how it waits
    std::function<void(Install&)> action;
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {"another account's password login", kSsoUser, "awaiting_device_approval",
       [this](Install& a) { a.device.sign_in("login", url(), "bo@corp.example", kPassword); }, no_pending},
      {"a logout", kSsoUser, "awaiting_device_approval", [](Install& a) { a.device.ok("logout"); }, no_pending},
      {"an unlock with the master password", "pat@corp.example", "needs_unlock",
       [](Install& a) { EXPECT_EQ(a.device.ok("unlock", {{"masterPassword", kPassword}})["state"], "unlocked"); },
       no_pending},
      {"the stored account replaced", kSsoUser, "awaiting_device_approval",
       [](Install& a) {
         auto g = lock_state(a.device.state());
         ASSERT_TRUE(set_meta_text(*g->db, "email", "bo@corp.example").ok());
       },
       kChanged},
  };
  for (const Case& c : cases) {
    Install a;
    ASSERT_EQ(a.sso_login_ok(url(), c.account)["state"], c.waiting) << c.what;
    const std::size_t devices = server_.devices(c.account).size();
    c.action(a);
    server_.clear_requests();
    EXPECT_EQ(a.device.err("poll_sso_device_approval"), c.sentence) << c.what;
    EXPECT_EQ(server_.requests().size(), 0u) << c.what << ": the poll reached the server";
    EXPECT_EQ(server_.devices(c.account).size(), devices) << c.what;
    EXPECT_EQ(lock_state(a.device.state())->pending_sso.has_value(), c.sentence == kChanged) << c.what;
  }
}

TEST_F(SsoTest, AStaleDeviceCopyIsReported) {
  plant_sso_only(kSsoUser);
  Install first;
  first.sso_login_ok(url(), kSsoUser);
  Install second;
  EXPECT_EQ(second.sso_login_ok(url(), kSsoUser)["state"], "awaiting_device_approval");
  // The server hands back a copy sealed to some other key (this device's keychain entry
  // was replaced after its approval, say): it cannot be opened here.
  const KeyPair other = generate_keypair();
  const auto sealed = seal_to_public_key(other.public_key, random_key());
  const json device = {{"id", "dev-x"}, {"name", "x"}, {"approved", true},
                       {"sealedVaultKey", base64_encode(*sealed)}, {"vaultEstablished", true}};
  server_.inject({"POST", "/devices", 200, device.dump(), "application/json"});
  EXPECT_EQ(second.device.err("poll_sso_device_approval"),
            "this device's copy of the vault key can no longer be opened; ask for it to be approved again");
  EXPECT_EQ(second.device.state_name(), "locked");
}

}  // namespace
}  // namespace tarnwell::app
