/*
 * Checks two account input rules: the minimum master-password length, measured in code points
 * rather than bytes, and the normalisation of typed recovery codes. A failing password must report
 * its minimum in a fixed message.
 */
#include "core/crypto/account_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell {
namespace {

TEST(AccountRules, MasterPasswordLengthCountsCodePoints) {
  struct Case {
    std::string password;
    std::uint64_t min;
    bool ok;
  };
  const std::string seven_accented = "\u00e9\u00e8\u00ea\u00eb\u00e0\u00e2\u00e4";  // 7 letters, 14 bytes
  const std::string ten_emoji = [] {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "\U0001F511";  // 4 bytes each
    return s;
  }();
  // The accented letters take two bytes each and the emoji four, so counting bytes would pass the
  // 8 and 11 minimums that these cases expect to fail. A minimum of 0 accepts the empty password.
  const Case cases[] = {
      {"123456789", 10, false}, {"1234567890", 10, true},  {"", 0, true},
      {"", 1, false},           {seven_accented, 7, true}, {seven_accented, 8, false},
      {ten_emoji, 10, true},    {ten_emoji, 11, false},    {"  pad  ", 7, true},  // blanks count, no trim
  };
  for (const auto& c : cases) {
    auto st = check_master_password(c.password, c.min);
    EXPECT_EQ(st.ok(), c.ok) << c.password << " / " << c.min;
    if (!st.ok()) {
      EXPECT_EQ(st.error(), "master password must be at least " + std::to_string(c.min) + " characters");
    }
  }
}

TEST(AccountRules, RecoveryCodeNormalisation) {
  struct Case {
    std::string_view typed, normalized;
  };
  // Only ASCII letters and digits survive, with letters upper-cased. Hyphens, white space and
  // punctuation such as _ and . are removed, so an input of separators alone becomes empty.
  const Case cases[] = {
      {"abcd-1234 efgh-5678", "ABCD1234EFGH5678"},
      {"ABCD1234EFGH5678", "ABCD1234EFGH5678"},
      {" -- - \t\n", ""},
      {"", ""},
      {"ab\u00e9c\u0661d\uff21", "ABCD"},  // é, an Arabic-Indic digit and a full-width A are dropped
      {"z9_Z9.", "Z9Z9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalize_recovery_code(c.typed).view(), c.normalized) << c.typed;
  }
}

}  // namespace
}  // namespace tarnwell
