// The per-process invoke key: 32 random bytes, written as 64 lower-case hex digits
// into the bridge script of our own page. A message that does not carry it is refused.
// Immutable after construction; thread-safe. The text is wiped when the key dies.
#pragma once

#include <string>
#include <string_view>

namespace tarnwell::app {

class InvokeKey final {
 public:
  // A fresh key from the system random source.
  InvokeKey();
  // A known key (tests).
  explicit InvokeKey(std::string hex);
  ~InvokeKey();
  InvokeKey(const InvokeKey&) = delete;
  InvokeKey& operator=(const InvokeKey&) = delete;

  [[nodiscard]] const std::string& text() const { return hex_; }
  // Compares in time that does not depend on where `candidate` differs.
  [[nodiscard]] bool matches(std::string_view candidate) const;

 private:
  std::string hex_;
};

}  // namespace tarnwell::app
