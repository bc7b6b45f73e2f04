// Key bytes that the PEM reader and the base64 decoder held are wiped before their
// memory goes back, on the error paths too. This binary replaces the global operator
// delete to look at every block the C++ code frees (OpenSSL's own allocations are not
// seen): while a watch is on, a freed block that still holds the watched bytes counts.
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/certs/convert.h"
#include "core/certs/pem.h"
#include "core/codec/base64.h"
#include "tests/certs/cert_fixtures.h"

namespace {

std::atomic<const std::vector<std::uint8_t>*> g_watched{nullptr};
std::atomic<int> g_found{0};

void look_at(void* block) {
  const std::vector<std::uint8_t>* watched = g_watched.load();
  if (watched == nullptr || block == nullptr || watched->empty()) return;
  if (::memmem(block, ::malloc_usable_size(block), watched->data(), watched->size()) != nullptr) ++g_found;
}

}  // namespace

void* operator new(std::size_t n) {
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  std::abort();  // the tests do not run out of memory
}
void operator delete(void* p) noexcept {
  look_at(p);
  std::free(p);
}
void operator delete(void* p, std::size_t /*n*/) noexcept {
  look_at(p);
  std::free(p);
}

namespace tarnwell::certs {
namespace {

using namespace tarnwell::certs::testing;

// Counts the freed blocks that still hold `secret` while it lives.
class FreedWatch {
 public:
  explicit FreedWatch(const std::vector<std::uint8_t>& secret) {
    g_found = 0;
    g_watched = &secret;
  }
  ~FreedWatch() { g_watched = nullptr; }
  FreedWatch(const FreedWatch&) = delete;
  FreedWatch& operator=(const FreedWatch&) = delete;
  [[nodiscard]] int found() const { return g_found.load(); }
};

// 33 bytes: a base64 text of whole groups, so a fault after it comes after the decoding.
const std::vector<std::uint8_t>& key_bytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b(33);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(0x9E ^ (i * 71 + 13));
    return b;
  }();
  return bytes;
}

TEST(FreedSecrets, ProbeSeesAnUnwipedBlock) {
  const std::vector<std::uint8_t>& secret = key_bytes();
  FreedWatch watch(secret);
  { const std::vector<std::uint8_t> copy(secret); }
  EXPECT_EQ(watch.found(), 1);
}

TEST(FreedSecrets, KeyBytesAreWipedWhenTheReadFailsOrEnds) {
  const std::vector<std::uint8_t>& secret = key_bytes();
  const std::string b64 = base64_encode(secret);
  const std::string key = "-----BEGIN PRIVATE KEY-----\n" + b64 + "\n-----END PRIVATE KEY-----\n";
  const Issued& cert = []() -> const Issued& {
    static const Issued issued = make_cert(CertSpec{});
    return issued;
  }();
  struct Case {
    const char* what;
    std::function<bool()> run;  // true when the call answered as expected
  };
  const std::vector<Case> cases = {
      {"base64: a fault after the decoded groups", [&] { return !base64_decode(b64 + "A===").ok(); }},
      {"PEM: a key body with a fault after the decoded groups",
       [&] {
         return !parse_pem_blocks("-----BEGIN PRIVATE KEY-----\n" + b64 + "A===\n-----END PRIVATE KEY-----\n")
                     .ok();
       }},
      {"PEM: a key block, then a block that does not decode",
       [&] {
         return !parse_pem_blocks(key + "-----BEGIN CERTIFICATE-----\n@@@@\n-----END CERTIFICATE-----\n")
                     .ok();
       }},
      {"PEM: a key block, then a block without its END",
       [&] { return !parse_pem_blocks(key + "-----BEGIN CERTIFICATE-----\nAAAA\n").ok(); }},
      {"PEM: a key block read whole, then dropped", [&] { return parse_pem_blocks(key).ok(); }},
      {"the certificate of a text that also holds the key",
       [&] { return first_certificate_from_pem(key + cert.pem).ok(); }},
      {"PEM export of a text that also holds the key",
       [&] {
         const std::string both = key + cert.pem;
         const std::string_view texts[] = {both};
         return export_certificates_pem(texts).ok();
       }},
      {"PKCS#12: a key that is not a key",
       [&] {
         return convert_certificate(ConvertRequest{cert.pem, key, "", "", "pfx"}).error() == kCannotAssemble;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreedWatch watch(secret);
    EXPECT_TRUE(c.run());
    EXPECT_EQ(watch.found(), 0);
  }
}

TEST(FreedSecrets, APkcs12ConversionLeavesNoCopyOfTheKey) {
  CertSpec spec;
  spec.key = KeyKind::P256;
  const Issued cert = make_cert(spec);
  const std::string key = key_pem(cert.key, KeyLayout::Pkcs8);
  auto der = parse_pem_blocks(key);
  ASSERT_TRUE(der.ok() && der->size() == 1);
  const std::vector<std::uint8_t> secret = der->front().contents;
  FreedWatch watch(secret);
  for (const char* target : {"pfx", "pem"}) {
    SCOPED_TRACE(target);
    // The key also pasted into the certificate text: read there too, for the certificate.
    EXPECT_TRUE(convert_certificate(ConvertRequest{key + cert.pem, key, "", "pw", target}).ok());
  }
  EXPECT_EQ(watch.found(), 0);
}

}  // namespace
}  // namespace tarnwell::certs
