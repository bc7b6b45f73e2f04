// Single sign-on: whether an address may sign in through its organisation's identity
// provider, the browser sign-in on a loopback listener, and the two commands that
// finish a sign-in that had to wait (for the master password, or for another device
// to approve this one).
//
// The browser wait (up to five minutes) and the code exchange run without the state
// lock; everything that reads or writes the state runs under it. A sign-in that
// installs the vault key records activity again at that moment, so the idle time does
// not date from before the wait.
//
// `sso_complete` derives (or sets up the vault on the server) with the lock released;
// under its second hold it goes on only when the pending sign-in and the stored
// "email", "kdf" and "wrapped_vault_key" are still the ones it read, else it answers
// "the account on this device changed; try again" with nothing stored, sent or
// installed. A vault key made on this device (a first sign-in, or a vault set up at
// completion) is kept only once this device approved itself with it on the server.
//
// A waiting sign-in belongs to the account it signed in: a logout, a wipe and any
// finished sign-in or unlock end it, and `sso_complete` and `poll_sso_device_approval`
// act only while the stored "email" is still that account's (else "the account on this
// device changed; try again", before anything is sent or written).
#pragma once

#include <memory>

#include "app/lib/dispatch/command_table.h"
#include "app/shell/browser_launcher.h"
#include "core/api/loopback_listener.h"
#include "core/device/keychain.h"

namespace tarnwell::app {

// The platform services single sign-on needs. Tests put fakes here and shorten the
// listener's timings; the program uses `default_sso_services()`.
struct SsoServices {
  std::shared_ptr<Keychain> keychain;
  std::shared_ptr<BrowserLauncher> browser;
  LoopbackTimings timings;
};

// The Secret Service keychain, xdg-open, and a five-minute wait.
[[nodiscard]] SsoServices default_sso_services();

void register_sso_commands(CommandTable& table, SsoServices services = default_sso_services());

}  // namespace tarnwell::app
