// Certificate inspection on certificates made by OpenSSL in the test, and on a few
// hand-patched DER files for what OpenSSL will not make.
#include "core/certs/certificate.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/certs/pem.h"
#include "tests/certs/cert_fixtures.h"

namespace tarnwell::certs {
namespace {

using namespace tarnwell::certs::testing;

constexpr std::int64_t kNow = 1750000000;  // 2025-06-15, inside the default validity

// Fails the test and prints the error when inspection fails, then returns an empty summary so the
// caller's comparisons fail instead of reading a missing value.
CertificateSummary inspect_ok(const std::string& pem, std::int64_t now = kNow) {
  auto r = inspect_certificate(pem, now);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
  return r.ok() ? std::move(r).value() : CertificateSummary{};
}

// Expects failure; on an unexpected success it returns an empty string, which no wanted error
// equals.
std::string inspect_error(const std::string& pem) {
  auto r = inspect_certificate(pem, kNow);
  EXPECT_FALSE(r.ok());
  return r.ok() ? std::string() : r.error();
}

std::string utf16be(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) {
    out.push_back(static_cast<char>(c >> 8));
    out.push_back(static_cast<char>(c & 0xFF));
  }
  return out;
}

struct NameCase {
  const char* what;
  Name name;
  std::string want;
};

// Each case sets only the subject; the issuer is fixed to a name containing a comma, which must
// also come back unescaped.
TEST(CertInspect, NamesAreWrittenInEncodedOrderUnescaped) {
  // RDNs are joined by ", " in encoded order, and values within one RDN by " + ". emailAddress is
  // shown as Email, serialNumber keeps OpenSSL's short name, and an unknown attribute shows its
  // dotted OID. A UniversalString is shown as hex of its bytes, so "\0\0\0A" reads 00000041. Bytes
  // that are not UTF-8 turn the whole name into kInvalidName, and no RDNs give empty text.
  const std::vector<NameCase> cases = {
      {"two RDNs in encoded order", {{{"CN", "example"}}, {{"O", "Org"}}}, "CN=example, O=Org"},
      {"reverse order kept", {{{"O", "Org"}}, {{"CN", "example"}}}, "O=Org, CN=example"},
      {"multi-valued RDN", {{{"CN", "a"}, {"OU", "b"}}, {{"O", "c"}}}, "CN=a + OU=b, O=c"},
      {"specials unescaped", {{{"CN", "Doe, John+x=\"y\""}}}, "CN=Doe, John+x=\"y\""},
      {"the eight abbreviations",
       {{{"C", "DE", V_ASN1_PRINTABLESTRING}},
        {{"ST", "Bayern"}},
        {{"L", "M\xC3\xBCnchen"}},
        {{"O", "Org"}},
        {{"OU", "Unit"}},
        {{"CN", "host"}},
        {{"DC", "example", V_ASN1_IA5STRING}},
        {{"emailAddress", "a@b.example", V_ASN1_IA5STRING}}},
       "C=DE, ST=Bayern, L=M\xC3\xBCnchen, O=Org, OU=Unit, CN=host, DC=example, Email=a@b.example"},
      {"other known attribute: short name",
       {{{"serialNumber", "1234", V_ASN1_PRINTABLESTRING}}},
       "serialNumber=1234"},
      {"unknown attribute: dotted identifier", {{{"1.2.3.4.5", "x"}}}, "OID(1.2.3.4.5)=x"},
      // (OpenSSL's reader takes BMPString as UCS-2: no surrogate pairs.)
      {"BMPString decoded",
       {{{"CN", utf16be(u"Zo\u00EB \u20AC"), V_ASN1_BMPSTRING}}},
       "CN=Zo\xC3\xAB \xE2\x82\xAC"},
      {"UniversalString as hex",
       {{{"CN", std::string("\0\0\0A", 4), V_ASN1_UNIVERSALSTRING}}},
       "CN=00000041"},
      {"T61String that is not UTF-8", {{{"CN", "caf\xE9", V_ASN1_T61STRING}}}, kInvalidName},
      {"PrintableString that is not UTF-8",
       {{{"O", "ok"}}, {{"CN", "\xFF", V_ASN1_PRINTABLESTRING}}},
       kInvalidName},
      {"empty name", {}, ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    CertSpec spec;
    spec.subject = c.name;
    spec.issuer_name = Name{{{"CN", "Issuer, Inc."}}};
    // Self-signed by the default RSA key; only the names matter here.
    const auto s = inspect_ok(make_cert(spec).pem);
    EXPECT_EQ(s.subject, c.want);
    EXPECT_EQ(s.issuer, "CN=Issuer, Inc.");
  }
}

// The serial is shown as the encoded INTEGER's content bytes in colon-separated uppercase hex.
// 0x8F12 has its top bit set, so DER adds a leading 00. Leading zeros in the spec are dropped by
// the fixture, so {00,00,42} shows 42. Nineteen FF bytes gain a 00, giving twenty bytes.
TEST(CertInspect, SerialKeepsTheEncodedBytes) {
  const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
      {{0x8F, 0x12}, "00:8F:12"},  // high bit set: DER adds a leading zero byte
      {{0x05}, "05"},
      {{0x7F, 0x00, 0x01}, "7F:00:01"},
      {{0x00, 0x00, 0x42}, "42"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF},
       "00:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF:FF"},
  };
  for (const auto& [serial, want] : cases) {
    SCOPED_TRACE(want);
    CertSpec spec;
    spec.serial = serial;
    EXPECT_EQ(inspect_ok(make_cert(spec).pem).serial, want);
  }
}

// expired means now is after notAfter, and notYetValid means now is before notBefore; at either
// bound itself both are false, as the 1731672000 and 1709251200 cases show. Days below ten are
// padded with a space, and a time before 1970 (-631152000) also works.
TEST(CertInspect, TimesAndValidityFlags) {
  struct Case {
    std::int64_t not_before, not_after, now;
    std::string want_before, want_after;
    bool expired, not_yet_valid;
  };
  const std::vector<Case> cases = {
      // Valid from the first of a month: the day is padded with a space.
      {1709251200, 1731672000, 1720000000, "Mar  1 00:00:00 2024 +00:00", "Nov 15 12:00:00 2024 +00:00",
       false, false},
      {1704445387, 2524607999, 1720000000, "Jan  5 09:03:07 2024 +00:00", "Dec 31 23:59:59 2049 +00:00",
       false, false},
      // After 2049 the certificate carries a GeneralizedTime.
      {2524608000, 2587679999, 1720000000, "Jan  1 00:00:00 2050 +00:00", "Dec 31 23:59:59 2051 +00:00",
       false, true},
      // Expired one second ago; at the very second of either bound, neither flag.
      {1709251200, 1731672000, 1731672001, "Mar  1 00:00:00 2024 +00:00", "Nov 15 12:00:00 2024 +00:00", true,
       false},
      {1709251200, 1731672000, 1731672000, "Mar  1 00:00:00 2024 +00:00", "Nov 15 12:00:00 2024 +00:00",
       false, false},
      {1709251200, 1731672000, 1709251199, "Mar  1 00:00:00 2024 +00:00", "Nov 15 12:00:00 2024 +00:00",
       false, true},
      {1709251200, 1731672000, 1709251200, "Mar  1 00:00:00 2024 +00:00", "Nov 15 12:00:00 2024 +00:00",
       false, false},
      {-631152000, 1731672000, 1720000000, "Jan  1 00:00:00 1950 +00:00", "Nov 15 12:00:00 2024 +00:00",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want_before + " / " + std::to_string(c.now));
    CertSpec spec;
    spec.not_before = c.not_before;
    spec.not_after = c.not_after;
    const auto s = inspect_ok(make_cert(spec).pem, c.now);
    EXPECT_EQ(s.not_before, c.want_before);
    EXPECT_EQ(s.not_after, c.want_after);
    EXPECT_EQ(s.expired, c.expired);
    EXPECT_EQ(s.not_yet_valid, c.not_yet_valid);
  }
  // format_certificate_time takes UTC seconds since the epoch: -1 is the last second of 1969, and
  // 951782400 falls on the leap day of 2000.
  EXPECT_EQ(format_certificate_time(-1), "Dec 31 23:59:59 1969 +00:00");
  EXPECT_EQ(format_certificate_time(951782400), "Feb 29 00:00:00 2000 +00:00");
}

TEST(CertInspect, AlternativeNames) {
  struct Case {
    const char* what;
    CertSpec spec;
    std::vector<std::string> want;
  };
  // Builds a default CertSpec and applies one change to it, so each case states only what differs.
  auto with = [](auto change) {
    CertSpec s;
    change(s);
    return s;
  };
  // A doubled or unreadable extension gives an empty list, not an error, because inspect_ok still
  // expects success.
  const std::vector<Case> cases = {
      {"every kind, in encoded order; other kinds left out",
       with([](CertSpec& s) {
         s.sans =
             "DNS:example.com, IP:192.0.2.7, otherName:1.2.3.4;UTF8:hello, IP:2001:db8::1, "
             "email:a@b.example, "
             "RID:1.2.3.4, URI:https://example.com/x";
       }),
       {"DNS:example.com", "IP:192.0.2.7", "IP:32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.1", "email:a@b.example",
        "URI:https://example.com/x"}},
      {"IPv6 loopback", with([](CertSpec& s) { s.sans = "IP:::1"; }), {"IP:0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.1"}},
      {"no extension", with([](CertSpec&) {}), {}},
      {"extension twice counts as absent",
       with([](CertSpec& s) {
         s.sans = "DNS:a.example";
         s.duplicate_san = 1;
       }),
       {}},
      {"extension that does not read",
       with([](CertSpec& s) {
         s.raw_san = std::vector<std::uint8_t>{0x30, 0x05, 0x82};
       }),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(inspect_ok(make_cert(c.spec).pem).sans, c.want);
  }
}

// is_ca is true only for a single, readable basic constraints extension with CA:TRUE; absent,
// CA:FALSE, doubled or unreadable all read as false.
TEST(CertInspect, CaFlagFromBasicConstraints) {
  struct Case {
    const char* what;
    std::optional<bool> ca;
    int duplicates;
    std::optional<std::vector<std::uint8_t>> raw;
    bool want;
  };
  const std::vector<Case> cases = {
      {"CA:TRUE", true, 0, std::nullopt, true},
      {"CA:FALSE", false, 0, std::nullopt, false},
      {"absent", std::nullopt, 0, std::nullopt, false},
      {"CA:TRUE twice counts as absent", true, 1, std::nullopt, false},
      {"does not read", std::nullopt, 0, std::vector<std::uint8_t>{0x30, 0x03, 0x01, 0x01}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CertSpec spec;
    spec.ca = c.ca;
    spec.duplicate_basic_constraints = c.duplicates;
    spec.raw_basic_constraints = c.raw;
    EXPECT_EQ(inspect_ok(make_cert(spec).pem).is_ca, c.want);
  }
}

// A three-level chain with a different key kind at each level. Each certificate's signature
// algorithm follows its issuer's key, while its public key algorithm follows its own key: the
// intermediate is signed by the RSA root, and the leaf by the P-256 intermediate.
TEST(CertInspect, CaWithIntermediateAndLeaf) {
  CertSpec root_spec;
  root_spec.subject = {{{"CN", "Root CA"}}, {{"O", "Org"}}};
  root_spec.ca = true;
  const Issued root = make_cert(root_spec);
  CertSpec mid_spec;
  mid_spec.key = KeyKind::P256;
  mid_spec.subject = {{{"CN", "Intermediate"}}, {{"O", "Org"}}};
  mid_spec.ca = true;
  const Issued mid = make_cert(mid_spec, &root);
  CertSpec leaf_spec;
  leaf_spec.key = KeyKind::RsaOther;
  leaf_spec.subject = {{{"CN", "leaf.example"}}};
  leaf_spec.ca = false;
  leaf_spec.sans = "DNS:leaf.example";
  const Issued leaf = make_cert(leaf_spec, &mid);

  const auto r = inspect_ok(root.pem);
  EXPECT_TRUE(r.is_ca);
  EXPECT_TRUE(r.self_signed);
  const auto m = inspect_ok(mid.pem);
  EXPECT_TRUE(m.is_ca);
  EXPECT_FALSE(m.self_signed);
  EXPECT_EQ(m.issuer, "CN=Root CA, O=Org");
  EXPECT_EQ(m.signature_algorithm, "sha256WithRSAEncryption");
  EXPECT_EQ(m.public_key_algorithm, "id-ecPublicKey (EC)");
  const auto l = inspect_ok(leaf.pem);
  EXPECT_FALSE(l.is_ca);
  EXPECT_FALSE(l.self_signed);
  EXPECT_EQ(l.issuer, "CN=Intermediate, O=Org");
  EXPECT_EQ(l.signature_algorithm, "ecdsa-with-SHA256");
  EXPECT_EQ(l.public_key_algorithm, "rsaEncryption (RSA)");
  // A text holding the whole chain is inspected by its first certificate.
  EXPECT_EQ(inspect_ok(leaf.pem + mid.pem + root.pem).subject, "CN=leaf.example");
}

// self_signed compares the encoded issuer and subject names byte for byte. The same text under a
// different string type differs, and the signature is never checked.
TEST(CertInspect, SelfSignedComparesTheEncodedNames) {
  const Name printable = {{{"CN", "Root", V_ASN1_PRINTABLESTRING}}};
  const Name utf8 = {{{"CN", "Root", V_ASN1_UTF8STRING}}};
  struct Case {
    const char* what;
    Name subject, issuer;
    KeyKind key;
    bool want;
  };
  const std::vector<Case> cases = {
      {"same names, same encoding", printable, printable, KeyKind::Rsa, true},
      {"same text, UTF8String vs PrintableString", printable, utf8, KeyKind::Rsa, false},
      {"different text", printable, Name{{{"CN", "Other", V_ASN1_PRINTABLESTRING}}}, KeyKind::Rsa, false},
      {"equal names but signed by another key: the signature plays no part", utf8, utf8, KeyKind::RsaOther,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CertSpec spec;
    spec.subject = c.subject;
    spec.issuer_name = c.issuer;
    CertSpec other_spec;
    other_spec.key = c.key;
    const Issued other = make_cert(other_spec);
    // In the RsaOther case, `other` signs the certificate, but issuer_name still overrides that
    // certificate's subject, so the names match while the signer differs. For Rsa keys, `other` is
    // built but not used.
    const Issued cert = make_cert(spec, c.key == KeyKind::Rsa ? nullptr : &other);
    const auto s = inspect_ok(cert.pem);
    EXPECT_EQ(s.self_signed, c.want);
    EXPECT_EQ(s.subject, c.subject.empty() ? "" : "CN=" + c.subject[0][0].value);
  }
}

// Hand-made DER: the issuer's PrintableString tag of a self-signed certificate patched
// to UTF8String (its signature no longer verifies, which inspection ignores).
TEST(CertInspect, PatchedIssuerEncodingIsNotSelfSigned) {
  CertSpec spec;
  spec.subject = {{{"CN", "Root", V_ASN1_PRINTABLESTRING}}};
  const Issued cert = make_cert(spec);
  // The needle is a PrintableString tag followed by length 4 and "Root". The issuer comes before
  // the subject in the encoding, so the first match is the issuer's, and changing only the tag
  // keeps every length intact.
  std::vector<std::uint8_t> der = cert.der;
  const std::vector<std::uint8_t> needle = {0x13, 0x04, 'R', 'o', 'o', 't'};
  auto first = std::search(der.begin(), der.end(), needle.begin(), needle.end());
  ASSERT_NE(first, der.end());
  ASSERT_NE(std::search(first + 1, der.end(), needle.begin(), needle.end()),
            der.end());  // issuer, then subject
  *first = 0x0C;         // UTF8String
  const auto s = inspect_ok(pem_block("CERTIFICATE", der));
  EXPECT_FALSE(s.self_signed);
  EXPECT_EQ(s.issuer, "CN=Root");
  EXPECT_EQ(s.subject, "CN=Root");
  // The unpatched certificate is still self-signed, so only the tag change made the difference.
  EXPECT_TRUE(inspect_ok(cert.pem).self_signed);
}

// Names come from a fixed table; a pair missing from it, such as SHA-224 with RSA, falls back to
// the dotted OID. Ed25519 names both the signature and the key.
TEST(CertInspect, AlgorithmsByTable) {
  struct Case {
    KeyKind key;
    const EVP_MD* md;
    std::string signature, public_key;
  };
  const std::vector<Case> cases = {
      {KeyKind::Rsa, EVP_sha256(), "sha256WithRSAEncryption", "rsaEncryption (RSA)"},
      {KeyKind::Rsa, EVP_sha384(), "sha384WithRSAEncryption", "rsaEncryption (RSA)"},
      {KeyKind::Rsa, EVP_sha512(), "sha512WithRSAEncryption", "rsaEncryption (RSA)"},
      {KeyKind::Rsa, EVP_sha1(), "sha1WithRSAEncryption", "rsaEncryption (RSA)"},
      {KeyKind::Rsa, EVP_sha224(), "1.2.840.113549.1.1.14", "rsaEncryption (RSA)"},  // not in the table
      {KeyKind::P256, EVP_sha256(), "ecdsa-with-SHA256", "id-ecPublicKey (EC)"},
      {KeyKind::P256, EVP_sha384(), "ecdsa-with-SHA384", "id-ecPublicKey (EC)"},
      {KeyKind::P256, EVP_sha512(), "ecdsa-with-SHA512", "id-ecPublicKey (EC)"},
      {KeyKind::Ed25519, nullptr, "Ed25519", "Ed25519"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    CertSpec spec;
    spec.key = c.key;
    spec.md = c.md;
    const auto s = inspect_ok(make_cert(spec).pem);
    EXPECT_EQ(s.signature_algorithm, c.signature);
    EXPECT_EQ(s.public_key_algorithm, c.public_key);
  }
  // oid_display_name does the same lookup on its own: a listed OID gives its name, and an unlisted
  // one comes back unchanged.
  EXPECT_EQ(oid_display_name("1.3.101.113"), "Ed448");
  EXPECT_EQ(oid_display_name("1.2.840.113549.1.1.10"), "1.2.840.113549.1.1.10");
}

TEST(CertInspect, FingerprintIsSha256OfTheBlockBytes) {
  const Issued cert = make_cert(CertSpec{});
  unsigned char md[32];
  unsigned int len = 0;
  // X509_digest hashes the DER that the PEM block carries, so both sides hash the same bytes.
  ASSERT_EQ(X509_digest(cert.cert.get(), EVP_sha256(), md, &len), 1);
  const auto s = inspect_ok(cert.pem);
  EXPECT_EQ(s.sha256_fingerprint, colon_hex(std::span<const std::uint8_t>(md, len)));
  // 32 bytes at two hex digits each, plus 31 colons, make 95 characters.
  EXPECT_EQ(s.sha256_fingerprint.size(), 95u);
  EXPECT_EQ(s.sha256_fingerprint.find_first_not_of("0123456789ABCDEF:"), std::string::npos);
}

TEST(CertInspect, SummaryJsonKeysInOrder) {
  CertSpec spec;
  spec.sans = "DNS:a.example";
  spec.ca = true;
  // ordered_json keeps keys in text order, so the list below checks the writer's field order, not
  // just that the fields are present.
  const auto json = nlohmann::ordered_json::parse(write_certificate_summary(inspect_ok(make_cert(spec).pem)));
  std::vector<std::string> keys;
  for (const auto& [k, v] : json.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"subject", "issuer", "serial", "notBefore", "notAfter", "sans",
                                            "signatureAlgorithm", "publicKeyAlgorithm", "isCa", "selfSigned",
                                            "sha256Fingerprint", "expired", "notYetValid"}));
  EXPECT_EQ(json["sans"], nlohmann::ordered_json::array({"DNS:a.example"}));
  EXPECT_EQ(json["isCa"], true);
  EXPECT_EQ(json["expired"], false);
}

// Only the first block labelled CERTIFICATE is inspected; surrounding text and blocks with other
// labels are skipped. With no such block the answer is kNoCertificateFound, while a broken
// CERTIFICATE block reports the PEM or base64 error instead.
TEST(CertInspect, WhichBlockIsRead) {
  const Issued cert = make_cert(CertSpec{});
  const std::string key = key_pem(cert.key, KeyLayout::Pkcs8);
  struct Case {
    const char* what;
    std::string text;
    std::string want_error;  // empty: inspects `cert`
  };
  // In the junk case, the error names the value and offset of the "*" right after "MIIB", the
  // first byte the base64 reader rejects.
  const std::vector<Case> cases = {
      {"key block, then the certificate", "notes\n" + key + "between\n" + cert.pem + "after", ""},
      {"other label first", pem_block("TRUSTED CERTIFICATE", {1, 2, 3}) + cert.pem, ""},
      {"only a key", key, kNoCertificateFound},
      {"empty text", "", kNoCertificateFound},
      {"DER bytes are not PEM", std::string(cert.der.begin(), cert.der.end()), kNoCertificateFound},
      {"malformed PEM", "-----BEGIN CERTIFICATE-----\nAAAA\n", "missing END tag"},
      {"junk in the body", "-----BEGIN CERTIFICATE-----\nMIIB*junk\n-----END CERTIFICATE-----\n",
       "invalid data: Invalid symbol 42, offset 4."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.want_error.empty()) {
      // Success cases compare fingerprints, which shows the same certificate was read and not just
      // some certificate.
      EXPECT_EQ(inspect_ok(c.text).sha256_fingerprint, inspect_ok(cert.pem).sha256_fingerprint);
    } else {
      EXPECT_EQ(inspect_error(c.text), c.want_error);
    }
  }
}

// Bad input never crashes and answers "not a valid X.509 certificate: …".
TEST(CertInspect, DamagedDerAnswersTheReaderError) {
  CertSpec spec;
  spec.sans = "DNS:a.example, IP:::1";
  spec.ca = true;
  const Issued cert = make_cert(spec);
  const std::string prefix = "not a valid X.509 certificate: ";
  // Truncates every 7 bytes, from empty to strictly shorter than the full DER; each cut must fail
  // with the reader's prefix.
  for (std::size_t len = 0; len < cert.der.size(); len += 7) {
    SCOPED_TRACE(len);
    const std::vector<std::uint8_t> cut(cert.der.begin(),
                                        cert.der.begin() + static_cast<std::ptrdiff_t>(len));
    EXPECT_EQ(inspect_error(pem_block("CERTIFICATE", cut)).rfind(prefix, 0), 0u);
  }
  // One extra zero byte after a complete certificate is rejected as trailing data.
  std::vector<std::uint8_t> longer = cert.der;
  longer.push_back(0);
  EXPECT_EQ(inspect_error(pem_block("CERTIFICATE", longer)), prefix + "trailing data after the certificate");

  // Flipped bytes: either a summary or the reader's error, never a crash.
  std::mt19937 rng(12);
  // The fixed seed 12 makes the flips the same on every run. Each XOR uses a value from 1 to 255,
  // so the chosen byte always changes; a result that still parses is accepted.
  for (int i = 0; i < 300; ++i) {
    std::vector<std::uint8_t> der = cert.der;
    for (int k = 0; k < 3; ++k) der[rng() % der.size()] ^= static_cast<std::uint8_t>(1 + rng() % 255);
    auto r = inspect_certificate(pem_block("CERTIFICATE", der), kNow);
    if (!r) {
      EXPECT_EQ(r.error().rfind(prefix, 0), 0u) << r.error();
    }
  }
}

TEST(CertInspect, TenMegabytePastes) {
  // 10 << 20 is 10,485,760 characters. All "A" is valid base64 that decodes to zero bytes, which
  // must fail as DER rather than as PEM.
  const std::string zeros =
      "-----BEGIN CERTIFICATE-----\n" + std::string(10 << 20, 'A') + "\n-----END CERTIFICATE-----\n";
  EXPECT_EQ(inspect_error(zeros).rfind("not a valid X.509 certificate: ", 0), 0u);
  // Text with no BEGIN line, and many blocks with another label, both find no certificate.
  EXPECT_EQ(inspect_error(std::string(10 << 20, 'x')), kNoCertificateFound);
  std::string lines;
  while (lines.size() < (10u << 20)) lines += "-----BEGIN X-----\nAAAA\n-----END X-----\n";
  EXPECT_EQ(inspect_error(lines), kNoCertificateFound);
}

}  // namespace
}  // namespace tarnwell::certs
