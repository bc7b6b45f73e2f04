/*
 * Pins the HKDF-SHA256 primitive, the label strings and the key derivations built on them to known
 * outputs, then checks the wrapping of 32-byte keys. The label table and the derivation test share
 * expected values, showing that derive_subkeys and derive_webauthn_wrap_key equal HKDF with a zero
 * salt over the input key and the matching label. Unwrapping must reject, with the decrypt error,
 * any blob under another key or label and any authenticated plaintext that is not 32 bytes.
 */
#include "core/crypto/keys.h"

#include "core/crypto/aead.h"
#include "core/crypto/hkdf.h"
#include "core/crypto/labels.h"
#include "core/crypto/random.h"

#include "tests/crypto/hex.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarnwell {
namespace {

using testing::bytes_of;
using testing::hex;
using testing::unhex;

// Master key (or any input key) 00 01 .. 1f.
Key32 counting_key() {
  Key32 k;
  std::iota(k.data(), k.data() + k.size(), std::uint8_t{0});
  return k;
}

TEST(Hkdf, RfcCasesOneAndThree) {
  struct Case {
    std::string_view salt, ikm, info, okm;
  };
  const Case cases[] = {
      {"000102030405060708090a0b0c", "0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b", "f0f1f2f3f4f5f6f7f8f9",
       "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
      {"", "0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b", "",
       "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
  };
  for (const auto& c : cases) {
    // Both cases ask for 42 bytes of output; the second uses an empty salt and an empty info.
    std::vector<std::uint8_t> out(42);
    ASSERT_TRUE(hkdf_sha256(out, unhex(c.salt), unhex(c.ikm), unhex(c.info)).ok());
    EXPECT_EQ(hex(out), c.okm);
  }
  // An output of zero bytes, or of more than 255 blocks of 32 bytes, must be refused.
  std::vector<std::uint8_t> none, too_long(255 * 32 + 1);
  EXPECT_FALSE(hkdf_sha256(none, {}, unhex("00"), {}).ok());
  EXPECT_FALSE(hkdf_sha256(too_long, {}, unhex("00"), {}).ok());
}

// Pins the label bytes: HKDF with a 32-zero-byte salt over 00..1f, info = the label.
TEST(Labels, EachLabelThroughHkdf) {
  struct Case {
    std::string_view label, expected;
  };
  const Case cases[] = {
      {labels::kEncKey, "24ee2d5f8b54745af298ef49c822d79aba684efa393e6554587e80a4204d5a5b"},
      {labels::kAuthKey, "57d64517815121e1a2d5e39ba78bbb6f616c6eeacb68a48c670445b02f955618"},
      {labels::kVaultKey, "2dc61a86f1179f09c3527ba61f5e9a55b0f25d47522492bb4dc9460b418a970e"},
      {labels::kPrivateKey, "0cf8853f9dea2d1a4b38f8d3eba3c796a35b34a653949a22b0f4e196551c08d1"},
      {labels::kWebauthnWrap, "4437db1f33213a96368bf54e9d0e0fc05070e9556730b3dd9b5cfbf307ff2652"},
      {labels::kRecoveryTicket, "ed697814cf1dee4fa6f5b755d2df32452c2a891fc71d0287f9691dc09df0996e"},
      {labels::kRecoveryWrap, "6f27f9660b0a208066720f03655ddc665257b20e58867254a493291229534233"},
      {labels::kStoredTokens, "901adf2a464e263cd700e8317ac62ec72b3fdd284e5ef60f971e4b7410751adb"},
  };
  const Key32 ikm = counting_key();
  for (const auto& c : cases) {
    // labels::bytes turns the label text into the HKDF info, so any change to a label's bytes
    // changes its pinned output.
    auto k = hkdf_zero_salt(ikm.span(), labels::bytes(c.label));
    ASSERT_TRUE(k.ok());
    EXPECT_EQ(hex(k->span()), c.expected) << c.label;
  }
}

TEST(Keys, DerivationsUseTheirLabels) {
  const Key32 ikm = counting_key();
  auto sub = derive_subkeys(ikm);
  ASSERT_TRUE(sub.ok());
  EXPECT_EQ(hex(sub->enc_key.span()), "24ee2d5f8b54745af298ef49c822d79aba684efa393e6554587e80a4204d5a5b");
  EXPECT_EQ(hex(sub->auth_key.span()), "57d64517815121e1a2d5e39ba78bbb6f616c6eeacb68a48c670445b02f955618");

  auto wrap = derive_webauthn_wrap_key(ikm);
  ASSERT_TRUE(wrap.ok());
  EXPECT_EQ(hex(wrap->span()), "4437db1f33213a96368bf54e9d0e0fc05070e9556730b3dd9b5cfbf307ff2652");

  struct Ticket {
    std::string_view code, expected;
  };
  // The code is passed as raw bytes; the first entry has the form that normalize_recovery_code
  // produces.
  const Ticket tickets[] = {
      {"ABCD1234EFGH5678", "76ca520591e93c771b0eb7e3361104c38df24cea485046fe5fdefadbe41735ab"},
      {"", "af3899053741fc71103c0eac401e0f2b86740cf6bc35f62d5af836a86062eba1"},  // empty code still derives
  };
  for (const auto& t : tickets) {
    auto k = derive_recovery_ticket(bytes_of(t.code));
    ASSERT_TRUE(k.ok()) << t.code;
    EXPECT_EQ(hex(k->span()), t.expected) << t.code;
  }

  // HKDF(Argon2id("", "saltsalt", 8/1/1), recovery-wrap label)
  auto rec = derive_recovery_wrap_key({}, bytes_of("saltsalt"), {8, 1, 1});
  ASSERT_TRUE(rec.ok());
  EXPECT_EQ(hex(rec->span()), "76aafb6bffd2c2377b9fcfcd81c6ee608552e105c0686b850bd8a7db51ab00d8");
  // A five-byte salt is refused, just as derive_master_key refuses salts under 8 bytes.
  EXPECT_FALSE(derive_recovery_wrap_key({}, bytes_of("short"), {8, 1, 1}).ok());
}

TEST(Keys, WrapAndUnwrap) {
  const Key32 kek = random_key();
  const Key32 vault = random_key();
  auto wrapped = wrap_vault_key(kek, vault);
  ASSERT_TRUE(wrapped.ok());
  // 72 bytes is the 32 key bytes plus the 40 bytes that a 24-byte nonce and a 16-byte tag add.
  ASSERT_EQ(wrapped->size(), 72u);
  auto back = unwrap_vault_key(kek, *wrapped);
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(*back == vault);

  // The roles are swapped here only to reuse the two random 32-byte keys: vault wraps kek as a
  // private key.
  auto priv_wrapped = wrap_private_key(vault, kek);
  ASSERT_TRUE(priv_wrapped.ok());
  auto priv = unwrap_private_key(vault, *priv_wrapped);
  ASSERT_TRUE(priv.ok());
  EXPECT_TRUE(*priv == kek);

  // Label-bound plaintexts of 31 and 33 bytes authenticate but are not keys.
  auto sealed_31 = aead_seal(kek, labels::bytes(labels::kVaultKey), std::vector<std::uint8_t>(31, 1));
  auto sealed_33 = aead_seal(kek, labels::bytes(labels::kVaultKey), std::vector<std::uint8_t>(33, 1));
  auto priv_31 = aead_seal(vault, labels::bytes(labels::kPrivateKey), std::vector<std::uint8_t>(31, 1));
  ASSERT_TRUE(sealed_31.ok() && sealed_33.ok() && priv_31.ok());
  const Key32 other = random_key();
  auto truncated = *wrapped;
  truncated.pop_back();

  struct Case {
    const char* name;
    Result<Key32, CryptoError> result;
  };
  // Each case puts one fault into an otherwise valid unwrap. Crossing the vault-key and
  // private-key labels fails because the label is the associated data.
  Case cases[] = {
      {"31-byte vault key", unwrap_vault_key(kek, *sealed_31)},
      {"33-byte vault key", unwrap_vault_key(kek, *sealed_33)},
      {"31-byte private key", unwrap_private_key(vault, *priv_31)},
      {"other account's key", unwrap_vault_key(other, *wrapped)},
      {"truncated", unwrap_vault_key(kek, truncated)},
      {"private key opened as vault key", unwrap_vault_key(vault, *priv_wrapped)},
      {"vault key opened as private key", unwrap_private_key(kek, *wrapped)},
  };
  for (auto& c : cases) {
    ASSERT_FALSE(c.result.ok()) << c.name;
    // A wrong length reports the same decrypt error as a failed authentication.
    EXPECT_EQ(c.result.error(), CryptoError::decrypt()) << c.name;
  }
}

}  // namespace
}  // namespace tarnwell
