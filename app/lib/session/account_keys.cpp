/*
 * Finds or makes the account's sharing private key once the vault key is known. The local sealed
 * copy is tried first. If it is missing or does not open, one GET /me refreshes the admin flag and
 * the policies and may deposit the vault key for recovery. It then either opens the server's copy
 * or creates, uploads and stores a new pair. ensure_sharing_key keeps the result in the unlocked
 * keys.
 */
#include "app/lib/session/account_keys.h"

#include "app/lib/session/key_steps.h"
#include "app/lib/session/session_call.h"
#include "app/lib/session/stored_tokens.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/crypto/sealed_box.h"

namespace tarnwell::app {

namespace {

constexpr std::string_view kEncPrivateKey = "enc_private_key";

// Deposits the vault key with the recovery administrator when due. Never fails the
// caller: a key that does not decode or seal, or a refused request, is passed over.
void escrow_if_due(Database& db, ApiClient& session, const Key32& vault_key, const RecoveryInfo& recovery) {
  if (!recovery.enabled || !recovery.adminPublicKey) return;
  // The key is already deposited with this same administrator, so nothing is done; a different
  // adminId leads to a new deposit.
  if (recovery.escrowedTo && *recovery.escrowedTo == recovery.adminId) return;
  auto admin_key = base64_decode(*recovery.adminPublicKey);
  if (!admin_key) return;
  auto sealed = seal_to_public_key(*admin_key, vault_key);
  if (!sealed) return;
  if (!session.set_recovery_escrow(recovery.adminId, *sealed)) return;
  // The record only saves a repeat deposit; a failed write is not worth failing for.
  (void)set_meta_text(db, "recovery_escrowed_to", recovery.adminId);
}

}  // namespace

std::string sharing_key_error() { return "stored sharing key could not be decrypted"; }

Status<std::string> store_policies(Database& db, const Policies& policies) {
  if (auto s = set_meta_text(db, "policies", write_policies(policies)); !s) return fail(s.error().message());
  return {};
}

Result<Key32, std::string> load_account_keys(Database& db, ApiClient& session, const Key32& vault_key) {
  auto local = get_meta(db, kEncPrivateKey);
  if (!local) return fail(local.error().message());
  if (local->has_value()) {
    // A local copy that does not open falls through to the server instead of failing.
    if (auto key = open_private_key(vault_key, **local)) return std::move(key).value();
  }

  auto me = session.get_me();
  if (!me) return fail(me.error().message());
  if (auto s = set_meta_text(db, "is_admin", me->isAdmin ? "1" : "0"); !s) return fail(s.error().message());
  if (auto s = store_policies(db, policies_from_json(me->policies)); !s) return fail(std::move(s).error());
  escrow_if_due(db, session, vault_key, me->recovery);

  // An empty encPrivateKey is treated like a missing one, so a new pair is made.
  if (me->encPrivateKey && !me->encPrivateKey->empty()) {
    auto wrapped = base64_decode(*me->encPrivateKey);
    if (!wrapped) return fail(wrapped.error().message());
    auto key = open_private_key(vault_key, *wrapped);
    if (!key) return fail(sharing_key_error());
    // Keeping the server's copy locally lets the next load open it without a request.
    if (auto s = set_meta(db, kEncPrivateKey, *wrapped); !s) return fail(s.error().message());
    return std::move(key).value();
  }

  KeyPair pair = generate_keypair();
  auto sealed = seal_private_key(vault_key, pair.secret_key);
  if (!sealed) return fail(sealed.error().message());
  // The upload must come before the local save: a local copy saved first would open on the next
  // load, and the failed upload would never be tried again.
  if (auto s = session.upload_keys(pair.public_key, *sealed); !s) return fail(s.error().message());
  if (auto s = set_meta(db, kEncPrivateKey, *sealed); !s) return fail(s.error().message());
  return std::move(pair.secret_key);
}

Status<std::string> ensure_sharing_key(AppStateInner& inner) {
  if (auto s = prepare_session(inner); !s) return s;
  // With a sharing key already held, no request is made, though the guards and token load above
  // still run.
  if (inner.keys->sharing_key) return {};
  auto key = load_account_keys(*inner.db, *inner.session, inner.keys->vault_key);
  if (!key) return fail(std::move(key).error());
  inner.keys->sharing_key = std::move(key).value();
  return {};
}

}  // namespace tarnwell::app
