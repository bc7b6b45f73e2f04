// A device (state, database, command table) and a stand-in server with planted
// accounts, for the account command tests.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/lib/commands/account/account_commands.h"
#include "app/lib/dispatch/registration.h"
#include "app/lib/db/schema.h"
#include "app/lib/dispatch/command_args.h"
#include "app/lib/session/account_keys.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/session/session_call.h"
#include "app/lib/session/stored_tokens.h"
#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"
#include "core/codec/base64.h"
#include "core/crypto/aead.h"
#include "core/crypto/random.h"
#include "core/vault/item_payload.h"
#include "core/vault/store.h"
#include "tests/server/stand_in_server.h"

namespace tarnwell::app::account_fixture {

using nlohmann::json;
using test_server::StandInServer;

inline std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Parameters the server sends for planted accounts: the cheapest within the range a
// client accepts from a server.
inline constexpr KdfParams kCheap{16384, 2, 1};

// One device: its own state, database and command table.
class Device {
 public:
  // `install` fills the command table (every area by default); `clock` drives idle time.
  explicit Device(const std::function<void(CommandTable&)>& install = [](CommandTable& t) { register_all_commands(t); },
                  std::shared_ptr<const MonotonicClock> clock = system_monotonic_clock())
      : state_(AppState::create(std::move(clock))) {
    install(table_);
    auto db = Database::open(":memory:");
    EXPECT_TRUE(db.ok());
    EXPECT_TRUE(migrate_schema(*db).ok());
    lock_state(state_)->db = std::move(db).value();
  }

  Reply call(const std::string& name, const json& args = json::object()) {
    std::string text = args.dump();
    CommandArgs parsed(name, text);
    const auto* entry = table_.find(name);
    EXPECT_NE(entry, nullptr) << name;
    auto body = table_.prepare(*entry, parsed);
    if (!body) return Reply::error(body.error());
    return body.value()(state_);
  }
  json ok(const std::string& name, const json& args = json::object()) {
    Reply r = call(name, args);
    EXPECT_TRUE(r.ok) << name << ": " << r.body;
    return r.ok ? json::parse(r.body) : json();
  }
  std::string err(const std::string& name, const json& args = json::object()) {
    Reply r = call(name, args);
    EXPECT_FALSE(r.ok) << name << ": " << r.body;
    return r.body;
  }

  json sign_in(const std::string& command, const std::string& server, const std::string& email,
               const std::string& password) {
    return ok(command, {{"serverUrl", server}, {"email", email}, {"masterPassword", password}});
  }
  std::string sign_in_error(const std::string& command, const std::string& server, const std::string& email,
                            const std::string& password) {
    return err(command, {{"serverUrl", server}, {"email", email}, {"masterPassword", password}});
  }

  std::string state_name() {
    auto g = lock_state(state_);
    return build_vault_status(*g).state;
  }
  void lock() { lock_state(state_)->lock_vault(); }

  // Saves a personal item under the vault key held now.
  void save_item(const std::string& id, const std::string& name) {
    auto g = lock_state(state_);
    ASSERT_TRUE(g->keys.has_value());
    ItemPayload payload;
    payload.name = name;
    auto text = write_item_payload(payload);
    auto sealed = aead_seal(g->keys->vault_key, bytes_of(id), bytes_of(*text));
    ASSERT_TRUE(upsert_local_item(*g->db, id, *sealed, std::nullopt).ok());
  }
  // The name of a stored item opened with the key held now, or "" when absent.
  std::string item_name(const std::string& id) {
    auto g = lock_state(state_);
    auto row = get_item_row(*g->db, id);
    if (!row || !row->has_value() || !g->keys) return "";
    auto plain = aead_open(g->keys->vault_key, bytes_of(id), (*row)->blob);
    if (!plain) return "<does not open>";
    return read_item_payload(plain->span())->name;
  }
  std::vector<std::string> meta_keys() {
    auto g = lock_state(state_);
    auto st = Statement::prepare(*g->db, "SELECT key FROM meta ORDER BY key");
    std::vector<std::string> keys;
    while (true) {
      auto more = st->step();
      if (!more || !*more) break;
      keys.push_back(*st->column_text(0));
    }
    return keys;
  }
  std::optional<std::string> meta(const std::string& key) {
    auto g = lock_state(state_);
    auto v = get_meta(*g->db, key);
    if (!v || !v->has_value()) return std::nullopt;
    return std::string((*v)->begin(), (*v)->end());
  }
  std::pair<std::string, std::string> stored_tokens() {
    auto g = lock_state(state_);
    auto t = load_tokens(*g->db, g->keys->vault_key);
    if (!t || !t->has_value()) return {};
    return {(*t)->access, (*t)->refresh};
  }

  AppState& state() { return state_; }

 private:
  AppState state_;
  CommandTable table_;
};

class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.start()); }

  // An existing account with cheap server parameters; `wrapped` replaces the real
  // wrapped vault key when given, `salt_text` the salt.
  void plant(const std::string& email, const std::string& password, KdfParams numbers = kCheap,
             std::optional<std::string> wrapped = std::nullopt, std::optional<std::string> salt_text = std::nullopt) {
    plant_derived(email, password, kCheap, numbers, std::move(wrapped), std::move(salt_text));
  }
  // An existing account whose keys are derived with the `numbers` it sends, so that a
  // client's derivation takes as long as the numbers say.
  void plant_with_parameters(const std::string& email, const std::string& password, KdfParams numbers) {
    plant_derived(email, password, numbers, numbers, std::nullopt, std::nullopt);
  }

  // Both of the above: keys derived with `derive`, the server sending `numbers`.
  void plant_derived(const std::string& email, const std::string& password, KdfParams derive, KdfParams numbers,
                     std::optional<std::string> wrapped, std::optional<std::string> salt_text) {
    const auto salt = random_bytes(16);
    auto keys = derive_password_keys(password, salt, derive, ParamSource::Server);
    ASSERT_TRUE(keys.ok());
    Key32 vault_key = random_key();
    test_server::AccountSpec spec;
    spec.email = email;
    spec.auth_key = base64_encode(keys->auth_key.span());
    spec.kdf = test_server::Kdf{salt_text.value_or(base64_encode(salt)), numbers.memory_kib, numbers.iterations,
                                numbers.parallelism};
    spec.wrapped_vault_key = wrapped.value_or(base64_encode(*seal_vault_key(keys->enc_key, vault_key)));
    server_.add_account(spec);
    vault_keys_[email] = base64_encode(vault_key.span());
  }

  // The planted account's vault key (base64), as its recovery administrator holds it.
  std::string vault_key_of(const std::string& email) { return vault_keys_.at(email); }

  int requests_to(const std::string& method, const std::string& target) {
    int n = 0;
    for (const auto& r : server_.requests()) n += r.method == method && r.target == target ? 1 : 0;
    return n;
  }

  // Waits (bounded) until the server has seen `method` `target`.
  bool wait_for_request(const std::string& method, const std::string& target) {
    for (int i = 0; i < 2000; ++i) {
      if (requests_to(method, target) > 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Whether the server has answered the logged `method` `target` request.
  bool answered(const std::string& method, const std::string& target) {
    for (const auto& r : server_.requests()) {
      if (r.method == method && r.target == target && r.status != 0) return true;
    }
    return false;
  }

  std::string url() { return server_.base_url(); }

  StandInServer server_;
  std::map<std::string, std::string> vault_keys_;  // by e-mail, base64
};

}  // namespace tarnwell::app::account_fixture
