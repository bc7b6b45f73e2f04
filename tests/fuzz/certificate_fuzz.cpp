// Certificate inspection: the input is taken as a certificate's DER bytes (wrapped in
// a PEM block, so mutations work on the DER itself) and as a PEM text of its own;
// either is inspected or refused with a sentence, and a summary is always one JSON
// object the page can read.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "core/certs/certificate.h"
#include "core/certs/pem.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void inspect(std::string_view pem, std::int64_t now) {
  auto summary = tarnwell::certs::inspect_certificate(pem, now);
  if (!summary) {
    FUZZ_CHECK(!summary.error().empty());
    return;
  }
  const std::string json = tarnwell::certs::write_certificate_summary(*summary);
  const auto parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  FUZZ_CHECK(!parsed.is_discarded() && parsed.is_object() && parsed.size() == 13);
  FUZZ_CHECK(summary->sha256_fingerprint.size() == 32 * 3 - 1);
}

}  // namespace

TARNWELL_FUZZ_ENTRY {
  // Inspection times on both sides of common validity periods, and the extremes.
  constexpr std::int64_t kTimes[] = {1704067200 + 86400, 0, INT64_MAX};
  const std::int64_t now = kTimes[size % 3];

  const std::vector<std::uint8_t> der(data, data + size);
  inspect(tarnwell::certs::write_certificate_pem(der), now);
  inspect(tarnwell::fuzz::as_text(data, size), now);
  return 0;
}
