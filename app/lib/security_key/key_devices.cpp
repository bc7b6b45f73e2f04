/*
 * Supplies the USB implementation of SecurityKeyDevices as one shared immutable instance. list
 * enumerates devices through libfido2 and keeps their paths, and open passes a path to
 * fido_dev_open.
 */
#include "app/lib/security_key/key_devices.h"

#include <fido.h>

#include <cstddef>

namespace tarnwell::app {

namespace {

constexpr std::size_t kMaxDevices = 64;

class UsbSecurityKeyDevices final : public SecurityKeyDevices {
 public:
  [[nodiscard]] std::vector<std::string> list() const override {
    std::vector<std::string> paths;
    // The info array is allocated for 64 entries and freed with the same count whether or not
    // enumeration succeeds. A failed manifest gives an empty list.
    fido_dev_info_t* infos = fido_dev_info_new(kMaxDevices);
    if (infos == nullptr) return paths;
    std::size_t found = 0;
    if (fido_dev_info_manifest(infos, kMaxDevices, &found) == FIDO_OK) {
      for (std::size_t i = 0; i < found; ++i) {
        const char* path = fido_dev_info_path(fido_dev_info_ptr(infos, i));
        // hidraw nodes only: libfido2 may also list NFC readers, which are not USB keys.
        if (path != nullptr && std::string_view(path).starts_with("/dev/")) paths.emplace_back(path);
      }
    }
    fido_dev_info_free(&infos, kMaxDevices);
    return paths;
  }

  [[nodiscard]] int open(fido_dev_t* dev, const std::string& path) const override {
    return fido_dev_open(dev, path.c_str());
  }
};

}  // namespace

std::shared_ptr<const SecurityKeyDevices> usb_security_key_devices() {
  // A function-local static: built once on the first call, thread-safely, and shared by every
  // caller.
  static const auto devices = std::make_shared<const UsbSecurityKeyDevices>();
  return devices;
}

}  // namespace tarnwell::app
