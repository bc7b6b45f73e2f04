// What the database file and its write-ahead log still hold once an account has left
// the device (logout, or a sign-in of another account by password or single sign-on):
// none of its e-mail, key-derivation record, wrapped vault key, sealed tokens or item
// blobs, in the bytes as they are stored.
//
// Each way of leaving runs twice: plainly, and with a second connection holding a read
// transaction so that the log checkpoint after the delete fails. Then the account must
// still be gone from memory (no keys, no session, no synchronisation for it), and the
// next open of the database, after the holder is gone, must leave nothing of it.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "app/lib/db/setup.h"
#include "tests/accounts/account_fixture.h"
#include "tests/sso/sso_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

namespace fs = std::filesystem;

constexpr const char* kEmail = "leaving@example.com";
constexpr const char* kPassword = "a long password";
constexpr const char* kNext = "next@corp.example";  // in a single-sign-on domain

std::vector<std::uint8_t> file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

enum class Leaving { Logout, PasswordLoginOfAnother, SingleSignOnOfAnother };

struct Case {
  const char* name;
  Leaving how;
  bool log_held;  // another connection keeps the log from being checkpointed
};

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

class LeftOnDisk : public AccountsTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    static_cast<void>(sso_fixture::enable_sso_domain(server_, "corp.example"));
    dir_ = fs::temp_directory_path() / ("tarnwell-left-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(dir_);
    auto db = open_local_database(dir_);
    ASSERT_TRUE(db.ok()) << db.error();
    lock_state(device_.state())->db = std::move(db).value();
  }

  void TearDown() override {
    holder_.reset();
    lock_state(device_.state())->db.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // The account's secrets as the database stores them: meta values are BLOBs of their
  // bytes (the e-mail and the kdf record as UTF-8 text), item blobs are raw bytes.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> stored_secrets() {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
    auto g = lock_state(device_.state());
    for (const char* key : {"email", "kdf", "wrapped_vault_key", "tokens"}) {
      auto value = get_meta(*g->db, key);
      EXPECT_TRUE(value.ok() && value->has_value()) << key;
      if (value.ok() && value->has_value()) out.emplace_back(key, **value);
    }
    auto items = list_live_items(*g->db);
    EXPECT_TRUE(items.ok());
    EXPECT_EQ(items.ok() ? items->size() : 0u, 2u);
    for (const StoredItem& row : items.ok() ? *items : std::vector<StoredItem>{}) {
      out.emplace_back("item " + row.id, row.blob);
    }
    return out;
  }

  // The secrets found in the database file or its log, each once, with the files.
  std::vector<std::string> found_on_disk(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& secrets) {
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files = {
        {"tarnwell.db", file_bytes(dir_ / "tarnwell.db")}, {"tarnwell.db-wal", file_bytes(dir_ / "tarnwell.db-wal")}};
    std::vector<std::string> found;
    for (const auto& [what, needle] : secrets) {
      std::string where;
      for (const auto& [file, bytes] : files) {
        if (contains(bytes, needle)) where += " " + file;
      }
      if (!where.empty()) found.push_back(what + " in" + where);
    }
    return found;
  }

  // A second connection in a read transaction: the log cannot be checkpointed and
  // truncated until it ends. The program's connection gives up on it quickly instead
  // of after its usual wait.
  void hold_log() {
    auto reader = Database::open((dir_ / "tarnwell.db").string());
    ASSERT_TRUE(reader.ok());
    ASSERT_TRUE(reader->exec("BEGIN; SELECT count(*) FROM items;").ok());
    holder_ = std::move(reader).value();
    ASSERT_TRUE(lock_state(device_.state())->db->exec("PRAGMA busy_timeout = 50").ok());
  }

  // The holder goes, then the program ends without the checkpoint that closing its
  // connection would run (as when it is killed), and starts again on the same folder.
  void restart_after_holder_is_gone() {
    holder_.reset();
    {
      auto g = lock_state(device_.state());
      ASSERT_EQ(sqlite3_db_config(g->db->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
      g->db.reset();
    }
    auto db = open_local_database(dir_);
    ASSERT_TRUE(db.ok()) << db.error();
    lock_state(device_.state())->db = std::move(db).value();
  }

  fs::path dir_;
  sso_fixture::Install install_;
  Device& device_ = install_.device;
  std::optional<Database> holder_;
};

TEST_P(LeftOnDisk, NeitherTheDatabaseNorItsLogHoldsTheAccount) {
  const Case& c = GetParam();
  device_.sign_in("register", url(), kEmail, kPassword);
  for (const char* name : {"router", "bank"}) {
    device_.ok("save_item", {{"item", {{"name", name}, {"password", std::string("pw of ") + name}}}});
  }
  device_.ok("sync_now");
  const auto secrets = stored_secrets();
  ASSERT_EQ(secrets.size(), 6u);
  // Before it leaves, every one of them is on disk where the check below looks.
  EXPECT_EQ(found_on_disk(secrets).size(), secrets.size());
  const ApiClient* old_session = lock_state(device_.state())->session.get();
  ASSERT_NE(old_session, nullptr);

  if (c.log_held) hold_log();
  switch (c.how) {
    case Leaving::Logout:
      EXPECT_EQ(device_.ok("logout")["state"], "no_account");
      break;
    case Leaving::PasswordLoginOfAnother:
      plant(kNext, kPassword);
      EXPECT_EQ(device_.sign_in("login", url(), kNext, kPassword)["state"], "unlocked");
      break;
    case Leaving::SingleSignOnOfAnother:
      plant(kNext, kPassword);
      EXPECT_EQ(install_.sso_login_ok(url(), kNext)["state"], "needs_unlock");
      break;
  }

  // The account is gone from memory whatever the checkpoint answered.
  {
    auto g = lock_state(device_.state());
    EXPECT_NE(g->session.get(), old_session) << "the account's server session outlived it";
    if (c.how == Leaving::PasswordLoginOfAnother) {
      EXPECT_TRUE(g->keys.has_value());
    } else {
      EXPECT_FALSE(g->keys.has_value()) << "the account's keys outlived it";
    }
    if (c.how == Leaving::Logout) {
      EXPECT_EQ(g->session.get(), nullptr);
    }
  }
  EXPECT_EQ(device_.meta("email"), c.how == Leaving::Logout ? std::nullopt : std::optional<std::string>(kNext));
  // No synchronisation brings it back: refused while locked, and for the next account
  // only its own (empty) vault.
  if (c.how == Leaving::PasswordLoginOfAnother) {
    device_.ok("sync_now");
    EXPECT_EQ(device_.ok("list_items"), json::array());
  } else {
    device_.err("sync_now");
  }
  {
    auto g = lock_state(device_.state());
    auto rows = list_live_items(*g->db);
    ASSERT_TRUE(rows.ok());
    EXPECT_TRUE(rows->empty()) << "the account's items came back";
  }

  if (c.log_held) {
    // The hold did keep the deleted pages in the log, and they stay there until the
    // database is opened again.
    EXPECT_FALSE(found_on_disk(secrets).empty()) << "the checkpoint was not held back";
    restart_after_holder_is_gone();
  }
  EXPECT_EQ(found_on_disk(secrets), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, LeftOnDisk,
    ::testing::Values(Case{"Logout", Leaving::Logout, false}, Case{"LogoutWithTheLogHeld", Leaving::Logout, true},
                      Case{"PasswordLoginOfAnother", Leaving::PasswordLoginOfAnother, false},
                      Case{"PasswordLoginOfAnotherWithTheLogHeld", Leaving::PasswordLoginOfAnother, true},
                      Case{"SingleSignOnOfAnother", Leaving::SingleSignOnOfAnother, false},
                      Case{"SingleSignOnOfAnotherWithTheLogHeld", Leaving::SingleSignOnOfAnother, true}),
    case_name);

}  // namespace
}  // namespace tarnwell::app
