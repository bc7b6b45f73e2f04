/*
 * Turns a convert request into one base64-encoded file. PEM and CA-bundle targets re-write every
 * certificate block, "der" passes on the first certificate block's bytes, and "pfx"/"p12" pick the
 * certificate and the first key block for build_pkcs12. build_pkcs12 parses the key, checks that
 * it matches the certificate, then has OpenSSL assemble, MAC and encode the PKCS#12.
 */
#include "core/certs/convert.h"

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/base/secret.h"
#include "core/certs/openssl_util.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"
#include "core/codec/unicode.h"

namespace tarnwell::certs {
namespace {

constexpr int kIterations = 2048;
constexpr int kPbe = NID_pbe_WithSHA1And3_Key_TripleDES_CBC;

struct X509SigFree {
  void operator()(X509_SIG* p) const { X509_SIG_free(p); }
};
struct P8Free {
  void operator()(PKCS8_PRIV_KEY_INFO* p) const { PKCS8_PRIV_KEY_INFO_free(p); }
};
struct P12Free {
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct X509StackFree {
  void operator()(STACK_OF(X509) * p) const { sk_X509_pop_free(p, X509_free); }
};

// Worked: "EC PRIVATE KEY" (14 chars) ends with "PRIVATE KEY" (11) because substr(3) equals it; a
// shorter string is false before substr is reached.
bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

PkeyPtr from_pkcs8(const PKCS8_PRIV_KEY_INFO* p8) { return PkeyPtr(EVP_PKCS82PKEY(p8)); }

// The private key of a PEM block, or the sentence why there is none: kEncryptedKeyDoesNotOpen
// for an encrypted key that the passphrase does not open, else kCannotAssemble.
Result<PkeyPtr, std::string> parse_private_key(const PemBlock& block, std::string_view passphrase) {
  const auto unreadable = [] { return fail(std::string(kCannotAssemble)); };
  const std::vector<std::uint8_t>& der = block.contents;
  // The d2i readers take a long length, so larger sizes cannot be passed; an empty block has
  // nothing to read.
  if (der.empty() || der.size() > static_cast<std::size_t>(LONG_MAX)) return unreadable();
  const unsigned char* p = der.data();
  const auto len = static_cast<long>(der.size());
  PkeyPtr key;
  if (block.label == "ENCRYPTED PRIVATE KEY") {
    std::unique_ptr<X509_SIG, X509SigFree> sig(d2i_X509_SIG(nullptr, &p, len));
    if (!sig || passphrase.size() > static_cast<std::size_t>(INT_MAX)) return unreadable();
    std::unique_ptr<PKCS8_PRIV_KEY_INFO, P8Free> p8(
        PKCS8_decrypt(sig.get(), passphrase.data(), static_cast<int>(passphrase.size())));
    // Only this failure names the passphrase; a wrapper that does not parse at all stays
    // kCannotAssemble.
    if (!p8) return fail(std::string(kEncryptedKeyDoesNotOpen));
    key = from_pkcs8(p8.get());
  } else if (block.label == "RSA PRIVATE KEY") {
    key.reset(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &p, len));
  } else if (block.label == "EC PRIVATE KEY") {
    key.reset(d2i_PrivateKey(EVP_PKEY_EC, nullptr, &p, len));
  } else {
    // Any other label, such as "PRIVATE KEY", is read as unencrypted PKCS#8.
    std::unique_ptr<PKCS8_PRIV_KEY_INFO, P8Free> p8(d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, len));
    if (p8) key = from_pkcs8(p8.get());
  }
  // Each d2i reader advances p past what it read, so p short of the end means the block's last
  // bytes were never read.
  if (!key || p != der.data() + der.size()) return unreadable();  // or bytes after the key
  return key;
}

}  // namespace

Result<std::vector<std::uint8_t>, std::string> build_pkcs12(std::span<const std::uint8_t> cert_der,
                                                            const PemBlock& key_block,
                                                            const std::vector<std::uint8_t>* chain_der,
                                                            std::string_view passphrase) {
  if (passphrase.find('\0') != std::string_view::npos) return fail(std::string(kPassphraseHoldsNul));
  ERR_clear_error();
  // Every failure path clears the error queue again, so errors left here never reach a later
  // take_openssl_error on this thread.
  auto cannot = [](std::string sentence = kCannotAssemble) {
    ERR_clear_error();
    return fail(std::move(sentence));
  };
  auto cert = parse_x509(cert_der);
  if (!cert) return cannot();
  auto key = parse_private_key(key_block, passphrase);
  if (!key) return cannot(std::move(key).error());
  // Any result but 1, an error included, counts as a mismatch.
  if (X509_check_private_key(cert->get(), key->get()) != 1) return cannot();

  std::unique_ptr<STACK_OF(X509), X509StackFree> ca(sk_X509_new_null());
  if (!ca) return cannot();
  if (chain_der != nullptr) {
    // A chain certificate that does not parse is left out, as a chain that does not read.
    if (auto chain_cert = parse_x509(*chain_der); chain_cert) {
      // If the push fails, chain_cert still owns the certificate and frees it; after a push,
      // release hands it to the stack, whose deleter frees it.
      if (sk_X509_push(ca.get(), chain_cert->get()) <= 0) return cannot();
      static_cast<void>(chain_cert->release());  // owned by the stack now
    }
  }

  // PKCS12_create reads the password as a C string (one without U+0000, checked above).
  std::string pass(passphrase);
  std::unique_ptr<PKCS12, P12Free> p12(PKCS12_create(pass.c_str(), "tarnwell", key->get(), cert->get(),
                                                     ca.get(), kPbe, kPbe, kIterations,
                                                     -1 /* MAC set below */, 0));
  bool ok =
      p12 != nullptr && PKCS12_set_mac(p12.get(), pass.c_str(), -1, nullptr, 0, kIterations, EVP_sha1()) == 1;
  std::vector<std::uint8_t> out;
  if (ok) {
    unsigned char* der = nullptr;
    // With der null, i2d_PKCS12 allocates the buffer itself; it is freed whether or not the length
    // was positive.
    const int len = i2d_PKCS12(p12.get(), &der);
    if (len > 0) out.assign(der, der + len);
    OPENSSL_free(der);
    ok = len > 0;
  }
  // The passphrase copy is wiped on success and failure alike, before either return.
  wipe_string(pass);
  if (!ok) return cannot();
  ERR_clear_error();
  return out;
}

Result<ConvertedFile, std::string> convert_certificate(const ConvertRequest& r) {
  const std::string_view t = r.target;
  // The certificate text comes before the chain, so the output keeps that order; both targets give
  // the same bytes and differ only in extension.
  if (t == "pem" || t == "cabundle") {
    const std::string_view texts[] = {r.certificate, r.chain};
    auto pem = export_certificates_pem(texts);
    if (!pem) return fail(std::move(pem).error());
    return ConvertedFile{t == "pem" ? "pem" : "ca-bundle.pem", base64_encode(pem.value())};
  }
  if (t == "der") {
    // The block's bytes are passed on as decoded, never checked as X.509.
    auto der = first_certificate_from_pem(r.certificate);
    if (!der) return fail(std::move(der).error());
    return ConvertedFile{"der", base64_encode(der.value())};
  }
  if (t == "pfx" || t == "p12") {
    auto cert = first_certificate_from_pem(r.certificate);
    if (!cert) return fail(std::move(cert).error());
    auto key_blocks = parse_pem_blocks(r.private_key);
    if (!key_blocks) return fail(std::move(key_blocks).error());
    // Only the first block whose label ends in "PRIVATE KEY" is used, e.g. "ENCRYPTED PRIVATE KEY"
    // or "RSA PRIVATE KEY"; later key blocks are ignored.
    const PemBlock* key = nullptr;
    for (const PemBlock& b : key_blocks.value()) {
      if (ends_with(b.label, "PRIVATE KEY")) {
        key = &b;
        break;
      }
    }
    if (key == nullptr) return fail(std::string(kNoPrivateKey));
    // A chain text that does not parse, or holds no CERTIFICATE block, gives a null chain rather
    // than an error.
    auto chain_blocks = parse_pem_blocks(r.chain);
    const std::vector<std::uint8_t>* chain =
        chain_blocks ? first_certificate_block(chain_blocks.value()) : nullptr;
    auto file = build_pkcs12(cert.value(), *key, chain, r.passphrase);
    if (!file) return fail(std::move(file).error());
    return ConvertedFile{"pfx", base64_encode(file.value())};
  }
  return fail("unknown certificate format " + utf8_lossy(t));
}

std::string write_converted_file(const ConvertedFile& file) {
  nlohmann::ordered_json j;
  j["extension"] = file.extension;
  j["dataBase64"] = file.data_base64;
  return to_compact_json(j);
}

}  // namespace tarnwell::certs
