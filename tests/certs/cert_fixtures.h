// Test certificates and keys made with OpenSSL inside the tests: RSA, P-256 and
// Ed25519 keys, certificates with chosen names (multi-valued RDNs, string types),
// serials, validity, alternative names, basic constraints and duplicate extensions,
// signed by themselves or by a given issuer. Keys are made once per process.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/certs/openssl_util.h"

namespace tarnwell::certs::testing {

enum class KeyKind { Rsa, RsaOther, P256, Ed25519 };

// A shared key of that kind (do not free).
EVP_PKEY* shared_key(KeyKind kind);

// One attribute of a name: OpenSSL field name ("CN", "OU", "2.5.4.5" …), value bytes,
// and the ASN.1 string type (V_ASN1_UTF8STRING, V_ASN1_PRINTABLESTRING …).
struct Attribute {
  std::string field;
  std::string value;
  int type = V_ASN1_UTF8STRING;
};
using Rdn = std::vector<Attribute>;
using Name = std::vector<Rdn>;

struct CertSpec {
  KeyKind key = KeyKind::Rsa;
  Name subject = {{{"CN", "example"}}};
  std::optional<Name> issuer_name;            // default: the issuer's subject (or own subject)
  std::vector<std::uint8_t> serial = {0x01};  // big-endian magnitude
  std::int64_t not_before = 1704067200;       // 2024-01-01
  std::int64_t not_after = 1893456000;        // 2030-01-01
  std::string sans;                           // OpenSSL config text, e.g. "DNS:a, IP:1.2.3.4"
  std::optional<bool> ca;                     // basic constraints when set
  int duplicate_san = 0;                      // add the alternative-name extension this many extra times
  int duplicate_basic_constraints = 0;
  // Extensions whose value (the OCTET STRING's content) is these bytes as they are.
  std::optional<std::vector<std::uint8_t>> raw_san;
  std::optional<std::vector<std::uint8_t>> raw_basic_constraints;
  const EVP_MD* md = nullptr;  // default SHA-256 (none for Ed25519)
};

struct Issued {
  X509Ptr cert;
  EVP_PKEY* key = nullptr;  // shared, not owned
  std::vector<std::uint8_t> der;
  std::string pem;  // one CERTIFICATE block
};

// Makes a certificate; signed by `issuer` (its key and subject) or by itself.
Issued make_cert(const CertSpec& spec, const Issued* issuer = nullptr);

// PEM of DER bytes under a label (LF line ends, 64 columns).
std::string pem_block(const std::string& label, const std::vector<std::uint8_t>& der);

// The key's private part as PEM in the given layout.
enum class KeyLayout { Pkcs8, Traditional /* PKCS#1 or SEC1 */, EncryptedPkcs8 };
std::string key_pem(EVP_PKEY* key, KeyLayout layout, const std::string& passphrase = {});
std::string public_key_pem(EVP_PKEY* key);

}  // namespace tarnwell::certs::testing
