// Synchronisation on request and after sign-in.
//
// `run_sync`: when the vault is unlocked without a sharing key, first tries to load it
// (failure dropped: the run goes on without shared folders); then the whole engine run
// under the refresh-and-retry rule (session_call.h), failures other than the refresh's
// reported with the engine error's sentence. The caller holds the state lock for the
// whole call and keeps it afterwards.
//
// `sync_now`: takes the lock, runs `run_sync`, answers the report.
#pragma once

#include <string>

#include "app/lib/state/app_state.h"
#include "core/base/result.h"
#include "core/vault/sync.h"

namespace tarnwell::app {

[[nodiscard]] Result<SyncReport, std::string> run_sync(AppStateInner& inner);

[[nodiscard]] Result<SyncReport, std::string> sync_now(const AppState& state);

}  // namespace tarnwell::app
