// The item document reader: any bytes read or fail with a message; a document that
// reads is written and read back to the same payload, and its written form is a fixed
// point (writing what was read back gives the same text). The same bytes as an
// already parsed object (the item a save request carries) read without crashing.
#include <nlohmann/json.hpp>

#include <string>

#include "core/vault/item_payload.h"
#include "tests/fuzz/fuzz_check.h"

TARNWELL_FUZZ_ENTRY {
  const std::string_view text = tarnwell::fuzz::as_text(data, size);

  auto payload = tarnwell::read_item_payload(text);
  if (payload) {
    auto written = tarnwell::write_item_payload(*payload);
    FUZZ_CHECK(written.ok());
    auto again = tarnwell::read_item_payload(*written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(*again == *payload);
    auto rewritten = tarnwell::write_item_payload(*again);
    FUZZ_CHECK(rewritten.ok() && *rewritten == *written);
  } else {
    FUZZ_CHECK(!payload.error().text.empty());
  }

  const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_discarded() && parsed.is_object()) {
    auto members = tarnwell::read_item_payload_members(parsed);
    if (members) {
      auto written = tarnwell::write_item_payload(*members);
      FUZZ_CHECK(written.ok());
      auto again = tarnwell::read_item_payload(*written);
      FUZZ_CHECK(again.ok() && *again == *members);
    }
  }
  return 0;
}
