// Our PEM reader's sentences and tolerance, and the PEM writer's layout.
#include "core/certs/pem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codec/base64.h"

namespace tarnwell::certs {
namespace {

struct ReadCase {
  const char* what;
  std::string text;
  std::string error;                // empty: reads
  std::vector<std::string> labels;  // when it reads
};

TEST(PemReader, SentencesAndTolerance) {
  const std::string body = "AAEC\n";  // bytes 00 01 02
  const std::vector<ReadCase> cases = {
      {"empty text", "", "", {}},
      {"text without blocks", "hello\nworld", "", {}},
      {"one block, text around it",
       "before\n-----BEGIN X-----\n" + body + "-----END X-----\nafter",
       "",
       {"X"}},
      {"CR LF line ends", "-----BEGIN X-----\r\nAAEC\r\n-----END X-----\r\n", "", {"X"}},
      {"two blocks",
       "-----BEGIN A-----\n" + body + "-----END A-----\n-----BEGIN B C-----\n" + body + "-----END B C-----",
       "",
       {"A", "B C"}},
      {"body split anywhere, indented", "-----BEGIN X-----\n  AA\n\tEC  \n-----END X-----", "", {"X"}},
      {"empty body", "-----BEGIN X-----\n-----END X-----\n", "", {"X"}},
      {"header lines",
       "-----BEGIN X-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,00\n\n" + body + "-----END X-----",
       "",
       {"X"}},
      {"END without BEGIN", "text\n-----END X-----\n", "missing BEGIN tag", {}},
      {"END without BEGIN after a good block",
       "-----BEGIN X-----\n" + body + "-----END X-----\n-----END Y-----",
       "missing BEGIN tag",
       {}},
      {"BEGIN line not closed", "-----BEGIN X\nAAEC\n-----END X-----", "malformedframing", {}},
      {"text after the BEGIN marker",
       "-----BEGIN X----- extra\nAAEC\n-----END X-----",
       "malformedframing",
       {}},
      {"END line not closed", "-----BEGIN X-----\nAAEC\n-----END X\n", "malformedframing", {}},
      {"text ends after BEGIN", "-----BEGIN X-----", "missing data", {}},
      {"text ends after BEGIN line", "-----BEGIN X-----\n", "missing data", {}},
      {"no END", "-----BEGIN X-----\nAAEC\n", "missing END tag", {}},
      {"labels differ",
       "-----BEGIN CERTIFICATE-----\nAAEC\n-----END PRIVATE KEY-----",
       "mismatching BEGIN (\"CERTIFICATE\") and END (\"PRIVATE KEY\") tags",
       {}},
      {"junk in the body",
       "-----BEGIN X-----\nAA*C\n-----END X-----",
       "invalid data: Invalid symbol 42, offset 2.",
       {}},
      {"body without padding",
       "-----BEGIN X-----\nAAE\n-----END X-----",
       "invalid data: Invalid padding",
       {}},
      {"one stray symbol",
       "-----BEGIN X-----\nAAECA\n-----END X-----",
       "invalid data: Invalid input length: 5",
       {}},
      {"stray bits",
       "-----BEGIN X-----\nAAF=\n-----END X-----",
       "invalid data: Invalid last symbol 70, offset 2.",
       {}},
      {"header line without colon",
       "-----BEGIN X-----\nProc-Type: 4\nnot a header\n\nAAEC\n-----END X-----",
       "invalid header: not a header",
       {}},
      {"header value that is not UTF-8", "-----BEGIN X-----\nDEK-Info: \xFF\n\nAAEC\n-----END X-----",
       "invalid utf-8 value: \xEF\xBF\xBD",
       {}},
      {"headers run into END",
       "-----BEGIN X-----\nProc-Type: 4\n-----END X-----",
       "invalid header: Proc-Type: 4",
       {}},
      {"a bad block fails the whole text",
       "-----BEGIN A-----\nAAEC\n-----END A-----\n-----BEGIN B-----\n!\n-----END B-----",
       "invalid data: Invalid symbol 33, offset 0.",
       {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = parse_pem_blocks(c.text);
    if (!c.error.empty()) {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error(), c.error);
      continue;
    }
    ASSERT_TRUE(r.ok()) << r.error();
    std::vector<std::string> labels;
    for (const PemBlock& b : r.value()) {
      labels.push_back(b.label);
      if (c.text.find("AAEC") != std::string::npos || c.text.find("\tEC") != std::string::npos) {
        EXPECT_EQ(b.contents, (std::vector<std::uint8_t>{0, 1, 2}));
      }
    }
    EXPECT_EQ(labels, c.labels);
  }
}

TEST(PemReader, HeadersAreKept) {
  auto r = parse_pem_blocks(
      "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,AB\n\nAAEC\n"
      "-----END RSA PRIVATE KEY-----\n");
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 1u);
  EXPECT_EQ(r->at(0).headers, (std::vector<std::pair<std::string, std::string>>{
                                  {"Proc-Type", "4,ENCRYPTED"}, {"DEK-Info", "AES-128-CBC,AB"}}));
  EXPECT_EQ(r->at(0).contents, (std::vector<std::uint8_t>{0, 1, 2}));
}

TEST(PemReader, FirstCertificate) {
  const std::string key = "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
  const std::string cert = "-----BEGIN CERTIFICATE-----\nAQID\n-----END CERTIFICATE-----\n";
  const std::string lower = "-----BEGIN certificate-----\nBAUG\n-----END certificate-----\n";
  auto r = first_certificate_from_pem(key + lower + cert +
                                      "-----BEGIN CERTIFICATE-----\nBwgJ\n-----END CERTIFICATE-----\n");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(first_certificate_from_pem(key + lower).error(), kNoCertificateFound);
  EXPECT_EQ(first_certificate_from_pem("  \n").error(), kNoCertificateFound);
  EXPECT_EQ(first_certificate_from_pem(cert + "-----END X-----").error(), "missing BEGIN tag");
}

TEST(PemWriter, SixtyFourColumnsAndCrLf) {
  for (std::size_t n : {0u, 1u, 47u, 48u, 49u, 96u, 1000u}) {
    SCOPED_TRACE(n);
    std::vector<std::uint8_t> der(n);
    for (std::size_t i = 0; i < n; ++i) der[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::string pem = write_certificate_pem(der);
    ASSERT_EQ(pem.rfind("-----BEGIN CERTIFICATE-----\r\n", 0), 0u);
    ASSERT_GE(pem.size(), 27u);
    EXPECT_EQ(pem.substr(pem.size() - 27), "-----END CERTIFICATE-----\r\n");
    // Every line ends in CR LF; body lines are 64 characters but the last.
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < pem.size()) {
      const std::size_t crlf = pem.find("\r\n", pos);
      ASSERT_NE(crlf, std::string::npos);
      lines.push_back(pem.substr(pos, crlf - pos));
      pos = crlf + 2;
    }
    EXPECT_EQ(pem.find('\n'), pem.find("\r\n") + 1);
    EXPECT_EQ(std::count(pem.begin(), pem.end(), '\n'), std::count(pem.begin(), pem.end(), '\r'));
    const std::size_t body_lines = lines.size() - 2;
    EXPECT_EQ(body_lines, (base64_encode(der).size() + 63) / 64);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      if (i + 2 < lines.size()) {
        EXPECT_EQ(lines[i].size(), 64u);
      }
      EXPECT_LE(lines[i].size(), 64u);
    }
    auto back = parse_pem_blocks(pem);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->at(0).contents, der);
  }
}

TEST(PemExport, CertificatesOfAllTextsInOrder) {
  auto block = [](const std::string& label, std::vector<std::uint8_t> bytes, std::size_t width,
                  const char* eol) {
    const std::string b64 = base64_encode(bytes);
    std::string out = "-----BEGIN " + label + "-----" + eol;
    for (std::size_t i = 0; i < b64.size(); i += width) out += b64.substr(i, width) + eol;
    return out + "-----END " + label + "-----" + eol;
  };
  const std::vector<std::uint8_t> a(100, 0xA1), b(60, 0xB2), c(3, 0xC3);
  const std::string cert_text = block("PRIVATE KEY", {1}, 64, "\n") + block("CERTIFICATE", a, 76, "\n");
  const std::string chain_text =
      block("CERTIFICATE", b, 64, "\r\n") + "middle text\n" + block("CERTIFICATE", c, 4, "\n");
  const std::string_view both[] = {cert_text, chain_text};
  auto r = export_certificates_pem(both);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value(), write_certificate_pem(a) + write_certificate_pem(b) + write_certificate_pem(c));

  struct ErrorCase {
    const char* what;
    std::string cert, chain, error;
  };
  const std::vector<ErrorCase> errors = {
      {"both blank", "", " \n\t", kNoCertificatesToExport},
      {"Unicode white space only", "\xE3\x80\x80", "\xC2\xA0", kNoCertificatesToExport},
      {"only a key", block("PRIVATE KEY", {1}, 64, "\n"), "", kNoCertificatesToExport},
      {"chain does not read", cert_text, "-----BEGIN CERTIFICATE-----\nAAAA\n", "missing END tag"},
      {"certificate does not read", "-----END CERTIFICATE-----", chain_text, "missing BEGIN tag"},
  };
  for (const ErrorCase& e : errors) {
    SCOPED_TRACE(e.what);
    const std::string_view texts[] = {e.cert, e.chain};
    auto er = export_certificates_pem(texts);
    ASSERT_FALSE(er.ok());
    EXPECT_EQ(er.error(), e.error);
  }
}

}  // namespace
}  // namespace tarnwell::certs
