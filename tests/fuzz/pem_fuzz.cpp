// The PEM block reader: any text reads as blocks or fails with one of the reader's
// sentences; every certificate block it finds, written again, reads back as the same
// bytes, and exporting the text gives exactly its certificate blocks. Any bytes,
// written as a certificate block, read back unchanged.
#include <string>
#include <vector>

#include "core/certs/pem.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tarnwell::certs::PemBlock;

std::vector<std::vector<std::uint8_t>> certificate_contents(const std::vector<PemBlock>& blocks) {
  std::vector<std::vector<std::uint8_t>> out;
  for (const PemBlock& b : blocks) {
    if (b.label == "CERTIFICATE") out.push_back(b.contents);
  }
  return out;
}

}  // namespace

TARNWELL_FUZZ_ENTRY {
  using namespace tarnwell::certs;
  const std::string_view text = tarnwell::fuzz::as_text(data, size);

  auto blocks = parse_pem_blocks(text);
  auto first = first_certificate_from_pem(text);
  if (!blocks) {
    FUZZ_CHECK(!blocks.error().empty());
    FUZZ_CHECK(!first.ok() && first.error() == blocks.error());
  } else {
    const auto certificates = certificate_contents(*blocks);
    FUZZ_CHECK(first.ok() == !certificates.empty());
    if (first) FUZZ_CHECK(*first == certificates.front());
    const std::vector<std::uint8_t>* first_block = first_certificate_block(*blocks);
    FUZZ_CHECK((first_block != nullptr) == !certificates.empty());

    for (const auto& der : certificates) {
      auto again = parse_pem_blocks(write_certificate_pem(der));
      FUZZ_CHECK(again.ok() && again->size() == 1);
      FUZZ_CHECK(again->front().label == "CERTIFICATE" && again->front().headers.empty());
      FUZZ_CHECK(again->front().contents == der);
    }
    const std::string_view texts[] = {text};
    auto exported = export_certificates_pem(texts);
    if (exported) {
      auto read_back = parse_pem_blocks(*exported);
      FUZZ_CHECK(read_back.ok() && certificate_contents(*read_back) == certificates);
      FUZZ_CHECK(read_back->size() == certificates.size());
    }
  }

  // The input as a certificate's bytes.
  const std::vector<std::uint8_t> bytes(data, data + size);
  auto written = parse_pem_blocks(write_certificate_pem(bytes));
  FUZZ_CHECK(written.ok() && written->size() == 1 && written->front().contents == bytes);
  return 0;
}
