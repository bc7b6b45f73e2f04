/*
 * Builds the application context from the fixture assets and checks the fixed window, policy,
 * identity and icon values it carries. A front end with no page is expected to end the process
 * rather than return an error.
 */
#include "app/shell/app_context.h"

#include <gtest/gtest.h>

namespace tarnwell::app {
AssetTable fixture_assets();
}

namespace tarnwell::app {
namespace {

TEST(AppContext, BuiltOnItsThreadFromTheConstants) {
  auto built = build_context_on_thread(fixture_assets());
  ASSERT_TRUE(built.ok()) << built.error();
  const AppContext& ctx = *built;
  EXPECT_EQ(ctx.config.window.label, "main");
  EXPECT_EQ(ctx.config.window.title, "Tarnwell");
  EXPECT_EQ(ctx.config.window.page, "index.html");
  EXPECT_EQ(ctx.config.window.width, 1000);
  EXPECT_EQ(ctx.config.window.height, 700);
  EXPECT_EQ(ctx.config.window.min_width, 760);
  EXPECT_EQ(ctx.config.window.min_height, 520);
  EXPECT_EQ(ctx.config.content_security_policy,
            "default-src 'self'; style-src 'self'; img-src 'self' data:");
  EXPECT_EQ(ctx.config.identifier, "com.kelmora.tarnwell");
  EXPECT_EQ(ctx.package.description, "Tarnwell — lightweight end-to-end-encrypted password manager");
  // In the fixture table "/" resolves to the index page, so a hit shows the context holds the
  // assets it was built from.
  EXPECT_NE(ctx.assets.find("/"), nullptr);
  // The default icon is a PNG.
  ASSERT_GT(ctx.default_icon_png.size(), 8u);
  // A PNG signature starts with one byte followed by the letters P, N and G at indexes 1 to 3.
  EXPECT_EQ(ctx.default_icon_png[1], 'P');
  EXPECT_EQ(ctx.default_icon_png[2], 'N');
  EXPECT_EQ(ctx.default_icon_png[3], 'G');
}

TEST(AppContextDeathTest, AFrontEndWithoutAPageEndsTheProgramWithStatus101) {
  // The threadsafe style re-runs the test binary for the death statement instead of only forking
  // the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // An empty table has no page to serve, so building must exit with status 101 and write the
  // quoted sentence to stderr.
  EXPECT_EXIT((void)build_context_on_thread(AssetTable()), ::testing::ExitedWithCode(101),
              "the generated application context failed during creation");
}

}  // namespace
}  // namespace tarnwell::app
