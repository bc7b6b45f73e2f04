/*
 * Checks that the system browser launcher hands a URL to its opener program as one argument, with
 * no shell interpretation, and reports when the opener cannot run. A small shell script in a
 * temporary folder serves as the opener; it writes its argument count and arguments to a file the
 * test reads.
 */
#include "app/shell/browser_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;

class BrowserLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tarnwell-launcher-XXXXXX";
    // mkdtemp replaces the X's in place, so tmpl names the created folder afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    opener_ = dir_ / "fake-open";
    // Records its arguments, one per line, then renames the file into place so the
    // test never reads half of it.
    std::ofstream(opener_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir_ / "args.tmp").string()
                           << "\"\nmv \"" << (dir_ / "args.tmp").string() << "\" \"" << (dir_ / "args").string()
                           << "\"\n";
    // Owner execute permission lets the launcher run the script.
    ASSERT_EQ(chmod(opener_.c_str(), 0700), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The recorded arguments, waiting at most 10 s for the opener to run.
  std::string recorded() {
    // The opener may still be running when open returns, so this checks every 10 ms until the file
    // appears or the deadline passes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(dir_ / "args") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(dir_ / "args");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
  fs::path opener_;
};

TEST_F(BrowserLauncherTest, UrlIsOneArgumentAndNeverReachesAShell) {
  const std::string pwned = (dir_ / "pwned").string();
  const std::string url = "https://example.com/?q=$(touch " + pwned + ")&x=`touch " + pwned + "`;touch " + pwned;
  SystemBrowserLauncher launcher(opener_.string());
  ASSERT_TRUE(launcher.open(url));
  // The leading "1" is the argument count the script prints first: the whole URL, with its $(...),
  // backticks and semicolon, arrived as a single argument.
  EXPECT_EQ(recorded(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(pwned));
}

TEST_F(BrowserLauncherTest, MissingOpenerIsReported) {
  SystemBrowserLauncher launcher((dir_ / "no-such-opener").string());
  // Nothing exists at this path, so open must return false.
  EXPECT_FALSE(launcher.open("https://example.com/"));
}

}  // namespace
}  // namespace tarnwell::app
