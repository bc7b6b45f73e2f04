// Certificate inspection: reads the first certificate of a PEM text with OpenSSL's
// X.509 reader and writes a summary for display, in formats of our own (not OpenSSL's
// printers):
//   - names: RDNs in encoded order joined by ", ", the attributes of one RDN by " + ";
//     each "abbreviation=value", values unescaped; the abbreviations CN C L ST O OU DC
//     Email, else OpenSSL's short name, else "OID(dotted)"; string values as UTF-8,
//     BMPString decoded from UTF-16BE, other types as upper-case hex; a value that is not
//     valid UTF-8 turns the whole name into "<X509Error: Invalid X.509 name>";
//   - times: "Mon DD HH:MM:SS YYYY +00:00" with the day padded by a space ("Jan  5 …");
//   - serial: the content bytes of the encoded INTEGER (a leading 00 kept) as upper-case
//     hex pairs joined by ":";
//   - alternative names: "email:", "DNS:", "URI:", "IP:" (every address byte in decimal,
//     joined by "."; IPv6 gives 16 numbers); other kinds are left out;
//   - algorithms named by a fixed table of object identifiers, else the dotted identifier;
//   - an extension that occurs more than once counts as absent.
//
// Thread-safety: pure functions (OpenSSL's per-thread error queue is cleared); any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"

namespace tarnwell::certs {

inline constexpr const char* kInvalidName = "<X509Error: Invalid X.509 name>";

struct CertificateSummary {
  std::string subject;
  std::string issuer;
  std::string serial;
  std::string not_before;
  std::string not_after;
  std::vector<std::string> sans;
  std::string signature_algorithm;
  std::string public_key_algorithm;
  bool is_ca = false;
  bool self_signed = false;
  std::string sha256_fingerprint;
  bool expired = false;
  bool not_yet_valid = false;
};

// Inspects the first "CERTIFICATE" block of `pem` at the Unix time `now` (seconds, UTC).
// Errors: the PEM reader's sentence, the no-certificate sentence, or
// "not a valid X.509 certificate: {reason}".
[[nodiscard]] Result<CertificateSummary, std::string> inspect_certificate(std::string_view pem,
                                                                          std::int64_t now);

// The summary as the page reads it: one compact JSON object with the keys subject,
// issuer, serial, notBefore, notAfter, sans, signatureAlgorithm, publicKeyAlgorithm,
// isCa, selfSigned, sha256Fingerprint, expired, notYetValid, in that order.
[[nodiscard]] std::string write_certificate_summary(const CertificateSummary& summary);

// The display name of an algorithm's dotted object identifier (the table, else the
// identifier itself).
[[nodiscard]] std::string oid_display_name(std::string_view dotted);

// A UTC time as "Mon DD HH:MM:SS YYYY +00:00" (Unix seconds in).
[[nodiscard]] std::string format_certificate_time(std::int64_t unix_seconds);

// Bytes as upper-case hex pairs joined by ":" (serials and fingerprints).
[[nodiscard]] std::string colon_hex(std::span<const std::uint8_t> bytes);

}  // namespace tarnwell::certs
