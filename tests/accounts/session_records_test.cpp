// The stored records of a session (token pair, key parameters) and the account key
// loader against the stand-in server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/lib/commands/account/stored_kdf.h"
#include "app/lib/db/schema.h"
#include "app/lib/session/account_keys.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/session/stored_tokens.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/crypto/aead.h"
#include "core/crypto/labels.h"
#include "core/crypto/random.h"
#include "core/crypto/sealed_box.h"
#include "core/vault/store.h"
#include "tests/server/stand_in_server.h"

namespace tarnwell::app {
namespace {

using test_server::StandInServer;

// Opens a fresh in-memory database and runs the schema migration, so each test starts from an
// empty, fully migrated store; the checks are EXPECTs because ASSERT cannot be used in a function
// that returns a value.
Database memory_db() {
  auto db = Database::open(":memory:");
  EXPECT_TRUE(db.ok());
  EXPECT_TRUE(migrate_schema(*db).ok());
  return std::move(db).value();
}

// An object in any key order, with unknown keys ignored, or a two-element array reads as access
// then refresh; missing, repeated, short, surplus or wrongly typed input and trailing text are
// refused, with the exact sentence pinned wherever one is given.
TEST(StoredTokensRecord, ReadsObjectOrPairAndRefusesTheRest) {
  struct Case {
    std::string text;
    std::string access;  // expected when `error` is empty
    std::string refresh;
    std::string error;
  };
  const std::vector<Case> cases = {
      {R"({"access":"a","refresh":"r"})", "a", "r", ""},
      {R"( {"refresh":"r","access":"a","extra":[1,{}]} )", "a", "r", ""},
      {R"(["a","r"])", "a", "r", ""},
      {R"({"access":"a"})", "", "", "missing field `refresh` at line 1 column 14"},
      {R"({"access":"a","access":"b","refresh":"r"})", "", "", "duplicate field `access` at line 1 column 22"},
      {R"(["a"])", "", "", "invalid length 1, expected struct StoredTokens with 2 elements at line 1 column 5"},
      {R"(["a","r","x"])", "", "", ""},  // surplus element: refused (message not pinned)
      {R"("a")", "", "", "invalid type: string \"a\", expected struct StoredTokens at line 1 column 3"},
      {R"({"access":"a","refresh":"r"} x)", "", "", ""},
  };
  for (const Case& c : cases) {
    auto r = read_stored_tokens(c.text);
    // A case must read only when it has no error and a non-empty access; for example
    // `["a","r","x"]` has both empty, so it must fail, and its message is not compared.
    const bool should_read = c.error.empty() && !c.access.empty();
    // ASSERT stops at the first case whose outcome differs, printing the input and, on failure,
    // the reader's own sentence.
    ASSERT_EQ(r.ok(), should_read) << c.text << (r ? "" : " -> " + r.error());
    if (should_read) {
      EXPECT_EQ(r->access, c.access) << c.text;
      EXPECT_EQ(r->refresh, c.refresh) << c.text;
    } else if (!c.error.empty()) {
      EXPECT_EQ(r.error(), c.error) << c.text;
    }
  }
  // The writer emits access before refresh and escapes the embedded quote as \", so its output is
  // the object form.
  EXPECT_EQ(write_stored_tokens("a\"b", "r"), R"({"access":"a\"b","refresh":"r"})");
}

// Tokens live in the meta row "tokens", sealed under the vault key: an empty store loads as no
// value, the sealed bytes never hold the access token as plain text, another key fails with the
// decryption sentence, and a two-string array sealed directly with the tokens label also loads.
TEST(StoredTokensRecord, SealedUnderTheVaultKeyWithItsOwnLabel) {
  Database db = memory_db();
  Key32 key = random_key();
  // Before anything is stored, loading succeeds with an empty optional, so "nothing stored" is
  // told apart from a failure.
  auto none = load_tokens(db, key);
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());

  ASSERT_TRUE(store_tokens(db, key, "acc", "ref").ok());
  auto raw = get_meta(db, "tokens");
  ASSERT_TRUE(raw.ok() && raw->has_value());
  // The sealed bytes are viewed as text only so they can be searched for the plain token.
  const std::string stored((*raw)->begin(), (*raw)->end());
  EXPECT_EQ(stored.find("acc"), std::string::npos);  // never in the clear
  auto loaded = load_tokens(db, key);
  ASSERT_TRUE(loaded.ok() && loaded->has_value());
  EXPECT_EQ((*loaded)->access, "acc");
  EXPECT_EQ((*loaded)->refresh, "ref");

  // A freshly drawn key differs from the sealing key, so opening fails, and the sentence is pinned
  // exactly.
  auto wrong = load_tokens(db, random_key());
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(wrong.error(), "decryption failed (wrong key or corrupted data)");

  // A pair sealed as a two-string array reads as access then refresh.
  const std::string array = R"(["x","y"])";
  // Sealing by hand with labels::kStoredTokens bypasses store_tokens, which shows that load_tokens
  // accepts the array form of the record, not just what the writer produces.
  auto sealed = aead_seal(key, labels::bytes(labels::kStoredTokens),
                          {reinterpret_cast<const std::uint8_t*>(array.data()), array.size()});
  // Overwrites the row that store_tokens wrote above.
  ASSERT_TRUE(set_meta(db, "tokens", *sealed).ok());
  loaded = load_tokens(db, key);
  ASSERT_TRUE(loaded.ok() && loaded->has_value());
  EXPECT_EQ((*loaded)->access, "x");
  EXPECT_EQ((*loaded)->refresh, "y");
}

// The writer emits salt, memoryKiB, iterations and parallelism in that fixed order; the reader
// accepts any key order and ignores unknown keys, but refuses missing or repeated fields, integers
// outside u32 (below 0 or above 4294967295), fractions and the array form.
TEST(StoredKdfRecord, WritesInOrderAndReadsStrictly) {
  EXPECT_EQ(write_stored_kdf(StoredKdf{"c2FsdA==", 65536, 3, 4}),
            R"({"salt":"c2FsdA==","memoryKiB":65536,"iterations":3,"parallelism":4})");
  struct Case {
    std::string text;
    std::string error;  // "" = reads
  };
  const std::vector<Case> cases = {
      {R"({"parallelism":4,"iterations":3,"memoryKiB":65536,"salt":"s","x":null})", ""},
      {R"({"salt":"s","memoryKiB":65536,"parallelism":4})", "missing field `iterations` at line 1 column 46"},
      {R"({"salt":"s","salt":"t","memoryKiB":1,"iterations":1,"parallelism":1})", "duplicate field `salt` at line 1 column 18"},
      {R"({"salt":"s","memoryKiB":-1,"iterations":1,"parallelism":1})", "invalid value: integer `-1`, expected u32 at line 1 column 26"},
      {R"({"salt":"s","memoryKiB":4294967296,"iterations":1,"parallelism":1})", "invalid value: integer `4294967296`, expected u32 at line 1 column 34"},
      {R"({"salt":"s","memoryKiB":1.5,"iterations":1,"parallelism":1})", "invalid type: floating point `1.5`, expected u32 at line 1 column 27"},
      {R"(["s",1,1,1])", "invalid type: sequence, expected struct StoredKdf at line 1 column 0"},
  };
  for (const Case& c : cases) {
    // Only a failing read has its sentence compared; a successful read is not inspected further.
    auto r = read_stored_kdf(c.text);
    EXPECT_EQ(r.ok(), c.error.empty()) << c.text;
    if (!r) {
      EXPECT_EQ(r.error(), c.error) << c.text;
    }
  }
}

// --- the account key loader --------------------------------------------------------

constexpr const char* kEmail = "keys@example.com";

// Starts the test server and plants kEmail without a key pair; each test gets its own in-memory
// database, a random vault key, and one ApiClient that is built on first use.
class AccountKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.start());
    // Both key fields are empty, the state in which the loader has to make a pair; tests that need
    // an existing pair call plant again for the same email before their first load.
    plant(kEmail, "", "");
  }

  // The auth key, salt and wrapped vault key are random and are never compared by these tests;
  // only the email, the two key fields and the tenant differ between calls.
  void plant(const std::string& email, const std::string& public_key, const std::string& enc_private_key,
             const std::string& tenant = "") {
    test_server::AccountSpec spec;
    spec.email = email;
    spec.auth_key = base64_encode(random_bytes(32));
    spec.kdf.salt = base64_encode(random_bytes(16));
    spec.wrapped_vault_key = base64_encode(random_bytes(72));
    spec.public_key = public_key;
    spec.enc_private_key = enc_private_key;
    spec.tenant_id = tenant;
    server_.add_account(spec);
  }

  // The client and its access token are created on the first call only, so later loads in a test
  // reuse them.
  Result<Key32, std::string> load() {
    if (!api_) {
      api_ = std::make_unique<ApiClient>(server_.base_url());
      api_->set_token(server_.issue_tokens(kEmail)->access_token);
    }
    // The result is the account's secret sharing key, taken from the local meta copy or from the
    // server's copy, both sealed under vault_key_.
    return load_account_keys(db_, *api_, vault_key_);
  }

  // Counts the requests recorded since the last clear_requests.
  std::size_t requests() { return server_.requests().size(); }

  StandInServer server_;
  Database db_ = memory_db();
  std::unique_ptr<ApiClient> api_;
  Key32 vault_key_ = random_key();
};

// With no pair on the server, the first load generates one. It uploads the public key and the
// sealed secret key, and caches the sealed key, the admin flag '0' and the policies JSON in meta.
// The second load opens the cached copy and sends no request.
TEST_F(AccountKeysTest, FirstLoadMakesAndUploadsAKeyPairThenUsesTheLocalCopy) {
  server_.set_policies({{"minMasterPasswordLength", 14}});
  auto made = load();
  ASSERT_TRUE(made.ok()) << made.error();
  const auto account = server_.account(kEmail);
  // Deriving the public half of the returned secret key must give exactly what the server now
  // stores, base64-encoded.
  const PublicKey expected = public_key_from_secret(*made);
  EXPECT_EQ(account->public_key, base64_encode(expected));
  auto local = get_meta(db_, "enc_private_key");
  ASSERT_TRUE(local.ok() && local->has_value());
  // The meta row holds raw bytes while the server holds base64 text; both must be the same sealed
  // key.
  EXPECT_EQ(base64_encode(**local), account->enc_private_key);
  EXPECT_EQ(**get_meta(db_, "is_admin"), std::vector<std::uint8_t>{'0'});
  auto policies = get_meta(db_, "policies");
  ASSERT_TRUE(policies.ok() && policies->has_value());
  EXPECT_NE(std::string((*policies)->begin(), (*policies)->end()).find("\"minMasterPasswordLength\":14"),
            std::string::npos);

  server_.clear_requests();
  auto again = load();
  ASSERT_TRUE(again.ok());
  EXPECT_TRUE(*again == *made);
  // Zero requests also means this path does not refresh the admin flag or the policies.
  EXPECT_EQ(requests(), 0u);  // the local copy opens: no request
}

// A local copy that does not open (random bytes) is not fatal: the loader takes the server's copy,
// which opens under vault_key_, and writes it over the damaged row.
TEST_F(AccountKeysTest, DamagedLocalCopyIsReplacedByTheServersCopy) {
  KeyPair pair = generate_keypair();
  auto wrapped = seal_private_key(vault_key_, pair.secret_key);
  plant(kEmail, base64_encode(pair.public_key), base64_encode(*wrapped));
  ASSERT_TRUE(set_meta(db_, "enc_private_key", random_bytes(72)).ok());

  auto loaded = load();
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_TRUE(*loaded == pair.secret_key);
  EXPECT_EQ(**get_meta(db_, "enc_private_key"), *wrapped);
}

// A server copy sealed under another vault key fails with the pinned sentence, yet the admin flag
// fetched along the way is stored as '1'. No local copy is written, and the server keeps the old
// public key, so no new pair was made.
TEST_F(AccountKeysTest, ServerCopyThatDoesNotOpenFailsAfterRefreshingTheFlags) {
  KeyPair pair = generate_keypair();
  auto wrapped = seal_private_key(random_key(), pair.secret_key);  // another vault key
  plant(kEmail, base64_encode(pair.public_key), base64_encode(*wrapped));
  server_.set_admin(kEmail, true);

  auto loaded = load();
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error(), "stored sharing key could not be decrypted");
  EXPECT_EQ(**get_meta(db_, "is_admin"), std::vector<std::uint8_t>{'1'});
  EXPECT_FALSE(get_meta(db_, "enc_private_key")->has_value());
  EXPECT_EQ(server_.account(kEmail)->public_key, base64_encode(pair.public_key));  // no new pair
}

// With a tenant whose recovery administrator is set, loading seals the vault key to that
// administrator's public key and deposits it, and the meta row recovery_escrowed_to keeps the
// administrator's user id.
TEST_F(AccountKeysTest, VaultKeyIsDepositedWithTheRecoveryAdministratorOnce) {
  const std::string tenant = server_.add_tenant("Org");
  KeyPair admin = generate_keypair();
  // The administrator's sealed private key is never opened here, so random bytes fill it.
  plant("admin@example.com", base64_encode(admin.public_key), base64_encode(random_bytes(72)));
  server_.add_tenant_member(tenant, "admin@example.com", true);
  server_.add_tenant_member(tenant, kEmail);
  server_.set_tenant_recovery(tenant, "admin@example.com");

  ASSERT_TRUE(load().ok());
  const auto account = server_.account(kEmail);
  const auto admin_id = server_.account("admin@example.com")->user_id;
  EXPECT_EQ(account->escrowed_to, admin_id);
  // Opening the deposit with the administrator's secret key must give exactly vault_key_, which
  // shows it was sealed to that administrator.
  auto opened = unseal_key(admin.secret_key, *base64_decode(account->escrowed_key));
  ASSERT_TRUE(opened.ok());
  EXPECT_TRUE(*opened == vault_key_);
  EXPECT_EQ(**get_meta(db_, "recovery_escrowed_to"), std::vector<std::uint8_t>(admin_id.begin(), admin_id.end()));

  // Without a local copy the loader asks again; the escrow is not sent twice.
  ASSERT_TRUE(delete_meta(db_, "enc_private_key").ok());
  server_.clear_requests();
  ASSERT_TRUE(load().ok());
  // Deleting only the local key sends the loader back to the server, yet none of the requests
  // recorded after the clear may target the escrow path.
  for (const auto& r : server_.requests()) EXPECT_NE(r.target, "/api/v1/recovery/escrow");
}

}  // namespace
}  // namespace tarnwell::app
