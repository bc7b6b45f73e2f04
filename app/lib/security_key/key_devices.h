// Where security keys come from: the platform seam of the FIDO2 layer.
//
// A `SecurityKeyDevices` lists the attached FIDO devices by path and opens one of them
// on a libfido2 handle. The program uses the USB one (libfido2's HID enumeration, which
// keeps only devices of the FIDO usage page 0xF1D0); tests attach software
// authenticators through libfido2's I/O hooks, so every request still runs through
// libfido2's own CTAPHID and CTAP2 code.
//
// Thread-safety: implementations are immutable after construction; both calls may run
// on any thread at once (each call works on its own handle).
#pragma once

#include <memory>
#include <string>
#include <vector>

struct fido_dev;

namespace tarnwell::app {

class SecurityKeyDevices {
 public:
  virtual ~SecurityKeyDevices() = default;

  // The paths of the attached FIDO devices, in the order the system lists them. Empty
  // when there is none or when the device layer cannot be enumerated at all.
  [[nodiscard]] virtual std::vector<std::string> list() const = 0;

  // Opens the device at `path` on `dev` (fresh from fido_dev_new, not yet opened) and
  // answers libfido2's result code (FIDO_OK on success).
  [[nodiscard]] virtual int open(fido_dev* dev, const std::string& path) const = 0;
};

// The program's source: USB HID devices as libfido2 enumerates them (at most 64).
[[nodiscard]] std::shared_ptr<const SecurityKeyDevices> usb_security_key_devices();

}  // namespace tarnwell::app
