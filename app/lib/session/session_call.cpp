/*
 * The session steps that the header's retry template builds on: the guard checks, putting the
 * stored access token onto the client, and the single token refresh.
 */
#include "app/lib/session/session_call.h"

#include "app/lib/session/stored_tokens.h"

namespace tarnwell::app {

std::string session_expired_error() { return "session expired; log in again"; }

Status<std::string> prepare_session(AppStateInner& inner) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  if (!inner.session) return fail(std::string("not connected to a server"));
  return load_session_token(inner, inner.keys->vault_key);
}

Status<std::string> load_session_token(AppStateInner& inner, const Key32& vault_key) {
  auto tokens = load_tokens(*inner.db, vault_key);
  if (!tokens) return fail(std::move(tokens).error());
  // No stored pair is not an error here; the session's token stays unchanged, and a later call may
  // then answer unauthorized.
  if (tokens->has_value()) inner.session->set_token((*tokens)->access);
  return {};
}

// This overload reads inner.keys without a check, so inner.keys must be set.
Status<std::string> refresh_session(AppStateInner& inner) { return refresh_session(inner, inner.keys->vault_key); }

Status<std::string> refresh_session(AppStateInner& inner, const Key32& vault_key) {
  auto tokens = load_tokens(*inner.db, vault_key);
  if (!tokens) return fail(std::move(tokens).error());
  if (!tokens->has_value()) return fail(session_expired_error());
  auto pair = inner.session->refresh_tokens((*tokens)->refresh);
  // Any refresh failure, whatever its cause, is reported as an expired session.
  if (!pair) return fail(session_expired_error());
  auto stored = store_tokens(*inner.db, vault_key, pair->accessToken, pair->refreshToken);
  // Both new tokens are wiped before the store result is checked, so they are cleared on either
  // path.
  wipe_string(pair->accessToken);
  wipe_string(pair->refreshToken);
  if (!stored) return fail(std::move(stored).error());
  return {};
}

Status<std::string> set_folder_member_with_refresh(AppStateInner& inner, std::string_view folder_id,
                                                   std::string_view user_id, std::string_view role,
                                                   std::optional<Bytes> sealed_folder_key) {
  // The lambda may run twice, so it captures by reference and passes sealed_folder_key without
  // moving it out.
  return call_with_refresh(inner, [&](ApiClient& api) {
    return api.set_folder_member(folder_id, user_id, role, sealed_folder_key);
  });
}

}  // namespace tarnwell::app
