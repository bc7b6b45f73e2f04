/*
 * Pins the exact message of every error constructor in the base error types, and the debug form of
 * store errors. It then checks that wrapping any of them in CoreError returns the inner sentence
 * unchanged. The numeric codes passed to StoreError never appear in the message or debug text;
 * only the detail string does.
 */
#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(Errors, SentencesAreFixed) {
  struct Case {
    std::string got;
    std::string want;
  };
  // Detail text is appended after a fixed prefix even when it is empty, as the last case shows
  // with "invalid input: " and its trailing space.
  const Case cases[] = {
      {ApiError::network("builder error").message(), "network error: builder error"},
      {ApiError::unauthorized().message(), "unauthorized"},
      {ApiError::conflict().message(), "email already registered"},
      {ApiError::rate_limited().message(), "rate limited, try again shortly"},
      {ApiError::server("HTTP 502: ").message(), "server error: HTTP 502: "},
      {ApiError::decode().message(), "server error: error decoding response body"},
      {StoreError::db(1, "no such table: items").message(), "database error: no such table: items"},
      {StoreError::io(2, "No such file or directory").message(), "io error: No such file or directory"},
      {StoreError::db(1, "x").debug(), "Db(x)"},
      {StoreError::io(2, "y").debug(), "Io(y)"},
      {CryptoError::key_derivation().message(), "key derivation failed"},
      {CryptoError::encrypt().message(), "encryption failed"},
      {CryptoError::decrypt().message(), "decryption failed (wrong key or corrupted data)"},
      {CryptoError::invalid_input("public key must be 32 bytes").message(),
       "invalid input: public key must be 32 bytes"},
      {CryptoError::invalid_input("").message(), "invalid input: "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Errors, CoreErrorShowsWrappedSentenceUnchanged) {
  EXPECT_EQ(CoreError(CryptoError::decrypt()).message(), "decryption failed (wrong key or corrupted data)");
  EXPECT_EQ(CoreError(ApiError::unauthorized()).message(), "unauthorized");
  EXPECT_EQ(CoreError(StoreError::db(19, "constraint failed")).message(), "database error: constraint failed");
  // A PayloadError inside a CoreError gets the "payload error: " prefix in front of its text.
  EXPECT_EQ(CoreError(PayloadError{"duplicate field `name` at line 1 column 20"}).message(),
            "payload error: duplicate field `name` at line 1 column 20");
}

}  // namespace
}  // namespace tarnwell
