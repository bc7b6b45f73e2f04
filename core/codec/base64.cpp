/*
 * Implements strict standard base64 encoding and decoding. A 256-entry table built at compile time
 * maps every byte to its 6-bit value or to an invalid marker. One internal routine, decode_into,
 * does all decoding into storage the caller sizes, so the vector decoder and the secret-buffer
 * decoder share the same checks and the same error order. Decoding runs the whole groups before
 * the last through a fast loop and handles the last group, with its padding and stray-bit checks,
 * on its own; encoding packs three bytes into four symbols and pads the tail.
 */
#include "core/codec/base64.h"

#include <array>

namespace tarnwell {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Every valid table entry is 0 to 63, so an entry with either of its top two bits set can only be
// this marker; the group loop relies on that to test four bytes at once.
constexpr std::uint8_t kInvalid = 0xFF;
constexpr char kPad = '=';

constexpr std::array<std::uint8_t, 256> make_decode_table() {
  std::array<std::uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  // Only the 64 alphabet symbols get an index; every other byte, including the terminating NUL of
  // kAlphabet, stays invalid.
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecode = make_decode_table();

std::uint8_t byte_at(std::string_view text, std::size_t i) { return static_cast<std::uint8_t>(text[i]); }

Base64Error invalid_symbol(std::string_view text, std::size_t offset) {
  return {Base64Error::Kind::InvalidSymbol, byte_at(text, offset), offset, 0};
}

// Decodes `text` into `out`, which must have room for text.size() / 4 * 3 bytes; answers
// the number of bytes written. The checks run in the order the header documents.
Result<std::size_t, Base64Error> decode_into(std::string_view text, std::uint8_t* out) {
  const std::size_t n = text.size();
  if (n == 0) return std::size_t{0};
  const std::size_t rem = n % 4;

  // A text one byte longer than whole groups most often ends in a stray newline: report
  // that byte itself rather than the length.
  if (rem == 1 && text[n - 1] != kPad && kDecode[byte_at(text, n - 1)] == kInvalid) {
    return fail(invalid_symbol(text, n - 1));
  }

  // Every group but the last is plain data: no padding allowed.
  const std::size_t body = rem == 0 ? n - 4 : n - rem;
  // body is the length of all whole groups before the last one: 8 bytes give 4 and 10 bytes give
  // 8, so the last group always keeps 1 to 4 bytes.
  std::size_t o = 0;
  std::size_t i = 0;
  for (; i < body; i += 4) {
    const std::uint8_t a = kDecode[byte_at(text, i)];
    const std::uint8_t b = kDecode[byte_at(text, i + 1)];
    const std::uint8_t c = kDecode[byte_at(text, i + 2)];
    const std::uint8_t d = kDecode[byte_at(text, i + 3)];
    if (((a | b | c | d) & 0xC0) != 0) {  // some byte is outside the alphabet
      // Only on this rare path is the group scanned again, to report its leftmost bad byte.
      for (std::size_t k = 0; k < 4; ++k) {
        if (kDecode[byte_at(text, i + k)] == kInvalid) return fail(invalid_symbol(text, i + k));
      }
    }
    // Four 6-bit values fill 24 bits, which are written out as three bytes, high byte first.
    const std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
    out[o] = static_cast<std::uint8_t>(v >> 16);
    out[o + 1] = static_cast<std::uint8_t>(v >> 8);
    out[o + 2] = static_cast<std::uint8_t>(v);
    o += 3;
  }

  // The last group: 1 to 4 bytes, maybe with padding.
  std::array<std::uint8_t, 4> morsels{};
  std::size_t symbols = 0;
  std::size_t pads = 0;
  std::size_t first_pad = 0;
  std::uint8_t last_symbol = 0;
  for (std::size_t k = 0; i + k < n; ++k) {
    const std::uint8_t ch = byte_at(text, i + k);
    if (ch == kPad) {
      // A "=" in the first two positions can never be padding, because a last group needs at least
      // two symbols.
      if (k < 2) return fail(invalid_symbol(text, i + k));
      if (pads == 0) first_pad = k;
      ++pads;
      continue;
    }
    // A symbol after padding is reported at the first "="; for "QQ=A" that is offset i + 2.
    if (pads > 0) return fail(invalid_symbol(text, i + first_pad));
    const std::uint8_t m = kDecode[ch];
    if (m == kInvalid) return fail(invalid_symbol(text, i + k));
    last_symbol = ch;
    morsels[symbols++] = m;
  }
  if (symbols < 2) {
    // The length counts up to and including the lone symbol; for "QUJDR" it is 5.
    return fail(Base64Error{Base64Error::Kind::InvalidLength, 0, 0, i + symbols});
  }
  // Two symbols need "==", three need "=" and four need none; "QQ" and "QQ=" both end here as
  // InvalidPadding.
  if ((symbols + pads) % 4 != 0) return fail(Base64Error{});

  // 2, 3 or 4 symbols carry 1, 2 or 3 whole bytes.
  const std::size_t bytes = symbols * 6 / 8;
  const std::uint32_t v = (std::uint32_t{morsels[0]} << 26) | (std::uint32_t{morsels[1]} << 20) |
                          (std::uint32_t{morsels[2]} << 14) | (std::uint32_t{morsels[3]} << 8);
  // The mask covers the bits below the decoded bytes. "QR==" puts 17 << 20 into v, and with one
  // byte the mask 0x00FFFFFF keeps a set bit, so 'R' (82) is refused; "QQ==" leaves the mask clear
  // and yields 0x41.
  const std::uint32_t unused = ~std::uint32_t{0} >> (bytes * 8);
  if ((v & unused) != 0) {
    const std::size_t offset = i + symbols - 1;
    return fail(Base64Error{Base64Error::Kind::InvalidLastSymbol, last_symbol, offset, 0});
  }
  for (std::size_t k = 0; k < bytes; ++k) out[o++] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
  return o;
}

}  // namespace

std::string Base64Error::message() const {
  switch (kind) {
    case Kind::InvalidSymbol:
      return "Invalid symbol " + std::to_string(byte) + ", offset " + std::to_string(offset) + ".";
    case Kind::InvalidLength:
      return "Invalid input length: " + std::to_string(length);
    case Kind::InvalidLastSymbol:
      return "Invalid last symbol " + std::to_string(byte) + ", offset " + std::to_string(offset) + ".";
    case Kind::InvalidPadding:
      break;
  }
  return "Invalid padding";
}

std::string base64_encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Each 3 bytes, and any tail of 1 or 2 bytes, becomes 4 symbols, so 4 bytes take 8 characters.
  out.resize((bytes.size() + 2) / 3 * 4);
  std::size_t o = 0;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out[o++] = kAlphabet[(v >> 18) & 63];
    out[o++] = kAlphabet[(v >> 12) & 63];
    out[o++] = kAlphabet[(v >> 6) & 63];
    out[o++] = kAlphabet[v & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    std::uint32_t v = std::uint32_t{bytes[i]} << 16;
    if (left == 2) v |= std::uint32_t{bytes[i + 1]} << 8;
    out[o++] = kAlphabet[(v >> 18) & 63];
    out[o++] = kAlphabet[(v >> 12) & 63];
    // One leftover byte gives two symbols and "==", and two leftover bytes give three symbols and
    // "=".
    out[o++] = left == 2 ? kAlphabet[(v >> 6) & 63] : kPad;
    out[o++] = kPad;
  }
  return out;
}

std::string base64_encode(std::string_view bytes) {
  return base64_encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::vector<std::uint8_t>, Base64Error> base64_decode(std::string_view text) {
  // The buffer is sized for the groups rounded up, which is at least what decode_into can write;
  // it is trimmed to the written count afterwards.
  std::vector<std::uint8_t> out((text.size() + 3) / 4 * 3);
  auto written = decode_into(text, out.data());
  if (!written) {
    // The groups before the fault are decoded already, and the text may encode a key.
    sodium_memzero(out.data(), out.size());
    return fail(written.error());
  }
  out.resize(*written);
  return out;
}

Result<SecretBytes, Base64Error> base64_decode_secret(std::string_view text) {
  SecretBytes out((text.size() + 3) / 4 * 3);
  auto written = decode_into(text, out.data());
  if (!written) return fail(written.error());  // `out` wipes itself
  out.resize(*written);
  return out;
}

}  // namespace tarnwell
