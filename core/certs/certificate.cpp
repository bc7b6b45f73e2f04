/*
 * Reads the first certificate of a PEM text with OpenSSL and reduces it to a CertificateSummary of
 * display strings and flags, then writes that summary as compact JSON. inspect_certificate drives
 * the work: PEM to DER, parsing, validity times, SHA-256 fingerprint, serial, names, algorithms
 * and extensions. Each part is produced by a helper in the anonymous namespace. Any failure along
 * the way returns a message prefixed "not a valid X.509 certificate: ", except for errors from the
 * PEM step, which are passed through as they are. The OpenSSL error queue is cleared before
 * success and after the decode failures that are ignored, so no stale entry outlives the call.
 */
#include "core/certs/certificate.h"


#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/base/civil_date.h"
#include "core/certs/openssl_util.h"
#include "core/certs/pem.h"
#include "core/codec/json_writer.h"
#include "core/codec/unicode.h"

namespace tarnwell::certs {
namespace {

// Each byte becomes two upper-case digits, high nibble first: 0xA5 gives "A5", and an empty span
// gives "".
std::string hex_upper(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

std::span<const std::uint8_t> string_bytes(const ASN1_STRING* s) {
  const int len = ASN1_STRING_length(s);
  // A zero or negative length yields an empty span, so callers never build a view from the
  // string's data pointer in that case.
  if (len <= 0) return {};
  return {ASN1_STRING_get0_data(s), static_cast<std::size_t>(len)};
}

std::string_view string_text(const ASN1_STRING* s) {
  const auto b = string_bytes(s);
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// The encoder assumes a code point below 0x110000; surrogates are excluded before utf16be_to_utf8
// calls it.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 big-endian to UTF-8; false on an odd length or an unpaired surrogate.
bool utf16be_to_utf8(std::span<const std::uint8_t> in, std::string& out) {
  if (in.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < in.size(); i += 2) {
    // Each code unit is two bytes, high byte first.
    std::uint32_t unit = (std::uint32_t{in[i]} << 8) | in[i + 1];
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      // A high surrogate needs a following unit: i + 3 must still index the input, otherwise the
      // text is cut short and rejected.
      if (i + 3 >= in.size()) return false;
      const std::uint32_t low = (std::uint32_t{in[i + 2]} << 8) | in[i + 3];
      if (low < 0xDC00 || low > 0xDFFF) return false;
      // Example: D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Skipping two extra
      // bytes consumes the low unit.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return false;
    }
    append_utf8(out, unit);
  }
  return true;
}

std::string attribute_abbreviation(const ASN1_OBJECT* obj) {
  // The common attributes get fixed abbreviations. Any other known NID uses OpenSSL's short name.
  // An unknown object, or one with an empty short name, is shown as "OID(dotted)".
  switch (OBJ_obj2nid(obj)) {
    case NID_commonName:
      return "CN";
    case NID_countryName:
      return "C";
    case NID_localityName:
      return "L";
    case NID_stateOrProvinceName:
      return "ST";
    case NID_organizationName:
      return "O";
    case NID_organizationalUnitName:
      return "OU";
    case NID_domainComponent:
      return "DC";
    case NID_pkcs9_emailAddress:
      return "Email";
    case NID_undef:
      return "OID(" + dotted_oid(obj) + ")";
    default: {
      const char* sn = OBJ_nid2sn(OBJ_obj2nid(obj));
      if (sn != nullptr && sn[0] != '\0') return sn;
      return "OID(" + dotted_oid(obj) + ")";
    }
  }
}

// Appends one attribute value; false when a string value is not valid text.
bool append_value(std::string& out, const ASN1_STRING* value) {
  // Byte-oriented string types are copied as they are only when they are valid UTF-8, BMPString is
  // converted from UTF-16BE, and any other type is shown as upper-case hex of its content bytes.
  switch (ASN1_STRING_type(value)) {
    case V_ASN1_NUMERICSTRING:
    case V_ASN1_PRINTABLESTRING:
    case V_ASN1_T61STRING:
    case V_ASN1_VIDEOTEXSTRING:
    case V_ASN1_IA5STRING:
    case V_ASN1_GRAPHICSTRING:
    case V_ASN1_VISIBLESTRING:
    case V_ASN1_GENERALSTRING:
    case V_ASN1_UTF8STRING:
    case V_ASN1_OBJECT_DESCRIPTOR: {
      const std::string_view text = string_text(value);
      if (!is_valid_utf8(text)) return false;
      out += text;
      return true;
    }
    case V_ASN1_BMPSTRING:
      return utf16be_to_utf8(string_bytes(value), out);
    default:
      out += hex_upper(string_bytes(value));
      return true;
  }
}

std::string format_name(const X509_NAME* name) {
  std::string out;
  const int count = X509_NAME_entry_count(name);
  int last_set = -1;
  for (int i = 0; i < count; ++i) {
    const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, i);
    const int set = X509_NAME_ENTRY_set(entry);
    // Entries that share a set index belong to one multi-valued RDN and are joined with " + ",
    // while a new set starts with ", ". For example, sets 0, 0, 1 give "CN=a + OU=b, O=c".
    if (i > 0) out += set == last_set ? " + " : ", ";
    last_set = set;
    out += attribute_abbreviation(X509_NAME_ENTRY_get_object(entry));
    out += '=';
    // One unreadable value replaces the whole name with kInvalidName and does not return a partial
    // string.
    if (!append_value(out, X509_NAME_ENTRY_get_data(entry))) return kInvalidName;
  }
  return out;
}

bool same_der(const X509_NAME* a, const X509_NAME* b) {
  const unsigned char* pa = nullptr;
  const unsigned char* pb = nullptr;
  std::size_t la = 0;
  std::size_t lb = 0;
  // A name whose DER encoding cannot be obtained counts as different, so self_signed defaults to
  // false in that case.
  if (X509_NAME_get0_der(a, &pa, &la) != 1 || X509_NAME_get0_der(b, &pb, &lb) != 1) return false;
  return la == lb && std::equal(pa, pa + la, pb);
}


Result<std::int64_t, std::string> unix_time(const ASN1_TIME* t) {
  std::tm tm{};
  // ASN1_TIME_to_tm accepts both UTCTime and GeneralizedTime and fills a UTC calendar time.
  if (t == nullptr || ASN1_TIME_to_tm(t, &tm) != 1) return fail(std::string("invalid validity time"));
  // std::tm counts years from 1900 and months from 0, hence the +1900 and +1.
  const std::int64_t days =
      days_from_civil(std::int64_t{tm.tm_year} + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                      static_cast<unsigned>(tm.tm_mday));
  // Example: 2000-03-01 12:00:00 gives 11017 * 86400 + 43200 = 951912000.
  return days * 86400 + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

// The content bytes of the serial number as DER encodes it (OpenSSL refuses
// non-minimal INTEGERs, so the canonical re-encoding is the certificate's own).
std::vector<std::uint8_t> serial_content(const ASN1_INTEGER* serial) {
  unsigned char* der = nullptr;
  // i2d_ASN1_INTEGER allocates `der`, which is freed below on both the success path and the
  // failure path.
  const int len = i2d_ASN1_INTEGER(serial, &der);
  std::vector<std::uint8_t> out;
  if (len > 0) {
    const unsigned char* p = der;
    long content_len = 0;
    int tag = 0;
    int cls = 0;
    // ASN1_get_object moves `p` past the tag and length, and sets bit 0x80 of its result on a
    // parse error.
    const int rc = ASN1_get_object(&p, &content_len, &tag, &cls, len);
    // Only the content bytes are kept, so a leading zero added for sign stays: serial 0x80 encodes
    // as 02 02 00 80 and is shown as "00:80".
    if ((rc & 0x80) == 0 && content_len >= 0) out.assign(p, p + content_len);
  }
  OPENSSL_free(der);
  return out;
}

// The one extension with this NID, or nullptr when it is absent or occurs twice.
const X509_EXTENSION* single_extension(const X509* cert, int nid) {
  const X509_EXTENSION* found = nullptr;
  const int count = X509_get_ext_count(cert);
  for (int i = 0; i < count; ++i) {
    const X509_EXTENSION* ext = X509_get_ext(cert, i);
    if (OBJ_obj2nid(X509_EXTENSION_get_object(const_cast<X509_EXTENSION*>(ext))) != nid) continue;
    // A second occurrence makes the result nullptr, so callers treat a duplicated extension the
    // same as an absent one.
    if (found != nullptr) return nullptr;
    found = ext;
  }
  return found;
}

std::vector<std::string> alternative_names(const X509* cert) {
  std::vector<std::string> out;
  const X509_EXTENSION* ext = single_extension(cert, NID_subject_alt_name);
  if (ext == nullptr) return out;
  // X509V3_EXT_d2i takes a non-const pointer but does not change the extension.
  auto* names = static_cast<GENERAL_NAMES*>(X509V3_EXT_d2i(const_cast<X509_EXTENSION*>(ext)));
  if (names == nullptr) {
    // The decode failure is dropped from the error queue so it cannot be reported by a later
    // OpenSSL call.
    ERR_clear_error();
    return out;
  }
  for (int i = 0; i < sk_GENERAL_NAME_num(names); ++i) {
    const GENERAL_NAME* gn = sk_GENERAL_NAME_value(names, i);
    switch (gn->type) {
      case GEN_EMAIL:
        // Text names go through utf8_lossy, so bad bytes become U+FFFD rather than failing the
        // summary.
        out.push_back("email:" + utf8_lossy(string_text(gn->d.rfc822Name)));
        break;
      case GEN_DNS:
        out.push_back("DNS:" + utf8_lossy(string_text(gn->d.dNSName)));
        break;
      case GEN_URI:
        out.push_back("URI:" + utf8_lossy(string_text(gn->d.uniformResourceIdentifier)));
        break;
      case GEN_IPADD: {
        std::string ip = "IP:";
        bool first = true;
        for (std::uint8_t b : string_bytes(gn->d.iPAddress)) {
          if (!first) ip += '.';
          first = false;
          ip += std::to_string(b);
        }
        out.push_back(std::move(ip));
        break;
      }
      default:
        // Other name forms, such as directory or other names, are left out of the list.
        break;
    }
  }
  GENERAL_NAMES_free(names);
  return out;
}

bool is_ca(const X509* cert) {
  const X509_EXTENSION* ext = single_extension(cert, NID_basic_constraints);
  if (ext == nullptr) return false;
  auto* bc = static_cast<BASIC_CONSTRAINTS*>(X509V3_EXT_d2i(const_cast<X509_EXTENSION*>(ext)));
  if (bc == nullptr) {
    ERR_clear_error();
    return false;
  }
  // A certificate lacking a readable, single basicConstraints extension is reported as not a CA.
  const bool ca = bc->ca != 0;
  BASIC_CONSTRAINTS_free(bc);
  return ca;
}

}  // namespace

// Bytes become colon-separated hex pairs, so {0xAB, 0x01} gives "AB:01". An empty input gives ""
// because the loop never runs.
std::string colon_hex(std::span<const std::uint8_t> bytes) {
  std::string out;
  const std::string hex = hex_upper(bytes);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    if (i > 0) out += ':';
    out.append(hex, i, 2);
  }
  return out;
}

std::string oid_display_name(std::string_view dotted) {
  // Only these eleven OIDs get names; any other dotted OID is returned unchanged.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kNames = {{
      {"1.3.101.112", "Ed25519"},
      {"1.3.101.113", "Ed448"},
      {"1.2.840.10045.2.1", "id-ecPublicKey (EC)"},
      {"1.2.840.10045.4.3.2", "ecdsa-with-SHA256"},
      {"1.2.840.10045.4.3.3", "ecdsa-with-SHA384"},
      {"1.2.840.10045.4.3.4", "ecdsa-with-SHA512"},
      {"1.2.840.113549.1.1.1", "rsaEncryption (RSA)"},
      {"1.2.840.113549.1.1.5", "sha1WithRSAEncryption"},
      {"1.2.840.113549.1.1.11", "sha256WithRSAEncryption"},
      {"1.2.840.113549.1.1.12", "sha384WithRSAEncryption"},
      {"1.2.840.113549.1.1.13", "sha512WithRSAEncryption"},
  }};
  for (const auto& [oid, name] : kNames) {
    if (oid == dotted) return std::string(name);
  }
  return std::string(dotted);
}

std::string format_certificate_time(std::int64_t unix_seconds) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::int64_t days = unix_seconds / 86400;
  // Division truncates toward zero, so a negative time is corrected to floor form: -1 becomes day
  // -1 at second 86399.
  std::int64_t secs = unix_seconds % 86400;
  if (secs < 0) {
    secs += 86400;
    days -= 1;
  }
  // Civil date from days since the epoch (proleptic Gregorian).
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  // Because the shifted year starts in March, January and February belong to the next calendar
  // year.
  const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);

  char buf[64];
  // Example: 0 gives "Jan  1 00:00:00 1970 +00:00"; %2u pads a single-digit day with a space.
  std::snprintf(buf, sizeof buf, "%s %2u %02d:%02d:%02d %lld +00:00", kMonths[month - 1], day,
                static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60),
                static_cast<long long>(year));
  return buf;
}

Result<CertificateSummary, std::string> inspect_certificate(std::string_view pem, std::int64_t now) {
  // Only the first certificate in the PEM text is inspected, and its error text is returned
  // without the prefix.
  auto der = first_certificate_from_pem(pem);
  if (!der) return fail(std::move(der).error());

  auto cert = parse_x509(der.value());
  if (!cert) return fail("not a valid X.509 certificate: " + cert.error());
  const X509* x = cert->get();

  auto not_before = unix_time(X509_get0_notBefore(x));
  auto not_after = unix_time(X509_get0_notAfter(x));
  if (!not_before) return fail("not a valid X.509 certificate: " + not_before.error());
  if (!not_after) return fail("not a valid X.509 certificate: " + not_after.error());

  CertificateSummary s;
  s.sans = alternative_names(x);
  s.is_ca = is_ca(x);
  // Both comparisons are strict, so at exactly not_after or exactly not_before the certificate is
  // neither expired nor not yet valid.
  s.expired = not_after.value() < now;
  s.not_yet_valid = now < not_before.value();

  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int md_len = 0;
  // The fingerprint is the SHA-256 of the certificate's full DER bytes, shown as 32
  // colon-separated pairs.
  if (EVP_Digest(der->data(), der->size(), md.data(), &md_len, EVP_sha256(), nullptr) != 1) {
    ERR_clear_error();
    return fail(std::string("not a valid X.509 certificate: digest failed"));
  }
  s.sha256_fingerprint = colon_hex(std::span<const std::uint8_t>(md.data(), md_len));

  s.serial = colon_hex(serial_content(X509_get0_serialNumber(x)));
  s.not_before = format_certificate_time(not_before.value());
  s.not_after = format_certificate_time(not_after.value());
  s.subject = format_name(X509_get_subject_name(x));
  s.issuer = format_name(X509_get_issuer_name(x));

  const X509_ALGOR* sig_alg = nullptr;
  // The algorithm is read from the outer signature field of the certificate, not from the
  // algorithm inside the signed body.
  X509_get0_signature(nullptr, &sig_alg, x);
  const ASN1_OBJECT* sig_oid = nullptr;
  X509_ALGOR_get0(&sig_oid, nullptr, nullptr, sig_alg);
  s.signature_algorithm = oid_display_name(dotted_oid(sig_oid));

  ASN1_OBJECT* key_oid = nullptr;
  // Only the key algorithm's OID is read; the key parameters, such as the curve, are not shown.
  X509_PUBKEY_get0_param(&key_oid, nullptr, nullptr, nullptr, X509_get_X509_PUBKEY(x));
  s.public_key_algorithm = oid_display_name(dotted_oid(key_oid));

  // Self-signed here means the issuer and subject names match byte for byte; no signature is
  // checked.
  s.self_signed = same_der(X509_get_issuer_name(x), X509_get_subject_name(x));
  ERR_clear_error();
  return s;
}

std::string write_certificate_summary(const CertificateSummary& s) {
  // ordered_json keeps the fields in the order they are inserted here.
  nlohmann::ordered_json j;
  j["subject"] = s.subject;
  j["issuer"] = s.issuer;
  j["serial"] = s.serial;
  j["notBefore"] = s.not_before;
  j["notAfter"] = s.not_after;
  j["sans"] = s.sans;
  j["signatureAlgorithm"] = s.signature_algorithm;
  j["publicKeyAlgorithm"] = s.public_key_algorithm;
  j["isCa"] = s.is_ca;
  j["selfSigned"] = s.self_signed;
  j["sha256Fingerprint"] = s.sha256_fingerprint;
  j["expired"] = s.expired;
  j["notYetValid"] = s.not_yet_valid;
  return to_compact_json(j);
}

}  // namespace tarnwell::certs
