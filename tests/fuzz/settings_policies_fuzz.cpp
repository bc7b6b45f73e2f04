// The settings and policies readers: the stored policies row and the settings record
// (as text and as an already parsed argument) read or fail with the reader's message;
// what reads is written and read back unchanged; the auto-lock bound stays within the
// policies' maximum (or a day); the server's policies value is clamped into its ranges.
#include <nlohmann/json.hpp>

#include <string>

#include "app/lib/records/policies.h"
#include "app/lib/records/settings.h"
#include "tests/fuzz/fuzz_check.h"

TARNWELL_FUZZ_ENTRY {
  using namespace tarnwell;
  const std::string_view text = fuzz::as_text(data, size);

  auto stored = app::read_stored_policies(text);
  if (stored) {
    const std::string written = app::write_policies(*stored);
    auto again = app::read_stored_policies(written);
    FUZZ_CHECK(again.ok() && *again == *stored);
    for (const std::uint64_t minutes : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1441}, ~std::uint64_t{0}}) {
      const std::uint64_t bounded = app::bound_auto_lock_minutes(minutes, *stored);
      if (stored->maxAutoLockMinutes > 0) {
        FUZZ_CHECK(bounded >= 1 && bounded <= stored->maxAutoLockMinutes);
      } else {
        FUZZ_CHECK(bounded <= 1440);
      }
    }
  } else {
    FUZZ_CHECK(!stored.error().empty());
  }

  auto settings = json::read_json_text<app::Settings>(text);
  if (settings) {
    auto again = json::read_json_text<app::Settings>(app::write_settings(*settings));
    FUZZ_CHECK(again.ok() && *again == *settings);
  }

  const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return 0;
  const json::Document doc = json::document_from_json(parsed);
  auto argument = json::read_json_document<app::Settings>(doc, json::Mode::Value);
  if (!argument) FUZZ_CHECK(!argument.error().message.empty());

  const Policies from_server = policies_from_json(parsed);
  FUZZ_CHECK(from_server.minMasterPasswordLength >= 8 && from_server.minMasterPasswordLength <= 128);
  FUZZ_CHECK(from_server.generatorMinLength >= 4 && from_server.generatorMinLength <= 128);
  FUZZ_CHECK(from_server.maxAutoLockMinutes <= 1440);
  return 0;
}
