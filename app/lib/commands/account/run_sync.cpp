#include "app/lib/commands/account/run_sync.h"

#include "app/lib/session/account_keys.h"
#include "app/lib/session/session_call.h"
#include "app/lib/session/stored_tokens.h"

namespace tarnwell::app {

namespace {

// Loads the sharing key when the vault is unlocked without one. Only the guards and
// the token load answer; a failed key load is dropped.
Status<std::string> try_load_sharing_key(AppStateInner& inner) {
  if (!inner.keys || inner.keys->sharing_key) return {};
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.session) return fail(std::string("not connected to a server"));
  auto tokens = load_tokens(*inner.db, inner.keys->vault_key);
  if (!tokens) return fail(std::move(tokens).error());
  if (tokens->has_value()) inner.session->set_token((*tokens)->access);
  if (auto key = load_account_keys(*inner.db, *inner.session, inner.keys->vault_key)) {
    inner.keys->sharing_key = std::move(key).value();
  }
  return {};
}

}  // namespace

Result<SyncReport, std::string> run_sync(AppStateInner& inner) {
  if (auto s = try_load_sharing_key(inner); !s) return fail(std::move(s).error());
  return call_with_refresh(inner, [&inner](ApiClient& api) {
    const Key32* sharing = inner.keys->sharing_key ? &*inner.keys->sharing_key : nullptr;
    return sync_all(*inner.db, api, inner.keys->vault_key, sharing, &inner.sync_memory);
  });
}

Result<SyncReport, std::string> sync_now(const AppState& state) {
  auto guard = lock_state(state);
  return run_sync(*guard);
}

}  // namespace tarnwell::app
