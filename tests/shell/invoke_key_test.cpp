/*
 * Checks that a default-made InvokeKey is 64 lowercase hex characters, differs from another fresh
 * key, and that matches accepts only its own exact text.
 */
#include "app/shell/invoke_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarnwell::app {
namespace {

TEST(InvokeKey, FreshKeysAreRandomHexAndMatchOnlyThemselves) {
  const InvokeKey a;
  const InvokeKey b;
  EXPECT_EQ(a.text().size(), 64u);
  EXPECT_TRUE(std::all_of(a.text().begin(), a.text().end(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));
  EXPECT_NE(a.text(), b.text());
  EXPECT_TRUE(a.matches(a.text()));
  EXPECT_FALSE(a.matches(b.text()));

  std::string last_differs = a.text();
  // Changing only the last character, dropping it or adding one must each fail, so matches
  // compares the whole text and its length, not a prefix.
  last_differs.back() = last_differs.back() == '0' ? '1' : '0';
  EXPECT_FALSE(a.matches(last_differs));
  EXPECT_FALSE(a.matches(a.text().substr(0, 63)));
  EXPECT_FALSE(a.matches(a.text() + "0"));
  EXPECT_FALSE(a.matches(""));
  EXPECT_FALSE(InvokeKey("").matches(""));  // an empty key never matches
}

}  // namespace
}  // namespace tarnwell::app
