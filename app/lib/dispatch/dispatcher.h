// The command dispatcher: the `CommandSink` the window's bridge talks to.
//
// Threads:
// - one command thread runs the setup step first, then the synchronous commands and
//   the window's activity reports one after another, in arrival order;
// - asynchronous commands run on worker threads that grow with demand; each waits for
//   the setup step to finish before it reads anything;
// - `dispatch` and `report_activity` only queue work and return at once: the caller
//   (the GTK main thread) never takes the state lock.
//
// Every accepted call is answered exactly once through its `Responder`; an unknown
// name is answered "command {name} not found" and touches nothing.
//
// Fatal ends (the program stops through `fatal`): the setup step fails ("Failed to
// setup app: error encountered during setup hook: {sentence}"), or the command thread
// meets a poisoned state lock ("state mutex poisoned"). An asynchronous command that
// meets it answers "task {id} panicked with message \"state mutex poisoned\"".
//
// Ownership: owns its command thread and worker pool; the destructor lets queued
// synchronous work finish and waits for running workers. Thread-safety: `dispatch`
// and `report_activity` may be called from any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/lib/dispatch/command_table.h"
#include "app/lib/dispatch/invocation.h"
#include "app/lib/dispatch/worker_pool.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"

namespace tarnwell::app {

// Prints the message on standard error and ends the process with status 101.
[[noreturn]] void end_program(const std::string& message);

struct DispatcherOptions {
  // Runs once on the command thread before any command; its error sentence is fatal.
  std::function<Status<std::string>(const AppState&)> setup;
  // Ends the program. Tests replace it; if it returns, the dispatcher stops serving.
  std::function<void(const std::string&)> fatal = [](const std::string& m) { end_program(m); };
};

class Dispatcher final : public CommandSink {
 public:
  Dispatcher(AppState state, CommandTable table, DispatcherOptions options = {});
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;
  ~Dispatcher() override;

  void dispatch(Invocation call, std::shared_ptr<Responder> responder) override;
  void report_activity() override;

  [[nodiscard]] const AppState& state() const { return state_; }

 private:
  enum class Phase { Starting, Ready, Stopped };

  void command_thread_main();
  void post(std::function<void()> job);
  // The frame of one accepted call; `on_command_thread` picks the fatal rule.
  void run_call(const CommandTable::Entry& entry, Invocation& call, Responder& responder, bool on_command_thread);
  bool wait_until_ready();
  void stop_with(const std::string& message);

  AppState state_;
  CommandTable table_;
  DispatcherOptions options_;
  std::atomic<std::uint64_t> next_task_id_{1};

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> queue_;
  Phase phase_ = Phase::Starting;
  bool closing_ = false;

  std::unique_ptr<WorkerPool> workers_;
  std::thread command_thread_;
};

}  // namespace tarnwell::app
