// The error kinds of the vault engine and the server client, each with its one fixed
// sentence (the text a command hands to the page unchanged). Errors are plain values.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tarnwell {

// Failure of a server request (transport, status or reply decoding).
struct ApiError {
  enum class Kind { Network, Unauthorized, Conflict, RateLimited, Server };
  Kind kind = Kind::Network;
  std::string text;  // carried by Network and Server only

  static ApiError network(std::string text) { return {Kind::Network, std::move(text)}; }
  static ApiError unauthorized() { return {Kind::Unauthorized, {}}; }
  static ApiError conflict() { return {Kind::Conflict, {}}; }
  static ApiError rate_limited() { return {Kind::RateLimited, {}}; }
  static ApiError server(std::string text) { return {Kind::Server, std::move(text)}; }
  // The reply body was not the expected record: one sentence whatever the parser said.
  static ApiError decode() { return server("error decoding response body"); }

  [[nodiscard]] std::string message() const;
  bool operator==(const ApiError&) const = default;
};

// Failure of the local store: a file-system operation or an SQLite call.
struct StoreError {
  enum class Kind { Io, Db };
  Kind kind = Kind::Db;
  int code = 0;         // errno for Io, SQLite result code for Db
  std::string detail;   // the system's or SQLite's own message

  static StoreError io(int err, std::string detail) { return {Kind::Io, err, std::move(detail)}; }
  static StoreError io_errno(int err);  // detail from strerror
  static StoreError db(int code, std::string detail) { return {Kind::Db, code, std::move(detail)}; }

  [[nodiscard]] std::string message() const;  // "io error: …" / "database error: …"
  [[nodiscard]] std::string debug() const;    // "Io(…)" / "Db(…)"
  bool operator==(const StoreError&) const = default;
};

// Failure of a key or cipher routine.
struct CryptoError {
  enum class Kind { KeyDerivation, Encrypt, Decrypt, InvalidInput };
  Kind kind = Kind::Decrypt;
  std::string text;  // carried by InvalidInput only

  static CryptoError key_derivation() { return {Kind::KeyDerivation, {}}; }
  static CryptoError encrypt() { return {Kind::Encrypt, {}}; }
  static CryptoError decrypt() { return {Kind::Decrypt, {}}; }
  static CryptoError invalid_input(std::string text) { return {Kind::InvalidInput, std::move(text)}; }

  [[nodiscard]] std::string message() const;
  bool operator==(const CryptoError&) const = default;
};

// A JSON reader or writer error met on an item document; `text` already names the
// place ("… at line L column C") where the reader reports one.
struct PayloadError {
  std::string text;
  bool operator==(const PayloadError&) const = default;
};

// The error of operations that cross layers; shows the wrapped error's sentence.
class CoreError {
 public:
  using Variant = std::variant<ApiError, StoreError, CryptoError, PayloadError>;

  CoreError(ApiError e) : v_(std::move(e)) {}        // NOLINT(google-explicit-constructor): lower errors wrap implicitly
  CoreError(StoreError e) : v_(std::move(e)) {}      // NOLINT(google-explicit-constructor)
  CoreError(CryptoError e) : v_(std::move(e)) {}     // NOLINT(google-explicit-constructor)
  CoreError(PayloadError e) : v_(std::move(e)) {}    // NOLINT(google-explicit-constructor)

  [[nodiscard]] const Variant& variant() const { return v_; }
  template <class T>
  [[nodiscard]] const T* get() const { return std::get_if<T>(&v_); }

  [[nodiscard]] std::string message() const;
  bool operator==(const CoreError&) const = default;

 private:
  Variant v_;
};

}  // namespace tarnwell
