// tarnwell-test-server: the stand-in vault server as a process, for end-to-end tests.
//
//   tarnwell-test-server [--port N] [--policies JSON] [--access-token-seconds N]
//                        [--sso-domain DOMAIN [--sso-provider NAME] [--sso-required]]
//                        [--control]
//
// Listens on 127.0.0.1:N (0, the default, picks a free port) and prints one line
// "listening on http://127.0.0.1:<port>" on standard output once it accepts
// connections. Runs until SIGINT or SIGTERM.
//   --policies JSON           server-wide policies sent by prelogin and GET /me
//   --access-token-seconds N  lifetime of access tokens (default 900)
//   --sso-domain DOMAIN       single sign-on is enabled for addresses @DOMAIN; those
//                             accounts belong to one organisation
//   --sso-provider NAME       provider name reported for it (default "okta")
//   --sso-required            the organisation requires single sign-on
//   --control                 serve "POST /__control/<operation>", the test helpers
//                             over HTTP (tests/server/control.h)
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/server/stand_in_server.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void on_signal(int /*signal*/) { g_stop = 1; }

int usage(const std::string& why) {
  std::cerr << "tarnwell-test-server: " << why << "\n"
            << "usage: tarnwell-test-server [--port N] [--policies JSON] [--access-token-seconds N]\n"
            << "       [--sso-domain DOMAIN [--sso-provider NAME] [--sso-required]] [--control]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using tarnwell::test_server::StandInServer;
  long port = 0;
  long token_seconds = -1;
  std::string policies;
  std::string sso_domain;
  std::string sso_provider = "okta";
  bool sso_required = false;
  bool control = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--port" || arg == "--access-token-seconds") {
      const char* text = value();
      char* end = nullptr;
      const long n = text == nullptr ? -1 : std::strtol(text, &end, 10);
      if (text == nullptr || *end != '\0' || n < 0 || (arg == "--port" && n > 65535)) {
        return usage("bad value for " + arg);
      }
      (arg == "--port" ? port : token_seconds) = n;
    } else if (arg == "--policies") {
      const char* text = value();
      if (text == nullptr || !nlohmann::json::accept(text)) return usage("--policies needs a JSON value");
      policies = text;
    } else if (arg == "--sso-domain" || arg == "--sso-provider") {
      const char* text = value();
      if (text == nullptr) return usage(arg + " needs a value");
      (arg == "--sso-domain" ? sso_domain : sso_provider) = text;
    } else if (arg == "--sso-required") {
      sso_required = true;
    } else if (arg == "--control") {
      control = true;
    } else {
      return usage("unknown option " + arg);
    }
  }

  StandInServer server;
  if (control) server.enable_control_routes();
  if (!policies.empty()) server.set_policies(nlohmann::json::parse(policies));
  if (token_seconds >= 0) server.set_access_token_lifetime(std::chrono::seconds(token_seconds));
  if (!sso_domain.empty()) {
    const auto tenant = server.add_tenant(sso_domain);
    server.set_sso_domain(sso_domain, {true, sso_required, sso_provider, tenant});
  }

  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  if (!server.start(static_cast<std::uint16_t>(port))) {
    std::cerr << "tarnwell-test-server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << "listening on " << server.base_url() << std::endl;
  while (g_stop == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.stop();
  return 0;
}
