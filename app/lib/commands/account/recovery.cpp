/*
 * Recovers an account with a recovery code and sets a new master password. The normalised code
 * gives a ticket that claims the server's escrowed copy of the vault key. A wrap key derived from
 * the code with the claim's parameters opens that copy. The vault key is then wrapped under keys
 * from the new password, and the server completes the recovery and issues tokens. Only after that
 * is the state locked to save the session, install the keys and run one synchronisation. All
 * server calls before the lock go through a client made here, not the state's session.
 */
#include "app/lib/commands/account/recovery.h"

#include <memory>

#include "app/lib/commands/account/run_sync.h"
#include "app/lib/commands/account/session_store.h"
#include "app/lib/session/key_steps.h"
#include "core/api/client.h"
#include "core/api/policies.h"
#include "core/api/server_url.h"
#include "core/codec/base64.h"
#include "core/codec/unicode.h"
#include "core/crypto/account_rules.h"
#include "core/crypto/kdf.h"
#include "core/crypto/keys.h"

namespace tarnwell::app {

namespace {

// The organisation's policies for the length check; the defaults when prelogin fails.
Policies prelogin_policies(ApiClient& api, std::string_view email) {
  // The organisation's policies from prelogin for the typed address. Any failure gives the
  // defaults through policies_or_default, so a failed prelogin never stops the recovery.
  auto pre = api.prelogin(email);
  Result<Policies, ApiError> outcome = pre ? Result<Policies, ApiError>(pre->policies)
                                           : Result<Policies, ApiError>(fail(std::move(pre).error()));
  return policies_or_default(outcome);
}

}  // namespace

Result<VaultStatus, std::string> recover_account(const AppState& state, std::string_view server_url,
                                                 std::string_view email, std::string_view recovery_code,
                                                 std::string_view new_password) {
  // Phase 1: no lock held.
  auto canonical = canonical_server(server_url);
  if (!canonical) return fail(canonical.error().message());
  // Built from the canonical address. It becomes the state's session only when save_session
  // installs it in phase 2.
  auto client = std::make_shared<ApiClient>(normalize_server_url(*canonical));
  // Trimmed once; this same address goes to the claim, prelogin and completion.
  const std::string address = trim_white_space(email);
  const SecretBytes code = normalize_recovery_code(recovery_code);
  // The ticket comes from the code alone, since the parameters for the wrap key arrive only with
  // the claim.
  auto ticket = derive_recovery_ticket(code.span());
  if (!ticket) return fail(ticket.error().message());

  auto claim = client->recovery_claim(address, ticket->span());
  if (!claim) {
    // 401 stands for both an unknown code and a used one, and the page gets one sentence for both.
    if (claim.error().kind == ApiError::Kind::Unauthorized) {
      return fail(std::string("that recovery code is not valid, or it has already been used"));
    }
    return fail(claim.error().message());
  }
  auto claim_salt = decode_salt(claim->kdf.salt);
  if (!claim_salt) return fail(claim_salt.error().message());
  const KdfParams claim_numbers{claim->kdf.memoryKiB, claim->kdf.iterations, claim->kdf.parallelism};
  // A hostile server must not make the device allocate or spin without bound.
  if (auto s = check_server_kdf_params(claim_numbers); !s) return fail(s.error().message());
  // The same code again, now stretched with the claim's salt and numbers into the key that opens
  // the escrowed copy.
  auto wrap_key = derive_recovery_wrap_key(code.span(), *claim_salt, claim_numbers);
  if (!wrap_key) return fail(wrap_key.error().message());
  auto escrowed = base64_decode(claim->wrappedVaultKey);
  if (!escrowed) return fail(escrowed.error().message());
  auto vault_key = unwrap_vault_key(*wrap_key, *escrowed);
  // Wiped right after its single use, whether or not the unwrap succeeded.
  wrap_key->wipe();
  // The ticket was accepted but the code did not open the escrowed key, so this is reported as an
  // invalid code rather than as a crypto error.
  if (!vault_key) return fail(std::string("that recovery code is not valid"));

  // Fetched only after the code has proven itself, then used for the minimum-length check on the
  // new password.
  const Policies policies = prelogin_policies(*client, address);
  if (auto s = check_master_password(new_password, policies.minMasterPasswordLength); !s) {
    return fail(std::move(s).error());
  }

  SessionRecord record;
  record.server = *canonical;
  // A new random salt and the default numbers. The record keeps them for save_session, and the
  // same values go to the server in wire.
  record.salt = new_account_salt();
  record.numbers = kNewKdfParams;
  auto keys = derive_password_keys(new_password, record.salt, record.numbers, ParamSource::Device);
  if (!keys) return fail(keys.error().message());
  auto wrapped = seal_vault_key(keys->enc_key, *vault_key);
  if (!wrapped) return fail(wrapped.error().message());
  record.wrapped_vault_key = std::move(wrapped).value();

  const KdfObject wire{record.numbers.memory_kib, record.numbers.iterations, record.numbers.parallelism,
                       record.salt};
  // The completion sends the ticket again with the new auth key, parameters and wrapped key. The
  // server answers the account's e-mail and fresh tokens.
  auto done = client->complete_recovery(address, ticket->span(), keys->auth_key.span(), wire,
                                        record.wrapped_vault_key);
  if (!done) {
    // 401 here means the ticket stopped working between the claim and the completion.
    if (done.error().kind == ApiError::Kind::Unauthorized) {
      return fail(std::string("that recovery code is no longer valid"));
    }
    return fail(done.error().message());
  }
  // The e-mail the server answered is what gets stored, not the address that was typed.
  record.email = done->email;
  record.access_token = done->accessToken;
  record.refresh_token = done->refreshToken;
  wipe_string(done->accessToken);
  // The record holds copies, so the reply's token strings are wiped.
  wipe_string(done->refreshToken);

  // Phase 2: store, install and synchronise under one hold.
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  auto db = require_db(inner);
  if (!db) return fail(std::move(db).error());
  SaveOptions options;
  options.wipe_first = stored_email_differs(**db, record.email, EmailMatch::IgnoreAsciiCase);
  // The client and the vault key are moved into save_session, which installs them in the state.
  // After this call the vault key is no longer held here.
  if (auto s = save_session(inner, std::move(client), record, std::move(vault_key).value(), options); !s) {
    return fail(std::move(s).error());
  }
  // The recovery stands whatever the synchronisation answers.
  (void)run_sync(inner);
  // The status reflects the saved session and the installed keys, whatever run_sync answered.
  return build_vault_status(inner);
}

}  // namespace tarnwell::app
