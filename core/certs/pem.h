// Our own reader and writer of the PEM text encoding (RFC 7468), as the certificate
// commands use it.
//
// Reading. A text holds any number of blocks; text outside them is ignored. A block
// starts at "-----BEGIN {label}-----" (anywhere on a line) and ends at the next
// "-----END {label}-----". Lines end in LF or CR LF. Header lines ("Name: value", as in
// legacy encrypted keys) may open the body; a blank line after them is skipped. The
// body is standard base64 with padding, cut into lines of any length; white space
// (space, tab, CR, LF) between its characters is ignored. One malformed block fails the
// whole text, with one of the reader's sentences:
//   "missing BEGIN tag"            an END line with no block open
//   "malformedframing"             a BEGIN or END line that is not closed by "-----",
//                                  or more text after the BEGIN marker on its line
//   "missing data"                 the text ends right after a BEGIN line
//   "missing END tag"              a body that no END line closes
//   "mismatching BEGIN (\"{}\") and END (\"{}\") tags"
//   "invalid header: {}"           a header line without ":" (the line), or headers
//                                  that do not end in a blank line
//   "invalid utf-8 value: {}"      a header value that is not UTF-8 (shown lossily)
//   "invalid data: {}"             the body does not decode (the base64 decoder's message,
//                                  offsets counted in the body with white space removed)
// The reader runs in time linear in the text; a block's body may be empty.
//
// Writing. Certificates are written as "-----BEGIN CERTIFICATE-----", the contents in
// base64 cut into lines of 64 characters (no line for empty contents), and the END
// line; every line ends with CR LF; no header lines.
//
// Thread-safety: pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/result.h"

namespace tarnwell::certs {

inline constexpr const char* kNoCertificateFound =
    "no certificate found — expected a PEM block beginning with -----BEGIN CERTIFICATE-----";
inline constexpr const char* kNoCertificatesToExport = "no certificates to export";

// A block may hold a private key: its contents are wiped when it is destroyed (also
// when a read fails after it, or a caller only wanted another block of the text).
struct PemBlock {
  std::string label;                                         // text between "BEGIN " and "-----"
  std::vector<std::pair<std::string, std::string>> headers;  // name, value (trimmed)
  std::vector<std::uint8_t> contents;                        // the bytes the body encodes

  PemBlock() = default;
  ~PemBlock();
  PemBlock(PemBlock&&) noexcept = default;
  PemBlock& operator=(PemBlock&&) noexcept;
  PemBlock(const PemBlock&) = delete;
  PemBlock& operator=(const PemBlock&) = delete;
};

// Every block of the text, in order, or the reader's sentence.
[[nodiscard]] Result<std::vector<PemBlock>, std::string> parse_pem_blocks(std::string_view text);

// The contents of the first block labelled exactly "CERTIFICATE", or nullptr.
[[nodiscard]] const std::vector<std::uint8_t>* first_certificate_block(const std::vector<PemBlock>& blocks);

// The contents of the first "CERTIFICATE" block of the text; errors: the reader's
// sentence, or kNoCertificateFound.
[[nodiscard]] Result<std::vector<std::uint8_t>, std::string> first_certificate_from_pem(
    std::string_view text);

// One certificate written as PEM (see above).
[[nodiscard]] std::string write_certificate_pem(std::span<const std::uint8_t> der);

// Every "CERTIFICATE" block of the texts, in order, re-written as PEM. Texts that are
// empty or only Unicode white space are skipped; a text that does not read answers the
// reader's sentence; when no certificate was found the answer is kNoCertificatesToExport.
[[nodiscard]] Result<std::string, std::string> export_certificates_pem(
    std::span<const std::string_view> texts);

}  // namespace tarnwell::certs
