// Installs the file and certificate commands in the command table: save_export and
// save_binary (write into the Downloads folder), cert_inspect and cert_convert. None of
// them takes the state lock, records activity or needs an unlocked vault.
#pragma once

#include <memory>

#include "app/lib/dispatch/command_table.h"
#include "app/lib/files/downloads.h"
#include "app/lib/items/single_items.h"

namespace tarnwell::app {

// The platform services the commands use; tests pass fakes.
struct FileCommandServices {
  std::shared_ptr<const DownloadsFolder> downloads = std::make_shared<XdgDownloadsFolder>();
  std::shared_ptr<FileWriteCalls> write_calls = std::make_shared<PosixFileWriteCalls>();
  WallClock clock = system_wall_clock();  // cert_inspect's "now"
};

void register_file_commands(CommandTable& table, FileCommandServices services = {});

}  // namespace tarnwell::app
