// The local-vault commands run through the command table against an unlocked state
// with an in-memory database.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "app/lib/commands/vault/vault_commands.h"
#include "app/lib/db/schema.h"
#include "app/lib/dispatch/command_args.h"
#include "app/lib/items/item_rows.h"
#include "app/lib/items/listings.h"
#include "app/lib/state/app_state.h"
#include "core/crypto/aead.h"
#include "core/crypto/random.h"
#include "core/crypto/sealed_box.h"
#include "core/vault/store.h"

namespace tarnwell::app {
namespace {

using nlohmann::json;

// Every command sees the clock at 59 s, the moment whose code in TotpNow is 287082 with one second
// left.
constexpr std::int64_t kTotpTestSeconds = 59;

// Each test gets a fresh in-memory database with the schema applied and an unlocked state holding
// a random vault key plus the fixture's sharing secret key. Tests lock the vault or drop storage
// by resetting members of that state.
class VaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registered clock always returns 59 s after the epoch, so timestamps and codes in answers
    // are fixed.
    register_vault_commands(table_, [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kTotpTestSeconds)); });
    auto db = Database::open(":memory:");
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(migrate_schema(db.value()).ok());
    auto g = lock_state(state_);
    g->db = std::move(db).value();
    // The sharing secret is cloned from sharing_, so folder keys that add_shared_folder seals to
    // sharing_.public_key can be opened by the commands.
    g->keys = UnlockedKeys(random_key(), sharing_.secret_key.clone());
  }

  // Runs one command as the dispatcher would (minus threads and activity).
  Reply call(const std::string& name, json args = json::object()) {
    std::string text = args.dump();
    CommandArgs parsed(name, text);
    const auto* entry = table_.find(name);
    EXPECT_NE(entry, nullptr) << name;
    // prepare parses the arguments, and a parse failure becomes an error reply before the body
    // runs. That is where the "invalid args" sentences in these tests come from.
    auto body = table_.prepare(*entry, parsed);
    if (!body) return Reply::error(body.error());
    return body.value()(state_);
  }
  std::string ok(const std::string& name, json args = json::object()) {
    Reply r = call(name, std::move(args));
    EXPECT_TRUE(r.ok) << name << ": " << r.body;
    return r.body;
  }
  std::string err(const std::string& name, json args = json::object()) {
    Reply r = call(name, std::move(args));
    EXPECT_FALSE(r.ok) << name << ": " << r.body;
    return r.body;
  }
  // save_item answers with the item's id as a JSON string. The id can differ from the one sent
  // when an item moves between personal and shared storage.
  std::string save(json item) { return json::parse(ok("save_item", {{"item", std::move(item)}})).get<std::string>(); }

  void add_shared_folder(const std::string& id, const std::string& name, const std::string& role) {
    // The folder key is sealed to the fixture's public sharing key. Every shared row written by
    // put_row uses this same folder_key_, so all shared folders in a test share one key.
    auto sealed = seal_to_public_key(sharing_.public_key, folder_key_);
    ASSERT_TRUE(sealed.ok());
    auto g = lock_state(state_);
    ASSERT_TRUE(upsert_shared_folder(*g->db, id, name, role, sealed.value()).ok());
  }
  // Inserts a row directly, sealed under the right key with `ad` as associated data.
  void put_row(const std::string& id, const std::string& plaintext, std::optional<std::string> folder = std::nullopt,
               std::optional<std::string> ad = std::nullopt) {
    auto g = lock_state(state_);
    // A row in a shared folder is sealed under the folder key, any other row under the vault key.
    // Associated data defaults to the id, so passing a different ad makes the row fail to open, as
    // item "13" does in the listing test.
    const Key32& key = folder ? folder_key_ : g->keys->vault_key;
    std::string a = ad.value_or(id);
    auto blob = aead_seal(key, {reinterpret_cast<const std::uint8_t*>(a.data()), a.size()},
                          {reinterpret_cast<const std::uint8_t*>(plaintext.data()), plaintext.size()});
    ASSERT_TRUE(blob.ok());
    ASSERT_TRUE(upsert_local_item(*g->db, id, blob.value(), folder).ok());
  }
  // Returns the raw row even for tombstones, so tests can read deleted, dirty, folder_id and blob
  // directly; nullopt means no row exists.
  std::optional<StoredItem> row(const std::string& id) {
    auto g = lock_state(state_);
    auto r = get_item_row(*g->db, id);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : std::nullopt;
  }
  ItemPayload payload(const std::string& id) {
    auto g = lock_state(state_);
    auto r = get_item_row(*g->db, id);
    EXPECT_TRUE(r.ok() && r.value());
    // Opens the row with the state's keys as the commands do. On failure it reports the error and
    // returns a default payload, so the checks that follow fail visibly.
    auto p = open_item_row(g.inner(), *r.value());
    EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.error());
    return p.ok() ? p.value() : ItemPayload{};
  }
  std::vector<std::string> listed_names() {
    std::vector<std::string> names;
    // Names come from list_items, so they follow its ordering and its skipping of unreadable rows.
    for (const auto& s : json::parse(ok("list_items"))) names.push_back(s["name"]);
    return names;
  }

  // Members are built in declaration order before SetUp runs, so SetUp can already use sharing_.
  AppState state_ = AppState::create();
  CommandTable table_;
  KeyPair sharing_ = generate_keypair();
  Key32 folder_key_ = random_key();
};

TEST_F(VaultTest, ListItemsOrderSummaryAndSkippedRows) {
  save({{"id", "01"}, {"name", "A"}});
  save({{"id", "02"}, {"name", "z"}, {"favorite", true}});
  save({{"id", "03"}, {"name", "\xC3\xA9t\xC3\xA9"}});  // "été": its first byte sorts after "z"
  save({{"id", "04"}, {"name", "c"}});
  save({{"id", "05"}, {"name", "mail"}});
  save({{"id", "06"}, {"name", "B"}});
  save({{"id", "07"}, {"name", "Mail"}});
  save({{"id", "08"}, {"name", "abc"}});
  save({{"id", "09"}, {"name", "ab"}});
  save({{"id", "10"}, {"name", "zz"}});
  ok("save_folder", {{"id", "11"}, {"name", "Work"}});
  put_row("12", "{\"name\":\"broken\"", std::nullopt);                 // does not parse
  put_row("13", "{\"name\":\"wrong ad\"}", std::nullopt, std::string("x"));  // does not open
  put_row("14", "{\"name\":\"not a member\"}", std::string("gone"));   // no shared_folders row
  // Favorites come first, then names compared ignoring ASCII case: "ab" before "abc" before "B".
  // "mail" (id 05) stays ahead of "Mail" (id 07). The folder row and the three bad rows are left
  // out rather than reported as errors.
  EXPECT_EQ(listed_names(),
            (std::vector<std::string>{"z", "A", "ab", "abc", "B", "c", "mail", "Mail", "zz", "\xC3\xA9t\xC3\xA9"}));

  // Members and their order, for a shared item with a TOTP secret of one blank.
  add_shared_folder("sf", "Team", "write");
  // The totp value is a single blank, yet hasTotp is true. folderId "11" is sent, but the summary
  // shows folderId "" because an item in a shared folder keeps no personal folder.
  std::string id = save({{"name", "Shared"}, {"type", "card"}, {"username", "u"}, {"url", "https://x"}, {"totp", " "},
                         {"folderId", "11"}, {"fields", {{{"label", "a"}, {"value", "1"}}}}, {"sharedFolderId", "sf"},
                         {"favorite", true}});
  auto all = nlohmann::ordered_json::parse(ok("list_items"));
  ASSERT_EQ(all[0]["name"], "Shared");
  // The summary is compared as an ordered dump, so its key order is part of what is checked.
  EXPECT_EQ(all[0].dump(), R"({"id":")" + id +
                               R"(","kind":"card","name":"Shared","username":"u","url":"https://x","favorite":true,)"
                               R"("hasTotp":true,"folderId":"","sharedFolderId":"sf","fieldCount":1})");
  // An item saved without a type lists as kind login, and a personal item's sharedFolderId is null
  // rather than an empty string.
  EXPECT_EQ(all[1]["kind"], "login");
  EXPECT_EQ(all[1]["hasTotp"], false);
  EXPECT_EQ(all[1]["sharedFolderId"], nullptr);

  // Without a sharing key the shared item is left out of the listing but still counted.
  lock_state(state_)->keys->sharing_key.reset();
  EXPECT_EQ(listed_names().size(), 10U);
  EXPECT_EQ(json::parse(ok("list_shared_folders"))[0]["count"], 1);
}

TEST_F(VaultTest, FolderAndSharedFolderListings) {
  ok("save_folder", {{"id", "f1"}, {"name", "  b  "}});
  ok("save_folder", {{"id", "f2"}, {"name", "A"}});
  ok("save_folder", {{"id", "f3"}, {"name", "c"}});
  save({{"name", "one"}, {"folderId", "f1"}});
  save({{"name", "two"}, {"folderId", "f1"}});
  save({{"name", "case"}, {"folderId", "F1"}});
  save({{"name", "orphan"}, {"folderId", "gone"}});
  // Names are shown trimmed, so "  b  " appears as "b", and sorted ignoring case. Counts match
  // folder ids exactly, so the item under "F1" and the orphan under "gone" count nowhere.
  EXPECT_EQ(ok("list_folders"),
            R"([{"id":"f2","name":"A","count":0},{"id":"f1","name":"b","count":2},{"id":"f3","name":"c","count":0}])");

  // New folders with the same name get their own ids; a folder saved over an item
  // replaces it; a blank name is refused.
  std::string d1 = json::parse(ok("save_folder", {{"id", nullptr}, {"name", "Dup"}}));
  std::string d2 = json::parse(ok("save_folder", {{"name", "Dup"}}));
  EXPECT_NE(d1, d2);
  std::string item = save({{"name", "was an item"}});
  ok("save_folder", {{"id", item}, {"name", "Now a folder"}});
  // Six folders: the three named ones, the two "Dup", and the former item. "was an item" leaves
  // the listing because the folder replaced its row.
  EXPECT_EQ(json::parse(ok("list_folders")).size(), 6U);
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"case", "one", "orphan", "two"}));
  // A name of white space only, here a space and a tab, counts as blank.
  EXPECT_EQ(err("save_folder", {{"name", " \t"}}), "folder name is required");

  add_shared_folder("s1", "a", "read");
  add_shared_folder("s2", "Z", "Read");
  put_row("x1", "not json", std::string("s1"));  // counted without being opened
  // Shared folders sort by byte order, "Z" before "a", unlike personal folders. The role is
  // matched as written, so only "read" turns canWrite off and "Read" keeps it on. The unparseable
  // row still counts 1 for s1.
  EXPECT_EQ(ok("list_shared_folders"),
            R"([{"id":"s2","name":"Z","role":"Read","count":0,"canWrite":true},)"
            R"({"id":"s1","name":"a","role":"read","count":1,"canWrite":false}])");
}

TEST_F(VaultTest, SaveItemDefaultsNameAndFields) {
  std::string id = save({{"name", "  Mail  "},
                         {"createdAt", " "},
                         {"fields",
                          {{{"label", ""}, {"value", ""}},
                           {{"label", "  "}, {"value", "v"}},
                           {{"label", "L"}, {"value", ""}},
                           {{"label", " "}, {"value", " "}}}}});
  // A generated id has the 36-character UUID layout, with the version digit 4 at index 14.
  EXPECT_EQ(id.size(), 36U);
  EXPECT_EQ(id[14], '4');
  ItemPayload p = payload(id);
  EXPECT_EQ(p.type, "login");
  // The name is stored untrimmed; trimming only decides whether it is blank.
  EXPECT_EQ(p.name, "  Mail  ");
  EXPECT_FALSE(p.updatedAt.empty());
  // A blank createdAt is replaced by the save time, the same text as updatedAt.
  EXPECT_EQ(p.createdAt, p.updatedAt);
  // Only the field whose label and value are both empty is dropped. A blank label with a value, or
  // a label with an empty value, is kept as sent.
  EXPECT_EQ(p.fields, (std::vector<CustomField>{{"  ", "v", false}, {"L", "", false}, {" ", " ", false}}));
  auto r = row(id);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->dirty);
  EXPECT_FALSE(r->folder_id);

  // A non-blank createdAt is kept as given, without being read as a time.
  EXPECT_EQ(payload(save({{"name", "x"}, {"createdAt", "yesterday"}})).createdAt, "yesterday");
  // An empty-string id is answered as "" rather than with a generated 36-character id.
  EXPECT_EQ(save({{"id", ""}, {"name", "empty id"}}), "");
  // The two-byte character before the tab counts as blank too, so this name is refused.
  EXPECT_EQ(err("save_item", {{"item", {{"name", " \xC2\xA0\t"}}}}), "name is required");
}

TEST_F(VaultTest, SaveItemPasswordHistory) {
  auto history = [](int n) {
    json h = json::array();
    for (int i = 0; i < n; ++i) h.push_back({{"password", "p" + std::to_string(i)}, {"changedAt", "1"}});
    return h;
  };
  // stored and next are the old and new passwords, and sent is the number of history entries sent
  // with the update.
  struct Case {
    const char* stored;
    const char* next;
    int sent;
    std::size_t want_size;
    bool want_new_entry;
  };
  // Changing a non-empty password puts the old one first, stamped with the new updatedAt, ahead of
  // what was sent, then trims to 25. With 25 sent, the new entry is followed by p0..p23. Keeping
  // the same password, or replacing an empty one, adds nothing and keeps all 30 sent, so the limit
  // only applies when an entry is added.
  const Case cases[] = {
      {"a", "b", 0, 1, true},    {"a", "b", 3, 4, true},    {"a", "b", 25, 25, true},
      {"a", "a", 30, 30, false}, {"", "b", 30, 30, false},
  };
  for (const auto& c : cases) {
    std::string id = save({{"name", "n"}, {"password", c.stored}});
    EXPECT_EQ(save({{"id", id}, {"name", "n"}, {"password", c.next}, {"passwordHistory", history(c.sent)}}), id);
    ItemPayload p = payload(id);
    ASSERT_EQ(p.passwordHistory.size(), c.want_size) << c.stored << "->" << c.next << " sent " << c.sent;
    if (c.want_new_entry) {
      EXPECT_EQ(p.passwordHistory[0], (PasswordHistoryEntry{c.stored, p.updatedAt}));
      if (c.sent > 0) {
        EXPECT_EQ(p.passwordHistory[1].password, "p0");
      }
      if (c.sent == 25) {
        EXPECT_EQ(p.passwordHistory.back().password, "p23");
      }
    } else if (c.sent > 0) {
      EXPECT_EQ(p.passwordHistory[0].password, "p0");
    }
  }

  // Saving over a tombstone revives it without a history entry.
  std::string id = save({{"name", "n"}, {"password", "a"}});
  ok("delete_item", {{"id", id}});
  save({{"id", id}, {"name", "n"}, {"password", "b"}});
  EXPECT_TRUE(payload(id).passwordHistory.empty());
  EXPECT_FALSE(row(id)->deleted);

  // A new item (a restored backup) keeps the whole history it brings, as it was.
  json restored = json::array();
  for (int i = 0; i < 30; ++i) {
    restored.push_back({{"password", "old" + std::to_string(i)}, {"changedAt", std::to_string(1700000000000 - i)}});
  }
  std::string fresh = save({{"id", nullptr}, {"name", "restored"}, {"password", "now"}, {"passwordHistory", restored}});
  ItemPayload p = payload(fresh);
  // The 25-entry limit does not apply when there is no stored row, so all 30 entries survive in
  // order with their changedAt values.
  ASSERT_EQ(p.passwordHistory.size(), 30U);
  for (std::size_t i = 0; i < p.passwordHistory.size(); ++i) {
    EXPECT_EQ(p.passwordHistory[i], (PasswordHistoryEntry{restored[i]["password"].get<std::string>(),
                                                          restored[i]["changedAt"].get<std::string>()}));
  }
  // get_item gives back the history exactly as restored.
  EXPECT_EQ(json::parse(ok("get_item", {{"id", fresh}}))["passwordHistory"], restored);
}

TEST_F(VaultTest, SaveItemMovesAndWriteChecks) {
  add_shared_folder("rw", "Team", "write");
  add_shared_folder("ro", "Board", "read");
  std::string personal = save({{"name", "n"}, {"password", "a"}, {"folderId", "f"}});

  // personal -> shared: new id, old row tombstoned, no history, folderId cleared.
  std::string shared = save({{"id", personal}, {"name", "n"}, {"password", "b"}, {"sharedFolderId", "rw"}});
  EXPECT_NE(shared, personal);
  EXPECT_TRUE(row(personal)->deleted);
  // The row's folder_id holds the shared folder id, while the payload's own folderId is cleared.
  EXPECT_EQ(row(shared)->folder_id, std::optional<std::string>("rw"));
  EXPECT_EQ(payload(shared).folderId, "");
  EXPECT_TRUE(payload(shared).passwordHistory.empty());

  // shared -> personal moves back the same way.
  std::string back = save({{"id", shared}, {"name", "n"}, {"password", "b"}, {"sharedFolderId", nullptr}});
  EXPECT_NE(back, shared);
  EXPECT_TRUE(row(shared)->deleted);
  // Back in personal storage the row has no folder_id, and the shared row is tombstoned.
  EXPECT_FALSE(row(back)->folder_id);

  // Refusals write nothing.
  struct Refusal {
    json item;
    std::string sentence;
  };
  // A row sealed in the read-only folder, used to test leaving it.
  put_row("in-ro", R"({"name":"locked"})", std::string("ro"));
  // Each refusal names the folder ("Board") from its shared_folders row. Leaving ro is refused
  // both toward personal storage and toward another writable folder, because the move would
  // tombstone the row in ro.
  const Refusal refusals[] = {
      {{{"id", back}, {"name", "n"}, {"sharedFolderId", "ro"}}, "Board is read-only for your account"},
      {{{"id", back}, {"name", "n"}, {"sharedFolderId", "nope"}}, "you are not a member of that shared folder"},
      // Moving out of a read-only folder would delete the item there.
      {{{"id", "in-ro"}, {"name", "n"}}, "Board is read-only for your account"},
      {{{"id", "in-ro"}, {"name", "n"}, {"sharedFolderId", "rw"}}, "Board is read-only for your account"},
  };
  for (const auto& r : refusals) {
    // The listing is compared before and after to show a refusal writes nothing, not even a
    // tombstone.
    auto before = std::vector<std::string>(listed_names());
    EXPECT_EQ(err("save_item", {{"item", r.item}}), r.sentence) << r.item.dump();
    EXPECT_EQ(listed_names(), before);
  }
  EXPECT_FALSE(row("in-ro")->deleted);
}

TEST_F(VaultTest, SaveItemArgumentErrors) {
  struct Case {
    json args;
    const char* sentence;
  };
  // Argument errors carry the prefix "invalid args `item` for command `save_item`: " before the
  // reader's sentence. Unlike read_item_payload, an array item is refused here rather than read by
  // position.
  const Case cases[] = {
      {json::object(), "invalid args `item` for command `save_item`: command save_item missing required key item"},
      {{{"item", json::array()}}, "invalid args `item` for command `save_item`: invalid type: sequence, expected struct ItemFull"},
      {{{"item", {{"name", "x"}, {"sharedFolderId", 5}}}},
       "invalid args `item` for command `save_item`: invalid type: integer `5`, expected a string"},
      {{{"item", {{"name", "x"}, {"favorite", "yes"}}}},
       "invalid args `item` for command `save_item`: invalid type: string \"yes\", expected a boolean"},
  };
  for (const auto& c : cases) EXPECT_EQ(err("save_item", c.args), c.sentence) << c.args.dump();
}

TEST_F(VaultTest, GetItemAnswer) {
  std::string id = save({{"name", "n"}, {"data", {{"b", "2"}, {"a", "1"}}}});
  const std::string text = ok("get_item", {{"id", id}});
  // The answer starts with id and a null sharedFolderId before the payload members. Data keys come
  // out sorted although b was sent before a.
  EXPECT_EQ(text.rfind(R"({"id":")" + id + R"(","sharedFolderId":null,"type":"login","name":"n",)", 0), 0U) << text;
  EXPECT_NE(text.find(R"("data":{"a":"1","b":"2"})"), std::string::npos);

  // Blank payload times are filled from the row times.
  put_row("t", R"({"name":"t","createdAt":"   ","updatedAt":"5"})");
  {
    auto g = lock_state(state_);
    // The row's created_at holds an ISO timestamp. get_item turns it into milliseconds text only
    // because the payload value is blank: 1.5 s gives "1500".
    ASSERT_TRUE(g->db->exec("UPDATE items SET created_at='1970-01-01T00:00:01.500Z' WHERE id='t'").ok());
  }
  json answer = json::parse(ok("get_item", {{"id", "t"}}));
  EXPECT_EQ(answer["createdAt"], "1500");
  EXPECT_EQ(answer["updatedAt"], "5");

  ok("delete_item", {{"id", id}});
  // A tombstoned item gets the same answer as an id that never existed.
  EXPECT_EQ(err("get_item", {{"id", id}}), "item not found");
  EXPECT_EQ(err("get_item", {{"id", "never"}}), "item not found");
  put_row("g", R"({"name":"g"})", std::string("gone"));
  // A row whose shared folder has no membership row is refused with the membership sentence, not
  // reported as missing.
  EXPECT_EQ(err("get_item", {{"id", "g"}}), "you are not a member of that shared folder");
}

TEST_F(VaultTest, DeleteItemAndFolder) {
  add_shared_folder("ro", "Board", "read");
  add_shared_folder("rw", "Team", "write");
  put_row("s-ro", R"({"name":"x"})", std::string("ro"));
  EXPECT_EQ(err("delete_item", {{"id", "s-ro"}}), "Board is read-only for your account");
  EXPECT_FALSE(row("s-ro")->deleted);
  // Deleting an unknown id succeeds with null and creates no tombstone.
  EXPECT_EQ(ok("delete_item", {{"id", "no-row"}}), "null");
  EXPECT_FALSE(row("no-row"));

  ok("save_folder", {{"id", "F"}, {"name", "Work"}});
  std::vector<std::string> inside;
  for (int i = 0; i < 3; ++i) inside.push_back(save({{"name", "in" + std::to_string(i)}, {"folderId", "F"}}));
  std::string other = save({{"name", "other"}, {"folderId", "G"}});
  std::string shared = save({{"name", "shared"}, {"sharedFolderId", "rw"}});
  // An unreadable personal row, used to show that delete_folder leaves alone what it cannot open.
  put_row("bad", "garbage");
  const auto other_blob = row(other)->blob;
  const auto shared_blob = row(shared)->blob;
  std::vector<std::string> updated;
  // updatedAt is recorded beforehand to show that moving items out of the deleted folder does not
  // change it.
  for (const auto& id : inside) updated.push_back(payload(id).updatedAt);

  // Items in F lose their folder but stay marked dirty for sync. Items in other folders, shared
  // items and the garbage row keep their blobs and state.
  EXPECT_EQ(ok("delete_folder", {{"id", "F"}}), "null");
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const std::string& id = inside[i];
    EXPECT_EQ(payload(id).folderId, "");
    EXPECT_EQ(payload(id).updatedAt, updated[i]);
    EXPECT_TRUE(row(id)->dirty);
    EXPECT_FALSE(row(id)->folder_id);
  }
  EXPECT_TRUE(row("F")->deleted);
  EXPECT_EQ(row(other)->blob, other_blob);
  EXPECT_EQ(row(shared)->blob, shared_blob);
  EXPECT_FALSE(row("bad")->deleted);

  // A shared row named as the folder is write-checked before anything changes.
  EXPECT_EQ(err("delete_folder", {{"id", "s-ro"}}), "Board is read-only for your account");
  EXPECT_FALSE(row("s-ro")->deleted);
  // An ordinary item id tombstones that item.
  EXPECT_EQ(ok("delete_folder", {{"id", other}}), "null");
  EXPECT_TRUE(row(other)->deleted);
}

TEST_F(VaultTest, TotpNow) {
  std::string with = save({{"name", "t"}, {"totp", "gezd gnbv-gy3t qojq gezd gnbv gy3t qojq=="}});
  // Blanks, hyphens, lower case and padding in the stored secret are accepted; at the fixed 59 s
  // one second is left.
  EXPECT_EQ(ok("totp_now", {{"id", with}}), R"({"code":"287082","secondsLeft":1})");
  struct Case {
    const char* totp;
    const char* sentence;
  };
  // An empty secret means the item has no TOTP. A secret of blanks reaches the decoder and fails
  // there as empty.
  const Case cases[] = {
      {"", "this item has no TOTP secret"},
      {"   ", "invalid input: empty totp secret"},
      {"GEZD1", "invalid input: invalid base32 secret"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(err("totp_now", {{"id", save({{"name", "t"}, {"totp", c.totp}})}}), c.sentence) << c.totp;
  }
  EXPECT_EQ(err("totp_now", {{"id", "missing"}}), "item not found");
}

TEST_F(VaultTest, SettingsBoundByPolicy) {
  struct Case {
    std::uint64_t max;  // 0: no stored policies
    std::uint64_t requested;
    std::uint64_t kept;
  };
  // Without policies, a request is capped at 1440 and 0 is kept. With a maximum, both 0 and
  // anything above it become the maximum. A maximum of 2880 allows values above 1440.
  const Case cases[] = {
      {0, 0, 0},     {0, 15, 15},   {0, 1440, 1440}, {0, 1441, 1440}, {0, 100000, 1440},
      {30, 0, 30},   {30, 10, 10},  {30, 30, 30},    {30, 45, 30},    {2880, 2000, 2000}, {2880, 0, 2880},
  };
  for (const auto& c : cases) {
    {
      auto g = lock_state(state_);
      if (c.max == 0) {
        ASSERT_TRUE(delete_meta(*g->db, "policies").ok());
      } else {
        json p = {{"minMasterPasswordLength", 10}, {"generatorMinLength", 8}, {"maxAutoLockMinutes", c.max},
                  {"sharedFolderCreation", "admins"}};
        ASSERT_TRUE(set_meta_text(*g->db, "policies", p.dump()).ok());
      }
    }
    EXPECT_EQ(ok("set_settings", {{"settings", {{"autoLockMinutes", c.requested}}}}), "null");
    // Both the answer and the stored auto_lock_minutes meta row hold the bounded value.
    EXPECT_EQ(ok("get_settings"), R"({"autoLockMinutes":)" + std::to_string(c.kept) + "}") << c.max << " " << c.requested;
    auto g = lock_state(state_);
    auto stored = get_meta(*g->db, "auto_lock_minutes");
    ASSERT_TRUE(stored.ok() && stored.value());
    EXPECT_EQ(std::string(stored.value()->begin(), stored.value()->end()), std::to_string(c.kept));
  }
  // The settings argument also reads as a positional array.
  EXPECT_EQ(ok("set_settings", {{"settings", json::array({20})}}), "null");
  EXPECT_EQ(ok("get_settings"), R"({"autoLockMinutes":20})");
  // Negative, string, fractional and missing values are all argument errors, and the earlier value
  // 20 survives each one.
  for (json bad : {json{{"autoLockMinutes", -1}}, json{{"autoLockMinutes", "10"}}, json{{"autoLockMinutes", 10.5}},
                   json::object()}) {
    EXPECT_EQ(err("set_settings", {{"settings", bad}}).rfind("invalid args `settings` for command `set_settings`: ", 0), 0U);
  }
  EXPECT_EQ(ok("get_settings"), R"({"autoLockMinutes":20})");

  // Without a database the value is kept in memory only.
  lock_state(state_)->db.reset();
  EXPECT_EQ(ok("set_settings", {{"settings", {{"autoLockMinutes", 7}}}}), "null");
  // The value is still answered from memory after the database is gone.
  EXPECT_EQ(ok("get_settings"), R"({"autoLockMinutes":7})");
}

TEST_F(VaultTest, GeneratePassword) {
  auto length = [&](json args) { return json::parse(ok("generate_password", std::move(args))).get<std::string>().size(); };
  // With no options the password is 20 characters long.
  EXPECT_EQ(length(json::object()), 20U);
  // A requested length of 4 with all four classes comes back 8 characters long.
  EXPECT_EQ(length({{"opts", {{"length", 4}, {"lowercase", true}, {"uppercase", true}, {"digits", true}, {"symbols", true}}}}), 8U);
  {
    auto g = lock_state(state_);
    ASSERT_TRUE(set_meta_text(*g->db, "policies",
                              R"({"minMasterPasswordLength":10,"generatorMinLength":30,"maxAutoLockMinutes":0,"sharedFolderCreation":"admins"})")
                    .ok());
  }
  // The stored generatorMinLength of 30 raises a request of 20 to 30 and leaves 64 alone.
  EXPECT_EQ(length({{"opts", json::array({20, true, false, false, false})}}), 30U);
  EXPECT_EQ(length({{"opts", json::array({64, true, false, false, false})}}), 64U);
  // 200 fails the 4..128 range. 500 with no class chosen fails the class check instead, so classes
  // are checked before length.
  EXPECT_EQ(err("generate_password", {{"opts", json::array({200, true, false, false, false})}}),
            "invalid input: length must be between 4 and 128");
  EXPECT_EQ(err("generate_password", {{"opts", json::array({500, false, false, false, false})}}),
            "invalid input: select at least one character class");
  // In object form every option member is required, so leaving out symbols is an argument error.
  EXPECT_EQ(err("generate_password", {{"opts", {{"length", 8}, {"lowercase", true}, {"uppercase", true}, {"digits", true}}}})
                .rfind("invalid args `opts` for command `generate_password`: missing field `symbols`", 0),
            0U);
  // Locked and without a database it still answers.
  lock_state(state_)->keys.reset();
  lock_state(state_)->db.reset();
  EXPECT_EQ(length(json::object()), 20U);
}

TEST_F(VaultTest, LockedAndUninitialised) {
  lock_state(state_)->keys.reset();
  // With the keys reset but a database present, each listing reports the vault as locked.
  for (const char* name : {"list_items", "list_folders", "list_shared_folders"}) EXPECT_EQ(err(name), "vault is locked");
  EXPECT_EQ(err("save_item", {{"item", {{"name", "x"}}}}), "vault is locked");
  EXPECT_EQ(err("get_item", {{"id", "x"}}), "vault is locked");
  lock_state(state_)->db.reset();
  // Once the database is gone too, the storage sentence is given even though the vault is also
  // locked, so storage is checked first.
  EXPECT_EQ(err("list_items"), "vault storage is not initialized");
  EXPECT_EQ(err("save_folder", {{"name", "x"}}), "vault storage is not initialized");
}

}  // namespace
}  // namespace tarnwell::app

namespace tarnwell::app {
namespace {

// write_item_summaries must match byte for byte nlohmann's compact dump with ensure_ascii off and
// invalid UTF-8 replaced. That covers quote, backslash and control escapes, raw multibyte text,
// and the lone 0xFF byte.
TEST(ItemSummaryWriter, EscapesAsTheGeneralWriter) {
  const std::string names[] = {"plain", "q\"b\\s/", "ctl\n\r\t\b\f\x01\x1f\x7f", "\xC3\xA9\xE2\x82\xAC", "bad\xFF"};
  std::vector<ItemSummary> items;
  nlohmann::ordered_json want = nlohmann::ordered_json::array();
  for (const auto& n : names) {
    // The id repeats the name, so each escaping case shows in two string members; a nullopt
    // sharedFolderId must be written as null.
    items.push_back(ItemSummary{n, "login", n, "", "", false, true, "", std::nullopt, 3});
    want.push_back({{"id", n}, {"kind", "login"}, {"name", n}, {"username", ""}, {"url", ""}, {"favorite", false},
                    {"hasTotp", true}, {"folderId", ""}, {"sharedFolderId", nullptr}, {"fieldCount", 3}});
  }
  EXPECT_EQ(write_item_summaries(items), want.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  // An empty list writes an empty JSON array.
  EXPECT_EQ(write_item_summaries({}), "[]");
}

}  // namespace
}  // namespace tarnwell::app
