// A disk that fills up, or a database file that turns read-only, while an item is
// saved or a pull is written: the command answers the store's sentence, no item is
// half written (the save leaves no row, the pull neither rows nor a moved cursor), the
// file stays sound, and once the disk has room again (or the file is writable again)
// the same commands succeed.
#include <filesystem>

#include <unistd.h>

#include "app/lib/db/setup.h"
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

constexpr const char* kEmail = "disk@example.com";
constexpr const char* kPassword = "a long password";

enum class Trouble { DiskFull, ReadOnly };
enum class Operation { Save, Pull };

struct Case {
  const char* name;
  Trouble trouble;
  Operation operation;
  const char* sentence;
};

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

std::string single_text(Database& db, const std::string& sql) {
  auto st = Statement::prepare(db, sql);
  if (!st) return "<" + st.error().message() + ">";
  auto more = st->step();
  if (!more || !*more) return "<no row>";
  if (auto text = st->column_text(0)) return *text;
  auto number = st->column_int(0);
  return number ? std::to_string(*number) : "<neither text nor integer>";
}

class StorageFailure : public AccountsTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("tarnwell-disk-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(dir_);
    auto db = open_local_database(dir_);
    ASSERT_TRUE(db.ok()) << db.error();
    lock_state(device_.state())->db = std::move(db).value();
    plant(kEmail, kPassword);
    device_.sign_in("login", url(), kEmail, kPassword);
    ASSERT_EQ(device_.state_name(), "unlocked");
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Another device's items, waiting on the server: 40 items of about 4 KB each.
  void plant_remote_items() {
    auto g = lock_state(device_.state());
    for (int i = 0; i < 40; ++i) {
      const std::string id = "remote-" + std::to_string(i);
      ItemPayload payload;
      payload.name = id;
      payload.notes = std::string(4096, 'n');
      auto text = write_item_payload(payload);
      auto sealed = aead_seal(g->keys->vault_key, bytes_of(id), bytes_of(*text));
      ASSERT_TRUE(sealed.ok());
      server_.plant_item(kEmail, id, base64_encode(*sealed));
    }
  }

  // Makes writes fail: no page may be added to the file, or the connection becomes a
  // read-only one (the writable one is kept aside, as the program's file stays open).
  void break_storage(Trouble trouble) {
    auto g = lock_state(device_.state());
    if (trouble == Trouble::DiskFull) {
      const std::string pages = single_text(*g->db, "PRAGMA page_count");
      ASSERT_TRUE(g->db->exec("PRAGMA max_page_count = " + pages).ok());
      return;
    }
    auto ro = Database::open("file:" + (dir_ / "tarnwell.db").string() + "?mode=ro");
    ASSERT_TRUE(ro.ok());
    writable_ = std::move(g->db);
    g->db = std::move(ro).value();
  }

  void mend_storage(Trouble trouble) {
    auto g = lock_state(device_.state());
    if (trouble == Trouble::DiskFull) {
      ASSERT_TRUE(g->db->exec("PRAGMA max_page_count = 1073741823").ok());
      return;
    }
    g->db = std::move(writable_);
  }

  std::int64_t row_count() {
    auto g = lock_state(device_.state());
    const std::string n = single_text(*g->db, "SELECT count(*) FROM items");
    return std::stoll(n);
  }

  std::optional<std::string> cursor() { return device_.meta("last_seq"); }

  std::string integrity() {
    auto g = lock_state(device_.state());
    return single_text(*g->db, "PRAGMA integrity_check");
  }

  json big_item(const std::string& name) { return {{"name", name}, {"notes", std::string(200'000, 'x')}}; }

  Device device_;
  std::filesystem::path dir_;
  std::optional<Database> writable_;
};

TEST_P(StorageFailure, AnswersTheStoreSentenceWritesNothingAndRecovers) {
  const Case& c = GetParam();
  if (c.operation == Operation::Pull) plant_remote_items();
  const std::int64_t rows_before = row_count();
  const auto cursor_before = cursor();

  break_storage(c.trouble);
  if (c.operation == Operation::Save) {
    EXPECT_EQ(device_.err("save_item", {{"item", big_item("too big for the disk")}}), c.sentence);
  } else {
    EXPECT_EQ(device_.err("sync_now"), c.sentence);
  }
  // Nothing half written: no new row, the cursor where it was, a sound file, and the
  // vault still lists.
  EXPECT_EQ(row_count(), rows_before);
  EXPECT_EQ(cursor(), cursor_before);
  EXPECT_EQ(integrity(), "ok");
  EXPECT_EQ(device_.ok("list_items"), json::array());

  mend_storage(c.trouble);
  if (c.operation == Operation::Save) {
    const json id = device_.ok("save_item", {{"item", big_item("fits now")}});
    EXPECT_EQ(device_.item_name(id.get<std::string>()), "fits now");
  } else {
    EXPECT_EQ(device_.ok("sync_now")["pulled"], 40);
    EXPECT_EQ(device_.ok("list_items").size(), 40u);
    EXPECT_EQ(cursor(), std::to_string(server_.latest_seq()));
  }
  EXPECT_EQ(integrity(), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    DiskAndFile, StorageFailure,
    ::testing::Values(
        Case{"DiskFullDuringSave", Trouble::DiskFull, Operation::Save, "database error: database or disk is full"},
        Case{"DiskFullDuringPull", Trouble::DiskFull, Operation::Pull, "database error: database or disk is full"},
        Case{"ReadOnlyDuringSave", Trouble::ReadOnly, Operation::Save,
             "database error: attempt to write a readonly database"},
        Case{"ReadOnlyDuringPull", Trouble::ReadOnly, Operation::Pull,
             "database error: attempt to write a readonly database"}),
    case_name);

}  // namespace
}  // namespace tarnwell::app
