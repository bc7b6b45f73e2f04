/*
 * Drives a single FIDO2 security key through libfido2 for registration and unlock.
 * open_security_key requires exactly one attached device and wraps its handle in OpenSecurityKey,
 * whose close frees it. make_security_key_credential registers a non-resident ES256 credential
 * with hmac-secret under the fixed relying party. hmac_secret_assertion asks the key to assert
 * with one of the given credentials and returns the 32-byte hmac-secret output for the fixed salt.
 * Each libfido2 object is held by a unique_ptr with a matching deleter, so every early return
 * frees it.
 */
#include "app/lib/security_key/security_key.h"

#include <fido.h>
#include <fido/es256.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/crypto/random.h"

namespace tarnwell::app {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kChallengeBytes = 32;
constexpr std::size_t kOutputBytes = 32;

// Turns a libfido2 result code into its text for the error messages.
std::string client_text(int code) { return fido_strerr(code); }

// A fresh challenge; libfido2 hashes it into the client-data hash. Nothing checks it
// afterwards, so it need not be kept.
Bytes new_challenge() { return random_bytes(kChallengeBytes); }

// Deleters for unique_ptr: libfido2's free functions take a pointer to the pointer.
struct CredDeleter {
  void operator()(fido_cred_t* c) const { fido_cred_free(&c); }
};
struct AssertDeleter {
  void operator()(fido_assert_t* a) const { fido_assert_free(&a); }
};
struct DevDeleter {
  void operator()(fido_dev_t* d) const { fido_dev_free(&d); }
};

}  // namespace

// Views the first 32 bytes of kHmacSecretSalt as a fixed-size span; kHmacSecretSalt must hold at
// least that many.
std::span<const std::uint8_t, 32> hmac_secret_salt_bytes() {
  return std::span<const std::uint8_t, 32>(reinterpret_cast<const std::uint8_t*>(kHmacSecretSalt.data()), 32);
}

std::string no_security_key_error() { return "No security key detected \xE2\x80\x94 insert your key and try again."; }

bool security_key_present(const SecurityKeyDevices& devices) { return !devices.list().empty(); }

void OpenSecurityKey::close() {
  if (dev_ == nullptr) return;
  (void)fido_dev_close(dev_);  // nothing to do about a failed close: the handle goes anyway
  // fido_dev_free takes the address of the pointer; the reset below makes a second close return
  // early.
  fido_dev_free(&dev_);
  dev_ = nullptr;
}

Result<OpenSecurityKey, std::string> open_security_key(const SecurityKeyDevices& devices) {
  // The first listing chooses between the page's no-key message and the device errors below.
  if (devices.list().empty()) return fail(no_security_key_error());
  const auto wrap = [](std::string_view text) { return "could not open the security key: " + std::string(text); };
  // Exactly one device, counted again: a key may have been pulled or added meanwhile.
  const std::vector<std::string> paths = devices.list();
  if (paths.empty()) return fail(wrap("FIDO device not found."));
  if (paths.size() > 1) return fail(wrap("Multiple FIDO devices found."));
  std::unique_ptr<fido_dev_t, DevDeleter> dev(fido_dev_new());
  // On a failed open the unique_ptr frees the handle; on success, release hands ownership to
  // OpenSecurityKey.
  if (!dev || devices.open(dev.get(), paths.front()) != FIDO_OK) return fail(wrap("Failed to open device."));
  return OpenSecurityKey(dev.release());
}

Result<Bytes, std::string> make_security_key_credential(OpenSecurityKey& key) {
  const auto failed = [](int code) { return "registration failed: " + client_text(code); };
  std::unique_ptr<fido_cred_t, CredDeleter> cred(fido_cred_new());
  if (!cred) return fail(failed(FIDO_ERR_INTERNAL));
  const std::string rp_id(kSecurityKeyRpId);
  const Bytes challenge = new_challenge();
  // A fixed one-byte user id with single-space names, the same for every registration.
  const std::array<std::uint8_t, 1> user_id{0};
  int r = fido_cred_set_type(cred.get(), COSE_ES256);
  // Each step runs only while the previous ones returned FIDO_OK, so r carries the first failure
  // into the message.
  if (r == FIDO_OK) r = fido_cred_set_clientdata(cred.get(), challenge.data(), challenge.size());
  if (r == FIDO_OK) r = fido_cred_set_rp(cred.get(), rp_id.c_str(), nullptr);
  if (r == FIDO_OK) r = fido_cred_set_user(cred.get(), user_id.data(), user_id.size(), " ", " ", nullptr);
  // Non-resident: the caller must keep the returned credential id and pass it back to
  // hmac_secret_assertion.
  if (r == FIDO_OK) r = fido_cred_set_rk(cred.get(), FIDO_OPT_FALSE);
  if (r == FIDO_OK) r = fido_cred_set_extensions(cred.get(), FIDO_EXT_HMAC_SECRET);
  // The request is sent without a PIN.
  if (r == FIDO_OK) r = fido_dev_make_cred(key.handle(), cred.get(), nullptr);
  if (r != FIDO_OK) return fail(failed(r));
  const unsigned char* id = fido_cred_id_ptr(cred.get());
  const std::size_t len = fido_cred_id_len(cred.get());
  // A missing or empty credential id is reported as an invalid-CBOR failure.
  if (id == nullptr || len == 0) return fail(failed(FIDO_ERR_INVALID_CBOR));
  return Bytes(id, id + len);
}

Result<SecurityKeyAssertion, std::string> hmac_secret_assertion(OpenSecurityKey& key,
                                                                const std::vector<Bytes>& credential_ids) {
  const auto declined = [](int code) { return "the security key declined: " + client_text(code); };
  std::unique_ptr<fido_assert_t, AssertDeleter> assert(fido_assert_new());
  if (!assert) return fail(declined(FIDO_ERR_INTERNAL));
  const std::string rp_id(kSecurityKeyRpId);
  const Bytes challenge = new_challenge();
  const auto salt = hmac_secret_salt_bytes();
  int r = fido_assert_set_rp(assert.get(), rp_id.c_str());
  if (r == FIDO_OK) r = fido_assert_set_clientdata(assert.get(), challenge.data(), challenge.size());
  // Each given id goes on the allow list; an empty vector sets no allow list.
  for (const Bytes& id : credential_ids) {
    if (r == FIDO_OK) r = fido_assert_allow_cred(assert.get(), id.data(), id.size());
  }
  // User presence is required, so the key waits for a touch.
  if (r == FIDO_OK) r = fido_assert_set_up(assert.get(), FIDO_OPT_TRUE);
  if (r == FIDO_OK) r = fido_assert_set_extensions(assert.get(), FIDO_EXT_HMAC_SECRET);
  if (r == FIDO_OK) r = fido_assert_set_hmac_salt(assert.get(), salt.data(), salt.size());
  if (r == FIDO_OK) r = fido_dev_get_assert(key.handle(), assert.get(), nullptr);
  if (r != FIDO_OK) return fail(declined(r));

  // An answer without authenticator data carries no assertion at all.
  if (fido_assert_count(assert.get()) == 0 || fido_assert_authdata_len(assert.get(), 0) == 0) {
    return fail(std::string("the security key returned no assertion"));
  }
  const unsigned char* output = fido_assert_hmac_secret_ptr(assert.get(), 0);
  // An output shorter than 32 bytes counts as unsupported; a longer one is cut to its first 32
  // bytes.
  if (output == nullptr || fido_assert_hmac_secret_len(assert.get(), 0) < kOutputBytes) {
    return fail(std::string("this security key does not support the hmac-secret extension needed for unlock"));
  }
  SecurityKeyAssertion answer;
  std::copy_n(output, kOutputBytes, answer.output.data());
  const unsigned char* id = fido_assert_id_ptr(assert.get(), 0);
  const std::size_t id_len = fido_assert_id_len(assert.get(), 0);
  // The key may leave out the credential id. With a single candidate that one is used; otherwise
  // credential_id stays empty.
  if (id != nullptr && id_len > 0) {
    answer.credential_id.assign(id, id + id_len);
  } else if (credential_ids.size() == 1) {
    answer.credential_id = credential_ids.front();
  }
  return answer;
}

}  // namespace tarnwell::app
