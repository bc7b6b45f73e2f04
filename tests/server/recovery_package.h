// What an organisation's recovery administrator computes to hand an account a recovery
// code: the claim's ticket and the vault key wrapped under a key derived from the code.
// Written here on its own with libargon2 and libsodium (not with the client's key
// code), so that a client that derives or labels anything differently fails the
// recovery tests instead of agreeing with itself.
//
//   normalised code = the code's ASCII letters and digits, letters upper-cased
//   ticket          = HKDF-SHA256(salt 32 zero bytes, normalised code, "tarnwell/recovery/ticket")
//   wrap key        = HKDF-SHA256(salt 32 zero bytes, Argon2id v0x13(normalised code, kdf),
//                                 "tarnwell/recovery/wrap")
//   wrapped key     = nonce 24 ‖ XChaCha20-Poly1305(wrap key, vault key, ad "tarnwell/vault-key")
//
// Internal to the stand-in server. Pure functions apart from random draws; any thread.
#pragma once

#include <optional>
#include <string>

#include "tests/server/stand_in_server.h"

namespace tarnwell::test_server {

struct PackageParts {
  std::string ticket;             // base64 of 32 bytes
  Kdf kdf;                        // salt filled in
  std::string wrapped_vault_key;  // base64 of 72 bytes
};

// Builds the package for `code` and the 32-byte `vault_key` (raw bytes). An empty
// `kdf.salt` gets 16 fresh random bytes. nullopt when the vault key is not 32 bytes,
// the salt is not base64 or Argon2id refuses the parameters.
std::optional<PackageParts> make_recovery_package(const std::string& code, const std::string& vault_key,
                                                  Kdf kdf);

// A fresh code as an administrator would read it out: four groups of four characters
// from an alphabet without look-alikes, joined by "-".
std::string new_recovery_code();

// A fresh X25519 key pair (raw bytes): the public key, then the secret key.
std::pair<std::string, std::string> new_box_keypair();

// Opens a sealed box (crypto_box_seal) with the pair; nullopt when it does not open.
std::optional<std::string> open_sealed_box(const std::string& sealed, const std::string& public_key,
                                           const std::string& secret_key);

// True when `blob` (raw bytes: nonce 24 ‖ XChaCha20-Poly1305 ciphertext ‖ tag) opens
// under the 32-byte `key` with `ad` as associated data, as an item blob does under
// the vault key with the item's id.
bool aead_opens(const std::string& key, const std::string& ad, const std::string& blob);

}  // namespace tarnwell::test_server
