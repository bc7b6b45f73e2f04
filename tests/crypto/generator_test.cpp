/*
 * Tests the password generator through its injectable source of 64-bit draws. index_from_draw maps
 * one draw to a pool index or rejects it, and uniform_index repeats draws until one is kept.
 * make_password_with builds candidates from those indices and retries until a candidate holds
 * every chosen class. Scripted draw sources make both the draw sequence and the count of draws
 * taken exact.
 */
#include "core/crypto/generator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwell {
namespace {

TEST(Generator, IndexRuleAsPureFunctionOfTheDraw) {
  struct Case {
    std::uint64_t n, v;
    std::optional<std::uint64_t> index;
  };
  // Each kept case expects the high 64 bits of v times n: for n = 10 and v = 2^63 the product is 5
  // · 2^64, giving index 5 with a low word of 0. A draw is rejected when its low word lies above
  // the zone, and a pool of zero has no index.
  const Case cases[] = {
      {10, 0, 0},
      {10, 0x8000000000000000u, 5},
      {10, 0x4333333333333333u, 2},          // low 64 bits = zone - 1: kept
      {10, 0x1000000000000000u, std::nullopt},  // low 64 bits = zone + 1: drawn again
      {10, 0xFFFFFFFFFFFFFFFFu, std::nullopt},
      {3, 0x9555555555555555u, 1},            // low 64 bits exactly = zone: kept
      {3, 0x4000000000000000u, std::nullopt},  // zone + 1
      {76, 0xFCA1AF286BCA1AF3u, 75},
      {76, 0xD0D79435E50D7944u, 62},
      {76, 0x0200000000000000u, std::nullopt},
      {76, 0xFFFFFFFFFFFFFFFFu, std::nullopt},
      {1, 0x7FFFFFFFFFFFFFFFu, 0},            // a pool of one: the zone is half the range
      {1, 0x8000000000000000u, std::nullopt},
      {0, 5, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index_from_draw(c.v, c.n), c.index) << "n=" << c.n << " v=" << std::hex << c.v;
  }
}

// Draws handed out in order; counts how many were taken.
struct Script {
  std::vector<std::uint64_t> values;
  std::uint64_t fallback = 0;
  std::size_t taken = 0;
  // Once the scripted values run out it returns fallback but still counts each call in taken.
  std::uint64_t operator()() { return taken < values.size() ? values[taken++] : (++taken, fallback); }
};

TEST(Generator, UniformIndexDrawsAgainUntilAccepted) {
  Script s{{0xFFFFFFFFFFFFFFFFu, 0x1000000000000000u, 0x4333333333333333u}};
  EXPECT_EQ(uniform_index(10, std::ref(s)), 2u);
  EXPECT_EQ(s.taken, 3u);
}

// With a pool of all four classes (76 characters): these draws give the indices of
// 'a', 'A', '0' and '!' (0, 26, 52, 62).
constexpr std::uint64_t kDrawA = 0, kDrawUpperA = 0x579435E50D79435Fu, kDrawZero = 0xAF286BCA1AF286BDu,
                        kDrawBang = 0xD0D79435E50D7944u;

// Candidate k (0-based) is "aaaa" until `good_candidate`, which is "aA0!".
std::function<std::uint64_t()> candidates_until(int good_candidate, std::size_t* taken) {
  return [good_candidate, taken]() {
    // Each candidate of length 4 uses four consecutive draws, so draw k belongs to candidate k / 4
    // and fills its position k % 4.
    const std::size_t k = (*taken)++;
    if (static_cast<int>(k / 4) != good_candidate) return kDrawA;
    const std::uint64_t draws[] = {kDrawA, kDrawUpperA, kDrawZero, kDrawBang};
    return draws[k % 4];
  };
}

TEST(Generator, AtMostTwoHundredCandidates) {
  const PasswordRequest all{4, true, true, true, true};
  struct Case {
    int good_candidate;  // index of the first candidate that holds every class
    bool ok;
  };
  // Candidate 199 is the 200th and last one tried; a good candidate at 200 is never reached, so
  // 800 draws are taken before the failure.
  for (const Case c : {Case{0, true}, Case{199, true}, Case{200, false}}) {
    std::size_t taken = 0;
    auto r = make_password_with(all, candidates_until(c.good_candidate, &taken));
    ASSERT_EQ(r.ok(), c.ok) << c.good_candidate;
    if (c.ok) {
      EXPECT_EQ(r->view(), "aA0!");
      EXPECT_EQ(taken, static_cast<std::size_t>(4 * (c.good_candidate + 1)));
    } else {
      EXPECT_EQ(r.error().message(), "invalid input: length too short for selected classes");
      EXPECT_EQ(taken, 800u);
    }
  }
}

TEST(Generator, ErrorPrecedence) {
  struct Case {
    PasswordRequest request;
    std::string_view message;
  };
  // The class check comes first, so with no class selected even a length of 3 or 500 reports the
  // class error. Length is judged only once a class is chosen, and 2^40 is refused like 0 and 129.
  const Case cases[] = {
      {{3, false, false, false, false}, "invalid input: select at least one character class"},
      {{500, false, false, false, false}, "invalid input: select at least one character class"},
      {{3, true, false, false, false}, "invalid input: length must be between 4 and 128"},
      {{0, false, false, true, false}, "invalid input: length must be between 4 and 128"},
      {{129, false, false, false, true}, "invalid input: length must be between 4 and 128"},
      {{1ull << 40, true, true, true, true}, "invalid input: length must be between 4 and 128"},
  };
  for (const auto& c : cases) {
    auto r = make_password(c.request);
    ASSERT_FALSE(r.ok()) << c.message;
    EXPECT_EQ(r.error().message(), c.message);
  }
}

TEST(Generator, EveryClassCombinationYieldsEachChosenClass) {
  const std::string_view sets[] = {kLowercaseChars, kUppercaseChars, kDigitChars, kSymbolChars};
  // Masks 1 to 15 cover every non-empty subset of the four classes. Each chosen class must appear
  // and each unchosen one must not, both at length 6 and at the maximum of 128.
  for (int mask = 1; mask < 16; ++mask) {
    const bool chosen[] = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
    for (const std::uint64_t length : {std::uint64_t{6}, std::uint64_t{128}}) {
      auto r = make_password({length, chosen[0], chosen[1], chosen[2], chosen[3]});
      ASSERT_TRUE(r.ok()) << "mask " << mask << " length " << length;
      const std::string_view pw = r->view();
      ASSERT_EQ(pw.size(), length);
      for (int i = 0; i < 4; ++i) {
        const bool present = pw.find_first_of(sets[i]) != std::string_view::npos;
        EXPECT_EQ(present, chosen[i]) << "class " << i << " in " << pw << " (mask " << mask << ")";
      }
    }
  }
}

}  // namespace
}  // namespace tarnwell
