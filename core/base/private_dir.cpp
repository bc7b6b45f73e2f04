/*
 * Creates a data folder path component by component with owner-only mode, then checks that the
 * final path is a folder and forces its mode to 0700. The function is called the same way by every
 * caller that needs the folder, and repeated calls succeed because an existing component is
 * accepted.
 */
#include "core/base/private_dir.h"

#include <sys/stat.h>

#include <cerrno>

namespace tarnwell {

Status<StoreError> make_private_dir(const std::filesystem::path& dir) {
  std::filesystem::path partial;
  // Iterating the path yields one component at a time, so `partial` grows from "/" to "/home" to
  // "/home/u" and so on. EEXIST is tolerated, which leaves existing parents as they are, including
  // their mode.
  for (const auto& part : dir) {
    partial /= part;
    if (::mkdir(partial.c_str(), kPrivateDirMode) != 0 && errno != EEXIST) return fail(StoreError::io_errno(errno));
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return fail(StoreError::io_errno(errno));
  if (!S_ISDIR(st.st_mode)) return fail(StoreError::io_errno(ENOTDIR));
  // The comparison covers all permission bits, including setuid, setgid and sticky, so any of
  // those bits also triggers the chmod back to exactly 0700.
  if ((st.st_mode & 07777) != kPrivateDirMode && ::chmod(dir.c_str(), kPrivateDirMode) != 0) {
    return fail(StoreError::io_errno(errno));
  }
  return {};
}

}  // namespace tarnwell
