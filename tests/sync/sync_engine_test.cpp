// The synchronisation engine against the stand-in server: batching, cursors,
// conflicts, shared folders and the pull transaction.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/lib/db/schema.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/crypto/aead.h"
#include "core/crypto/random.h"
#include "core/crypto/sealed_box.h"
#include "core/vault/item_payload.h"
#include "core/vault/store.h"
#include "core/vault/sync.h"
#include "tests/server/stand_in_server.h"

namespace tarnwell {
namespace {

using test_server::StandInServer;

// Views the string's characters as bytes without copying, so the span is only valid while the
// string lives unchanged; the tests use it for item ids as associated data and for plaintexts.
std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Builds a login payload whose password is "pw-" plus the name, serialises it and seals it with
// the item id as associated data, so the blob opens only under the same key and the same id.
std::vector<std::uint8_t> seal_item(const Key32& key, const std::string& id, const std::string& name) {
  ItemPayload payload;
  payload.type = "login";
  payload.name = name;
  payload.password = "pw-" + name;
  auto text = write_item_payload(payload);
  EXPECT_TRUE(text.ok());
  auto sealed = aead_seal(key, bytes_of(id), bytes_of(*text));
  EXPECT_TRUE(sealed.ok());
  return *sealed;
}

// Returns the item's name, or one of two markers that tell a blob failing to open (wrong key or
// wrong id) apart from one that opens but does not parse as an item payload.
std::string open_name(const Key32& key, const StoredItem& row) {
  auto plain = aead_open(key, bytes_of(row.id), row.blob);
  if (!plain) return "<does not open>";
  auto payload = read_item_payload(plain->span());
  return payload ? payload->name : "<not an item>";
}

// Only the blob length matters to the batch planner, so the row is zero bytes of that length with
// every other field left at its default.
StoredItem row_of(std::size_t blob_bytes) {
  StoredItem row;
  row.blob.assign(blob_bytes, 0);
  return row;
}

// --- pure rules --------------------------------------------------------------------

TEST(PushBatches, CutsByCountAndBase64Size) {
  // Sizes are raw blob bytes; 3 raw bytes are 4 base64 characters.
  struct Case {
    // Names the case in the failure output.
    const char* what;
    // Raw blob lengths, in the order the rows are handed to the planner.
    std::vector<std::size_t> raw_sizes;
    // Number of rows in each planned batch, in order; empty when nothing is to be sent.
    std::vector<std::size_t> expected;
  };
  // Worked numbers: 1,572,864 raw bytes encode to 2,097,152 characters, and two of them
  // (4,194,304) still fit one batch. 1,572,865 raw bytes pad to 2,097,156, so the pair splits.
  // 3,750,000 raw bytes are 5,000,000 characters, over the limit by itself, so that row goes
  // alone. The 450 rows of 30 bytes are cut by count at 200.
  const std::vector<Case> cases = {
      {"nothing dirty", {}, {}},
      {"450 small rows", std::vector<std::size_t>(450, 30), {200, 200, 50}},
      {"3,000,000 + 2,000,000 base64 bytes", {2'250'000, 1'500'000}, {1, 1}},
      {"one row over the limit goes alone", {3'750'000}, {1}},
      {"exactly the limit fits in one batch", {1'572'864, 1'572'864}, {2}},
      {"one byte over the limit splits", {1'572'864, 1'572'865}, {1, 1}},
      {"big row after small ones starts a batch", {30, 30, 3'750'000, 30}, {2, 1, 1}},
  };
  // Each case builds fresh rows from its sizes and compares the planned batch sizes; `c.what`
  // labels the case that fails.
  for (const Case& c : cases) {
    std::vector<StoredItem> rows;
    for (std::size_t n : c.raw_sizes) rows.push_back(row_of(n));
    EXPECT_EQ(plan_push_batches(rows), c.expected) << c.what;
  }
}

// Any stored value that is not an optional sign followed only by decimal digits within the signed
// 64-bit range reads as cursor 0. A missing value reads as 0 as well.
TEST(Cursor, ReadsOnlyPlainSignedDecimals) {
  struct Case {
    // nullopt stands for no value stored at all, which differs from an empty string.
    std::optional<std::string> stored;
    std::int64_t expected;
  };
  // Whitespace on either side, hex, an empty string and a lone sign all give 0. One past INT64_MAX
  // or INT64_MIN also gives 0 rather than the nearest bound.
  const std::vector<Case> cases = {
      {std::nullopt, 0},
      {"17", 17},
      {"+17", 17},
      {"-5", -5},
      {"0x10", 0},
      {" 17", 0},
      {"17 ", 0},
      {"", 0},
      {"+", 0},
      {"-", 0},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", 0},
      {"-9223372036854775808", INT64_MIN},
      {"-9223372036854775809", 0},
  };
  // Cursor values are stored as bytes, so the text is copied byte for byte before parsing.
  for (const Case& c : cases) {
    std::optional<std::vector<std::uint8_t>> bytes;
    if (c.stored) bytes = std::vector<std::uint8_t>(c.stored->begin(), c.stored->end());
    EXPECT_EQ(parse_cursor(bytes), c.expected) << (c.stored ? *c.stored : "<absent>");
  }
}

// The report's keys come out in a fixed order, and an empty error list is still written as an
// empty array.
TEST(SyncReportJson, KeepsKeyOrderAndEmptyErrors) {
  // A default report has every count at zero and no errors.
  EXPECT_EQ(write_sync_report(SyncReport{}), R"({"pushed":0,"pulled":0,"conflicts":0,"errors":[]})");
  EXPECT_EQ(write_sync_report(SyncReport{1, 2, 3, {"Team: x"}}),
            R"({"pushed":1,"pulled":2,"conflicts":3,"errors":["Team: x"]})");
}

// --- against the stand-in server ------------------------------------------------------

constexpr const char* kEmail = "sync@example.com";

class SyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp stops the test before any of the other members are used.
    ASSERT_TRUE(server_.start());
    test_server::AccountSpec spec;
    spec.email = kEmail;
    // Only well-formed base64 is needed for these account fields; the key the tests seal items
    // with is vault_key_, which has no link to these random bytes.
    spec.auth_key = base64_encode(random_bytes(32));
    spec.kdf.salt = base64_encode(random_bytes(16));
    spec.wrapped_vault_key = base64_encode(random_bytes(72));
    user_id_ = server_.add_account(spec);
    api_ = std::make_unique<ApiClient>(server_.base_url());
    auto tokens = server_.issue_tokens(kEmail);
    ASSERT_TRUE(tokens.has_value());
    api_->set_token(tokens->access_token);
    // Replaces the database made by the member initialiser with a fresh one.
    db_ = open_db();
  }

  // A ":memory:" database belongs to this one connection, so every call gives an empty,
  // independent store. That is how TwoDevicesConverge gets a second device.
  static Database open_db() {
    auto db = Database::open(":memory:");
    EXPECT_TRUE(db.ok());
    EXPECT_TRUE(app::migrate_schema(*db).ok());
    return std::move(db).value();
  }

  // Passing &memory_ lets the engine remember warnings it has already named, so later runs in the
  // same test stay quiet about them. A null sharing key means the device has no key pair.
  Result<SyncReport, CoreError> sync(const Key32* sharing = nullptr) {
    return sync_all(db_, *api_, vault_key_, sharing, &memory_);
  }

  // A failed run is recorded together with its message and then yields an empty report, so the
  // test can go on checking state.
  SyncReport sync_ok(const Key32* sharing = nullptr) {
    auto r = sync(sharing);
    EXPECT_TRUE(r.ok()) << (r ? "" : r.error().message());
    return r ? *r : SyncReport{};
  }

  // Rows are ordered by id, so tests can index them predictably. The loop stops at the end of the
  // results or at the first step error.
  std::vector<StoredItem> all_rows() {
    auto st = Statement::prepare(db_, "SELECT " + std::string(ITEM_COLUMNS) + " FROM items ORDER BY id");
    EXPECT_TRUE(st.ok());
    std::vector<StoredItem> rows;
    while (true) {
      auto more = st->step();
      if (!more || !*more) break;
      rows.push_back(*StoredItem::from_row(*st));
    }
    return rows;
  }

  // Gives nullopt both when the id is absent and when the lookup fails; the failure is recorded by
  // EXPECT_TRUE.
  std::optional<StoredItem> row(const std::string& id) {
    auto r = get_item_row(db_, id);
    EXPECT_TRUE(r.ok());
    return r ? *r : std::nullopt;
  }

  std::string meta_text(const std::string& key) {
    auto v = get_meta(db_, key);
    if (!v || !v->has_value()) return "<none>";
    return std::string((*v)->begin(), (*v)->end());
  }

  // Parses the body of each POST to the push endpoint from the server's request log, in the order
  // they were sent. clear_requests empties the log between phases.
  std::vector<nlohmann::json> push_bodies() {
    std::vector<nlohmann::json> out;
    for (const auto& r : server_.requests()) {
      if (r.method == "POST" && r.target == "/api/v1/sync/push") out.push_back(nlohmann::json::parse(r.body));
    }
    return out;
  }

  // Puts an item into the account's personal vault on the server, sealed under vault_key_ with its
  // own id, as another device would push it.
  void plant(const std::string& id, const std::string& name) {
    server_.plant_item(kEmail, id, base64_encode(seal_item(vault_key_, id, name)));
  }

  // A shared folder this account manages, its key sealed to `sharing`; answers its id.
  std::string own_folder(const std::string& name, const KeyPair& sharing, const Key32& folder_key) {
    return server_.add_folder(name, kEmail, base64_encode(*seal_to_public_key(sharing.public_key, folder_key)));
  }

  // Declared first, so it is destroyed last, after the client that talks to it.
  StandInServer server_;
  std::string user_id_;
  // Held by pointer because the base URL is known only after the server has started.
  std::unique_ptr<ApiClient> api_;
  Database db_ = open_db();
  Key32 vault_key_ = random_key();
  // Outlives single runs within a test; a run without it (sync_all with no memory argument) names
  // every warning again.
  SyncMemory memory_;
};

// Exact warning text expected for a dirty local row that cannot be opened or parsed.
std::string unreadable_warning(const std::string& id) {
  return "item " + id + ": could not be opened; it is kept on this device and not synchronised";
}

// Seals any text as an item blob, so the row can open yet fail to parse as a payload.
std::vector<std::uint8_t> seal_text(const Key32& key, const std::string& id, const std::string& text) {
  auto sealed = aead_seal(key, bytes_of(id), bytes_of(text));
  EXPECT_TRUE(sealed.ok());
  return *sealed;
}

// Inserts 450 dirty rows in reverse id order, then checks batch sizes, id order across batches,
// clean rows and the stored cursor.
TEST_F(SyncTest, PushesFourHundredFiftyRowsInThreeBatchesInIdOrder) {
  for (int i = 0; i < 450; ++i) {
    // Zero-padding the number to three digits makes text order match numeric order: i=0 gives
    // "item-449" and i=445 gives "item-004".
    std::string id = std::to_string(449 - i);  // inserted in reverse order
    id = "item-" + std::string(3 - id.size(), '0') + id;
    ASSERT_TRUE(upsert_local_item(db_, id, seal_item(vault_key_, id, id), std::nullopt).ok());
  }
  const SyncReport report = sync_ok();
  EXPECT_EQ(report.pushed, 450u);
  EXPECT_EQ(report.conflicts, 0u);
  // The cursor was read before the push, so the 450 rows just pushed come back in the pull.
  EXPECT_EQ(report.pulled, 450u);  // the pull starts from the cursor before the push

  const auto bodies = push_bodies();
  ASSERT_EQ(bodies.size(), 3u);
  std::vector<std::size_t> sizes;
  std::vector<std::string> ids;
  for (const auto& b : bodies) {
    sizes.push_back(b["items"].size());
    for (const auto& item : b["items"]) ids.push_back(item["id"].get<std::string>());
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{200, 200, 50}));
  // The ids are sorted across all three bodies, so rows go out by id whatever order they were
  // inserted in.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  for (const StoredItem& r : all_rows()) EXPECT_FALSE(r.dirty) << r.id;
  // The cursor is stored as the decimal text of the server's latest sequence.
  EXPECT_EQ(meta_text("last_seq"), std::to_string(server_.latest_seq()));

  // A second run has nothing to push and pulls nothing new.
  server_.clear_requests();
  const SyncReport again = sync_ok();
  EXPECT_EQ(again.pushed, 0u);
  EXPECT_EQ(again.pulled, 0u);
  EXPECT_TRUE(push_bodies().empty());
}

// After a push is applied but its reply is lost, the retry meets a stale base version. The
// server's copy equals the row offered, so the engine counts it as pushed and makes no conflict
// copy.
TEST_F(SyncTest, APushAcceptedWhoseReplyWasLostIsNoConflictNextTime) {
  ASSERT_TRUE(upsert_local_item(db_, "x", seal_item(vault_key_, "x", "mine"), std::nullopt).ok());
  // The server takes the push, then the connection dies before the reply (libcurl sends
  // the request once more on a fresh connection; that one is lost too).
  test_server::Fault lost{"POST", "/sync/push", 0, "", "text/plain", 2};
  // The server applies the push before the connection is dropped.
  lost.after_serving = true;
  lost.drop = true;
  server_.inject(lost);
  // Without a reply nothing is confirmed, so the row stays dirty although the server holds it.
  ASSERT_FALSE(sync().ok());
  EXPECT_TRUE(row("x")->dirty);
  ASSERT_EQ(server_.items(kEmail).size(), 1u);

  // Offered again, the server refuses the old base version with a copy that is the
  // very row offered: it counts as pushed and no copy of it is made.
  const SyncReport report = sync_ok();
  EXPECT_EQ(report.pushed, 1u);
  EXPECT_EQ(report.conflicts, 0u);
  const auto rows = all_rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].dirty);
  // The row takes the server's version number from the conflict reply.
  EXPECT_EQ(rows[0].version, server_.items(kEmail)[0].version);
  EXPECT_EQ(open_name(vault_key_, rows[0]), "mine");
}

TEST_F(SyncTest, ConflictOnEditKeepsACopyUnderANewId) {
  plant("shared-id", "server name");
  // The first pull gives the local row its server version.
  ASSERT_EQ(sync_ok().pulled, 1u);
  // Another device edits the item on the server; this one edits it locally.
  plant("shared-id", "server edit");
  ASSERT_TRUE(upsert_local_item(db_, "shared-id", seal_item(vault_key_, "shared-id", "local edit"), std::nullopt).ok());

  const SyncReport report = sync_ok();
  EXPECT_EQ(report.conflicts, 1u);
  // A conflicting row is counted as a conflict, not as pushed.
  EXPECT_EQ(report.pushed, 0u);

  const auto taken = row("shared-id");
  ASSERT_TRUE(taken.has_value());
  EXPECT_FALSE(taken->dirty);
  // The server's version replaces the local row, and the row is clean.
  EXPECT_EQ(open_name(vault_key_, *taken), "server edit");

  const auto rows = all_rows();
  ASSERT_EQ(rows.size(), 2u);
  const StoredItem& copy = rows[0].id == "shared-id" ? rows[1] : rows[0];
  EXPECT_TRUE(copy.dirty);
  // The copy gets a fresh 36-character id, and its blob is resealed with that id as associated
  // data.
  EXPECT_EQ(copy.id.size(), 36u);
  EXPECT_EQ(open_name(vault_key_, copy), "local edit (conflict)");  // opens under its new id

  // The next run pushes the copy.
  const SyncReport next = sync_ok();
  EXPECT_EQ(next.pushed, 1u);
  EXPECT_EQ(server_.items(kEmail).size(), 2u);
}

// A failure between the conflict copy and the server's version leaves neither: the
// next run makes exactly one copy.
TEST_F(SyncTest, ConflictCopyAndServerVersionAreWrittenTogether) {
  plant("shared-id", "server name");
  ASSERT_EQ(sync_ok().pulled, 1u);
  plant("shared-id", "server edit");
  ASSERT_TRUE(upsert_local_item(db_, "shared-id", seal_item(vault_key_, "shared-id", "local edit"), std::nullopt).ok());
  // The temporary trigger aborts any update that makes shared-id clean, which is the write of the
  // server's version, while the insert of the copy is left alone.
  ASSERT_TRUE(db_.exec("CREATE TEMP TRIGGER refuse_server_version BEFORE UPDATE ON items "
                       "WHEN OLD.id = 'shared-id' AND NEW.dirty = 0 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                  .ok());

  auto failed = sync();
  ASSERT_FALSE(failed.ok());
  // The trigger's text reaches the run's error message.
  EXPECT_NE(failed.error().message().find("refused"), std::string::npos) << failed.error().message();
  auto rows = all_rows();
  ASSERT_EQ(rows.size(), 1u);  // no copy without the server's version
  EXPECT_TRUE(rows[0].dirty);
  EXPECT_EQ(open_name(vault_key_, rows[0]), "local edit");

  // After the trigger is dropped the row is still dirty at the old base version, so the conflict
  // is met and resolved again.
  ASSERT_TRUE(db_.exec("DROP TRIGGER refuse_server_version").ok());
  EXPECT_EQ(sync_ok().conflicts, 1u);
  rows = all_rows();
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(open_name(vault_key_, r));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"local edit (conflict)", "server edit"}));
}

// A conflict reply for a delete on the server carries no blob. The local row becomes a clean
// tombstone at the server's version, and the local edit survives as a personal copy.
TEST_F(SyncTest, ConflictWithoutServerBlobOnADeletedItem) {
  ASSERT_TRUE(upsert_local_item(db_, "x", seal_item(vault_key_, "x", "mine"), std::nullopt).ok());
  // Answers the push with a conflict at version 4 marked serverDeleted and no serverBlob.
  server_.inject(test_server::Fault{
      "POST", "/sync/push", 200,
      R"({"results":[{"id":"x","status":"conflict","version":4,"serverDeleted":true}],"latestSeq":0})",
      "application/json"});

  const SyncReport report = sync_ok();
  EXPECT_EQ(report.conflicts, 1u);
  EXPECT_EQ(report.pushed, 0u);
  const auto x = row("x");
  ASSERT_TRUE(x.has_value());
  EXPECT_TRUE(x->deleted);
  EXPECT_FALSE(x->dirty);
  EXPECT_EQ(x->version, 4);
  // A tombstone keeps no blob.
  EXPECT_TRUE(x->blob.empty());
  const auto rows = all_rows();
  ASSERT_EQ(rows.size(), 2u);
  const StoredItem& copy = rows[0].id == "x" ? rows[1] : rows[0];
  EXPECT_TRUE(copy.dirty);
  // The copy of a personal item gets no folder.
  EXPECT_FALSE(copy.folder_id.has_value());
  EXPECT_EQ(open_name(vault_key_, copy), "mine (conflict)");
}

// A conflict on a folder item makes a copy in the same folder, sealed with the folder key, which
// the next run pushes into the folder.
TEST_F(SyncTest, ConflictInASharedFolderIsCopiedUnderTheFolderKey) {
  KeyPair sharing = generate_keypair();
  Key32 team_key = random_key();
  const std::string team = own_folder("Team", sharing, team_key);
  server_.plant_folder_item(team, "team-item", base64_encode(seal_item(team_key, "team-item", "first")));
  // The folder is pulled only because the sharing secret key is passed, which lets its wrapped key
  // be unsealed.
  ASSERT_EQ(sync_ok(&sharing.secret_key).pulled, 1u);
  server_.plant_folder_item(team, "team-item", base64_encode(seal_item(team_key, "team-item", "their edit")));
  // The local edit is sealed with the folder key and recorded under the folder.
  ASSERT_TRUE(upsert_local_item(db_, "team-item", seal_item(team_key, "team-item", "my edit"), team).ok());

  const SyncReport report = sync_ok(&sharing.secret_key);
  EXPECT_EQ(report.conflicts, 1u);
  EXPECT_TRUE(report.errors.empty());
  const auto rows = all_rows();
  ASSERT_EQ(rows.size(), 2u);
  const StoredItem& copy = rows[0].id == "team-item" ? rows[1] : rows[0];
  EXPECT_TRUE(copy.dirty);
  EXPECT_EQ(copy.folder_id, team);
  EXPECT_EQ(open_name(team_key, copy), "my edit (conflict)");  // opens under its new id
  EXPECT_EQ(open_name(vault_key_, copy), "<does not open>");
  EXPECT_EQ(open_name(team_key, *row("team-item")), "their edit");

  // The next run pushes the copy into the folder, not into the personal vault.
  EXPECT_EQ(sync_ok(&sharing.secret_key).pushed, 1u);
  EXPECT_EQ(server_.folder_items(team).size(), 2u);
  EXPECT_TRUE(server_.items(kEmail).empty());
}

// A wrapped folder key that does not decode ends the whole run before any write. The personal item
// planted is not pulled, no cursor is stored and no folder record is kept.
TEST_F(SyncTest, WrappedFolderKeyThatIsNotBase64StopsTheRun) {
  server_.add_folder("Team", kEmail, "not base64!");
  plant("personal", "p");
  auto r = sync();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().message(), "server error: bad wrapped folder key encoding");
  EXPECT_TRUE(all_rows().empty());
  EXPECT_EQ(meta_text("last_seq"), "<none>");
  auto folders = load_shared_folders(db_);
  ASSERT_TRUE(folders.ok());
  EXPECT_TRUE(folders->empty());
}

// A dirty row that no longer opens is kept as it is and named once; the rest of the
// vault still pushes and pulls.
TEST_F(SyncTest, UnreadableDirtyRowIsKeptAndTheRestStillSyncs) {
  plant("a-theirs", "theirs");
  plant("broken", "server copy of broken");  // the pull must not overwrite the local row
  // Sixty random bytes do not open under the vault key, so this row cannot be read.
  const std::vector<std::uint8_t> junk = random_bytes(60);
  ASSERT_TRUE(upsert_local_item(db_, "broken", junk, std::nullopt).ok());
  // This blob opens, but "[1,2" is not a valid item payload.
  ASSERT_TRUE(upsert_local_item(db_, "c-not-an-item", seal_text(vault_key_, "c-not-an-item", "[1,2"), std::nullopt).ok());
  ASSERT_TRUE(upsert_local_item(db_, "d-good", seal_item(vault_key_, "d-good", "good"), std::nullopt).ok());

  const SyncReport first = sync_ok();
  // Both unreadable rows are named, in id order; only d-good is offered to the server.
  EXPECT_EQ(first.errors, (std::vector<std::string>{unreadable_warning("broken"), unreadable_warning("c-not-an-item")}));
  EXPECT_EQ(first.pushed, 1u);
  EXPECT_EQ(first.conflicts, 0u);
  EXPECT_EQ(first.pulled, 2u);  // a-theirs and d-good; not broken
  const auto bodies = push_bodies();
  ASSERT_EQ(bodies.size(), 1u);
  ASSERT_EQ(bodies[0]["items"].size(), 1u);
  EXPECT_EQ(bodies[0]["items"][0]["id"], "d-good");
  const auto broken = row("broken");
  ASSERT_TRUE(broken.has_value());
  EXPECT_TRUE(broken->dirty);
  EXPECT_EQ(broken->blob, junk);
  // Version 0 shows the row was never confirmed by the server.
  EXPECT_EQ(broken->version, 0);
  EXPECT_EQ(open_name(vault_key_, *row("a-theirs")), "theirs");
  // The personal cursor still advances past the skipped server copy of broken.
  EXPECT_EQ(meta_text("last_seq"), std::to_string(server_.latest_seq()));

  // The next runs go on without repeating the warning; the rows stay as they are.
  plant("e-later", "later");
  const SyncReport second = sync_ok();
  EXPECT_TRUE(second.errors.empty());
  // Only e-later is new; memory_ keeps the two warnings from repeating.
  EXPECT_EQ(second.pulled, 1u);
  EXPECT_EQ(row("broken")->blob, junk);
  EXPECT_TRUE(row("c-not-an-item")->dirty);

  // A run without memory names them again.
  auto fresh = sync_all(db_, *api_, vault_key_, nullptr);
  ASSERT_TRUE(fresh.ok());
  EXPECT_EQ(fresh->errors.size(), 2u);
}

// A member's role drops to "read" while edits of theirs wait: nothing is pushed to
// the folder, the edits come back as conflict copies in the personal vault, and the
// folder goes on pulling.
TEST_F(SyncTest, ReadOnlyFolderHandsPendingEditsBackAndKeepsPulling) {
  // A second account to own the folder, so this account is only a member of it.
  test_server::AccountSpec boss;
  boss.email = "boss@example.com";
  boss.auth_key = base64_encode(random_bytes(32));
  boss.kdf.salt = base64_encode(random_bytes(16));
  boss.wrapped_vault_key = base64_encode(random_bytes(72));
  server_.add_account(boss);
  KeyPair boss_keys = generate_keypair();
  KeyPair member_keys = generate_keypair();
  Key32 team_key = random_key();
  // The folder key is sealed to the owner's public key for the owner's entry.
  const std::string team =
      server_.add_folder("Team", boss.email, base64_encode(*seal_to_public_key(boss_keys.public_key, team_key)));
  // The member's entry carries the same folder key, sealed to the member's public key.
  const std::string for_member = base64_encode(*seal_to_public_key(member_keys.public_key, team_key));
  server_.set_folder_member(team, kEmail, "write", for_member);
  server_.plant_folder_item(team, "t1", base64_encode(seal_item(team_key, "t1", "shared one")));
  server_.plant_folder_item(team, "t2", base64_encode(seal_item(team_key, "t2", "shared two")));
  ASSERT_EQ(sync_ok(&member_keys.secret_key).pulled, 2u);

  // Pending on this device: an edit, a new item and a delete, all in the folder.
  ASSERT_TRUE(upsert_local_item(db_, "t1", seal_item(team_key, "t1", "my edit"), team).ok());
  ASSERT_TRUE(upsert_local_item(db_, "t-new", seal_item(team_key, "t-new", "my new one"), team).ok());
  ASSERT_TRUE(tombstone_item(db_, "t2").ok());
  // Role lowered after the edits were made locally, with the same wrapped key.
  server_.set_folder_member(team, kEmail, "read", for_member);
  // Leaves only this run's requests in the log.
  server_.clear_requests();

  const SyncReport report = sync_ok(&member_keys.secret_key);
  ASSERT_EQ(report.errors.size(), 1u);
  // The warning starts with the folder's name.
  EXPECT_EQ(report.errors[0].rfind("Team: ", 0), 0u) << report.errors[0];
  // The edit and the new item make two copies; the delete makes none.
  EXPECT_EQ(report.conflicts, 2u);
  EXPECT_EQ(report.pushed, 0u);
  // No request goes to any push endpoint and none fails, so the read-only folder is handled
  // without asking the server.
  for (const auto& r : server_.requests()) {
    EXPECT_EQ(r.target.find("/push"), std::string::npos) << r.target;
    EXPECT_LT(r.status, 400) << r.target;
  }

  std::vector<std::string> copies;
  for (const StoredItem& r : all_rows()) {
    // Folder rows are skipped here; every personal row is a copy made by this run.
    if (r.folder_id) continue;
    EXPECT_TRUE(r.dirty);
    EXPECT_EQ(r.id.size(), 36u);
    copies.push_back(open_name(vault_key_, r));  // sealed with the vault key under its new id
  }
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, (std::vector<std::string>{"my edit (conflict)", "my new one (conflict)"}));
  // The folder holds the server's version again; the item it never had is gone.
  const auto t1 = row("t1");
  ASSERT_TRUE(t1.has_value());
  EXPECT_FALSE(t1->dirty);
  EXPECT_EQ(open_name(team_key, *t1), "shared one");
  const auto t2 = row("t2");
  ASSERT_TRUE(t2.has_value());
  EXPECT_FALSE(t2->dirty);
  EXPECT_FALSE(t2->deleted);
  EXPECT_EQ(open_name(team_key, *t2), "shared two");
  // The server never had t-new, so no folder row for it remains.
  EXPECT_FALSE(row("t-new").has_value());
  auto folders = load_shared_folders(db_);
  ASSERT_TRUE(folders.ok());
  ASSERT_EQ(folders->size(), 1u);
  // The folder cursor still moves to the server's latest sequence.
  EXPECT_EQ((*folders)[0].last_seq, server_.latest_seq());

  // Later runs: the copies go to the personal vault, the folder still pulls, no warning.
  server_.plant_folder_item(team, "t3", base64_encode(seal_item(team_key, "t3", "shared three")));
  const SyncReport next = sync_ok(&member_keys.secret_key);
  EXPECT_TRUE(next.errors.empty());
  // Both copies go to the personal vault on the next run.
  EXPECT_EQ(next.pushed, 2u);
  EXPECT_EQ(server_.items(kEmail).size(), 2u);
  EXPECT_EQ(server_.folder_items(team).size(), 3u);  // t1, t2, t3: nothing of ours
  ASSERT_TRUE(row("t3").has_value());
  EXPECT_EQ(open_name(team_key, *row("t3")), "shared three");
}

// Exact warning text for a pulled folder row whose id already belongs to a row of another vault
// here.
std::string other_vault_warning(const std::string& id) {
  return "item " + id + ": the server sent it for another vault; the copy on this device is kept as it is";
}

// A member of a shared folder pushes rows into it under the ids of a personal item
// (with an edit pending here) and of an item of a folder this account may only read.
// Neither local row is touched; the folder's other rows arrive, its cursor moves on,
// and each id is named once while the program runs.
TEST_F(SyncTest, RowsSentForAnotherVaultLeaveTheLocalRowAlone) {
  KeyPair sharing = generate_keypair();
  Key32 team_key = random_key();
  Key32 board_key = random_key();
  const std::string team = own_folder("Team", sharing, team_key);
  const std::string board = own_folder("Board", sharing, board_key);
  // The account is lowered to read on Board, so its rows here may not be rewritten.
  server_.set_folder_member(board, kEmail, "read", base64_encode(*seal_to_public_key(sharing.public_key, board_key)));
  plant("mine", "my own");
  server_.plant_folder_item(board, "minutes", base64_encode(seal_item(board_key, "minutes", "board minutes")));
  // The first run pulls "mine" and Board's "minutes".
  ASSERT_EQ(sync_ok(&sharing.secret_key).pulled, 2u);
  const std::vector<std::uint8_t> pending = seal_item(vault_key_, "mine", "my pending edit");
  ASSERT_TRUE(upsert_local_item(db_, "mine", pending, std::nullopt).ok());
  // Snapshot used to show that the row stays unchanged field for field.
  const StoredItem minutes = *row("minutes");

  // Plants three rows in Team: two reuse the ids above, and one is new.
  const auto attack = [&] {
    server_.plant_folder_item(team, "mine", base64_encode(seal_item(team_key, "mine", "not yours")));
    server_.plant_folder_item(team, "minutes", base64_encode(seal_item(team_key, "minutes", "not yours either")));
    server_.plant_folder_item(team, "fine", base64_encode(seal_item(team_key, "fine", "an honest item")));
  };
  attack();
  // The personal push is answered without a result for the edit: it is still pending
  // when the folder is pulled.
  server_.inject(test_server::Fault{"POST", "/sync/push", 200, R"({"results":[],"latestSeq":0})",
                                    "application/json"});

  const SyncReport report = sync_ok(&sharing.secret_key);
  // Only the two reused ids are named, in this order.
  EXPECT_EQ(report.errors, (std::vector<std::string>{other_vault_warning("mine"), other_vault_warning("minutes")}));
  // Only "fine" counts as pulled.
  EXPECT_EQ(report.pulled, 1u);
  const auto mine = row("mine");
  ASSERT_TRUE(mine.has_value());
  EXPECT_TRUE(mine->dirty);
  EXPECT_FALSE(mine->folder_id.has_value());
  EXPECT_EQ(mine->blob, pending);
  EXPECT_EQ(open_name(vault_key_, *mine), "my pending edit");
  EXPECT_EQ(*row("minutes"), minutes);
  const auto fine = row("fine");
  ASSERT_TRUE(fine.has_value());
  EXPECT_EQ(fine->folder_id, team);
  EXPECT_EQ(open_name(team_key, *fine), "an honest item");
  auto folders = load_shared_folders(db_);
  ASSERT_TRUE(folders.ok());
  const auto team_row = std::find_if(folders->begin(), folders->end(), [&](const auto& f) { return f.id == team; });
  ASSERT_NE(team_row, folders->end());
  // Team's cursor passes the rows that were refused.
  EXPECT_EQ(team_row->last_seq, server_.latest_seq());

  // Sent again: no second warning, and the local rows still stay where they are.
  attack();
  const SyncReport again = sync_ok(&sharing.secret_key);
  EXPECT_TRUE(again.errors.empty());
  EXPECT_FALSE(row("mine")->folder_id.has_value());
  EXPECT_EQ(open_name(vault_key_, *row("mine")), "my pending edit");
  EXPECT_EQ(*row("minutes"), minutes);
}

// A push reply names ids that were not in the batch: a row of a shared folder, a
// personal row not offered, an id unknown here. None of them changes anything.
TEST_F(SyncTest, PushResultsOutsideTheBatchChangeNothing) {
  KeyPair sharing = generate_keypair();
  Key32 team_key = random_key();
  const std::string team = own_folder("Team", sharing, team_key);
  server_.plant_folder_item(team, "team-item", base64_encode(seal_item(team_key, "team-item", "team")));
  plant("kept", "kept as it is");
  ASSERT_EQ(sync_ok(&sharing.secret_key).pulled, 2u);
  // The only dirty row, so the batch holds "offered" alone.
  ASSERT_TRUE(upsert_local_item(db_, "offered", seal_item(vault_key_, "offered", "offered"), std::nullopt).ok());
  const auto before = all_rows();

  // Forty-eight random bytes, encoded, serve as a server blob that would change a row if it were
  // applied.
  const std::string junk = base64_encode(random_bytes(48));
  // Five results, of which only the last names a row in the batch.
  const nlohmann::json results = nlohmann::json::array({
      {{"id", "team-item"}, {"status", "ok"}, {"version", 99}},
      {{"id", "kept"}, {"status", "conflict"}, {"version", 50}, {"serverBlob", junk}},
      {{"id", "team-item"}, {"status", "conflict"}, {"version", 51}, {"serverDeleted", true}},
      {{"id", "ghost"}, {"status", "conflict"}, {"version", 52}, {"serverBlob", junk}},
      {{"id", "offered"}, {"status", "ok"}, {"version", 7}},
  });
  server_.inject(test_server::Fault{"POST", "/sync/push", 200,
                                    nlohmann::json{{"results", results}, {"latestSeq", 0}}.dump(), "application/json"});

  const SyncReport report = sync_ok(&sharing.secret_key);
  EXPECT_EQ(report.pushed, 1u);
  // Conflicts for rows outside the batch are not counted.
  EXPECT_EQ(report.conflicts, 0u);
  for (const StoredItem& was : before) {
    const auto now = row(was.id);
    ASSERT_TRUE(now.has_value()) << was.id;
    if (was.id == "offered") {
      EXPECT_FALSE(now->dirty);
      EXPECT_EQ(now->version, 7);
    } else {
      EXPECT_EQ(*now, was) << was.id;
    }
  }
  // A conflict for an unknown id creates no row.
  EXPECT_FALSE(row("ghost").has_value());
  EXPECT_EQ(all_rows().size(), before.size());
}

// When a local delete conflicts with an edit made elsewhere, the server's edit comes back as a
// live, clean row. No copy is made because the local side holds nothing to keep.
TEST_F(SyncTest, ConflictOnDeleteKeepsNoCopy) {
  plant("gone-id", "first");
  ASSERT_EQ(sync_ok().pulled, 1u);
  plant("gone-id", "edited elsewhere");
  ASSERT_TRUE(tombstone_item(db_, "gone-id").ok());

  const SyncReport report = sync_ok();
  EXPECT_EQ(report.conflicts, 1u);
  const auto rows = all_rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].deleted);
  EXPECT_FALSE(rows[0].dirty);
  EXPECT_EQ(open_name(vault_key_, rows[0]), "edited elsewhere");
}

// A local folder the server no longer lists is removed along with its rows before anything is
// pushed, so its dirty row is never sent.
TEST_F(SyncTest, UnlistedSharedFolderLosesItsRowsBeforeAnyPush) {
  // Eighty random bytes are enough as a wrapped key, since this folder is removed before its key
  // is used.
  ASSERT_TRUE(upsert_shared_folder(db_, "old-folder", "Old", "write", random_bytes(80)).ok());
  ASSERT_TRUE(upsert_local_item(db_, "in-old", seal_item(vault_key_, "in-old", "x"), "old-folder").ok());
  ASSERT_TRUE(upsert_local_item(db_, "mine", seal_item(vault_key_, "mine", "y"), std::nullopt).ok());

  const SyncReport report = sync_ok();
  // Only the personal row is pushed.
  EXPECT_EQ(report.pushed, 1u);
  EXPECT_TRUE(report.errors.empty());
  auto folders = load_shared_folders(db_);
  ASSERT_TRUE(folders.ok());
  EXPECT_TRUE(folders->empty());
  EXPECT_FALSE(row("in-old").has_value());
  EXPECT_TRUE(row("mine").has_value());
}

// Without a key pair, folder records are refreshed but no folder is pulled, and one warning is
// given. With the key pair, a folder whose key cannot be unsealed is named and keeps cursor 0,
// while the others pull.
TEST_F(SyncTest, SharedFoldersSyncUnderTheirKeysWithWarnings) {
  KeyPair sharing = generate_keypair();
  Key32 team_key = random_key();
  auto sealed_team = seal_to_public_key(sharing.public_key, team_key);
  ASSERT_TRUE(sealed_team.ok());
  const std::string team = server_.add_folder("Team", kEmail, base64_encode(*sealed_team));
  // A folder whose key was sealed to another key pair.
  KeyPair other = generate_keypair();
  auto sealed_other = seal_to_public_key(other.public_key, random_key());
  const std::string locked = server_.add_folder("Locked", kEmail, base64_encode(*sealed_other));
  server_.plant_folder_item(team, "team-item", base64_encode(seal_item(team_key, "team-item", "team secret")));

  // Without a sharing key: rows refreshed, one warning, no folder pulled.
  const SyncReport without = sync_ok();
  EXPECT_EQ(without.errors, (std::vector<std::string>{"shared folders skipped: no keypair on this device"}));
  auto rows = load_shared_folders(db_);
  ASSERT_TRUE(rows.ok());
  // Both folder records are stored even though neither was pulled.
  EXPECT_EQ(rows->size(), 2u);
  EXPECT_FALSE(row("team-item").has_value());

  const SyncReport with = sync_ok(&sharing.secret_key);
  EXPECT_EQ(with.errors, (std::vector<std::string>{"Locked: could not unseal folder key"}));
  EXPECT_EQ(with.pulled, 1u);
  const auto item = row("team-item");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->folder_id, team);
  EXPECT_EQ(open_name(team_key, *item), "team secret");
  rows = load_shared_folders(db_);
  ASSERT_TRUE(rows.ok());
  // Team's cursor reaches the server's latest sequence; Locked's stays at 0.
  for (const auto& f : *rows) EXPECT_EQ(f.last_seq, f.id == team ? server_.latest_seq() : 0) << f.name;
  (void)locked;
}

// A failing folder pull becomes a warning prefixed with the folder's name. The personal cursor
// still advances and the folder's cursor stays put.
TEST_F(SyncTest, FailingFolderPullIsAWarningAndKeepsItsCursor) {
  KeyPair sharing = generate_keypair();
  Key32 team_key = random_key();
  const std::string team = own_folder("Team", sharing, team_key);
  plant("personal", "p");
  // The path pattern matches any folder's sync request.
  server_.inject(test_server::Fault{"GET", "/folders/*/sync", 500, "boom"});

  const SyncReport report = sync_ok(&sharing.secret_key);
  EXPECT_EQ(report.errors, (std::vector<std::string>{"Team: server error: HTTP 500: boom"}));
  EXPECT_EQ(meta_text("last_seq"), std::to_string(server_.latest_seq()));
  auto rows = load_shared_folders(db_);
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].last_seq, 0);
  (void)team;
}

// One bad blob in a pull reply discards the whole reply and leaves the cursor unmoved.
TEST_F(SyncTest, PullReplyIsWrittenWholeOrNotAtAll) {
  plant("a-good", "good");
  // A blob that is not base64 makes the pull's decoding fail.
  server_.plant_item(kEmail, "b-bad", "not base64!");
  auto r = sync();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().message(), "server error: bad pulled blob encoding");
  EXPECT_TRUE(all_rows().empty());            // the good row of the same reply is not kept
  EXPECT_EQ(meta_text("last_seq"), "<none>");  // and the cursor did not move
}

// A failure of /me or of the push ends the run with the error's message, and the dirty row is left
// for the next run.
TEST_F(SyncTest, FailuresOfMeAndPushStopTheRun) {
  struct Case {
    test_server::Fault fault;
    std::string expected;
  };
  // A 401 becomes "unauthorized"; other statuses give "server error: HTTP <code>: <body>".
  const std::vector<Case> cases = {
      {{"GET", "/me", 401, ""}, "unauthorized"},
      {{"GET", "/me", 503, "down"}, "server error: HTTP 503: down"},
      {{"POST", "/sync/push", 500, "no"}, "server error: HTTP 500: no"},
  };
  ASSERT_TRUE(upsert_local_item(db_, "x", seal_item(vault_key_, "x", "x"), std::nullopt).ok());
  for (const Case& c : cases) {
    // Clears the previous case's fault so that only one applies.
    server_.clear_faults();
    server_.inject(c.fault);
    auto r = sync();
    ASSERT_FALSE(r.ok()) << c.expected;
    EXPECT_EQ(r.error().message(), c.expected);
    EXPECT_TRUE(row("x")->dirty) << c.expected;  // nothing confirmed, offered again next time
  }
}

// Two devices on one account, each with its own database and token, reach identical item tables
// after edits and a delete on different items.
TEST_F(SyncTest, TwoDevicesConverge) {
  Database other = open_db();
  ApiClient other_api(server_.base_url());
  other_api.set_token(server_.issue_tokens(kEmail)->access_token);
  // The second device runs with no sharing key and no memory.
  auto sync_other = [&] { return sync_all(other, other_api, vault_key_, nullptr); };

  ASSERT_TRUE(upsert_local_item(db_, "from-a", seal_item(vault_key_, "from-a", "A"), std::nullopt).ok());
  ASSERT_TRUE(upsert_local_item(other, "from-b", seal_item(vault_key_, "from-b", "B"), std::nullopt).ok());
  // A pushes from-a; B pushes from-b and pulls from-a; A then pulls from-b.
  ASSERT_TRUE(sync().ok());
  ASSERT_TRUE(sync_other().ok());
  ASSERT_TRUE(sync().ok());
  // Edits on both devices to different items, then a delete.
  ASSERT_TRUE(upsert_local_item(db_, "from-b", seal_item(vault_key_, "from-b", "B edited on A"), std::nullopt).ok());
  ASSERT_TRUE(tombstone_item(other, "from-a").ok());
  // Rounds go A, B, A: A pushes its edit, B pushes its delete and pulls the edit, and A pulls the
  // delete. Different items never conflict.
  for (int round = 0; round < 3; ++round) {
    auto r = round % 2 == 0 ? sync() : sync_other();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->conflicts, 0u);
  }

  // Keyed by id, holding version, deleted flag, dirty flag and blob, so the whole table compares
  // in one step.
  auto view = [&](Database& db) {
    std::map<std::string, std::tuple<std::int64_t, bool, bool, std::vector<std::uint8_t>>> out;
    auto st = Statement::prepare(db, "SELECT " + std::string(ITEM_COLUMNS) + " FROM items");
    while (true) {
      auto more = st->step();
      if (!more || !*more) break;
      auto r = *StoredItem::from_row(*st);
      out[r.id] = {r.version, r.deleted, r.dirty, r.blob};
    }
    return out;
  };
  const auto a = view(db_);
  const auto b = view(other);
  EXPECT_EQ(a, b);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_TRUE(std::get<1>(a.at("from-a")));  // deleted everywhere
  EXPECT_EQ(open_name(vault_key_, *row("from-b")), "B edited on A");
}

}  // namespace
}  // namespace tarnwell
