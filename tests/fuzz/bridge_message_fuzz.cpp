// The bridge's message parser: any text from the page is refused with one of the
// shell's sentences or becomes an invocation of a known command whose arguments are
// one JSON object; and any answer becomes an envelope the page can parse as data.
#include <nlohmann/json.hpp>

#include <string>

#include "app/shell/bridge_message.h"
#include "app/shell/known_commands.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The key the seed messages carry.
const tarnwell::app::InvokeKey& fuzz_key() {
  static const tarnwell::app::InvokeKey key(std::string(64, 'a'));
  return key;
}

void check_envelope(const tarnwell::app::Reply& reply) {
  const std::string envelope = tarnwell::app::reply_envelope(reply);
  const auto parsed = nlohmann::json::parse(envelope, nullptr, /*allow_exceptions=*/false);
  FUZZ_CHECK(!parsed.is_discarded() && parsed.is_object());
  FUZZ_CHECK(parsed.contains("ok") && parsed["ok"].is_boolean());
  if (parsed["ok"].get<bool>()) {
    FUZZ_CHECK(reply.ok && parsed.contains("value"));
  } else {
    FUZZ_CHECK(parsed.contains("error") && parsed["error"].is_string());
  }
}

}  // namespace

TARNWELL_FUZZ_ENTRY {
  using namespace tarnwell::app;
  const std::string_view text = tarnwell::fuzz::as_text(data, size);

  auto call = parse_bridge_message(text, fuzz_key(), 42);
  if (call) {
    FUZZ_CHECK(call->call_id == 42);
    FUZZ_CHECK(is_known_command(call->command));
    const auto args = nlohmann::json::parse(call->args_json, nullptr, /*allow_exceptions=*/false);
    FUZZ_CHECK(!args.is_discarded() && args.is_object());
  } else {
    const std::string& sentence = call.error();
    FUZZ_CHECK(sentence == kMalformedMessage || sentence == kBadInvokeKey ||
               (sentence.starts_with("command ") && sentence.ends_with(" not found")));
  }

  check_envelope(Reply::value(std::string(text)));
  check_envelope(Reply::error(std::string(text)));
  return 0;
}
