// The approving side of device access: pending_devices, approve_device, revoke_device.
//
// All three hold the state lock from start to end, their server calls included, and
// use the session client with the access token it holds at that moment (no stored
// tokens loaded, no refresh, no retry). None writes to the state or the database.
//
// pending_devices: never an error; no session or any failure of GET "/devices" gives
// an empty list. Each waiting (not approved) device, in the server's order, as
// {"id","name","fingerprint"}: the fingerprint of its public key
// (core/crypto/fingerprint.h), or "" when it has no key of 32 bytes in base64.
//
// approve_device: "unlock your vault first", "not connected to a server"; then the
// device as GET "/devices" lists it NOW ("that device is no longer waiting for
// approval", "that device has no key", the base64 decoder's message). When the page
// passes the fingerprint it showed, the listed key must still have it, or the approval
// is refused with "that device's key changed; compare the fingerprint again": the
// server cannot swap the key between the display and the approval. Then the vault key
// sealed to that key ("invalid input: …" for a key libsodium refuses) and POST
// "/devices/{id}/approve".
//
// revoke_device: "not connected to a server"; DELETE "/devices/{id}".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/state/app_state.h"
#include "core/base/result.h"

namespace tarnwell::app {

struct PendingDevice {
  std::string id;
  std::string name;
  std::string fingerprint;
  bool operator==(const PendingDevice&) const = default;
};

[[nodiscard]] std::vector<PendingDevice> pending_devices(const AppState& state);

// The answer of pending_devices: a JSON array of {"id","name","fingerprint"}.
[[nodiscard]] std::string write_pending_devices(const std::vector<PendingDevice>& devices);

// "that device's key changed; compare the fingerprint again"
[[nodiscard]] std::string device_key_changed_error();

[[nodiscard]] Status<std::string> approve_device(const AppState& state, std::string_view device_id,
                                                 const std::optional<std::string>& fingerprint);

[[nodiscard]] Status<std::string> revoke_device(const AppState& state, std::string_view device_id);

}  // namespace tarnwell::app
