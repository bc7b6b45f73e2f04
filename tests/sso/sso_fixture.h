// Single sign-on on a test device: the stand-in server plays the identity provider, a
// scripted browser follows its start page's redirect to the loopback listener, and an
// in-memory keychain holds each installation's device key.
#pragma once

#include <gtest/gtest.h>

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/commands/account/account_commands.h"
#include "app/lib/commands/sharing/sharing_commands.h"
#include "app/lib/commands/sso/sso_commands.h"
#include "app/lib/commands/vault/vault_commands.h"
#include "app/lib/dispatch/core_commands.h"
#include "core/crypto/fingerprint.h"
#include "core/device/device_identity.h"
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app::sso_fixture {

using account_fixture::Device;
using nlohmann::json;
using namespace std::chrono_literals;  // NOLINT(google-build-using-namespace): test timings read best as literals

// Entries are keyed by service and account joined with "|". Once `failure` is set, both lookup and
// store answer that failure before touching the entries, even for a key that is present.
class MemoryKeychain final : public Keychain {
 public:
  KeychainLookup lookup(std::string_view service, std::string_view account) override {
    std::lock_guard<std::mutex> hold(m_);
    if (failure) return KeychainFailure{*failure};
    auto it = entries_.find(std::string(service) + "|" + std::string(account));
    if (it == entries_.end()) return KeychainNotFound{};
    return SecretBytes(std::span<const std::uint8_t>(it->second));
  }
  Status<std::string> store(std::string_view service, std::string_view account,
                            std::span<const std::uint8_t> data) override {
    std::lock_guard<std::mutex> hold(m_);
    if (failure) return fail(*failure);
    // A second store for the same service and account replaces the earlier bytes.
    entries_[std::string(service) + "|" + std::string(account)] = {data.begin(), data.end()};
    return {};
  }
  std::optional<std::string> failure;

 private:
  std::mutex m_;
  std::map<std::string, std::vector<std::uint8_t>> entries_;
};

// The user's browser: GETs the start page, then follows its redirect to the listener.
// `rewrite` may change the start address first, `before_callback` runs in between.
class ScriptedBrowser final : public BrowserLauncher {
 public:
  // Joins here so that no visit thread outlives the object its lambda captures as `this`.
  ~ScriptedBrowser() override { join(); }
  // Every address is recorded in `opened`, even when `can_open` is false and the launch is
  // refused. Each accepted open runs its visit on a thread of its own.
  bool open(std::string_view url) override {
    opened.push_back(std::string(url));
    if (!can_open) return false;
    std::string start = rewrite ? rewrite(std::string(url)) : std::string(url);
    threads_.emplace_back([this, start] { run(start); });
    return true;
  }
  // Waits for every visit started so far. `last_page` is written on those threads, so read it only
  // after this returns.
  void join() {
    for (auto& t : threads_) t.join();
    threads_.clear();
  }

  bool can_open = true;
  bool calls_back = true;
  std::function<std::string(std::string)> rewrite;
  std::function<void()> before_callback;
  std::vector<std::string> opened;
  std::string last_page;

 private:
  static std::pair<std::string, std::string> split(const std::string& url) {
    const auto path_at = url.find('/', url.find("://") + 3);
    return {url.substr(0, path_at), url.substr(path_at)};
  }
  void run(const std::string& start) {
    auto [host, path] = split(start);
    httplib::Client server(host);
    auto r = server.Get(path);
    // Only a 302 from the start page leads on to the listener. No reply, any other status, or
    // `calls_back` false ends the visit with `last_page` untouched.
    if (!r || r->status != 302 || !calls_back) return;
    // Runs after the start page has answered and before the listener is contacted.
    if (before_callback) before_callback();
    auto [cb_host, cb_path] = split(r->get_header_value("Location"));
    httplib::Client listener(cb_host);
    if (auto page = listener.Get(cb_path)) last_page = page->body;
  }
  std::vector<std::thread> threads_;
};

// One installation: its own database, keychain and browser.
struct Install {
  std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
  std::shared_ptr<ScriptedBrowser> browser = std::make_shared<ScriptedBrowser>();
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(MonoTime(std::chrono::hours(1)));
  Device device;

  // Declared before `device`, the keychain, browser and clock exist when it is built. The
  // registration lambda hands this installation's keychain and browser to the SSO commands.
  explicit Install(LoopbackTimings timings = fast())
      : device(
            [this, timings](CommandTable& t) {
              register_core_commands(t);
              register_vault_commands(t);
              register_account_commands(t);
              register_sharing_commands(t);
              register_sso_commands(t, SsoServices{keychain, browser, timings});
            },
            clock) {}

  // Short timings, so a login whose callback never comes fails within seconds.
  static LoopbackTimings fast() {
    LoopbackTimings t;
    t.wait_limit = 5s;
    t.poll_interval = 10ms;
    t.read_limit = 500ms;
    return t;
  }

  // Joins the browser before returning, so the visit's effects and `last_page` are settled when
  // the caller checks them.
  Reply sso_login(const std::string& server, const std::string& email) {
    Reply r = device.call("sso_login", {{"serverUrl", server}, {"email", email}});
    browser->join();
    return r;
  }
  json sso_login_ok(const std::string& server, const std::string& email) {
    Reply r = sso_login(server, email);
    EXPECT_TRUE(r.ok) << r.body;
    // A failed login records the test failure and answers a null json.
    return r.ok ? json::parse(r.body) : json();
  }
  std::string public_key_fingerprint(const std::string& email) {
    // The fingerprint of this installation's device key for `email`, taken from its own keychain.
    auto pair = load_or_create_device_key(*keychain, email);
    return *key_fingerprint(pair->public_key);
  }
};

// Makes `domain` an organisation's single-sign-on domain on `server`; answers the
// organisation's id.
inline std::string enable_sso_domain(test_server::StandInServer& server, const std::string& domain) {
  // Each call adds a new tenant named "Corp".
  const std::string tenant = server.add_tenant("Corp");
  test_server::SsoDomain sso;
  sso.tenant_id = tenant;
  server.set_sso_domain(domain, sso);
  return tenant;
}

}  // namespace tarnwell::app::sso_fixture
