// The security-key source of end-to-end tests: one device reached over a Unix stream
// socket, whose peer (a software authenticator of the test harness) receives libfido2's
// 64-byte HID reports as they are and answers with 64-byte reports. This side only
// relays reports; the CTAPHID framing and every CTAP2 request stay libfido2's, so a
// test key takes the same path as a USB key.
//
// The program uses it only in `--automation` mode and only when the environment names
// a socket (kTestSecurityKeySocketEnv); otherwise it looks for USB keys.
//
// Thread-safety: immutable; each opened device has its own connection.
#pragma once

#include <memory>
#include <string>

#include "app/lib/security_key/key_devices.h"

namespace tarnwell::app {

inline constexpr const char* kTestSecurityKeySocketEnv = "TARNWELL_TEST_SECURITY_KEY_SOCKET";

// The device is listed while `socket_path` names a socket.
[[nodiscard]] std::shared_ptr<const SecurityKeyDevices> socket_security_key_devices(std::string socket_path);

// The program's choice: the socket source when `automation` is on and the environment
// names a socket, else USB.
[[nodiscard]] std::shared_ptr<const SecurityKeyDevices> program_security_key_devices(bool automation);

}  // namespace tarnwell::app
