/*
 * Serves the device-approval commands, and each function holds the state lock throughout.
 * pending_devices filters the session's current device list down to the waiting devices, and
 * write_pending_devices turns that list into the JSON the page reads. approve_device looks the
 * device up again by id and decodes its base64 public key. When the page passed a fingerprint, it
 * compares that with the key's own. It then seals the vault key to that key and posts the sealed
 * copy. revoke_device only forwards the deletion.
 */
#include "app/lib/commands/account/devices.h"

#include <nlohmann/json.hpp>

#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"
#include "core/crypto/fingerprint.h"
#include "core/crypto/sealed_box.h"

namespace tarnwell::app {

namespace {

// The fingerprint of a listed key, or "" when it is absent or not 32 bytes of base64.
std::string listed_fingerprint(const WireDevice& device) {
  // A device without a listed key still appears, with an empty fingerprint.
  if (!device.publicKey) return "";
  auto key = base64_decode(*device.publicKey);
  if (!key) return "";
  auto fp = key_fingerprint(*key);
  // Every failure ends in an empty string rather than an error, so one bad key never hides the
  // other waiting devices.
  return fp ? std::move(fp).value() : std::string();
}

}  // namespace

std::string device_key_changed_error() { return "that device's key changed; compare the fingerprint again"; }

std::vector<PendingDevice> pending_devices(const AppState& state) {
  auto guard = lock_state(state);
  std::vector<PendingDevice> out;
  if (!guard->session) return out;
  auto listed = guard->session->list_devices();
  if (!listed) return out;
  for (const WireDevice& d : *listed) {
    // Approved devices are skipped, and the rest keep the order the server listed them in.
    if (d.approved) continue;
    out.push_back(PendingDevice{d.id, d.name, listed_fingerprint(d)});
  }
  return out;
}

std::string write_pending_devices(const std::vector<PendingDevice>& devices) {
  // ordered_json keeps insertion order, so each row reads id, name, fingerprint. An empty input
  // gives an empty array.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PendingDevice& d : devices) {
    nlohmann::ordered_json row;
    row["id"] = d.id;
    row["name"] = d.name;
    row["fingerprint"] = d.fingerprint;
    list.push_back(std::move(row));
  }
  return to_compact_json(list);
}

Status<std::string> approve_device(const AppState& state, std::string_view device_id,
                                   const std::optional<std::string>& fingerprint) {
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  // The vault must be unlocked because the vault key itself is what gets sealed to the new device.
  if (!inner.keys) return fail(std::string("unlock your vault first"));
  if (!inner.session) return fail(std::string("not connected to a server"));
  ApiClient& session = *inner.session;

  auto listed = session.list_devices();
  if (!listed) return fail(listed.error().message());
  const WireDevice* device = nullptr;
  for (const WireDevice& d : *listed) {
    // The id must match exactly, and the first match ends the search.
    if (d.id == device_id) {
      device = &d;
      break;
    }
  }
  if (device == nullptr) return fail(std::string("that device is no longer waiting for approval"));
  if (!device->publicKey || device->publicKey->empty()) return fail(std::string("that device has no key"));
  auto key = base64_decode(*device->publicKey);
  if (!key) return fail(key.error().message());
  if (fingerprint) {
    // A key of another length cannot be sealed to; the sealing below says so.
    if (auto listed_fp = key_fingerprint(*key); listed_fp && *listed_fp != *fingerprint) {
      return fail(device_key_changed_error());
    }
  }
  // The vault key is sealed with the device's public key, so only the matching private key opens
  // the sealed copy. A key libsodium refuses stops here with its message.
  auto sealed = seal_to_public_key(*key, inner.keys->vault_key);
  if (!sealed) return fail(sealed.error().message());
  // Only a successful POST answers success. Nothing is written locally on either path.
  if (auto s = session.approve_device(device_id, *sealed); !s) return fail(s.error().message());
  return {};
}

Status<std::string> revoke_device(const AppState& state, std::string_view device_id) {
  auto guard = lock_state(state);
  if (!guard->session) return fail(std::string("not connected to a server"));
  // Revoking needs only a session, not an unlocked vault.
  if (auto s = guard->session->revoke_device(device_id); !s) return fail(s.error().message());
  return {};
}

}  // namespace tarnwell::app
