/*
 * Checks the policies record's compact JSON writer and strict stored reader, the bound on
 * auto-lock minutes, and argument records as commands read them. Policies live in the meta table,
 * and load_policies reads them from either a Database or the locked app state, giving the default
 * Policies for any unreadable row. CommandArgs takes a command's argument text and wipes it once
 * parsed. value and optional_value then decode one key into Settings or GeneratorOptions, with
 * failures given as a sentence naming the argument and the command.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/lib/dispatch/command_args.h"
#include "app/lib/records/generator_options.h"
#include "app/lib/records/policies.h"
#include "app/lib/records/settings.h"
#include "app/lib/state/app_state.h"

namespace tarnwell::app {
namespace {

// The default Policies in written form, with the four fields in a fixed order and no whitespace.
const std::string kDefaultPoliciesJson =
    R"({"minMasterPasswordLength":10,"generatorMinLength":8,"maxAutoLockMinutes":0,"sharedFolderCreation":"admins"})";

TEST(Policies, WriterGivesTheFixedCompactForm) {
  EXPECT_EQ(write_policies(Policies{}), kDefaultPoliciesJson);
  // A quote inside the string comes out escaped.
  EXPECT_EQ(write_policies(Policies{12, 6, 30, "man\"agers"}),
            R"({"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"man\"agers"})");
}

// Stored values: taken whole or not at all.
TEST(Policies, StoredReaderTable) {
  const Policies defaults{};
  struct Case {
    const char* stored;
    Policies want;
  };
  // A record is accepted as an object with each of the four fields exactly once, in any order,
  // with surrounding whitespace and unknown extra keys allowed. It is also accepted as an array of
  // exactly four values in field order. A missing or duplicate field, a wrong type, a float, a
  // negative number, null, trailing text or an empty value all give the defaults.
  const Case cases[] = {
      {R"({"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"managers"})",
       {12, 6, 30, "managers"}},
      {R"( {"sharedFolderCreation":"managers","maxAutoLockMinutes":30,"generatorMinLength":6,"minMasterPasswordLength":3,"extra":[1,{"x":null}]} )",
       {3, 6, 30, "managers"}},
      {R"([12,6,30,"managers"])", {12, 6, 30, "managers"}},
      {R"([12,6,30])", defaults},
      {R"([12,6,30,"managers",1])", defaults},
      {R"({"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"managers"})", defaults},
      {R"({"minMasterPasswordLength":12,"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"m"})",
       defaults},
      {R"({"minMasterPasswordLength":"12","generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"m"})",
       defaults},
      {R"({"minMasterPasswordLength":10.0,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"m"})",
       defaults},
      {R"({"minMasterPasswordLength":-1,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"m"})",
       defaults},
      {R"({"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":null})",
       defaults},
      {R"({"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"m"} x)",
       defaults},
      {"null", defaults},
      {"", defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // An in-memory database with just the meta table is enough for load_policies.
    auto db = Database::open(":memory:");
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db->exec("CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL)").ok());
    ASSERT_TRUE(set_meta_text(*db, "policies", c.stored).ok());
    EXPECT_EQ(load_policies(*db), c.want);
  }
}

TEST(Policies, MissingDatabaseOrRowOrUnreadableRowGivesDefaults) {
  const AppState state = AppState::create();
  auto guard = lock_state(state);
  // With no database in the state, the defaults come back.
  EXPECT_EQ(load_policies(*guard), Policies{});

  auto db = Database::open(":memory:");
  ASSERT_TRUE(db.ok());
  ASSERT_TRUE(db->exec("CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL)").ok());
  guard->db = std::move(db).value();
  // The table exists but holds no policies row.
  EXPECT_EQ(load_policies(*guard), Policies{});
  // A row stored as TEXT cannot be read: defaults, silently.
  ASSERT_TRUE(guard->db->exec(
                        "INSERT INTO meta VALUES ('policies', "
                        "'{\"minMasterPasswordLength\":12,\"generatorMinLength\":6,\"maxAutoLockMinutes\":30,"
                        "\"sharedFolderCreation\":\"m\"}')")
                  .ok());
  EXPECT_EQ(load_policies(*guard), Policies{});
  // The written form reads back as the same record.
  ASSERT_TRUE(set_meta_text(*guard->db, "policies", write_policies(Policies{11, 9, 15, "managers"})).ok());
  EXPECT_EQ(load_policies(*guard), (Policies{11, 9, 15, "managers"}));
}

TEST(Policies, AutoLockBound) {
  struct Case {
    std::uint64_t minutes;
    std::uint64_t max;
    std::uint64_t want;
  };
  // A zero maximum caps the value at 1440. A non-zero maximum caps it at that maximum and also
  // replaces 0, so 0 with a maximum of 30 gives 30.
  const Case cases[] = {{0, 0, 0}, {15, 0, 15}, {1440, 0, 1440}, {1441, 0, 1440}, {0, 30, 30},
                        {15, 30, 15}, {30, 30, 30}, {31, 30, 30}};
  for (const Case& c : cases) {
    Policies p;
    p.maxAutoLockMinutes = c.max;
    EXPECT_EQ(bound_auto_lock_minutes(c.minutes, p), c.want) << c.minutes << " max " << c.max;
  }
}

// Arguments as commands read them: the full argument sentence on failure.
TEST(ArgumentRecords, SettingsAndGeneratorOptions) {
  struct Case {
    const char* command;
    const char* key;
    std::string args;
    std::string want;  // "ok:<value>" or the sentence
  };
  // Settings accepts an object or a one-element array and ignores unknown keys. GeneratorOptions
  // is optional: null or a missing key reads as absent, while a present object needs every field.
  const Case cases[] = {
      {"set_settings", "settings", R"({"settings":{"autoLockMinutes":15,"theme":"x"}})", "ok:15"},
      {"set_settings", "settings", R"({"settings":[15]})", "ok:15"},
      {"set_settings", "settings", R"({"settings":{}})",
       "invalid args `settings` for command `set_settings`: missing field `autoLockMinutes`"},
      {"set_settings", "settings", R"({"settings":[15,1]})",
       "invalid args `settings` for command `set_settings`: invalid length 2, expected fewer elements in array"},
      {"set_settings", "settings", R"({"settings":[]})",
       "invalid args `settings` for command `set_settings`: invalid length 0, expected struct Settings with 1 element"},
      {"set_settings", "settings", R"({"settings":{"autoLockMinutes":-1}})",
       "invalid args `settings` for command `set_settings`: invalid value: integer `-1`, expected u64"},
      {"set_settings", "settings", R"({"settings":{"autoLockMinutes":1.5}})",
       "invalid args `settings` for command `set_settings`: invalid type: floating point `1.5`, expected u64"},
      {"set_settings", "settings", R"({"settings":5})",
       "invalid args `settings` for command `set_settings`: invalid type: integer `5`, expected struct Settings"},
      {"set_settings", "settings", R"({})",
       "invalid args `settings` for command `set_settings`: command set_settings missing required key settings"},
      {"generate_password", "opts", R"({"opts":[16,true,true,false,false]})", "ok:16ttff"},
      {"generate_password", "opts", R"({"opts":{"length":16,"lowercase":true,"uppercase":false,"digits":true}})",
       "invalid args `opts` for command `generate_password`: missing field `symbols`"},
      {"generate_password", "opts", R"({"opts":{"uppercase":false,"digits":true,"symbols":true}})",
       "invalid args `opts` for command `generate_password`: missing field `length`"},
      {"generate_password", "opts", R"({"opts":{"length":8,"lowercase":1,"uppercase":false,"digits":true,"symbols":true}})",
       "invalid args `opts` for command `generate_password`: invalid type: integer `1`, expected a boolean"},
      {"generate_password", "opts", R"({"opts":null})", "ok:absent"},
      {"generate_password", "opts", R"({})", "ok:absent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string text = c.args;
    CommandArgs args(c.command, text);
    // The argument text is cleared by CommandArgs itself.
    EXPECT_TRUE(text.empty()) << "the arguments text is wiped once parsed";
    std::string got;
    // Settings is required and read with value; the generator options go through optional_value.
    if (std::string(c.key) == "settings") {
      auto v = args.value<Settings>(c.key);
      got = v.ok() ? "ok:" + std::to_string(v->autoLockMinutes) : v.error();
    } else {
      auto v = args.optional_value<GeneratorOptions>(c.key);
      if (!v.ok()) {
        got = v.error();
      } else if (!v->has_value()) {
        got = "ok:absent";
      } else {
        const GeneratorOptions& o = **v;
        // Encodes the four flags as t or f after the length, so [16,true,true,false,false] gives
        // 16ttff.
        got = "ok:" + std::to_string(o.length) + (o.lowercase ? "t" : "f") + (o.uppercase ? "t" : "f") +
              (o.digits ? "t" : "f") + (o.symbols ? "t" : "f");
      }
    }
    EXPECT_EQ(got, c.want);
  }
}

}  // namespace
}  // namespace tarnwell::app
