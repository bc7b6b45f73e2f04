/*
 * Helpers around OpenSSL objects: parse_x509 clears the thread's error queue, reads DER, and on
 * failure turns the queued reason into its message through take_openssl_error; dotted_oid renders
 * an object identifier in numeric form.
 */
#include "core/certs/openssl_util.h"

#include <openssl/err.h>
#include <openssl/objects.h>

#include <climits>

namespace tarnwell::certs {

std::string take_openssl_error(const char* fallback) {
  // Peek, not get: the oldest error is read without removal, and the whole queue is cleared below.
  const unsigned long code = ERR_peek_error();
  std::string out = fallback;
  if (code != 0) {
    if (const char* reason = ERR_reason_error_string(code); reason != nullptr && reason[0] != '\0')
      out = reason;
  }
  ERR_clear_error();
  return out;
}

Result<X509Ptr, std::string> parse_x509(std::span<const std::uint8_t> der) {
  ERR_clear_error();
  if (der.empty()) return fail(std::string("no data"));
  if (der.size() > static_cast<std::size_t>(LONG_MAX)) return fail(std::string("too long"));
  const unsigned char* p = der.data();
  X509Ptr cert(d2i_X509(nullptr, &p, static_cast<long>(der.size())));
  if (!cert) return fail(take_openssl_error("malformed certificate"));
  // A certificate followed by leftover bytes is refused.
  if (p != der.data() + der.size()) return fail(std::string("trailing data after the certificate"));
  return cert;
}

std::string dotted_oid(const ASN1_OBJECT* obj) {
  if (obj == nullptr) return {};
  char buf[128];
  const int n = OBJ_obj2txt(buf, sizeof buf, obj, 1);
  if (n <= 0) return {};
  // OBJ_obj2txt returns the length the full text needs; at 128 or more the first call truncated,
  // so it is repeated with n + 1 bytes.
  if (static_cast<std::size_t>(n) < sizeof buf) return std::string(buf, static_cast<std::size_t>(n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  const int m = OBJ_obj2txt(big.data(), n + 1, obj, 1);
  big.resize(m > 0 ? static_cast<std::size_t>(m) : 0);
  return big;
}

}  // namespace tarnwell::certs
