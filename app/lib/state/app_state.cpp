/*
 * Creates the shared record and gives out locked access to it. Each guard notes how many
 * exceptions were in flight when it took the lock. When it is destroyed, it poisons the record if
 * that count has grown, and from then on `lock_state` refuses.
 */
#include "app/lib/state/app_state.h"

#include <exception>

namespace tarnwell::app {

AppState AppState::create(std::shared_ptr<const MonotonicClock> clock) {
  auto shared = std::make_shared<Shared>();
  // The reading must come before the move on the next line, which empties `clock`.
  shared->inner.last_activity = clock->now();
  shared->clock = std::move(clock);
  return AppState(std::move(shared));
}

bool AppState::poisoned() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->poisoned;
}

StateGuard::StateGuard(std::shared_ptr<AppState::Shared> shared, std::unique_lock<std::mutex> lock)
    : shared_(std::move(shared)), lock_(std::move(lock)), uncaught_at_entry_(std::uncaught_exceptions()) {}

StateGuard::~StateGuard() {
  // A moved-from guard owns nothing.
  if (!lock_.owns_lock()) return;
  // The count is compared with the count at entry, not with zero. A guard taken inside a
  // destructor during unwinding is therefore not poisoned by the outer exception.
  if (std::uncaught_exceptions() > uncaught_at_entry_) shared_->poisoned = true;
}

StateGuard lock_state(const AppState& state) {
  std::unique_lock<std::mutex> lock(state.shared_->mutex);
  // `poisoned` is guarded by the mutex, so it is checked only after the lock is held.
  if (state.shared_->poisoned) throw StatePoisoned();
  return StateGuard(state.shared_, std::move(lock));
}

}  // namespace tarnwell::app
