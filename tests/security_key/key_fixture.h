// A device with the account and security-key commands, its keys attached through a
// software-key source, and the unlock-method test fixture over the stand-in server.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/commands/account/security_key_commands.h"
#include "app/lib/commands/account/unlock.h"
#include "app/lib/security_key/security_key.h"
#include "app/lib/state/auto_lock.h"
#include "tests/accounts/account_fixture.h"
#include "tests/security_key/soft_authenticator.h"

namespace tarnwell::app::key_fixture {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture
using soft_key::Faults;
using soft_key::SoftAuthenticator;
using soft_key::SoftKeyDevices;

// Same sentence that open_security_key returns when no device is attached, as the layer test
// checks with its own copy, so the two copies must change together.
inline const std::string kNoKey = "No security key detected \xE2\x80\x94 insert your key and try again.";
inline const std::string kChanged = "the account on this device changed; try again";

// One device with the account and security-key commands, its keys attached through
// `keys`, and a clock the test moves.
class KeyDevice {
 public:
  // All members are initialized before this body runs, so keys_ already exists when the
  // security-key commands are registered against it. Each device gets its own in-memory database,
  // migrated and then moved into the state.
  KeyDevice() {
    register_account_commands(table_);
    register_security_key_commands(table_, keys_);
    auto db = Database::open(":memory:");
    // EXPECT rather than ASSERT because a constructor cannot return early, so a failed open or
    // migration is recorded against the test.
    EXPECT_TRUE(db.ok());
    EXPECT_TRUE(migrate_schema(*db).ok());
    lock_state(state_)->db = std::move(db).value();
  }

  // The command as the dispatcher runs it: activity first (when the table says so).
  Reply call(const std::string& name, const json& args = json::object()) {
    // The arguments are serialized and parsed again through CommandArgs, so the command receives
    // its input in the same form the dispatcher gives it.
    std::string text = args.dump();
    CommandArgs parsed(name, text);
    const auto* entry = table_.find(name);
    EXPECT_NE(entry, nullptr) << name;
    auto body = table_.prepare(*entry, parsed);
    // A rejected call returns before activity is touched, so only accepted calls count as
    // activity.
    if (!body) return Reply::error(body.error());
    if (entry->spec->records_activity) touch_activity(state_);
    return body.value()(state_);
  }
  json ok(const std::string& name, const json& args = json::object()) {
    Reply r = call(name, args);
    EXPECT_TRUE(r.ok) << name << ": " << r.body;
    // Falls back to an empty json value after a recorded failure, so the test can keep going
    // instead of parsing an error body.
    return r.ok ? json::parse(r.body) : json();
  }
  std::string err(const std::string& name, const json& args = json::object()) {
    Reply r = call(name, args);
    EXPECT_FALSE(r.ok) << name << ": " << r.body;
    return r.body;
  }
  void login(const std::string& server, const std::string& email, const std::string& password) {
    ok("login", {{"serverUrl", server}, {"email", email}, {"masterPassword", password}});
  }
  std::string state_name() {
    auto g = lock_state(state_);
    return build_vault_status(*g).state;
  }
  void lock() { lock_state(state_)->lock_vault(); }
  std::optional<std::string> vault_key() {
    auto g = lock_state(state_);
    // No loaded keys means nothing to report. Otherwise the vault key is base64-encoded so tests
    // can compare it across lock and unlock.
    if (!g->keys) return std::nullopt;
    return base64_encode(g->keys->vault_key.span());
  }
  std::optional<std::string> meta(const std::string& key) {
    auto g = lock_state(state_);
    auto v = get_meta(*g->db, key);
    // Both a failed lookup and a missing value map to nullopt. The stored bytes come back as a
    // string.
    if (!v || !v->has_value()) return std::nullopt;
    return std::string((*v)->begin(), (*v)->end());
  }

  std::shared_ptr<SoftKeyDevices> keys() { return keys_; }
  ManualClock& clock() { return *clock_; }
  AppState& state() { return state_; }

 private:
  // Declared before state_ because state_'s initializer reads clock_, and members initialize in
  // declaration order. The clock starts at one hour.
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(MonoTime(std::chrono::hours(1)));
  AppState state_ = AppState::create(clock_);
  // Shared so tests can attach keys through keys() after the commands have been registered against
  // it.
  std::shared_ptr<SoftKeyDevices> keys_ = std::make_shared<SoftKeyDevices>();
  CommandTable table_;
};

class UnlockMethodsTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    plant("alice@example.com", "alice password");
    plant("bob@example.com", "bob password");
  }
  std::shared_ptr<SoftAuthenticator> new_key() {
    // Each key gets a distinct path from the per-test counter. SoftAuthenticator registers itself
    // by path, and a repeated path would replace the earlier key in that registry.
    return std::make_shared<SoftAuthenticator>("soft:" + std::to_string(next_key_++));
  }
  // The server's list as this client stores it.
  std::string server_copy(const std::string& email) {
    // Each server entry is copied field by field into the client's wire form and serialized with
    // unlock_methods_json. The result can be compared directly with what the client stored.
    std::vector<WireUnlockMethod> list;
    for (const auto& m : server_.unlock_methods(email)) {
      list.push_back({m.id, m.type, m.name, m.credential_id, m.prf_salt, m.transports, m.wrapped_vault_key});
    }
    return unlock_methods_json(list);
  }

  int next_key_ = 0;
};

}  // namespace tarnwell::app::key_fixture
