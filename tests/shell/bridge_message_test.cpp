/*
 * Covers the bridge between page and shell. Page messages are parsed against the invoke key into
 * an invocation or a refusal sentence. Command replies are wrapped in a JSON envelope the page can
 * always parse. Two smaller checks cover the sorted list of known command names and the injected
 * script that carries the key and the handler name.
 */
#include "app/shell/bridge_message.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/shell/bridge_script.h"
#include "app/shell/known_commands.h"

namespace tarnwell::app {
namespace {

// The invoke key used throughout is 64 copies of 'a', so the near misses below differ by one
// character or by one in length.
const std::string kKey(64, 'a');

// Builds {"key":"<key>","id":7<rest>}. A non-empty rest must start with a comma, and an empty rest
// leaves a message with no command.
std::string message(const std::string& key, const std::string& rest) {
  return R"({"key":")" + key + R"(","id":7)" + rest + "}";
}

TEST(BridgeMessage, RefusalsCarryTheirSentence) {
  const InvokeKey key(kKey);
  struct Case {
    const char* name;
    std::string text;
    std::string sentence;
  };
  // Text that is not a JSON object, or a field of the wrong type, gets kMalformedMessage. Any key
  // other than the exact 64-character string gets kBadInvokeKey. A well-formed but unlisted
  // command gets a sentence that names it verbatim, trailing space included.
  const std::vector<Case> cases = {
      {"not json", "{key:", std::string(kMalformedMessage)},
      {"empty", "", std::string(kMalformedMessage)},
      {"array", R"([1,2])", std::string(kMalformedMessage)},
      {"string", R"("vault_status")", std::string(kMalformedMessage)},
      {"no key", R"({"command":"vault_status"})", std::string(kBadInvokeKey)},
      {"wrong key", message(std::string(64, 'b'), R"(,"command":"vault_status")"), std::string(kBadInvokeKey)},
      {"key prefix", message(std::string(63, 'a'), R"(,"command":"vault_status")"), std::string(kBadInvokeKey)},
      {"key too long", message(kKey + "a", R"(,"command":"vault_status")"), std::string(kBadInvokeKey)},
      {"key not text", R"({"key":1,"command":"vault_status"})", std::string(kBadInvokeKey)},
      {"no command", message(kKey, ""), std::string(kMalformedMessage)},
      {"command not text", message(kKey, R"(,"command":["lock"])"), std::string(kMalformedMessage)},
      {"unknown command", message(kKey, R"(,"command":"drop_tables")"), "command drop_tables not found"},
      {"near name", message(kKey, R"(,"command":"vault_status ")"), "command vault_status  not found"},
      {"args array", message(kKey, R"(,"command":"lock","args":[1])"), std::string(kMalformedMessage)},
      {"args text", message(kKey, R"(,"command":"lock","args":"{}")"), std::string(kMalformedMessage)},
      {"timed text", message(kKey, R"(,"command":"lock","timed":"yes")"), std::string(kMalformedMessage)},
      // Writing the arguments back out recursed once per level: this overflowed the stack.
      {"nested too deep", message(kKey, R"(,"command":"lock","args":{"x":)" + std::string(200000, '[') +
                                            std::string(200000, ']') + "}"),
       std::string(kMalformedMessage)},
      {"one level too deep", message(kKey, R"(,"command":"lock","args":{"x":)" + std::string(kMaxMessageDepth, '[') +
                                               std::string(kMaxMessageDepth, ']') + "}"),
       std::string(kMalformedMessage)},
  };
  // The last two cases sit at the depth limit: kMaxMessageDepth brackets are refused here, while
  // kMaxMessageDepth - 1 brackets are accepted in the next test.
  for (const Case& c : cases) {
    auto parsed = parse_bridge_message(c.text, key, 1);
    ASSERT_FALSE(parsed.ok()) << c.name;
    EXPECT_EQ(parsed.error(), c.sentence) << c.name;
  }
}

TEST(BridgeMessage, AcceptedMessageBecomesAnInvocation) {
  const InvokeKey key(kKey);
  struct Case {
    std::string rest;
    std::string args_json;
    bool timed;
  };
  // Missing or null args become "{}", and missing or null timed becomes false. Given args pass on
  // as their exact text, so an escape such as \" is kept as written.
  const std::vector<Case> cases = {
      {R"(,"command":"vault_status","args":{},"timed":true)", "{}", true},
      {R"(,"command":"vault_status")", "{}", false},
      {R"(,"command":"vault_status","args":null,"timed":null)", "{}", false},
      // Arguments go on as the page wrote them, key order included.
      {R"(,"command":"login","args":{"serverUrl":"http://x","email":"a@b","masterPassword":"p\"w"},"timed":false)",
       R"({"serverUrl":"http://x","email":"a@b","masterPassword":"p\"w"})", false},
      // The deepest nesting a message may have: arrays up to level kMaxMessageDepth.
      {R"(,"command":"lock","args":{"x":)" + std::string(kMaxMessageDepth - 1, '[') +
           std::string(kMaxMessageDepth - 1, ']') + "}",
       R"({"x":)" + std::string(kMaxMessageDepth - 1, '[') + std::string(kMaxMessageDepth - 1, ']') + "}", false},
  };
  for (const Case& c : cases) {
    // The invocation takes 42 as its call id from this argument, not the "id":7 written in the
    // message.
    auto parsed = parse_bridge_message(message(kKey, c.rest), key, 42);
    ASSERT_TRUE(parsed.ok()) << c.rest << ": " << parsed.error();
    EXPECT_EQ(parsed->call_id, 42u);
    EXPECT_EQ(parsed->args_json, c.args_json);
    EXPECT_EQ(parsed->timed, c.timed);
  }
}

TEST(BridgeMessage, EnvelopeIsAlwaysDataThePageCanParse) {
  using nlohmann::json;
  struct Case {
    Reply reply;
    json expected;
  };
  // A value reaches the page only when it is one complete JSON text; otherwise the envelope
  // carries the fixed invalid-value sentence. Error sentences come back exactly as written,
  // quotes, newlines and </script> included.
  const std::vector<Case> cases = {
      {Reply::value(R"({"state":"no_account","email":null})"),
       json{{"ok", true}, {"value", {{"state", "no_account"}, {"email", nullptr}}}}},
      {Reply::value("null"), json{{"ok", true}, {"value", nullptr}}},
      {Reply::value("[1,2]"), json{{"ok", true}, {"value", {1, 2}}}},
      {Reply::error("vault is locked"), json{{"ok", false}, {"error", "vault is locked"}}},
      {Reply::error("a \"quoted\"\nline </script>"), json{{"ok", false}, {"error", "a \"quoted\"\nline </script>"}}},
      // A value that is not JSON (or would smuggle extra keys in) is refused.
      {Reply::value("1,\"ok\":false"), json{{"ok", false}, {"error", "the command answered an invalid value"}}},
      {Reply::value("alert(1)"), json{{"ok", false}, {"error", "the command answered an invalid value"}}},
      {Reply::value(""), json{{"ok", false}, {"error", "the command answered an invalid value"}}},
      // nlohmann reads up to a NUL byte and skips a byte-order mark; the page does not.
      {Reply::value(std::string("999999999\0\0\0\0\0\xff", 15)),
       json{{"ok", false}, {"error", "the command answered an invalid value"}}},
      {Reply::value("\xEF\xBB\xBF{}"), json{{"ok", false}, {"error", "the command answered an invalid value"}}},
  };
  for (const Case& c : cases) {
    const std::string text = reply_envelope(c.reply);
    // Each envelope must parse on its own before it is compared, so broken escaping fails here
    // rather than in the equality check.
    ASSERT_TRUE(json::accept(text)) << text;
    EXPECT_EQ(json::parse(text), c.expected) << text;
  }
  // Bad UTF-8 in a sentence still gives a parseable envelope.
  EXPECT_TRUE(json::accept(reply_envelope(Reply::error("bad \xff byte"))));
}

TEST(KnownCommands, FortyNineDistinctNamesInSearchOrder) {
  const auto names = known_command_names();
  EXPECT_EQ(names.size(), 49u);
  // The names must be sorted and the set must be as large as the list, so no name is listed twice.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
  for (const auto name : names) EXPECT_TRUE(is_known_command(name)) << name;
  // Lookup is exact: the empty name, a capitalised name and other close variants of real names are
  // unknown.
  for (const char* name : {"", "Vault_status", "list_item", "unlock_with_security_keys"}) {
    EXPECT_FALSE(is_known_command(name)) << name;
  }
}

TEST(BridgeScript, CarriesTheKeyAndTheHandlerName) {
  const InvokeKey key(kKey);
  const std::string script = bridge_script(key);
  // The key must appear as a quoted string literal, and the script must mention both the webkit
  // message handler path and the __TARNWELL_IPC__ name.
  EXPECT_NE(script.find("\"" + kKey + "\""), std::string::npos);
  EXPECT_NE(script.find("window.webkit.messageHandlers.tarnwell"), std::string::npos);
  EXPECT_NE(script.find("__TARNWELL_IPC__"), std::string::npos);
}

}  // namespace
}  // namespace tarnwell::app
