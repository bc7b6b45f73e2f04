/*
 * Decides which start may run on a data folder. A lexically normalised path comparison chooses
 * whether the session bus is asked. acquire_instance_lock makes the private folder, opens its lock
 * file with checks on file type and mode, and takes a non-blocking exclusive flock. The returned
 * InstanceLock owns the descriptor, so the hold lasts as long as that object or the process.
 */
#include "app/shell/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "config/app_config.h"
#include "core/base/private_dir.h"

namespace tarnwell::app {
namespace {

constexpr mode_t kFileMode = 0600;

std::filesystem::path normalised(const std::filesystem::path& p) {
  // Example: "/a/./b/" becomes "/a/b/" here, whose filename is empty, so the next step trims it to
  // "/a/b"; the root "/" is left as it is.
  std::filesystem::path n = p.lexically_normal();
  // "/a/b/" and "/a/b" name one folder.
  if (!n.has_filename() && n.has_parent_path() && n != n.root_path()) n = n.parent_path();
  return n;
}

InstanceLockError io_failure(StoreError error) { return {InstanceLockError::Kind::kIo, std::move(error)}; }

}  // namespace

std::filesystem::path default_data_dir(const std::filesystem::path& home) {
  return home / ".local" / "share" / std::string(config::kIdentifier);
}

bool asks_session_bus(bool automation, const std::filesystem::path& data_dir,
                      const std::filesystem::path& default_dir) {
  // An empty path on either side answers false, rather than letting two empty paths compare equal.
  if (automation || data_dir.empty() || default_dir.empty()) return false;
  return normalised(data_dir) == normalised(default_dir);
}

std::string InstanceLockError::message() const {
  return kind == Kind::kHeld ? std::string(kAlreadyRunning) : io.message();
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

// Closes its own descriptor before taking the other's, and leaves the other at -1 so its
// destructor closes nothing; a self-move changes nothing.
InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

Result<InstanceLock, InstanceLockError> acquire_instance_lock(const std::filesystem::path& dir) {
  // The folder is made private before the file inside it is opened.
  if (auto made = make_private_dir(dir); !made) return fail(io_failure(std::move(made).error()));
  const std::filesystem::path file = dir / kInstanceLockFileName;
  // O_NONBLOCK: a FIFO left at the name must not hold the start up before it is refused.
  const int fd =
      ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kFileMode);
  if (fd < 0) return fail(io_failure(StoreError::io_errno(errno)));
  InstanceLock lock(fd);  // closes the descriptor on every early return below
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(io_failure(StoreError::io_errno(errno)));
  // A directory, socket or FIFO at the name is an io error, not kHeld.
  if (!S_ISREG(st.st_mode)) {
    return fail(io_failure(StoreError::io(EINVAL, file.string() + " is not a regular file")));
  }
  // Only a mode that differs is rewritten, for example 0644 becomes 0600. The mask 07777 keeps the
  // permission and special bits and drops the file-type bits.
  if ((st.st_mode & 07777) != kFileMode && ::fchmod(fd, kFileMode) != 0) {
    return fail(io_failure(StoreError::io_errno(errno)));
  }
  int rc = 0;
  // Retried only when a signal interrupts the call; with LOCK_NB any other failure returns at
  // once.
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // EWOULDBLOCK means another open file description holds the lock. It is reported as kHeld with
    // an empty io error, and message() then gives kAlreadyRunning.
    if (errno == EWOULDBLOCK) return fail(InstanceLockError{InstanceLockError::Kind::kHeld, {}});
    return fail(io_failure(StoreError::io_errno(errno)));
  }
  return lock;
}

}  // namespace tarnwell::app
