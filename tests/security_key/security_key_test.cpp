// The security-key layer through libfido2 against the software authenticator: what
// the requests carry, the one-device rule, and the sentences for a misbehaving key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lib/security_key/security_key.h"
#include "app/lib/security_key/socket_devices.h"
#include "tests/security_key/soft_authenticator.h"
#include "tests/security_key/soft_key_server.h"

#include <cstdlib>
#include <unistd.h>

namespace tarnwell::app {
namespace {

using soft_key::Cbor;
using soft_key::Faults;
using soft_key::SoftAuthenticator;
using soft_key::SoftKeyDevices;
using Bytes = std::vector<std::uint8_t>;

const std::string kNoKey = "No security key detected \xE2\x80\x94 insert your key and try again.";
// Expected when the attached key does not advertise hmac-secret in its getInfo reply.
const std::string kNoHmac = "this security key does not support the hmac-secret extension needed for unlock";

class SecurityKeyLayerTest : public ::testing::Test {
 protected:
  // Constructing the authenticator registers its path for the I/O hooks, and attaching it makes
  // devices_ list that path. The key is returned so the test can set faults or read the recorded
  // requests.
  std::shared_ptr<SoftAuthenticator> attach(const std::string& path) {
    auto key = std::make_shared<SoftAuthenticator>(path);
    devices_.attach(key);
    return key;
  }
  // Opens the single attached key and makes one credential. On failure it returns empty bytes,
  // which callers reject with ASSERT_FALSE(id.empty()).
  Bytes enrol() {
    auto key = open_security_key(devices_);
    EXPECT_TRUE(key.ok()) << key.error();
    auto id = make_security_key_credential(*key);
    EXPECT_TRUE(id.ok()) << id.error();
    return id.ok() ? *id : Bytes{};
  }
  // Opens the device afresh on every call, and an open failure is passed straight back as the
  // error.
  Result<SecurityKeyAssertion, std::string> assert_with(const std::vector<Bytes>& ids) {
    auto key = open_security_key(devices_);
    if (!key) return fail(std::move(key).error());
    return hmac_secret_assertion(*key, ids);
  }
  // Later matches overwrite earlier ones, so the most recent request with that command byte wins.
  // The pointer aims into the caller's vector and is valid only while that vector lives.
  static const Cbor* last(const std::vector<soft_key::ReceivedRequest>& requests, std::uint8_t command) {
    const Cbor* found = nullptr;
    for (const auto& r : requests) {
      if (r.command == command) found = &r.body;
    }
    return found;
  }

  SoftKeyDevices devices_;
};

TEST_F(SecurityKeyLayerTest, PresenceAndTheOneDeviceRule) {
  EXPECT_FALSE(security_key_present(devices_));
  auto none = open_security_key(devices_);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error(), kNoKey);

  auto first = attach("soft:presence-1");
  EXPECT_TRUE(security_key_present(devices_));
  EXPECT_TRUE(open_security_key(devices_).ok());

  // fail_open makes open_channel refuse, so io_open returns null and libfido2's open fails. The
  // faults are reset afterwards so the next step sees a working key.
  first->set_faults(Faults{.fail_open = true});
  auto broken = open_security_key(devices_);
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error(), "could not open the security key: Failed to open device.");
  first->set_faults(Faults{});

  // With a second device attached, presence is still reported, but opening fails because
  // open_security_key accepts exactly one device.
  attach("soft:presence-2");
  EXPECT_TRUE(security_key_present(devices_));
  auto two = open_security_key(devices_);
  ASSERT_FALSE(two.ok());
  EXPECT_EQ(two.error(), "could not open the security key: Multiple FIDO devices found.");
}

TEST_F(SecurityKeyLayerTest, RequestsCarryTheFixedValues) {
  auto key = attach("soft:requests");
  const Bytes id = enrol();
  ASSERT_FALSE(id.empty());
  const Bytes second = enrol();
  ASSERT_FALSE(second.empty());
  // Clearing here leaves only the requests from the assertion and the following enrolment. The
  // enrol after the assertion supplies the makeCredential request read below, whose challenge is
  // compared with the assertion's.
  key->clear_requests();
  ASSERT_TRUE(assert_with(std::vector<Bytes>{second, id}).ok());
  enrol();
  const auto requests = key->requests();

  // Command bytes 0x01, 0x02 and 0x06 are CTAP2 makeCredential, getAssertion and clientPIN, and
  // the numeric map keys below are their CTAP parameter labels.
  const Cbor* make = last(requests, 0x01);
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->find(1)->bytes.size(), 32u);  // client-data hash of the challenge
  EXPECT_EQ(make->find(2)->find("id")->text, std::string(kSecurityKeyRpId));
  const Cbor* user = make->find(3);
  EXPECT_EQ(user->find("id")->bytes, Bytes{0});
  EXPECT_EQ(user->find("name")->text, " ");
  EXPECT_EQ(user->find("displayName")->text, " ");
  ASSERT_EQ(make->find(4)->array->size(), 1u);
  EXPECT_EQ(make->find(4)->array->front().find("alg")->i, -7);
  EXPECT_EQ(make->find(4)->array->front().find("type")->text, "public-key");
  EXPECT_EQ(make->find(5), nullptr);  // no exclude list
  EXPECT_TRUE(make->find(6)->find("hmac-secret")->b);
  EXPECT_EQ(make->find(7)->map->size(), 1u);  // rk false, no uv
  EXPECT_FALSE(make->find(7)->find("rk")->b);
  EXPECT_EQ(make->find(8), nullptr);  // no PIN/UV auth
  EXPECT_EQ(make->find(9), nullptr);

  const Cbor* get = last(requests, 0x02);
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->find(1)->text, std::string(kSecurityKeyRpId));
  EXPECT_EQ(get->find(2)->bytes.size(), 32u);
  EXPECT_NE(get->find(2)->bytes, make->find(1)->bytes);  // a fresh challenge per request
  const auto& allow = *get->find(3)->array;
  ASSERT_EQ(allow.size(), 2u);  // in the given order
  EXPECT_EQ(allow[0].find("id")->bytes, second);
  EXPECT_EQ(allow[1].find("id")->bytes, id);
  EXPECT_EQ(allow[0].find("type")->text, "public-key");
  const Cbor* hs = get->find(4)->find("hmac-secret");
  ASSERT_NE(hs, nullptr);
  // A 32-byte encrypted salt means a single salt, since the authenticator also accepts 64 bytes
  // for two. The 16-byte salt auth is the truncated HMAC that get_assertion checks.
  EXPECT_EQ(hs->find(2)->bytes.size(), 32u);  // one salt
  EXPECT_EQ(hs->find(3)->bytes.size(), 16u);
  EXPECT_EQ(get->find(5)->map->size(), 1u);  // up true, no uv
  EXPECT_TRUE(get->find(5)->find("up")->b);
  EXPECT_EQ(get->find(6), nullptr);
  EXPECT_EQ(get->find(7), nullptr);

  // The key-agreement request comes before the assertion, because the hmac-secret salt is
  // encrypted under a secret shared with the key's ECDH key.
  const Cbor* pin = last(requests, 0x06);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->find(1)->i, 1);  // protocol 1
  EXPECT_EQ(pin->find(2)->i, 2);  // getKeyAgreement
}

// The output is HMAC(cred_random, salt). Equal outputs for the same credential therefore show that
// the layer sends the same salt each time, and different credentials give different outputs
// because each has its own cred_random.
TEST_F(SecurityKeyLayerTest, OutputIsStablePerCredentialAndDiffersBetweenThem) {
  attach("soft:stable");
  const Bytes a = enrol();
  const Bytes b = enrol();
  auto first = assert_with({a});
  auto again = assert_with({a});
  auto other = assert_with({b});
  ASSERT_TRUE(first.ok() && again.ok() && other.ok());
  EXPECT_TRUE(first->output == again->output);
  EXPECT_FALSE(first->output == other->output);
  EXPECT_EQ(first->credential_id, a);
  EXPECT_EQ(other->credential_id, b);
}

TEST_F(SecurityKeyLayerTest, AnswerWithoutCredentialId) {
  auto key = attach("soft:no-id");
  const Bytes a = enrol();
  const Bytes b = enrol();
  // With the credential id left out of the answer, the layer can only recover it when exactly one
  // id was offered. With two ids it leaves credential_id empty.
  key->set_faults(Faults{.omit_credential_id = true});
  auto single = assert_with({a});
  ASSERT_TRUE(single.ok()) << single.error();
  EXPECT_EQ(single->credential_id, a);  // the one id asked for
  auto several = assert_with({a, b});
  ASSERT_TRUE(several.ok()) << several.error();
  EXPECT_TRUE(several->credential_id.empty());
}

TEST_F(SecurityKeyLayerTest, MisbehavingKeysGiveTheSentences) {
  struct Case {
    const char* what;
    Faults faults;
    bool unknown_credential;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no hmac-secret", Faults{.no_hmac_secret = true}, false, kNoHmac},
      {"empty assertion", Faults{.empty_assertion = true}, false, "the security key returned no assertion"},
      {"31-byte output", Faults{.short_output = true}, false, "the security key declined: FIDO_ERR_INTERNAL"},
      {"user-action time-out", Faults{.user_action_timeout = true}, false,
       "the security key declined: FIDO_ERR_USER_ACTION_TIMEOUT"},
      {"unknown credential", Faults{}, true, "the security key declined: FIDO_ERR_NO_CREDENTIALS"},
  };
  auto key = attach("soft:faults");
  const Bytes known = enrol();
  for (const Case& c : cases) {
    key->set_faults(c.faults);
    // Bytes(48, 7) was never enrolled, since enrolled ids are 48 random bytes, so it draws
    // NO_CREDENTIALS. Every other case offers the known credential so that only the fault decides
    // the outcome.
    auto r = assert_with({c.unknown_credential ? Bytes(48, 7) : known});
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.error(), c.expected) << c.what;
  }
  // The same time-out fault on makeCredential produces a sentence with the registration prefix
  // instead of the declined one.
  key->set_faults(Faults{.user_action_timeout = true});
  auto opened = open_security_key(devices_);
  ASSERT_TRUE(opened.ok());
  auto made = make_security_key_credential(*opened);
  ASSERT_FALSE(made.ok());
  EXPECT_EQ(made.error(), "registration failed: FIDO_ERR_USER_ACTION_TIMEOUT");
}

// The end-to-end source: the same libfido2 requests, relayed over a Unix socket to a
// software key; the program takes it only in automation mode.
TEST(SocketSecurityKeyTest, RelaysLibfido2ToTheTestKey) {
  // The process id in the socket path keeps concurrent test runs from sharing a socket.
  const std::string path = "/tmp/tarnwell-soft-key-" + std::to_string(::getpid()) + ".sock";
  auto devices = socket_security_key_devices(path);
  // No server is listening yet, so no device is reported.
  EXPECT_FALSE(security_key_present(*devices));

  auto key = std::make_shared<SoftAuthenticator>("soft:socket");
  soft_key::SoftKeyServer server(path, key);
  ASSERT_TRUE(server.start());
  EXPECT_TRUE(security_key_present(*devices));
  Bytes id;
  {
    auto opened = open_security_key(*devices);
    ASSERT_TRUE(opened.ok()) << opened.error();
    auto made = make_security_key_credential(*opened);
    ASSERT_TRUE(made.ok()) << made.error();
    id = *made;
  }
  auto opened = open_security_key(*devices);
  ASSERT_TRUE(opened.ok()) << opened.error();
  auto asserted = hmac_secret_assertion(*opened, {id});
  ASSERT_TRUE(asserted.ok()) << asserted.error();
  EXPECT_EQ(asserted->credential_id, id);
  opened->close();

  // With the environment variable set, the program's source in automation mode lists only the
  // socket device. Outside automation mode it never lists it. The variable is removed again
  // afterwards so later tests are unaffected.
  ASSERT_EQ(::setenv(kTestSecurityKeySocketEnv, path.c_str(), 1), 0);
  EXPECT_EQ(program_security_key_devices(true)->list(), std::vector<std::string>{"unix:" + path});
  for (const std::string& p : program_security_key_devices(false)->list()) EXPECT_NE(p, "unix:" + path);
  ::unsetenv(kTestSecurityKeySocketEnv);

  server.stop();
  // Once the server stops, the socket device is no longer reported.
  EXPECT_FALSE(security_key_present(*devices));
}

}  // namespace
}  // namespace tarnwell::app
