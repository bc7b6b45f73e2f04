// The one shared state of the application and its lock.
//
// `AppState` is a reference-counted handle (copies share one record) on one mutex
// around `AppStateInner`. `lock_state` is the only way in: it returns a `StateGuard`
// through which the holder reads and writes the record; dropping the guard releases
// the lock. Routines that work on the state take the locked record (`AppStateInner&`)
// from their caller and never lock themselves; `touch_activity` (auto_lock.h) locks
// by itself and is therefore called before a command body locks.
//
// Poisoning: a holder that leaves by an exception (the program's form of a fatal
// failure) marks the lock poisoned; every later `lock_state` throws `StatePoisoned`
// ("state mutex poisoned"). The command frame turns that into the documented outcome:
// the program ends on the command thread, an asynchronous command answers its
// "task … panicked" sentence, the auto-lock watcher stops. Nothing else catches it.
//
// Lock order: the state lock is taken before the access-token lock inside ApiClient,
// never after it. The lock is not recursive: a thread that holds the guard must not
// call `lock_state` again.
//
// Thread-safety: the handle may be copied and used from any thread; the record only
// through a guard.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/lib/state/clock.h"
#include "core/base/secret.h"
#include "core/vault/store.h"
#include "core/vault/sync.h"

namespace tarnwell {
class ApiClient;
}

namespace tarnwell::app {

// The key material held while the vault is unlocked. Whenever it is dropped, first the
// vault key and then (if held) the sharing key are overwritten with zeros.
struct UnlockedKeys final {
  Key32 vault_key;
  std::optional<Key32> sharing_key;  // the account's X25519 private key, once loaded

  UnlockedKeys() = default;
  explicit UnlockedKeys(Key32 vault, std::optional<Key32> sharing = std::nullopt)
      : vault_key(std::move(vault)), sharing_key(std::move(sharing)) {}
  UnlockedKeys(UnlockedKeys&&) noexcept = default;
  UnlockedKeys& operator=(UnlockedKeys&& other) noexcept {
    if (this != &other) {
      wipe();
      vault_key = std::move(other.vault_key);
      sharing_key = std::move(other.sharing_key);
    }
    return *this;
  }
  UnlockedKeys(const UnlockedKeys&) = delete;
  UnlockedKeys& operator=(const UnlockedKeys&) = delete;
  ~UnlockedKeys() { wipe(); }

  // Zeroes the vault key, then the sharing key.
  void wipe() {
    vault_key.wipe();
    if (sharing_key) sharing_key->wipe();
  }
};

// The token pair of a single sign-on that still waits for the master password or for
// another device's approval, and the address of the account it signed in. Memory only;
// the tokens are wiped when dropped. `sign_in` tells one sign-in from the next (each
// sso_login that leaves one takes a new number; a token refresh keeps it), so a command
// that released the lock can tell whether the pending sign-in it read is still the one
// waiting. It ends with its account: a logout, a wipe, and any finished sign-in or
// unlock drop it.
struct PendingSso final {
  std::uint64_t sign_in = 0;
  std::string email;
  std::string access_token;
  std::string refresh_token;

  PendingSso() = default;
  PendingSso(std::uint64_t number, std::string account, std::string access, std::string refresh)
      : sign_in(number), email(std::move(account)), access_token(std::move(access)), refresh_token(std::move(refresh)) {}
  PendingSso(PendingSso&& other) noexcept
      : sign_in(other.sign_in), email(other.email), access_token(other.access_token), refresh_token(other.refresh_token) {
    other.wipe();
  }
  PendingSso& operator=(PendingSso&& other) noexcept {
    if (this != &other) {
      wipe();
      sign_in = other.sign_in;
      email = other.email;
      access_token = other.access_token;
      refresh_token = other.refresh_token;
      other.wipe();
    }
    return *this;
  }
  PendingSso(const PendingSso&) = delete;
  PendingSso& operator=(const PendingSso&) = delete;
  ~PendingSso() { wipe(); }

  // A refreshed pair for the same sign-in; the old texts are wiped first.
  void replace_tokens(std::string_view access, std::string_view refresh) {
    wipe();
    access_token = access;
    refresh_token = refresh;
  }
  void wipe() {
    wipe_string(access_token);
    wipe_string(refresh_token);
  }
};

inline constexpr std::uint64_t kDefaultAutoLockMinutes = 5;

// The guarded record. Only touched through a `StateGuard`.
struct AppStateInner final {
  std::shared_ptr<ApiClient> session;   // absent: "not connected to a server"
  std::optional<PendingSso> pending_sso;
  std::uint64_t sso_sign_ins = 0;       // the number of the latest pending sign-in
  MonoTime last_activity{0};            // written by touch_activity only
  std::optional<Database> db;           // absent: "vault storage is not initialized"
  std::uint64_t auto_lock_minutes = kDefaultAutoLockMinutes;  // 0 = never
  std::optional<UnlockedKeys> keys;     // absent: the vault is locked
  SyncMemory sync_memory;               // what synchronisation already warned about

  // Drops the keys (vault key zeroed first, then the sharing key). No-op when locked.
  void lock_vault() { keys.reset(); }

  // Forgets the signed-in account in memory: the keys (zeroed), the server session and
  // any waiting single sign-on.
  void forget_account_in_memory() {
    lock_vault();
    session.reset();
    pending_sso.reset();
  }
};

// What `lock_state` throws once the lock is poisoned.
class StatePoisoned final : public std::runtime_error {
 public:
  StatePoisoned() : std::runtime_error("state mutex poisoned") {}
};

class StateGuard;

// Shared handle on the state. Cheap to copy.
class AppState final {
 public:
  // A new record with every optional field absent, auto-lock 5 minutes and
  // `last_activity` set to `clock->now()`.
  [[nodiscard]] static AppState create(std::shared_ptr<const MonotonicClock> clock = system_monotonic_clock());

  [[nodiscard]] const MonotonicClock& clock() const { return *shared_->clock; }
  // True once a holder left by an exception. For diagnostics and tests.
  [[nodiscard]] bool poisoned() const;

 private:
  friend class StateGuard;
  friend StateGuard lock_state(const AppState& state);
  struct Shared {
    std::mutex mutex;
    bool poisoned = false;  // guarded by mutex
    AppStateInner inner;
    std::shared_ptr<const MonotonicClock> clock;
  };
  explicit AppState(std::shared_ptr<Shared> s) : shared_(std::move(s)) {}
  std::shared_ptr<Shared> shared_;
};

// Exclusive access to the record while alive. Move-only; released when destroyed. If
// it is destroyed while an exception leaves the holder's scope, the lock is poisoned.
class StateGuard final {
 public:
  StateGuard(StateGuard&& other) noexcept = default;
  StateGuard& operator=(StateGuard&&) = delete;
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;
  ~StateGuard();

  AppStateInner& operator*() { return shared_->inner; }
  AppStateInner* operator->() { return &shared_->inner; }
  AppStateInner& inner() { return shared_->inner; }

 private:
  friend StateGuard lock_state(const AppState& state);
  StateGuard(std::shared_ptr<AppState::Shared> shared, std::unique_lock<std::mutex> lock);
  std::shared_ptr<AppState::Shared> shared_;
  std::unique_lock<std::mutex> lock_;
  int uncaught_at_entry_ = 0;
};

// Takes the state lock; blocks while another thread holds it. Throws `StatePoisoned`
// when an earlier holder left by an exception.
[[nodiscard]] StateGuard lock_state(const AppState& state);

}  // namespace tarnwell::app
