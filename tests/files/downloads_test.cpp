// Saving into the Downloads folder: the folder rule (temporary HOME and
// user-dirs.dirs), file names, and the safe replace (mode, symlinks, FIFOs, failed
// writes leave the older file whole), run through the command table.
#include "app/lib/files/downloads.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/commands/files/file_commands.h"
#include "app/lib/dispatch/command_args.h"
#include "app/lib/dispatch/registration.h"
#include "app/lib/state/app_state.h"
#include "core/certs/convert.h"
#include "core/codec/base64.h"
#include "tests/certs/cert_fixtures.h"

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads in binary mode so NUL bytes and exact contents come back unchanged.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_text(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir final {
 public:
  // mkdtemp fills in the Xs in place inside tmpl's buffer. A constructor has no way to report
  // failure, so the test aborts.
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tarnwell-dl-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    path_ = tmpl;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The error_code overload keeps a failed cleanup from throwing out of the destructor.
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Sets or unsets an environment variable for the life of the object.
class EnvVar final {
 public:
  // The previous value is saved before it is changed, so the destructor can restore it or unset
  // the variable again.
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name passed in must outlive the object. String literals do.
  const char* name_;
  std::optional<std::string> old_;
};

// Sorted because directory_iterator gives no fixed order, and the tests compare whole lists.
std::vector<std::string> folder_entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// ---- the folder ----

TEST(DownloadsFolder, UserDirsText) {
  const fs::path home = "/home/u";
  struct Case {
    const char* what;
    std::string text;
    std::string want;  // empty: none named
  };
  // A value is taken only when it is double-quoted and either absolute or starts with exactly
  // "$HOME" followed by "/" or the closing quote. Backslash escapes are undone, trailing slashes
  // dropped, and the last valid line counts. An empty result means the file names no folder.
  const std::vector<Case> cases = {
      {"usual file", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n",
       "/home/u/Downloads"},
      {"localised name",
       "XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9"
       "chargements\"",
       "/home/u/T\xC3\xA9l\xC3\xA9"
       "chargements"},
      {"absolute path", "XDG_DOWNLOAD_DIR=\"/data/dl/\"", "/data/dl"},
      {"home itself", "XDG_DOWNLOAD_DIR=\"$HOME\"", "/home/u"},
      {"spaces around =, CR LF", "  XDG_DOWNLOAD_DIR = \"$HOME/a b\"\r\n", "/home/u/a b"},
      {"escaped quote", "XDG_DOWNLOAD_DIR=\"$HOME/say \\\"hi\\\"\"", "/home/u/say \"hi\""},
      {"last valid line wins",
       "XDG_DOWNLOAD_DIR=\"$HOME/one\"\nXDG_DOWNLOAD_DIR=\"$HOME/two\"\nXDG_DOWNLOAD_DIR=\"rel\"",
       "/home/u/two"},
      {"relative value ignored", "XDG_DOWNLOAD_DIR=\"Downloads\"", ""},
      {"$HOMEX is not $HOME", "XDG_DOWNLOAD_DIR=\"$HOMEX/d\"", ""},
      {"unquoted value ignored", "XDG_DOWNLOAD_DIR=$HOME/d", ""},
      {"unterminated quote ignored", "XDG_DOWNLOAD_DIR=\"$HOME/d", ""},
      {"commented out", "# XDG_DOWNLOAD_DIR=\"$HOME/d\"", ""},
      {"other key with the same prefix", "XDG_DOWNLOAD_DIRS=\"$HOME/d\"", ""},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(xdg_download_dir_from(c.text, home).string(), c.want);
  }
}

// folder() reads the environment again on every call, so one XdgDownloadsFolder follows each
// EnvVar change. With no user-dirs.dirs the folder is HOME/Downloads.
TEST(DownloadsFolder, TemporaryHomeWithAndWithoutUserDirs) {
  TempDir home;
  TempDir other_config;
  EnvVar set_home("HOME", home.path().string());
  const XdgDownloadsFolder xdg;
  {
    EnvVar no_config("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(xdg.folder().value(), home.path() / "Downloads");
    fs::create_directories(home.path() / ".config");
    write_text(home.path() / ".config" / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\n");
    EXPECT_EQ(xdg.folder().value(), home.path() / "Fetched");
  }
  {
    // XDG_CONFIG_HOME is read when absolute, ignored when relative.
    write_text(other_config.path() / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"/srv/dl\"\n");
    EnvVar config("XDG_CONFIG_HOME", other_config.path().string());
    EXPECT_EQ(xdg.folder().value(), fs::path("/srv/dl"));
    // A relative XDG_CONFIG_HOME is ignored, so lookup returns to HOME/.config, whose file names
    // Fetched.
    EnvVar relative("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(xdg.folder().value(), home.path() / "Fetched");
  }
  {
    // An empty HOME falls back to the user database.
    EnvVar empty_home("HOME", "");
    // The config folder is pointed at a path that doesn't exist, so only the home-folder fallback
    // can decide the answer.
    EnvVar no_config("XDG_CONFIG_HOME", "/nonexistent-tarnwell-config");
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(xdg.folder().value(), fs::path(pw->pw_dir) / "Downloads");
  }
}

TEST(DownloadsFolder, FileNames) {
  struct Case {
    std::string in;
    std::string want;  // "" = invalid filename
  };
  // Only the last component is kept, after trailing "/" and "." parts are dropped. Backslash is an
  // ordinary character. A name that comes out empty, ".", or ".." after that is refused.
  const std::vector<Case> cases = {
      {"export.json", "export.json"},
      {"dir/sub/cert.pem", "cert.pem"},
      {"../../etc/passwd", "passwd"},
      {"/abs/../x.der", "x.der"},
      {"a/", "a"},
      {"a/.", "a"},
      {"a/./", "a"},
      {"a//b/.//./", "b"},
      {"..a", "..a"},
      {"...", "..."},
      {"back\\slash", "back\\slash"},
      {"..\\x", "..\\x"},
      {"", ""},
      {"/", ""},
      {"//", ""},
      {".", ""},
      {"./", ""},
      {"..", ""},
      {"a/..", ""},
      {"a/../", ""},
      {"a/../.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    auto r = download_file_name(c.in);
    if (c.want.empty()) {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error(), "invalid filename");
    } else {
      ASSERT_TRUE(r.ok());
      EXPECT_EQ(r.value(), c.want);
    }
  }
}

// ---- the commands ----

// Write calls with faults: at most `chunk` bytes per write, an EINTR first, and a
// failure of the chosen step.
class FaultyCalls final : public FileWriteCalls {
 public:
  // chunk limits the bytes per write, to force short writes. SIZE_MAX means no limit.
  std::size_t chunk = SIZE_MAX;
  bool interrupt_once = false;
  // For example, with 4096 and unlimited chunk, the first call writes 4096 bytes and the next
  // returns ENOSPC.
  std::optional<std::size_t> fail_write_after;  // bytes written before ENOSPC
  bool fail_fsync = false;
  bool fail_rename = false;
  std::size_t write_calls = 0;

  // The interrupt fires once, on the first call, before any fault limit. The caller must retry
  // EINTR without treating it as an error.
  ssize_t write(int fd, const void* data, std::size_t size) override {
    ++write_calls;
    if (interrupt_once) {
      interrupt_once = false;
      errno = EINTR;
      return -1;
    }
    if (fail_write_after && written_ >= *fail_write_after) {
      errno = ENOSPC;
      return -1;
    }
    std::size_t n = std::min(size, chunk);
    // The cap stops writing exactly at the fault point, so the next call lands on the ENOSPC
    // branch.
    if (fail_write_after) n = std::min(n, *fail_write_after - written_);
    const ssize_t r = ::write(fd, data, n);
    if (r > 0) written_ += static_cast<std::size_t>(r);
    return r;
  }
  int fsync(int fd) override {
    if (fail_fsync) {
      errno = EIO;
      return -1;
    }
    return ::fsync(fd);
  }
  // EXDEV stands in for a rename that cannot finish, the last step of the replace.
  int rename(const char* from, const char* to) override {
    if (fail_rename) {
      errno = EXDEV;
      return -1;
    }
    return ::rename(from, to);
  }

 private:
  std::size_t written_ = 0;
};

// A folder lookup that always fails, to check how commands report a missing folder.
class NoHome final : public DownloadsFolder {
 public:
  [[nodiscard]] Result<fs::path, std::string> folder() const override {
    return fail(std::string("unknown path"));
  }
};

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(downloads());
    install(std::make_shared<FixedDownloadsFolder>(downloads()));
  }
  // Rebuilds the command table with the chosen folder, keeping the same calls_ object, so a test
  // can change faults after installing.
  void install(std::shared_ptr<const DownloadsFolder> folder) {
    table_ = std::make_unique<CommandTable>();
    FileCommandServices services;
    services.downloads = std::move(folder);
    services.write_calls = calls_;
    register_file_commands(*table_, services);
  }
  fs::path downloads() const { return home_.path() / "Downloads"; }

  // prepare parses and checks the arguments before the body runs. Its error comes back as an error
  // Reply, the same way a failed body does.
  Reply call(const std::string& name, const json& args) {
    std::string text = args.dump();
    CommandArgs parsed(name, text);
    auto body = table_->prepare(*table_->find(name), parsed);
    if (!body) return Reply::error(body.error());
    return body.value()(state_);
  }
  // The answered path, or "err:" and the sentence.
  std::string save_export(const std::string& name, const std::string& contents) {
    return answer(call("save_export", {{"filename", name}, {"contents", contents}}));
  }
  std::string save_binary(const std::string& name, const std::string& b64) {
    return answer(call("save_binary", {{"filename", name}, {"dataBase64", b64}}));
  }
  static std::string answer(const Reply& r) {
    // A successful reply is a JSON string holding the saved path.
    return r.ok ? json::parse(r.body).get<std::string>() : "err:" + r.body;
  }

  TempDir home_;
  std::shared_ptr<FaultyCalls> calls_ = std::make_shared<FaultyCalls>();
  std::unique_ptr<CommandTable> table_;
  AppState state_ = AppState::create();  // locked, no database: the commands need neither
};

TEST_F(FileCommandsTest, WritesIntoDownloadsAndAnswersThePath) {
  // Under umask 022 a new file would normally be 0644. The check below expects 0600, so the saved
  // file's mode does not follow the umask.
  const mode_t old_mask = ::umask(022);
  EXPECT_EQ(save_export("../x/export.json", "{\"a\":1}"), (downloads() / "export.json").string());
  ::umask(old_mask);
  EXPECT_EQ(read_file(downloads() / "export.json"), "{\"a\":1}");
  struct stat st {};
  ASSERT_EQ(::lstat((downloads() / "export.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // A second save replaces the first; empty contents give an empty file.
  EXPECT_EQ(save_export("export.json", "second"), (downloads() / "export.json").string());
  EXPECT_EQ(read_file(downloads() / "export.json"), "second");
  // The name reduces to export.json, and empty contents replace the file with an empty one.
  EXPECT_EQ(save_export("dir/export.json/.", ""), (downloads() / "export.json").string());
  EXPECT_EQ(read_file(downloads() / "export.json"), "");

  // "AAAA" decodes to three zero bytes.
  EXPECT_EQ(save_binary("zeros.bin", "AAAA"), (downloads() / "zeros.bin").string());
  EXPECT_EQ(read_file(downloads() / "zeros.bin"), std::string(3, '\0'));
  EXPECT_EQ(save_binary("empty.bin", ""), (downloads() / "empty.bin").string());
  EXPECT_EQ(read_file(downloads() / "empty.bin"), "");
  EXPECT_EQ(folder_entries(downloads()), (std::vector<std::string>{"empty.bin", "export.json", "zeros.bin"}));
}

TEST_F(FileCommandsTest, Refusals) {
  struct Case {
    const char* what;
    std::string command, filename, data, want;
  };
  // The base64 rows show the data is decoded before the name is checked: an empty name with bad
  // base64 reports the base64 error. A NUL inside a dropped folder part is allowed, because only
  // the final name is checked.
  const std::vector<Case> cases = {
      {"empty name", "save_export", "", "x", "err:invalid filename"},
      {"slash", "save_export", "/", "x", "err:invalid filename"},
      {"dot", "save_binary", ".", "AAAA", "err:invalid filename"},
      {"dot dot", "save_export", "..", "x", "err:invalid filename"},
      {"ends in dot dot", "save_export", "a/b/..", "x", "err:invalid filename"},
      {"NUL in the name", "save_export", std::string("a\0b.txt", 7), "x",
       "err:file name contained an unexpected NUL byte"},
      {"NUL only in a dropped folder part", "save_export", std::string("a\0/b.txt", 8), "x", ""},
      {"base64 before the name: bad symbol", "save_binary", "", "AA*A", "err:Invalid symbol 42, offset 2."},
      {"base64 length", "save_binary", "x.bin", "AAAAA", "err:Invalid input length: 5"},
      {"base64 padding", "save_binary", "x.bin", "AA", "err:Invalid padding"},
      {"base64 stray bits", "save_binary", "x.bin", "AB==", "err:Invalid last symbol 66, offset 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Reply r = call(c.command, {{"filename", c.filename},
                                     {c.command == "save_export" ? "contents" : "dataBase64", c.data}});
    if (c.want.empty()) {
      EXPECT_TRUE(r.ok) << r.body;
    } else {
      EXPECT_EQ(answer(r), c.want);
    }
  }
  // Only b.txt exists: every other case was refused before anything was written.
  EXPECT_EQ(folder_entries(downloads()), std::vector<std::string>{"b.txt"});
  EXPECT_NE(answer(call("save_export", {{"filename", "x"}})).find("missing required key contents"),
            std::string::npos);

  install(std::make_shared<NoHome>());
  EXPECT_EQ(save_export("x.txt", "x"), "err:unknown path");
  // The base64 error wins over the missing folder, so data is decoded before the folder is looked
  // up.
  EXPECT_EQ(save_binary("x.bin", "A"), "err:Invalid input length: 1");
}

TEST_F(FileCommandsTest, MissingDownloadsFolderIsNotCreated) {
  fs::remove(downloads());
  // Errors use the "text (os error N)" form. The folder is not created on demand.
  EXPECT_EQ(save_export("a.txt", "x"), "err:No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(downloads()));
  EXPECT_EQ(folder_entries(home_.path()), std::vector<std::string>{});
}

TEST_F(FileCommandsTest, NonRegularNamesAreRefusedUntouched) {
  const fs::path target = home_.path() / "secret.txt";
  write_text(target, "keep me");
  fs::create_symlink(target, downloads() / "link.txt");
  fs::create_symlink(home_.path() / "nowhere", downloads() / "dangling.txt");
  ASSERT_EQ(::mkfifo((downloads() / "fifo").c_str(), 0600), 0);
  fs::create_directory(downloads() / "dir");

  // Links are refused whether or not their target exists. The dangling one's target must not be
  // created. A FIFO counts as an existing non-regular file, and a folder gives EISDIR.
  EXPECT_EQ(save_export("link.txt", "evil"), "err:Too many levels of symbolic links (os error 40)");
  EXPECT_EQ(save_binary("dangling.txt", "AAAA"), "err:Too many levels of symbolic links (os error 40)");
  EXPECT_EQ(save_export("fifo", "x"), "err:File exists (os error 17)");
  EXPECT_EQ(save_export("dir", "x"), "err:Is a directory (os error 21)");
  EXPECT_EQ(read_file(target), "keep me");
  EXPECT_FALSE(fs::exists(home_.path() / "nowhere"));
  EXPECT_TRUE(fs::is_symlink(downloads() / "link.txt"));
  EXPECT_TRUE(fs::is_fifo(downloads() / "fifo"));
  EXPECT_EQ(folder_entries(downloads()),
            (std::vector<std::string>{"dangling.txt", "dir", "fifo", "link.txt"}));
}

// Writing 100000 bytes first means any partial write of the new 50000 bytes would show as a
// changed file.
TEST_F(FileCommandsTest, AFailedWriteLeavesTheOlderFileWhole) {
  const std::string older(100000, 'o');
  ASSERT_EQ(save_export("data.bin", older), (downloads() / "data.bin").string());
  struct Case {
    const char* what;
    void (*arm)(FaultyCalls&);
    std::string want;
  };
  const std::vector<Case> cases = {
      {"disk full part-way", [](FaultyCalls& c) { c.fail_write_after = 4096; },
       "err:No space left on device (os error 28)"},
      {"disk full at once", [](FaultyCalls& c) { c.fail_write_after = 0; },
       "err:No space left on device (os error 28)"},
      {"flush fails", [](FaultyCalls& c) { c.fail_fsync = true; }, "err:Input/output error (os error 5)"},
      {"rename fails", [](FaultyCalls& c) { c.fail_rename = true; },
       "err:Invalid cross-device link (os error 18)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *calls_ = FaultyCalls();
    c.arm(*calls_);
    EXPECT_EQ(save_export("data.bin", std::string(50000, 'n')), c.want);
    EXPECT_EQ(read_file(downloads() / "data.bin"), older);
    // Only data.bin remains, so the temporary file from each failed step was removed.
    EXPECT_EQ(folder_entries(downloads()), std::vector<std::string>{"data.bin"});  // no temporary file left
  }
}

// With 7 bytes per write, 1000 bytes need 143 successful calls plus the one interrupted call. That
// is well above the 142 the check asks for.
TEST_F(FileCommandsTest, ShortAndInterruptedWritesAreRetried) {
  calls_->chunk = 7;
  calls_->interrupt_once = true;
  std::string contents;
  for (int i = 0; i < 1000; ++i) contents += static_cast<char>('a' + i % 26);
  ASSERT_EQ(save_export("short.txt", contents), (downloads() / "short.txt").string());
  EXPECT_EQ(read_file(downloads() / "short.txt"), contents);
  EXPECT_GE(calls_->write_calls, 1000u / 7);
}

// On disk the path keeps the raw 0xFF byte. The answer carries U+FFFD in its place, as the bytes
// EF BF BD.
TEST_F(FileCommandsTest, PathThatIsNotUtf8IsAnsweredLossily) {
  const fs::path odd = home_.path() / "Dl\xFF";
  fs::create_directory(odd);
  install(std::make_shared<FixedDownloadsFolder>(odd));
  EXPECT_EQ(save_export("a.txt", "x"), home_.path().string() + "/Dl\xEF\xBF\xBD/a.txt");
  EXPECT_EQ(read_file(odd / "a.txt"), "x");
}

// Registers the full app table, checking the four file and certificate commands are reachable
// there with their error texts.
TEST(FileCommandsRegistration, AllFourAnswerInTheAppTable) {
  CommandTable table;
  register_all_commands(table);
  AppState state = AppState::create();
  auto run = [&](const std::string& name, const json& args) {
    std::string text = args.dump();
    CommandArgs parsed(name, text);
    auto body = table.prepare(*table.find(name), parsed);
    return body ? body.value()(state) : Reply::error(body.error());
  };
  EXPECT_EQ(run("cert_convert",
                {{"certificate", ""}, {"privateKey", ""}, {"chain", ""}, {"passphrase", ""}, {"target", "x"}})
                .body,
            "unknown certificate format x");
  // A U+0000 in the passphrase reaches the builder, which refuses it rather than cut it.
  const auto leaf = certs::testing::make_cert({});
  EXPECT_EQ(run("cert_convert",
                {{"certificate", leaf.pem},
                 {"privateKey", certs::testing::key_pem(leaf.key, certs::testing::KeyLayout::Pkcs8)},
                 {"chain", ""},
                 {"passphrase", std::string("pa\0ss", 5)},
                 {"target", "pfx"}})
                .body,
            certs::kPassphraseHoldsNul);
  EXPECT_EQ(run("cert_inspect", {{"pem", ""}}).body,
            "no certificate found — expected a PEM block beginning with -----BEGIN CERTIFICATE-----");
  EXPECT_EQ(run("save_export", {{"filename", ".."}, {"contents", ""}}).body, "invalid filename");
  EXPECT_EQ(run("save_binary", {{"filename", ""}, {"dataBase64", "*"}}).body, "Invalid symbol 42, offset 0.");
}

// The injected clock shows expiry is judged against notAfter inclusively: exactly at notAfter is
// not expired, one second later is.
TEST(FileCommandsRegistration, CertCommandsAnswerJsonAndReadTheClock) {
  certs::testing::CertSpec spec;
  spec.not_before = 1709251200;
  spec.not_after = 1731672000;
  const auto cert = certs::testing::make_cert(spec);
  AppState state = AppState::create();
  for (const auto& [now, expired] :
       std::vector<std::pair<std::int64_t, bool>>{{1731672000, false}, {1731672001, true}}) {
    SCOPED_TRACE(now);
    CommandTable table;
    FileCommandServices services;
    // Captured by value, so each loop pass registers a clock fixed at that pass's time.
    services.clock = [now = now] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); };
    register_file_commands(table, services);
    std::string text = json{{"pem", cert.pem}}.dump();
    CommandArgs parsed("cert_inspect", text);
    auto body = table.prepare(*table.find("cert_inspect"), parsed);
    ASSERT_TRUE(body.ok());
    const Reply r = body.value()(state);
    ASSERT_TRUE(r.ok) << r.body;
    const auto summary = json::parse(r.body);
    EXPECT_EQ(summary["expired"], expired);
    EXPECT_EQ(summary["notAfter"], "Nov 15 12:00:00 2024 +00:00");

    std::string conv = json{
        {"certificate", cert.pem},
        {"privateKey", ""},
        {"chain", ""},
        {"passphrase", ""},
        {"target", "der"}}.dump();
    CommandArgs conv_args("cert_convert", conv);
    auto conv_body = table.prepare(*table.find("cert_convert"), conv_args);
    ASSERT_TRUE(conv_body.ok());
    const Reply c = conv_body.value()(state);
    ASSERT_TRUE(c.ok) << c.body;
    // Converting to "der" answers with the extension and the certificate's DER bytes in base64.
    EXPECT_EQ(c.body, "{\"extension\":\"der\",\"dataBase64\":\"" + base64_encode(cert.der) + "\"}");
  }
}

}  // namespace
}  // namespace tarnwell::app
