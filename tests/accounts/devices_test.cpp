// pending_devices, approve_device and revoke_device through the command table, against
// the stand-in server: the edge cases as one table, and a key swapped by the server
// between the listing and the approval.
#include "core/crypto/fingerprint.h"
#include "core/crypto/sealed_box.h"
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

// A fresh key pair per instance. `text()` is the public key in base64, as the server lists it, and
// `fingerprint()` is the form that pending_devices shows and approve_device takes back.
struct WaitingKey {
  KeyPair pair = generate_keypair();
  [[nodiscard]] std::string text() const { return base64_encode(pair.public_key); }
  [[nodiscard]] std::string fingerprint() const { return *key_fingerprint(pair.public_key); }
};

class DevicesTest : public AccountsTest {
 protected:
  // An account signed in on `device`, with waiting, approved and broken devices listed
  // by the server in this order.
  void set_up_account(Device& device, const std::string& email) {
    // With cheap planted parameters the sign-in is quick, and it leaves the device with a session
    // and the vault key held.
    plant(email, "password");
    device.sign_in("login", url(), email, "password");
    ids_.clear();
    // "done" is added as already approved, with a throwaway key whose secret half is not kept.
    // "short", "no-key" and "bad-key" each carry a malformed key. "gone" is never sent to the
    // server, so it stands for a device the server does not know.
    ids_["wait-1"] = server_.add_device(email, "Laptop (linux)", first_.text());
    ids_["done"] = server_.add_device(email, "Desk (linux)", WaitingKey().text(), true);
    ids_["wait-2"] = server_.add_device(email, "Phone", second_.text());
    ids_["short"] = server_.add_device(email, "Short key", base64_encode(random_bytes(31)));
    ids_["no-key"] = server_.add_device(email, "No key", "");
    ids_["bad-key"] = server_.add_device(email, "Bad key", "not base64!");
    ids_["gone"] = "dev-never-listed";
  }

  // Keys in their answer order: "id", "name", "fingerprint".
  std::string waiting_list() {
    // ordered_json keeps insertion order, so the dump can be compared byte for byte with the
    // reply; plain json would sort the keys alphabetically.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto add = [&](const std::string& id, const std::string& name, const std::string& fingerprint) {
      nlohmann::ordered_json row;
      row["id"] = ids_.at(id);
      row["name"] = name;
      row["fingerprint"] = fingerprint;
      list.push_back(row);
    };
    // The approved "done" device is left out. The three broken keys are still listed, each with an
    // empty fingerprint.
    add("wait-1", "Laptop (linux)", first_.fingerprint());
    add("wait-2", "Phone", second_.fingerprint());
    add("short", "Short key", "");
    add("no-key", "No key", "");
    add("bad-key", "Bad key", "");
    return list.dump();
  }

  // The vault key the server now holds sealed for a device, opened with `key`.
  std::string sealed_for(const std::string& email, const std::string& device_id, const WaitingKey& key) {
    // Returns "" when the device is not listed or nothing is sealed for it yet, and "<does not
    // open>" when the secret key cannot open the sealed value. Either way it differs from the
    // base64 vault key it is compared with.
    for (const auto& d : server_.devices(email)) {
      if (d.id != device_id || d.sealed_vault_key.empty()) continue;
      auto opened = unseal_key(key.pair.secret_key, *base64_decode(d.sealed_vault_key));
      return opened ? base64_encode(opened->span()) : "<does not open>";
    }
    return "";
  }

  std::map<std::string, std::string> ids_;
  WaitingKey first_;
  WaitingKey second_;
};

// Each case gets its own e-mail and Device. The server and its planted accounts live for the whole
// test, so one case's devices and tokens never reach another.
TEST_F(DevicesTest, EdgeCases) {
  enum class Setup { Normal, NoSession, Locked, Unreachable, ExpiredToken };
  enum class Expect { WaitingList, EmptyList, Null, Error, ErrorPrefix };
  struct Case {
    const char* what;
    Setup setup;
    std::string command;
    std::string device;  // symbolic id
    bool with_fingerprint;
    Expect expect;
    std::string error;
    int approvals_sent;
  };
  // The same length error is expected whether or not a fingerprint comes with the 31-byte key.
  const std::string key_bytes_error = "invalid input: public key must be 32 bytes";
  // approvals_sent counts POSTs to an approve path. Only the three successful approvals expect
  // one, and that includes "done", which is sealed again.
  const std::vector<Case> cases = {
      {"lists the waiting devices in order", Setup::Normal, "pending_devices", "", false, Expect::WaitingList,
       "", 0},
      {"no session: empty list", Setup::NoSession, "pending_devices", "", false, Expect::EmptyList, "", 0},
      {"no session: approve", Setup::NoSession, "approve_device", "wait-1", true, Expect::Error,
       "not connected to a server", 0},
      {"no session: revoke", Setup::NoSession, "revoke_device", "wait-1", false, Expect::Error,
       "not connected to a server", 0},
      {"locked: still lists", Setup::Locked, "pending_devices", "", false, Expect::WaitingList, "", 0},
      {"locked: revoke still works", Setup::Locked, "revoke_device", "wait-2", false, Expect::Null, "", 0},
      {"locked: approve refused", Setup::Locked, "approve_device", "wait-1", true, Expect::Error,
       "unlock your vault first", 0},
      {"unreachable: empty list", Setup::Unreachable, "pending_devices", "", false, Expect::EmptyList, "", 0},
      {"unreachable: approve", Setup::Unreachable, "approve_device", "wait-1", true, Expect::ErrorPrefix,
       "network error: ", 0},
      {"unreachable: revoke", Setup::Unreachable, "revoke_device", "wait-1", false, Expect::ErrorPrefix,
       "network error: ", 0},
      {"expired token: empty list", Setup::ExpiredToken, "pending_devices", "", false, Expect::EmptyList, "",
       0},
      {"expired token: approve, no refresh", Setup::ExpiredToken, "approve_device", "wait-1", true,
       Expect::Error, "unauthorized", 0},
      {"revoked meanwhile", Setup::Normal, "approve_device", "gone", false, Expect::Error,
       "that device is no longer waiting for approval", 0},
      {"approved meanwhile: sealed again", Setup::Normal, "approve_device", "done", false, Expect::Null, "",
       1},
      {"31-byte key", Setup::Normal, "approve_device", "short", false, Expect::Error, key_bytes_error, 0},
      {"31-byte key with a fingerprint", Setup::Normal, "approve_device", "short", true, Expect::Error,
       key_bytes_error, 0},
      {"no key", Setup::Normal, "approve_device", "no-key", false, Expect::Error, "that device has no key",
       0},
      {"key not base64", Setup::Normal, "approve_device", "bad-key", false, Expect::Error,
       base64_decode("not base64!").error().message(), 0},
      {"fingerprint that matches", Setup::Normal, "approve_device", "wait-1", true, Expect::Null, "", 1},
      {"without a fingerprint", Setup::Normal, "approve_device", "wait-2", false, Expect::Null, "", 1},
      {"revoke", Setup::Normal, "revoke_device", "wait-1", false, Expect::Null, "", 0},
      {"revoke an unknown id", Setup::Normal, "revoke_device", "gone", false, Expect::Error,
       "server error: HTTP 404: no such device", 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string email = "devices" + std::to_string(n++) + "@example.com";
    Device device;
    set_up_account(device, email);
    switch (c.setup) {
      case Setup::Normal:
        break;
      case Setup::NoSession:
        // The session is dropped, but the keys and the database stay, so only the server-facing
        // part is missing.
        lock_state(device.state())->session.reset();
        break;
      case Setup::Locked:
        device.lock();
        break;
      case Setup::Unreachable:
        // The fault matches the /devices paths, and the Unreachable cases expect those requests to
        // fail with a "network error: " prefix.
        server_.inject(
            test_server::Fault{"", "/devices*", 0, "", "text/plain", 0, std::chrono::milliseconds(0), true});
        break;
      case Setup::ExpiredToken:
        // Only the access token expires. The refresh check below shows that no command tries to
        // renew it.
        server_.expire_access_tokens(email);
        break;
    }
    // Cleared after setup, so the sign-in's requests count neither as approvals nor as refreshes.
    server_.clear_requests();

    json args = json::object();
    if (!c.device.empty()) args["deviceId"] = ids_.at(c.device);
    // Any device other than the two waiting ones gets a fingerprint that matches no key.
    if (c.with_fingerprint) {
      args["fingerprint"] = c.device == "wait-1"   ? first_.fingerprint()
                            : c.device == "wait-2" ? second_.fingerprint()
                                                   : "0000 0000 0000 0000 0000";
    }
    Reply r = device.call(c.command, args);
    switch (c.expect) {
      case Expect::WaitingList:
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.body, waiting_list()) << c.what;
        break;
      case Expect::EmptyList:
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.body, "[]") << c.what;
        break;
      case Expect::Null:
        EXPECT_TRUE(r.ok) << c.what << ": " << r.body;
        EXPECT_EQ(r.body, "null") << c.what;
        break;
      case Expect::Error:
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.body, c.error) << c.what;
        break;
      case Expect::ErrorPrefix:
        EXPECT_FALSE(r.ok) << c.what;
        // rfind with position 0 finds the prefix only at the start, so this is a starts-with
        // check.
        EXPECT_EQ(r.body.rfind(c.error, 0), 0u) << c.what << ": " << r.body;
        break;
    }
    int approvals = 0;
    for (const auto& req : server_.requests()) {
      // The length test makes sure something comes before the eight characters of "/approve".
      approvals += req.method == "POST" && req.target.size() > 8 && req.target.ends_with("/approve") ? 1 : 0;
    }
    EXPECT_EQ(approvals, c.approvals_sent) << c.what;
    EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), 0) << c.what;
    // Without this, the Unreachable fault would stay active for the next case's sign-in.
    server_.clear_faults();

    // "done" is skipped because its secret key was thrown away, so nothing here can open what was
    // sealed for it.
    if (c.command == "approve_device" && c.expect == Expect::Null && c.device != "done") {
      // The waiting device opens the vault key with its own secret key.
      const WaitingKey& key = c.device == "wait-1" ? first_ : second_;
      EXPECT_EQ(sealed_for(email, ids_.at(c.device), key), vault_key_of(email)) << c.what;
    }
    // A successful revoke must take the device off the server's list.
    if (c.command == "revoke_device" && c.expect == Expect::Null) {
      const auto listed = server_.devices(email);
      EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [&](const auto& d) {
        return d.id == ids_.at(c.device);
      })) << c.what;
    }
  }
}

// The fingerprint is checked against the key the server lists at approval time, not against the
// key listed earlier.
TEST_F(DevicesTest, AKeySwappedAfterTheListingIsNotApproved) {
  Device device;
  set_up_account(device, "swap@example.com");
  const json listed = device.ok("pending_devices");
  ASSERT_EQ(listed[0]["id"], ids_["wait-1"]);
  // The value a user would compare out of band with the new device's own display.
  const std::string shown = listed[0]["fingerprint"];
  EXPECT_EQ(shown, first_.fingerprint());

  // The server lists another key for the same device before the user approves.
  const WaitingKey intruder;
  // Changes only the key the server lists for "wait-1"; the device id stays the same.
  ASSERT_TRUE(server_.set_device_key("swap@example.com", ids_["wait-1"], intruder.text()));
  server_.clear_requests();
  EXPECT_EQ(device.err("approve_device", {{"deviceId", ids_["wait-1"]}, {"fingerprint", shown}}),
            "that device's key changed; compare the fingerprint again");
  // Only GETs reach the server, so the mismatch is caught after fetching the device again and
  // before any approve POST.
  for (const auto& r : server_.requests()) EXPECT_EQ(r.method, "GET") << r.target;
  // "" here means nothing at all was sealed for the device.
  EXPECT_EQ(sealed_for("swap@example.com", ids_["wait-1"], intruder), "");

  // Listed again, the new fingerprint shows; approving what is shown now goes through.
  const json again = device.ok("pending_devices");
  EXPECT_EQ(again[0]["fingerprint"], intruder.fingerprint());
  EXPECT_NE(again[0]["fingerprint"], shown);
  // An approval returns JSON null. Sealed to the intruder's key, the vault key then opens for
  // whoever holds that key, which shows that approval follows the fingerprint that was shown.
  EXPECT_EQ(
      device.ok("approve_device", {{"deviceId", ids_["wait-1"]}, {"fingerprint", again[0]["fingerprint"]}}),
      nullptr);
  EXPECT_EQ(sealed_for("swap@example.com", ids_["wait-1"], intruder), vault_key_of("swap@example.com"));
}

}  // namespace
}  // namespace tarnwell::app
