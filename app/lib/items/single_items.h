// Commands on single records of the local vault and the small tools that read one
// item: get_item, delete_item, delete_folder, totp_now, the auto-lock setting and the
// password generator. Bodies work on the record the caller has locked (except where a
// function takes the `AppState` itself); errors are the page's sentences.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/lib/items/item_full.h"
#include "app/lib/records/generator_options.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"
#include "core/vault/totp.h"

namespace tarnwell::app {

// get_item's answer as JSON text.
[[nodiscard]] Result<std::string, std::string> get_item(AppStateInner& inner, std::string_view id);

// Tombstones one item; a shared row needs write access to its folder.
[[nodiscard]] Status<std::string> delete_item(AppStateInner& inner, std::string_view id);

// Moves every personal item filed in the folder to the root, then tombstones the
// folder's row (which, if it is a shared row, needs write access first).
[[nodiscard]] Status<std::string> delete_folder(AppStateInner& inner, std::string_view id);

// The wall clock, injectable for tests.
using WallClock = std::function<std::chrono::system_clock::time_point()>;
[[nodiscard]] WallClock system_wall_clock();

// The current code of an item's TOTP secret.
[[nodiscard]] Result<TotpCode, std::string> totp_now(AppStateInner& inner, std::string_view id,
                                                      const WallClock& clock);
[[nodiscard]] std::string write_totp_code(const TotpCode& code);

// The auto-lock minutes kept after bounding `requested` by the stored policies'
// maximum m: m = 0 caps at 1440; otherwise 0 and values above m become m.
[[nodiscard]] std::uint64_t bounded_auto_lock_minutes(AppStateInner& inner, std::uint64_t requested);

// set_settings' body: bounds, keeps in the state, then stores in `meta` when the
// database is open. A storage error is answered; the state keeps the new value.
[[nodiscard]] Status<std::string> set_auto_lock_minutes(AppStateInner& inner, std::uint64_t requested);

// generate_password's body: takes the lock only to read the policies; the requested
// length is raised to the policy's minimum.
[[nodiscard]] Result<std::string, std::string> generate_password(const AppState& state,
                                                                 const std::optional<GeneratorOptions>& opts);

}  // namespace tarnwell::app
