// The one refresh-and-retry rule of every command that calls the server with the
// stored session:
//   1. the database is open, the vault unlocked and a session exists (else the usual
//      sentences, in that order);
//   2. load the stored pair; when present, its access token goes on the session;
//   3. make the call; success ends;
//   4. a failure other than "unauthorized" ends with its sentence;
//   5. on "unauthorized": load the pair again (none: "session expired; log in again"),
//      refresh once with its refresh token (any failure: the same sentence), store the
//      new pair (its error ends), and make the call once more; that call's failure,
//      "unauthorized" included, ends with its sentence.
// So a command makes at most two calls and at most one refresh.
//
// The caller holds the state lock across the whole rule (both calls and the refresh).
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "app/lib/state/app_state.h"
#include "core/api/client.h"
#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell::app {

// "session expired; log in again"
[[nodiscard]] std::string session_expired_error();

[[nodiscard]] inline bool is_unauthorized(const ApiError& e) { return e.kind == ApiError::Kind::Unauthorized; }
[[nodiscard]] inline bool is_unauthorized(const CoreError& e) {
  const ApiError* api = e.get<ApiError>();
  return api != nullptr && is_unauthorized(*api);
}

// Steps 1 and 2. Error: the sentence.
[[nodiscard]] Status<std::string> prepare_session(AppStateInner& inner);
// Step 2 with a vault key the caller holds: the stored access token onto the session.
[[nodiscard]] Status<std::string> load_session_token(AppStateInner& inner, const Key32& vault_key);
// Step 5 up to the second call: reload, refresh once, store the new pair (sealed under
// `vault_key`, by default the unlocked one).
[[nodiscard]] Status<std::string> refresh_session(AppStateInner& inner);
[[nodiscard]] Status<std::string> refresh_session(AppStateInner& inner, const Key32& vault_key);

namespace detail {
template <class R>
struct CallResult;
template <class T, class E>
struct CallResult<Result<T, E>> {
  using Value = T;
};
template <class F>
using CallValue = typename CallResult<std::invoke_result_t<F&, ApiClient&>>::Value;
}  // namespace detail

// Steps 2 to 5 with the vault key given by the caller, who has checked the database and
// the session (a command that released the lock works on its own copy of the key, which
// serves even if the vault was locked meanwhile).
template <class F>
[[nodiscard]] auto call_with_refresh_using(AppStateInner& inner, const Key32& vault_key, F&& call)
    -> Result<detail::CallValue<F>, std::string> {
  using Value = detail::CallValue<F>;
  using Out = Result<Value, std::string>;
  auto done = [](auto&& result) -> Out {
    if constexpr (std::is_void_v<Value>) {
      return Out{};
    } else {
      return Out(std::move(result).value());
    }
  };
  if (auto s = load_session_token(inner, vault_key); !s) return fail(std::move(s).error());
  auto first = call(*inner.session);
  if (first) return done(std::move(first));
  if (!is_unauthorized(first.error())) return fail(first.error().message());
  if (auto s = refresh_session(inner, vault_key); !s) return fail(std::move(s).error());
  auto second = call(*inner.session);
  if (second) return done(std::move(second));
  return fail(second.error().message());
}

// Runs `call(ApiClient&)` (answering Result<T, ApiError> or Result<T, CoreError>)
// under the whole rule; answers its value or the sentence.
template <class F>
[[nodiscard]] auto call_with_refresh(AppStateInner& inner, F&& call) -> Result<detail::CallValue<F>, std::string> {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  if (!inner.session) return fail(std::string("not connected to a server"));
  return call_with_refresh_using(inner, inner.keys->vault_key, std::forward<F>(call));
}

// Uploads a shared-folder member's role (and sealed folder key) under the rule.
[[nodiscard]] Status<std::string> set_folder_member_with_refresh(AppStateInner& inner, std::string_view folder_id,
                                                                 std::string_view user_id, std::string_view role,
                                                                 std::optional<Bytes> sealed_folder_key);

}  // namespace tarnwell::app
