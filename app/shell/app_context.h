// What the window shell builds the application from: configuration, package
// information, the embedded front end and the default window icon. Built once at
// start-up on a thread of its own with an 8 MiB stack, then read-only.
#pragma once

#include <span>
#include <string>

#include "app/shell/asset_table.h"
#include "core/base/result.h"

namespace tarnwell::app {

struct WindowSettings {
  std::string label;
  std::string page;
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool resizable = true;
  // Our shell does nothing of its own with files dropped on the window: a drop reaches
  // the page as an ordinary drag-and-drop event.
  bool shell_file_drop = false;
};

struct PackageInfo {
  std::string name;
  std::string version;
  std::string description;
  std::string package_name;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  WindowSettings window;
  std::string content_security_policy;
  std::string dev_server_url;
  std::string frontend_dist;
};

struct AppContext {
  AppConfig config;
  PackageInfo package;
  AssetTable assets;
  // A PNG of the default window icon (32 × 32 RGBA); empty when the build has none.
  std::span<const unsigned char> default_icon_png;
};

// Fills the records from the constants in config/app_config.h.
[[nodiscard]] AppContext build_context(AssetTable assets);

// Runs `build_context` on a new thread with an 8 MiB stack and waits for it. Fails with
// the message to print: "unable to create thread with 8MiB stack: …" or
// "failed to join thread: …". A failure inside the thread prints its own line and
// exits with status 101.
[[nodiscard]] Result<AppContext, std::string> build_context_on_thread(AssetTable assets);

// The default window icon compiled into this program (generated at build time).
std::span<const unsigned char> embedded_default_icon();

}  // namespace tarnwell::app
