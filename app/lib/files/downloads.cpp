/*
 * Finds the user's download folder and saves bytes there under a single file name. The folder
 * comes from the last valid XDG_DOWNLOAD_DIR line of user-dirs.dirs, else the home folder's
 * Downloads. A save keeps the last component of the name and uses lstat to require a missing or
 * regular-file target. It writes a uniquely named temporary file in the same folder through
 * FileWriteCalls and renames it over the target. TempFile unlinks the temporary file on every path
 * that stops short of the rename.
 */
#include "app/lib/files/downloads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/lib/db/data_dir.h"
#include "core/codec/unicode.h"
#include "core/crypto/random.h"

namespace tarnwell::app {
namespace {

// Only the first 64 KiB of user-dirs.dirs are read; anything after that is ignored.
constexpr std::size_t kUserDirsMaxBytes = 1 << 16;

std::string_view trim_spaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of one `XDG_DOWNLOAD_DIR="…"` line, or an empty path when the line is not one.
std::filesystem::path download_line_value(std::string_view line, const std::filesystem::path& home) {
  constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR";
  line = trim_spaces(line);
  // The key must begin the trimmed line, and only spaces or tabs may follow it before "=", so
  // "XDG_DOWNLOAD_DIRX=" is rejected.
  if (line.substr(0, kKey.size()) != kKey) return {};
  line = trim_spaces(line.substr(kKey.size()));
  if (line.empty() || line.front() != '=') return {};
  line = trim_spaces(line.substr(1));
  if (line.empty() || line.front() != '"') return {};
  line.remove_prefix(1);
  std::string value;
  bool closed = false;
  // A backslash takes the next character literally, so \" keeps a quote; text after the closing
  // quote is ignored.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      value.push_back(line[++i]);
    } else if (line[i] == '"') {
      closed = true;
      break;
    } else {
      value.push_back(line[i]);
    }
  }
  if (!closed) return {};
  std::filesystem::path dir;
  constexpr std::string_view kHome = "$HOME";
  // "$HOME" is expanded only when alone or followed by "/": with home /home/u, "$HOME/Down" gives
  // /home/u/Down. "$HOMEX" and relative values give an empty path.
  if (std::string_view(value).substr(0, kHome.size()) == kHome &&
      (value.size() == kHome.size() || value[kHome.size()] == '/')) {
    if (home.empty()) return {};
    dir = home.string() + value.substr(kHome.size());
  } else if (!value.empty() && value.front() == '/') {
    dir = value;
  } else {
    return {};
  }
  std::string text = dir.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string read_small_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(kUserDirsMaxBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// Removes the temporary file unless it was renamed into place.
class TempFile final {
 public:
  TempFile() = default;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // Creates a fresh file in `folder`; the system's errno on failure.
  int create(const std::filesystem::path& folder) {
    // Up to 16 random names are tried, and only EEXIST leads to another try. O_EXCL with
    // O_NOFOLLOW refuses any existing entry, a symlink included.
    for (int attempt = 0; attempt < 16; ++attempt) {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, ".tarnwell-%016llx.tmp",
                    static_cast<unsigned long long>(random_u64()));
      std::string path = (folder / suffix).string();
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0) {
        fd_ = fd;
        path_ = std::move(path);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  [[nodiscard]] int fd() const { return fd_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  // Closes the descriptor; the system's errno on failure.
  int close() {
    // fd_ is cleared before closing, so the destructor never closes the descriptor again, even
    // when close fails.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  // Called after a successful rename: the path now names the saved file, which the destructor must
  // not unlink.
  void renamed() { path_.clear(); }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace

std::filesystem::path xdg_download_dir_from(std::string_view user_dirs, const std::filesystem::path& home) {
  std::filesystem::path found;
  std::size_t pos = 0;
  // A final line without a newline is still read, and each later valid line replaces the one found
  // before.
  while (pos < user_dirs.size()) {
    std::size_t eol = user_dirs.find('\n', pos);
    if (eol == std::string_view::npos) eol = user_dirs.size();
    const std::string_view line = user_dirs.substr(pos, eol - pos);
    pos = eol + 1;
    if (auto dir = download_line_value(line, home); !dir.empty()) found = std::move(dir);
  }
  return found;
}

Result<std::filesystem::path, std::string> XdgDownloadsFolder::folder() const {
  const std::filesystem::path home = user_home_dir();
  if (home.empty()) return fail(std::string("unknown path"));
  std::filesystem::path config = home / ".config";
  // A relative XDG_CONFIG_HOME is ignored. A missing or unreadable user-dirs.dirs reads as empty
  // text and falls back to home/Downloads.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') config = xdg;
  if (auto dir = xdg_download_dir_from(read_small_file(config / "user-dirs.dirs"), home); !dir.empty())
    return dir;
  return home / "Downloads";
}

Result<std::string, std::string> download_file_name(std::string_view filename) {
  // Drop trailing "/" and "." components, then keep what follows the last "/".
  while (!filename.empty()) {
    if (filename.back() == '/') {
      filename.remove_suffix(1);
    } else if (filename == "." || (filename.size() >= 2 && filename.substr(filename.size() - 2) == "/.")) {
      filename.remove_suffix(1);
    } else {
      break;
    }
  }
  const std::size_t slash = filename.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? filename : filename.substr(slash + 1);
  // For "a/b/./" the loop leaves "a/b" and the name is "b"; ".", "/" and "x/.." end as "" or ".."
  // and are refused.
  if (name.empty() || name == "..") return fail(std::string("invalid filename"));
  return std::string(name);
}

ssize_t PosixFileWriteCalls::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
int PosixFileWriteCalls::fsync(int fd) { return ::fsync(fd); }
int PosixFileWriteCalls::rename(const char* from, const char* to) { return ::rename(from, to); }

std::string system_error_text(int err) {
  char buf[256];
  // GNU strerror_r returns the text (maybe not in buf).
  const char* text = strerror_r(err, buf, sizeof buf);
  return std::string(text) + " (os error " + std::to_string(err) + ")";
}

Status<std::string> write_file_replacing(const std::filesystem::path& folder, std::string_view name,
                                         std::span<const std::uint8_t> bytes, FileWriteCalls& calls) {
  // A NUL would cut the name short at the system call, so it is refused before any path is built.
  if (name.find('\0') != std::string_view::npos)
    return fail(std::string("file name contained an unexpected NUL byte"));
  const std::string target = (folder / std::string(name)).string();

  struct stat st {};
  // lstat does not follow links, so a symlink at the name is refused as ELOOP rather than written
  // through; ENOENT is the normal case of a new file.
  if (::lstat(target.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) return fail(system_error_text(ELOOP));
    if (S_ISDIR(st.st_mode)) return fail(system_error_text(EISDIR));
    if (!S_ISREG(st.st_mode)) return fail(system_error_text(EEXIST));
  } else if (errno != ENOENT) {
    return fail(system_error_text(errno));
  }

  TempFile tmp;
  if (const int err = tmp.create(folder); err != 0) return fail(system_error_text(err));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls.write(tmp.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(system_error_text(errno));
    }
    // A zero-byte write would loop forever, so it ends the save as EIO; EINTR retries the same
    // chunk.
    if (n == 0) return fail(system_error_text(EIO));
    done += static_cast<std::size_t>(n);
  }
  // The bytes reach the disk before the rename makes them visible under the name.
  if (calls.fsync(tmp.fd()) != 0) return fail(system_error_text(errno));
  if (const int err = tmp.close(); err != 0) return fail(system_error_text(err));
  // The temporary file is in the same folder, so rename replaces the target in one step; on
  // failure TempFile unlinks it.
  if (calls.rename(tmp.path().c_str(), target.c_str()) != 0) return fail(system_error_text(errno));
  tmp.renamed();
  return {};
}

Result<std::string, std::string> save_to_downloads(const DownloadsFolder& downloads,
                                                   std::string_view filename,
                                                   std::span<const std::uint8_t> bytes,
                                                   FileWriteCalls& calls) {
  auto name = download_file_name(filename);
  if (!name) return fail(std::move(name).error());
  auto folder = downloads.folder();
  if (!folder) return fail(std::move(folder).error());
  TW_TRY(write_file_replacing(folder.value(), name.value(), bytes, calls));
  return utf8_lossy((folder.value() / name.value()).string());
}

}  // namespace tarnwell::app
