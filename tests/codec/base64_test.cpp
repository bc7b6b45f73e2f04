/*
 * Checks base64_encode, base64_decode and base64_decode_secret against fixed vectors and random
 * round trips. A table drives decoding. Each accepted text lists its bytes, and each refused text
 * lists the exact error sentence, which the secret variant must repeat word for word. Round trips
 * cover every length from 0 to 69 and every byte value, and they also check the padded output
 * length.
 */
#include "core/codec/base64.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <vector>

namespace tarnwell {
namespace {

// One table row. When message is nullptr the text must decode to exactly bytes. Otherwise bytes is
// nullptr and the error sentence must match message exactly.
struct DecodeCase {
  const char* text;
  const char* bytes;    // expected bytes when accepted
  const char* message;  // expected sentence when refused, or nullptr
};

// Builds the string from the byte range rather than from a terminated C string, so high bytes such
// as those decoded from "+/+/" compare unchanged against the table's literal.
std::string as_string(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

TEST(Base64Test, DecodeTable) {
  const std::vector<DecodeCase> cases = {
      {"", "", nullptr},
      {"Zg==", "f", nullptr},
      {"Zm8=", "fo", nullptr},
      {"Zm9v", "foo", nullptr},
      {"Zm9vYg==", "foob", nullptr},
      {"Zm9vYmE=", "fooba", nullptr},
      {"Zm9vYmFy", "foobar", nullptr},
      {"+/+/", "\xFB\xFF\xBF", nullptr},
      // padding missing or not canonical
      {"Zg", nullptr, "Invalid padding"},
      {"Zg=", nullptr, "Invalid padding"},
      {"Zm8", nullptr, "Invalid padding"},
      {"Zm9vZg=", nullptr, "Invalid padding"},
      {"Zm9vYg", nullptr, "Invalid padding"},
      // a single symbol in the last group
      {"Z", nullptr, "Invalid input length: 1"},
      {"Zm9vY", nullptr, "Invalid input length: 5"},
      // bytes outside the alphabet, with their offset
      {"Zm9v\n", nullptr, "Invalid symbol 10, offset 4."},
      {"Zm 9v", nullptr, "Invalid symbol 32, offset 2."},
      {"Zm9v!A==", nullptr, "Invalid symbol 33, offset 4."},
      {"Zm9v\xC3\xA9", nullptr, "Invalid symbol 195, offset 4."},
      {"Zm9v-_==", nullptr, "Invalid symbol 45, offset 4."},  // URL-safe alphabet refused
      // a lone invalid last byte is reported before earlier faults
      {"!m9v\n", nullptr, "Invalid symbol 10, offset 4."},
      // "=" where no padding may stand
      {"====", nullptr, "Invalid symbol 61, offset 0."},
      {"=Zg=", nullptr, "Invalid symbol 61, offset 0."},
      {"Z===", nullptr, "Invalid symbol 61, offset 1."},
      {"Zg=a", nullptr, "Invalid symbol 61, offset 2."},
      {"Zg==Zg==", nullptr, "Invalid symbol 61, offset 2."},
      {"Zg===", nullptr, "Invalid symbol 61, offset 2."},
      // stray low bits in the last symbol
      {"Zh==", nullptr, "Invalid last symbol 104, offset 1."},
      {"Zm9=", nullptr, "Invalid last symbol 57, offset 2."},
      {"Zm9vZm9=", nullptr, "Invalid last symbol 57, offset 6."},
  };
  for (const auto& c : cases) {
    // Tags every failure with the input text, since nothing else in the loop output says which row
    // failed.
    SCOPED_TRACE(c.text);
    auto got = base64_decode(c.text);
    if (c.message == nullptr) {
      ASSERT_TRUE(got.ok()) << got.error().message();
      // c.bytes converts to std::string up to its first NUL. This works because no accepted row
      // expects a zero byte.
      EXPECT_EQ(as_string(*got), c.bytes);
    } else {
      ASSERT_FALSE(got.ok());
      EXPECT_EQ(got.error().message(), c.message);
      // the key-material variant refuses with the same sentence
      auto secret = base64_decode_secret(c.text);
      ASSERT_FALSE(secret.ok());
      EXPECT_EQ(secret.error().message(), c.message);
    }
  }
}

TEST(Base64Test, RoundTripsEveryLengthAndByte) {
  for (std::size_t len = 0; len < 70; ++len) {
    std::vector<std::uint8_t> bytes(len);
    if (len > 0) {
      randombytes_buf(bytes.data(), bytes.size());
      // Forces the first byte to a value fixed by the length, truncated to 8 bits. For example,
      // len 7 gives 259, which is stored as 3.
      bytes[0] = static_cast<std::uint8_t>(len * 37);
    }
    const std::string text = base64_encode(bytes);
    // Each started group of three bytes becomes four symbols with padding. For example, len 4
    // gives (6 / 3) * 4 = 8 characters.
    ASSERT_EQ(text.size(), (len + 2) / 3 * 4);
    auto back = base64_decode(text);
    ASSERT_TRUE(back.ok()) << back.error().message();
    EXPECT_EQ(*back, bytes);
    auto secret = base64_decode_secret(text);
    ASSERT_TRUE(secret.ok());
    // The secret result exposes its bytes only through span(), so they are copied into a vector to
    // compare with the input.
    EXPECT_EQ(std::vector<std::uint8_t>(secret->span().begin(), secret->span().end()), bytes);
  }
  std::vector<std::uint8_t> all(256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
  auto back = base64_decode(base64_encode(all));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, all);
}

TEST(Base64Test, EncodeKnownVectors) {
  EXPECT_EQ(base64_encode(std::string_view("")), "");
  EXPECT_EQ(base64_encode(std::string_view("f")), "Zg==");
  EXPECT_EQ(base64_encode(std::string_view("fo")), "Zm8=");
  EXPECT_EQ(base64_encode(std::string_view("foobar")), "Zm9vYmFy");
  EXPECT_EQ(base64_encode(std::string_view("\xFB\xFF\xBF")), "+/+/");
  // The explicit length keeps the three NUL bytes. Without it the view would be empty and encode
  // to "".
  EXPECT_EQ(base64_encode(std::string_view("\0\0\0", 3)), "AAAA");
}

}  // namespace
}  // namespace tarnwell
