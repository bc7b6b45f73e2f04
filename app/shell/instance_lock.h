// One running program per data folder.
//
// Where the session bus is there, the first program owns the application id and a
// second start only asks it to bring its window forward (the window shell does that).
// Where it is not, or for a data folder other than the default one, an exclusive lock
// on a file in the data folder decides: it is taken before anything opens the database
// and held for the life of the process. The kernel drops it with the process, so a
// crash or a kill leaves nothing to clean up.
#pragma once

#include <filesystem>
#include <string>

#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell::app {

inline constexpr const char* kInstanceLockFileName = "tarnwell.lock";
inline constexpr const char* kAlreadyRunning = "Tarnwell is already running with this data folder";

// The data folder a user's start gets when nothing chooses another: the home folder's
// ".local/share" joined with the application id.
[[nodiscard]] std::filesystem::path default_data_dir(const std::filesystem::path& home);

// Whether this start asks the session bus for the one application id: only a start a
// person makes (not one driven for automation) on the default data folder. One id
// stands for one data folder, so a start on another folder is left to the lock alone
// and runs beside a program that uses the default one. Paths compare after lexical
// normalisation (so "/home/a/.local/share/" as `XDG_DATA_HOME` is the default).
[[nodiscard]] bool asks_session_bus(bool automation, const std::filesystem::path& data_dir,
                                    const std::filesystem::path& default_dir);

struct InstanceLockError {
  enum class Kind {
    kHeld,  // another program holds the lock on this data folder
    kIo,    // the folder or the lock file could not be made or opened
  };
  Kind kind = Kind::kIo;
  StoreError io;  // for kIo

  // kHeld: kAlreadyRunning; kIo: the store's "io error: …" sentence.
  [[nodiscard]] std::string message() const;
};

// The held lock; moving it moves the hold. Dropping it (or the process ending)
// releases it.
class InstanceLock {
 public:
  InstanceLock() = default;
  explicit InstanceLock(int fd) : fd_(fd) {}
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  [[nodiscard]] bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Creates `dir` (and missing parents) with mode 0700 and sets the folder itself to
// 0700 as the database setup does, then opens or creates `dir`/tarnwell.lock (mode
// 0600; never through a symbolic link; anything but a regular file there is refused)
// and takes an exclusive lock on it without waiting. The descriptor is closed on
// exec, so no program this one starts keeps the lock. Thread-safe.
[[nodiscard]] Result<InstanceLock, InstanceLockError> acquire_instance_lock(const std::filesystem::path& dir);

}  // namespace tarnwell::app
