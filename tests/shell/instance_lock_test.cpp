#include "app/shell/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tarnwell-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  static mode_t mode_of(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
  }

  fs::path root_;
};

TEST_F(InstanceLockTest, MakesAPrivateFolderAndLockFile) {
  struct Case {
    const char* what;
    fs::path dir;
    mode_t dir_mode_before;   // 0: the folder does not exist yet
    mode_t file_mode_before;  // 0: no lock file yet
  };
  const std::vector<Case> cases = {
      {"missing folder and parents", root_ / "a" / "b" / "data", 0, 0},
      {"an open folder, no file", root_ / "open", 0755, 0},
      {"an open folder and an open file", root_ / "both", 0777, 0666},
      {"a private folder with a readable file", root_ / "file", 0700, 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.dir_mode_before != 0) {
      ASSERT_EQ(::mkdir(c.dir.c_str(), 0700), 0);
      ASSERT_EQ(::chmod(c.dir.c_str(), c.dir_mode_before), 0);
    }
    const fs::path file = c.dir / kInstanceLockFileName;
    if (c.file_mode_before != 0) {
      std::ofstream(file) << "";
      ASSERT_EQ(::chmod(file.c_str(), c.file_mode_before), 0);
    }
    auto lock = acquire_instance_lock(c.dir);
    ASSERT_TRUE(lock.ok()) << lock.error().message();
    EXPECT_TRUE(lock->held());
    EXPECT_EQ(mode_of(c.dir), 0700u);
    EXPECT_EQ(mode_of(file), 0600u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  }
}

TEST_F(InstanceLockTest, OneHolderPerFolderUntilItLetsGo) {
  const fs::path one = root_ / "one";
  const fs::path other = root_ / "other";
  auto first = acquire_instance_lock(one);
  ASSERT_TRUE(first.ok()) << first.error().message();

  auto second = acquire_instance_lock(one);
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error().kind, InstanceLockError::Kind::kHeld);
  EXPECT_EQ(second.error().message(), "Tarnwell is already running with this data folder");

  // Another data folder is another program's business.
  auto beside = acquire_instance_lock(other);
  EXPECT_TRUE(beside.ok()) << beside.error().message();

  // A moved hold is still one hold; dropping it frees the folder.
  InstanceLock moved = std::move(first).value();
  EXPECT_TRUE(moved.held());
  EXPECT_FALSE(acquire_instance_lock(one).ok());
  moved = InstanceLock();
  EXPECT_FALSE(moved.held());
  auto again = acquire_instance_lock(one);
  EXPECT_TRUE(again.ok()) << again.error().message();
}

TEST_F(InstanceLockTest, AnythingButARegularFileAtTheNameIsRefused) {
  struct Case {
    const char* what;
    // Puts something at `file`; `outside` is a path beside the folder a link may name.
    void (*plant)(const fs::path& file, const fs::path& outside);
    bool outside_exists_before;
  };
  const std::vector<Case> cases = {
      {"a link to a file",
       [](const fs::path& file, const fs::path& outside) {
         std::ofstream(outside) << "someone else's";
         ASSERT_EQ(::chmod(outside.c_str(), 0644), 0);
         fs::create_symlink(outside, file);
       },
       true},
      {"a link to nothing",
       [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside, file); }, false},
      {"a FIFO", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       false},
      {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = root_ / ("data" + std::to_string(++n));
    const fs::path outside = root_ / ("outside" + std::to_string(n));
    fs::create_directory(dir);
    const fs::path file = dir / kInstanceLockFileName;
    c.plant(file, outside);
    const auto type_before = fs::symlink_status(file).type();

    auto lock = acquire_instance_lock(dir);
    ASSERT_FALSE(lock.ok());
    EXPECT_EQ(lock.error().kind, InstanceLockError::Kind::kIo);
    EXPECT_EQ(lock.error().message().rfind("io error: ", 0), 0u) << lock.error().message();
    // Left as it was, and nothing made or changed through a link.
    EXPECT_EQ(fs::symlink_status(file).type(), type_before);
    EXPECT_EQ(fs::exists(outside), c.outside_exists_before);
    if (c.outside_exists_before) {
      EXPECT_EQ(mode_of(outside), 0644u);
    }
  }
}

// A forked child, killed and reaped when the test leaves by any path.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() { (void)kill(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // SIGKILL, then reaps; answers the wait status (0 when already reaped).
  int kill() {
    if (pid_ <= 0) return 0;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_;
};

// Waits (bounded) for one byte on `fd`; the byte, or nothing when none came in time.
std::optional<char> byte_within(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, ms) != 1) return std::nullopt;
  char c = 0;
  if (::read(fd, &c, 1) != 1) return std::nullopt;
  return c;
}

// Forks a child that runs `body` with the write end of a pipe and never returns;
// answers the child (killed when the test leaves) and the one byte it reported on that
// pipe within 10 s, if any. Fails the test when the fork or pipe fails.
template <typename Body>
std::pair<std::unique_ptr<Child>, std::optional<char>> fork_reporting(Body body) {
  int ready[2];
  if (::pipe(ready) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {nullptr, std::nullopt};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    body(ready[1]);
    ::_exit(127);
  }
  ::close(ready[1]);
  if (pid < 0) {
    ::close(ready[0]);
    ADD_FAILURE() << "fork failed";
    return {nullptr, std::nullopt};
  }
  auto child = std::make_unique<Child>(pid);
  const std::optional<char> report = byte_within(ready[0], 10'000);
  ::close(ready[0]);
  return {std::move(child), report};
}

TEST_F(InstanceLockTest, AKilledHolderLeavesTheFolderFree) {
  const fs::path dir = root_ / "data";
  auto [holder, report] = fork_reporting([&](int ready) {
    auto held = acquire_instance_lock(dir);
    const char c = held.ok() ? 'y' : 'n';
    if (::write(ready, &c, 1) != 1) ::_exit(2);
    for (;;) ::pause();  // until killed, the lock still held
  });
  ASSERT_TRUE(report) << "the child did not report";
  ASSERT_EQ(*report, 'y') << "the child could not take the lock";

  auto while_alive = acquire_instance_lock(dir);
  ASSERT_FALSE(while_alive.ok());
  EXPECT_EQ(while_alive.error().kind, InstanceLockError::Kind::kHeld);

  const int status = holder->kill();
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // Nothing left to clean up: the file stays, the lock is gone.
  EXPECT_TRUE(fs::exists(dir / kInstanceLockFileName));
  auto after = acquire_instance_lock(dir);
  EXPECT_TRUE(after.ok()) << after.error().message();
}

TEST_F(InstanceLockTest, AProgramStartedByTheHolderDoesNotKeepTheLock) {
  const fs::path dir = root_ / "data";
  auto held = acquire_instance_lock(dir);
  ASSERT_TRUE(held.ok()) << held.error().message();
  auto [started_program, report] = fork_reporting([](int ready) {
    // A program the window starts (a browser, say) outlives nothing of ours: it tells
    // the test it runs, then waits to be killed.
    // Descriptor 9: above the lock's, which it must not replace.
    if (::dup2(ready, 9) != 9) ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", "printf x >&9; exec sleep 30", static_cast<char*>(nullptr));
  });
  ASSERT_TRUE(report) << "the started program did not report";
  *held = InstanceLock();  // the holder lets go; the started program still runs
  auto after = acquire_instance_lock(dir);
  EXPECT_TRUE(after.ok()) << "the started program kept the lock: " << after.error().message();
}

TEST(InstanceIdentity, OnlyAPersonsStartOnTheDefaultFolderAsksTheSessionBus) {
  const fs::path fallback = default_data_dir("/home/ann");
  EXPECT_EQ(fallback, fs::path("/home/ann/.local/share/com.kelmora.tarnwell"));
  struct Case {
    const char* what;
    bool automation;
    fs::path data_dir;
    bool asks;
  };
  const std::vector<Case> cases = {
      {"the default folder", false, "/home/ann/.local/share/com.kelmora.tarnwell", true},
      {"the default folder named with a trailing slash", false,
       "/home/ann/.local/share/com.kelmora.tarnwell/", true},
      {"the default folder through XDG_DATA_HOME with dots", false,
       "/home/ann/./.local/share/../share/com.kelmora.tarnwell", true},
      {"the default folder under automation", true, "/home/ann/.local/share/com.kelmora.tarnwell", false},
      {"another XDG_DATA_HOME", false, "/tmp/e2e/data/com.kelmora.tarnwell", false},
      {"another home's default", false, "/home/bob/.local/share/com.kelmora.tarnwell", false},
      {"no folder", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(asks_session_bus(c.automation, c.data_dir, fallback), c.asks);
  }
  EXPECT_FALSE(asks_session_bus(false, fallback, ""));
}

}  // namespace
}  // namespace tarnwell::app
