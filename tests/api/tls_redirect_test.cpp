// HTTPS against a throwaway certificate authority: certificates are checked, and a
// redirect from https to plain http is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/api/client.h"
#include "tests/api/capture_server.h"

namespace tarnwell {
namespace {

using testing::CapturedRequest;
using testing::CaptureServer;

// Owns one key and certificate and frees both on destruction. Both free functions accept null, so
// a fixture whose setup stopped early still tears down.
struct Issued {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  ~Issued() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

// Builds the extension from its text form with issuer and subject set in the context. X509_add_ext
// stores a copy, so the local extension is freed afterwards.
void add_ext(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  ASSERT_NE(ext, nullptr);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `cn`, signed by `issuer` (self-signed when null).
void issue(Issued& out, const char* cn, const Issued* issuer, long serial) {
  // Version value 2 means X.509 v3, which extensions need. Validity runs from an hour before now
  // to an hour after.
  out.key = EVP_EC_gen("P-256");
  ASSERT_NE(out.key, nullptr);
  out.cert = X509_new();
  X509_set_version(out.cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(out.cert), serial);
  X509_gmtime_adj(X509_getm_notBefore(out.cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(out.cert), 3600);
  X509_set_pubkey(out.cert, out.key);
  X509_NAME* name = X509_get_subject_name(out.cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
  // With no issuer the certificate is self-signed: its issuer name and signing key come from
  // itself.
  X509* signer_cert = issuer != nullptr ? issuer->cert : out.cert;
  X509_set_issuer_name(out.cert, X509_get_subject_name(signer_cert));
  if (issuer == nullptr) {
    add_ext(out.cert, out.cert, NID_basic_constraints, "critical,CA:TRUE");
    add_ext(out.cert, out.cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_ext(out.cert, signer_cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  }
  ASSERT_GT(X509_sign(out.cert, issuer != nullptr ? issuer->key : out.key, EVP_sha256()), 0);
}

class TlsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    issue(ca_, "Tarnwell Test CA", nullptr, 1);
    issue(leaf_, "localhost", &ca_, 2);
    // The process id in the name keeps parallel test processes from overwriting each other's CA
    // file.
    ca_file_ = std::filesystem::temp_directory_path() / ("tarnwell-test-ca-" + std::to_string(::getpid()) + ".pem");
    FILE* f = std::fopen(ca_file_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    PEM_write_X509(f, ca_.cert);
    std::fclose(f);

    // The server presents the leaf, so clients trust it only through the CA file. /api/v1/devices
    // redirects to the plain-HTTP plain_ server.
    server_ = std::make_unique<httplib::SSLServer>(leaf_.cert, leaf_.key);
    ASSERT_TRUE(server_->is_valid());
    server_->Get("/api/v1/me", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"userId":"u","email":"e"})", "application/json");
    });
    server_->Get("/api/v1/devices", [this](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", plain_->base() + "/api/v1/devices");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits at most 200 × 10 ms = 2 s for the listening thread to start.
    for (int i = 0; i < 200 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  void TearDown() override {
    // listen_after_bind blocks until stop, so stop must come before the join or the join would
    // hang.
    server_->stop();
    if (thread_.joinable()) thread_.join();
    std::filesystem::remove(ca_file_);
  }

  [[nodiscard]] std::string base() const { return "https://127.0.0.1:" + std::to_string(port_); }

  Issued ca_;
  Issued leaf_;
  std::filesystem::path ca_file_;
  // Answers every request with 200 and "[]" and records it, so a test can check whether anything
  // reached plain HTTP.
  std::unique_ptr<CaptureServer> plain_ = std::make_unique<CaptureServer>(
      [](const CapturedRequest&) { return CaptureServer::reply(200, "[]"); });
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(TlsFixture, TrustedCertificateAnswers) {
  ApiClient api(base(), ClientOptions{std::chrono::seconds(10), std::chrono::seconds(10), ca_file_.string()});
  auto me = api.get_me();
  ASSERT_TRUE(me.ok()) << me.error().message();
  EXPECT_EQ(me->userId, "u");
}

// With no CA file the throwaway CA is not trusted, and the failed handshake surfaces as a sending
// error naming the request address.
TEST_F(TlsFixture, UntrustedCertificateIsASendingError) {
  ApiClient api(base(), ClientOptions{std::chrono::seconds(10), std::chrono::seconds(10), {}});
  auto me = api.get_me();
  ASSERT_FALSE(me.ok());
  EXPECT_EQ(me.error().message(), "network error: error sending request for url (" + base() + "/api/v1/me)");
}

TEST_F(TlsFixture, RedirectFromHttpsToHttpIsRefused) {
  ApiClient api(base(), ClientOptions{std::chrono::seconds(10), std::chrono::seconds(10), ca_file_.string()});
  // A token is set so a followed redirect would carry it over plain HTTP. The empty log shows the
  // client stopped before contacting that server.
  api.set_token("secret");
  auto devices = api.list_devices();
  ASSERT_FALSE(devices.ok());
  EXPECT_TRUE(devices.error().message().starts_with("network error: error following redirect for url ("))
      << devices.error().message();
  EXPECT_TRUE(plain_->requests().empty());
}

}  // namespace
}  // namespace tarnwell
