/*
 * Resolves the per-user data folder: an absolute XDG_DATA_HOME wins, otherwise the home folder
 * from HOME or the password database, joined with the bundle identifier.
 */
#include "app/lib/db/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tarnwell::app {

std::filesystem::path user_home_dir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no fixed limit; a 16384-byte buffer is then used for getpwuid_r.
  if (size <= 0) size = 16384;
  std::vector<char> buf(static_cast<std::size_t>(size));
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr && found->pw_dir != nullptr &&
      found->pw_dir[0] != '\0') {
    return found->pw_dir;
  }
  return {};
}

Result<std::filesystem::path, std::string> XdgDataDirResolver::app_data_dir() const {
  // A relative XDG_DATA_HOME is ignored and falls through to the home-folder rule.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
    std::filesystem::path p(xdg);
    if (p.is_absolute()) return p / kBundleIdentifier;
  }
  const std::filesystem::path home = user_home_dir();
  if (home.empty() || !home.is_absolute()) return fail(std::string("unknown path"));
  return home / ".local" / "share" / kBundleIdentifier;
}

}  // namespace tarnwell::app
