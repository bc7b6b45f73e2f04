// M32: what the database file and its write-ahead log still hold once an account has
// left the device (logout, or a sign-in of another account): none of its e-mail,
// key-derivation record, wrapped vault key, sealed tokens or item blobs, in the bytes
// as they are stored.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "app/lib/db/setup.h"
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

namespace fs = std::filesystem;

constexpr const char* kEmail = "leaving@example.com";
constexpr const char* kPassword = "a long password";

std::vector<std::uint8_t> file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

enum class Leaving { Logout, OtherAccountSignsIn };

struct Case {
  const char* name;
  Leaving how;
};

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

class LeftOnDisk : public AccountsTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    dir_ = fs::temp_directory_path() / ("tarnwell-left-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(dir_);
    auto db = open_local_database(dir_);
    ASSERT_TRUE(db.ok()) << db.error();
    lock_state(device_.state())->db = std::move(db).value();
  }

  void TearDown() override {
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

  fs::path dir_;
  Device device_;
};

TEST_P(LeftOnDisk, NeitherTheDatabaseNorItsLogHoldsTheAccount) {
  device_.sign_in("register", url(), kEmail, kPassword);
  for (const char* name : {"router", "bank"}) {
    device_.ok("save_item", {{"item", {{"name", name}, {"password", std::string("pw of ") + name}}}});
  }
  device_.ok("sync_now");
  const auto secrets = stored_secrets();
  ASSERT_EQ(secrets.size(), 6u);
  // Before it leaves, every one of them is on disk where the check below looks.
  EXPECT_EQ(found_on_disk(secrets).size(), secrets.size());

  switch (GetParam().how) {
    case Leaving::Logout:
      device_.ok("logout");
      break;
    case Leaving::OtherAccountSignsIn:
      plant("next@example.com", kPassword);
      device_.sign_in("login", url(), "next@example.com", kPassword);
      break;
  }
  EXPECT_EQ(found_on_disk(secrets), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeftOnDisk,
                         ::testing::Values(Case{"Logout", Leaving::Logout},
                                           Case{"OtherAccountSignsIn", Leaving::OtherAccountSignsIn}),
                         case_name);

}  // namespace
}  // namespace tarnwell::app
