// Where the application keeps its data: `$XDG_DATA_HOME` when it is set to an absolute
// path, else the home folder's ".local/share", joined with "com.kelmora.tarnwell".
// Behind a small interface so tests and other platforms can supply their own.
//
// Thread-safety: the resolvers hold no mutable state.
#pragma once

#include <filesystem>
#include <string>

#include "core/base/result.h"

namespace tarnwell::app {

inline constexpr const char* kBundleIdentifier = "com.kelmora.tarnwell";
inline constexpr const char* kDatabaseFileName = "tarnwell.db";

// The user's home folder: "HOME" when it is set and not empty, else the current user's
// entry in the password database; empty when neither gives one.
[[nodiscard]] std::filesystem::path user_home_dir();

class DataDirResolver {
 public:
  virtual ~DataDirResolver() = default;
  // The application data folder; the error sentence is "unknown path" when no home
  // folder can be determined.
  [[nodiscard]] virtual Result<std::filesystem::path, std::string> app_data_dir() const = 0;
};

// The Linux rule above, reading the environment (and the password database for the
// home folder when HOME is unset).
class XdgDataDirResolver final : public DataDirResolver {
 public:
  [[nodiscard]] Result<std::filesystem::path, std::string> app_data_dir() const override;
};

// A fixed folder (tests).
class FixedDataDirResolver final : public DataDirResolver {
 public:
  explicit FixedDataDirResolver(std::filesystem::path dir) : dir_(std::move(dir)) {}
  [[nodiscard]] Result<std::filesystem::path, std::string> app_data_dir() const override { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace tarnwell::app
