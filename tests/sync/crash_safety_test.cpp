// Synchronisation that survives a crash: a device (a child process running the real
// engine on a database file) is killed with SIGKILL, or loses its connection, at each
// phase of a run against a vault of a few hundred items edited on two devices; then it
// runs again on the same file. After every case: each local edit is on the server or
// still dirty here, nothing is duplicated beyond the conflict copies the rules make,
// no cursor runs ahead of the rows, the file passes `PRAGMA integrity_check`, and the
// vault opens and lists. A last clean run brings both devices to the same items.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/db/schema.h"
#include "app/lib/db/setup.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/crypto/aead.h"
#include "core/crypto/random.h"
#include "core/crypto/sealed_box.h"
#include "core/vault/item_payload.h"
#include "core/vault/store.h"
#include "core/vault/sync.h"
#include "tests/server/stand_in_server.h"

extern char** environ;

namespace tarnwell {
namespace {

using test_server::Fault;
using test_server::StandInServer;
using namespace std::chrono_literals;

constexpr const char* kEmail = "crash@example.com";
constexpr int kPersonalItems = 300;
constexpr int kTeamItems = 40;

std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<std::uint8_t> seal_item(const Key32& key, const std::string& id, const std::string& name) {
  ItemPayload payload;
  payload.type = "login";
  payload.name = name;
  payload.password = "pw";
  auto text = write_item_payload(payload);
  EXPECT_TRUE(text.ok());
  auto sealed = aead_seal(key, bytes_of(id), bytes_of(*text));
  EXPECT_TRUE(sealed.ok());
  return sealed ? *sealed : std::vector<std::uint8_t>{};
}

// The item's name, or nullopt when the blob does not open as an item.
std::optional<std::string> open_name(const Key32& key, const std::string& id, std::span<const std::uint8_t> blob) {
  auto plain = aead_open(key, bytes_of(id), blob);
  if (!plain) return std::nullopt;
  auto payload = read_item_payload(plain->span());
  if (!payload) return std::nullopt;
  return payload->name;
}

std::string numbered(const char* prefix, int i, int width) {
  std::string n = std::to_string(i);
  return prefix + std::string(static_cast<std::size_t>(width) - n.size(), '0') + n;
}

std::vector<StoredItem> all_rows(Database& db) {
  auto st = Statement::prepare(db, "SELECT " + std::string(ITEM_COLUMNS) + " FROM items ORDER BY id");
  EXPECT_TRUE(st.ok());
  std::vector<StoredItem> rows;
  while (st) {
    auto more = st->step();
    EXPECT_TRUE(more.ok());
    if (!more || !*more) break;
    auto row = StoredItem::from_row(*st);
    EXPECT_TRUE(row.ok());
    if (row) rows.push_back(std::move(row).value());
  }
  return rows;
}

std::string single_text(Database& db, const std::string& sql) {
  auto st = Statement::prepare(db, sql);
  if (!st) return "<" + st.error().message() + ">";
  auto more = st->step();
  if (!more || !*more) return "<no row>";
  auto text = st->column_text(0);
  return text ? *text : "<not text>";
}

enum class Phase { PullReply, BetweenPulls, Push, AcceptedPush, ConflictReply };
enum class Interruption { Kill, Cut };

struct Case {
  const char* name;
  Phase phase;
  Interruption how;
};

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// One device that is not killed: an in-memory database and its own client, used to
// seed the vault and to make the other device's edits.
struct OtherDevice {
  Database db;
  std::unique_ptr<ApiClient> api;
};

class CrashSafety : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.start());
    test_server::AccountSpec spec;
    spec.email = kEmail;
    spec.auth_key = base64_encode(random_bytes(32));
    spec.kdf.salt = base64_encode(random_bytes(16));
    spec.wrapped_vault_key = base64_encode(random_bytes(72));
    server_.add_account(spec);
    auto tokens = server_.issue_tokens(kEmail);
    ASSERT_TRUE(tokens.has_value());
    token_ = tokens->access_token;
    team_ = server_.add_folder("Team", kEmail, base64_encode(*seal_to_public_key(sharing_.public_key, team_key_)));

    dir_ = std::filesystem::temp_directory_path() /
           ("tarnwell-crash-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(dir_);

    // The other device seeds the vault.
    auto db = Database::open(":memory:");
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(app::migrate_schema(*db).ok());
    other_ = std::make_unique<OtherDevice>(OtherDevice{std::move(db).value(), std::make_unique<ApiClient>(server_.base_url())});
    other_->api->set_token(token_);
    for (int i = 0; i < kPersonalItems; ++i) {
      const std::string id = numbered("item-", i, 3);
      ASSERT_TRUE(upsert_local_item(other_->db, id, seal_item(vault_key_, id, "seed " + id), std::nullopt).ok());
    }
    for (int i = 0; i < kTeamItems; ++i) {
      const std::string id = numbered("team-", i, 2);
      ASSERT_TRUE(upsert_local_item(other_->db, id, seal_item(team_key_, id, "seed " + id), team_).ok());
    }
    other_sync();

    // This device pulls everything once, cleanly.
    ASSERT_EQ(run_device(), 0) << output_;
    ASSERT_EQ(live_names().size(), static_cast<std::size_t>(kPersonalItems + kTeamItems));

    // Edits on both devices. Here: 220 personal edits (two push batches), 5 deletions,
    // 10 new items and 5 folder edits. There: 10 personal and 1 folder edit of items
    // this device edits too (conflicts) and 10 of items it does not touch.
    {
      Database mine = open_mine();
      for (int i = 0; i < 220; ++i) edit_mine(mine, numbered("item-", i, 3), std::nullopt);
      for (int i = 280; i < 285; ++i) {
        ASSERT_TRUE(tombstone_item(mine, numbered("item-", i, 3)).ok());
        deleted_.insert(numbered("item-", i, 3));
      }
      for (int i = 0; i < 10; ++i) edit_mine(mine, numbered("new-", i, 3), std::nullopt);
      for (int i = 0; i < 5; ++i) edit_mine(mine, numbered("team-", i, 2), team_);
    }
    for (int i = 0; i < 10; ++i) edit_other(numbered("item-", i, 3), std::nullopt);
    for (int i = 250; i < 260; ++i) edit_other(numbered("item-", i, 3), std::nullopt);
    edit_other("team-00", team_);
    other_sync();
    server_.clear_requests();
  }

  void TearDown() override {
    other_.reset();  // its kept-alive connection would hold a server worker until it times out
    server_.stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  Database open_mine() {
    auto db = Database::open((dir_ / "tarnwell.db").string());
    EXPECT_TRUE(db.ok());
    return std::move(db).value();
  }

  const Key32& key_for(const std::optional<std::string>& folder) const { return folder ? team_key_ : vault_key_; }

  void edit_mine(Database& db, const std::string& id, const std::optional<std::string>& folder) {
    const std::string name = "mine " + id;
    ASSERT_TRUE(upsert_local_item(db, id, seal_item(key_for(folder), id, name), folder).ok());
    my_edits_[id] = name;
  }

  void edit_other(const std::string& id, const std::optional<std::string>& folder) {
    ASSERT_TRUE(upsert_local_item(other_->db, id, seal_item(key_for(folder), id, "theirs " + id), folder).ok());
    if (my_edits_.contains(id)) ++expected_conflicts_;
  }

  void other_sync() {
    auto report = sync_all(other_->db, *other_->api, vault_key_, &sharing_.secret_key);
    ASSERT_TRUE(report.ok()) << report.error().message();
    ASSERT_TRUE(report->errors.empty());
  }

  // Starts the device; answers its pid. Its output goes to a file read by `finish`.
  pid_t start_device() {
    const std::string out = (dir_ / "out.txt").string();
    std::filesystem::create_directories(dir_);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string vault = base64_encode(vault_key_.span());
    const std::string sharing = base64_encode(sharing_.secret_key.span());
    const std::string dir = dir_.string();
    const std::string url = server_.base_url();
    std::vector<char*> argv = {const_cast<char*>(TARNWELL_SYNC_DRIVER), const_cast<char*>(dir.c_str()),
                               const_cast<char*>(url.c_str()), const_cast<char*>(token_.c_str()),
                               const_cast<char*>(vault.c_str()), const_cast<char*>(sharing.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, TARNWELL_SYNC_DRIVER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(rc, 0);
    return pid;
  }

  // Waits for the device; answers its exit code, or -signal when a signal ended it.
  int finish(pid_t pid) {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    std::ifstream in(dir_ / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    output_ = text.str();
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }

  int run_device() { return finish(start_device()); }

  // Injects the case's fault; answers the request that marks the phase: the `nth`
  // request of `method` whose target starts with `target` (served, when `served`).
  struct Mark {
    std::string method, target;
    bool served;
    int nth = 1;
  };

  // Waits (bounded, 10 s) until the server has seen the marking request.
  bool wait_for_request(const Mark& mark) {
    for (int i = 0; i < 2000; ++i) {
      int seen = 0;
      for (const auto& r : server_.requests()) {
        if (r.method != mark.method || r.target.rfind(mark.target, 0) != 0) continue;
        if (++seen == mark.nth && (!mark.served || r.status != 0)) return true;
      }
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  Mark inject(const Case& c) {
    const bool kill = c.how == Interruption::Kill;
    // A killed device is parked in the fault's delay until the test kills it; a cut
    // connection ends the request at once.
    const std::chrono::milliseconds park = kill ? 20s : 0ms;
    Fault f;
    // libcurl sends a request once more when a kept-alive connection dies before any
    // reply byte: a cut connection drops that second attempt too.
    f.times = kill ? 1 : 2;
    switch (c.phase) {
      case Phase::PullReply:  // half of the personal pull reply, then nothing
        f.method = "GET", f.path = "/sync", f.after_serving = true, f.cut_body_at = 2000, f.delay = park;
        server_.inject(f);
        return {"GET", "/api/v1/sync?", true};
      case Phase::BetweenPulls:  // the personal pull is stored; the folder's is not answered
        f.method = "GET", f.path = "/folders/*/sync", f.status = 0, f.delay = park, f.drop = !kill;
        server_.inject(f);
        return {"GET", "/api/v1/folders/", false};
      case Phase::Push: {  // the first batch is done; the second is not answered
        Fault pass;
        pass.method = "POST", pass.path = "/sync/push", pass.status = 0;
        server_.inject(pass);
        f.method = "POST", f.path = "/sync/push", f.status = 0, f.delay = park, f.drop = !kill;
        server_.inject(f);
        return {"POST", "/api/v1/sync/push", false, 2};
      }
      case Phase::AcceptedPush:  // the server takes the first batch; its reply is lost
        f.method = "POST", f.path = "/sync/push", f.after_serving = true, f.delay = park, f.drop = true;
        server_.inject(f);
        return {"POST", "/api/v1/sync/push", true};
      case Phase::ConflictReply:  // the reply that carries the conflicts breaks mid-body
        f.method = "POST", f.path = "/sync/push", f.after_serving = true, f.cut_body_at = 300, f.delay = park;
        server_.inject(f);
        return {"POST", "/api/v1/sync/push", true};
    }
    return {};
  }

  // Names of the device's live items (opened with their vault's key), sorted.
  std::vector<std::string> live_names() {
    Database db = open_mine();
    auto live = list_live_items(db);
    EXPECT_TRUE(live.ok());
    std::vector<std::string> names;
    if (!live) return names;
    for (const StoredItem& row : *live) {
      auto name = open_name(key_for(row.folder_id), row.id, row.blob);
      EXPECT_TRUE(name.has_value()) << row.id << " does not open";
      names.push_back(name.value_or("<unreadable>"));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Names of the server's live items in both vaults, sorted.
  std::vector<std::string> server_names() {
    std::vector<std::string> names;
    for (const auto& item : server_.items(kEmail)) {
      if (item.deleted) continue;
      names.push_back(open_name(vault_key_, item.id, *base64_decode(item.blob)).value_or("<unreadable>"));
    }
    for (const auto& item : server_.folder_items(team_)) {
      if (item.deleted) continue;
      names.push_back(open_name(team_key_, item.id, *base64_decode(item.blob)).value_or("<unreadable>"));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // What both devices hold once every edit has gone through.
  std::vector<std::string> converged_names() {
    std::vector<std::string> names;
    for (int i = 0; i < kPersonalItems; ++i) {
      const std::string id = numbered("item-", i, 3);
      if (deleted_.contains(id)) continue;
      const bool theirs = i < 10 || (i >= 250 && i < 260);
      names.push_back(theirs ? "theirs " + id : my_edits_.contains(id) ? "mine " + id : "seed " + id);
      if (i < 10) names.push_back("mine " + id + " (conflict)");
    }
    for (int i = 0; i < 10; ++i) names.push_back("mine " + numbered("new-", i, 3));
    for (int i = 0; i < kTeamItems; ++i) {
      const std::string id = numbered("team-", i, 2);
      names.push_back(i == 0 ? "theirs " + id : i < 5 ? "mine " + id : "seed " + id);
    }
    names.push_back("mine team-00 (conflict)");
    std::sort(names.begin(), names.end());
    return names;
  }

  // The checks that hold after any interruption and after any later run.
  void check_device_file(const std::string& when) {
    SCOPED_TRACE(when);
    Database db = open_mine();
    EXPECT_EQ(single_text(db, "PRAGMA integrity_check"), "ok");
    const std::vector<StoredItem> rows = all_rows(db);
    std::map<std::string, const StoredItem*> by_id;
    for (const StoredItem& row : rows) by_id[row.id] = &row;

    // No cursor runs ahead of its rows: every server change up to the stored cursor is
    // here, at its version or later, unless a local edit of it is still pending.
    auto meta = get_meta(db, "last_seq");
    ASSERT_TRUE(meta.ok());
    const std::int64_t personal_cursor = parse_cursor(*meta);
    std::int64_t team_cursor = 0;
    auto folders = load_shared_folders(db);
    ASSERT_TRUE(folders.ok());
    for (const auto& f : *folders) {
      if (f.id == team_) team_cursor = f.last_seq;
    }
    const auto behind = [&](const std::vector<test_server::ItemView>& items, std::int64_t cursor) {
      for (const auto& item : items) {
        if (item.seq > cursor) continue;
        const auto it = by_id.find(item.id);
        ASSERT_NE(it, by_id.end()) << item.id << " (seq " << item.seq << ") is behind cursor " << cursor;
        EXPECT_TRUE(it->second->dirty || it->second->version >= item.version) << item.id;
      }
    };
    behind(server_.items(kEmail), personal_cursor);
    behind(server_.folder_items(team_), team_cursor);

    // Every local edit is on the server, still dirty here, or (when the other device
    // changed the item too) kept as a conflict copy that is one or the other.
    std::map<std::string, std::string> server_by_id;
    for (const auto& item : server_.items(kEmail)) {
      if (!item.deleted) server_by_id[item.id] = open_name(vault_key_, item.id, *base64_decode(item.blob)).value_or("");
    }
    for (const auto& item : server_.folder_items(team_)) {
      if (!item.deleted) server_by_id[item.id] = open_name(team_key_, item.id, *base64_decode(item.blob)).value_or("");
    }
    std::map<std::string, int> copies;  // conflict copy name -> how many (here or there, by id)
    std::set<std::string> copy_ids;
    for (const StoredItem& row : rows) {
      if (row.deleted) continue;
      const auto name = open_name(key_for(row.folder_id), row.id, row.blob);
      ASSERT_TRUE(name.has_value()) << row.id << " does not open";
      if (name->ends_with(" (conflict)") && copy_ids.insert(row.id).second) ++copies[*name];
    }
    for (const auto& [id, name] : server_by_id) {
      if (name.ends_with(" (conflict)") && copy_ids.insert(id).second) ++copies[name];
    }
    for (const auto& [id, name] : my_edits_) {
      const auto here = by_id.find(id);
      const bool pending = here != by_id.end() && here->second->dirty &&
                           open_name(key_for(here->second->folder_id), id, here->second->blob) == name;
      const bool there = server_by_id.contains(id) && server_by_id[id] == name;
      const bool copied = copies.contains(name + " (conflict)");
      EXPECT_TRUE(pending || there || copied) << "lost edit " << id;
    }
    for (const std::string& id : deleted_) {
      const auto here = by_id.find(id);
      const bool pending = here != by_id.end() && here->second->dirty && here->second->deleted;
      EXPECT_TRUE(pending || !server_by_id.contains(id)) << "lost deletion " << id;
    }
    // No duplicates: one copy per real conflict at most, and every id of a copy once.
    int total_copies = 0;
    for (const auto& [name, count] : copies) {
      EXPECT_EQ(count, 1) << name;
      total_copies += count;
    }
    EXPECT_LE(total_copies, expected_conflicts_);

    // The vault opens as the program opens it, and lists.
    auto opened = app::open_local_database(dir_);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_TRUE(list_live_items(*opened).ok());
  }

  StandInServer server_;
  std::string token_;
  Key32 vault_key_ = random_key();
  Key32 team_key_ = random_key();
  KeyPair sharing_ = generate_keypair();
  std::string team_;
  std::filesystem::path dir_;
  std::unique_ptr<OtherDevice> other_;
  std::map<std::string, std::string> my_edits_;  // id -> the name this device gave it
  std::set<std::string> deleted_;
  int expected_conflicts_ = 0;
  std::string output_;
};

TEST_P(CrashSafety, RecoversAndConverges) {
  const Case& c = GetParam();
  const Mark mark = inject(c);
  const pid_t pid = start_device();
  if (c.how == Interruption::Kill) {
    const bool reached = wait_for_request(mark);
    if (reached) std::this_thread::sleep_for(100ms);  // let the reply's first bytes arrive
    ::kill(pid, SIGKILL);
    EXPECT_TRUE(reached) << "the device never reached the phase";
    EXPECT_EQ(finish(pid), -SIGKILL) << output_;
  } else {
    const int code = finish(pid);
    EXPECT_TRUE(wait_for_request(mark));
    if (c.phase == Phase::BetweenPulls) {  // a shared folder's failure is a warning of the run
      EXPECT_EQ(code, 0) << output_;
      EXPECT_NE(output_.find("\"Team: network error: error sending request for url ("), std::string::npos) << output_;
    } else {
      EXPECT_EQ(code, 1) << output_;
      EXPECT_TRUE(output_.starts_with("network error: ") || output_.starts_with("server error: ")) << output_;
    }
  }
  check_device_file("after the interruption");
  server_.clear_faults();

  // The restarted device finishes its run; the conflict copies it made go out with
  // the next one.
  ASSERT_EQ(run_device(), 0) << output_;
  check_device_file("after the restart");
  ASSERT_EQ(run_device(), 0) << output_;
  check_device_file("after the next run");

  {
    Database mine = open_mine();
    for (const StoredItem& row : all_rows(mine)) EXPECT_FALSE(row.dirty) << row.id;
  }
  const std::vector<std::string> expected = converged_names();
  EXPECT_EQ(live_names(), expected);
  EXPECT_EQ(server_names(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PhaseAndFault, CrashSafety,
    ::testing::Values(Case{"KillDuringPullReply", Phase::PullReply, Interruption::Kill},
                      Case{"CutDuringPullReply", Phase::PullReply, Interruption::Cut},
                      Case{"KillBetweenPullReplies", Phase::BetweenPulls, Interruption::Kill},
                      Case{"CutBetweenPullReplies", Phase::BetweenPulls, Interruption::Cut},
                      Case{"KillDuringPush", Phase::Push, Interruption::Kill},
                      Case{"CutDuringPush", Phase::Push, Interruption::Cut},
                      Case{"KillAfterPushAccepted", Phase::AcceptedPush, Interruption::Kill},
                      Case{"CutAfterPushAccepted", Phase::AcceptedPush, Interruption::Cut},
                      Case{"KillDuringConflictReply", Phase::ConflictReply, Interruption::Kill},
                      Case{"CutDuringConflictReply", Phase::ConflictReply, Interruption::Cut}),
    case_name);

}  // namespace
}  // namespace tarnwell
