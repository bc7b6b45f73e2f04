// Saving files into the user's Downloads folder.
//
// The folder is a platform service behind `DownloadsFolder`: on Linux it is
// `XDG_DOWNLOAD_DIR` from `$XDG_CONFIG_HOME/user-dirs.dirs` (`~/.config` when
// XDG_CONFIG_HOME is unset or not absolute; "$HOME" in the value expanded), else the
// home folder's "Downloads". The folder is never created.
//
// A save keeps only the last component of the name the page sends ("/" separates;
// trailing "/" and "." components are dropped first; nothing left, or "..", is refused
// with "invalid filename"), so a name can never leave the folder. The bytes are written
// without ever following or truncating what is at the name:
//   - a name that exists and is not a regular file (symlink, FIFO, directory, device; by
//     lstat) is refused with the system's error text;
//   - the bytes go into a new temporary file in the same folder (mode 0600, O_EXCL |
//     O_NOFOLLOW), fully written (short writes retried), flushed to disk, closed, then
//     renamed over the name; on any failure the temporary file is removed, the older
//     file stays whole, and the answer is the system's error text
//     ("{description} (os error {n})").
//
// Thread-safety: the folder resolvers hold no mutable state; `save_to_downloads` may run
// on any thread (concurrent saves under one name: the last rename wins, each file whole).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace tarnwell::app {

// Where saved files go. Error: "unknown path" when there is no home folder.
class DownloadsFolder {
 public:
  virtual ~DownloadsFolder() = default;
  [[nodiscard]] virtual Result<std::filesystem::path, std::string> folder() const = 0;
};

// The Linux rule above, reading the environment, the password database (for the home
// folder when HOME is unset or empty) and user-dirs.dirs at every call.
class XdgDownloadsFolder final : public DownloadsFolder {
 public:
  [[nodiscard]] Result<std::filesystem::path, std::string> folder() const override;
};

// A fixed folder (tests).
class FixedDownloadsFolder final : public DownloadsFolder {
 public:
  explicit FixedDownloadsFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}
  [[nodiscard]] Result<std::filesystem::path, std::string> folder() const override { return dir_; }

 private:
  std::filesystem::path dir_;
};

// The download folder named by the text of a user-dirs.dirs file, or an empty path when
// the text names none (the last valid XDG_DOWNLOAD_DIR line wins; values are "$HOME/…",
// "$HOME" or absolute, double-quoted, backslash escapes allowed).
[[nodiscard]] std::filesystem::path xdg_download_dir_from(std::string_view user_dirs,
                                                          const std::filesystem::path& home);

// The file name kept from the page's `filename`, or "invalid filename".
[[nodiscard]] Result<std::string, std::string> download_file_name(std::string_view filename);

// The system calls of a save that can fail part-way, so tests can inject faults.
class FileWriteCalls {
 public:
  virtual ~FileWriteCalls() = default;
  // As write(2), fsync(2) and rename(2): -1 with errno set on failure.
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
};

// The real calls.
class PosixFileWriteCalls final : public FileWriteCalls {
 public:
  ssize_t write(int fd, const void* data, std::size_t size) override;
  int fsync(int fd) override;
  int rename(const char* from, const char* to) override;
};

// "{strerror} (os error {n})".
[[nodiscard]] std::string system_error_text(int err);

// Writes `bytes` as `name` (an already checked file name) inside `folder` as described
// above. Error: the system's error text, or "file name contained an unexpected NUL byte".
[[nodiscard]] Status<std::string> write_file_replacing(const std::filesystem::path& folder,
                                                       std::string_view name,
                                                       std::span<const std::uint8_t> bytes,
                                                       FileWriteCalls& calls);

// The whole save: file name, folder, write. Answers the written file's full path (bytes
// that are not UTF-8 shown as U+FFFD) or the error sentence.
[[nodiscard]] Result<std::string, std::string> save_to_downloads(const DownloadsFolder& downloads,
                                                                 std::string_view filename,
                                                                 std::span<const std::uint8_t> bytes,
                                                                 FileWriteCalls& calls);

}  // namespace tarnwell::app
