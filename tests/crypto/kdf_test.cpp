#include "core/crypto/kdf.h"

#include "tests/crypto/hex.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwell {
namespace {

using testing::bytes_of;
using testing::hex;

// Argon2id test vector of the Argon2 RFC: secret and associated data set, 32 KiB,
// 3 passes, 4 lanes. The lanes give the output, not the threads that compute them.
TEST(Argon2id, RfcVectorWithAnyThreadCount) {
  const std::vector<std::uint8_t> password(32, 0x01), salt(16, 0x02), secret(8, 0x03), ad(12, 0x04);
  for (const std::uint32_t threads : {1u, 2u, 4u}) {
    std::vector<std::uint8_t> out(32);
    ASSERT_TRUE(argon2id_derive(out, password, salt, secret, ad, {32, 3, 4}, threads).ok()) << threads;
    EXPECT_EQ(hex(out), "0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659") << threads;
  }
}

// The parameters of new key material on a fixed password and salt; the expected key
// was computed once with libargon2's argon2id_hash_raw.
TEST(Argon2id, NewAccountParametersGiveThePinnedMasterKey) {
  auto key = derive_master_key(bytes_of("correct horse battery staple"), bytes_of("tarnwell-salt-16"), kNewKdfParams);
  ASSERT_TRUE(key.ok());
  EXPECT_EQ(hex(key->span()), "98a2efdaa6d9f6bd89c082ec12f9c4d8be9c6ed28db62567aac8387f63030fa4");
}

TEST(Argon2id, DeriveMasterKeyKeepsArgonLimits) {
  struct Case {
    KdfParams params;
    std::size_t salt_len;
    bool ok;
  };
  const Case cases[] = {
      {{8, 1, 1}, 8, true},     // the smallest accepted set
      {{7, 1, 1}, 8, false},    // memory below 8 KiB
      {{31, 1, 4}, 8, false},   // memory below 8 KiB per lane
      {{32, 1, 4}, 8, true},
      {{8, 0, 1}, 8, false},    // no pass
      {{8, 1, 0}, 8, false},    // no lane
      {{1u << 30, 1, 16777216}, 8, false},  // too many lanes: refused before any allocation
      {{8, 1, 1}, 7, false},    // salt under 8 bytes
      {{8, 1, 1}, 0, false},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> salt(c.salt_len, 0x5A);
    auto r = derive_master_key(bytes_of("pw"), salt, c.params);
    EXPECT_EQ(r.ok(), c.ok) << c.params.memory_kib << "/" << c.params.iterations << "/" << c.params.parallelism
                            << " salt " << c.salt_len;
    if (!r.ok()) {
      EXPECT_EQ(r.error().message(), "key derivation failed");
    }
  }
  // Empty password on the smallest set, pinned against argon2id_hash_raw.
  auto min = derive_master_key({}, bytes_of("saltsalt"), {8, 1, 1});
  ASSERT_TRUE(min.ok());
  EXPECT_EQ(hex(min->span()), "3701b5ccd9211d3d025397f7a17fc780a7a25138d0125853fafc74d4d0c6063a");
}

TEST(Argon2id, LaneLimitEdgesWithoutDeriving) {
  EXPECT_TRUE(kdf_params_within_argon2_limits({8u * 16777215u, 1, 16777215}));
  EXPECT_FALSE(kdf_params_within_argon2_limits({0xFFFFFFFFu, 1, 16777216}));
  EXPECT_FALSE(kdf_params_within_argon2_limits({8u * 16777215u - 1, 1, 16777215}));
}

TEST(Argon2id, ServerParametersAreBoundedBeforeDerivation) {
  struct Case {
    KdfParams params;
    bool ok;
  };
  const Case cases[] = {
      {{65536, 3, 4}, true},        {{16384, 2, 1}, true},        {{1048576, 100, 16}, true},
      {{16383, 3, 4}, false},       {{1048577, 3, 4}, false},     {{0xFFFFFFFFu, 3, 4}, false},
      {{65536, 1, 4}, false},       {{65536, 101, 4}, false},     {{65536, 3, 0}, false},
      {{65536, 3, 17}, false},      {{8, 1, 1}, false},  // within Argon2's own limits, still refused here
  };
  for (const auto& c : cases) {
    auto st = check_server_kdf_params(c.params);
    EXPECT_EQ(st.ok(), c.ok) << c.params.memory_kib << "/" << c.params.iterations << "/" << c.params.parallelism;
    if (!st.ok()) {
      EXPECT_EQ(st.error(), CryptoError::key_derivation());
    }
  }
}

}  // namespace
}  // namespace tarnwell
