// Buffers for key material and other secrets. They cannot be copied by accident
// (use `clone()`), and they overwrite their bytes with zeros (sodium_memzero, which
// the optimiser may not remove) when destroyed, cleared or moved from.
//
// Thread-safety: none; a buffer belongs to one owner at a time.
#pragma once

#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

// A fixed-size secret, e.g. a 32-byte key.
template <std::size_t N>
class SecretArray final {
 public:
  SecretArray() { bytes_.fill(0); }
  explicit SecretArray(std::span<const std::uint8_t, N> src) { std::copy(src.begin(), src.end(), bytes_.begin()); }
  ~SecretArray() { wipe(); }
  SecretArray(const SecretArray&) = delete;
  SecretArray& operator=(const SecretArray&) = delete;
  SecretArray(SecretArray&& other) noexcept : bytes_(other.bytes_) { other.wipe(); }
  SecretArray& operator=(SecretArray&& other) noexcept {
    if (this != &other) {
      bytes_ = other.bytes_;
      other.wipe();
    }
    return *this;
  }

  [[nodiscard]] SecretArray clone() const {
    SecretArray copy;
    copy.bytes_ = bytes_;
    return copy;
  }
  void wipe() { sodium_memzero(bytes_.data(), N); }

  static constexpr std::size_t size() { return N; }
  std::uint8_t* data() { return bytes_.data(); }
  [[nodiscard]] const std::uint8_t* data() const { return bytes_.data(); }
  std::span<std::uint8_t, N> span() { return bytes_; }
  [[nodiscard]] std::span<const std::uint8_t, N> span() const { return bytes_; }
  bool operator==(const SecretArray& o) const { return sodium_memcmp(bytes_.data(), o.bytes_.data(), N) == 0; }

 private:
  std::array<std::uint8_t, N> bytes_;
};

using Key32 = SecretArray<32>;

// A variable-length secret (a decrypted plaintext, a password's bytes, …).
class SecretBytes final {
 public:
  SecretBytes() = default;
  explicit SecretBytes(std::size_t n) : bytes_(n, 0) {}
  explicit SecretBytes(std::span<const std::uint8_t> src) : bytes_(src.begin(), src.end()) {}
  explicit SecretBytes(std::string_view text)
      : bytes_(reinterpret_cast<const std::uint8_t*>(text.data()),
               reinterpret_cast<const std::uint8_t*>(text.data()) + text.size()) {}
  ~SecretBytes() { wipe(); }
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) { other.wipe(); }
  SecretBytes& operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
      wipe();
      bytes_ = std::move(other.bytes_);
      other.wipe();
    }
    return *this;
  }

  [[nodiscard]] SecretBytes clone() const { return SecretBytes(std::span<const std::uint8_t>(bytes_)); }
  // Zeroes the bytes (including spare capacity) and empties the buffer.
  void wipe() {
    if (bytes_.capacity() > 0) sodium_memzero(bytes_.data(), bytes_.capacity());
    bytes_.clear();
  }
  // Grows or shrinks without leaving a stale copy behind.
  void resize(std::size_t n) {
    if (n <= bytes_.capacity()) {
      if (n < bytes_.size()) sodium_memzero(bytes_.data() + n, bytes_.size() - n);
      bytes_.resize(n, 0);
      return;
    }
    std::vector<std::uint8_t> bigger(n, 0);
    std::copy(bytes_.begin(), bytes_.end(), bigger.begin());
    wipe();
    bytes_ = std::move(bigger);
  }

  [[nodiscard]] std::size_t size() const { return bytes_.size(); }
  [[nodiscard]] bool empty() const { return bytes_.empty(); }
  std::uint8_t* data() { return bytes_.data(); }
  [[nodiscard]] const std::uint8_t* data() const { return bytes_.data(); }
  std::span<std::uint8_t> span() { return bytes_; }
  [[nodiscard]] std::span<const std::uint8_t> span() const { return bytes_; }
  [[nodiscard]] std::string_view view() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Overwrites a std::string's bytes with zeros and empties it (for secrets that had to
// pass through a std::string, e.g. a JSON argument).
inline void wipe_string(std::string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
  s.clear();
}

}  // namespace tarnwell
