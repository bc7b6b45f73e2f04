// Opens a web address in the user's browser.
//
// `SystemBrowserLauncher` runs the platform's opener (xdg-open) with an argument
// vector, never through a shell, and reaps the child on a small detached thread so
// no zombie is left. Thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace tarnwell::app {

class BrowserLauncher {
 public:
  virtual ~BrowserLauncher() = default;
  // Starts the browser on `url`; false when the opener could not be started.
  virtual bool open(std::string_view url) = 0;
};

class SystemBrowserLauncher final : public BrowserLauncher {
 public:
  // `program` is looked up on PATH; tests point it at a script of their own.
  explicit SystemBrowserLauncher(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool open(std::string_view url) override;

 private:
  std::string program_;
};

}  // namespace tarnwell::app
