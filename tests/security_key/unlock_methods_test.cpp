// The unlock-method commands and the security-key unlock through the command table,
// libfido2 and the software authenticator, against the stand-in server.
#include "tests/security_key/key_fixture.h"

namespace tarnwell::app {
namespace {

using namespace key_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

// Walks one key through its whole life: enrolment reaches the server and the local row, a locked
// vault opens again, a second unlock runs while already unlocked, and a last unlock runs with no
// session and no stored server address.
TEST_F(UnlockMethodsTest, EnrolThenUnlockYieldsTheSameVaultKey) {
  KeyDevice device;
  auto key = new_key();
  device.keys()->attach(key);
  device.login(url(), "alice@example.com", "alice password");
  const auto vault_key = device.vault_key();
  EXPECT_EQ(device.ok("security_key_present"), true);
  // No command has listed the methods yet, so the row is still absent rather than "[]"; compare
  // LockedVaultAndRemoval, where a listing writes "[]".
  EXPECT_EQ(device.meta("unlock_methods"), std::nullopt);

  // A successful enrolment answers JSON null.
  EXPECT_EQ(device.ok("enroll_security_key", {{"name", "Blue key"}}), nullptr);
  const auto methods = server_.unlock_methods("alice@example.com");
  ASSERT_EQ(methods.size(), 1u);
  EXPECT_EQ(methods[0].name, "Blue key");
  EXPECT_EQ(methods[0].type, "webauthn-roaming");
  EXPECT_EQ(methods[0].transports, "ctap-hmac");
  // The salt sent to the server is the fixed hmac-secret salt from the fixture, base64-encoded, so
  // each enrolment of any key carries the same salt.
  EXPECT_EQ(methods[0].prf_salt, base64_encode(hmac_secret_salt_bytes()));
  EXPECT_EQ(base64_decode(methods[0].wrapped_vault_key)->size(), 72u);
  EXPECT_EQ(key->credential_count(), 1u);
  // The local copy: the server's list, compact, seven keys in their order.
  const std::string row = *device.meta("unlock_methods");
  // Enrolment ends by copying the server's list into the local row, so both read the same text.
  EXPECT_EQ(row, server_copy("alice@example.com"));
  // find(...) == 0 means the row starts with this prefix, which pins the key order id, type, name,
  // credentialId; comparing parsed JSON would not catch a reordering.
  EXPECT_EQ(row.find("[{\"id\":\"" + methods[0].id + "\",\"type\":\"webauthn-roaming\",\"name\":\"Blue key\","
                     "\"credentialId\":\""),
            0u);

  device.lock();
  const json status = device.ok("unlock_with_security_key");
  EXPECT_EQ(status["state"], "unlocked");
  EXPECT_EQ(status["email"], "alice@example.com");
  // Unlocking by key does not load the sharing key, so hasKeypair is false even for an account
  // that has one.
  EXPECT_EQ(status["hasKeypair"], false);
  EXPECT_EQ(device.vault_key(), vault_key);
  EXPECT_EQ(device.meta("unlock_methods"), row);  // unlock writes nothing

  // While unlocked with the sharing key loaded: the keys are replaced, the sharing key
  // is gone until it is loaded again, and the session is kept as it was.
  device.ok("sync_now");
  {
    auto g = lock_state(device.state());
    // sync_now is what loads the sharing key; the assertion makes sure the next unlock really has
    // a key to drop.
    ASSERT_TRUE(g->keys && g->keys->sharing_key.has_value());
  }
  // Taken before the second unlock so that the session can be compared afterwards.
  const auto session = lock_state(device.state())->session;
  const json again = device.ok("unlock_with_security_key");
  EXPECT_EQ(again["hasKeypair"], false);
  EXPECT_EQ(lock_state(device.state())->session, session);
  EXPECT_EQ(device.vault_key(), vault_key);

  // No session and no stored server address: it unlocks offline, without a session.
  device.lock();
  {
    // Both the session and the stored address go, so nothing is left to reach the server with; the
    // key unlock must still succeed from the local row alone.
    auto g = lock_state(device.state());
    g->session.reset();
    ASSERT_TRUE(delete_meta(*g->db, "server_url").ok());
  }
  EXPECT_EQ(device.ok("unlock_with_security_key")["state"], "unlocked");
  // The listing needs a server, so it fails here while the unlock succeeded.
  EXPECT_EQ(device.err("list_unlock_methods"), "not connected to a server");
}

TEST_F(UnlockMethodsTest, ASecondKeyAndUnlockWithEither) {
  KeyDevice device;
  auto blue = new_key();
  auto red = new_key();
  device.login(url(), "alice@example.com", "alice password");
  const auto vault_key = device.vault_key();
  device.keys()->attach(blue);
  device.ok("enroll_security_key", {{"name", "   "}});  // blank: the default name
  device.keys()->detach_all();
  device.keys()->attach(red);
  device.ok("enroll_security_key", {{"name", " Red "}});  // sent as given
  const auto methods = server_.unlock_methods("alice@example.com");
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_EQ(methods[0].name, "Security key");
  EXPECT_EQ(methods[1].name, " Red ");
  EXPECT_EQ(*device.meta("unlock_methods"), server_copy("alice@example.com"));

  const json listed = device.ok("list_unlock_methods");
  ASSERT_EQ(listed.size(), 2u);
  // Both sides go through parse and dump, whose keys come out sorted, so this compares content
  // only; the server's "type" appears as "kind" and the wrapped key and salt are left out.
  EXPECT_EQ(listed[1].dump(), json::parse("{\"id\":\"" + methods[1].id +
                                          "\",\"name\":\" Red \",\"kind\":\"webauthn-roaming\",\"transports\":"
                                          "\"ctap-hmac\"}").dump());
  const Reply raw = device.call("list_unlock_methods");
  // The raw reply is checked as text to pin the real key order, which the comparison above
  // ignores.
  EXPECT_EQ(raw.body.find("[{\"id\":\"" + methods[0].id + "\",\"name\":\"Security key\",\"kind\":"), 0u);

  for (const auto& key : {red, blue}) {
    device.keys()->detach_all();
    device.keys()->attach(key);
    // Clearing first leaves only this unlock's requests to search.
    key->clear_requests();
    device.lock();
    EXPECT_EQ(device.ok("unlock_with_security_key")["state"], "unlocked");
    EXPECT_EQ(device.vault_key(), vault_key);
    // The allow list holds every enrolled key, in stored order.
    const auto requests = key->requests();
    // Picks the first request with CTAP command 0x02 (the assertion); its body entry 3 is read
    // below as the allow list of credential ids.
    const auto get = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.command == 0x02; });
    ASSERT_NE(get, requests.end());
    const auto& allow = *get->body.find(3)->array;
    ASSERT_EQ(allow.size(), 2u);
    // Index 0 is the blue key's credential even when the red key is attached, so the order is the
    // stored order, not the attached key's.
    EXPECT_EQ(base64_encode(allow[0].find("id")->bytes), methods[0].credential_id);
    EXPECT_EQ(base64_encode(allow[1].find("id")->bytes), methods[1].credential_id);
  }
}

TEST_F(UnlockMethodsTest, KeysThatCannotServe) {
  KeyDevice device;
  auto enrolled = new_key();
  device.login(url(), "alice@example.com", "alice password");
  device.keys()->attach(enrolled);
  device.ok("enroll_security_key", {{"name", "Enrolled"}});
  const std::string row = *device.meta("unlock_methods");

  auto stranger = new_key();
  auto plain = new_key();
  plain->set_faults(Faults{.no_hmac_secret = true});
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<SoftAuthenticator>> attached;
    Faults faults;
    // An empty enrol_error skips enrolment for that case; only the unlock is tried.
    std::string enrol_error;   // "" = not tried
    std::string unlock_error;
  };
  const std::vector<Case> cases = {
      {"no device", {}, {}, kNoKey, kNoKey},
      {"two devices", {enrolled, stranger}, {}, "could not open the security key: Multiple FIDO devices found.",
       "could not open the security key: Multiple FIDO devices found."},
      {"unknown credential", {stranger}, {}, "", "the security key declined: FIDO_ERR_NO_CREDENTIALS"},
      {"no hmac-secret", {plain}, {.no_hmac_secret = true},
       "this security key does not support the hmac-secret extension needed for unlock",
       "the security key declined: FIDO_ERR_NO_CREDENTIALS"},
      {"empty assertion", {enrolled}, {.empty_assertion = true}, "", "the security key returned no assertion"},
      {"31-byte output", {enrolled}, {.short_output = true}, "", "the security key declined: FIDO_ERR_INTERNAL"},
      {"time-out", {enrolled}, {.user_action_timeout = true}, "registration failed: FIDO_ERR_USER_ACTION_TIMEOUT",
       "the security key declined: FIDO_ERR_USER_ACTION_TIMEOUT"},
  };
  // Each case starts from no attached device, applies its faults to every attached key, and clears
  // them again at the end, so no fault leaks into the next case.
  for (const Case& c : cases) {
    device.keys()->detach_all();
    for (const auto& k : c.attached) {
      k->set_faults(c.faults);
      device.keys()->attach(k);
    }
    // Presence counts devices, so two attached keys still report true although neither can be
    // opened.
    EXPECT_EQ(device.ok("security_key_present"), !c.attached.empty()) << c.what;
    if (!c.enrol_error.empty()) {
      EXPECT_EQ(device.err("enroll_security_key", {{"name", "x"}}), c.enrol_error) << c.what;
      // A failed enrolment must send nothing, so the server still holds only the first enrolled
      // method.
      EXPECT_EQ(server_.unlock_methods("alice@example.com").size(), 1u) << c.what;  // nothing sent
    }
    device.lock();
    EXPECT_EQ(device.err("unlock_with_security_key"), c.unlock_error) << c.what;
    EXPECT_EQ(device.state_name(), "locked") << c.what;
    // A failed unlock writes nothing: the row stays as it was after the first enrolment.
    EXPECT_EQ(device.meta("unlock_methods"), row) << c.what;
    for (const auto& k : c.attached) k->set_faults(Faults{});
    device.ok("unlock", {{"masterPassword", "alice password"}});
  }
  // The key without hmac-secret made its credential before enrolment failed.
  EXPECT_EQ(plain->credential_count(), 1u);
}

TEST_F(UnlockMethodsTest, LockedVaultAndRemoval) {
  KeyDevice device;
  auto key = new_key();
  device.keys()->attach(key);
  EXPECT_EQ(device.ok("security_key_present"), true);
  // Before any login there is no account, which is reported ahead of any check on enrolled keys.
  EXPECT_EQ(device.err("unlock_with_security_key"), "no account on this device yet");
  device.login(url(), "alice@example.com", "alice password");
  EXPECT_EQ(device.err("unlock_with_security_key"), "no security key is enrolled on this device");  // no row yet
  // The empty listing also writes the local row, which from here on is "[]" instead of absent.
  EXPECT_EQ(device.ok("list_unlock_methods"), json::array());
  EXPECT_EQ(*device.meta("unlock_methods"), "[]");

  device.lock();
  // The extra "name" and "id" parameters are given to all three commands; the lock check must
  // answer first whatever they hold.
  for (const char* command : {"list_unlock_methods", "remove_unlock_method", "enroll_security_key"}) {
    EXPECT_EQ(device.err(command, {{"name", "k"}, {"id", "um-1"}}), "unlock your vault first") << command;
  }
  EXPECT_TRUE(key->requests().empty());  // enrolment refused before opening the key

  device.ok("unlock", {{"masterPassword", "alice password"}});
  device.ok("enroll_security_key", {{"name", "Only key"}});
  const std::string id = server_.unlock_methods("alice@example.com").at(0).id;
  // Removal answers null and refreshes the local row from the server, emptying it to "[]".
  EXPECT_EQ(device.ok("remove_unlock_method", {{"id", id}}), nullptr);
  EXPECT_TRUE(server_.unlock_methods("alice@example.com").empty());
  EXPECT_EQ(*device.meta("unlock_methods"), "[]");
  device.lock();
  EXPECT_EQ(device.err("unlock_with_security_key"), "no security key is enrolled on this device");
  device.ok("unlock", {{"masterPassword", "alice password"}});
  // The id is gone on the server now, so a second removal fails; rfind(prefix, 0) == 0 tests that
  // the error starts with "server error".
  EXPECT_EQ(device.err("remove_unlock_method", {{"id", id}}).rfind("server error", 0), 0u);
}

// An expired access token is renewed with the refresh token and the enrolment goes through; once
// every token is revoked the renewal fails and the command reports an expired session.
TEST_F(UnlockMethodsTest, ExpiredTokenIsRefreshedOnce) {
  KeyDevice device;
  device.keys()->attach(new_key());
  device.login(url(), "alice@example.com", "alice password");
  server_.expire_access_tokens("alice@example.com");
  device.ok("enroll_security_key", {{"name", "k"}});
  EXPECT_EQ(server_.unlock_methods("alice@example.com").size(), 1u);
  EXPECT_EQ(*device.meta("unlock_methods"), server_copy("alice@example.com"));
  server_.revoke_all_tokens("alice@example.com");
  EXPECT_EQ(device.err("list_unlock_methods"), "session expired; log in again");
}

// A listing that fails after the server changed leaves the local copy as it was; the
// next successful command brings it up to date.
TEST_F(UnlockMethodsTest, ServerChangedButListingFailed) {
  KeyDevice device;
  device.keys()->attach(new_key());
  device.login(url(), "alice@example.com", "alice password");
  device.ok("list_unlock_methods");
  server_.inject(test_server::Fault{"GET", "/me/unlock-methods", 500, "down"});
  const std::string error = device.err("enroll_security_key", {{"name", "k"}});
  EXPECT_EQ(error.rfind("server error", 0), 0u) << error;
  EXPECT_EQ(server_.unlock_methods("alice@example.com").size(), 1u);
  EXPECT_EQ(*device.meta("unlock_methods"), "[]");
  // The next listing succeeds, so the test expects the injected fault to have been used up by the
  // failed one, and that listing brings the row up to date.
  EXPECT_EQ(device.ok("list_unlock_methods").size(), 1u);
  EXPECT_EQ(*device.meta("unlock_methods"), server_copy("alice@example.com"));

  const std::string id = server_.unlock_methods("alice@example.com").at(0).id;
  server_.inject(test_server::Fault{"GET", "/me/unlock-methods", 500, "down"});
  EXPECT_EQ(device.err("remove_unlock_method", {{"id", id}}).rfind("server error", 0), 0u);
  EXPECT_TRUE(server_.unlock_methods("alice@example.com").empty());
  // The removal reached the server but its listing failed, so the local row still holds the
  // removed key until the next good listing.
  EXPECT_NE(*device.meta("unlock_methods"), "[]");  // still lists the removed key
}

TEST_F(UnlockMethodsTest, NoSessionAfterTheTouch) {
  KeyDevice device;
  auto key = new_key();
  device.keys()->attach(key);
  device.login(url(), "alice@example.com", "alice password");
  lock_state(device.state())->session.reset();
  // The key has already made its credential when the missing session is found, so the key holds
  // one credential the server never hears of.
  EXPECT_EQ(device.err("enroll_security_key", {{"name", "k"}}), "not connected to a server");
  EXPECT_EQ(key->credential_count(), 1u);  // touched first
  EXPECT_TRUE(server_.unlock_methods("alice@example.com").empty());
}

TEST_F(UnlockMethodsTest, StoredRowsThatDoNotServe) {
  KeyDevice device;
  device.keys()->attach(new_key());
  device.login(url(), "alice@example.com", "alice password");
  device.ok("enroll_security_key", {{"name", "k"}});
  auto stored = json::parse(*device.meta("unlock_methods"));
  // Writes the raw text under the state lock; the guard is released when the lambda returns,
  // before the device is called again.
  const auto put = [&](const std::string& text) {
    auto g = lock_state(device.state());
    ASSERT_TRUE(set_meta_text(*g->db, "unlock_methods", text).ok());
  };
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"other transports", [](json& m) { m[0]["transports"] = "usb"; }, "no security key is enrolled on this device"},
      {"bad credential id", [](json& m) { m[0]["credentialId"] = "ab!d"; }, base64_decode("ab!d").error().message()},
      {"other vault", [](json& m) {
         // Seventy-two bytes of value 1 keep the decoded length of a real wrapped key, so the
         // failure comes from opening it, not from its size.
         m[0]["wrappedVaultKey"] = base64_encode(std::vector<std::uint8_t>(72, 1));
       }, "could not unlock with this security key"},
  };
  // Each case edits a fresh copy of the stored row, so only one field is wrong at a time.
  for (const Case& c : cases) {
    json changed = stored;
    c.change(changed);
    put(changed.dump());
    device.lock();
    EXPECT_EQ(device.err("unlock_with_security_key"), c.expected) << c.what;
    device.ok("unlock", {{"masterPassword", "alice password"}});
  }
  // An id that is a JSON number makes the whole row unreadable; the unlock answers the JSON
  // reader's message as it stands.
  put("[{\"id\":1}]");
  device.lock();
  EXPECT_EQ(device.err("unlock_with_security_key"), "invalid type: integer `1`, expected a string at line 1 column 8");
  // "ctap-hmac" anywhere in the transports text counts.
  stored[0]["transports"] = "usb ctap-hmac";
  put(stored.dump());
  EXPECT_EQ(device.ok("unlock_with_security_key")["state"], "unlocked");
}

}  // namespace
}  // namespace tarnwell::app
