/*
 * Builds test keys, X.509 certificates and PEM text with OpenSSL. shared_key generates one key per
 * KeyKind on first use and keeps it in a static slot, so certificates of the same kind share one
 * key and callers never free it. make_cert fills a v3 certificate from a CertSpec (serial,
 * validity, subject and issuer names, optional extensions) and signs it with the issuer's key or
 * its own. It returns the DER, the owned X509 and a PEM block from pem_block. Any OpenSSL failure
 * throws through die, which ends the current test with a message.
 */
#include "tests/certs/cert_fixtures.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "core/codec/base64.h"

namespace tarnwell::certs::testing {
namespace {

// Throwing instead of aborting lets gtest report the failure against the current test.
[[noreturn]] void die(const char* what) { throw std::runtime_error(std::string("test fixture: ") + what); }

// Rsa and RsaOther come from separate keygen calls, so they are two different 2048-bit keys.
PkeyPtr generate(KeyKind kind) {
  switch (kind) {
    case KeyKind::Rsa:
    case KeyKind::RsaOther:
      return PkeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{2048}));
    case KeyKind::P256:
      return PkeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    case KeyKind::Ed25519:
      return PkeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  }
  // Reached only for a value outside the enum; shared_key then fails with "key generation".
  return nullptr;
}

// The caller owns and frees the returned name. The first attribute of each RDN passes set 0, which
// starts a new RDN; later attributes pass -1, which joins the previous RDN. So {{CN a, OU b}}
// becomes one multi-valued RDN.
X509_NAME* build_name(const Name& name) {
  X509_NAME* n = X509_NAME_new();
  for (const Rdn& rdn : name) {
    for (std::size_t j = 0; j < rdn.size(); ++j) {
      const Attribute& a = rdn[j];
      if (X509_NAME_add_entry_by_txt(n, a.field.c_str(), a.type,
                                     reinterpret_cast<const unsigned char*>(a.value.data()),
                                     static_cast<int>(a.value.size()), -1, j == 0 ? 0 : -1) != 1) {
        die("name entry");
      }
    }
  }
  return n;
}

// OpenSSL parses value as config text, such as "DNS:a, IP:…". X509_add_ext stores a copy, so each
// built extension is freed afterwards; copies above 1 add the same extension again.
void add_ext(X509* x, X509V3_CTX* ctx, int nid, const std::string& value, int copies) {
  for (int i = 0; i < copies; ++i) {
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, ctx, nid, value.c_str());
    if (e == nullptr) die("extension");
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
  }
}

// Skips the config parser so bytes OpenSSL would never produce can become the extension value; the
// extension is marked non-critical (crit 0).
void add_raw_ext(X509* x, int nid, const std::vector<std::uint8_t>& value) {
  ASN1_OCTET_STRING* os = ASN1_OCTET_STRING_new();
  ASN1_OCTET_STRING_set(os, value.data(), static_cast<int>(value.size()));
  X509_EXTENSION* e = X509_EXTENSION_create_by_NID(nullptr, nid, 0, os);
  if (e == nullptr) die("raw extension");
  X509_add_ext(x, e, -1);
  X509_EXTENSION_free(e);
  ASN1_OCTET_STRING_free(os);
}

// Takes ownership of the BIO: copies its memory contents into a string, then frees it.
std::string bio_text(BIO* bio) {
  char* data = nullptr;
  const long len = BIO_get_mem_data(bio, &data);
  std::string out(data, static_cast<std::size_t>(len));
  BIO_free(bio);
  return out;
}

}  // namespace

// The array index is the enum value, giving four slots for four kinds, and at() throws for
// anything else. The keys live until static destruction.
EVP_PKEY* shared_key(KeyKind kind) {
  static std::array<PkeyPtr, 4> keys;
  PkeyPtr& slot = keys.at(static_cast<std::size_t>(kind));
  if (!slot) slot = generate(kind);
  if (!slot) die("key generation");
  return slot.get();
}

Issued make_cert(const CertSpec& spec, const Issued* issuer) {
  X509Ptr x(X509_new());
  // Version field 2 means X.509 v3, which extensions need.
  X509_set_version(x.get(), 2);
  // serial is read as a big-endian magnitude. BN drops leading zero bytes, so {0,0,0x42} becomes
  // serial 0x42.
  BIGNUM* bn = BN_bin2bn(spec.serial.data(), static_cast<int>(spec.serial.size()), nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x.get()));
  BN_free(bn);
  ASN1_TIME_set(X509_getm_notBefore(x.get()), static_cast<time_t>(spec.not_before));
  ASN1_TIME_set(X509_getm_notAfter(x.get()), static_cast<time_t>(spec.not_after));

  X509_NAME* subject = build_name(spec.subject);
  if (X509_set_subject_name(x.get(), subject) != 1) die("subject");
  // Issuer name precedence: the explicit issuer_name first, then the issuer certificate's subject,
  // then the certificate's own subject.
  if (spec.issuer_name) {
    X509_NAME* in = build_name(*spec.issuer_name);
    if (X509_set_issuer_name(x.get(), in) != 1) die("issuer");
    X509_NAME_free(in);
  } else if (issuer != nullptr) {
    X509_set_issuer_name(x.get(), X509_get_subject_name(issuer->cert.get()));
  } else {
    X509_set_issuer_name(x.get(), subject);
  }
  X509_NAME_free(subject);

  EVP_PKEY* key = shared_key(spec.key);
  X509_set_pubkey(x.get(), key);

  X509V3_CTX ctx;
  // For extensions built from config text, the context names the issuer certificate as issuer, or
  // this certificate itself when there is no issuer.
  X509V3_set_ctx(&ctx, issuer != nullptr ? issuer->cert.get() : x.get(), x.get(), nullptr, nullptr, 0);
  // Writes 1 + duplicate_san copies, so duplicate_san 1 puts the extension in twice.
  if (!spec.sans.empty()) add_ext(x.get(), &ctx, NID_subject_alt_name, spec.sans, 1 + spec.duplicate_san);
  if (spec.ca) {
    add_ext(x.get(), &ctx, NID_basic_constraints, *spec.ca ? "critical,CA:TRUE" : "CA:FALSE",
            1 + spec.duplicate_basic_constraints);
  }
  if (spec.raw_san) add_raw_ext(x.get(), NID_subject_alt_name, *spec.raw_san);
  if (spec.raw_basic_constraints) add_raw_ext(x.get(), NID_basic_constraints, *spec.raw_basic_constraints);

  // Without an issuer, the certificate's own key signs it, which makes it self-signed.
  EVP_PKEY* signer = issuer != nullptr ? issuer->key : key;
  const EVP_MD* md = spec.md;
  // Ed25519 signs without a separate digest, so md stays null for it; other keys default to
  // SHA-256.
  if (md == nullptr && EVP_PKEY_get_id(signer) != EVP_PKEY_ED25519) md = EVP_sha256();
  if (X509_sign(x.get(), signer, md) <= 0) die("sign");

  Issued out;
  unsigned char* der = nullptr;
  // The DER is encoded before x is moved into out; OPENSSL_free releases the buffer that i2d_X509
  // allocated.
  const int len = i2d_X509(x.get(), &der);
  if (len <= 0) die("encode");
  out.der.assign(der, der + len);
  OPENSSL_free(der);
  out.cert = std::move(x);
  // The shared key from shared_key; Issued does not own it.
  out.key = key;
  out.pem = pem_block("CERTIFICATE", out.der);
  return out;
}

// Wraps the base64 at 64 columns: 100 base64 characters give one 64-character line and one
// 36-character line, each ending in LF.
std::string pem_block(const std::string& label, const std::vector<std::uint8_t>& der) {
  const std::string b64 = base64_encode(der);
  std::string out = "-----BEGIN " + label + "-----\n";
  for (std::size_t i = 0; i < b64.size(); i += 64) out += b64.substr(i, 64) + "\n";
  out += "-----END " + label + "-----\n";
  return out;
}

std::string key_pem(EVP_PKEY* key, KeyLayout layout, const std::string& passphrase) {
  BIO* bio = BIO_new(BIO_s_mem());
  int ok = 0;
  switch (layout) {
    case KeyLayout::Pkcs8:
      ok = PEM_write_bio_PKCS8PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
      break;
    case KeyLayout::Traditional:
      ok = PEM_write_bio_PrivateKey_traditional(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
      break;
    case KeyLayout::EncryptedPkcs8: {
      // Only this layout uses the passphrase, encrypting with AES-256-CBC; the other layouts
      // ignore it.
      std::string pass = passphrase;
      ok = PEM_write_bio_PKCS8PrivateKey(bio, key, EVP_aes_256_cbc(), pass.data(),
                                         static_cast<int>(pass.size()), nullptr, nullptr);
      break;
    }
  }
  if (ok != 1) die("key pem");
  return bio_text(bio);
}

// Writes the public part as a SubjectPublicKeyInfo PEM block.
std::string public_key_pem(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  if (PEM_write_bio_PUBKEY(bio, key) != 1) die("public key pem");
  return bio_text(bio);
}

}  // namespace tarnwell::certs::testing
