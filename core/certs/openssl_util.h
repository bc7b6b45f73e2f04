// Small owners and helpers around OpenSSL objects for the certificate code.
//
// Thread-safety: pure functions; OpenSSL's error queue is per thread.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/base/result.h"

namespace tarnwell::certs {

struct X509Free {
  void operator()(X509* p) const { X509_free(p); }
};
struct PkeyFree {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// The reason of the oldest error in this thread's OpenSSL queue (or `fallback` when the
// queue is empty); the queue is cleared.
[[nodiscard]] std::string take_openssl_error(const char* fallback);

// Parses DER bytes as one X.509 certificate; bytes after it are refused. Error: a short
// description of what did not read.
[[nodiscard]] Result<X509Ptr, std::string> parse_x509(std::span<const std::uint8_t> der);

// The dotted form of an object identifier ("1.2.840.113549.1.1.11"); empty for null.
[[nodiscard]] std::string dotted_oid(const ASN1_OBJECT* obj);

}  // namespace tarnwell::certs
