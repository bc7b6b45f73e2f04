// A small value-or-error result type used across every layer instead of exceptions.
//
// `Result<T, E>` holds either a `T` (success) or an `E` (failure); `Result<void, E>`
// holds nothing or an `E`. Failures are built with `tarnwell::fail(e)`. Both are
// [[nodiscard]]: an ignored result is a compile warning (an error in CI).
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace tarnwell {

template <class E>
struct Failure {
  E error;
};

template <class E>
[[nodiscard]] Failure<std::decay_t<E>> fail(E&& error) {
  return Failure<std::decay_t<E>>{std::forward<E>(error)};
}

template <class T, class E>
class [[nodiscard]] Result {
 public:
  Result(T value)
      : v_(std::in_place_index<0>, std::move(value)) {
  }  // NOLINT(google-explicit-constructor): success converts implicitly
  template <class E2>
  Result(Failure<E2> f)
      : v_(std::in_place_index<1>, E(std::move(f.error))) {
  }  // NOLINT(google-explicit-constructor): failure converts implicitly

  [[nodiscard]] bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }
  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }

  E& error() & { return std::get<1>(v_); }
  const E& error() const& { return std::get<1>(v_); }
  E&& error() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, E> v_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class E2>
  Result(Failure<E2> f)
      : error_(E(std::move(f.error))),
        failed_(true) {}  // NOLINT(google-explicit-constructor): failure converts implicitly

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }

  E& error() & { return error_; }
  const E& error() const& { return error_; }
  E&& error() && { return std::move(error_); }

 private:
  E error_{};
  bool failed_ = false;
};

template <class E>
using Status = Result<void, E>;

}  // namespace tarnwell

// Inside a function that returns a Result or Status with the same error type: evaluates
// `expr` (a Result or Status) and returns its error when it failed.
#define TW_TRY(expr)                                          \
  do {                                                        \
    if (auto tw_status_ = (expr); !tw_status_) {              \
      return ::tarnwell::fail(std::move(tw_status_).error()); \
    }                                                         \
  } while (0)
