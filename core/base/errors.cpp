/*
 * Builds the fixed user-facing sentence for each error kind. ApiError and CryptoError append their
 * carried text only for the kinds that hold one. StoreError has a message form and a debug form.
 * CoreError forwards to whichever error it wraps through std::visit, and adds a prefix only for
 * PayloadError.
 */
#include "core/base/errors.h"

#include <cstring>

namespace tarnwell {

std::string ApiError::message() const {
  switch (kind) {
    case Kind::Network: return "network error: " + text;
    case Kind::Unauthorized: return "unauthorized";
    case Kind::Conflict: return "email already registered";
    case Kind::RateLimited: return "rate limited, try again shortly";
    case Kind::Server: return "server error: " + text;
  }
  // Reached only when `kind` holds a value outside the enumeration, since every named kind returns
  // inside the switch.
  return {};
}

// The detail is the C library's description of `err`, and `err` is kept as the error code.
StoreError StoreError::io_errno(int err) { return io(err, std::strerror(err)); }

std::string StoreError::message() const {
  // Any kind other than Io is reported as a database error, so Db and an out-of-range kind read
  // the same.
  return (kind == Kind::Io ? "io error: " : "database error: ") + detail;
}

std::string StoreError::debug() const {
  return (kind == Kind::Io ? "Io(" : "Db(") + detail + ")";
}

std::string CryptoError::message() const {
  switch (kind) {
    case Kind::KeyDerivation: return "key derivation failed";
    case Kind::Encrypt: return "encryption failed";
    case Kind::Decrypt: return "decryption failed (wrong key or corrupted data)";
    case Kind::InvalidInput: return "invalid input: " + text;
  }
  return {};
}

std::string CoreError::message() const {
  struct Visitor {
    std::string operator()(const ApiError& e) const { return e.message(); }
    std::string operator()(const StoreError& e) const { return e.message(); }
    std::string operator()(const CryptoError& e) const { return e.message(); }
    std::string operator()(const PayloadError& e) const { return "payload error: " + e.text; }
  };
  // The Visitor has one overload for each alternative of the variant, so each wrapped error type
  // resolves at compile time.
  return std::visit(Visitor{}, v_);
}

}  // namespace tarnwell
